/*
 * Tests the JPEG codec: ReadJpeg from memory or from a device, WriteJpeg to memory or a device,
 * the turning of pictures by their orientation tag, and ReadJpegFileReduced. Decoded fixtures are
 * checked against known block colours with a per-channel tolerance. Encoding is checked by round
 * trips through the decoder on generated noisy gradients. Damaged, cut, refusing and throwing
 * inputs must fail with a reason and leave the caller's image as it was. Reads through
 * TTrickleDevice, which hands the data over a piece at a time, must give exactly what the memory
 * read gives.
 */
#include "platform/JpegCodec.h"

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/PictureMemory.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <string>

namespace {

QByteArray Fixture(const char* Name)
{
    QByteArray Data;
    // The EXPECT records a missing fixture as a failure but still returns the empty array. The
    // test then carries on and fails on that data.
    EXPECT_TRUE(ReadWholeFile(FixturePath(QStringLiteral("jpeg/") + QLatin1String(Name)), Data)) << Name;
    return Data;
}

// Reads Data through a device that hands it over in small pieces.
bool ReadThroughDevice(const QByteArray& Data, QImage& Image, QString* Error = nullptr)
{
    TTrickleDevice Device(Data, 777);
    // Unbuffered makes each of the decoder's reads go straight to the device, so the piecewise
    // delivery is not smoothed out by QIODevice's own buffer.
    Device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return ReadJpeg(Device, Image, Error);
}

// The fixtures are 64 x 32: two rows of four solid 16 x 16 blocks in these colours.
const QRgb ColourBlocks[8] = { qRgb(200, 40, 40), qRgb(40, 160, 60), qRgb(50, 60, 200), qRgb(230, 230, 230),
    qRgb(20, 20, 20), qRgb(240, 200, 40), qRgb(120, 60, 160), qRgb(128, 128, 128) };
// The grey fixture's blocks step by 32 from 16 to 240.
const QRgb GreyBlocks[8] = { qRgb(16, 16, 16), qRgb(48, 48, 48), qRgb(80, 80, 80), qRgb(112, 112, 112),
    qRgb(144, 144, 144), qRgb(176, 176, 176), qRgb(208, 208, 208), qRgb(240, 240, 240) };

int ChannelDistance(QRgb A, QRgb B)
{
    // Alpha is ignored and the worst channel counts: (200, 40, 40) against (203, 37, 41) gives 3.
    return std::max(
        { std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B)) });
}

// The largest difference between the inner 8 x 8 pixels of each block and its colour;
// the block edges blur with subsampling and are left out.
int LargestBlockError(const QImage& Image, const QRgb (&Blocks)[8])
{
    int Largest = 0;
    for (int Block = 0; Block < 8; ++Block)
        for (int Y = 4; Y < 12; ++Y)
            for (int X = 4; X < 12; ++X) {
                // Block runs left to right, then top to bottom: block 5 is column 1 of row 1, so
                // its inner pixels span x and y from 20 to 27.
                const QRgb Pixel = Image.pixel((Block % 4) * 16 + X, (Block / 4) * 16 + Y);
                Largest = std::max(Largest, ChannelDistance(Pixel, Blocks[Block]));
            }
    return Largest;
}

bool AllOpaque(const QImage& Image)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qAlpha(Image.pixel(X, Y)) != 255)
                return false;
    return true;
}

// A smooth picture with a little noise, like a photograph.
QImage NaturalPicture(int Width, int Height, quint32 Seed)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    QRandomGenerator Random(Seed);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            // bounded's upper limit is exclusive, so the noise lies in -6 to 6 and is added alike
            // to all three channels.
            const int Noise = Random.bounded(-6, 7);
            // Red rises left to right, green falls top to bottom and blue rises along the
            // diagonal. The fixed seed makes every call with the same arguments give the same
            // picture, which the byte-for-byte comparisons below need.
            Image.setPixel(X, Y,
                qRgb(std::clamp(40 + X * 160 / Width + Noise, 0, 255),
                    std::clamp(200 - Y * 150 / Height + Noise, 0, 255),
                    std::clamp(90 + (X + Y) * 60 / (Width + Height) + Noise, 0, 255)));
        }
    return Image;
}

int LargestDifference(const QImage& A, const QImage& B)
{
    // A's size sets the range, so B must be at least as large.
    int Largest = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            Largest = std::max(Largest, ChannelDistance(A.pixel(X, Y), B.pixel(X, Y)));
    return Largest;
}

struct TDecodeCase
{
    const char* File;
    // Selects GreyBlocks rather than ColourBlocks as the expected colours.
    bool Grey;
    friend void PrintTo(const TDecodeCase& Case, std::ostream* Out) { *Out << Case.File; }
};

class JpegDecode : public ::testing::TestWithParam<TDecodeCase>
{
};

TEST_P(JpegDecode, GivesTheBlockColoursOpaque)
{
    QImage Image;
    QString Error;
    ASSERT_TRUE(ReadJpeg(Fixture(GetParam().File), Image, &Error)) << Error.toStdString();
    EXPECT_EQ(Image.format(), QImage::Format_RGB32);
    ASSERT_EQ(Image.size(), QSize(64, 32));
    // A tolerance of 3 leaves room for lossy rounding in flat blocks, across baseline,
    // progressive, arithmetic, CMYK and grey coding alike.
    EXPECT_LE(LargestBlockError(Image, GetParam().Grey ? GreyBlocks : ColourBlocks), 3);
    EXPECT_TRUE(AllOpaque(Image));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, JpegDecode,
    ::testing::Values(TDecodeCase { "baseline_420.jpg", false }, TDecodeCase { "baseline_444.jpg", false },
        TDecodeCase { "progressive.jpg", false }, TDecodeCase { "arithmetic.jpg", false },
        TDecodeCase { "cmyk.jpg", false }, TDecodeCase { "grey.jpg", true },
        // A file that only lacks its end marker still holds the whole picture.
        TDecodeCase { "no_end_marker.jpg", false }),
    [](const auto& Info) {
        // The test name is the file name up to its first dot, such as baseline_420.
        QString Name = QString::fromLatin1(Info.param.File);
        return Name.left(Name.indexOf(QLatin1Char('.'))).toStdString();
    });

TEST(JpegDecode, GreyFileGivesGreyPixels)
{
    QImage Image;
    ASSERT_TRUE(ReadJpeg(Fixture("grey.jpg"), Image));
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            // A grey file must not pick up a colour cast on conversion to RGB32.
            ASSERT_TRUE(qRed(Pixel) == qGreen(Pixel) && qGreen(Pixel) == qBlue(Pixel)) << X << "," << Y;
        }
}

struct TDamagedCase
{
    const char* Name;
    QByteArray Data;
    // An empty Reason is contained in any text, so it requires only that some error is given,
    // which the tests check separately.
    QString Reason; // a part of the error text when the reason matters
};

std::vector<TDamagedCase> DamagedCases()
{
    return {
        { "empty", QByteArray(), QString() },
        { "not_a_jpeg", QByteArray("BM this is a bitmap header, not a JPEG file at all"), QString() },
        { "start_marker_only", QByteArray("\xFF\xD8", 2), QString() },
        { "truncated_in_the_scan", Fixture("truncated.jpg"), QString() },
        { "progressive_missing_scans", Fixture("truncated_progressive.jpg"), QStringLiteral("truncated") },
        // Refused on the header alone, before the picture is allocated.
        { "claims_8000_by_8000_in_373_bytes", Fixture("claims_huge.jpg"),
            QStringLiteral("373 bytes cannot hold") },
        { "wider_than_allowed", Fixture("too_wide.jpg"), QStringLiteral("too large") },
    };
}

TEST(JpegDecode, DamagedFilesFailAndLeaveTheImage)
{
    for (const TDamagedCase& Case : DamagedCases()) {
        SCOPED_TRACE(Case.Name);
        QImage Image(3, 2, QImage::Format_RGB32);
        Image.fill(qRgb(1, 2, 3));
        const QImage Before = Image.copy();
        QString Error;
        // The image is a filled 3 x 2 before the read, so it is plain whether a failed read
        // touched it.
        EXPECT_FALSE(ReadJpeg(Case.Data, Image, &Error));
        EXPECT_FALSE(Error.isEmpty());
        EXPECT_TRUE(Error.contains(Case.Reason)) << Error.toStdString();
        EXPECT_EQ(Image, Before);
    }
}

// Every cut of a file inside its headers or its image data fails cleanly, none crashes, whether
// the file is read from memory or from a device a piece at a time.
TEST(JpegDecode, EveryTruncationFails)
{
    for (const char* File :
        { "baseline_420.jpg", "progressive.jpg", "arithmetic.jpg", "cmyk.jpg", "grey.jpg" }) {
        const QByteArray Data = Fixture(File);
        // The last bytes of the data hold only padding bits and the end marker.
        for (qsizetype Length = 0; Length < Data.size() - 4; ++Length) {
            QImage Image;
            ASSERT_FALSE(ReadJpeg(Data.left(Length), Image)) << File << " cut at " << Length;
            // The same cut must also fail when it arrives piecewise, where the end of data is seen
            // only when a read returns nothing.
            ASSERT_FALSE(ReadThroughDevice(Data.left(Length), Image)) << File << " cut at " << Length;
        }
    }
}

TEST(JpegDecode, ADeviceGivesThePictureMemoryGives)
{
    for (const char* File : { "baseline_420.jpg", "progressive.jpg", "arithmetic.jpg", "cmyk.jpg", "grey.jpg",
             "baseline_444.jpg" }) {
        SCOPED_TRACE(File);
        const QByteArray Data = Fixture(File);
        QImage FromMemory, FromDevice;
        QString Error;
        ASSERT_TRUE(ReadJpeg(Data, FromMemory, &Error)) << Error.toStdString();
        ASSERT_TRUE(ReadThroughDevice(Data, FromDevice, &Error)) << Error.toStdString();
        // Equal images show that the device path decodes the same bytes as the memory path, for
        // all these coding kinds.
        EXPECT_EQ(FromDevice, FromMemory);
    }
}

TEST(JpegDecode, DamagedFilesFailAlsoFromADevice)
{
    for (const TDamagedCase& Case : DamagedCases()) {
        SCOPED_TRACE(Case.Name);
        QImage Image;
        QString Error;
        // From a device each damaged file must still fail with the same reason. This includes the
        // size check that in memory can use the whole length.
        EXPECT_FALSE(ReadThroughDevice(Case.Data, Image, &Error));
        EXPECT_TRUE(Error.contains(Case.Reason)) << Error.toStdString();
    }
}

TEST(JpegDecode, AFailingDeviceFailsTheRead)
{
    // This device fails partway through the file. The error must name the reading, not damaged
    // data, and the image must stay null.
    TTrickleDevice Device(Fixture("progressive.jpg"), 100, 300);
    Device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QImage Image;
    QString Error;
    EXPECT_FALSE(ReadJpeg(Device, Image, &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("could not be read"))) << Error.toStdString();
    EXPECT_TRUE(Image.isNull());
}

TEST(JpegDecode, TooManyScansFail)
{
    // progressive.jpg ends with an 11-byte scan (SOS header and data) at offset 551, before its
    // end marker; repeating that scan 300 times makes a file no encoder writes.
    const QByteArray Data = Fixture("progressive.jpg");
    // Checking that the splice point holds the start-of-scan marker guards against the fixture
    // changing under the test.
    ASSERT_EQ(Data.mid(551, 2), QByteArray("\xFF\xDA", 2));
    QByteArray Many = Data.left(551);
    for (int I = 0; I < 300; ++I)
        Many += Data.mid(551, 11);
    // The repeated scans end in a proper end marker, so the failure can come only from the number
    // of scans.
    Many += QByteArray("\xFF\xD9", 2);
    QImage Image;
    QString Error;
    EXPECT_FALSE(ReadJpeg(Many, Image, &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("scans"))) << Error.toStdString();
}

TEST(JpegEncode, BestQualityRoundTripStaysClose)
{
    for (const QSize Size : { QSize(1, 1), QSize(17, 9), QSize(64, 48) }) {
        SCOPED_TRACE(Size.width());
        const QImage Source = NaturalPicture(Size.width(), Size.height(), 7);
        QByteArray Data;
        QString Error;
        ASSERT_TRUE(WriteJpeg(Source, 100, Data, &Error)) << Error.toStdString();
        EXPECT_TRUE(Data.startsWith(QByteArray("\xFF\xD8", 2)));
        // The start-of-frame marker for baseline coding must appear. Sizes of 1 x 1 and 17 x 9
        // also test blocks that run past the picture's edge.
        EXPECT_TRUE(Data.contains(QByteArray("\xFF\xC0", 2))) << "not baseline";
        QImage Back;
        ASSERT_TRUE(ReadJpeg(Data, Back, &Error)) << Error.toStdString();
        ASSERT_EQ(Back.size(), Source.size());
        // At quality 100, noise of up to 6 levels must come back within 10 levels on every
        // channel.
        EXPECT_LE(LargestDifference(Source, Back), 10);
        EXPECT_TRUE(AllOpaque(Back));
    }
}

TEST(JpegEncode, BlocksSurviveARoundTrip)
{
    QImage Source;
    ASSERT_TRUE(ReadJpeg(Fixture("baseline_444.jpg"), Source));
    QByteArray Data;
    ASSERT_TRUE(WriteJpeg(Source, 95, Data));
    QImage Back;
    ASSERT_TRUE(ReadJpeg(Data, Back));
    // The tolerance grows from 3 to 8 because the blocks have now been through the lossy coding
    // twice.
    EXPECT_LE(LargestBlockError(Back, ColourBlocks), 8);
}

TEST(JpegEncode, QualityIsClampedToOneToHundred)
{
    const QImage Source = NaturalPicture(40, 30, 3);
    struct
    {
        int Asked;
        int Used;
    } const Cases[] = { { 0, 1 }, { -20, 1 }, { 101, 100 }, { 500, 100 } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Asked);
        QByteArray Asked, Used;
        ASSERT_TRUE(WriteJpeg(Source, Case.Asked, Asked));
        ASSERT_TRUE(WriteJpeg(Source, Case.Used, Used));
        // Byte-equal output shows the out-of-range quality was clamped to the bound, not refused
        // or used as given.
        EXPECT_EQ(Asked, Used);
    }
}

TEST(JpegEncode, HigherQualityGivesALargerFile)
{
    const QImage Source = NaturalPicture(96, 64, 11);
    qsizetype Previous = 0;
    for (const int Quality : { 10, 50, 90, 100 }) {
        QByteArray Data;
        ASSERT_TRUE(WriteJpeg(Source, Quality, Data));
        // Each step in quality must give a strictly larger file, not merely an equal one.
        EXPECT_GT(Data.size(), Previous) << "quality " << Quality;
        Previous = Data.size();
    }
}

TEST(JpegEncode, OtherImageFormatsAreConverted)
{
    const QImage Rgb = NaturalPicture(20, 20, 5);
    // The alpha of a 32-bit image is ignored: a transparent pixel keeps its colour.
    QImage Argb = Rgb.convertToFormat(QImage::Format_ARGB32);
    // Only the alpha of pixel (0, 0) changes. Byte-equal output then shows that alpha plays no
    // part in what is written.
    Argb.setPixel(0, 0, qRgba(qRed(Rgb.pixel(0, 0)), qGreen(Rgb.pixel(0, 0)), qBlue(Rgb.pixel(0, 0)), 0));
    QByteArray Reference;
    ASSERT_TRUE(WriteJpeg(Rgb, 80, Reference));
    for (const QImage& Image : { Argb, Rgb.convertToFormat(QImage::Format_RGB888) }) {
        SCOPED_TRACE(Image.format());
        QByteArray Data;
        ASSERT_TRUE(WriteJpeg(Image, 80, Data));
        EXPECT_EQ(Data, Reference);
    }
}

TEST(JpegEncode, ADeviceGetsTheBytesMemoryGets)
{
    // Large enough for the encoder to hand over several chunks.
    const QImage Source = NaturalPicture(700, 500, 11);
    QByteArray Reference;
    ASSERT_TRUE(WriteJpeg(Source, 97, Reference));
    // Over 128 KiB, so the output cannot go out as a single chunk.
    ASSERT_GT(Reference.size(), 2 * 64 * 1024);
    TTrickleDevice Device({});
    Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString Error;
    ASSERT_TRUE(WriteJpeg(Source, 97, Device, &Error)) << Error.toStdString();
    // Data() holds everything the device accepted, so equality means every chunk arrived whole and
    // in order.
    EXPECT_EQ(Device.Data(), Reference);
}

TEST(JpegEncode, ADeviceThatRefusesBytesFailsTheWrite)
{
    const QImage Source = NaturalPicture(700, 500, 11);
    QByteArray Full;
    ASSERT_TRUE(WriteJpeg(Source, 97, Full));
    // Refused at the first chunk, in the middle, and with the last bytes at the end.
    for (const qint64 FailAt : { qint64(0), qint64(100000), qint64(-2) }) {
        SCOPED_TRACE(FailAt);
        // The value -2 marks the last case: the device then refuses from the file's final byte, so
        // only the closing bytes are lost.
        TTrickleDevice Device({}, 1000, FailAt == -2 ? Full.size() - 1 : FailAt);
        Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        QString Error;
        EXPECT_FALSE(WriteJpeg(Source, 97, Device, &Error));
        EXPECT_TRUE(Error.contains(QStringLiteral("could not be written"))) << Error.toStdString();
    }
}

// A device that runs out of memory: its exception must not pass through the codec library.
class TExhaustedDevice : public QIODevice
{
public:
    // A size of 1 MiB keeps the device from looking empty, so the codec goes on to call readData
    // or writeData, which throw.
    qint64 size() const override { return 1 << 20; }

protected:
    qint64 readData(char*, qint64) override { throw std::bad_alloc(); }
    qint64 writeData(const char*, qint64) override { throw std::bad_alloc(); }
};

TEST(JpegCodec, ADeviceThatThrowsFailsCleanly)
{
    TExhaustedDevice In;
    In.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QImage Image;
    QString Error;
    EXPECT_FALSE(ReadJpeg(In, Image, &Error));
    // The bad_alloc thrown inside the read must come back as a failed read with a reason, not
    // leave the codec as an exception.
    EXPECT_TRUE(Error.contains(QStringLiteral("could not be read"))) << Error.toStdString();

    TExhaustedDevice Out;
    Out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    EXPECT_FALSE(WriteJpeg(NaturalPicture(300, 300, 2), 90, Out, &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("could not be written"))) << Error.toStdString();
}

TEST(JpegEncode, AnEmptyImageFails)
{
    QByteArray Data("unchanged");
    QString Error;
    EXPECT_FALSE(WriteJpeg(QImage(), 75, Data, &Error));
    EXPECT_FALSE(Error.isEmpty());
    // A failed write must not clear or overwrite the output array.
    EXPECT_EQ(Data, QByteArray("unchanged"));
}

// ---- Orientation ----

// The orientation fixtures are 48 x 32 when upright: red, lime, blue over yellow, black, white.
void ExpectUpright(const QImage& Image, const char* What)
{
    ASSERT_EQ(Image.size(), QSize(48, 32)) << What;
    const QRgb Blocks[6] = { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0),
        qRgb(0, 0, 0), qRgb(255, 255, 255) };
    // Only the centre of each 16 x 16 block is sampled, so compression blur at block edges cannot
    // fail the check.
    for (int I = 0; I < 6; ++I)
        EXPECT_LE(ChannelDistance(Image.pixel((I % 3) * 16 + 8, (I / 3) * 16 + 8), Blocks[I]), 8)
            << What << " block " << I;
}

TEST(JpegOrientation, EveryOrientationOpensUpright)
{
    for (int N = 1; N <= 8; ++N) {
        const std::string Name = "orient-" + std::to_string(N) + ".jpg";
        const QByteArray Data = Fixture(Name.c_str());
        QImage Image;
        ASSERT_TRUE(ReadJpeg(Data, Image)) << Name;
        ExpectUpright(Image, Name.c_str());
        QImage FromDevice;
        ASSERT_TRUE(ReadThroughDevice(Data, FromDevice)) << Name;
        // The device path must apply the orientation tag exactly as the memory path does.
        EXPECT_TRUE(FromDevice == Image) << Name;
        // What the program writes carries no orientation: it reads back as it was written.
        QByteArray Written;
        ASSERT_TRUE(WriteJpeg(Image, 95, Written));
        // The absence of an Exif block in the output is what lets the picture read back upright
        // without being turned again.
        EXPECT_FALSE(Written.contains("Exif")) << Name;
        QImage Again;
        ASSERT_TRUE(ReadJpeg(Written, Again));
        ExpectUpright(Again, Name.c_str());
    }
}

TEST(JpegOrientation, ADamagedOrMissingTagLeavesThePictureAsStored)
{
    // orient-6.jpg is little-endian: its TIFF header starts at byte 12, the directory's entry
    // count at 20, the orientation entry's tag at 22, its type at 24 and its value at 30.
    const QByteArray Turned = Fixture("orient-6.jpg");
    const struct
    {
        const char* What;
        int Offset;
        QByteArray Bytes;
    } Cases[] = {
        { "no Exif name", 6, QByteArray("Exig") },
        { "no byte order", 12, QByteArray("XX") },
        { "not 42", 14, QByteArray("\x2b\x00", 2) },
        { "directory beyond the block", 16, QByteArray("\xff\xff\x00\x00", 4) },
        { "directory at the block's very end", 16, QByteArray("\x1a\x00\x00\x00", 4) },
        { "the tag in an entry beyond the block", 20, QByteArray("\xff\xff\x13\x01", 4) },
        { "another tag", 22, QByteArray("\x13\x01", 2) },
        { "not a short", 24, QByteArray("\x04\x00", 2) },
        { "value 0", 30, QByteArray("\x00\x00", 2) },
        { "value 9", 30, QByteArray("\x09\x00", 2) },
    };
    // Each case breaks one step on the way to the orientation value. The read must still succeed,
    // keeping the stored 32 x 48 rather than turning it to 48 x 32.
    for (const auto& Case : Cases) {
        QByteArray Data = Turned;
        Data.replace(Case.Offset, Case.Bytes.size(), Case.Bytes);
        QImage Image;
        ASSERT_TRUE(ReadJpeg(Data, Image)) << Case.What;
        EXPECT_EQ(Image.size(), QSize(32, 48)) << Case.What;
    }
    // An XMP block before the EXIF block is passed over.
    const QByteArray Xmp
        = QByteArray("\xff\xe1\x00\x22http://ns.adobe.com/xap/1.0/", 33) + QByteArray(3, '\0');
    QImage Image;
    // The XMP block goes in right after the two-byte start marker, ahead of the Exif block that
    // follows it in the fixture.
    ASSERT_TRUE(ReadJpeg(Turned.left(2) + Xmp + Turned.mid(2), Image));
    ExpectUpright(Image, "XMP first");
}

TEST(JpegOrientation, WithoutMemoryForTheTurnedCopyTheReadFails)
{
    QImage Image;
    QString Error;
    // With memory for only one picture, the turn cannot get its copy. The read must then fail with
    // NotEnoughMemory, not return the picture unturned.
    TMemoryShortage Shortage(1); // the picture itself, not its turned copy
    EXPECT_FALSE(ReadJpeg(Fixture("orient-6.jpg"), Image, &Error));
    EXPECT_EQ(Error, QString::fromLatin1(NotEnoughMemory));
    EXPECT_TRUE(Image.isNull());
}

} // namespace

// The decoder can scale by eighths. The smallest scale whose size covers AtLeast in both
// dimensions is taken, rounding up: a 400 x 300 picture at 1/8 is 50 x 37.5, so 50 x 38. A width
// of 60 is too much for 1/8 but fits 2/8, which gives 100 x 75. Even 7/8 gives only 350 wide, too
// little for 399, so the whole size is used.
TEST(JpegDecode, AReducedReadTakesTheSmallestScaleThatStillCovers)
{
    QTemporaryDir Dir;
    QImage Source(400, 300, QImage::Format_RGB32);
    Source.fill(qRgb(200, 40, 90));
    QByteArray Data;
    ASSERT_TRUE(WriteJpeg(Source, 95, Data));
    const QString Name = Dir.path() + QStringLiteral("/a.jpg");
    ASSERT_TRUE(WriteBytes(Name, Data));
    struct TCase
    {
        QSize AtLeast, Expected;
    };
    const TCase Cases[] = {
        { QSize(50, 30), QSize(50, 38) }, // 1/8
        { QSize(60, 30), QSize(100, 75) }, // 2/8
        { QSize(399, 1), QSize(400, 300) }, // only the whole size covers it
        { QSize(4000, 3000), QSize(400, 300) }, // never enlarged
        { QSize(), QSize(400, 300) }, // no reduction asked for
    };
    for (const TCase& Case : Cases) {
        QImage Image;
        QSize Full;
        ASSERT_TRUE(ReadJpegFileReduced(Name, Case.AtLeast, Image, Full)) << Case.AtLeast.width();
        EXPECT_EQ(Image.size(), Case.Expected) << Case.AtLeast.width();
        // Full always gives the picture's whole size, whatever scale was read.
        EXPECT_EQ(Full, QSize(400, 300));
        const QRgb P = Image.pixel(Image.width() / 2, Image.height() / 2);
        // The centre pixel of the flat colour must come back within a summed difference of 12 at
        // every scale.
        EXPECT_LE(std::abs(qRed(P) - 200) + std::abs(qGreen(P) - 40) + std::abs(qBlue(P) - 90), 12);
    }
    // A photograph stored turned is measured upright, as the whole reading gives it.
    for (int Orientation = 1; Orientation <= 8; ++Orientation) {
        QImage Image;
        QSize Upright;
        ASSERT_TRUE(ReadJpegFileReduced(
            FixturePath(QStringLiteral("jpeg/orient-%1.jpg").arg(Orientation)), QSize(6, 4), Image, Upright));
        // Full is reported upright, so turned files give 48 x 32. The 6 x 4 request is met at 1/8
        // after turning.
        EXPECT_EQ(Upright, QSize(48, 32)) << Orientation;
        EXPECT_EQ(Image.size(), QSize(6, 4)) << Orientation;
    }
    QImage Kept(3, 3, QImage::Format_RGB32);
    QSize Full(7, 7);
    EXPECT_FALSE(
        ReadJpegFileReduced(FixturePath(QStringLiteral("jpeg/truncated.jpg")), QSize(8, 8), Kept, Full));
    // A failed reduced read leaves the image at its earlier 3 x 3.
    EXPECT_EQ(Kept.size(), QSize(3, 3));
}
