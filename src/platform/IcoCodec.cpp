#include "platform/IcoCodec.h"
#include "platform/PictureMemory.h"

#include "platform/PixelFormat.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <vector>

// An icon file is a directory of images: a 6-byte header (reserved 0, type 1, the number of
// images) and a 16-byte entry per image (width, height, colour count, reserved, planes, bit
// count, the size and the offset of the image's data). Each image is either a PNG file or a
// bottom-up bitmap without its file header: a BITMAPINFOHEADER whose height counts the colour
// image and the 1-bit AND mask stacked, the colour table, the colour rows and the mask rows.
// Every number the file gives is checked against the bytes that are really there.

namespace {

constexpr qsizetype DirectoryHeaderSize = 6;
constexpr qsizetype DirectoryEntrySize = 16;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint16_t IconType = 1;

// A PNG image may hold at most this many pixels per byte of its data. Deflate packs at most
// about 1032 bytes into one, and the smallest PNG pixel takes an eighth of a byte; a damaged
// image that claims a huge size is refused before anything is allocated.
constexpr std::int64_t MaxPngPixelsPerByte = 10000;

const std::array<uchar, 8> PngSignature = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };

constexpr QRgb MaskWhite = 0xFFFFFFFF;
constexpr QRgb MaskBlack = 0xFF000000;

// A bounds-checked view of a part of the file.
class TBytes
{
public:
    TBytes(const uchar* Data, std::int64_t Size)
        : FData(Data)
        , FSize(Size)
    {
    }
    std::int64_t Size() const { return FSize; }
    const uchar* At(std::int64_t Offset) const { return FData + Offset; }
    bool Holds(std::int64_t Offset, std::int64_t Length) const
    {
        return Offset >= 0 && Length >= 0 && Offset <= FSize && Length <= FSize - Offset;
    }
    std::uint16_t U16(std::int64_t Offset) const { return qFromLittleEndian<std::uint16_t>(At(Offset)); }
    std::uint32_t U32(std::int64_t Offset) const { return qFromLittleEndian<std::uint32_t>(At(Offset)); }
    std::int32_t I32(std::int64_t Offset) const { return qFromLittleEndian<std::int32_t>(At(Offset)); }
    std::uint32_t U32BigEndian(std::int64_t Offset) const
    {
        return qFromBigEndian<std::uint32_t>(At(Offset));
    }
    TBytes Part(std::int64_t Offset, std::int64_t Length) const { return TBytes(FData + Offset, Length); }

private:
    const uchar* FData;
    std::int64_t FSize;
};

// What an image of the icon is, found from its own header; the directory's width and height
// (0 for 256 and over) are not trusted.
struct TEntry
{
    TBytes Bytes { nullptr, 0 };
    bool Png = false;
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    // Bitmap images only.
    std::int64_t PaletteOffset = 0;
    int PaletteSize = 0;
    std::int64_t PixelOffset = 0;
    std::int64_t RowBytes = 0;
    std::int64_t MaskOffset = 0;
    std::int64_t MaskRowBytes = 0;
    bool HasMask = false;
};

std::int64_t RowBytesFor(std::int64_t Width, int BitCount)
{
    return (Width * BitCount + 31) / 32 * 4;
}

bool Fail(QString* Error, const QString& Text)
{
    if (Error)
        *Error = Text;
    return false;
}

int PngBitCount(int BitDepth, int ColorType)
{
    switch (ColorType) {
    case 0: // grey
    case 3: // palette
        return BitDepth;
    case 2:
        return 3 * BitDepth;
    case 4:
        return 2 * BitDepth;
    case 6:
        return 4 * BitDepth;
    default:
        return 0;
    }
}

bool DescribePng(TEntry& Entry, QString* Error)
{
    const TBytes& B = Entry.Bytes;
    // The signature, then the IHDR chunk: length 13, "IHDR", width, height, depth, colour type.
    if (!B.Holds(0, 26) || B.U32BigEndian(8) != 13 || std::memcmp(B.At(12), "IHDR", 4) != 0)
        return Fail(Error, QStringLiteral("A PNG image of the icon has no valid header."));
    const std::int64_t Width = B.U32BigEndian(16);
    const std::int64_t Height = B.U32BigEndian(20);
    if (!PictureSizeAllowed(Width, Height))
        return Fail(Error, QStringLiteral("The icon is too large (%1 x %2 pixels).").arg(Width).arg(Height));
    if (Width * Height > B.Size() * MaxPngPixelsPerByte)
        return Fail(Error,
            QStringLiteral("A PNG image of the icon is damaged: %1 bytes cannot hold %2 x %3 pixels.")
                .arg(B.Size())
                .arg(Width)
                .arg(Height));
    Entry.Png = true;
    Entry.Width = static_cast<int>(Width);
    Entry.Height = static_cast<int>(Height);
    Entry.BitCount = PngBitCount(*B.At(24), *B.At(25));
    return true;
}

bool DescribeBitmap(TEntry& Entry, QString* Error)
{
    const TBytes& B = Entry.Bytes;
    if (!B.Holds(0, InfoHeaderSize))
        return Fail(Error, QStringLiteral("An image of the icon is too short for its header."));
    const std::uint32_t HeaderSize = B.U32(0);
    const std::int64_t Width = B.I32(4);
    const std::int64_t StackedHeight = B.I32(8);
    const int BitCount = B.U16(14);
    const std::uint32_t Compression = B.U32(16);
    const std::uint32_t ColorsUsed = B.U32(32);
    if (HeaderSize < InfoHeaderSize || HeaderSize > B.Size())
        return Fail(Error, QStringLiteral("An image of the icon has a damaged header."));
    if (Width <= 0 || StackedHeight < 2)
        return Fail(Error, QStringLiteral("An image of the icon has no valid size."));
    const std::int64_t Height = StackedHeight / 2;
    if (!PictureSizeAllowed(Width, Height))
        return Fail(Error, QStringLiteral("The icon is too large (%1 x %2 pixels).").arg(Width).arg(Height));
    if (BitCount != 1 && BitCount != 4 && BitCount != 8 && BitCount != 24 && BitCount != 32)
        return Fail(Error, QStringLiteral("Icons of %1 bits per pixel are not supported.").arg(BitCount));
    if (Compression != 0)
        return Fail(Error, QStringLiteral("Compressed icon bitmaps are not supported."));
    // A colour table follows the header: the palette of an image of up to 8 bits (all its
    // colours unless the header says fewer); an image of more bits may carry an unused one.
    const std::int64_t MaxColors = BitCount <= 8 ? std::int64_t(1) << BitCount : 256;
    if (ColorsUsed > MaxColors)
        return Fail(Error, QStringLiteral("An image of the icon has a damaged colour table."));
    const std::int64_t TableSize = BitCount <= 8 && ColorsUsed == 0 ? MaxColors : ColorsUsed;

    Entry.Width = static_cast<int>(Width);
    Entry.Height = static_cast<int>(Height);
    Entry.BitCount = BitCount;
    Entry.PaletteOffset = HeaderSize;
    Entry.PaletteSize = BitCount <= 8 ? static_cast<int>(TableSize) : 0;
    Entry.PixelOffset = HeaderSize + TableSize * 4;
    Entry.RowBytes = RowBytesFor(Width, BitCount);
    Entry.MaskOffset = Entry.PixelOffset + Entry.RowBytes * Height;
    Entry.MaskRowBytes = RowBytesFor(Width, 1);
    if (!B.Holds(0, Entry.MaskOffset))
        return Fail(Error, QStringLiteral("An image of the icon is shorter than its size needs."));
    Entry.HasMask = B.Holds(Entry.MaskOffset, Entry.MaskRowBytes * Height);
    // Only a 32-bit image may leave out its mask: its alpha then tells what is transparent.
    if (!Entry.HasMask && BitCount != 32)
        return Fail(Error, QStringLiteral("An image of the icon is shorter than its size needs."));
    return true;
}

bool DescribeEntry(const TBytes& File, int Index, TEntry& Entry, QString* Error)
{
    const std::int64_t At = DirectoryHeaderSize + std::int64_t(Index) * DirectoryEntrySize;
    const std::int64_t Size = File.U32(At + 8);
    const std::int64_t Offset = File.U32(At + 12);
    if (!File.Holds(Offset, Size))
        return Fail(Error, QStringLiteral("Image %1 of the icon lies outside the file.").arg(Index + 1));
    Entry.Bytes = File.Part(Offset, Size);
    const bool Png = Size >= std::int64_t(PngSignature.size())
        && std::memcmp(Entry.Bytes.At(0), PngSignature.data(), PngSignature.size()) == 0;
    return Png ? DescribePng(Entry, Error) : DescribeBitmap(Entry, Error);
}

bool Larger(const TEntry& A, const TEntry& B)
{
    const std::int64_t PixelsA = std::int64_t(A.Width) * A.Height;
    const std::int64_t PixelsB = std::int64_t(B.Width) * B.Height;
    return PixelsA != PixelsB ? PixelsA > PixelsB : A.BitCount > B.BitCount;
}

bool NewImages(int Width, int Height, TIconImages& Out, QString* Error)
{
    Out.Color = NewPictureImage(Width, Height);
    Out.Mask = NewPictureImage(Width, Height);
    if (Out.Color.isNull() || Out.Mask.isNull())
        return Fail(Error, QStringLiteral("Not enough memory for the icon."));
    Out.Mask.fill(MaskBlack);
    return true;
}

std::vector<QRgb> ReadPalette(const TEntry& Entry)
{
    // Indices past the colours the file gives show black.
    std::vector<QRgb> Palette(std::size_t(1) << Entry.BitCount, qRgb(0, 0, 0));
    for (int I = 0; I < Entry.PaletteSize; ++I) {
        const uchar* C = Entry.Bytes.At(Entry.PaletteOffset + 4 * I);
        Palette[I] = qRgb(C[2], C[1], C[0]);
    }
    return Palette;
}

void DecodeColorRow(const TEntry& Entry, const uchar* Row, const std::vector<QRgb>& Palette, QRgb* Out)
{
    switch (Entry.BitCount) {
    case 1:
    case 4:
    case 8: {
        const int Bits = Entry.BitCount;
        const int PerByte = 8 / Bits;
        const unsigned Mask = (1u << Bits) - 1;
        for (int X = 0; X < Entry.Width; ++X) {
            const int Shift = 8 - Bits * (X % PerByte + 1);
            Out[X] = Palette[(Row[X / PerByte] >> Shift) & Mask];
        }
        break;
    }
    case 24:
        for (int X = 0; X < Entry.Width; ++X, Row += 3)
            Out[X] = qRgb(Row[2], Row[1], Row[0]);
        break;
    default:
        for (int X = 0; X < Entry.Width; ++X, Row += 4)
            Out[X] = qRgb(Row[2], Row[1], Row[0]);
        break;
    }
}

// Copies the AND mask into the mask image; True when any pixel is transparent.
bool DecodeAndMask(const TEntry& Entry, QImage& Mask)
{
    bool Any = false;
    for (int Y = 0; Y < Entry.Height; ++Y) {
        const uchar* Row = Entry.Bytes.At(Entry.MaskOffset + Entry.MaskRowBytes * (Entry.Height - 1 - Y));
        auto* Out = reinterpret_cast<QRgb*>(Mask.scanLine(Y));
        for (int X = 0; X < Entry.Width; ++X)
            if ((Row[X / 8] >> (7 - X % 8)) & 1) {
                Out[X] = MaskWhite;
                Any = true;
            }
    }
    return Any;
}

const uchar* PixelRow(const TEntry& Entry, int Y)
{
    return Entry.Bytes.At(Entry.PixelOffset + Entry.RowBytes * (Entry.Height - 1 - Y));
}

bool AnyAlpha(const TEntry& Entry)
{
    for (int Y = 0; Y < Entry.Height; ++Y) {
        const uchar* Row = PixelRow(Entry, Y);
        for (int X = 0; X < Entry.Width; ++X)
            if (Row[4 * X + 3] != 0)
                return true;
    }
    return false;
}

// A 32-bit image with an empty AND mask keeps its transparency in the alpha: a pixel of alpha 0
// is transparent, and is given black, the colour a transparent pixel of a masked icon has.
// Older 32-bit icons leave every alpha at 0 and rely on the mask; they stay opaque.
void ApplyAlpha(const TEntry& Entry, TIconImages& Out)
{
    if (!AnyAlpha(Entry))
        return;
    for (int Y = 0; Y < Entry.Height; ++Y) {
        const uchar* Row = PixelRow(Entry, Y);
        auto* Color = reinterpret_cast<QRgb*>(Out.Color.scanLine(Y));
        auto* Mask = reinterpret_cast<QRgb*>(Out.Mask.scanLine(Y));
        for (int X = 0; X < Entry.Width; ++X)
            if (Row[4 * X + 3] == 0) {
                Color[X] = qRgb(0, 0, 0);
                Mask[X] = MaskWhite;
            }
    }
}

bool DecodeBitmap(const TEntry& Entry, TIconImages& Out, QString* Error)
{
    if (!NewImages(Entry.Width, Entry.Height, Out, Error))
        return false;
    const std::vector<QRgb> Palette = Entry.BitCount <= 8 ? ReadPalette(Entry) : std::vector<QRgb>();
    for (int Y = 0; Y < Entry.Height; ++Y)
        DecodeColorRow(Entry, PixelRow(Entry, Y), Palette, reinterpret_cast<QRgb*>(Out.Color.scanLine(Y)));
    const bool Masked = Entry.HasMask && DecodeAndMask(Entry, Out.Mask);
    if (Entry.BitCount == 32 && !Masked)
        ApplyAlpha(Entry, Out);
    return true;
}

// A PNG image's pixels of alpha below 128 are transparent and, as in a bitmap icon, black.
bool DecodePng(const TEntry& Entry, TIconImages& Out, QString* Error)
{
    QImage Png;
    if (Entry.Bytes.Size() > std::numeric_limits<int>::max()
        || !Png.loadFromData(Entry.Bytes.At(0), static_cast<int>(Entry.Bytes.Size()), "PNG"))
        return Fail(Error, QStringLiteral("A PNG image of the icon is damaged."));
    if (Png.width() != Entry.Width || Png.height() != Entry.Height)
        return Fail(Error, QStringLiteral("A PNG image of the icon is damaged."));
    Png = Png.convertToFormat(QImage::Format_ARGB32);
    if (Png.isNull() || !NewImages(Entry.Width, Entry.Height, Out, Error))
        return Fail(Error, QStringLiteral("Not enough memory for the icon."));
    for (int Y = 0; Y < Entry.Height; ++Y) {
        const auto* In = reinterpret_cast<const QRgb*>(Png.constScanLine(Y));
        auto* Color = reinterpret_cast<QRgb*>(Out.Color.scanLine(Y));
        auto* Mask = reinterpret_cast<QRgb*>(Out.Mask.scanLine(Y));
        for (int X = 0; X < Entry.Width; ++X) {
            const bool Transparent = qAlpha(In[X]) < 128;
            Color[X] = Transparent ? qRgb(0, 0, 0) : (In[X] | 0xFF000000);
            Mask[X] = Transparent ? MaskWhite : MaskBlack;
        }
    }
    return true;
}

// ---- Writing ----

void PutU16(uchar* At, std::uint16_t Value)
{
    qToLittleEndian(Value, At);
}
void PutU32(uchar* At, std::uint32_t Value)
{
    qToLittleEndian(Value, At);
}

void WriteDirectory(uchar* Out, int Width, int Height, std::uint32_t ImageSize)
{
    PutU16(Out + 0, 0);
    PutU16(Out + 2, IconType);
    PutU16(Out + 4, 1);
    uchar* Entry = Out + DirectoryHeaderSize;
    // Sizes of 256 and over do not fit the directory's bytes and are written as 0.
    Entry[0] = Width >= 256 ? 0 : static_cast<uchar>(Width);
    Entry[1] = Height >= 256 ? 0 : static_cast<uchar>(Height);
    Entry[2] = 0; // colour count: no palette
    Entry[3] = 0;
    PutU16(Entry + 4, 1); // planes
    PutU16(Entry + 6, 24); // bits per pixel
    PutU32(Entry + 8, ImageSize);
    PutU32(Entry + 12, DirectoryHeaderSize + DirectoryEntrySize);
}

void WriteInfoHeader(uchar* Out, int Width, int Height, std::uint32_t PixelBytes)
{
    PutU32(Out + 0, InfoHeaderSize);
    PutU32(Out + 4, static_cast<std::uint32_t>(Width));
    PutU32(Out + 8, static_cast<std::uint32_t>(Height) * 2); // the colour image and the mask
    PutU16(Out + 12, 1);
    PutU16(Out + 14, 24);
    PutU32(Out + 16, 0); // no compression
    PutU32(Out + 20, PixelBytes);
    // Resolution, colours used and important colours stay 0.
}

// Puts one row of 32-bit pixels into the file's 24-bit colour row (when Color is given) or its
// 1-bit mask row (when Mask is given), both zeroed. A pixel is transparent when Transparent(X)
// says so; with Blacken it is black among the colours.
template <typename TTransparent>
void EncodeIconRow(
    const QRgb* In, int Width, TTransparent Transparent, bool Blacken, uchar* Color, uchar* Mask)
{
    for (int X = 0; X < Width; ++X) {
        const bool Clear = Transparent(X);
        if (Mask && Clear)
            Mask[X / 8] |= static_cast<uchar>(0x80 >> (X % 8));
        if (Color) {
            const QRgb P = Clear && Blacken ? 0 : In[X];
            Color[3 * X] = static_cast<uchar>(qBlue(P));
            Color[3 * X + 1] = static_cast<uchar>(qGreen(P));
            Color[3 * X + 2] = static_cast<uchar>(qRed(P));
        }
    }
}

// Fills picture row Y into a zeroed colour row of the file, or into a zeroed mask row.
using TIconRow = std::function<void(int Y, uchar* Color, uchar* Mask)>;

// Writes an icon of one 24-bit image with its mask to Device: the headers, the colour rows and
// then the mask rows, each bottom-up and a few rows at a time.
bool WriteIconRows(int Width, int Height, const TIconRow& Row, QIODevice& Device, QString* Error)
{
    if (!PictureSizeAllowed(Width, Height))
        return Fail(Error, QStringLiteral("There is no picture to write, or it is too large for an icon."));
    const std::int64_t RowBytes = RowBytesFor(Width, 24);
    const std::int64_t MaskRowBytes = RowBytesFor(Width, 1);
    const std::int64_t PixelBytes = (RowBytes + MaskRowBytes) * Height;
    const std::int64_t ImageSize = InfoHeaderSize + PixelBytes;
    if (ImageSize > std::numeric_limits<std::uint32_t>::max())
        return Fail(Error, QStringLiteral("The picture is too large for an icon."));
    const int RowsPerChunk
        = static_cast<int>(std::max<std::int64_t>(1, (std::int64_t(256) << 10) / RowBytes));
    std::vector<uchar> Chunk;
    if (!TryResize(Chunk, static_cast<std::size_t>(RowBytes * RowsPerChunk)))
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));

    std::array<uchar, DirectoryHeaderSize + DirectoryEntrySize + InfoHeaderSize> Header {};
    WriteDirectory(Header.data(), Width, Height, static_cast<std::uint32_t>(ImageSize));
    WriteInfoHeader(Header.data() + DirectoryHeaderSize + DirectoryEntrySize, Width, Height,
        static_cast<std::uint32_t>(PixelBytes));
    const auto Put = [&Device](const uchar* Bytes, std::int64_t Count) {
        return Device.write(reinterpret_cast<const char*>(Bytes), Count) == Count;
    };
    const auto PutRows = [&](bool Colors) {
        const std::int64_t Stride = Colors ? RowBytes : MaskRowBytes;
        for (int Top = Height - 1; Top >= 0; Top -= RowsPerChunk) {
            const int Rows = std::min(RowsPerChunk, Top + 1);
            std::fill_n(Chunk.begin(), Stride * Rows, uchar(0));
            for (int I = 0; I < Rows; ++I) {
                uchar* Out = Chunk.data() + Stride * I;
                Row(Top - I, Colors ? Out : nullptr, Colors ? nullptr : Out);
            }
            if (!Put(Chunk.data(), Stride * Rows))
                return false;
        }
        return true;
    };
    if (!Put(Header.data(), std::int64_t(Header.size())) || !PutRows(true) || !PutRows(false))
        return Fail(Error, QStringLiteral("The file could not be written."));
    return true;
}

} // namespace

bool ReadIco(const QByteArray& Data, TIconImages& Icon, QString* Error)
{
    const TBytes File(reinterpret_cast<const uchar*>(Data.constData()), Data.size());
    if (!File.Holds(0, DirectoryHeaderSize) || File.U16(0) != 0 || File.U16(2) != IconType)
        return Fail(Error, QStringLiteral("This is not an icon file."));
    const int Count = File.U16(4);
    if (Count == 0)
        return Fail(Error, QStringLiteral("The icon file holds no image."));
    if (!File.Holds(DirectoryHeaderSize, DirectoryEntrySize * Count))
        return Fail(Error, QStringLiteral("The icon file is truncated."));

    // Every image must be whole; the largest (most pixels, then most bits per pixel) is read.
    std::optional<TEntry> Best;
    for (int I = 0; I < Count; ++I) {
        TEntry Entry;
        if (!DescribeEntry(File, I, Entry, Error))
            return false;
        if (!Best || Larger(Entry, *Best))
            Best = Entry;
    }
    TIconImages Result;
    const bool Decoded = Best->Png ? DecodePng(*Best, Result, Error) : DecodeBitmap(*Best, Result, Error);
    if (!Decoded)
        return false;
    Icon = std::move(Result);
    return true;
}

bool WriteIco(const TIconImages& Icon, QIODevice& Device, QString* Error)
{
    if (Icon.Color.isNull() || (!Icon.Mask.isNull() && Icon.Mask.size() != Icon.Color.size()))
        return Fail(Error, QStringLiteral("The icon's images are missing or of different sizes."));
    // Without a mask every pixel is opaque.
    const QImage Color = Icon.Color.convertToFormat(QImage::Format_RGB32);
    const QImage Mask = Icon.Mask.isNull() ? QImage() : Icon.Mask.convertToFormat(QImage::Format_RGB32);
    if (Color.isNull() || (Mask.isNull() && !Icon.Mask.isNull()))
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    const int Width = Color.width();
    const TIconRow Row = [&](int Y, uchar* ColorRow, uchar* MaskRow) {
        const auto* Masked = Mask.isNull() ? nullptr : reinterpret_cast<const QRgb*>(Mask.constScanLine(Y));
        const auto Transparent = [Masked](int X) { return Masked && (Masked[X] & 0xFFFFFF) == 0xFFFFFF; };
        EncodeIconRow(reinterpret_cast<const QRgb*>(Color.constScanLine(Y)), Width, Transparent, false,
            ColorRow, MaskRow);
    };
    return WriteIconRows(Width, Color.height(), Row, Device, Error);
}

QByteArray WriteIco(const TIconImages& Icon)
{
    QByteArray Data;
    try {
        QBuffer Buffer(&Data);
        Buffer.open(QIODevice::WriteOnly);
        if (!WriteIco(Icon, Buffer))
            return QByteArray();
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
    return Data;
}

bool WriteIco(const QImage& Picture, QRgb Transparent, QIODevice& Device, QString* Error)
{
    if (Picture.isNull())
        return Fail(Error, QStringLiteral("There is no picture to write."));
    const bool Direct = Picture.format() == QImage::Format_RGB32 || Picture.format() == QImage::Format_ARGB32;
    const QImage Source = Direct ? Picture : Picture.convertToFormat(QImage::Format_RGB32);
    if (Source.isNull())
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    const QRgb Key = Transparent & 0xFFFFFF;
    const int Width = Source.width();
    const TIconRow Row = [&](int Y, uchar* ColorRow, uchar* MaskRow) {
        const auto* In = reinterpret_cast<const QRgb*>(Source.constScanLine(Y));
        EncodeIconRow(
            In, Width, [In, Key](int X) { return (In[X] & 0xFFFFFF) == Key; }, true, ColorRow, MaskRow);
    };
    return WriteIconRows(Width, Source.height(), Row, Device, Error);
}
