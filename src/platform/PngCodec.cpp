#include "platform/PngCodec.h"

#include "platform/CodecSupport.h"
#include "platform/Files.h"
#include "platform/PictureMemory.h"
#include "platform/PixelFormat.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <png.h>

namespace {

// The chunks a picture never needs. They are skipped unread, so a compressed text or colour
// profile cannot make the reader inflate anything but the picture itself.
const png_byte SkippedChunks[] = {
    'i', 'C', 'C', 'P', '\0', //
    'i', 'T', 'X', 't', '\0', //
    's', 'P', 'L', 'T', '\0', //
    't', 'E', 'X', 't', '\0', //
    'z', 'T', 'X', 't', '\0', //
    'e', 'X', 'I', 'f', '\0', //
};

// Ancillary chunks libpng may keep, and the memory one of them may take.
constexpr png_uint_32 MaxKeptChunks = 1000;
constexpr png_alloc_size_t MaxChunkBytes = png_alloc_size_t(8) << 20;

// Bytes read from a device or written to one in one call.
constexpr qint64 ChunkBytes = qint64(64) << 10;

// The zlib level of written files: the default, a good trade of size and speed.
constexpr int CompressionLevel = 6;

// libpng's state with the text of its failure. libpng calls OnError, which jumps back to the
// setjmp of Guarded; a failure of ours (a device that gives out) goes the same way.
struct TPngState
{
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    char Message[200] = {};
    bool OwnMessage = false;
};

TPngState& StateOf(png_structp Png)
{
    return *static_cast<TPngState*>(png_get_error_ptr(Png));
}

[[noreturn]] void OnError(png_structp Png, png_const_charp Text)
{
    TPngState& State = StateOf(Png);
    if (!State.OwnMessage)
        std::snprintf(State.Message, sizeof State.Message, "The PNG file is damaged: %s.", Text ? Text : "");
    png_longjmp(Png, 1);
}

// Warnings (a damaged ancillary chunk, which is dropped, and the like) leave a whole picture.
void OnWarning(png_structp, png_const_charp) { }

[[noreturn]] void FailWith(png_structp Png, const char* Text)
{
    TPngState& State = StateOf(Png);
    std::snprintf(State.Message, sizeof State.Message, "%s", Text);
    State.OwnMessage = true;
    png_error(Png, Text);
}

// Runs Body, which calls libpng; a failure jumps back here and makes the result False. Body must
// not own anything with a destructor while libpng runs: the jump skips its frame.
template <typename TBody> bool Guarded(TPngState& State, TBody&& Body)
{
    if (setjmp(png_jmpbuf(State.Png)))
        return false;
    Body();
    return true;
}

bool Fail(QString* Error, const QString& Text)
{
    if (Error)
        *Error = Text;
    return false;
}

// ---- Reading ----

// The file's bytes as libpng's input: all of them at once from memory, or read from a device a
// chunk at a time. Running out of bytes means the file is cut off.
struct TPngSource
{
    const uchar* Next = nullptr;
    std::size_t Left = 0;
    QIODevice* Device = nullptr;
    uchar* Chunk = nullptr;
};

void Refill(png_structp Png, TPngSource& Source)
{
    qint64 Got = -1;
    // Called from inside libpng: a failure, an exception of the device included, leaves
    // through the error jump, never as an exception through libpng's frames.
    try {
        Got = Source.Device->read(reinterpret_cast<char*>(Source.Chunk), ChunkBytes);
    } catch (...) {
        Got = -1;
    }
    if (Got < 0)
        FailWith(Png, "The file could not be read.");
    Source.Next = Source.Chunk;
    Source.Left = static_cast<std::size_t>(Got);
}

void ReadData(png_structp Png, png_bytep Into, std::size_t Count)
{
    auto& Source = *static_cast<TPngSource*>(png_get_io_ptr(Png));
    while (Count > 0) {
        if (Source.Left == 0 && Source.Device)
            Refill(Png, Source);
        if (Source.Left == 0)
            FailWith(Png, "The PNG file is truncated.");
        const std::size_t Part = std::min(Count, Source.Left);
        std::memcpy(Into, Source.Next, Part);
        Into += Part;
        Count -= Part;
        Source.Next += Part;
        Source.Left -= Part;
    }
}

struct TPngReader : TPngState
{
    TPngSource Source;

    TPngReader() = default;
    TPngReader(const TPngReader&) = delete;
    TPngReader& operator=(const TPngReader&) = delete;
    ~TPngReader()
    {
        if (Png)
            png_destroy_read_struct(&Png, &Info, nullptr);
    }
};

// What the file says of its picture.
struct TPngHeader
{
    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
    bool Alpha = false;
};

void StartReading(TPngReader& R, TPngHeader& Header)
{
    png_set_read_fn(R.Png, &R.Source, ReadData);
    // The size limits are the program's own, checked below with their own message.
    png_set_user_limits(R.Png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_cache_max(R.Png, MaxKeptChunks);
    png_set_chunk_malloc_max(R.Png, MaxChunkBytes);
    png_set_keep_unknown_chunks(R.Png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(
        R.Png, PNG_HANDLE_CHUNK_NEVER, SkippedChunks, static_cast<int>(sizeof SkippedChunks / 5));
    png_read_info(R.Png, R.Info);
    Header.Width = png_get_image_width(R.Png, R.Info);
    Header.Height = png_get_image_height(R.Png, R.Info);
    const int ColorType = png_get_color_type(R.Png, R.Info);
    Header.Alpha
        = (ColorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(R.Png, R.Info, PNG_INFO_tRNS) != 0;
}

// Every flavour becomes 8-bit rows in the memory layout of QImage::Format_ARGB32 (0xAARRGGBB
// words), opaque ones with alpha 255. Returns the number of interlace passes.
int SetTransformations(TPngReader& R, const TPngHeader& Header)
{
    png_set_expand(R.Png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_scale_16(R.Png);
    png_set_gray_to_rgb(R.Png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(R.Png);
    if (!Header.Alpha)
        png_set_filler(R.Png, 0xFF, PNG_FILLER_AFTER);
#else
    if (Header.Alpha)
        png_set_swap_alpha(R.Png);
    else
        png_set_filler(R.Png, 0xFF, PNG_FILLER_BEFORE);
#endif
    const int Passes = png_set_interlace_handling(R.Png);
    png_read_update_info(R.Png, R.Info);
    if (png_get_rowbytes(R.Png, R.Info) != std::size_t(Header.Width) * 4)
        FailWith(R.Png, "The PNG file has an unsupported layout.");
    return Passes;
}

// Each pixel over white by its alpha, rounded; the result is opaque.
void ComposeOverWhite(QRgb* Row, int Width)
{
    for (int X = 0; X < Width; ++X) {
        const QRgb Pixel = Row[X];
        const unsigned Alpha = qAlpha(Pixel);
        if (Alpha == 255)
            continue;
        const auto Over = [Alpha](unsigned Channel) {
            return static_cast<int>(255 - ((255 - Channel) * Alpha + 127) / 255);
        };
        Row[X] = qRgb(Over(qRed(Pixel)), Over(qGreen(Pixel)), Over(qBlue(Pixel)));
    }
}

void ReadRows(TPngReader& R, int Passes, bool Alpha, QImage& Image)
{
    uchar* Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    const int Height = Image.height();
    for (int Pass = 0; Pass < Passes; ++Pass)
        for (int Y = 0; Y < Height; ++Y) {
            uchar* Row = Bits + Y * Stride;
            png_read_row(R.Png, Row, nullptr);
            // The last pass completes each row; only then is it composed.
            if (Alpha && Pass == Passes - 1)
                ComposeOverWhite(reinterpret_cast<QRgb*>(Row), Image.width());
        }
}

// Reads from Data (Device null) or from Device, whose remaining content is FileSize bytes.
bool Decode(const QByteArray& Data, QIODevice* Device, qint64 FileSize, QImage& Image, QString* Error)
{
    std::vector<uchar> Chunk;
    if (Device && !TryResize(Chunk, static_cast<std::size_t>(ChunkBytes)))
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    TPngReader R;
    R.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, static_cast<TPngState*>(&R), OnError, OnWarning);
    if (R.Png)
        R.Info = png_create_info_struct(R.Png);
    if (!R.Png || !R.Info)
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    R.Source.Device = Device;
    R.Source.Chunk = Chunk.data();
    if (!Device) {
        R.Source.Next = reinterpret_cast<const uchar*>(Data.constData());
        R.Source.Left = static_cast<std::size_t>(Data.size());
    }

    TPngHeader Header;
    if (!Guarded(R, [&] { StartReading(R, Header); }))
        return Fail(Error, QString::fromLatin1(R.Message));
    const std::int64_t Width = Header.Width;
    const std::int64_t Height = Header.Height;
    if (!PictureSizeAllowed(Width, Height))
        return Fail(
            Error, QStringLiteral("The picture is too large (%1 x %2 pixels).").arg(Width).arg(Height));
    if (Width * Height > static_cast<std::int64_t>(FileSize) * MaxPngPixelsPerByte)
        return Fail(Error,
            QStringLiteral("The PNG file is damaged: %1 bytes cannot hold %2 x %3 pixels.")
                .arg(FileSize)
                .arg(Width)
                .arg(Height));

    QImage Result = NewPictureImage(static_cast<int>(Width), static_cast<int>(Height));
    if (Result.isNull())
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    // The rows of the picture end with its last row; a file cut off behind them (without its
    // end chunk) still gives the whole picture, so the rest of the file is not read.
    const bool Decoded = Guarded(R, [&] {
        const int Passes = SetTransformations(R, Header);
        ReadRows(R, Passes, Header.Alpha, Result);
    });
    if (!Decoded)
        return Fail(Error, QString::fromLatin1(R.Message));
    Image = std::move(Result);
    return true;
}

// ---- Writing ----

// libpng's output goes to a device; a device that takes less than it is given fails the write.
void WriteData(png_structp Png, png_bytep From, std::size_t Count)
{
    auto* Device = static_cast<QIODevice*>(png_get_io_ptr(Png));
    bool Written = false;
    try {
        Written = Device->write(reinterpret_cast<const char*>(From), static_cast<qint64>(Count))
            == static_cast<qint64>(Count);
    } catch (...) {
        Written = false;
    }
    if (!Written)
        FailWith(Png, "The file could not be written.");
}

void FlushData(png_structp) { }

struct TPngWriter : TPngState
{
    TPngWriter() = default;
    TPngWriter(const TPngWriter&) = delete;
    TPngWriter& operator=(const TPngWriter&) = delete;
    ~TPngWriter()
    {
        if (Png)
            png_destroy_write_struct(&Png, &Info);
    }
};

// The colours of a picture of at most 256 of them, in the order they first appear, with a
// small hash table from colour to index.
class TPalette
{
public:
    // Adds the picture's colours; False as soon as there are more than 256.
    bool Collect(const QImage& Image)
    {
        for (int Y = 0; Y < Image.height(); ++Y) {
            const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
            QRgb Last = 0;
            bool HaveLast = false;
            for (int X = 0; X < Image.width(); ++X) {
                const QRgb Colour = Row[X] & 0xFFFFFF;
                if (HaveLast && Colour == Last)
                    continue;
                if (IndexOf(Colour) < 0 && !Add(Colour))
                    return false;
                Last = Colour;
                HaveLast = true;
            }
        }
        return true;
    }

    int Count() const { return FCount; }
    QRgb Colour(int Index) const { return FColours[std::size_t(Index)]; }

    int IndexOf(QRgb Colour) const
    {
        for (std::size_t Slot = Hash(Colour);; Slot = (Slot + 1) % TableSize) {
            if (FKeys[Slot] == 0)
                return -1;
            if (FKeys[Slot] == Colour + 1)
                return FIndexes[Slot];
        }
    }

    // The fewest bits a pixel that hold every index.
    int BitDepth() const { return FCount <= 2 ? 1 : FCount <= 4 ? 2 : FCount <= 16 ? 4 : 8; }

private:
    static constexpr std::size_t TableSize = 1024;

    static std::size_t Hash(QRgb Colour) { return (Colour * 2654435761u) >> 22; }

    bool Add(QRgb Colour)
    {
        if (FCount == 256)
            return false;
        std::size_t Slot = Hash(Colour);
        while (FKeys[Slot] != 0)
            Slot = (Slot + 1) % TableSize;
        FKeys[Slot] = Colour + 1;
        FIndexes[Slot] = std::uint8_t(FCount);
        FColours[std::size_t(FCount++)] = Colour;
        return true;
    }

    std::array<std::uint32_t, TableSize> FKeys {}; // colour + 1; 0 is a free slot
    std::array<std::uint8_t, TableSize> FIndexes {};
    std::array<QRgb, 256> FColours {};
    int FCount = 0;
};

// Row Y of the picture as palette indexes of Depth bits, packed from the high bits on.
void PackIndexes(const QImage& Image, int Y, const TPalette& Palette, int Depth, std::vector<png_byte>& Row)
{
    std::fill(Row.begin(), Row.end(), png_byte(0));
    const auto* Pixels = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
    const int PerByte = 8 / Depth;
    QRgb Last = 0;
    int LastIndex = -1;
    for (int X = 0; X < Image.width(); ++X) {
        const QRgb Colour = Pixels[X] & 0xFFFFFF;
        if (LastIndex < 0 || Colour != Last) {
            Last = Colour;
            LastIndex = Palette.IndexOf(Colour);
        }
        const int Shift = 8 - Depth * (X % PerByte + 1);
        Row[std::size_t(X / PerByte)] |= png_byte(LastIndex << Shift);
    }
}

void EncodePalette(TPngWriter& W, const QImage& Source, const TPalette& Palette, std::vector<png_byte>& Row)
{
    const int Depth = Palette.BitDepth();
    std::array<png_color, 256> Colours {};
    for (int I = 0; I < Palette.Count(); ++I)
        Colours[std::size_t(I)] = { png_byte(qRed(Palette.Colour(I))), png_byte(qGreen(Palette.Colour(I))),
            png_byte(qBlue(Palette.Colour(I))) };
    png_set_IHDR(W.Png, W.Info, png_uint_32(Source.width()), png_uint_32(Source.height()), Depth,
        PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(W.Png, W.Info, Colours.data(), Palette.Count());
    png_write_info(W.Png, W.Info);
    for (int Y = 0; Y < Source.height(); ++Y) {
        PackIndexes(Source, Y, Palette, Depth, Row);
        png_write_row(W.Png, Row.data());
    }
}

void EncodeRgb(TPngWriter& W, const QImage& Source)
{
    png_set_IHDR(W.Png, W.Info, png_uint_32(Source.width()), png_uint_32(Source.height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(W.Png, W.Info);
    // The rows go as they lie in memory; libpng drops the fourth byte of every pixel.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(W.Png);
    png_set_filler(W.Png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(W.Png, 0, PNG_FILLER_BEFORE);
#endif
    for (int Y = 0; Y < Source.height(); ++Y)
        png_write_row(W.Png, const_cast<png_bytep>(Source.constScanLine(Y)));
}

} // namespace

bool ReadPng(const QByteArray& Data, QImage& Image, QString* Error)
{
    return Decode(Data, nullptr, Data.size(), Image, Error);
}

bool ReadPng(QIODevice& Input, QImage& Image, QString* Error)
{
    return Decode(QByteArray(), &Input, BytesLeft(Input, MaxPngPixelsPerByte), Image, Error);
}

bool ReadPngFile(const QString& FileName, QImage& Image, QString* Error, qint64 MaxBytes)
{
    QFile File;
    return OpenFileForReading(File, FileName, MaxBytes, Error) && ReadPng(File, Image, Error);
}

bool WritePng(const QImage& Image, QIODevice& Out, QString* Error)
{
    if (Image.isNull() || Image.width() <= 0 || Image.height() <= 0)
        return Fail(Error, QStringLiteral("There is no picture to write."));
    const QImage Source = Rgb32Rows(Image);
    if (Source.isNull())
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));

    auto Palette = std::make_unique<TPalette>();
    const bool FewColours = Palette->Collect(Source);
    std::vector<png_byte> Row;
    if (FewColours && !TryResize(Row, std::size_t(Source.width())))
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));

    TPngWriter W;
    W.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, static_cast<TPngState*>(&W), OnError, OnWarning);
    if (W.Png)
        W.Info = png_create_info_struct(W.Png);
    if (!W.Png || !W.Info)
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    const bool Encoded = Guarded(W, [&] {
        png_set_write_fn(W.Png, &Out, WriteData, FlushData);
        png_set_compression_level(W.Png, CompressionLevel);
        png_set_compression_buffer_size(W.Png, std::size_t(ChunkBytes));
        if (FewColours)
            EncodePalette(W, Source, *Palette, Row);
        else
            EncodeRgb(W, Source);
        png_write_end(W.Png, nullptr);
    });
    if (!Encoded)
        return Fail(Error, QString::fromLatin1(W.Message));
    return true;
}

bool WritePng(const QImage& Image, QByteArray& Out, QString* Error)
{
    return WriteIntoMemory(
        [&](QIODevice& Device, QString* Reason) { return WritePng(Image, Device, Reason); },
        qint64(Image.width()) * Image.height() / 2, Out, Error);
}
