// Scaling (also from the file), mirroring and rotating, and moving the object, the focus
// area and the whole picture, with their events and undo.
#include "PictureTestSupport.h"

#include "TestSupport.h"
#include "platform/PictureMemory.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A picture whose every pixel is distinct: red = x, green = y.
TBitmap Gradient(int W, int H)
{
    // The picture starts black and then every pixel is set. Red and green each fit in 0 to 255, so
    // any size up to 256 x 256 keeps every pixel distinct.
    TBitmap B = SolidBitmap(W, H, clBlack);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            B.Canvas().SetPixels(X, Y, RGB(X, Y, 0));
    return B;
}

// Each test starts with a 40 x 30 white picture. Pic may be replaced inside a test, so Watch has
// to be called again after that.
struct TManiFixture : ::testing::Test
{
    std::unique_ptr<TImagePic> Pic = MakePic(40, 30, clWhite);
    TEventLog Log;

    void Watch()
    {
        // The log is attached to the current Pic, so events from a picture made later are not seen
        // until Watch runs again.
        Log.Attach(*Pic);
        // OnScale writes into the same log, so its place among the other events can be checked in
        // one string.
        Pic->OnScale = [this](TImageCurs*, int W, int H, double Procent) {
            Log.Add(QStringLiteral("Scale %1 %2 %3").arg(W).arg(H).arg(Procent));
        };
    }
    TColor At(int X, int Y) const { return Pic->Picture().Canvas().Pixels(X, Y); }
    QSize Size() const { return QSize(Pic->Picture().Width(), Pic->Picture().Height()); }
    // A 5 x 5 red object pasted at its own size with its corner at (X, Y).
    void PasteObject(int X, int Y)
    {
        TBitmap Red = SolidBitmap(5, 5, clRed);
        // The object goes in through the system clipboard, so every paste in these tests replaces
        // what the clipboard held.
        QGuiApplication::clipboard()->setImage(Red.Image());
        // Paste-to-focus is turned off and the focus has zero size at (X, Y), so Paste places the
        // object at its own 5 x 5 size with its corner at that point.
        Pic->SetPasteToFocus(false);
        Pic->DefFocusRect(X, Y, X, Y);
        Pic->Paste(false);
    }
};

using PictureScale = TManiFixture;
using PictureFlip = TManiFixture;
using PictureMove = TManiFixture;

} // namespace

TEST_F(PictureScale, ByPerCentRoundsDownAndReports)
{
    // At 50%, 101 x 51 gives 50.5 x 25.5, which is rounded down to 50 x 25; the control is
    // expected to take the new width too.
    Pic->SetPicture(SolidBitmap(101, 51, clBlue));
    Watch();
    ASSERT_TRUE(Pic->ScalePicture(50));
    EXPECT_EQ(Size(), QSize(50, 25));
    EXPECT_EQ(Pic->width(), 50);
    // The Scale event comes before the object number is cleared.
    EXPECT_EQ(Log.Text(), QStringLiteral("Scale 50 25 50|Objekt 0 -1"));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller skalering"));
    Pic->Undo();
    EXPECT_EQ(Size(), QSize(101, 51));
}

TEST_F(PictureScale, StretchingKeepsEachPixelsPlace)
{
    // 2 x 2 at 300% gives 6 x 6, where each source pixel fills a 3 x 3 block. For example, pixel
    // (4, 1) is expected to show source (1, 0).
    Pic->SetPicture(Gradient(2, 2));
    ASSERT_TRUE(Pic->ScalePicture(300));
    ASSERT_EQ(Size(), QSize(6, 6));
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 6; ++X)
            EXPECT_EQ(At(X, Y), RGB(X / 3, Y / 3, 0)) << X << "," << Y;
}

TEST_F(PictureScale, ToAWidthAHeightOrAnExactSize)
{
    struct Case
    {
        int Kind; // 0 ScaleHeight(width), 1 ScaleWidth(height), 2 ScaleWH
        int A, B;
        QSize Expected;
        double Procent;
        const char* Dansk;
        const char* English;
    };
    // On 60 x 40, ScaleHeight(30) gives 30 x 20 at 50%, ScaleWidth(10) gives 15 x 10 at 25%, and
    // ScaleWH(20, 10) gives exactly that size and reports 0 as the per cent.
    const Case Cases[] = {
        { 0, 30, 0, QSize(30, 20), 50, "Annuller højdeskalering", "Undo scale" },
        { 1, 10, 0, QSize(15, 10), 25, "Annuller breddeskalering", "Undo scale" },
        { 2, 20, 10, QSize(20, 10), 0, "Annuller ny størrelse", "Undo new size" },
        { 0, 90, 0, QSize(90, 60), 150, "Annuller højdeskalering", "Undo scale" },
    };
    for (const Case& C : Cases)
        for (TSprogtype Sprog : { stDansk, stEngelsk }) {
            // A fresh picture is made for each case and language, and Watch moves the log onto it.
            Pic = MakePic(60, 40, clBlue);
            Pic->SetSprog(Sprog);
            Watch();
            Log.Clear();
            const bool Done = C.Kind == 0 ? Pic->ScaleHeight(C.A)
                : C.Kind == 1             ? Pic->ScaleWidth(C.A)
                                          : Pic->ScaleWH(C.A, C.B);
            ASSERT_TRUE(Done) << C.Kind;
            EXPECT_EQ(Size(), C.Expected) << C.Kind;
            // Only the first event is compared, so any later events do not matter here.
            EXPECT_EQ(Log.Lines.first(),
                QStringLiteral("Scale %1 %2 %3")
                    .arg(C.Expected.width())
                    .arg(C.Expected.height())
                    .arg(C.Procent));
            // In Danish each method has its own undo text, while in English both one-side methods
            // share "Undo scale".
            EXPECT_EQ(Pic->InfoString(), QString::fromUtf8(Sprog == stEngelsk ? C.English : C.Dansk));
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, C.Expected.width(), C.Expected.height()), clBlue));
        }
}

// Pairs whose factor, multiplied back, falls just below the whole number asked for.
TEST_F(PictureScale, TheGivenSideIsExactAndTheOtherFollowsRoundedDown)
{
    // With 800 x 30 to width 29, the width must come out as 29, not 28, while the height 30 × 29 /
    // 800 = 1.0875 is rounded down to 1. Likewise 60 × 0.29 = 17.4 gives 17.
    const struct
    {
        int Width, Height;
        bool ToWidth; // ScaleHeight(N), else ScaleWidth(N)
        int N;
        QSize Expected;
    } Cases[] = {
        { 800, 30, true, 29, QSize(29, 1) },
        { 100, 60, true, 29, QSize(29, 17) },
        { 49, 30, true, 8, QSize(8, 4) },
        { 60, 100, false, 29, QSize(17, 29) },
        { 30, 300, false, 55, QSize(5, 55) },
    };
    for (const auto& C : Cases) {
        Pic = MakePic(C.Width, C.Height, clBlue);
        // ToWidth picks ScaleHeight, whose argument is the new width.
        ASSERT_TRUE(C.ToWidth ? Pic->ScaleHeight(C.N) : Pic->ScaleWidth(C.N)) << C.Width << " x " << C.Height;
        EXPECT_EQ(Size(), C.Expected) << C.Width << " x " << C.Height << " to " << C.N;
    }
}

TEST_F(PictureScale, WithoutAnArgumentTheControlsSizeIsTheTarget)
{
    TImagePic Plain; // AutoDim off: the control keeps 100 x 100
    Plain.SetPicture(SolidBitmap(50, 25, clRed));
    // With no argument the control's 100 is the target: ScaleHeight makes 50 x 25 into 100 x 50,
    // and ScaleWidth then makes its height 100, giving 200 x 100.
    ASSERT_TRUE(Plain.ScaleHeight());
    EXPECT_EQ(Plain.Picture().Width(), 100);
    EXPECT_EQ(Plain.Picture().Height(), 50);
    ASSERT_TRUE(Plain.ScaleWidth());
    EXPECT_EQ(Plain.Picture().Width(), 200);
    EXPECT_EQ(Plain.Picture().Height(), 100);
}

TEST_F(PictureScale, ImpossibleSizesChangeNothing)
{
    Pic->SetPicture(SolidBitmap(50, 40, clBlue));
    Watch();
    // 100% and 0 are accepted without changing anything; the size, undo and log checks below cover
    // them too.
    EXPECT_TRUE(Pic->ScalePicture(100));
    EXPECT_TRUE(Pic->ScalePicture(0));
    // 1% of 50 x 40 is 0.5 x 0.4, which is less than one pixel, so the call is refused.
    EXPECT_FALSE(Pic->ScalePicture(1)) << "half a pixel";
    EXPECT_FALSE(Pic->ScalePicture(-50));
    EXPECT_FALSE(Pic->ScalePicture(1000000));
    EXPECT_FALSE(Pic->ScaleHeight(0));
    EXPECT_FALSE(Pic->ScaleHeight(-10));
    EXPECT_FALSE(Pic->ScaleWidth(0));
    // Keeping the 50 : 40 ratio, a height of 200000 would need a width of 250000.
    EXPECT_FALSE(Pic->ScaleWidth(200000));
    EXPECT_FALSE(Pic->ScaleWH(0, 10));
    EXPECT_FALSE(Pic->ScaleWH(10, -1));
    EXPECT_FALSE(Pic->ScaleWH(40000, 10));
    EXPECT_FALSE(Pic->ScaleWH(30000, 30000));
    EXPECT_EQ(Size(), QSize(50, 40));
    // None of these calls is expected to leave an undo step or an event.
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(Log.Lines.isEmpty());
    TImagePic Empty;
    EXPECT_FALSE(Empty.ScaleWH(10, 10));
    // A picture with no size must be refused before any ratio is worked out from its sides.
    EXPECT_FALSE(Empty.ScaleHeight(10)) << "an empty picture is never divided by";
    EXPECT_FALSE(Empty.ScaleWidth(10));
}

TEST_F(PictureScale, FromTheFileKeepsTheUnsavedEditsAsUndo)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("kilde.bmp"));
    Pic->SetPicture(SolidBitmap(20, 10, clRed));
    // The file holds the red picture; the blue picture set next is never saved.
    ASSERT_TRUE(Pic->SaveBitmap(Name));
    Pic->SetPicture(SolidBitmap(20, 10, clBlue)); // an edit not saved
    Pic->SetScaleFraFil(true);
    ASSERT_TRUE(Pic->ScalePicture(200));
    EXPECT_EQ(Size(), QSize(40, 20));
    // The new picture is made from the file, not from the blue picture on screen, yet undo returns
    // the blue one.
    EXPECT_EQ(At(30, 15), clRed) << "scaled from the file";
    Pic->Undo();
    EXPECT_EQ(Size(), QSize(20, 10));
    EXPECT_EQ(At(5, 5), clBlue) << "the unsaved edit comes back";

    // A file that has gone, or is damaged, scales nothing.
    QFile::remove(Name);
    // Once the file is gone, both the per-cent and the exact-size scaling fail.
    EXPECT_FALSE(Pic->ScalePicture(200));
    EXPECT_FALSE(Pic->ScaleWH(5, 5));
    // A damaged file in the same place also fails, and the blue 20 x 10 picture stays.
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("bmp/damaged-truncated.bmp")), Name));
    EXPECT_FALSE(Pic->ScaleHeight(40));
    EXPECT_EQ(Size(), QSize(20, 10));
    EXPECT_EQ(At(5, 5), clBlue);
}

TEST_F(PictureFlip, MirrorsTheWholePictureOrTheFocusArea)
{
    struct Case
    {
        bool Lodret, Vandret;
        int FromX, FromY; // where the pixel now at (X, Y) came from, for the whole 6 x 4 picture
    };
    // Lodret reverses x, Vandret reverses y, and both together reverse both. A -1 marks the axis
    // that is reversed.
    const Case Cases[] = { { true, false, -1, 0 }, { false, true, 0, -1 }, { true, true, -1, -1 } };
    for (const Case& C : Cases) {
        Pic = MakePic(6, 4);
        Pic->SetPicture(Gradient(6, 4));
        Watch();
        Log.Clear();
        Pic->Spejlvend(C.Lodret, C.Vandret, false);
        for (int Y = 0; Y < 4; ++Y)
            for (int X = 0; X < 6; ++X) {
                // On a reversed axis the source is 5 - X. For example, the pixel now at (0, Y) has
                // red 5.
                const int Sx = C.FromX < 0 ? 5 - X : X;
                const int Sy = C.FromY < 0 ? 3 - Y : Y;
                EXPECT_EQ(At(X, Y), RGB(Sx, Sy, 0)) << C.Lodret << C.Vandret << " " << X << "," << Y;
            }
        // A mirror reports AutoPerform and then clears the object number.
        EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|Objekt 0 -1"));
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller spejlvending"));
    }
}

TEST_F(PictureFlip, FocusAreaAloneAndClippedToThePicture)
{
    Pic->SetPicture(Gradient(40, 30));
    // Only the focus area, columns 10 to 19 and rows 5 to 7, is mirrored. Column 9, column 20 and
    // row 8 are checked to stay unchanged.
    Pic->NewFocusRect(10, 5, 20, 8);
    Pic->Spejlvend(true, false, false);
    EXPECT_EQ(At(10, 5), RGB(19, 5, 0));
    EXPECT_EQ(At(19, 7), RGB(10, 7, 0));
    EXPECT_EQ(At(9, 5), RGB(9, 5, 0));
    EXPECT_EQ(At(20, 5), RGB(20, 5, 0));
    EXPECT_EQ(At(10, 8), RGB(10, 8, 0));
    // HeleBilledet mirrors the whole picture whatever the focus.
    Pic->NewFocusRect(0, 0, 5, 5);
    Pic->Spejlvend(false, true, true);
    // Row 0 now holds the old row 29 across the whole picture, even though the focus covers only
    // 0,0 to 5,5.
    EXPECT_EQ(At(30, 0), RGB(30, 29, 0));
    // A focus reaching beyond the picture mirrors the part inside it.
    Pic->SetPicture(Gradient(40, 30));
    // The focus is cut at the picture edge, so columns 30 to 39 swap ends: 30 gets 39 and 39 gets
    // 30.
    Pic->NewFocusRect(30, 0, 500, 30);
    Pic->Spejlvend(true, false, false);
    EXPECT_EQ(At(30, 0), RGB(39, 0, 0));
    EXPECT_EQ(At(39, 29), RGB(30, 29, 0));
}

TEST_F(PictureFlip, QuarterTurnsMovePixelsAndSwapTheSize)
{
    struct Case
    {
        int Turns;
        QSize Size;
        TPoint TopRightGoesTo; // the red top-right pixel of the 4 x 3 picture
    };
    // A quarter turn sends source (X, Y) to (Y, W - 1 - X). For the red pixel at (3, 0) of a
    // 4-wide picture that is (0, 0). Two turns give (0, 2) and three give (2, 3).
    const Case Cases[] = { { 1, QSize(3, 4), Point(0, 0) }, { 2, QSize(4, 3), Point(0, 2) },
        { 3, QSize(3, 4), Point(2, 3) } };
    for (const Case& C : Cases) {
        Pic = MakePic(4, 3, clWhite);
        Pic->Picture().Canvas().SetPixels(3, 0, clRed);
        Log.Clear();
        Watch();
        Pic->Drej(C.Turns);
        EXPECT_EQ(Size(), C.Size) << C.Turns;
        EXPECT_EQ(Pic->width(), C.Size.width());
        EXPECT_EQ(At(C.TopRightGoesTo.X, C.TopRightGoesTo.Y), clRed) << C.Turns;
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller drejning"));
        // Only the turns that swap the sides report Scale, with per cent 0.
        EXPECT_EQ(Log.Text(),
            C.Turns == 2
                ? QStringLiteral("Objekt 0 -1")
                : QStringLiteral("Scale %1 %2 0|Objekt 0 -1").arg(C.Size.width()).arg(C.Size.height()));
    }
    // Without an OnScale handler a quarter turn reports through OnAutoPerform.
    Pic = MakePic(4, 3);
    Log.Clear();
    Log.Attach(*Pic);
    Pic->Drej(1);
    EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|Objekt 0 -1"));
    // Other counts do nothing.
    Log.Clear();
    Pic->Drej(0);
    Pic->Drej(4);
    EXPECT_TRUE(Log.Lines.isEmpty());
    // The size is still the 3 x 4 left by Drej(1).
    EXPECT_EQ(Size(), QSize(3, 4));
}

TEST_F(PictureFlip, EveryPixelOfAQuarterTurnLandsWhereItShould)
{
    Pic->SetPicture(Gradient(5, 3));
    // The 5 x 3 picture becomes 3 x 5, and each source (X, Y) is expected at (Y, 4 - X).
    Pic->Drej(1);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 5; ++X)
            EXPECT_EQ(At(Y, 4 - X), RGB(X, Y, 0)) << X << "," << Y;
    // Three more quarter turns make four in all, which must give back the exact original.
    Pic->Drej(3);
    EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Gradient(5, 3).Image()));
}

TEST_F(PictureFlip, UndoAndRedoOfEveryReshapingGiveTheExactPictures)
{
    struct Case
    {
        const char* Name;
        std::function<void(TImagePic&)> Run;
    };
    const Case Cases[] = {
        { "turn 1", [](TImagePic& P) { P.Drej(1); } },
        { "turn 2", [](TImagePic& P) { P.Drej(2); } },
        { "turn 3", [](TImagePic& P) { P.Drej(3); } },
        { "flip odd rows of a focus",
            [](TImagePic& P) {
                P.NewFocusRect(1, 1, 6, 6);
                P.Spejlvend(true, true, false);
            } },
        { "scale", [](TImagePic& P) { P.ScalePicture(150); } },
        { "crop",
            [](TImagePic& P) {
                P.NewFocusRect(2, 1, 5, 4);
                P.CutToFocus();
            } },
    };
    for (const Case& C : Cases) {
        Pic = MakePic(7, 5);
        Pic->SetPicture(Gradient(7, 5));
        // The pen is made red before the reshaping, so the checks below can see whether the
        // reshaped picture still uses the same canvas with the same pen.
        Pic->SetPenColor(clRed);
        C.Run(*Pic);
        const QImage After = Pic->Picture().Image().copy();
        EXPECT_FALSE(SamePixels(After, Gradient(7, 5).Image())) << C.Name;
        // The picture keeps its canvas: the pen still draws red.
        const TColor Corner = At(0, 0);
        // The corner is painted with the canvas pen's colour and then put back. This keeps the
        // picture equal to After for the Redo comparison.
        Pic->Picture().Canvas().SetPixels(0, 0, Pic->Picture().Canvas().Pen().Color());
        EXPECT_EQ(At(0, 0), clRed) << C.Name;
        Pic->Picture().Canvas().SetPixels(0, 0, Corner);
        Pic->Undo();
        EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Gradient(7, 5).Image())) << C.Name;
        Pic->Redo();
        EXPECT_TRUE(SamePixels(Pic->Picture().Image(), After)) << C.Name;
    }
}

TEST_F(PictureMove, AnObjectMovedRightRestoresTheBackground)
{
    Pic->Picture().Canvas().SetPixels(12, 12, clBlack); // under the object
    PasteObject(10, 10);
    // After a paste, 500 is the expected object number.
    ASSERT_EQ(Pic->ObjektNr(), 500);
    QStringList Positions;
    // Each one-pixel move right reports the object's new corner through OnPosition.
    Pic->OnPosition = [&](TImageCurs*, int X, int Y) { Positions << QStringLiteral("%1,%2").arg(X).arg(Y); };
    for (int I = 0; I < 5; ++I)
        Pic->Flyt(frRight);
    EXPECT_EQ(Positions, QStringList({ "11,10", "12,10", "13,10", "14,10", "15,10" }));
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(15, 10, 20, 15), clRed));
    // The black pixel that the paste covered is expected back, and columns 10 and 11 are white
    // again.
    EXPECT_EQ(At(12, 12), clBlack) << "the background under the first place";
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 12, 15), clWhite));
    // The object now covers x 15 to 19, so x 20 stays white.
    EXPECT_EQ(At(20, 10), clWhite);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller flytning"));
    // Undo gives the object back at its first place.
    Pic->Undo();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 15), clRed));
    EXPECT_EQ(At(15, 10), clWhite);
}

TEST_F(PictureMove, MovingAFocusAreaLeavesItAtItsFirstPlaceToo)
{
    Pic->Picture().Canvas().Brush().SetColor(clBlue);
    Pic->Picture().Canvas().FillRect(Rect(10, 10, 15, 15));
    Pic->NewFocusRect(10, 10, 15, 15);
    // With a step of 2, three moves go 6 pixels down. Unlike an object, the area is expected to
    // stay at its first place as well.
    Pic->SetMoveStep(2);
    for (int I = 0; I < 3; ++I)
        Pic->Flyt(frDown);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 15), clBlue)) << "the first place";
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 16, 15, 21), clBlue)) << "six pixels down";
    // Row 15 is the one-pixel gap between the two copies, and row 21 is just below the moved copy.
    EXPECT_EQ(At(10, 15), clWhite);
    EXPECT_EQ(At(10, 21), clWhite);
    EXPECT_EQ(Pic->FR, Rect(10, 10, 15, 15)) << "the working rectangle keeps where the move started";
    // MoveRtoFocusR is what brings FR to the place where the area ended.
    Pic->MoveRtoFocusR();
    EXPECT_EQ(Pic->FR, Rect(10, 16, 15, 21));
    EXPECT_EQ(Pic->Y1, 16);
}

TEST_F(PictureMove, TransparentObjectPixelsAndTheColourRuleAreKeptWhileMoving)
{
    Pic->SetPicture(SolidBitmap(40, 30, clBlack));
    TBitmap Object = SolidBitmap(5, 5, clRed);
    // The white pixel is not part of the object.
    Object.Canvas().SetPixels(2, 2, clWhite); // TransFarve: not part of the object
    QGuiApplication::clipboard()->setImage(Object.Image());
    Pic->SetPasteToFocus(false);
    Pic->DefFocusRect(0, 0, 0, 0);
    Pic->Paste(false);
    ASSERT_EQ(At(2, 2), clWhite) << "a plain paste puts the white pixel too";
    Pic->Flyt(frRight);
    // After one step right, pixel (2, 2) of the object sits at (3, 2) and shows the black under
    // it, and column 0 shows the background again.
    EXPECT_EQ(At(3, 2), clBlack) << "moved, the white pixel is transparent";
    EXPECT_EQ(At(4, 2), clRed);
    EXPECT_EQ(At(0, 0), clBlack);
}

TEST_F(PictureMove, NothingMovesWithoutAnObjectOrWhilePainting)
{
    // A new blank picture has no object, so Flyt is expected to report nothing.
    Pic->NewBitmap(40, 30);
    Watch();
    Pic->Flyt(frRight);
    EXPECT_TRUE(Log.Lines.isEmpty());
    PasteObject(10, 10);
    Log.Clear();
    // While Painting is set, neither the object nor the whole picture moves, and nothing is
    // reported.
    Pic->SetPainting(true);
    Pic->Flyt(frRight);
    Pic->FlytBillede(frRight);
    Pic->SetPainting(false);
    EXPECT_TRUE(Log.Lines.isEmpty());
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 15), clRed));
}

TEST_F(PictureMove, ReplacingTheObjectByAnotherColourRule)
{
    // Left half black, right half white; a red object covers everything.
    Pic->Picture().Canvas().Brush().SetColor(clBlack);
    // x 0 to 19 is black and x 20 to 39 stays white.
    Pic->Picture().Canvas().FillRect(Rect(0, 0, 20, 30));
    QGuiApplication::clipboard()->setImage(SolidBitmap(40, 30, clRed).Image());
    Pic->Paste(false);
    ASSERT_EQ(At(5, 5), clRed);
    Pic->SetMetaFarve(clWhite);
    // With mmFarve the object is placed only where the picture is white, so the black half shows
    // again.
    Pic->PladserObjekt(mmFarve);
    EXPECT_EQ(At(5, 5), clBlack) << "only onto the white";
    EXPECT_EQ(At(30, 5), clRed);
    // After placing, the method is expected to be back at mmNormal.
    EXPECT_EQ(Pic->MetaMetode(), mmNormal);
    // mmNotFarve is the opposite: the object is placed only on the black half, and the white half
    // shows again.
    Pic->PladserObjekt(mmNotFarve);
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_EQ(At(30, 5), clWhite);
    // With a focus shown nothing is placed.
    Pic->NewFocusRect(0, 0, 10, 10);
    Pic->PladserObjekt(mmNormal);
    EXPECT_EQ(At(30, 5), clWhite);
}

TEST_F(PictureMove, CancellingActsOnlyOnAMoveInProgress)
{
    PasteObject(10, 10);
    // Before any move, cancelling leaves the pasted object where it is.
    Pic->AnnullerFlytning(); // no move yet: the paste stays
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 15), clRed));
    Pic->Flyt(frRight);
    Pic->Flyt(frRight);
    Pic->AnnullerFlytning();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 15), clRed));
    // After two moves, cancelling returns the object to 10,10 and clears x 16, which the moved
    // object had covered.
    EXPECT_EQ(At(16, 10), clWhite);
    Pic->AnnullerFlytning(); // again: nothing more
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 15), clRed));
}

TEST_F(PictureMove, AMoveReachingOutOfThePictureIsClipped)
{
    // The object covers x 36 to 40 and y 26 to 30, so part of it starts outside the 40 x 30
    // picture.
    PasteObject(36, 26);
    for (int I = 0; I < 10; ++I)
        Pic->Flyt(frRight);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 30), clWhite)) << "moved out of sight";
    for (int I = 0; I < 46; ++I)
        Pic->Flyt(frLeft);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 26, 4, 30), clRed));
    // A focus far larger than the picture moves only what is inside.
    Pic->NewBitmap(40, 30);
    // The focus reaches far beyond the picture, and moving it must keep the picture at 40 wide.
    Pic->NewFocusRect(-100000, -100000, 100000, 100000);
    Pic->Flyt(frDown);
    EXPECT_EQ(Pic->Picture().Width(), 40);
}

TEST_F(PictureMove, TheWholePictureMovesAndTheUncoveredPartTakesTheFillColour)
{
    Pic->SetPicture(Gradient(40, 30));
    // The brush colour is what fills the uncovered edge.
    Pic->SetBrushColor(clBlue);
    Watch();
    // Two steps right and one down shift every pixel by (2, 1). Pixel (2, 1) shows source (0, 0),
    // pixel (39, 29) shows source (37, 28), and columns 0 to 1 and row 0 turn blue.
    Pic->FlytBillede(frRight);
    Pic->FlytBillede(frRight);
    Pic->FlytBillede(frDown);
    EXPECT_EQ(At(0, 5), clBlue);
    EXPECT_EQ(At(1, 5), clBlue);
    EXPECT_EQ(At(5, 0), clBlue);
    EXPECT_EQ(At(2, 1), RGB(0, 0, 0));
    EXPECT_EQ(At(39, 29), RGB(37, 28, 0));
    EXPECT_EQ(Log.Lines.last(), QStringLiteral("Position 2 1"));
    // Each whole-picture move clears the object number once, giving three events for three moves.
    EXPECT_EQ(Log.Count(QStringLiteral("Objekt 0 -1")), 3);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller billedflytning"));
    EXPECT_TRUE(Pic->Modified());
    Pic->Undo();
    EXPECT_EQ(At(0, 0), RGB(0, 0, 0)) << "one undo for the whole picture move";
    EXPECT_EQ(At(39, 29), RGB(39, 29, 0));
    Log.Clear();
    // ResetMove reports offset 0,0. The next move left then starts from the picture restored by
    // the undo: (0, 0) shows source (1, 0) and the last column is blue.
    Pic->ResetMove();
    EXPECT_EQ(Log.Text(), QStringLiteral("Position 0 0"));
    Pic->FlytBillede(frLeft);
    EXPECT_EQ(At(0, 0), RGB(1, 0, 0));
    EXPECT_EQ(At(39, 0), clBlue);
}

// Out of memory in a move or an outline: the operation fails (the program's handler shows the
// message), the picture is as it was, and Painting is clear again, so the blink, the moves and
// the outlines go on once memory is back.
TEST_F(PictureMove, AnOperationWithoutMemoryLeavesPaintingClear)
{
    // Each case runs on a fresh gradient picture with a 5 x 5 focus.
    const struct
    {
        const char* Name;
        std::function<void(TImagePic&)> Run;
    } Cases[] = {
        { "Flyt", [](TImagePic& P) { P.Flyt(frRight); } },
        { "FlytBillede", [](TImagePic& P) { P.FlytBillede(frRight); } },
        { "TegnOmrids", [](TImagePic& P) { P.TegnOmrids(); } },
        { "DrawOmrids", [](TImagePic& P) { P.DrawOmrids(); } },
    };
    for (const auto& C : Cases) {
        Pic = MakePic(40, 30);
        Pic->SetPicture(Gradient(40, 30));
        Pic->SetMetaFarve(RGB(12, 12, 0)); // one pixel in the focus for the outline of its colour
        Pic->NewFocusRect(10, 10, 15, 15);
        const QImage Before = Pic->Picture().Image().copy();
        {
            // The shortage lasts only as long as this object, so it ends at the closing brace.
            const TMemoryShortage NoMemory;
            EXPECT_THROW(C.Run(*Pic), std::bad_alloc) << C.Name;
        }
        // The failed operation must not leave Painting set, must not change any pixel, and must
        // not add an undo step.
        EXPECT_FALSE(Pic->Painting()) << C.Name;
        EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Before)) << C.Name;
        EXPECT_FALSE(Pic->CanUndo()) << C.Name;
        // The focus is set again before the retry, so the retry works on the same area as the
        // failed run.
        Pic->NewFocusRect(10, 10, 15, 15);
        C.Run(*Pic);
        EXPECT_FALSE(SamePixels(Pic->Picture().Image(), Before)) << C.Name << ": works again";
    }
}

// A turn, scaling or crop that cannot have the memory for the new picture leaves the picture,
// its undo state and a move in progress exactly as they were.
TEST_F(PictureMove, AReshapeWithoutMemoryChangesNothing)
{
    // DuringAMove sets up a two-step move in progress before the shortage. Otherwise a
    // whole-picture mirror gives the undo state that must survive.
    const struct
    {
        const char* Name;
        std::function<bool(TImagePic&)> Run;
        bool DuringAMove;
    } Cases[] = {
        { "ScalePicture", [](TImagePic& P) { return P.ScalePicture(50); }, true },
        { "ScaleHeight", [](TImagePic& P) { return P.ScaleHeight(20); }, true },
        { "ScaleWidth", [](TImagePic& P) { return P.ScaleWidth(15); }, true },
        { "ScaleWH", [](TImagePic& P) { return P.ScaleWH(10, 12); }, true },
        { "Drej",
            [](TImagePic& P) {
                // Drej returns nothing, so the lambda returns false to fit the same check as the
                // scaling calls.
                P.Drej(1);
                return false;
            },
            true },
        { "Drej 180",
            [](TImagePic& P) {
                P.Drej(2);
                return false;
            },
            false },
        { "CutToFocus",
            [](TImagePic& P) {
                P.NewFocusRect(5, 5, 25, 20);
                P.CutToFocus();
                return false;
            },
            false },
    };
    for (const auto& C : Cases) {
        Pic = MakePic(40, 30);
        Pic->SetPicture(Gradient(40, 30));
        const QImage Original = Pic->Picture().Image().copy();
        if (C.DuringAMove) {
            Pic->NewFocusRect(10, 10, 15, 15);
            Pic->Flyt(frRight);
            Pic->Flyt(frRight);
        } else {
            // The mirror is whole-picture, so it leaves an undo step without starting a move.
            Pic->Spejlvend(true, false, true);
        }
        const QImage Changed = Pic->Picture().Image().copy();
        const QString Info = Pic->InfoString();
        ASSERT_TRUE(Pic->CanUndo()) << C.Name;
        {
            const TMemoryShortage NoMemory;
            // Every case is expected to report false under the shortage.
            EXPECT_FALSE(C.Run(*Pic)) << C.Name;
        }
        // The picture, its undo state and its undo text must be exactly those from before the
        // attempt.
        EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Changed)) << C.Name;
        EXPECT_TRUE(Pic->CanUndo()) << C.Name;
        EXPECT_EQ(Pic->InfoString(), Info) << C.Name;
        // Cancelling the move, or undoing the mirror, must still return the original picture,
        // which shows that the earlier state survived the failed reshape.
        if (C.DuringAMove)
            Pic->AnnullerFlytning();
        else
            Pic->Undo();
        EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Original)) << C.Name << ": the state before";
    }
}
