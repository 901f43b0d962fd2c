// PNG reading of every flavour (composed over white) and writing as palette or RGB.
#include "platform/PngCodec.h"

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/PictureMemory.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A failed read is reported through EXPECT_TRUE, and the caller goes on with whatever Data holds.
QByteArray Fixture(const QString& Name)
{
    QByteArray Data;
    EXPECT_TRUE(ReadWholeFile(FixturePath(QStringLiteral("png/") + Name), Data)) << Name.toStdString();
    return Data;
}

bool ReadThroughDevice(const QByteArray& Data, QImage& Image, QString* Error = nullptr)
{
    // Goes through the QIODevice overload of ReadPng instead of the byte-array one. The device is
    // opened Unbuffered, so QIODevice adds no read buffer of its own.
    TTrickleDevice Device(Data, 37);
    Device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return ReadPng(Device, Image, Error);
}

// What a viewer shows of the file on white paper, from Qt's own PNG reader: each pixel over white
// by its alpha, rounded.
QImage OverWhiteByQt(const QByteArray& Data)
{
    // Over scales the distance from white by the alpha and adds 127 to round to nearest. For C =
    // 50 and A = 128, (205 * 128 + 127) / 255 = 103, and 255 - 103 = 152.
    QImage Straight = QImage::fromData(Data, "PNG").convertToFormat(QImage::Format_ARGB32);
    QImage Result(Straight.size(), QImage::Format_RGB32);
    for (int Y = 0; Y < Straight.height(); ++Y)
        for (int X = 0; X < Straight.width(); ++X) {
            const QRgb P = Straight.pixel(X, Y);
            const int A = qAlpha(P);
            const auto Over = [A](int C) { return 255 - ((255 - C) * A + 127) / 255; };
            Result.setPixel(X, Y, qRgb(Over(qRed(P)), Over(qGreen(P)), Over(qBlue(P))));
        }
    return Result;
}

// The fixtures are 64 x 32: two rows of four solid 16 x 16 blocks. The colour of block Index.
QRgb BlockAt(const QImage& Image, int Index)
{
    // Samples the centre of the block: Index 5 gives x = 1 * 16 + 8 = 24 and y = 1 * 16 + 8 = 24.
    return Image.pixel((Index % 4) * 16 + 8, (Index / 4) * 16 + 8);
}

const QRgb ColourBlocks[8] = { qRgb(200, 40, 40), qRgb(40, 160, 60), qRgb(50, 60, 200), qRgb(230, 230, 230),
    qRgb(20, 20, 20), qRgb(240, 200, 40), qRgb(120, 60, 160), qRgb(128, 128, 128) };

void ExpectBlocks(const QImage& Image, const QRgb (&Blocks)[8], const char* Name)
{
    for (int I = 0; I < 8; ++I)
        EXPECT_EQ(BlockAt(Image, I), Blocks[I]) << Name << " block " << I;
}

// A picture of exactly Count colours (Count <= Width * Height), each pixel one of them.
QImage PictureOfColours(int Width, int Height, int Count)
{
    // For k = I % Count, red is k * 7 % 256, which is distinct for every k below 256 because 7 is
    // odd. At k = 256 red repeats k = 0, but green is 85 instead of 0, so all 257 test colours
    // differ. Every k up to Count - 1 appears because Count <= Width * Height.
    QImage Image(Width, Height, QImage::Format_RGB32);
    for (int I = 0; I < Width * Height; ++I)
        Image.setPixel(
            I % Width, I / Width, qRgb((I % Count) * 7 % 256, (I % Count) / 3, 255 - (I % Count) % 200));
    return Image;
}

// The bit depth and colour type of a written file, from its header.
std::pair<int, int> DepthAndType(const QByteArray& Png)
{
    // After the 8-byte signature, the IHDR length and type take 8 bytes, and width and height take
    // 8 more, so offsets 24 and 25 are the bit depth and colour type.
    return { uchar(Png.at(24)), uchar(Png.at(25)) };
}

bool SamePixels(const QImage& A, const QImage& B)
{
    // Both sides are converted to one format first, so only pixel values are compared.
    return A.convertToFormat(QImage::Format_RGB32) == B.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// ---- Reading ----

TEST(PngRead, EveryFlavourReadsOpaqueAsAViewerShowsItOverWhite)
{
    // Covers each bit depth and colour type, 16-bit samples, tRNS transparency and interlacing.
    const char* const Flavours[] = { "grey1.png", "grey2.png", "grey4.png", "grey8.png", "grey16.png",
        "rgb8.png", "rgb16.png", "palette1.png", "palette2.png", "palette4.png", "palette8.png",
        "greyalpha8.png", "greyalpha16.png", "rgba8.png", "rgba16.png", "rgb8-trns.png", "grey8-trns.png",
        "palette8-trns.png", "rgb8-interlaced.png", "rgba8-interlaced.png", "grey1-interlaced.png" };
    for (const char* Name : Flavours) {
        const QByteArray Data = Fixture(QString::fromLatin1(Name));
        QImage Image;
        QString Error;
        ASSERT_TRUE(ReadPng(Data, Image, &Error)) << Name << ": " << Error.toStdString();
        EXPECT_EQ(Image.format(), QImage::Format_RGB32) << Name;
        EXPECT_EQ(Image.size(), QSize(64, 32)) << Name;
        // Exact equality means the codec's composite over white must round like OverWhiteByQt on
        // every pixel.
        EXPECT_TRUE(Image == OverWhiteByQt(Data)) << Name;
        QImage FromDevice;
        ASSERT_TRUE(ReadThroughDevice(Data, FromDevice)) << Name;
        // The trickle-device read must give the same image as the byte-array read.
        EXPECT_TRUE(FromDevice == Image) << Name;
    }
}

TEST(PngRead, OpaqueFlavoursGiveTheExactColours)
{
    for (const char* Name :
        { "rgb8.png", "rgb16.png", "palette4.png", "palette8.png", "rgb8-interlaced.png" }) {
        QImage Image;
        ASSERT_TRUE(ReadPng(Fixture(QString::fromLatin1(Name)), Image)) << Name;
        ExpectBlocks(Image, ColourBlocks, Name);
    }
    // The grey fixtures step by 32 from 16, one level per block.
    const QRgb Grey[8] = { qRgb(16, 16, 16), qRgb(48, 48, 48), qRgb(80, 80, 80), qRgb(112, 112, 112),
        qRgb(144, 144, 144), qRgb(176, 176, 176), qRgb(208, 208, 208), qRgb(240, 240, 240) };
    for (const char* Name : { "grey8.png", "grey16.png" }) {
        QImage Image;
        ASSERT_TRUE(ReadPng(Fixture(QString::fromLatin1(Name)), Image)) << Name;
        ExpectBlocks(Image, Grey, Name);
    }
    const QRgb B = qRgb(0, 0, 0);
    const QRgb W = qRgb(255, 255, 255);
    const QRgb TwoGrey[8] = { B, W, W, B, W, B, B, W };
    for (const char* Name : { "grey1.png", "palette1.png", "grey1-interlaced.png" }) {
        QImage Image;
        ASSERT_TRUE(ReadPng(Fixture(QString::fromLatin1(Name)), Image)) << Name;
        ExpectBlocks(Image, TwoGrey, Name);
    }
}

TEST(PngRead, TransparencyIsComposedOverWhite)
{
    // Block alphas 255, 192, 128, 64 / 0, 32, 224, 1 over the colour blocks; e.g. (50, 60, 200)
    // at alpha 128 shows as (152, 157, 227), and nothing is left of a pixel at alpha 0.
    QImage Image;
    ASSERT_TRUE(ReadPng(Fixture(QStringLiteral("rgba8.png")), Image));
    EXPECT_EQ(BlockAt(Image, 0), ColourBlocks[0]);
    EXPECT_EQ(BlockAt(Image, 2), qRgb(152, 157, 227));
    EXPECT_EQ(BlockAt(Image, 4), qRgb(255, 255, 255));
    // Alpha 1 over 128: (127 * 1 + 127) / 255 = 0, so 255 - 0 gives white.
    EXPECT_EQ(BlockAt(Image, 7), qRgb(255, 255, 255)); // alpha 1 of grey 128 rounds to white
    // A colour made transparent by a tRNS chunk becomes white; the others stay as they are.
    for (const char* Name : { "rgb8-trns.png", "palette8-trns.png" }) {
        ASSERT_TRUE(ReadPng(Fixture(QString::fromLatin1(Name)), Image)) << Name;
        QRgb Expected[8];
        std::copy(std::begin(ColourBlocks), std::end(ColourBlocks), Expected);
        // Block 2's colour is the one these fixtures' tRNS chunk marks fully transparent.
        Expected[2] = qRgb(255, 255, 255);
        ExpectBlocks(Image, Expected, Name);
    }
}

TEST(PngRead, DamagedFilesFailWithAReasonAndLeaveTheImage)
{
    const struct
    {
        const char* Name;
        const char* Reason; // a part of the reason
    } Cases[] = {
        { "damaged-truncated.png", "truncated" },
        { "damaged-header-only.png", "truncated" },
        { "damaged-crc.png", "damaged" },
        { "damaged-claims-huge.png", "cannot hold" },
        { "damaged-too-wide.png", "too large" },
        { "damaged-too-tall.png", "damaged" },
        { "bomb.png", "too large" },
        { "damaged-not-png.png", "damaged" },
        { "damaged-gif.png", "damaged" },
    };
    // Each damaged file is read both as bytes and through the device. Both paths must fail, give a
    // reason containing the expected words in any case, and leave the red 3 x 3 image untouched.
    for (const auto& Case : Cases) {
        const QByteArray Data = Fixture(QString::fromLatin1(Case.Name));
        for (bool Device : { false, true }) {
            QImage Image(3, 3, QImage::Format_RGB32);
            Image.fill(Qt::red);
            QString Error;
            EXPECT_FALSE(Device ? ReadThroughDevice(Data, Image, &Error) : ReadPng(Data, Image, &Error))
                << Case.Name;
            EXPECT_TRUE(Error.contains(QLatin1String(Case.Reason), Qt::CaseInsensitive))
                << Case.Name << ": " << Error.toStdString();
            EXPECT_EQ(Image.size(), QSize(3, 3)) << Case.Name;
            EXPECT_EQ(Image.pixel(1, 1), QColor(Qt::red).rgb()) << Case.Name;
        }
    }
    QImage Image;
    QString Error;
    // An empty byte array also fails and still gives a message.
    EXPECT_FALSE(ReadPng(QByteArray(), Image, &Error));
    EXPECT_FALSE(Error.isEmpty());
}

TEST(PngRead, EveryCutBeforeTheEndChunkFails)
{
    // The end chunk is the last 12 bytes; without it the picture is still whole.
    for (const char* Name : { "rgb8.png", "rgba8-interlaced.png", "palette4.png" }) {
        const QByteArray Data = Fixture(QString::fromLatin1(Name));
        // One read per prefix length, from 0 up to but not including the start of the 12-byte end
        // chunk.
        for (qsizetype Length = 0; Length < Data.size() - 12; ++Length) {
            QImage Image;
            QString Error;
            EXPECT_FALSE(ReadPng(Data.left(Length), Image, &Error)) << Name << " cut at " << Length;
            EXPECT_FALSE(Error.isEmpty()) << Name << " cut at " << Length;
        }
        QImage Image;
        // Dropping exactly the end chunk must still read.
        EXPECT_TRUE(ReadPng(Data.left(Data.size() - 12), Image)) << Name;
    }
}

TEST(PngRead, WithoutMemoryTheReadFailsCleanly)
{
    const QByteArray Data = Fixture(QStringLiteral("rgb8.png"));
    // With the shortage set to 0 and to 1, the read must fail with exactly the NotEnoughMemory
    // text and leave Image null.
    for (int Allowed : { 0, 1 }) {
        TMemoryShortage Shortage(Allowed);
        QImage Image;
        QString Error;
        EXPECT_FALSE(ReadThroughDevice(Data, Image, &Error)) << Allowed;
        EXPECT_EQ(Error, QString::fromLatin1(NotEnoughMemory)) << Allowed;
        EXPECT_TRUE(Image.isNull());
    }
}

TEST(PngRead, AFailingDeviceFailsTheRead)
{
    const QByteArray Data = Fixture(QStringLiteral("rgb8.png"));
    TTrickleDevice Device(Data, 50, 100);
    Device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QImage Image;
    QString Error;
    // The device here is built with an extra argument, unlike the ones above; reading from it must
    // fail and give a message.
    EXPECT_FALSE(ReadPng(Device, Image, &Error));
    EXPECT_FALSE(Error.isEmpty());
}

// ---- Writing ----

TEST(PngWrite, FewColoursGoAsAPaletteOfTheFewestBitsAndComeBackExactly)
{
    // The fewest bits that index the palette: 1 to 2 colours give 1 bit, 3 to 4 give 2, 5 to 16
    // give 4, 17 to 256 give 8, and 257 falls back to 8-bit RGB.
    const struct
    {
        int Colours;
        int Depth;
        int Type; // 3 palette, 2 RGB
    } Cases[] = {
        { 1, 1, 3 },
        { 2, 1, 3 },
        { 3, 2, 3 },
        { 4, 2, 3 },
        { 5, 4, 3 },
        { 16, 4, 3 },
        { 17, 8, 3 },
        { 256, 8, 3 },
        { 257, 8, 2 },
    };
    // Odd widths, so that packed rows end inside a byte.
    for (const auto& Case : Cases)
        for (const QSize Size : { QSize(37, 11), QSize(300, 3) }) {
            // At width 37 with 1 bit per pixel, a row is 37 bits and ends 5 bits into its fifth
            // byte.
            if (Case.Colours > Size.width() * Size.height())
                continue;
            const QImage Picture = PictureOfColours(Size.width(), Size.height(), Case.Colours);
            QByteArray Png;
            QString Error;
            ASSERT_TRUE(WritePng(Picture, Png, &Error)) << Case.Colours << ": " << Error.toStdString();
            EXPECT_EQ(DepthAndType(Png), std::make_pair(Case.Depth, Case.Type)) << Case.Colours;
            QImage Back;
            ASSERT_TRUE(ReadPng(Png, Back)) << Case.Colours;
            EXPECT_TRUE(Back == Picture) << Case.Colours << " colours, " << Size.width() << " wide";
            // Qt's own reader must see the same pixels, so the file is valid PNG and not just
            // readable by this codec.
            EXPECT_TRUE(SamePixels(QImage::fromData(Png, "PNG"), Picture)) << "another reader agrees";
        }
}

TEST(PngWrite, ManyColoursGoAsRgbAndComeBackExactly)
{
    for (const QSize Size : { QSize(1, 1), QSize(97, 61), QSize(640, 8) }) {
        // A 1 x 1 picture holds only one colour, so it comes from PictureOfColours; the larger
        // sizes use NoiseImage.
        const QImage Picture
            = Size == QSize(1, 1) ? PictureOfColours(1, 1, 1) : NoiseImage(Size.width(), Size.height(), 11);
        QByteArray Png;
        ASSERT_TRUE(WritePng(Picture, Png));
        QImage Back;
        ASSERT_TRUE(ReadPng(Png, Back));
        EXPECT_TRUE(Back == Picture) << Size.width() << " x " << Size.height();
        EXPECT_TRUE(SamePixels(QImage::fromData(Png, "PNG"), Picture));
    }
}

TEST(PngWrite, TheFileIsOpaqueWhateverTheImagesAlpha)
{
    QImage Picture(4, 4, QImage::Format_ARGB32);
    Picture.fill(qRgba(10, 200, 30, 0));
    Picture.setPixel(1, 1, qRgba(250, 5, 5, 128));
    QByteArray Png;
    ASSERT_TRUE(WritePng(Picture, Png));
    // Colour-type bit 4 marks an alpha channel in PNG, so it must be clear, and no tRNS chunk may
    // appear.
    EXPECT_EQ(DepthAndType(Png).second & 4, 0) << "no alpha channel";
    EXPECT_FALSE(Png.contains("tRNS"));
    QImage Back;
    ASSERT_TRUE(ReadPng(Png, Back));
    // The alpha is dropped, not composed, so a pixel at alpha 0 keeps its colour instead of
    // turning white.
    EXPECT_EQ(Back.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(Back.pixel(1, 1), qRgb(250, 5, 5));
    // Other formats are converted.
    QImage Indexed = PictureOfColours(9, 9, 5).convertToFormat(QImage::Format_RGB888);
    ASSERT_TRUE(WritePng(Indexed, Png));
    ASSERT_TRUE(ReadPng(Png, Back));
    EXPECT_TRUE(SamePixels(Back, Indexed));
}

TEST(PngWrite, ADeviceGetsTheBytesMemoryGetsAndARefusalFailsTheWrite)
{
    const QImage Picture = NoiseImage(200, 100, 11);
    QByteArray InMemory;
    ASSERT_TRUE(WritePng(Picture, InMemory));
    TTrickleDevice Device(QByteArray(), 1 << 20);
    Device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ASSERT_TRUE(WritePng(Picture, Device));
    // The device must receive byte for byte what the in-memory write produced.
    EXPECT_EQ(Device.Data(), InMemory);
    // The device refuses at the first byte, early, halfway and at the last byte. Each case must
    // fail with the same fixed message.
    for (qint64 FailAt : { qint64(0), qint64(10), InMemory.size() / 2, InMemory.size() - 1 }) {
        TTrickleDevice Refusing(QByteArray(), 1 << 20, FailAt);
        Refusing.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        QString Error;
        EXPECT_FALSE(WritePng(Picture, Refusing, &Error)) << FailAt;
        EXPECT_EQ(Error, QStringLiteral("The file could not be written.")) << FailAt;
    }
}

TEST(PngWrite, AnEmptyImageOrNoMemoryFails)
{
    QByteArray Png;
    QString Error;
    EXPECT_FALSE(WritePng(QImage(), Png, &Error));
    EXPECT_FALSE(Error.isEmpty());
    // While the shortage is in effect, even a small picture must fail with the NotEnoughMemory
    // text.
    TMemoryShortage Shortage;
    EXPECT_FALSE(WritePng(PictureOfColours(4, 4, 3), Png, &Error));
    EXPECT_EQ(Error, QString::fromLatin1(NotEnoughMemory));
}
