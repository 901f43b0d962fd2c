/*
 * Loads and saves TBitmap through files and byte arrays, using the BMP fixtures. The fixture
 * starts every test with a 3 x 2 bitmap, a known pixel and a 4-bit format with a one-entry
 * palette. No fixture file has these values, so ExpectUnchanged can tell whether a failed load or
 * save left any trace.
 */
#include "platform/Graphics.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString BmpFixture(const char* Name)
{
    return FixturePath(QStringLiteral("bmp/") + QLatin1String(Name));
}

// A 3 x 2 bitmap that a failed load must leave exactly as it is.
class BitmapFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Bitmap.SetSize(3, 2);
        Bitmap.Image().fill(qRgb(1, 2, 3));
        TFileFormat Format;
        Format.PixelFormat = pf4bit;
        // A single palette entry tells this format apart from any loaded 8-bit format, which comes
        // with 256 entries.
        Format.Palette = { qRgb(1, 2, 3) };
        Bitmap.SetFileFormat(Format);
    }

    void ExpectUnchanged() const
    {
        EXPECT_EQ(Bitmap.Width(), 3);
        EXPECT_EQ(Bitmap.Height(), 2);
        EXPECT_EQ(Bitmap.Image().pixel(2, 1), qRgb(1, 2, 3));
        EXPECT_EQ(Bitmap.PixelFormat(), pf4bit);
        EXPECT_EQ(Bitmap.FileFormat().Palette.size(), 1u);
    }

    TBitmap Bitmap;
};

TEST_F(BitmapFiles, LoadingReplacesPixelsAndFormat)
{
    QString Error;
    ASSERT_TRUE(Bitmap.LoadFromFile(BmpFixture("rle8.bmp"), &Error)) << Error.toStdString();
    EXPECT_EQ(Bitmap.Width(), 7);
    EXPECT_EQ(Bitmap.Height(), 5);
    EXPECT_EQ(Bitmap.Image().format(), QImage::Format_RGB32);
    // The source pattern gives odd rows the colour (30X+5, 50Y, 255-30X), so at X=0, Y=1 the value
    // is (5, 50, 255).
    EXPECT_EQ(Bitmap.Image().pixel(0, 1), qRgb(5, 50, 255)); // the odd rows' first colour
    EXPECT_EQ(Bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(Bitmap.FileFormat().Palette.size(), 256u);
}

TEST_F(BitmapFiles, AFailedLoadLeavesTheBitmapAsItWas)
{
    // The missing file covers the open failure, and the others cover decoding failures.
    const char* Damaged[] = { "damaged-truncated.bmp", "damaged-huge-rows.bmp", "damaged-rle8-truncated.bmp",
        "no-such-file.bmp" };
    for (const char* Name : Damaged) {
        SCOPED_TRACE(Name);
        QString Error;
        EXPECT_FALSE(Bitmap.LoadFromFile(BmpFixture(Name), &Error));
        EXPECT_FALSE(Error.isEmpty());
        ExpectUnchanged();
    }
    // Only the two signature bytes, with no header after them.
    EXPECT_FALSE(Bitmap.LoadFromData(QByteArray("BM")));
    ExpectUnchanged();
}

TEST_F(BitmapFiles, SavingWritesTheFileAndKeepsTheFormat)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TBitmap Source;
    ASSERT_TRUE(Source.LoadFromFile(BmpFixture("4bit.bmp")));
    const QString Name = Dir.filePath(QStringLiteral("out.bmp"));
    QString Error;
    ASSERT_TRUE(Source.SaveToFile(Name, &Error)) << Error.toStdString();
    QFile Written(Name);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    // The file must hold exactly the bytes that SaveToData gives, so both ways of saving share one
    // encoding.
    EXPECT_EQ(Written.readAll(), Source.SaveToData());
    ASSERT_TRUE(Bitmap.LoadFromFile(Name));
    EXPECT_EQ(Bitmap.PixelFormat(), pf4bit);
    EXPECT_EQ(Bitmap.Image(), Source.Image());
}

TEST_F(BitmapFiles, AFailedSaveIsReported)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    QString Error;
    // QTemporaryDir makes no "missing" folder, so opening the file fails, and the test checks that
    // no partial file is left.
    const QString NoFolder = Dir.filePath(QStringLiteral("missing/out.bmp"));
    EXPECT_FALSE(Bitmap.SaveToFile(NoFolder, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(QFile::exists(NoFolder));

    TBitmap Empty;
    Error.clear();
    const QString Name = Dir.filePath(QStringLiteral("empty.bmp"));
    // An empty bitmap has nothing to encode, so saving it must also fail with a reason and write
    // no file.
    EXPECT_FALSE(Empty.SaveToFile(Name, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(QFile::exists(Name));
}

} // namespace
