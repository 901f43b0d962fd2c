#include "platform/BmpCodec.h"
#include "platform/PictureMemory.h"

#include <QRgb>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using std::int64_t;
using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

constexpr int64_t FileHeaderSize = 14;
constexpr int64_t InfoHeaderSize = 40;
constexpr int64_t CoreHeaderSize = 12;
constexpr int64_t Os2HeaderSize = 64;

constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiRle8 = 1;
constexpr uint32_t BiRle4 = 2;
constexpr uint32_t BiBitfields = 3;
constexpr uint32_t BiAlphaBitfields = 6;

constexpr uint32_t Red555 = 0x7C00;
constexpr uint32_t Green555 = 0x03E0;
constexpr uint32_t Blue555 = 0x001F;
constexpr uint32_t Red565 = 0xF800;
constexpr uint32_t Green565 = 0x07E0;
constexpr uint32_t Blue565 = 0x001F;

// A run-length coded picture may be at most this many pixels per byte of coded data.
// A run of 255 pixels takes two bytes, so a picture painted entirely with runs stays below
// 128 pixels per byte; the rest is slack for pictures that skip areas with delta escapes.
// Anything larger is refused before the picture is allocated, so a few hundred bytes can
// never make the reader allocate more than about 1 KiB per byte read.
constexpr int64_t MaxRlePixelsPerByte = 256;

constexpr int PixelsPerMetre = 2835;

constexpr QRgb Opaque = 0xFF000000u;

// The row loops move whole little-endian words between the file and the picture.
static_assert(std::endian::native == std::endian::little);

uint16_t U16(const uchar* P)
{
    return static_cast<uint16_t>(P[0] | (P[1] << 8));
}

uint32_t U32(const uchar* P)
{
    return static_cast<uint32_t>(P[0]) | (static_cast<uint32_t>(P[1]) << 8)
        | (static_cast<uint32_t>(P[2]) << 16) | (static_cast<uint32_t>(P[3]) << 24);
}

int32_t I32(const uchar* P)
{
    return static_cast<int32_t>(U32(P));
}

void Put16(uchar* P, uint32_t V)
{
    P[0] = static_cast<uchar>(V);
    P[1] = static_cast<uchar>(V >> 8);
}

void Put32(uchar* P, uint32_t V)
{
    Put16(P, V);
    Put16(P + 2, V >> 16);
}

// Row length in bytes, padded to a multiple of four.
int64_t RowStride(int64_t Width, int BitCount)
{
    return (Width * BitCount + 31) / 32 * 4;
}

// ---------------------------------------------------------------------------------------
// Colour channels of bit-field pixels.

// A 0..Max channel value spread over 0..255 with rounding.
constexpr uint8_t ExpandChannel(uint32_t Value, uint32_t Max)
{
    return static_cast<uint8_t>((Value * 255 + Max / 2) / Max);
}

// One colour channel of a bit-field pixel: where its bits are and how they map to 0..255.
class TChannel
{
public:
    // False when the mask's bits are not one contiguous group.
    bool Init(uint32_t Mask)
    {
        FShift = Mask ? std::countr_zero(Mask) : 0;
        const uint32_t Bits = Mask >> FShift;
        if ((Bits & (Bits + 1)) != 0)
            return false;
        FBits = std::popcount(Bits);
        if (FBits > 0 && FBits < 8) {
            const uint32_t Max = (1u << FBits) - 1;
            for (uint32_t V = 0; V <= Max; ++V)
                FScale[V] = ExpandChannel(V, Max);
        }
        return true;
    }

    uint32_t Value(uint32_t Pixel) const
    {
        if (FBits >= 8)
            return (Pixel >> (FShift + FBits - 8)) & 0xFF;
        if (FBits == 0)
            return 0;
        return FScale[(Pixel >> FShift) & ((1u << FBits) - 1)];
    }

private:
    int FShift = 0;
    int FBits = 0;
    std::array<uint8_t, 128> FScale {};
};

struct TMaskedFormat
{
    TChannel Red;
    TChannel Green;
    TChannel Blue;

    QRgb Decode(uint32_t Pixel) const
    {
        return Opaque | (Red.Value(Pixel) << 16) | (Green.Value(Pixel) << 8) | Blue.Value(Pixel);
    }
};

// ---------------------------------------------------------------------------------------
// Headers.

struct TBmpHeader
{
    int64_t HeaderSize = 0;
    int64_t Width = 0;
    int64_t Height = 0; // always positive; TopDown tells the row order
    bool TopDown = false;
    int BitCount = 0;
    uint32_t Compression = BiRgb;
    uint32_t SizeImage = 0;
    uint32_t ColorsUsed = 0;
    std::array<uint32_t, 3> Masks {}; // red, green, blue of a bit-field file
    int64_t PixelOffset = 0;
    int64_t PaletteStart = 0;
    int PaletteEntrySize = 4;
};

bool KnownHeaderSize(int64_t Size)
{
    return Size == CoreHeaderSize || Size == InfoHeaderSize || Size == 52 || Size == 56
        || Size == Os2HeaderSize || Size == 108 || Size == 124;
}

bool IsBitfields(const TBmpHeader& H)
{
    return H.Compression == BiBitfields || H.Compression == BiAlphaBitfields;
}

const char* ReadCoreHeader(const uchar* P, TBmpHeader& H)
{
    H.Width = U16(P + 4);
    H.Height = U16(P + 6);
    H.BitCount = U16(P + 10);
    H.PaletteEntrySize = 3;
    if (H.BitCount != 1 && H.BitCount != 4 && H.BitCount != 8 && H.BitCount != 24)
        return "The bit count is not supported.";
    return nullptr;
}

const char* ReadInfoHeader(const uchar* P, int64_t DataSize, TBmpHeader& H)
{
    H.Width = I32(P + 4);
    const int64_t Height = I32(P + 8);
    H.TopDown = Height < 0;
    H.Height = Height < 0 ? -Height : Height;
    H.BitCount = U16(P + 14);
    H.Compression = U32(P + 16);
    H.SizeImage = U32(P + 20);
    H.ColorsUsed = U32(P + 32);
    // OS/2's long header numbers its own compressions from 3 up (Huffman, RLE24).
    if (H.HeaderSize == Os2HeaderSize && H.Compression > BiRle4)
        return "The compression is not supported.";
    if (H.Compression != BiRgb && H.Compression != BiRle8 && H.Compression != BiRle4 && !IsBitfields(H))
        return "The compression is not supported.";
    if (H.BitCount != 1 && H.BitCount != 4 && H.BitCount != 8 && H.BitCount != 16 && H.BitCount != 24
        && H.BitCount != 32)
        return "The bit count is not supported.";
    if ((H.Compression == BiRle8 && H.BitCount != 8) || (H.Compression == BiRle4 && H.BitCount != 4))
        return "The compression does not match the bit count.";
    if (IsBitfields(H) && H.BitCount != 16 && H.BitCount != 32)
        return "Colour masks need 16 or 32 bits per pixel.";
    if (IsBitfields(H)) {
        // The masks follow a plain info header; the longer headers hold them themselves.
        if (FileHeaderSize + InfoHeaderSize + 12 > DataSize)
            return "The colour masks are missing.";
        for (int I = 0; I < 3; ++I)
            H.Masks[I] = U32(P + InfoHeaderSize + 4 * I);
        if (H.HeaderSize == InfoHeaderSize)
            H.PaletteStart += H.Compression == BiAlphaBitfields ? 16 : 12;
    }
    return nullptr;
}

const char* ReadHeader(const QByteArray& Data, TBmpHeader& H)
{
    const auto* P = reinterpret_cast<const uchar*>(Data.constData());
    const int64_t Size = Data.size();
    if (Size < FileHeaderSize + 4 || P[0] != 'B' || P[1] != 'M')
        return "This is not a bitmap file.";
    H.PixelOffset = U32(P + 10);
    H.HeaderSize = U32(P + 14);
    if (!KnownHeaderSize(H.HeaderSize))
        return "The bitmap header has an unknown size.";
    if (FileHeaderSize + H.HeaderSize > Size)
        return "The bitmap header is truncated.";
    H.PaletteStart = FileHeaderSize + H.HeaderSize;
    const char* Failure
        = H.HeaderSize == CoreHeaderSize ? ReadCoreHeader(P + 14, H) : ReadInfoHeader(P + 14, Size, H);
    if (Failure)
        return Failure;
    if (H.Width <= 0 || H.Height <= 0)
        return "The picture has no pixels.";
    if (!PictureSizeAllowed(H.Width, H.Height))
        return "The picture is too large.";
    if (H.PaletteStart > Size)
        return "The colour masks are truncated.";
    if (H.PixelOffset < H.PaletteStart)
        return "The pixel data starts inside the header.";
    if (H.PixelOffset >= Size)
        return "The pixel data lies beyond the end of the file.";
    return nullptr;
}

// The colour table of a 1, 4 or 8-bit file. Entries beyond what lies before the pixel data
// are not read; a table larger than the bit count allows is refused.
const char* ReadPalette(const QByteArray& Data, const TBmpHeader& H, std::vector<QRgb>& Palette)
{
    const int64_t Nominal = int64_t(1) << H.BitCount;
    if (H.ColorsUsed > Nominal)
        return "The colour table is larger than the bit count allows.";
    const int64_t Wanted = H.ColorsUsed ? H.ColorsUsed : Nominal;
    const int64_t Room = (H.PixelOffset - H.PaletteStart) / H.PaletteEntrySize;
    const int64_t Count = std::min(Wanted, Room);
    if (Count <= 0)
        return "The colour table is missing.";
    const auto* P = reinterpret_cast<const uchar*>(Data.constData()) + H.PaletteStart;
    Palette.resize(static_cast<size_t>(Count));
    for (int64_t I = 0; I < Count; ++I, P += H.PaletteEntrySize)
        Palette[static_cast<size_t>(I)] = qRgb(P[2], P[1], P[0]);
    return nullptr;
}

const char* ReadMasks(const TBmpHeader& H, TMaskedFormat& Masked)
{
    if (!IsBitfields(H)) {
        const bool Is16 = H.BitCount == 16;
        Masked.Red.Init(Is16 ? Red555 : 0xFF0000);
        Masked.Green.Init(Is16 ? Green555 : 0xFF00);
        Masked.Blue.Init(Is16 ? Blue555 : 0xFF);
        return nullptr;
    }
    const uint32_t Limit = H.BitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    for (uint32_t Mask : H.Masks)
        if ((Mask & ~Limit) != 0)
            return "The colour masks do not fit the pixel size.";
    if (!Masked.Red.Init(H.Masks[0]) || !Masked.Green.Init(H.Masks[1]) || !Masked.Blue.Init(H.Masks[2]))
        return "The colour masks are not contiguous.";
    return nullptr;
}

TFileFormat FormatOf(const TBmpHeader& H, std::vector<QRgb> Palette)
{
    TFileFormat Format;
    switch (H.BitCount) {
    case 1:
        Format.PixelFormat = pf1bit;
        break;
    case 4:
        Format.PixelFormat = pf4bit;
        break;
    case 8:
        Format.PixelFormat = pf8bit;
        break;
    case 16:
        Format.PixelFormat
            = !IsBitfields(H) || (H.Masks[0] == Red555 && H.Masks[1] == Green555 && H.Masks[2] == Blue555)
            ? pf15bit
            : pf16bit;
        break;
    case 24:
        Format.PixelFormat = pf24bit;
        break;
    default:
        Format.PixelFormat = pf32bit;
        break;
    }
    Format.Palette = std::move(Palette);
    if (IsBitfields(H)) {
        Format.RedMask = H.Masks[0];
        Format.GreenMask = H.Masks[1];
        Format.BlueMask = H.Masks[2];
    }
    return Format;
}

// ---------------------------------------------------------------------------------------
// Pixel rows.

// A 256-entry lookup table from the palette; indices the palette lacks read as black.
std::array<QRgb, 256> PaletteLookup(const std::vector<QRgb>& Palette)
{
    std::array<QRgb, 256> Lookup;
    Lookup.fill(Opaque);
    std::copy_n(Palette.begin(), std::min<size_t>(Palette.size(), 256), Lookup.begin());
    return Lookup;
}

void DecodeIndexedRow(
    const uchar* Src, QRgb* Dst, int Width, int BitCount, const std::array<QRgb, 256>& Lookup)
{
    if (BitCount == 8) {
        for (int X = 0; X < Width; ++X)
            Dst[X] = Lookup[Src[X]];
    } else if (BitCount == 4) {
        for (int X = 0; X < Width; ++X)
            Dst[X] = Lookup[(X & 1) ? Src[X >> 1] & 0x0F : Src[X >> 1] >> 4];
    } else {
        for (int X = 0; X < Width; ++X)
            Dst[X] = Lookup[(Src[X >> 3] >> (7 - (X & 7))) & 1];
    }
}

void Decode24Pixel(const uchar* Src, QRgb* Dst)
{
    *Dst = Opaque | (uint32_t(Src[2]) << 16) | (uint32_t(Src[1]) << 8) | Src[0];
}

#if defined(__SSE2__)
// Four pixels at a time from a 16-byte load: the lanes start at bytes 0, 3, 6 and 9. The load
// reaches four bytes past the four pixels, so it stops two pixels before the row's end.
void Decode24Row(const uchar* Src, QRgb* Dst, int Width)
{
    const __m128i Alpha = _mm_set1_epi32(static_cast<int>(Opaque));
    int X = 0;
    for (; X + 6 <= Width; X += 4, Src += 12) {
        const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Src));
        const __m128i Low = _mm_unpacklo_epi32(V, _mm_srli_si128(V, 3));
        const __m128i High = _mm_unpacklo_epi32(_mm_srli_si128(V, 6), _mm_srli_si128(V, 9));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(Dst + X), _mm_or_si128(_mm_unpacklo_epi64(Low, High), Alpha));
    }
    for (; X < Width; ++X, Src += 3)
        Decode24Pixel(Src, Dst + X);
}
#else
void Decode24Row(const uchar* Src, QRgb* Dst, int Width)
{
    for (int X = 0; X < Width; ++X, Src += 3)
        Decode24Pixel(Src, Dst + X);
}
#endif

void DecodeMaskedRow(const uchar* Src, QRgb* Dst, int Width, int BitCount, const TMaskedFormat& Masked)
{
    if (BitCount == 16) {
        for (int X = 0; X < Width; ++X, Src += 2)
            Dst[X] = Masked.Decode(U16(Src));
    } else {
        for (int X = 0; X < Width; ++X, Src += 4)
            Dst[X] = Masked.Decode(U32(Src));
    }
}

void Decode32StandardRow(const uchar* Src, QRgb* Dst, int Width)
{
    for (int X = 0; X < Width; ++X, Src += 4) {
        uint32_t Pixel;
        std::memcpy(&Pixel, Src, 4);
        Dst[X] = Opaque | Pixel;
    }
}

QRgb* OutputRow(QImage& Image, const TBmpHeader& H, int64_t FileRow)
{
    const int64_t Y = H.TopDown ? FileRow : H.Height - 1 - FileRow;
    return reinterpret_cast<QRgb*>(Image.scanLine(static_cast<int>(Y)));
}

const char* DecodeUncompressed(
    const QByteArray& Data, const TBmpHeader& H, const std::vector<QRgb>& Palette, QImage& Image)
{
    TMaskedFormat Masked;
    if (H.BitCount >= 16) {
        if (const char* Failure = ReadMasks(H, Masked))
            return Failure;
    }
    const bool Standard32 = H.BitCount == 32 && !IsBitfields(H);
    const auto Lookup = PaletteLookup(Palette);
    const int64_t Stride = RowStride(H.Width, H.BitCount);
    const int Width = static_cast<int>(H.Width);
    Image = NewPictureImage(Width, static_cast<int>(H.Height));
    if (Image.isNull())
        return "There is not enough memory for the picture.";
    const auto* Pixels = reinterpret_cast<const uchar*>(Data.constData()) + H.PixelOffset;
    for (int64_t Row = 0; Row < H.Height; ++Row) {
        const uchar* Src = Pixels + Row * Stride;
        QRgb* Dst = OutputRow(Image, H, Row);
        if (H.BitCount <= 8)
            DecodeIndexedRow(Src, Dst, Width, H.BitCount, Lookup);
        else if (H.BitCount == 24)
            Decode24Row(Src, Dst, Width);
        else if (Standard32)
            Decode32StandardRow(Src, Dst, Width);
        else
            DecodeMaskedRow(Src, Dst, Width, H.BitCount, Masked);
    }
    return nullptr;
}

// Decodes RLE4 or RLE8 data. Pixels the data skips (delta escapes, lines ended early) keep
// palette entry 0; pixels beyond the right edge are dropped.
class TRleDecoder
{
public:
    TRleDecoder(const uchar* Src, int64_t Size, const TBmpHeader& H, const std::array<QRgb, 256>& Lookup,
        QImage& Image)
        : FSrc(Src)
        , FSize(Size)
        , FHeader(H)
        , FLookup(Lookup)
        , FImage(Image)
        , FWidth(H.Width)
    {
    }

    const char* Run()
    {
        while (FY < FHeader.Height) {
            if (FPos + 2 > FSize)
                return Truncated;
            const int Count = FSrc[FPos];
            const int Value = FSrc[FPos + 1];
            FPos += 2;
            if (Count > 0) {
                Fill(Count, Value);
            } else if (Value == 0) {
                FX = 0;
                ++FY;
            } else if (Value == 1) {
                return nullptr;
            } else if (Value == 2) {
                if (FPos + 2 > FSize)
                    return Truncated;
                FX = std::min(FX + FSrc[FPos], FWidth);
                FY += FSrc[FPos + 1];
                FPos += 2;
            } else if (!Absolute(Value)) {
                return Truncated;
            }
        }
        return nullptr;
    }

private:
    static constexpr const char* Truncated = "The compressed pixel data is truncated.";

    bool Rle4() const { return FHeader.BitCount == 4; }

    QRgb* Row() const { return OutputRow(FImage, FHeader, FY); }

    // A run of Count pixels: one index (RLE8) or two alternating ones (RLE4).
    void Fill(int Count, int Value)
    {
        const int N = static_cast<int>(std::min<int64_t>(Count, FWidth - FX));
        if (N > 0) {
            QRgb* Dst = Row() + FX;
            const QRgb First = FLookup[Rle4() ? Value >> 4 : Value];
            const QRgb Second = FLookup[Rle4() ? Value & 0x0F : Value];
            for (int I = 0; I < N; ++I)
                Dst[I] = (I & 1) ? Second : First;
        }
        FX = std::min<int64_t>(FX + Count, FWidth);
    }

    // Count literal indices, padded to an even number of bytes.
    bool Absolute(int Count)
    {
        const int64_t Bytes = Rle4() ? (Count + 1) / 2 : Count;
        if (FPos + Bytes > FSize)
            return false;
        const uchar* Src = FSrc + FPos;
        const int N = static_cast<int>(std::min<int64_t>(Count, FWidth - FX));
        if (N > 0) {
            QRgb* Dst = Row() + FX;
            for (int I = 0; I < N; ++I)
                Dst[I] = FLookup[Rle4() ? ((I & 1) ? Src[I >> 1] & 0x0F : Src[I >> 1] >> 4) : Src[I]];
        }
        FX = std::min<int64_t>(FX + Count, FWidth);
        FPos += (Bytes + 1) & ~int64_t(1);
        return true;
    }

    const uchar* FSrc;
    int64_t FSize;
    const TBmpHeader& FHeader;
    const std::array<QRgb, 256>& FLookup;
    QImage& FImage;
    int64_t FWidth;
    int64_t FPos = 0;
    int64_t FX = 0;
    int64_t FY = 0; // in file order: 0 is the first row stored
};

const char* DecodeRle(
    const QByteArray& Data, const TBmpHeader& H, const std::vector<QRgb>& Palette, QImage& Image)
{
    int64_t Size = Data.size() - H.PixelOffset;
    if (H.SizeImage != 0 && H.SizeImage < Size)
        Size = H.SizeImage;
    if (H.Width * H.Height > MaxRlePixelsPerByte * Size)
        return "The compressed pixel data is too short for the picture size.";
    const auto Lookup = PaletteLookup(Palette);
    Image = NewPictureImage(static_cast<int>(H.Width), static_cast<int>(H.Height));
    if (Image.isNull())
        return "There is not enough memory for the picture.";
    Image.fill(Lookup[0]);
    const auto* Src = reinterpret_cast<const uchar*>(Data.constData()) + H.PixelOffset;
    return TRleDecoder(Src, Size, H, Lookup, Image).Run();
}

const char* Decode(const QByteArray& Data, QImage& Image, TFileFormat& Format)
{
    TBmpHeader H;
    if (const char* Failure = ReadHeader(Data, H))
        return Failure;
    std::vector<QRgb> Palette;
    if (H.BitCount <= 8) {
        if (const char* Failure = ReadPalette(Data, H, Palette))
            return Failure;
    }
    const bool Rle = H.Compression == BiRle8 || H.Compression == BiRle4;
    if (!Rle) {
        // Every row but the last must be whole; the last may lack its padding.
        const int64_t Needed
            = RowStride(H.Width, H.BitCount) * (H.Height - 1) + (H.Width * H.BitCount + 7) / 8;
        if (Needed > Data.size() - H.PixelOffset)
            return "The pixel data is truncated.";
    }
    QImage Decoded;
    const char* Failure
        = Rle ? DecodeRle(Data, H, Palette, Decoded) : DecodeUncompressed(Data, H, Palette, Decoded);
    if (Failure)
        return Failure;
    Image = std::move(Decoded);
    Format = FormatOf(H, std::move(Palette));
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Writing.

struct TLayout
{
    int BitCount = 24;
    uint32_t Compression = BiRgb;
    std::vector<QRgb> Palette;
    std::array<uint32_t, 3> Masks {}; // written after the header when Compression is BiBitfields
};

// Encodes one picture row (source row, file row's pixel bytes); False when a colour of the row
// cannot be stored in the layout.
using TRowEncoder = std::function<bool(const QRgb* Src, uchar* Dst)>;

// How a picture is written: the file's layout and its row encoder. MayRefuse is set for the
// layouts that cannot hold every colour.
struct TPlan
{
    TLayout Layout;
    TRowEncoder Encode;
    bool MayRefuse = false;
};

// The headers and the colour table or masks; empty when the file would not fit the format's
// 32-bit sizes.
QByteArray FileHeader(int Width, int Height, const TLayout& Layout)
{
    const int64_t Stride = RowStride(Width, Layout.BitCount);
    const int64_t ImageSize = Stride * Height;
    const int64_t Extra
        = static_cast<int64_t>(Layout.Palette.size()) * 4 + (Layout.Compression == BiBitfields ? 12 : 0);
    const int64_t PixelOffset = FileHeaderSize + InfoHeaderSize + Extra;
    const int64_t FileSize = PixelOffset + ImageSize;
    if (FileSize > 0xFFFFFFFFll)
        return {};
    QByteArray Header(static_cast<qsizetype>(PixelOffset), '\0');
    auto* P = reinterpret_cast<uchar*>(Header.data());
    P[0] = 'B';
    P[1] = 'M';
    Put32(P + 2, static_cast<uint32_t>(FileSize));
    Put32(P + 10, static_cast<uint32_t>(PixelOffset));
    uchar* I = P + FileHeaderSize;
    Put32(I, InfoHeaderSize);
    Put32(I + 4, static_cast<uint32_t>(Width));
    Put32(I + 8, static_cast<uint32_t>(Height));
    Put16(I + 12, 1);
    Put16(I + 14, static_cast<uint32_t>(Layout.BitCount));
    Put32(I + 16, Layout.Compression);
    Put32(I + 20, static_cast<uint32_t>(ImageSize));
    Put32(I + 24, PixelsPerMetre);
    Put32(I + 28, PixelsPerMetre);
    Put32(I + 32, static_cast<uint32_t>(Layout.Palette.size()));
    uchar* Table = I + InfoHeaderSize;
    if (Layout.Compression == BiBitfields) {
        for (uint32_t Mask : Layout.Masks) {
            Put32(Table, Mask);
            Table += 4;
        }
    }
    for (QRgb Color : Layout.Palette) {
        Put32(Table, Color & 0xFFFFFF);
        Table += 4;
    }
    return Header;
}

// True when every row of Image can be encoded by Plan (False, too, without memory to try).
bool EveryRowEncodes(const QImage& Image, const TPlan& Plan)
{
    std::vector<uchar> Row;
    if (!TryResize(Row, static_cast<size_t>(RowStride(Image.width(), Plan.Layout.BitCount))))
        return false;
    for (int Y = 0; Y < Image.height(); ++Y)
        if (!Plan.Encode(reinterpret_cast<const QRgb*>(Image.constScanLine(Y)), Row.data()))
            return false;
    return true;
}

// Encodes Rows picture rows, from row Top upwards (the file's order, bottom row first), into
// consecutive file rows at Dst; the padding after each row's pixels is zeroed here.
void EncodeRows(const QImage& Image, const TPlan& Plan, int Top, int Rows, uchar* Dst)
{
    const int64_t Stride = RowStride(Image.width(), Plan.Layout.BitCount);
    const int64_t Used = (int64_t(Image.width()) * Plan.Layout.BitCount + 7) / 8;
    for (int I = 0; I < Rows; ++I, Dst += Stride) {
        std::memset(Dst + Used, 0, static_cast<size_t>(Stride - Used));
        Plan.Encode(reinterpret_cast<const QRgb*>(Image.constScanLine(Top - I)), Dst);
    }
}

// Writes the headers and then the rows to Device in chunks of whole rows. The reason when there
// is no memory for a chunk or the device refuses bytes, else null.
const char* WriteFile(const QImage& Image, const TPlan& Plan, const QByteArray& Header, QIODevice& Device)
{
    const char* Refused = "The file could not be written.";
    const int64_t Stride = RowStride(Image.width(), Plan.Layout.BitCount);
    const int RowsPerChunk = static_cast<int>(std::max<int64_t>(1, (int64_t(256) << 10) / Stride));
    std::vector<uchar> Chunk;
    if (!TryResize(Chunk, static_cast<size_t>(Stride * RowsPerChunk)))
        return NotEnoughMemory;
    if (Device.write(Header) != Header.size())
        return Refused;
    for (int Top = Image.height() - 1; Top >= 0; Top -= RowsPerChunk) {
        const int Rows = std::min(RowsPerChunk, Top + 1);
        EncodeRows(Image, Plan, Top, Rows, Chunk.data());
        const qint64 Bytes = Rows * Stride;
        if (Device.write(reinterpret_cast<const char*>(Chunk.data()), Bytes) != Bytes)
            return Refused;
    }
    return nullptr;
}

void Encode24Pixel(QRgb Color, uchar* Dst)
{
    Dst[0] = static_cast<uchar>(Color);
    Dst[1] = static_cast<uchar>(Color >> 8);
    Dst[2] = static_cast<uchar>(Color >> 16);
}

#if defined(__SSE2__)
// Four 32-bit pixels packed into the low 12 bytes of a register.
__m128i Pack24(__m128i Pixels)
{
    const __m128i Even = _mm_set_epi32(0, 0xFFFFFF, 0, 0xFFFFFF);
    const __m128i Odd = _mm_set_epi32(0xFFFFFF, 0, 0xFFFFFF, 0);
    const __m128i Pairs
        = _mm_or_si128(_mm_and_si128(Pixels, Even), _mm_srli_epi64(_mm_and_si128(Pixels, Odd), 8));
    return _mm_or_si128(_mm_move_epi64(Pairs), _mm_slli_si128(_mm_srli_si128(Pairs, 8), 6));
}

__m128i Load4(const QRgb* Src)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Src));
}

// Sixteen pixels make three whole 16-byte stores; then four at a time, then one at a time.
void Encode24Row(const QRgb* Src, uchar* Dst, int Width)
{
    int X = 0;
    for (; X + 16 <= Width; X += 16, Dst += 48) {
        const __m128i P0 = Pack24(Load4(Src + X));
        const __m128i P1 = Pack24(Load4(Src + X + 4));
        const __m128i P2 = Pack24(Load4(Src + X + 8));
        const __m128i P3 = Pack24(Load4(Src + X + 12));
        auto* Out = reinterpret_cast<__m128i*>(Dst);
        _mm_storeu_si128(Out, _mm_or_si128(P0, _mm_slli_si128(P1, 12)));
        _mm_storeu_si128(Out + 1, _mm_or_si128(_mm_srli_si128(P1, 4), _mm_slli_si128(P2, 8)));
        _mm_storeu_si128(Out + 2, _mm_or_si128(_mm_srli_si128(P2, 8), _mm_slli_si128(P3, 4)));
    }
    for (; X + 4 <= Width; X += 4, Dst += 12) {
        const __m128i P = Pack24(Load4(Src + X));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(Dst), P);
        const int Last = _mm_cvtsi128_si32(_mm_srli_si128(P, 8));
        std::memcpy(Dst + 8, &Last, 4);
    }
    for (; X < Width; ++X, Dst += 3)
        Encode24Pixel(Src[X], Dst);
}
#else
void Encode24Row(const QRgb* Src, uchar* Dst, int Width)
{
    for (int X = 0; X < Width; ++X, Dst += 3)
        Encode24Pixel(Src[X], Dst);
}
#endif

TPlan Plan24(int Width)
{
    return { TLayout {}, [Width](const QRgb* Src, uchar* Dst) {
                Encode24Row(Src, Dst, Width);
                return true;
            } };
}

TPlan Plan32(int Width)
{
    TLayout Layout;
    Layout.BitCount = 32;
    return { Layout, [Width](const QRgb* Src, uchar* Dst) {
                for (int X = 0; X < Width; ++X, Dst += 4)
                    Put32(Dst, Src[X] & 0xFFFFFF);
                return true;
            } };
}

// Finds palette indices of colours, remembering the last one found.
class TPaletteIndex
{
public:
    explicit TPaletteIndex(const std::vector<QRgb>& Palette)
    {
        for (size_t I = Palette.size(); I-- > 0;)
            FIndex[Palette[I] & 0xFFFFFF] = static_cast<uint8_t>(I);
    }

    // -1 when the colour is not in the palette.
    int Find(QRgb Color)
    {
        Color &= 0xFFFFFF;
        if (Color == FLastColor)
            return FLastIndex;
        const auto It = FIndex.find(Color);
        if (It == FIndex.end())
            return -1;
        FLastColor = Color;
        FLastIndex = It->second;
        return FLastIndex;
    }

private:
    std::unordered_map<QRgb, uint8_t> FIndex;
    QRgb FLastColor = 0xFFFFFFFF;
    int FLastIndex = -1;
};

std::optional<TPlan> PlanIndexed(int Width, const TFileFormat& Format, int BitCount)
{
    if (Format.Palette.empty() || Format.Palette.size() > (size_t(1) << BitCount))
        return std::nullopt;
    TLayout Layout;
    Layout.BitCount = BitCount;
    Layout.Palette = Format.Palette;
    auto Index = std::make_shared<TPaletteIndex>(Format.Palette);
    return TPlan { Layout,
        [Index, Width, BitCount](const QRgb* Src, uchar* Dst) {
            const int PerByte = 8 / BitCount;
            std::memset(Dst, 0, static_cast<size_t>((Width + PerByte - 1) / PerByte));
            for (int X = 0; X < Width; ++X) {
                const int I = Index->Find(Src[X]);
                if (I < 0)
                    return false;
                const int Shift = 8 - BitCount * (X % PerByte + 1);
                Dst[X / PerByte] |= static_cast<uchar>(I << Shift);
            }
            return true;
        },
        true };
}

// One channel of a 16-bit pixel being written: the code of every 8-bit value, or -1 when
// reading the code back would not give that value.
class TChannelEncoder
{
public:
    // False for masks this writer does not handle (split, or wider than 8 bits).
    bool Init(uint32_t Mask)
    {
        FShift = Mask ? std::countr_zero(Mask) : 0;
        const uint32_t Bits = Mask >> FShift;
        if ((Bits & (Bits + 1)) != 0 || std::popcount(Bits) > 8)
            return false;
        const uint32_t Max = Bits;
        for (uint32_t V = 0; V < 256; ++V) {
            if (Max == 0) {
                FCode[V] = V == 0 ? 0 : -1;
                continue;
            }
            const uint32_t Code = (V * Max + 127) / 255;
            FCode[V] = ExpandChannel(Code, Max) == V ? static_cast<int>(Code << FShift) : -1;
        }
        return true;
    }

    int Code(uint32_t Value) const { return FCode[Value]; }

private:
    int FShift = 0;
    std::array<int, 256> FCode {};
};

std::optional<TPlan> PlanMasked16(int Width, const TFileFormat& Format)
{
    std::array<uint32_t, 3> Masks { Red555, Green555, Blue555 };
    if (Format.PixelFormat == pf16bit) {
        Masks = { Red565, Green565, Blue565 };
        if (Format.RedMask || Format.GreenMask || Format.BlueMask)
            Masks = { Format.RedMask, Format.GreenMask, Format.BlueMask };
    }
    if ((Masks[0] | Masks[1] | Masks[2]) > 0xFFFF || (Masks[0] & Masks[1]) || (Masks[1] & Masks[2])
        || (Masks[0] & Masks[2]))
        return std::nullopt;
    auto Channels = std::make_shared<std::array<TChannelEncoder, 3>>();
    auto& [Red, Green, Blue] = *Channels;
    if (!Red.Init(Masks[0]) || !Green.Init(Masks[1]) || !Blue.Init(Masks[2]))
        return std::nullopt;
    TLayout Layout;
    Layout.BitCount = 16;
    if (Masks != std::array<uint32_t, 3> { Red555, Green555, Blue555 }) {
        Layout.Compression = BiBitfields;
        Layout.Masks = Masks;
    }
    return TPlan { Layout,
        [Channels, Width](const QRgb* Src, uchar* Dst) {
            const auto& [Red, Green, Blue] = *Channels;
            for (int X = 0; X < Width; ++X, Dst += 2) {
                const int R = Red.Code(qRed(Src[X]));
                const int G = Green.Code(qGreen(Src[X]));
                const int B = Blue.Code(qBlue(Src[X]));
                if ((R | G | B) < 0)
                    return false;
                Put16(Dst, static_cast<uint32_t>(R | G | B));
            }
            return true;
        },
        true };
}

// The plan of Format's own pixel format when it can hold every colour of Image, else 24-bit.
TPlan PlanFor(const QImage& Image, const TFileFormat& Format)
{
    const int Width = Image.width();
    std::optional<TPlan> Plan;
    switch (Format.PixelFormat) {
    case pf1bit:
        Plan = PlanIndexed(Width, Format, 1);
        break;
    case pf4bit:
        Plan = PlanIndexed(Width, Format, 4);
        break;
    case pf8bit:
        Plan = PlanIndexed(Width, Format, 8);
        break;
    case pf15bit:
    case pf16bit:
        Plan = PlanMasked16(Width, Format);
        break;
    case pf32bit:
        Plan = Plan32(Width);
        break;
    default:
        break;
    }
    if (Plan && (!Plan->MayRefuse || EveryRowEncodes(Image, *Plan)))
        return std::move(*Plan);
    return Plan24(Width);
}

} // namespace

bool ReadBmp(const QByteArray& Data, QImage& Image, TFileFormat& Format, QString* Error)
{
    if (const char* Failure = Decode(Data, Image, Format)) {
        if (Error)
            *Error = QString::fromLatin1(Failure);
        return false;
    }
    return true;
}

namespace {

// What writing a picture comes to: its 32-bit rows, the plan, the headers and the file's size;
// Failure is set when it cannot be written.
struct TPreparedFile
{
    QImage Rgb;
    TPlan Plan;
    QByteArray Header;
    int64_t Size = 0;
    const char* Failure = nullptr;
};

TPreparedFile PrepareFile(const QImage& Image, const TFileFormat& Format)
{
    TPreparedFile File;
    if (Image.isNull() || Image.width() <= 0 || Image.height() <= 0) {
        File.Failure = "There is no picture to write.";
        return File;
    }
    File.Rgb = Image.format() == QImage::Format_RGB32 || Image.format() == QImage::Format_ARGB32
        ? Image
        : Image.convertToFormat(QImage::Format_RGB32);
    if (File.Rgb.isNull()) {
        File.Failure = NotEnoughMemory;
        return File;
    }
    File.Plan = PlanFor(File.Rgb, Format);
    File.Header = FileHeader(File.Rgb.width(), File.Rgb.height(), File.Plan.Layout);
    if (File.Header.isEmpty())
        File.Failure = "The picture is too large to be saved as a bitmap file.";
    File.Size
        = File.Header.size() + RowStride(File.Rgb.width(), File.Plan.Layout.BitCount) * File.Rgb.height();
    return File;
}

} // namespace

bool WriteBmp(const QImage& Image, const TFileFormat& Format, QIODevice& Device, QString* Error)
{
    const TPreparedFile File = PrepareFile(Image, Format);
    const char* Failure = File.Failure;
    if (!Failure)
        Failure = WriteFile(File.Rgb, File.Plan, File.Header, Device);
    if (Failure && Error)
        *Error = QString::fromLatin1(Failure);
    return !Failure;
}

QByteArray WriteBmp(const QImage& Image, const TFileFormat& Format)
{
    const TPreparedFile File = PrepareFile(Image, Format);
    if (File.Failure || !MemoryMayBeHad())
        return {};
    QByteArray Data;
    try {
        Data = QByteArray(static_cast<qsizetype>(File.Size), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memcpy(Data.data(), File.Header.constData(), static_cast<size_t>(File.Header.size()));
    EncodeRows(File.Rgb, File.Plan, File.Rgb.height() - 1, File.Rgb.height(),
        reinterpret_cast<uchar*>(Data.data()) + File.Header.size());
    return Data;
}
