// Picture files: new, load and save of each kind with their flags and events, the kind taken
// from the extension without regard to case, the icon's white transparency, the JPEG quality,
// and damaged or unwritable files that change nothing.
#include "PictureTestSupport.h"

#include "TestSupport.h"
#include "platform/Files.h"
#include "platform/IcoCodec.h"
#include "platform/PictureMemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A picture with four coloured quadrants and some white pixels.
TBitmap Quadrants(int W, int H)
{
    // Red top-left, blue top-right and black bottom-left quarter; the bottom-right quarter stays
    // white. Halves use integer division, so 32 splits at 16.
    TBitmap B = SolidBitmap(W, H, clWhite);
    B.Canvas().Brush().SetColor(clRed);
    B.Canvas().FillRect(Rect(0, 0, W / 2, H / 2));
    B.Canvas().Brush().SetColor(clBlue);
    B.Canvas().FillRect(Rect(W / 2, 0, W, H / 2));
    B.Canvas().Brush().SetColor(clBlack);
    B.Canvas().FillRect(Rect(0, H / 2, W / 2, H));
    return B;
}

QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

bool Near(TColor A, TColor B, int Tolerance)
{
    // True when red, green and blue each differ by at most Tolerance, which JPEG needs.
    return std::abs(GetRValue(A) - GetRValue(B)) <= Tolerance
        && std::abs(GetGValue(A) - GetGValue(B)) <= Tolerance
        && std::abs(GetBValue(A) - GetBValue(B)) <= Tolerance;
}

// The state a failed load must leave unchanged: size, file name, undo, undo text, Modified,
// CanScale and the pixel at (0,0).
struct TLoadedState
{
    int Width;
    int Height;
    QString Filnavn;
    bool CanUndo;
    QString InfoString;
    bool Modified;
    bool CanScale;
    TColor Corner;
};

TLoadedState StateOf(const TImagePic& Pic)
{
    return { Pic.Picture().Width(), Pic.Picture().Height(), Pic.Filnavn(), Pic.CanUndo(), Pic.InfoString(),
        Pic.Modified(), Pic.CanScale(), Pic.Picture().Canvas().Pixels(0, 0) };
}

void ExpectSameState(const TLoadedState& A, const TLoadedState& B, const QString& What)
{
    // Compares each field and labels any failure with What.
    EXPECT_EQ(A.Width, B.Width) << What.toStdString();
    EXPECT_EQ(A.Height, B.Height) << What.toStdString();
    EXPECT_EQ(A.Filnavn, B.Filnavn) << What.toStdString();
    EXPECT_EQ(A.CanUndo, B.CanUndo) << What.toStdString();
    EXPECT_EQ(A.InfoString, B.InfoString) << What.toStdString();
    EXPECT_EQ(A.Modified, B.Modified) << What.toStdString();
    EXPECT_EQ(A.CanScale, B.CanScale) << What.toStdString();
    EXPECT_EQ(A.Corner, B.Corner) << What.toStdString();
}

} // namespace

TEST(PictureFiles, NewBitmapStartsABlankPictureWithoutUndo)
{
    TImagePic Pic;
    Pic.SetAutoDim(true);
    Pic.SetPapirfarve(clYellow);
    Pic.SetPenColor(clRed);
    TEventLog Log;
    Log.Attach(Pic);
    ASSERT_TRUE(Pic.NewBitmap(30, 20));
    EXPECT_EQ(Pic.width(), 30);
    EXPECT_EQ(Pic.height(), 20);
    // The new picture is filled with the Papirfarve.
    EXPECT_TRUE(AreaIs(Pic.Picture(), Rect(0, 0, 30, 20), clYellow));
    EXPECT_EQ(Pic.Picture().Canvas().Pen().Color(), clRed) << "the canvas takes the control's settings";
    EXPECT_EQ(Pic.Picture().PixelFormat(), pfDevice);
    EXPECT_FALSE(Pic.Modified());
    EXPECT_TRUE(Pic.CanEdit());
    EXPECT_TRUE(Pic.CanScale());
    EXPECT_FALSE(Pic.CanUndo());
    EXPECT_TRUE(Pic.Filnavn().isEmpty());
    // A new picture has no object, ObjektNr -1, and sends only Objekt 0 -1.
    EXPECT_EQ(Pic.ObjektNr(), -1);
    EXPECT_EQ(Pic.FR, Rect(0, 0, 30, 20));
    EXPECT_FALSE(Pic.Selected());
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1"));
    // A second new picture saves no undo state either.
    Pic.NewBitmap(10, 10);
    EXPECT_FALSE(Pic.CanUndo());
}

TEST(PictureFiles, NewBitmapWithoutASizeOnlyRemovesTheFocus)
{
    // Zero or negative sides and a side of 40000 are refused.
    const int Sizes[][2] = { { 0, 50 }, { 50, 0 }, { -3, 10 }, { 40000, 10 } };
    for (const auto& S : Sizes) {
        auto Pic = MakePic(40, 30, clRed);
        Pic->NewFocusRect(1, 1, 10, 10);
        TEventLog Log;
        Log.Attach(*Pic);
        EXPECT_FALSE(Pic->NewBitmap(S[0], S[1]));
        // The focus is removed even though the picture stays.
        EXPECT_FALSE(Pic->Selected());
        EXPECT_EQ(Pic->Picture().Width(), 40);
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(0, 0), clRed);
        EXPECT_TRUE(Log.Lines.isEmpty());
    }
}

TEST(PictureFiles, EachKindSavesAndLoadsWhateverTheCaseOfItsExtension)
{
    struct Case
    {
        const char* Name;
        int Tolerance; // JPEG is not exact
    };
    // Each extension appears in lower, upper and mixed case.
    const Case Cases[]
        = { { "hus.bmp", 0 }, { "HUS.BMP", 0 }, { "foto.jpg", 8 }, { "FOTO.JPG", 8 }, { "foto.Jpeg", 8 },
              { "ikon.ico", 0 }, { "IKON.ICO", 0 }, { "tegning.png", 0 }, { "TEGNING.Png", 0 } };
    QTemporaryDir Dir;
    for (const Case& C : Cases) {
        const QString Name = Dir.filePath(QString::fromUtf8(C.Name));
        auto Saver = MakePic(32, 32);
        Saver->SetPicture(Quadrants(32, 32));
        Saver->SetModified(true);
        ASSERT_TRUE(Saver->SaveBitmap(Name)) << C.Name << ": " << Saver->FileError().toStdString();
        // Saving sets Filnavn to the saved name and clears Modified.
        EXPECT_EQ(Saver->Filnavn(), Name);
        EXPECT_FALSE(Saver->Modified());
        EXPECT_TRUE(Saver->CanScale());

        auto Loader = MakePic(5, 5);
        TEventLog Log;
        Log.Attach(*Loader);
        Loader->OnLoad
            = [&](TImageCurs*, int B, int H) { Log.Add(QStringLiteral("Load %1 %2").arg(B).arg(H)); };
        ASSERT_TRUE(Loader->LoadBitmap(Name)) << C.Name;
        // Loading sends the object event before Load 32 32.
        EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1|Load 32 32")) << C.Name;
        EXPECT_EQ(Loader->Filnavn(), Name);
        EXPECT_FALSE(Loader->Modified());
        EXPECT_TRUE(Loader->CanEdit());
        EXPECT_TRUE(Loader->CanScale());
        const struct
        {
            int X, Y;
            TColor Color;
        } Probes[] = { { 3, 3, clRed }, { 28, 3, clBlue }, { 3, 28, clBlack }, { 28, 28, clWhite } };
        for (const auto& P : Probes)
            EXPECT_TRUE(Near(Loader->Picture().Canvas().Pixels(P.X, P.Y), P.Color, C.Tolerance))
                << C.Name << " at " << P.X << "," << P.Y;
    }
}

TEST(PictureFiles, APictureOpenedWithAnUpperCaseNameIsSavedBackInPlace)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("FOTO.JPG"));
    auto Pic = MakePic(16, 16, clRed);
    ASSERT_TRUE(Pic->SaveBitmap(Name));
    ASSERT_TRUE(Pic->LoadBitmap(Name));
    Pic->Picture().Canvas().Brush().SetColor(clBlue);
    Pic->Picture().Canvas().FillRect(Rect(0, 0, 16, 16));
    // Filnavn keeps the upper-case name as given, so saving to it overwrites the same file.
    ASSERT_TRUE(Pic->SaveBitmap(Pic->Filnavn()));
    auto Check = MakePic(2, 2);
    ASSERT_TRUE(Check->LoadBitmap(Name));
    EXPECT_TRUE(Near(Check->Picture().Canvas().Pixels(8, 8), clBlue, 8));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("FOTO.jpg")))) << "no second file beside it";
}

TEST(PictureFiles, OtherExtensionsAreNeitherReadNorWritten)
{
    QTemporaryDir Dir;
    const QString BmpName = Dir.filePath(QStringLiteral("ok.bmp"));
    auto Pic = MakePic(8, 8, clRed);
    ASSERT_TRUE(Pic->SaveBitmap(BmpName));
    // An unknown extension, bmp followed by another extension, a bare bmp with no full stop, and
    // jpg with one letter more.
    const QString Names[] = { QStringLiteral("x.gif"), QStringLiteral("x.bmp.txt"), QStringLiteral("bmp"),
        QStringLiteral("x.jpgx") };
    for (const QString& N : Names) {
        Pic->SetModified(true);
        // A refused save writes no file and keeps Modified and the earlier file name.
        EXPECT_FALSE(Pic->SaveBitmap(Dir.filePath(N))) << N.toStdString();
        EXPECT_FALSE(QFile::exists(Dir.filePath(N))) << N.toStdString();
        EXPECT_TRUE(Pic->Modified());
        EXPECT_EQ(Pic->Filnavn(), BmpName);
        // A real bitmap under a name without a picture extension is not read either.
        ASSERT_TRUE(QFile::copy(BmpName, Dir.filePath(QStringLiteral("copy_") + N)));
        // The same real bitmap under each name with copy_ in front is not loaded either.
        EXPECT_FALSE(Pic->LoadBitmap(Dir.filePath(QStringLiteral("copy_") + N))) << N.toStdString();
    }
    // A full stop in a folder name does not make the file a bitmap.
    QDir(Dir.path()).mkdir(QStringLiteral("mine.bmp"));
    ASSERT_TRUE(QFile::copy(BmpName, Dir.filePath(QStringLiteral("mine.bmp/hus"))));
    EXPECT_FALSE(Pic->LoadBitmap(Dir.filePath(QStringLiteral("mine.bmp/hus"))));
    ASSERT_TRUE(QFile::copy(BmpName, Dir.filePath(QStringLiteral("mine.bmp/hus.bmp"))));
    // Only the file's own name decides the kind: hus inside the folder mine.bmp is refused, and
    // hus.bmp there is loaded.
    EXPECT_TRUE(Pic->LoadBitmap(Dir.filePath(QStringLiteral("mine.bmp/hus.bmp"))));
}

TEST(PictureFiles, JpegQualityReachesTheFile)
{
    QTemporaryDir Dir;
    auto Pic = MakePic(64, 64);
    // Fine detail that a low quality cannot keep.
    for (int Y = 0; Y < 64; ++Y)
        for (int X = 0; X < 64; ++X)
            Pic->Picture().Canvas().SetPixels(
                X, Y, RGB((X * 37) & 255, (Y * 91) & 255, ((X ^ Y) * 13) & 255));
    Pic->SetJpgKvalitet(5);
    ASSERT_TRUE(Pic->SaveBitmap(Dir.filePath(QStringLiteral("low.jpg"))));
    Pic->SetJpgKvalitet(100);
    ASSERT_TRUE(Pic->SaveBitmap(Dir.filePath(QStringLiteral("high.jpg"))));
    const qint64 Low = QFileInfo(Dir.filePath(QStringLiteral("low.jpg"))).size();
    const qint64 High = QFileInfo(Dir.filePath(QStringLiteral("high.jpg"))).size();
    // The quality 5 file must be under a third of the size of the quality 100 file.
    EXPECT_LT(Low * 3, High) << Low << " against " << High;
}

TEST(PictureFiles, IconsKeepWhiteAsTheirTransparentColourBothWays)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("ikon.ico"));
    auto Pic = MakePic(16, 16, clWhite);
    Pic->Picture().Canvas().SetPixels(2, 3, clBlack);
    Pic->Picture().Canvas().SetPixels(4, 5, clRed);
    ASSERT_TRUE(Pic->SaveBitmap(Name));

    TIconImages Icon;
    ASSERT_TRUE(ReadIco(FileBytes(Name), Icon));
    // The icon's images hold Qt RGB values, and masking with 0xFFFFFF drops the alpha byte; white
    // in the picture is stored as white in the mask over black in the colour image.
    EXPECT_EQ(Icon.Mask.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "white is transparent";
    EXPECT_EQ(Icon.Color.pixel(0, 0) & 0xFFFFFF, 0u) << "and black in the colour image";
    EXPECT_EQ(Icon.Mask.pixel(2, 3) & 0xFFFFFF, 0u) << "black is opaque";
    EXPECT_EQ(Icon.Mask.pixel(4, 5) & 0xFFFFFF, 0u);
    // In Qt's order red is 0xFF0000, with red in the high byte, unlike TColor.
    EXPECT_EQ(Icon.Color.pixel(4, 5) & 0xFFFFFF, 0xFF0000u);

    auto Back = MakePic(2, 2);
    ASSERT_TRUE(Back->LoadBitmap(Name));
    // Reading back turns the transparent pixels into white again.
    EXPECT_EQ(Back->Picture().Canvas().Pixels(0, 0), clWhite);
    EXPECT_EQ(Back->Picture().Canvas().Pixels(2, 3), clBlack);
    EXPECT_EQ(Back->Picture().Canvas().Pixels(4, 5), clRed);
}

TEST(PictureFiles, AFailedLoadChangesNothingAndLeavesTheFileAlone)
{
    // Damaged BMP, JPEG and ICO files kept with the tests.
    const char* Fixtures[] = { "bmp/damaged-truncated.bmp", "bmp/damaged-zero-height.bmp",
        "bmp/damaged-not-bmp.bmp", "jpeg/truncated.jpg", "jpeg/claims_huge.jpg", "ico/truncated.ico",
        "ico/no_images.ico", "ico/too_large.ico" };
    QTemporaryDir Dir;
    for (const char* Fixture : Fixtures) {
        // Each fixture is copied into the temporary folder under its own file name.
        const QString Name = Dir.filePath(QFileInfo(QString::fromUtf8(Fixture)).fileName());
        ASSERT_TRUE(QFile::copy(FixturePath(QString::fromUtf8(Fixture)), Name)) << Fixture;
        const QByteArray Before = FileBytes(Name);

        auto Pic = MakePic(12, 9, clRed);
        // The save gives the control a file name; the blue pixel and Modified then make a state
        // that differs from that file, so a load that changed anything would show.
        ASSERT_TRUE(Pic->SaveBitmap(Dir.filePath(QStringLiteral("mine.bmp"))));
        Pic->Picture().Canvas().SetPixels(0, 0, clBlue);
        Pic->SetModified(true);
        const TLoadedState Was = StateOf(*Pic);
        TEventLog Log;
        Log.Attach(*Pic);
        int Loads = 0;
        Pic->OnLoad = [&](TImageCurs*, int, int) { ++Loads; };
        EXPECT_FALSE(Pic->LoadBitmap(Name)) << Fixture;
        ExpectSameState(StateOf(*Pic), Was, QString::fromUtf8(Fixture));
        EXPECT_FALSE(Pic->FileError().isEmpty()) << Fixture;
        EXPECT_TRUE(Log.Lines.isEmpty()) << Fixture;
        EXPECT_EQ(Loads, 0);
        // The failed read leaves the file's bytes as they were.
        EXPECT_EQ(FileBytes(Name), Before) << Fixture;
        // InitBitmap refuses the same file and changes nothing either.
        EXPECT_FALSE(Pic->InitBitmap(Name)) << Fixture;
        ExpectSameState(StateOf(*Pic), Was, QString::fromUtf8(Fixture));
    }
}

TEST(PictureFiles, AMissingFileIsNotLoaded)
{
    auto Pic = MakePic(12, 9, clRed);
    // A path in a folder that does not exist: no undo state, and the 12 wide picture stays.
    EXPECT_FALSE(Pic->LoadBitmap(QStringLiteral("/nonexistent/folder/x.bmp")));
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_EQ(Pic->Picture().Width(), 12);
}

TEST(PictureFiles, LoadingOverAPictureKeepsItAsTheUndoState)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("a.bmp"));
    for (TSprogtype Sprog : { stDansk, stEngelsk }) {
        auto Pic = MakePic(10, 10, clRed);
        ASSERT_TRUE(Pic->SaveBitmap(Name));
        Pic->SetSprog(Sprog);
        // Loading over a picture saves it as the undo state, with the plain undo text of the
        // language.
        ASSERT_TRUE(Pic->LoadBitmap(Name));
        EXPECT_TRUE(Pic->CanUndo());
        EXPECT_EQ(
            Pic->InfoString(), Sprog == stEngelsk ? QStringLiteral("Undo") : QStringLiteral("Annuller"));
        // Loading into a control without a picture saves no undo state.
        TImagePic Empty;
        ASSERT_TRUE(Empty.LoadBitmap(Name));
        EXPECT_FALSE(Empty.CanUndo());
    }
}

TEST(PictureFiles, LoadRemovesTheFocusAndTheObject)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("a.bmp"));
    auto Pic = MakePic(30, 30, clRed);
    ASSERT_TRUE(Pic->SaveBitmap(Name));
    Pic->show();
    // A shown focus is on before the load.
    Pic->NewFocusRect(2, 2, 20, 20);
    ASSERT_TRUE(Pic->LoadBitmap(Name));
    EXPECT_FALSE(Pic->Selected());
    EXPECT_FALSE(Pic->Blinking());
    EXPECT_EQ(Pic->ObjektNr(), -1);
    EXPECT_EQ(Pic->FR, Rect(0, 0, 30, 30));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
}

TEST(PictureFiles, AFailedWriteReportsFalseAndChangesNoFlag)
{
    QTemporaryDir Dir;
    const QString Existing = Dir.filePath(QStringLiteral("kept.bmp"));
    auto Pic = MakePic(10, 10, clRed);
    ASSERT_TRUE(Pic->SaveBitmap(Existing));
    const QByteArray Before = FileBytes(Existing);
    Pic->SetModified(true);
    // A folder that does not exist, and a place no file can be made in.
    for (const QString& Name : { Dir.filePath(QStringLiteral("no/such/folder/x.bmp")),
             QStringLiteral("/proc/x.jpg"), QStringLiteral("/proc/x.ico") }) {
        // Each failed save sets a FileError and keeps Modified and the file name from the last
        // good save.
        EXPECT_FALSE(Pic->SaveBitmap(Name)) << Name.toStdString();
        EXPECT_FALSE(Pic->FileError().isEmpty());
        EXPECT_TRUE(Pic->Modified());
        EXPECT_EQ(Pic->Filnavn(), Existing);
    }
    // An empty picture writes nothing over an existing file.
    TImagePic Empty;
    // A control with no picture refuses to save, and the existing file keeps its bytes.
    EXPECT_FALSE(Empty.SaveBitmap(Existing));
    EXPECT_EQ(FileBytes(Existing), Before);
}

// Every allocation of the writers is checked: without memory a save of each kind fails with
// the reason, changes no flag and leaves the file that was there.
TEST(PictureFiles, ASaveWithoutMemoryFailsAndLeavesTheOldFile)
{
    QTemporaryDir Dir;
    for (const char* Ext : { "ico", "bmp", "jpg" }) {
        const QString Name = Dir.filePath(QStringLiteral("kept.") + QLatin1String(Ext));
        auto Pic = MakePic(40, 30, clRed);
        ASSERT_TRUE(Pic->SaveBitmap(Name)) << Ext;
        const QByteArray Before = FileBytes(Name);
        Pic->SetPicture(Quadrants(40, 30));
        Pic->SetModified(true);
        {
            // While NoMemory exists allocations fail; it ends at the closing brace, before the
            // checks below.
            const TMemoryShortage NoMemory;
            EXPECT_FALSE(Pic->SaveBitmap(Name)) << Ext;
        }
        // The error is the NotEnoughMemory text.
        EXPECT_EQ(Pic->FileError(), QLatin1String(NotEnoughMemory)) << Ext;
        EXPECT_TRUE(Pic->Modified()) << Ext;
        EXPECT_EQ(FileBytes(Name), Before) << Ext;
        // With memory again the same save succeeds, and the file now holds the quadrants, so its
        // bytes differ.
        ASSERT_TRUE(Pic->SaveBitmap(Name)) << Ext << ": with memory again";
        EXPECT_NE(FileBytes(Name), Before) << Ext;
    }
}

TEST(PictureFiles, InitBitmapReadsQuietly)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("a.bmp"));
    auto Saver = MakePic(25, 15, clBlue);
    ASSERT_TRUE(Saver->SaveBitmap(Name));
    // A red 10 x 10 control reads the blue 25 x 15 file.
    auto Pic = MakePic(10, 10, clRed);
    TEventLog Log;
    Log.Attach(*Pic);
    ASSERT_TRUE(Pic->InitBitmap(Name));
    // InitBitmap sends no event and saves no undo state, but takes the file's size and name and
    // leaves the picture unmodified, editable and scalable.
    EXPECT_TRUE(Log.Lines.isEmpty());
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_EQ(Pic->width(), 25);
    EXPECT_EQ(Pic->FR, Rect(0, 0, 25, 15));
    EXPECT_EQ(Pic->Filnavn(), Name);
    EXPECT_TRUE(Pic->CanScale());
    EXPECT_TRUE(Pic->CanEdit());
    EXPECT_FALSE(Pic->Modified());
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(24, 14), clBlue);
}

TEST(PictureFiles, ScaleFromFileDecidesWhetherScalingIsPossible)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("a.bmp"));
    TImagePic Empty;
    Empty.SetScaleFraFil(false);
    // With no picture, CanScale is false even with the flag off.
    EXPECT_FALSE(Empty.CanScale()) << "an empty picture cannot be scaled";

    auto Pic = MakePic(10, 10);
    Pic->SetScaleFraFil(true);
    // With the flag set, CanScale needs the file named by Filnavn to exist; before any save there
    // is no name.
    EXPECT_FALSE(Pic->CanScale()) << "no file to scale from";
    ASSERT_TRUE(Pic->SaveBitmap(Name));
    // The flag is set again after the save and after the removal: CanScale follows the file as it
    // is at that call.
    Pic->SetScaleFraFil(true);
    EXPECT_TRUE(Pic->CanScale());
    QFile::remove(Name);
    Pic->SetScaleFraFil(true);
    EXPECT_FALSE(Pic->CanScale());
    Pic->SetScaleFraFil(false);
    // Without the flag, a picture can be scaled even though its file is gone.
    EXPECT_TRUE(Pic->CanScale());
    ASSERT_TRUE(Pic->NewBitmap(5, 5));
    EXPECT_TRUE(Pic->CanScale());
    Pic->SetScaleFraFil(true);
    // With the flag set before NewBitmap the new picture cannot be scaled; with it cleared, as
    // just before, it can.
    ASSERT_TRUE(Pic->NewBitmap(5, 5));
    EXPECT_FALSE(Pic->CanScale());
}
