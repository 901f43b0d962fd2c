#include "platform/IcoCodec.h"

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/PictureMemory.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char* Name)
{
    QByteArray Data;
    EXPECT_TRUE(ReadWholeFile(FixturePath(QStringLiteral("ico/") + QLatin1String(Name)), Data)) << Name;
    return Data;
}

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

using TPixelRule = std::function<QRgb(int X, int Y)>;

// Compares every pixel; reports the first that differs.
::testing::AssertionResult ImageIs(const QImage& Image, const TPixelRule& Expected)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != Expected(X, Y))
                return ::testing::AssertionFailure() << "pixel " << X << "," << Y << " is " << std::hex
                                                     << Image.pixel(X, Y) << ", expected " << Expected(X, Y);
    return ::testing::AssertionSuccess();
}

// Most fixtures are 32 x 32: red, lime, blue and yellow quarters with the 8 x 8 square at
// (4, 4) transparent.
QRgb Quarter(int X, int Y)
{
    if (Y < 16)
        return X < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
    return X < 16 ? qRgb(0, 0, 255) : qRgb(255, 255, 0);
}
bool InSquare(int X, int Y)
{
    return X >= 4 && X < 12 && Y >= 4 && Y < 12;
}

struct TFixtureCase
{
    const char* File;
    TPixelRule Color;
    TPixelRule Mask;
    friend void PrintTo(const TFixtureCase& Case, std::ostream* Out) { *Out << Case.File; }
};

const TPixelRule SquareMask = [](int X, int Y) { return InSquare(X, Y) ? White : Black; };
const TPixelRule NoMask = [](int, int) { return Black; };
// The square's colour as the file stores it.
TPixelRule QuartersWithSquare(QRgb Square)
{
    return [Square](int X, int Y) { return InSquare(X, Y) ? Square : Quarter(X, Y); };
}

std::vector<TFixtureCase> FixtureCases()
{
    return {
        { "bits1.ico",
            [](int X, int Y) { return (X < 16) == (Y < 16) ? qRgb(0, 0, 128) : qRgb(255, 255, 0); }, NoMask },
        { "bits4.ico", QuartersWithSquare(qRgb(0, 0, 0)), SquareMask },
        // The bottom row is a grey ramp, which needs more than 16 colours.
        { "bits8.ico",
            [](int X, int Y) {
                return Y == 31 ? qRgb(8 * X, 8 * X, 8 * X) : QuartersWithSquare(qRgb(0, 0, 0))(X, Y);
            },
            SquareMask },
        // The colour under a transparent mask pixel is kept as stored (here the quarter's red).
        { "bits24.ico", QuartersWithSquare(qRgb(255, 0, 0)), SquareMask },
        { "bits32.ico", QuartersWithSquare(qRgb(255, 0, 0)), SquareMask },
        // An empty AND mask: the alpha marks the square, whose pixels become black.
        { "alpha_only.ico", QuartersWithSquare(qRgb(0, 0, 0)), SquareMask },
    };
}

class IcoRead : public ::testing::TestWithParam<TFixtureCase>
{
};

TEST_P(IcoRead, GivesTheColourAndTheMaskApart)
{
    TIconImages Icon;
    QString Error;
    ASSERT_TRUE(ReadIco(Fixture(GetParam().File), Icon, &Error)) << Error.toStdString();
    ASSERT_EQ(Icon.Color.size(), QSize(32, 32));
    ASSERT_EQ(Icon.Mask.size(), QSize(32, 32));
    EXPECT_EQ(Icon.Color.format(), QImage::Format_RGB32);
    EXPECT_EQ(Icon.Mask.format(), QImage::Format_RGB32);
    EXPECT_TRUE(ImageIs(Icon.Color, GetParam().Color));
    EXPECT_TRUE(ImageIs(Icon.Mask, GetParam().Mask));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IcoRead, ::testing::ValuesIn(FixtureCases()), [](const auto& Info) {
    const QString Name = QString::fromLatin1(Info.param.File);
    return Name.left(Name.indexOf(QLatin1Char('.'))).toStdString();
});

TEST(IcoRead, ThePngEntryKeepsPixelsOfAlphaFrom128)
{
    // 256 x 256 quarters of 128; squares of 32 at (32, 32) alpha 0, (160, 32) alpha 100,
    // (32, 160) alpha 201.
    TIconImages Icon;
    QString Error;
    ASSERT_TRUE(ReadIco(Fixture("png256.ico"), Icon, &Error)) << Error.toStdString();
    ASSERT_EQ(Icon.Color.size(), QSize(256, 256));
    const auto In = [](int X, int Y, int Left, int Top) {
        return X >= Left && X < Left + 32 && Y >= Top && Y < Top + 32;
    };
    const auto Transparent = [&](int X, int Y) { return In(X, Y, 32, 32) || In(X, Y, 160, 32); };
    EXPECT_TRUE(ImageIs(Icon.Mask, [&](int X, int Y) { return Transparent(X, Y) ? White : Black; }));
    EXPECT_TRUE(ImageIs(Icon.Color, [&](int X, int Y) {
        if (Transparent(X, Y))
            return qRgb(0, 0, 0);
        return Quarter(X / 8, Y / 8);
    }));
}

TEST(IcoRead, TheLargestEntryIsChosen)
{
    // Entries: 16 x 16 red 32-bit, 48 x 48 blue 1-bit, 48 x 48 lime 8-bit with a grey ramp on
    // the bottom row, 48 x 48 yellow/teal/white 4-bit, 32 x 32 purple 32-bit. The three of
    // 48 x 48 tie on size; the most bits per pixel wins.
    TIconImages Icon;
    QString Error;
    ASSERT_TRUE(ReadIco(Fixture("multi.ico"), Icon, &Error)) << Error.toStdString();
    ASSERT_EQ(Icon.Color.size(), QSize(48, 48));
    EXPECT_TRUE(ImageIs(
        Icon.Color, [](int X, int Y) { return Y == 47 ? qRgb(4 * X, 4 * X, 4 * X) : qRgb(0, 255, 0); }));
    EXPECT_TRUE(ImageIs(Icon.Mask, NoMask));
}

TEST(IcoRead, AnAllZeroAlphaLeavesA32BitIconOpaque)
{
    // alpha_only.ico with every alpha byte cleared: an older 32-bit icon without alpha.
    QByteArray Data = Fixture("alpha_only.ico");
    for (int Pixel = 0; Pixel < 32 * 32; ++Pixel)
        Data[62 + 4 * Pixel + 3] = 0;
    TIconImages Icon;
    ASSERT_TRUE(ReadIco(Data, Icon));
    EXPECT_TRUE(ImageIs(Icon.Mask, NoMask));
    EXPECT_TRUE(ImageIs(Icon.Color, QuartersWithSquare(qRgb(255, 0, 0))));
}

struct TDamagedCase
{
    const char* Name;
    QByteArray Data;
    QString Reason; // a part of the error text
};

std::vector<TDamagedCase> DamagedCases()
{
    return {
        { "empty", QByteArray(), QStringLiteral("not an icon") },
        { "a_bitmap", QByteArray("BM\x36\x00\x00\x00\x00\x00", 8), QStringLiteral("not an icon") },
        { "cursor", Fixture("cursor.ico"), QStringLiteral("not an icon") },
        { "no_images", Fixture("no_images.ico"), QStringLiteral("no image") },
        { "directory_cut", Fixture("bits4.ico").left(20), QStringLiteral("truncated") },
        { "image_cut", Fixture("truncated.ico"), QStringLiteral("outside the file") },
        { "offset_past_end", Fixture("offset_past_end.ico"), QStringLiteral("outside the file") },
        { "size_past_end", Fixture("size_past_end.ico"), QStringLiteral("outside the file") },
        { "header_claims_3000_by_3000", Fixture("lying_size.ico"), QStringLiteral("shorter than its size") },
        { "wider_than_allowed", Fixture("too_large.ico"), QStringLiteral("too large") },
        { "7_bits_per_pixel", Fixture("bad_bit_count.ico"), QStringLiteral("not supported") },
        { "png_wider_than_allowed", Fixture("png_too_large.ico"), QStringLiteral("too large") },
        { "png_data_damaged", Fixture("png_damaged.ico"), QStringLiteral("damaged") },
    };
}

TEST(IcoRead, DamagedFilesFailAndLeaveTheIcon)
{
    for (const TDamagedCase& Case : DamagedCases()) {
        SCOPED_TRACE(Case.Name);
        TIconImages Icon;
        Icon.Color = QImage(2, 2, QImage::Format_RGB32);
        Icon.Color.fill(qRgb(1, 2, 3));
        Icon.Mask = QImage(2, 2, QImage::Format_RGB32);
        Icon.Mask.fill(White);
        const QImage ColorBefore = Icon.Color.copy();
        const QImage MaskBefore = Icon.Mask.copy();
        QString Error;
        EXPECT_FALSE(ReadIco(Case.Data, Icon, &Error));
        EXPECT_TRUE(Error.contains(Case.Reason)) << Error.toStdString();
        EXPECT_EQ(Icon.Color, ColorBefore);
        EXPECT_EQ(Icon.Mask, MaskBefore);
    }
}

TEST(IcoRead, EveryTruncationFails)
{
    for (const char* File : { "bits4.ico", "bits32.ico", "png256.ico", "multi.ico" }) {
        const QByteArray Data = Fixture(File);
        for (qsizetype Length = 0; Length < Data.size(); ++Length) {
            TIconImages Icon;
            ASSERT_FALSE(ReadIco(Data.left(Length), Icon)) << File << " cut at " << Length;
        }
    }
}

// A picture of random colours with a random mask; the colour under white mask pixels is kept.
TIconImages RandomIcon(int Width, int Height, quint32 Seed)
{
    QRandomGenerator Random(Seed);
    TIconImages Icon { QImage(Width, Height, QImage::Format_RGB32),
        QImage(Width, Height, QImage::Format_RGB32) };
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            Icon.Color.setPixel(X, Y, 0xFF000000 | Random.bounded(0x1000000u));
            Icon.Mask.setPixel(X, Y, Random.bounded(2) ? White : Black);
        }
    return Icon;
}

TEST(IcoWrite, ReadsBackExactly)
{
    for (const QSize Size : { QSize(1, 1), QSize(31, 7), QSize(32, 32), QSize(33, 17), QSize(255, 3),
             QSize(256, 256), QSize(300, 300) }) {
        SCOPED_TRACE(testing::Message() << Size.width() << "x" << Size.height());
        const TIconImages Icon = RandomIcon(Size.width(), Size.height(), Size.width() * 1000 + Size.height());
        const QByteArray Data = WriteIco(Icon);
        ASSERT_FALSE(Data.isEmpty());
        // One 24-bit entry; sizes of 256 and over are 0 in the directory, true in the header.
        const auto* Bytes = reinterpret_cast<const uchar*>(Data.constData());
        EXPECT_EQ(qFromLittleEndian<quint16>(Bytes + 2), 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(Bytes + 4), 1);
        EXPECT_EQ(Bytes[6], Size.width() >= 256 ? 0 : Size.width());
        EXPECT_EQ(Bytes[7], Size.height() >= 256 ? 0 : Size.height());
        EXPECT_EQ(qFromLittleEndian<quint16>(Bytes + 10), 1); // planes
        EXPECT_EQ(qFromLittleEndian<quint16>(Bytes + 12), 24);
        EXPECT_EQ(qFromLittleEndian<quint32>(Bytes + 14), Data.size() - 22);
        EXPECT_EQ(qFromLittleEndian<qint32>(Bytes + 22 + 4), Size.width());
        EXPECT_EQ(qFromLittleEndian<qint32>(Bytes + 22 + 8), 2 * Size.height());
        const qsizetype Rows = (Size.width() * 3 + 3) / 4 * 4 + (Size.width() + 31) / 32 * 4;
        EXPECT_EQ(Data.size(), 22 + 40 + Rows * Size.height());

        TIconImages Back;
        QString Error;
        ASSERT_TRUE(ReadIco(Data, Back, &Error)) << Error.toStdString();
        ASSERT_EQ(Back.Color.size(), Size);
        EXPECT_TRUE(ImageIs(Back.Color, [&](int X, int Y) { return Icon.Color.pixel(X, Y); }));
        EXPECT_TRUE(ImageIs(Back.Mask, [&](int X, int Y) { return Icon.Mask.pixel(X, Y); }));
    }
}

TEST(IcoWrite, BottomRowComesFirstAndRowsArePadded)
{
    // 3 x 2: the top row red, the bottom row blue; only the top-left pixel transparent.
    TIconImages Icon { QImage(3, 2, QImage::Format_RGB32), QImage(3, 2, QImage::Format_RGB32) };
    Icon.Color.fill(qRgb(255, 0, 0));
    for (int X = 0; X < 3; ++X)
        Icon.Color.setPixel(X, 1, qRgb(0, 0, 255));
    Icon.Mask.fill(Black);
    Icon.Mask.setPixel(0, 0, White);
    const QByteArray Data = WriteIco(Icon);
    const QByteArray Pixels = Data.mid(22 + 40);
    const QByteArray Expected(
        "\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\x00\x00" // bottom row, BGR, padded to 12
        "\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00"
        "\x00\x00\x00\x00" // mask, bottom row: opaque
        "\x80\x00\x00\x00", // mask, top row: the first pixel transparent
        32);
    EXPECT_EQ(Pixels.toHex(), Expected.toHex());
}

TEST(IcoWrite, WithoutAMaskEveryPixelIsOpaque)
{
    TIconImages Icon = RandomIcon(20, 10, 3);
    Icon.Mask = QImage();
    TIconImages Back;
    ASSERT_TRUE(ReadIco(WriteIco(Icon), Back));
    EXPECT_TRUE(ImageIs(Back.Mask, NoMask));
    EXPECT_TRUE(ImageIs(Back.Color, [&](int X, int Y) { return Icon.Color.pixel(X, Y); }));
}

// A picture written with a key colour gives the icon of its two images: the key's pixels
// transparent and black, the others as they are. It goes out a few rows at a time, and a device
// that refuses bytes, or memory that cannot be had, fails the write with the reason.
TEST(IcoWrite, APictureWithAKeyColourWritesTheIconOfItsTwoImages)
{
    const TIconImages Random = RandomIcon(300, 301, 9);
    QImage Picture = Random.Color.copy();
    TIconImages Expected { Random.Color.copy(), Random.Mask.copy() };
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            const bool Transparent = Random.Mask.pixel(X, Y) == White;
            Picture.setPixel(X, Y,
                Transparent ? White : (Picture.pixel(X, Y) == White ? 0xFFFFFFFE : Picture.pixel(X, Y)));
            Expected.Color.setPixel(X, Y, Transparent ? Black : Picture.pixel(X, Y));
        }
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    QString Error;
    ASSERT_TRUE(WriteIco(Picture, White, Buffer, &Error)) << Error.toStdString();
    EXPECT_EQ(Data, WriteIco(Expected));

    TTrickleDevice Refusing(QByteArray(), 1000, 5000);
    Refusing.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WriteIco(Picture, White, Refusing, &Error));
    EXPECT_EQ(Error, QStringLiteral("The file could not be written."));
    QBuffer Unused;
    Unused.open(QIODevice::WriteOnly);
    const TMemoryShortage NoMemory;
    EXPECT_FALSE(WriteIco(Picture, White, Unused, &Error));
    EXPECT_EQ(Error, QLatin1String(NotEnoughMemory));
    EXPECT_EQ(Unused.size(), 0) << "nothing written";
}

TEST(IcoWrite, RefusesWhatItCannotWrite)
{
    TIconImages Mismatched = RandomIcon(8, 8, 1);
    Mismatched.Mask = QImage(7, 8, QImage::Format_RGB32);
    EXPECT_TRUE(WriteIco(Mismatched).isEmpty());
    EXPECT_TRUE(WriteIco(TIconImages()).isEmpty());
}

} // namespace
