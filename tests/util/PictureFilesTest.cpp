// The one rule for a picture file's kind and the one reader of picture files.
#include "util/PictureFiles.h"

#include "platform/Files.h"
#include "platform/IcoCodec.h"
#include "platform/JpegCodec.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests read every pixel back as C. That relies on SetSize filling the new area with the brush
// colour that is set just before it.
TBitmap Solid(int W, int H, TColor C)
{
    TBitmap B;
    B.Canvas().Brush().SetColor(C);
    B.SetSize(W, H);
    return B;
}

} // namespace

TEST(PictureKinds, TheKindIsTheExtensionAfterTheLastDotInAnyCase)
{
    const struct
    {
        const char* Name;
        TPictureKind Kind;
    } Cases[] = {
        { "hus.bmp", TPictureKind::Bmp },
        { "HUS.BMP", TPictureKind::Bmp },
        { "PHOTO.JPG", TPictureKind::Jpeg },
        { "my.photo.jpg", TPictureKind::Jpeg },
        { "ferie.Jpeg", TPictureKind::Jpeg },
        { "C:\\Billeder\\ikon.ICO", TPictureKind::Ico },
        { "/home/a.b/hus.bmp", TPictureKind::Bmp },
        { "/home/a.bmp/hus", TPictureKind::None },
        { "hus.bmp.bak", TPictureKind::None },
        { "hus.png", TPictureKind::Png },
        { "Skærm.PNG", TPictureKind::Png },
        { "hus.gif", TPictureKind::None },
        { "hus.", TPictureKind::None },
        { "bmp", TPictureKind::None },
        { "", TPictureKind::None },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PictureKindOf(QString::fromUtf8(Case.Name)), Case.Kind) << Case.Name;
}

TEST(PictureKinds, AFolderListingOfPicturesFindsEveryKindInAnyCase)
{
    QTemporaryDir Dir;
    const QStringList Pictures = { "a.bmp", "b.JPG", "c.Jpeg", "d.ico", "e.png", "f.PNG" };
    // The three extra names check that the patterns reject an unknown kind, a picture extension
    // followed by another one, and a name that is only an extension.
    for (const QString& Name : Pictures + QStringList { "g.gif", "h.png.txt", "png" })
        ASSERT_TRUE(WriteFileAtomically(Dir.filePath(Name), QByteArray("x")));
    // The patterns match all five extensions in any case. Sorting by name gives exactly the
    // Pictures list in its written order.
    EXPECT_EQ(QDir(Dir.path()).entryList(PictureFilePatterns(), QDir::Files, QDir::Name), Pictures);
    EXPECT_EQ(PictureExtensions(), (QStringList { "bmp", "jpg", "jpeg", "ico", "png" }));
}

TEST(PictureKinds, EachKindIsReadAndAnIconsTransparentPixelsTakeTheColourAsked)
{
    QTemporaryDir Dir;
    // An upper-case BMP extension and a jpeg name with an extra dot must each reach the right
    // reader.
    ASSERT_TRUE(Solid(3, 2, clBlue).SaveToFile(Dir.filePath(QStringLiteral("a.BMP"))));
    QByteArray Jpeg;
    ASSERT_TRUE(WriteJpeg(Solid(5, 4, clWhite).Image(), 95, Jpeg));
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("b.c.jpeg")), Jpeg));
    // Black where the mask is white is transparent; black where it is black stays black.
    TIconImages Icon { Solid(2, 1, clBlack).Image(), Solid(2, 1, clBlack).Image() };
    // Only pixel (0,0) of the mask is made white. Pixel (1,0) stays black in both the image and
    // the mask, as the control.
    Icon.Mask.setPixel(0, 0, 0xFFFFFFFF);
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("d.ico")), WriteIco(Icon)));

    TBitmap B;
    ASSERT_TRUE(LoadPictureFile(Dir.filePath(QStringLiteral("a.BMP")), B));
    EXPECT_EQ(B.Width(), 3);
    EXPECT_EQ(B.Canvas().Pixels(2, 1), clBlue);
    ASSERT_TRUE(LoadPictureFile(Dir.filePath(QStringLiteral("b.c.jpeg")), B));
    EXPECT_EQ(B.Width(), 5);
    EXPECT_EQ(B.Height(), 4);
    // Two different colours show that the transparent pixel takes whatever IconTransparent holds,
    // not one fixed colour.
    for (TColor Transparent : { clWhite, TColor(0x0080C0C0) }) {
        TPictureReading How;
        How.IconTransparent = Transparent;
        ASSERT_TRUE(LoadPictureFile(Dir.filePath(QStringLiteral("d.ico")), B, How));
        EXPECT_EQ(B.Canvas().Pixels(0, 0), Transparent);
        EXPECT_EQ(B.Canvas().Pixels(1, 0), clBlack);
    }
}

TEST(PictureKinds, AFileThatCannotBeReadLeavesTheTargetAsItWas)
{
    QTemporaryDir Dir;
    QByteArray Jpeg;
    ASSERT_TRUE(WriteJpeg(Solid(5, 4, clWhite).Image(), 95, Jpeg));
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("whole.jpg")), Jpeg));
    // The first 30 bytes of a valid JPEG give a truncated file.
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("cut.jpg")), Jpeg.left(30)));
    // JPEG bytes under png and bmp names: the extension picks the reader, and that reader must
    // fail on the content.
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("jpeg.png")), Jpeg));
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("jpeg.bmp")), Jpeg));
    const struct
    {
        const char* Name;
        qint64 MaxFileBytes;
    } Cases[] = {
        { "missing.jpg", qint64(2) << 30 },
        { "cut.jpg", qint64(2) << 30 },
        { "jpeg.png", qint64(2) << 30 },
        { "jpeg.bmp", qint64(2) << 30 },
        { "whole.jpg", 100 },
    };
    for (const auto& Case : Cases) {
        // Each case starts from a 1x1 red target, so any partial load would show as a changed
        // width or pixel.
        TBitmap B = Solid(1, 1, clRed);
        QString Error;
        TPictureReading How;
        How.MaxFileBytes = Case.MaxFileBytes;
        EXPECT_FALSE(LoadPictureFile(Dir.filePath(QString::fromLatin1(Case.Name)), B, How, &Error))
            << Case.Name;
        EXPECT_FALSE(Error.isEmpty()) << Case.Name;
        EXPECT_EQ(B.Width(), 1) << Case.Name;
        EXPECT_EQ(B.Canvas().Pixels(0, 0), clRed) << Case.Name;
    }
}
