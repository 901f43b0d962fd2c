/*
 * Tests the BMP reader and writer against fixture files and byte streams built in the test.
 * Reading must turn every supported layout into RGB32 pixels that match a known pattern, and must
 * report the stored pixel format, palette and masks. Damaged or altered headers, cut-off files and
 * short run-length streams must fail with a reason, and TUntouched checks that the outputs are
 * left as they were. Writing must write a file back in its own layout where every pixel fits, fall
 * back to 24 bits where one does not, and match exact bytes for small pictures and for writes to a
 * device.
 */
#include "platform/BmpCodec.h"

#include "TestSupport.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The source patterns the fixtures in tests/fixtures/bmp were made from (make_fixtures.py
// holds the same ones). Every fixture is 7 x 5 pixels.
constexpr int FixtureWidth = 7;
// The fixture size that every image read from a fixture must have.
constexpr int FixtureHeight = 5;

using TPattern = std::function<QRgb(int X, int Y)>;

// 20 colours: runs on the even rows, all different on the odd rows.
QRgb Mixed(int X, int Y)
{
    // Even rows hold two runs each (6 colours over rows 0, 2 and 4), and odd rows have one colour
    // per pixel (7 each on rows 1 and 3), which gives 20 colours.
    if (Y % 2 == 0)
        return X < 4 ? qRgb(200, 30 * Y, 10) : qRgb(20, 40, 40 * Y + 15);
    return qRgb(30 * X + 5, 50 * Y, 255 - 30 * X);
}

QRgb Five(int X, int Y)
{
    static const QRgb Colors[]
        = { qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(10, 20, 30), qRgb(250, 240, 230), qRgb(0, 0, 255) };
    // Adding 2Y moves each row two places along the cycle, so all five colours appear in every row
    // of 7.
    return Colors[(X + 2 * Y) % 5];
}

QRgb Two(int X, int Y)
{
    // Two colours: the first wherever X*Y is a multiple of 3, which covers all of row 0 and column
    // 0. For example (1, 1) gives 1 and so the second colour.
    return (X * Y) % 3 == 0 ? qRgb(255, 128, 0) : qRgb(0, 0, 128);
}

int Expand(int Value, int Bits)
{
    const int Max = (1 << Bits) - 1;
    // Scales a code of Bits bits to 0..255, rounding to the nearest value. For example Expand(3,
    // 5) = (765 + 15) / 31 = 25, and Expand(31, 5) = 7920 / 31 = 255.
    return (Value * 255 + Max / 2) / Max;
}

// The colours of the 16-bit fixtures: codes of 5 bits of red and blue and GreenBits of green,
// spread over 0..255 with rounding.
TPattern Sixteen(int GreenBits)
{
    // The & masks wrap each code into its field, so every pixel is exactly a value that can be
    // stored in 5-5-5 or 5-6-5.
    return [GreenBits](int X, int Y) {
        return qRgb(Expand((4 * X + 7 * Y) & 31, 5),
            Expand((9 * X + 5 * Y + 1) & ((1 << GreenBits) - 1), GreenBits),
            Expand((31 - 3 * X - 2 * Y) & 31, 5));
    };
}

QByteArray Fixture(const char* Name)
{
    QFile File(FixturePath(QStringLiteral("bmp/") + QLatin1String(Name)));
    // A missing fixture gives an empty array, which each caller turns into a test failure.
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return File.readAll();
}

std::uint32_t U32At(const QByteArray& Data, int Offset)
{
    std::uint32_t V = 0;
    // memcpy reads the field at any offset, including unaligned ones such as 2 and 18, into a host
    // integer.
    std::memcpy(&V, Data.constData() + Offset, 4);
    return V;
}

std::uint16_t U16At(const QByteArray& Data, int Offset)
{
    std::uint16_t V = 0;
    std::memcpy(&V, Data.constData() + Offset, 2);
    return V;
}

void Patch32(QByteArray& Data, int Offset, std::uint32_t Value)
{
    // Overwrites four bytes in place and keeps the size, so Offset + 4 must lie inside Data.
    std::memcpy(Data.data() + Offset, &Value, 4);
}

// The first pixel that differs from the pattern, or an empty text when all agree.
std::string FirstDifference(const QImage& Image, const TPattern& Pattern)
{
    // Reads each scan line as QRgb values, so Image must be a 32-bit format; every caller passes
    // RGB32 images.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Got = reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X];
            if (Got != Pattern(X, Y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(X)
                    .arg(Y)
                    .arg(Got, 8, 16, QLatin1Char('0'))
                    .arg(Pattern(X, Y), 8, 16, QLatin1Char('0'))
                    .toStdString();
        }
    // Returning text means a failed EXPECT_EQ against "" prints the first differing pixel.
    return {};
}

struct TGoodFile
{
    const char* Name;
    TPattern Pattern;
    TPixelFormat PixelFormat;
    // Zero for direct-colour files; the masks are zero where the file records none.
    size_t PaletteSize;
    std::uint32_t RedMask, GreenMask, BlueMask;
};

const std::vector<TGoodFile>& GoodFiles()
{
    // Built once and shared by the read and prefix tests. 16bit-555.bmp records no masks while its
    // -v5 form records them, and 32bit-rgb-masks.bmp puts red in the low byte.
    static const std::vector<TGoodFile> Files {
        { "1bit.bmp", Two, pf1bit, 2, 0, 0, 0 },
        { "4bit.bmp", Five, pf4bit, 16, 0, 0, 0 },
        { "8bit.bmp", Mixed, pf8bit, 256, 0, 0, 0 },
        { "topdown-8bit.bmp", Mixed, pf8bit, 256, 0, 0, 0 },
        { "rle8.bmp", Mixed, pf8bit, 256, 0, 0, 0 },
        { "os2-8bit.bmp", Mixed, pf8bit, 256, 0, 0, 0 },
        { "16bit-555.bmp", Sixteen(5), pf15bit, 0, 0, 0, 0 },
        { "16bit-555-v5.bmp", Sixteen(5), pf15bit, 0, 0x7C00, 0x03E0, 0x001F },
        { "16bit-565.bmp", Sixteen(6), pf16bit, 0, 0xF800, 0x07E0, 0x001F },
        { "16bit-565-v2.bmp", Sixteen(6), pf16bit, 0, 0xF800, 0x07E0, 0x001F },
        { "16bit-565-v5.bmp", Sixteen(6), pf16bit, 0, 0xF800, 0x07E0, 0x001F },
        { "24bit.bmp", Mixed, pf24bit, 0, 0, 0, 0 },
        { "24bit-v4.bmp", Mixed, pf24bit, 0, 0, 0, 0 },
        { "24bit-v5.bmp", Mixed, pf24bit, 0, 0, 0, 0 },
        { "topdown-24bit.bmp", Mixed, pf24bit, 0, 0, 0, 0 },
        { "os2-24bit.bmp", Mixed, pf24bit, 0, 0, 0, 0 },
        { "32bit.bmp", Mixed, pf32bit, 0, 0, 0, 0 },
        { "32bit-v3.bmp", Mixed, pf32bit, 0, 0xFF0000, 0xFF00, 0xFF },
        { "32bit-v5.bmp", Mixed, pf32bit, 0, 0xFF0000, 0xFF00, 0xFF },
        { "32bit-rgb-masks.bmp", Mixed, pf32bit, 0, 0xFF, 0xFF00, 0xFF0000 },
    };
    return Files;
}

TEST(BmpRead, EveryFlavourDecodesToTheSourcePixelsAndFormat)
{
    for (const TGoodFile& File : GoodFiles()) {
        SCOPED_TRACE(File.Name);
        const QByteArray Data = Fixture(File.Name);
        ASSERT_FALSE(Data.isEmpty());
        QImage Image;
        TFileFormat Format;
        QString Error;
        ASSERT_TRUE(ReadBmp(Data, Image, Format, &Error)) << Error.toStdString();
        EXPECT_EQ(Image.format(), QImage::Format_RGB32);
        ASSERT_EQ(Image.size(), QSize(FixtureWidth, FixtureHeight));
        EXPECT_EQ(FirstDifference(Image, File.Pattern), "");
        EXPECT_EQ(Format.PixelFormat, File.PixelFormat);
        EXPECT_EQ(Format.Palette.size(), File.PaletteSize);
        EXPECT_EQ(Format.RedMask, File.RedMask);
        EXPECT_EQ(Format.GreenMask, File.GreenMask);
        EXPECT_EQ(Format.BlueMask, File.BlueMask);
        // A PaletteSize of 0 ends the loop at once; otherwise every pattern colour must be an
        // entry of the palette that was read.
        for (int Y = 0; Y < FixtureHeight && File.PaletteSize; ++Y)
            for (int X = 0; X < FixtureWidth; ++X)
                EXPECT_NE(std::find(Format.Palette.begin(), Format.Palette.end(), File.Pattern(X, Y)),
                    Format.Palette.end());
    }
}

// A recognisable image and format that a failed read must leave alone.
struct TUntouched
{
    // A 3 x 2 image and a one-entry 4-bit format that no fixture yields, so any write by a failed
    // read shows.
    QImage Image { 3, 2, QImage::Format_RGB32 };
    TFileFormat Format;

    TUntouched()
    {
        Image.fill(qRgb(1, 2, 3));
        Format.PixelFormat = pf4bit;
        Format.Palette = { qRgb(9, 9, 9) };
    }

    void ExpectUnchanged() const
    {
        EXPECT_EQ(Image.size(), QSize(3, 2));
        EXPECT_EQ(Image.pixel(2, 1), qRgb(1, 2, 3));
        EXPECT_EQ(Format.PixelFormat, pf4bit);
        EXPECT_EQ(Format.Palette, std::vector<QRgb> { qRgb(9, 9, 9) });
    }
};

void ExpectRefused(const QByteArray& Data, const char* ReasonPart)
{
    TUntouched Out;
    QString Error;
    EXPECT_FALSE(ReadBmp(Data, Out.Image, Out.Format, &Error));
    // A case-insensitive substring, so the tests depend only on a key phrase of the reason.
    EXPECT_TRUE(Error.contains(QLatin1String(ReasonPart), Qt::CaseInsensitive))
        << "reason: " << Error.toStdString();
    Out.ExpectUnchanged();
}

TEST(BmpRead, DamagedFilesFailWithAReasonAndChangeNothing)
{
    const struct
    {
        const char* Name;
        const char* Reason;
    } Cases[] = {
        { "damaged-truncated.bmp", "truncated" },
        { "damaged-rle8-truncated.bmp", "truncated" },
        { "damaged-header-cut.bmp", "header is truncated" },
        { "damaged-header-size.bmp", "unknown size" },
        { "damaged-huge-size.bmp", "too large" },
        { "damaged-huge-rows.bmp", "truncated" },
        { "damaged-rle-huge.bmp", "too short for the picture size" },
        { "damaged-offset-beyond.bmp", "beyond the end" },
        { "damaged-offset-in-header.bmp", "inside the header" },
        { "damaged-palette-count.bmp", "colour table" },
        { "damaged-bitcount.bmp", "bit count" },
        { "damaged-negative-width.bmp", "no pixels" },
        { "damaged-zero-height.bmp", "no pixels" },
        { "damaged-split-mask.bmp", "masks" },
        { "damaged-not-bmp.bmp", "not a bitmap" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QByteArray Data = Fixture(Case.Name);
        ASSERT_FALSE(Data.isEmpty());
        // ExpectRefused also checks that Image and Format are left as they were.
        ExpectRefused(Data, Case.Reason);
    }
}

TEST(BmpRead, HeaderFieldsThatLieAreRefused)
{
    const struct
    {
        const char* Base;
        int Offset;
        std::uint32_t Value;
        const char* Reason;
    } Cases[] = {
        { "24bit.bmp", 14, 12 + 1, "unknown size" },
        { "24bit.bmp", 14, 0xFFFFFFF0u, "unknown size" },
        { "24bit.bmp", 22, 0x80000000u, "too large" }, // the most negative height
        { "24bit.bmp", 18, 32001, "too large" },
        { "24bit.bmp", 30, 4, "compression" }, // JPEG inside
        { "24bit.bmp", 30, 5, "compression" }, // PNG inside
        { "24bit.bmp", 30, 3, "16 or 32 bits" }, // masks on 24-bit pixels
        { "24bit.bmp", 30, 1, "does not match" },
        { "8bit.bmp", 30, 2, "does not match" },
        { "8bit.bmp", 46, 257, "larger than the bit count" },
        { "4bit.bmp", 46, 17, "larger than the bit count" },
        { "8bit.bmp", 10, 54, "colour table is missing" },
        { "16bit-565.bmp", 54, 0x1F0000, "do not fit" },
        { "16bit-565.bmp", 10, 60, "inside the header" }, // pixels over the masks
        { "rle8.bmp", 18, 7000, "too short for the picture size" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Base) + " @" + std::to_string(Case.Offset));
        QByteArray Data = Fixture(Case.Base);
        ASSERT_FALSE(Data.isEmpty());
        Patch32(Data, Case.Offset, Case.Value);
        ExpectRefused(Data, Case.Reason);
    }
}

TEST(BmpRead, EveryShorterPrefixOfAFileIsRefused)
{
    for (const TGoodFile& File : GoodFiles()) {
        SCOPED_TRACE(File.Name);
        const QByteArray Data = Fixture(File.Name);
        // The last row may lack its padding and an RLE stream its end marker, so the last
        // three bytes may go; any shorter file is missing pixels or header.
        for (qsizetype Size = 0; Size < Data.size(); ++Size) {
            QImage Image;
            TFileFormat Format;
            const bool Read = ReadBmp(Data.left(Size), Image, Format);
            // The last three lengths may go either way; every shorter one must fail, and the
            // ASSERT stops at the first prefix that reads.
            if (Size < Data.size() - 3) {
                ASSERT_FALSE(Read) << "prefix of " << Size << " bytes";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Run-length coded data written by hand: ImageMagick writes RLE8 with runs only (no literal
// stretches, no delta escapes) and no RLE4 at all.

// Palette entry I is a colour of its own; the expected pictures are written as one hex
// digit per pixel, top row first.
QRgb Entry(int I)
{
    // Expected grids use hex digits, so only entries 0 to 15 are ever compared.
    return qRgb(I * 16, 100, 255 - I * 16);
}

QByteArray RleFile(int BitCount, int Width, int Height, const std::vector<int>& Stream)
{
    const int Colors = 1 << BitCount;
    // 54 bytes of file and info header, then 4 bytes per palette entry; for 4 bits that is 54 + 64
    // = 118.
    QByteArray File(54 + 4 * Colors, '\0');
    File[0] = 'B';
    File[1] = 'M';
    // The stream starts right after the palette, so the pixel offset is the size before anything
    // is appended.
    Patch32(File, 10, File.size());
    Patch32(File, 14, 40);
    Patch32(File, 18, static_cast<std::uint32_t>(Width));
    Patch32(File, 22, static_cast<std::uint32_t>(Height));
    // One write sets the plane count (low half) and the bit count (high half).
    Patch32(File, 26, 1 | (BitCount << 16));
    // 1 marks RLE8 and 2 marks RLE4; image size and colours used stay zero, and the test still
    // expects a full table of 1 << BitCount entries.
    Patch32(File, 30, BitCount == 8 ? 1 : 2);
    for (int I = 0; I < Colors; ++I)
        Patch32(File, 54 + 4 * I, Entry(I) & 0xFFFFFF);
    for (int Byte : Stream)
        File.append(static_cast<char>(Byte));
    // The total size is known only once the stream has been appended.
    Patch32(File, 2, File.size());
    return File;
}

struct TRleCase
{
    const char* Name;
    int BitCount;
    int Width;
    int Height; // negative: rows stored top-down
    std::vector<int> Stream;
    std::vector<const char*> Expected; // top row first
};

TEST(BmpRead, RunLengthCodedDataDecodesRunsLiteralsAndEscapes)
{
    const TRleCase Cases[] = {
        { "RLE8 runs, an odd literal stretch with its pad byte, end of line, end of picture", 8, 5, 2,
            { 0x02, 0x03, 0x00, 0x03, 0x07, 0x08, 0x09, 0x00, 0x00, 0x00, 0x05, 0x0A, 0x00, 0x01 },
            { "aaaaa", "33789" } },
        { "RLE8 delta skips right and up, skipped pixels keep entry 0", 8, 4, 3,
            { 0x01, 0x05, 0x00, 0x02, 0x02, 0x01, 0x01, 0x06, 0x00, 0x00, 0x04, 0x07, 0x00, 0x01 },
            { "7777", "0006", "5000" } },
        { "RLE8 a run past the right edge is dropped, not wrapped", 8, 3, 2,
            { 0x09, 0x04, 0x00, 0x00, 0x01, 0x02, 0x00, 0x01 }, { "200", "444" } },
        { "RLE8 end of picture leaves the remaining rows at entry 0", 8, 2, 3, { 0x02, 0x0F, 0x00, 0x01 },
            { "00", "00", "ff" } },
        { "RLE8 the picture may end without a marker after its last row", 8, 2, 2,
            { 0x02, 0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00 }, { "22", "11" } },
        { "RLE8 top-down rows", 8, 2, -2, { 0x02, 0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x01 },
            { "11", "22" } },
        { "RLE4 runs alternate the two nibbles", 4, 5, 1, { 0x05, 0x12, 0x00, 0x01 }, { "12121" } },
        { "RLE4 literal stretches of 3 and 5 pixels with word padding", 4, 8, 1,
            { 0x00, 0x03, 0x9A, 0xB0, 0x00, 0x05, 0x12, 0x34, 0x50, 0x00, 0x00, 0x01 }, { "9ab12345" } },
        { "RLE4 delta and end of line", 4, 4, 2, { 0x00, 0x02, 0x03, 0x01, 0x01, 0xE0, 0x00, 0x01 },
            { "000e", "0000" } },
    };
    for (const TRleCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Image height is always positive, whatever the stored sign.
        const int Height = Case.Height < 0 ? -Case.Height : Case.Height;
        const QByteArray File = RleFile(Case.BitCount, Case.Width, Case.Height, Case.Stream);
        QImage Image;
        TFileFormat Format;
        QString Error;
        ASSERT_TRUE(ReadBmp(File, Image, Format, &Error)) << Error.toStdString();
        ASSERT_EQ(Image.size(), QSize(Case.Width, Height));
        EXPECT_EQ(Format.PixelFormat, Case.BitCount == 8 ? pf8bit : pf4bit);
        EXPECT_EQ(Format.Palette.size(), size_t(1) << Case.BitCount);
        const auto Expected = [&Case](int X, int Y) {
            // Maps the hex digit to its palette entry, for example 'a' to Entry(10).
            const char Digit = Case.Expected[static_cast<size_t>(Y)][X];
            return Entry(Digit <= '9' ? Digit - '0' : Digit - 'a' + 10);
        };
        EXPECT_EQ(FirstDifference(Image, Expected), "");
    }
}

TEST(BmpRead, RunLengthCodedDataThatEndsTooSoonIsRefused)
{
    const struct
    {
        const char* Name;
        int BitCount;
        std::vector<int> Stream;
    } Cases[] = {
        { "a literal stretch longer than the data", 8, { 0x00, 0x06, 0x01, 0x02 } },
        { "a delta escape without its offsets", 8, { 0x00, 0x02, 0x01 } },
        { "a run without its value", 8, { 0x02 } },
        { "no end marker before the last row", 8, { 0x04, 0x01, 0x00, 0x00 } },
        { "an RLE4 literal stretch longer than the data", 4, { 0x00, 0x07, 0x12, 0x34 } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Every stream is for a 4 x 2 picture.
        ExpectRefused(RleFile(Case.BitCount, 4, 2, Case.Stream), "truncated");
    }
}

// ---------------------------------------------------------------------------------------
// Writing.

struct TWrittenHeader
{
    int BitCount;
    std::uint32_t Compression;
    std::uint32_t ColorsUsed;
};

TWrittenHeader ExpectSoundHeader(const QByteArray& File, int Width, int Height)
{
    EXPECT_EQ(File.left(2), QByteArray("BM"));
    EXPECT_EQ(U32At(File, 2), static_cast<std::uint32_t>(File.size()));
    EXPECT_EQ(U32At(File, 14), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(U32At(File, 18)), Width);
    EXPECT_EQ(static_cast<std::int32_t>(U32At(File, 22)), Height); // positive: bottom-up
    // One plane is the only value written.
    EXPECT_EQ(U16At(File, 26), 1);
    const TWrittenHeader Header { U16At(File, 28), U32At(File, 30), U32At(File, 46) };
    // Rows are padded to whole 32-bit words: width 7 at 24 bits is 168 bits, (168 + 31) / 32 = 6
    // words, which is 24 bytes.
    const std::uint32_t Stride = (Width * Header.BitCount + 31) / 32 * 4;
    EXPECT_EQ(U32At(File, 34), Stride * Height);
    // Four bytes for each palette entry, plus three 4-byte masks when compression is 3.
    const std::uint32_t Tables = Header.ColorsUsed * 4 + (Header.Compression == 3 ? 12 : 0);
    EXPECT_EQ(U32At(File, 10), 54 + Tables);
    EXPECT_EQ(static_cast<std::uint32_t>(File.size()), 54 + Tables + Stride * Height);
    // Callers check the bit count, compression and colours used against what they expect.
    return Header;
}

TEST(BmpWrite, ReadFilesWriteBackInTheirOwnFormat)
{
    const struct
    {
        const char* Name;
        int BitCount;
        std::uint32_t Compression;
    } Cases[] = {
        { "1bit.bmp", 1, 0 },
        { "4bit.bmp", 4, 0 },
        { "8bit.bmp", 8, 0 },
        { "rle8.bmp", 8, 0 },
        { "os2-8bit.bmp", 8, 0 },
        { "16bit-555.bmp", 16, 0 },
        { "16bit-555-v5.bmp", 16, 0 },
        { "16bit-565-v5.bmp", 16, 3 },
        { "24bit-v5.bmp", 24, 0 },
        { "os2-24bit.bmp", 24, 0 },
        { "32bit.bmp", 32, 0 },
        { "32bit-rgb-masks.bmp", 32, 0 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QImage Image;
        TFileFormat Format;
        ASSERT_TRUE(ReadBmp(Fixture(Case.Name), Image, Format));
        const QByteArray File = WriteBmp(Image, Format);
        const TWrittenHeader Header = ExpectSoundHeader(File, FixtureWidth, FixtureHeight);
        EXPECT_EQ(Header.BitCount, Case.BitCount);
        EXPECT_EQ(Header.Compression, Case.Compression);
        EXPECT_EQ(Header.ColorsUsed, Format.Palette.size());
        QImage Again;
        TFileFormat AgainFormat;
        ASSERT_TRUE(ReadBmp(File, Again, AgainFormat));
        // The round trip keeps the pixels, the pixel format and the palette.
        EXPECT_EQ(Again, Image);
        EXPECT_EQ(AgainFormat.PixelFormat, Format.PixelFormat);
        EXPECT_EQ(AgainFormat.Palette, Format.Palette);
    }
}

TEST(BmpWrite, AColourTheFormatCannotHoldMakesA24BitFile)
{
    const struct
    {
        const char* Name;
        QRgb Color;
    } Cases[] = {
        { "1bit.bmp", qRgb(255, 128, 1) }, { "4bit.bmp", qRgb(0, 0, 1) }, { "8bit.bmp", qRgb(1, 1, 1) },
        { "16bit-555.bmp", qRgb(Expand(3, 5) + 1, 0, 0) },
        { "16bit-565-v5.bmp", qRgb(0, Expand(16, 5), 0) }, // exact in 5 bits, not in 6
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QImage Image;
        TFileFormat Format;
        ASSERT_TRUE(ReadBmp(Fixture(Case.Name), Image, Format));
        const QByteArray Unchanged = WriteBmp(Image, Format);
        // The unedited image keeps its smaller layout, so the change to 24 bits comes from the
        // single edited pixel.
        EXPECT_NE(ExpectSoundHeader(Unchanged, FixtureWidth, FixtureHeight).BitCount, 24);
        Image.setPixel(FixtureWidth - 1, 0, Case.Color);
        const QByteArray File = WriteBmp(Image, Format);
        const TWrittenHeader Header = ExpectSoundHeader(File, FixtureWidth, FixtureHeight);
        EXPECT_EQ(Header.BitCount, 24);
        // A 24-bit file has no colour table.
        EXPECT_EQ(Header.ColorsUsed, 0u);
        QImage Again;
        TFileFormat AgainFormat;
        ASSERT_TRUE(ReadBmp(File, Again, AgainFormat));
        EXPECT_EQ(Again, Image);
        EXPECT_EQ(AgainFormat.PixelFormat, pf24bit);
    }
}

TEST(BmpWrite, ADeviceGetsTheBytesMemoryGetsInChunksOfRows)
{
    // 300 x 700 at 24 bits is 630 000 bytes of rows: several chunks.
    QImage Image(300, 700, QImage::Format_RGB32);
    // A fixed seed and a linear congruential step fill the image the same way on every run. The
    // top 24 bits of each step become the colour, with alpha forced to opaque.
    std::uint32_t Seed = 99u;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            Seed = Seed * 1664525u + 1013904223u;
            Image.setPixel(X, Y, 0xFF000000u | (Seed >> 8));
        }
    const QByteArray File = WriteBmp(Image, TFileFormat {});
    ExpectSoundHeader(File, 300, 700);
    QImage Again;
    TFileFormat Format;
    ASSERT_TRUE(ReadBmp(File, Again, Format));
    EXPECT_EQ(Again, Image);

    TTrickleDevice Device({});
    Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString Error;
    ASSERT_TRUE(WriteBmp(Image, TFileFormat {}, Device, &Error)) << Error.toStdString();
    // Writing to a device must give the same bytes as writing to memory.
    EXPECT_EQ(Device.Data(), File);

    // Refused in the header, in the middle and at the last byte.
    for (const qint64 FailAt : { qint64(10), qint64(300000), File.size() - 1 }) {
        // Each case fails at a different place: in the header, partway through the rows, and at
        // the last byte.
        SCOPED_TRACE(FailAt);
        TTrickleDevice Refusing({}, 1000, FailAt);
        Refusing.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        EXPECT_FALSE(WriteBmp(Image, TFileFormat {}, Refusing, &Error));
        EXPECT_TRUE(Error.contains(QStringLiteral("could not be written"))) << Error.toStdString();
    }
}

TEST(BmpWrite, A24BitFileIsByteExact)
{
    // 3 x 2: rows of 9 bytes padded to 12, the bottom row first, blue-green-red.
    QImage Image(3, 2, QImage::Format_RGB32);
    // The image is filled top row first, but the rows are stored bottom row first.
    const QRgb Top[] = { qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9) };
    const QRgb Bottom[] = { qRgb(10, 11, 12), qRgb(13, 14, 15), qRgb(16, 17, 18) };
    for (int X = 0; X < 3; ++X) {
        Image.setPixel(X, 0, Top[X]);
        Image.setPixel(X, 1, Bottom[X]);
    }
    const QByteArray Expected
        = QByteArray::fromHex("424d4e000000000000003600000028000000030000000200000001001800"
                              "0000000018000000130b0000130b00000000000000000000"
                              "0c0b0a0f0e0d121110000000"
                              "030201060504090807000000");
    // Comparing hex text shows any byte that differs in the failure message.
    EXPECT_EQ(WriteBmp(Image, TFileFormat {}).toHex(), Expected.toHex());
}

TEST(BmpWrite, TwentyFourBitRowsOfEveryWidthStoreEachPixelInPlace)
{
    // Rows are moved in groups of sixteen and four pixels, then one by one: these widths
    // reach every mix of the three.
    for (int Width : { 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 20, 21, 35, 36, 37, 53 }) {
        // Each width has a fresh seed, so the widths test different pixels.
        SCOPED_TRACE(Width);
        QImage Image(Width, 3, QImage::Format_RGB32);
        std::uint32_t Seed = 12345u + static_cast<std::uint32_t>(Width);
        for (int Y = 0; Y < 3; ++Y)
            for (int X = 0; X < Width; ++X) {
                Seed = Seed * 1664525u + 1013904223u;
                Image.setPixel(X, Y, 0xFF000000u | (Seed >> 8));
            }
        const QByteArray File = WriteBmp(Image, TFileFormat {});
        ExpectSoundHeader(File, Width, 3);
        // Rows of 3 bytes per pixel rounded up to 4: width 5 gives 15 bytes, which rounds to 16
        // with one pad byte.
        const int Stride = (Width * 3 + 3) / 4 * 4;
        for (int Y = 0; Y < 3; ++Y) {
            // Bottom-up storage puts picture row Y at file row 2 - Y.
            const auto* Row = reinterpret_cast<const uchar*>(File.constData()) + 54 + (2 - Y) * Stride;
            for (int X = 0; X < Width; ++X)
                ASSERT_EQ(qRgb(Row[3 * X + 2], Row[3 * X + 1], Row[3 * X]), Image.pixel(X, Y))
                    << X << ", " << Y;
            for (int Pad = Width * 3; Pad < Stride; ++Pad)
                ASSERT_EQ(Row[Pad], 0) << "padding of row " << Y;
        }
        QImage Again;
        TFileFormat Format;
        ASSERT_TRUE(ReadBmp(File, Again, Format));
        EXPECT_EQ(Again, Image);
        // The last row may lack its padding: reading must not need the bytes after the pixels.
        if (Stride > Width * 3) {
            // Cuts off only the last row's pad bytes; widths whose rows need no padding skip this
            // check.
            ASSERT_TRUE(ReadBmp(File.left(File.size() - (Stride - Width * 3)), Again, Format));
            EXPECT_EQ(Again, Image);
        }
    }
}

TEST(BmpWrite, IndexedAndBitFieldPixelsArePackedExactly)
{
    // 9 x 1 in 1 bit: two bytes of pixels, high bit first, padded to four.
    TFileFormat OneBit;
    // The palette order gives the index that is stored: black is 0 and red is 1.
    OneBit.PixelFormat = pf1bit;
    OneBit.Palette = { qRgb(0, 0, 0), qRgb(255, 0, 0) };
    QImage Image(9, 1, QImage::Format_RGB32);
    const int Bits[] = { 1, 0, 1, 1, 0, 0, 0, 1, 1 };
    for (int X = 0; X < 9; ++X)
        Image.setPixel(X, 0, OneBit.Palette[static_cast<size_t>(Bits[X])]);
    const QByteArray File = WriteBmp(Image, OneBit);
    ExpectSoundHeader(File, 9, 1);
    EXPECT_EQ(File.mid(54).toHex(),
        QByteArray("00000000"
                   "0000ff00"
                   "b1800000"));

    // 3 x 1 in 4 bits with a three-entry palette: the table holds only those entries.
    TFileFormat FourBit;
    FourBit.PixelFormat = pf4bit;
    // The table holds only these three entries, so the colours used field is 3.
    FourBit.Palette = { qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3) };
    Image = QImage(3, 1, QImage::Format_RGB32);
    Image.setPixel(0, 0, qRgb(3, 3, 3));
    Image.setPixel(1, 0, qRgb(1, 1, 1));
    Image.setPixel(2, 0, qRgb(2, 2, 2));
    EXPECT_EQ(WriteBmp(Image, FourBit).mid(54).toHex(),
        QByteArray("01010100"
                   "02020200"
                   "03030300"
                   "20100000"));

    // 2 x 1 in 5-6-5: the masks follow the header, then little-endian pixels.
    TFileFormat Five65;
    Five65.PixelFormat = pf16bit;
    Five65.RedMask = 0xF800;
    Five65.GreenMask = 0x07E0;
    Five65.BlueMask = 0x001F;
    Image = QImage(2, 1, QImage::Format_RGB32);
    Image.setPixel(0, 0, qRgb(255, 0, 0));
    // Expand(1, 6) = (255 + 31) / 63 = 4, so this green is exactly code 1 and the pixel packs
    // without loss.
    Image.setPixel(1, 0, qRgb(0, Expand(1, 6), 255));
    const QByteArray Masked = WriteBmp(Image, Five65);
    EXPECT_EQ(ExpectSoundHeader(Masked, 2, 1).Compression, 3u);
    EXPECT_EQ(Masked.mid(54).toHex(),
        QByteArray("00f80000"
                   "e0070000"
                   "1f000000"
                   "00f83f00"));
}

TEST(BmpWrite, FormatsWithoutAFileLayoutOrWithBadRemembersAre24Bit)
{
    QImage Image;
    TFileFormat Format;
    ASSERT_TRUE(ReadBmp(Fixture("8bit.bmp"), Image, Format));
    TFileFormat Device;
    // A default format has no file layout of its own, so the writer uses 24 bits.
    EXPECT_EQ(ExpectSoundHeader(WriteBmp(Image, Device), 7, 5).BitCount, 24);
    TFileFormat NoPalette;
    NoPalette.PixelFormat = pf8bit;
    EXPECT_EQ(ExpectSoundHeader(WriteBmp(Image, NoPalette), 7, 5).BitCount, 24);
    TFileFormat TooBig = Format;
    TooBig.PixelFormat = pf4bit; // 256 entries do not fit 4 bits
    // 256 palette entries cannot be indexed with 4 bits.
    EXPECT_EQ(ExpectSoundHeader(WriteBmp(Image, TooBig), 7, 5).BitCount, 24);
    QImage Black(4, 4, QImage::Format_RGB32);
    Black.fill(qRgb(0, 0, 0));
    TFileFormat SplitMask;
    SplitMask.PixelFormat = pf16bit;
    // The red mask has a gap in it, so the layout is refused and 24 bits are written instead.
    SplitMask.RedMask = 0xF0F0;
    SplitMask.GreenMask = 0x0F00;
    SplitMask.BlueMask = 0x000F;
    EXPECT_EQ(ExpectSoundHeader(WriteBmp(Black, SplitMask), 4, 4).BitCount, 24);
}

TEST(BmpWrite, OtherImageFormatsAreConvertedAndEmptyImagesGiveNothing)
{
    QImage Rgb888(2, 2, QImage::Format_RGB888);
    Rgb888.fill(QColor(10, 20, 30));
    QImage Read;
    TFileFormat Format;
    // An RGB888 image is converted before it is written and reads back with the same colour.
    ASSERT_TRUE(ReadBmp(WriteBmp(Rgb888, TFileFormat {}), Read, Format));
    EXPECT_EQ(Read.pixel(1, 1), qRgb(10, 20, 30));
    // An empty image gives an empty byte array instead of a header with no pixels.
    EXPECT_TRUE(WriteBmp(QImage(), TFileFormat {}).isEmpty());
}

} // namespace
