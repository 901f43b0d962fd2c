#include "platform/JpegCodec.h"
#include "platform/CodecSupport.h"
#include "platform/Files.h"
#include "platform/PictureMemory.h"

#include "platform/PixelFormat.h"

#include <QBuffer>
#include <QTransform>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace {

// A picture may hold at most this many pixels per byte of its file. Huffman coding spends at
// least one bit on every 8 x 8 block of the first scan, which gives at most 512 pixels per byte;
// arithmetic coding of a flat picture can do better, so the limit leaves eight times that room.
// A tiny damaged file that claims a huge size is thus refused before anything is allocated.
constexpr std::int64_t MaxPixelsPerByte = 4096;

// Encoders write at most a few dozen scans. Every scan of a progressive file walks the whole
// picture again, so a file of thousands of tiny scans is refused instead of decoded for minutes.
constexpr int MaxScans = 256;

// The libjpeg pixel layout that is the memory layout of QImage::Format_RGB32 (0xFFRRGGBB words).
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE RowColorSpace = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE RowColorSpace = JCS_EXT_XRGB;
#endif

// How many rows are handed to libjpeg in one call.
constexpr int RowsPerCall = 16;

// libjpeg's error manager with the jump back to the caller and the text of the failure.
struct TJpegError
{
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

TJpegError* ErrorOf(j_common_ptr Info)
{
    return reinterpret_cast<TJpegError*>(Info->err);
}

[[noreturn]] void FailWith(j_common_ptr Info, const char* Text)
{
    TJpegError* Err = ErrorOf(Info);
    std::snprintf(Err->Message, sizeof Err->Message, "%s", Text);
    std::longjmp(Err->Jump, 1);
}

[[noreturn]] void ExitOnError(j_common_ptr Info)
{
    char Text[JMSG_LENGTH_MAX];
    (*Info->err->format_message)(Info, Text);
    FailWith(Info, Text);
}

// Trace messages are dropped. A scan whose data ends early would leave the rest of the picture
// grey, so that warning fails the read (a file cut off inside its image data is damaged); other
// warnings (stray bytes between markers and the like) leave a whole picture and are only counted.
void OnMessage(j_common_ptr Info, int Level)
{
    if (Level >= 0)
        return;
    if (Info->err->msg_code == JWRN_HIT_MARKER)
        ExitOnError(Info);
    ++Info->err->num_warnings;
}

void OnProgress(j_common_ptr Info)
{
    if (Info->is_decompressor && reinterpret_cast<j_decompress_ptr>(Info)->input_scan_number > MaxScans)
        FailWith(Info, "The JPEG file has too many scans.");
}

// Runs Body, which calls libjpeg; a libjpeg failure jumps back here and makes the result False.
// Body must not own anything with a destructor while libjpeg runs: the jump skips its frame.
template <typename TBody> bool Guarded(TJpegError& Err, TBody&& Body)
{
    if (setjmp(Err.Jump))
        return false;
    Body();
    return true;
}

void InstallErrorManager(TJpegError& Err, jpeg_common_struct& Info)
{
    Info.err = jpeg_std_error(&Err.Pub);
    Err.Pub.error_exit = ExitOnError;
    Err.Pub.emit_message = OnMessage;
    Err.Message[0] = '\0';
}

bool Fail(QString* Error, const QString& Text)
{
    if (Error)
        *Error = Text;
    return false;
}

// ---- Reading ----

// The file's bytes as libjpeg's input: either all of them at once from memory, or read from a
// device a chunk at a time, so that a large file never needs a second copy in memory. When the
// data ends, an end-of-image marker is handed over once, so a file that only lacks its final
// marker still reads; asking for more after that means the file is cut off, which fails.
struct TJpegSource
{
    jpeg_source_mgr Pub;
    QIODevice* Device;
    JOCTET* Chunk;
    std::size_t ChunkSize;
    bool EndGiven;
};

constexpr std::size_t ChunkBytes = std::size_t(64) << 10;

const JOCTET EndOfImage[2] = { 0xFF, JPEG_EOI };

void InitSource(j_decompress_ptr) { }
void TermSource(j_decompress_ptr) { }

boolean FillInput(j_decompress_ptr Info)
{
    auto* Source = reinterpret_cast<TJpegSource*>(Info->src);
    if (Source->Device && !Source->EndGiven) {
        // Called from inside libjpeg: a failure, an exception of the device included, leaves
        // through the error jump, never as an exception through libjpeg's frames.
        qint64 Got = -1;
        try {
            Got = Source->Device->read(
                reinterpret_cast<char*>(Source->Chunk), static_cast<qint64>(Source->ChunkSize));
        } catch (...) {
            Got = -1;
        }
        if (Got < 0)
            FailWith(reinterpret_cast<j_common_ptr>(Info), "The file could not be read.");
        if (Got > 0) {
            Source->Pub.next_input_byte = Source->Chunk;
            Source->Pub.bytes_in_buffer = static_cast<std::size_t>(Got);
            return TRUE;
        }
    }
    if (Source->EndGiven)
        ERREXIT(Info, JERR_INPUT_EOF);
    Source->EndGiven = true;
    Source->Pub.next_input_byte = EndOfImage;
    Source->Pub.bytes_in_buffer = sizeof EndOfImage;
    return TRUE;
}

void SkipInput(j_decompress_ptr Info, long Count)
{
    jpeg_source_mgr* Source = Info->src;
    while (Count > 0 && static_cast<unsigned long>(Count) > Source->bytes_in_buffer) {
        Count -= static_cast<long>(Source->bytes_in_buffer);
        Source->bytes_in_buffer = 0;
        FillInput(Info);
    }
    if (Count > 0) {
        Source->next_input_byte += Count;
        Source->bytes_in_buffer -= static_cast<std::size_t>(Count);
    }
}

struct TDecoder
{
    jpeg_decompress_struct Info {};
    TJpegError Err {};
    TJpegSource Source {};
    jpeg_progress_mgr Progress {};
    bool Created = false;

    TDecoder() = default;
    TDecoder(const TDecoder&) = delete;
    TDecoder& operator=(const TDecoder&) = delete;
    ~TDecoder()
    {
        if (Created)
            jpeg_destroy_decompress(&Info);
    }

    j_common_ptr Common() { return reinterpret_cast<j_common_ptr>(&Info); }
};

// Starts reading: Data is the whole file when Device is null, else the device is read from its
// current position on, a chunk at a time into Chunk.
void StartDecoder(TDecoder& D, const QByteArray& Data, QIODevice* Device, JOCTET* Chunk)
{
    D.Created = true;
    jpeg_create_decompress(&D.Info);
    D.Source.Pub.init_source = InitSource;
    D.Source.Pub.fill_input_buffer = FillInput;
    D.Source.Pub.skip_input_data = SkipInput;
    D.Source.Pub.resync_to_restart = jpeg_resync_to_restart;
    D.Source.Pub.term_source = TermSource;
    D.Source.Device = Device;
    D.Source.Chunk = Chunk;
    D.Source.ChunkSize = ChunkBytes;
    if (!Device) {
        D.Source.Pub.next_input_byte = reinterpret_cast<const JOCTET*>(Data.constData());
        D.Source.Pub.bytes_in_buffer = static_cast<std::size_t>(Data.size());
    }
    D.Info.src = &D.Source.Pub;
    D.Progress.progress_monitor = OnProgress;
    D.Info.progress = &D.Progress;
    jpeg_save_markers(&D.Info, JPEG_APP0 + 1, 0xFFFF); // EXIF, for the orientation
    jpeg_read_header(&D.Info, TRUE);
}

// ---- Orientation ----

// A number of Bytes bytes at Data in the byte order of the EXIF block.
unsigned ExifNumber(const JOCTET* Data, int Bytes, bool BigEndian)
{
    unsigned Value = 0;
    for (int I = 0; I < Bytes; ++I)
        Value |= unsigned(Data[BigEndian ? I : Bytes - 1 - I]) << (8 * (Bytes - 1 - I));
    return Value;
}

// The EXIF orientation (1 to 8) of an APP1 block: "Exif", two zero bytes, then a TIFF header
// ("II" or "MM", 42, the offset of the first directory) and the first directory (a count and
// entries of 12 bytes: tag, type, count, value). 1 when there is none or it makes no sense.
int ExifOrientation(const JOCTET* Data, unsigned Length)
{
    constexpr unsigned TiffStart = 6;
    constexpr unsigned OrientationTag = 0x0112;
    constexpr unsigned ShortType = 3;
    if (Length < TiffStart + 8 || std::memcmp(Data, "Exif\0\0", TiffStart) != 0)
        return 1;
    const JOCTET* Tiff = Data + TiffStart;
    const unsigned Size = Length - TiffStart;
    const bool BigEndian = Tiff[0] == 'M' && Tiff[1] == 'M';
    if (!BigEndian && !(Tiff[0] == 'I' && Tiff[1] == 'I'))
        return 1;
    if (ExifNumber(Tiff + 2, 2, BigEndian) != 42)
        return 1;
    const unsigned Directory = ExifNumber(Tiff + 4, 4, BigEndian);
    if (Directory > Size - 2)
        return 1;
    const unsigned Count = ExifNumber(Tiff + Directory, 2, BigEndian);
    for (unsigned I = 0; I < Count; ++I) {
        const unsigned Entry = Directory + 2 + 12 * I;
        if (Entry > Size - 12)
            return 1;
        if (ExifNumber(Tiff + Entry, 2, BigEndian) != OrientationTag)
            continue;
        if (ExifNumber(Tiff + Entry + 2, 2, BigEndian) != ShortType)
            return 1;
        const unsigned Value = ExifNumber(Tiff + Entry + 8, 2, BigEndian);
        return Value >= 1 && Value <= 8 ? int(Value) : 1;
    }
    return 1;
}

// The orientation of the file's EXIF block (other APP1 blocks, XMP say, are passed over).
int FileOrientation(const jpeg_decompress_struct& Info)
{
    for (jpeg_saved_marker_ptr Marker = Info.marker_list; Marker; Marker = Marker->next)
        if (Marker->marker == JPEG_APP0 + 1 && Marker->data_length >= 6
            && std::memcmp(Marker->data, "Exif\0\0", 6) == 0)
            return ExifOrientation(Marker->data, Marker->data_length);
    return 1;
}

// Turns or mirrors Image as the EXIF orientation says, so that it shows upright as a photo
// viewer shows it: 2 mirrored, 3 half a turn, 4 upside down, 5 across the main diagonal,
// 6 a quarter turn clockwise, 7 across the other diagonal, 8 a quarter turn anticlockwise.
// False when the memory for a turned copy cannot be had.
bool TurnUpright(QImage& Image, int Orientation)
{
    switch (Orientation) {
    case 2:
        Image.mirror(true, false);
        return true;
    case 3:
        Image.mirror(true, true);
        return true;
    case 4:
        Image.mirror(false, true);
        return true;
    case 5:
    case 6:
    case 7:
    case 8:
        break;
    default:
        return true;
    }
    if (!MemoryMayBeHad())
        return false;
    QImage Turned = Image.transformed(QTransform().rotate(Orientation == 8 ? 270 : 90));
    if (Turned.isNull())
        return false;
    if (Orientation == 5)
        Turned.mirror(true, false);
    else if (Orientation == 7)
        Turned.mirror(false, true);
    Image = std::move(Turned);
    return true;
}

bool IsCmyk(J_COLOR_SPACE Space)
{
    return Space == JCS_CMYK || Space == JCS_YCCK;
}

// CMYK is taken as Adobe stores it, inverted (0 is full ink), which is how nearly every CMYK JPEG
// is written (libjpeg itself marks its CMYK files with the Adobe marker).
void CmykRowToRgb(const JSAMPLE* Cmyk, QRgb* Out, JDIMENSION Width)
{
    for (JDIMENSION X = 0; X < Width; ++X, Cmyk += 4) {
        const unsigned K = Cmyk[3];
        const auto Part = [K](unsigned Ink) { return static_cast<int>((Ink * K + 127) / 255); };
        Out[X] = qRgb(Part(Cmyk[0]), Part(Cmyk[1]), Part(Cmyk[2]));
    }
}

// Reads every row of an RGB, YCbCr or grey picture straight into the image's memory.
void ReadRowsDirect(TDecoder& D, QImage& Image)
{
    uchar* Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    while (D.Info.output_scanline < D.Info.output_height) {
        JSAMPROW Rows[RowsPerCall];
        const JDIMENSION First = D.Info.output_scanline;
        const JDIMENSION Count = std::min<JDIMENSION>(RowsPerCall, D.Info.output_height - First);
        for (JDIMENSION I = 0; I < Count; ++I)
            Rows[I] = Bits + static_cast<qsizetype>(First + I) * Stride;
        jpeg_read_scanlines(&D.Info, Rows, Count);
    }
}

void ReadRowsCmyk(TDecoder& D, QImage& Image, JSAMPLE* RowBuffer)
{
    while (D.Info.output_scanline < D.Info.output_height) {
        const JDIMENSION Y = D.Info.output_scanline;
        JSAMPROW Row = RowBuffer;
        if (jpeg_read_scanlines(&D.Info, &Row, 1) == 1)
            CmykRowToRgb(
                RowBuffer, reinterpret_cast<QRgb*>(Image.scanLine(static_cast<int>(Y))), D.Info.output_width);
    }
}

// ---- Writing ----

// libjpeg's output goes to a device a chunk at a time; a device that takes less than it is
// given fails the write.
struct TDeviceDestination
{
    jpeg_destination_mgr Pub;
    QIODevice* Device;
    JOCTET* Chunk;
};

void InitDestination(j_compress_ptr Info)
{
    auto* Dest = reinterpret_cast<TDeviceDestination*>(Info->dest);
    Dest->Pub.next_output_byte = Dest->Chunk;
    Dest->Pub.free_in_buffer = ChunkBytes;
}

// Called from inside libjpeg: a failure, an exception of the device included, leaves through
// the error jump, never as an exception through libjpeg's frames.
void WriteChunk(j_compress_ptr Info, std::size_t Bytes)
{
    auto* Dest = reinterpret_cast<TDeviceDestination*>(Info->dest);
    bool Written = true;
    try {
        Written = Bytes == 0
            || Dest->Device->write(reinterpret_cast<const char*>(Dest->Chunk), static_cast<qint64>(Bytes))
                == static_cast<qint64>(Bytes);
    } catch (...) {
        Written = false;
    }
    if (!Written)
        FailWith(reinterpret_cast<j_common_ptr>(Info), "The file could not be written.");
}

boolean EmptyDestination(j_compress_ptr Info)
{
    WriteChunk(Info, ChunkBytes); // libjpeg calls this only when the chunk is full
    InitDestination(Info);
    return TRUE;
}

void TermDestination(j_compress_ptr Info)
{
    WriteChunk(Info, ChunkBytes - Info->dest->free_in_buffer);
}

struct TEncoder
{
    jpeg_compress_struct Info {};
    TJpegError Err {};
    TDeviceDestination Dest {};
    bool Created = false;

    TEncoder() = default;
    TEncoder(const TEncoder&) = delete;
    TEncoder& operator=(const TEncoder&) = delete;
    ~TEncoder()
    {
        if (Created)
            jpeg_destroy_compress(&Info);
    }
};

void Encode(TEncoder& E, const QImage& Source, int Quality)
{
    E.Created = true;
    jpeg_create_compress(&E.Info);
    E.Dest.Pub.init_destination = InitDestination;
    E.Dest.Pub.empty_output_buffer = EmptyDestination;
    E.Dest.Pub.term_destination = TermDestination;
    E.Info.dest = &E.Dest.Pub;

    E.Info.image_width = static_cast<JDIMENSION>(Source.width());
    E.Info.image_height = static_cast<JDIMENSION>(Source.height());
    E.Info.input_components = 4;
    E.Info.in_color_space = RowColorSpace;
    jpeg_set_defaults(&E.Info);
    jpeg_set_quality(&E.Info, Quality, TRUE);
    jpeg_start_compress(&E.Info, TRUE);

    const uchar* Bits = Source.constBits();
    const qsizetype Stride = Source.bytesPerLine();
    while (E.Info.next_scanline < E.Info.image_height) {
        JSAMPROW Rows[RowsPerCall];
        const JDIMENSION First = E.Info.next_scanline;
        const JDIMENSION Count = std::min<JDIMENSION>(RowsPerCall, E.Info.image_height - First);
        for (JDIMENSION I = 0; I < Count; ++I)
            Rows[I] = const_cast<JSAMPROW>(Bits + static_cast<qsizetype>(First + I) * Stride);
        jpeg_write_scanlines(&E.Info, Rows, Count);
    }
    jpeg_finish_compress(&E.Info);
}

// The decoder's scale n/8 (n = 1..8) that gives the smallest picture still at least
// MinWidth x MinHeight; 8 (the whole size) when no reduction is asked for.
int ReducedScale(const jpeg_decompress_struct& Info, const QSize& AtLeast)
{
    if (AtLeast.width() <= 0 && AtLeast.height() <= 0)
        return 8;
    const auto Covers = [&](int N) {
        const std::int64_t W = (std::int64_t(Info.image_width) * N + 7) / 8;
        const std::int64_t H = (std::int64_t(Info.image_height) * N + 7) / 8;
        return W >= AtLeast.width() && H >= AtLeast.height();
    };
    int N = 1;
    while (N < 8 && !Covers(N))
        ++N;
    return N;
}

// Reads from Data (Device null) or from Device, whose remaining content is FileSize bytes;
// shrunk by the decoder as far as it still covers AtLeast (an empty size: the whole picture).
bool Decode(const QByteArray& Data, QIODevice* Device, qint64 FileSize, QImage& Image, QString* Error,
    const QSize& AtLeast = {}, QSize* FullSize = nullptr)
{
    TDecoder D;
    std::vector<JOCTET> Chunk(Device ? ChunkBytes : 0);
    InstallErrorManager(D.Err, *D.Common());
    if (!Guarded(D.Err, [&] { StartDecoder(D, Data, Device, Chunk.data()); }))
        return Fail(Error, QString::fromLatin1(D.Err.Message));
    // The saved markers live only until the decoding ends.
    const int Orientation = FileOrientation(D.Info);

    const std::int64_t Width = D.Info.image_width;
    const std::int64_t Height = D.Info.image_height;
    if (!PictureSizeAllowed(Width, Height))
        return Fail(
            Error, QStringLiteral("The picture is too large (%1 x %2 pixels).").arg(Width).arg(Height));
    if (Width * Height > static_cast<std::int64_t>(FileSize) * MaxPixelsPerByte)
        return Fail(Error,
            QStringLiteral("The JPEG file is damaged: %1 bytes cannot hold %2 x %3 pixels.")
                .arg(FileSize)
                .arg(Width)
                .arg(Height));

    const bool Cmyk = IsCmyk(D.Info.jpeg_color_space);
    D.Info.out_color_space = Cmyk ? JCS_CMYK : RowColorSpace;
    // A picture stored turned a quarter is turned back afterwards: its sides trade places.
    const bool Turned = Orientation >= 5 && Orientation <= 8;
    D.Info.scale_num = static_cast<unsigned>(ReducedScale(D.Info, Turned ? AtLeast.transposed() : AtLeast));
    D.Info.scale_denom = 8;
    if (!Guarded(D.Err, [&] { jpeg_calc_output_dimensions(&D.Info); }))
        return Fail(Error, QString::fromLatin1(D.Err.Message));
    const std::int64_t OutWidth = D.Info.output_width;
    const std::int64_t OutHeight = D.Info.output_height;

    QImage Result = NewPictureImage(static_cast<int>(OutWidth), static_cast<int>(OutHeight));
    if (Result.isNull())
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    std::vector<JSAMPLE> CmykRow(Cmyk ? static_cast<std::size_t>(OutWidth) * 4 : 0);

    const bool Decoded = Guarded(D.Err, [&] {
        jpeg_start_decompress(&D.Info);
        // A file of several scans is read whole by the start above; if it needed the end marker
        // handed over for it, scans are missing and the picture would be incomplete.
        if (D.Source.EndGiven && jpeg_has_multiple_scans(&D.Info))
            FailWith(D.Common(), "The JPEG file is truncated.");
        if (D.Info.output_width != OutWidth || D.Info.output_height != OutHeight)
            FailWith(D.Common(), "The JPEG file has an unsupported layout.");
        if (Cmyk)
            ReadRowsCmyk(D, Result, CmykRow.data());
        else
            ReadRowsDirect(D, Result);
        jpeg_finish_decompress(&D.Info);
        // The arithmetic decoder fills a scan that ends early with zeros and says nothing; a
        // missing end marker is the only sign that such a file was cut off.
        if (D.Source.EndGiven && D.Info.arith_code)
            FailWith(D.Common(), "The JPEG file is truncated.");
    });
    if (!Decoded)
        return Fail(Error, QString::fromLatin1(D.Err.Message));
    if (!TurnUpright(Result, Orientation))
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    Image = std::move(Result);
    if (FullSize)
        *FullSize = Turned ? QSize(static_cast<int>(Height), static_cast<int>(Width))
                           : QSize(static_cast<int>(Width), static_cast<int>(Height));
    return true;
}

} // namespace

bool ReadJpeg(const QByteArray& Data, QImage& Image, QString* Error)
{
    return Decode(Data, nullptr, Data.size(), Image, Error);
}

bool ReadJpeg(QIODevice& Input, QImage& Image, QString* Error)
{
    return Decode(QByteArray(), &Input, BytesLeft(Input, MaxPixelsPerByte), Image, Error);
}

bool ReadJpegFile(const QString& FileName, QImage& Image, QString* Error, qint64 MaxBytes)
{
    QFile File;
    return OpenFileForReading(File, FileName, MaxBytes, Error) && ReadJpeg(File, Image, Error);
}

bool ReadJpegFileReduced(const QString& FileName, const QSize& AtLeast, QImage& Image, QSize& FullSize,
    QString* Error, qint64 MaxBytes)
{
    QFile File;
    return OpenFileForReading(File, FileName, MaxBytes, Error)
        && Decode(QByteArray(), &File, File.size(), Image, Error, AtLeast, &FullSize);
}

bool WriteJpeg(const QImage& Image, int Quality, QIODevice& Out, QString* Error)
{
    if (Image.isNull() || Image.width() <= 0 || Image.height() <= 0)
        return Fail(Error, QStringLiteral("There is no picture to write."));
    const QImage Source = Rgb32Rows(Image);
    if (Source.isNull())
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));

    TEncoder E;
    std::vector<JOCTET> Chunk;
    if (!TryResize(Chunk, ChunkBytes))
        return Fail(Error, QString::fromLatin1(NotEnoughMemory));
    E.Dest.Device = &Out;
    E.Dest.Chunk = Chunk.data();
    InstallErrorManager(E.Err, *reinterpret_cast<j_common_ptr>(&E.Info));
    if (!Guarded(E.Err, [&] { Encode(E, Source, std::clamp(Quality, 1, 100)); }))
        return Fail(Error, QString::fromLatin1(E.Err.Message));
    return true;
}

bool WriteJpeg(const QImage& Image, int Quality, QByteArray& Out, QString* Error)
{
    return WriteIntoMemory(
        [&](QIODevice& Device, QString* Reason) { return WriteJpeg(Image, Quality, Device, Reason); },
        qint64(Image.width()) * Image.height() / 4, Out, Error);
}
