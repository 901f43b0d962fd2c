// The colour manipulations on the picture control: the focus or the whole picture, the undo
// texts and undo, the screen, the events and the hourglass.
#include "PictureTestSupport.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr TColor Marked = RGB(1, 2, 3); // the colour UdskiftPixels replaces

// A 20 x 12 picture whose pixels differ (red = 10 x, green = 20 y, blue 200), with the marked
// colour at the picture's corners, at the corners of the focus (4, 2)-(15, 9) the tests use
// and just outside them, so that every operation changes the corners of its area.
TBitmap Pattern()
{
    TBitmap B = SolidBitmap(20, 12, clBlack);
    for (int Y = 0; Y < 12; ++Y)
        for (int X = 0; X < 20; ++X)
            B.Canvas().SetPixels(X, Y, RGB(10 * X, 20 * Y, 200));
    for (const TPoint P : { Point(0, 0), Point(19, 11), Point(4, 2), Point(14, 8), Point(3, 2), Point(4, 1),
             Point(15, 8), Point(14, 9) })
        B.Canvas().SetPixels(P.X, P.Y, Marked);
    return B;
}

struct TOperationCase
{
    const char* Name;
    std::function<void(TImagePic&)> Run;
    const char* Dansk;
    const char* English;
    bool Hourglass;
};

const TOperationCase Operations[] = {
    { "MakeGray", [](TImagePic& P) { P.MakeGray(); }, "Annuller gråtoning", "Undo color change", false },
    { "ReducerFarver", [](TImagePic& P) { P.ReducerFarver(4, 4, 4); }, "Annuller farvereducering",
        "Undo color change", false },
    { "JusterFarver", [](TImagePic& P) { P.JusterFarver(50, 50, 50, 100, 100, 100); },
        "Annuller farvereducering", "Undo color change", false },
    { "GrayToColor", [](TImagePic& P) { P.GrayToColor(); }, "Annuller farveændring", "Undo color change",
        false },
    { "Toning", [](TImagePic& P) { P.Toning(8, true); }, "Annuller farveændring", "Undo color change",
        false },
    { "IntFade", [](TImagePic& P) { P.IntFade(false); }, "Annuller farveændring", "Undo color change",
        false },
    { "Inverter", [](TImagePic& P) { P.Inverter(); }, "Annuller invertering", "Undo invert", true },
    { "UdskiftPixels", [](TImagePic& P) { P.UdskiftPixels(Marked, clWhite, 0); }, "Annuller farveskift",
        "Undo color change", true },
};

struct ColourControl : ::testing::Test
{
    std::unique_ptr<TImagePic> Pic = MakePic(20, 12);
    TEventLog Log;

    void SetUp() override
    {
        Pic->SetPicture(Pattern());
        // Every channel of every pixel changes under each operation with these colours.
        Pic->SetPenColor(RGB(255, 0, 0));
        Pic->SetBrushColor(RGB(0, 255, 100));
    }
    TColor At(int X, int Y) const { return Pic->Picture().Canvas().Pixels(X, Y); }
    // The pixels of the picture that differ from the pattern.
    TRect Changed() const
    {
        const TBitmap Original = Pattern();
        TRect R { 1000, 1000, -1, -1 };
        for (int Y = 0; Y < 12; ++Y)
            for (int X = 0; X < 20; ++X)
                if (At(X, Y) != Original.Canvas().Pixels(X, Y))
                    R = Rect(std::min(R.Left, X), std::min(R.Top, Y), std::max(R.Right, X + 1),
                        std::max(R.Bottom, Y + 1));
        return R;
    }
};

} // namespace

TEST_F(ColourControl, WithoutAFocusTheWholePictureChanges)
{
    for (const TOperationCase& Op : Operations) {
        SetUp();
        Op.Run(*Pic);
        EXPECT_EQ(Changed(), Rect(0, 0, 20, 12)) << Op.Name;
    }
}

TEST_F(ColourControl, AShownFocusLimitsTheChangeAndIsRemoved)
{
    for (const TOperationCase& Op : Operations) {
        SetUp();
        Pic->NewFocusRect(15, 9, 4, 2); // any corner order
        ASSERT_TRUE(Pic->Selected());
        Op.Run(*Pic);
        EXPECT_EQ(Changed(), Rect(4, 2, 15, 9)) << Op.Name;
        EXPECT_FALSE(Pic->Selected()) << Op.Name;
        EXPECT_EQ(Pic->ObjektNr(), -1) << Op.Name;
    }
}

TEST_F(ColourControl, ReplacingWhiteWithAFocusChangesOnlyTheWhiteInside)
{
    Pic->SetPicture(SolidBitmap(10, 6, clWhite));
    Pic->Picture().Canvas().SetPixels(4, 2, clRed);
    Pic->NewFocusRect(2, 1, 7, 5);
    Pic->UdskiftPixels(clWhite, clBlack, 0);
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 10; ++X) {
            const bool Inside = X >= 2 && X < 7 && Y >= 1 && Y < 5;
            const TColor Expected = X == 4 && Y == 2 ? clRed : Inside ? clBlack : clWhite;
            EXPECT_EQ(At(X, Y), Expected) << X << ", " << Y;
        }
}

TEST_F(ColourControl, UndoTextsByLanguageAndUndoRestoresThePicture)
{
    for (const TOperationCase& Op : Operations)
        for (TSprogtype Sprog : { stDansk, stEngelsk }) {
            SetUp();
            Pic->SetSprog(Sprog);
            Op.Run(*Pic);
            EXPECT_EQ(Pic->InfoString(), QString::fromUtf8(Sprog == stEngelsk ? Op.English : Op.Dansk))
                << Op.Name;
            ASSERT_TRUE(Pic->CanUndo()) << Op.Name;
            Pic->Undo();
            EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Pattern().Image())) << Op.Name;
        }
}

TEST_F(ColourControl, EventsModifiedAndTheHourglass)
{
    for (const TOperationCase& Op : Operations) {
        SetUp();
        Pic->SetModified(false);
        Log.Attach(*Pic);
        Log.Clear();
        QString Cursors;
        Pic->OnAutoPerform = [&](TImageCurs*, bool NewPicture) {
            Log.Add(QStringLiteral("AutoPerform %1").arg(int(NewPicture)));
            const QCursor* Over = QApplication::overrideCursor();
            Cursors += Over != nullptr && Over->shape() == Qt::WaitCursor ? QStringLiteral("wait")
                                                                          : QStringLiteral("-");
        };
        Op.Run(*Pic);
        EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|Objekt 0 -1")) << Op.Name;
        EXPECT_EQ(Cursors, Op.Hourglass ? QStringLiteral("wait") : QStringLiteral("-")) << Op.Name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << Op.Name;
        EXPECT_TRUE(Pic->Modified()) << Op.Name;
    }
}

TEST_F(ColourControl, TheScreenShowsTheResult)
{
    Pic->show();
    for (const TOperationCase& Op : Operations) {
        Pic->SetPicture(Pattern());
        Pic->NewFocusRect(3, 1, 17, 10); // its outline is on the screen until the change
        Op.Run(*Pic);
        ASSERT_TRUE(Pic->HasScreen());
        EXPECT_TRUE(SamePixels(Pic->Screen().copy(0, 0, 20, 12), Pic->Picture().Image())) << Op.Name;
    }
}

TEST_F(ColourControl, AnEmptyFocusChangesNothingButStillSavesUndoAndReports)
{
    for (const TOperationCase& Op : Operations) {
        SetUp();
        Pic->NewFocusRect(5, 5, 5, 9);
        Log.Attach(*Pic);
        Log.Clear();
        Op.Run(*Pic);
        EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Pattern().Image())) << Op.Name;
        EXPECT_TRUE(Pic->CanUndo()) << Op.Name;
        EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|Objekt 0 -1")) << Op.Name;
    }
}

TEST_F(ColourControl, TheColoursEachOperationTakes)
{
    // IntFade: the control's pen and brush colours; over (0, 0)-(2, 2) of a white picture,
    // black to (90, 180, 255) gives the first visited pixel (132, 137, 141).
    Pic->SetPicture(SolidBitmap(4, 4, clWhite));
    Pic->SetPenColor(clBlack);
    Pic->SetBrushColor(RGB(90, 180, 255));
    Pic->NewFocusRect(0, 0, 2, 2);
    Pic->IntFade(true);
    EXPECT_EQ(At(0, 0), RGB(132, 137, 141));
    EXPECT_EQ(At(1, 0), RGB(137, 147, 155));
    EXPECT_EQ(At(2, 0), clWhite);

    // Inverter: the control's brush colour.
    Pic->SetPicture(SolidBitmap(4, 4, clWhite));
    Pic->SetBrushColor(clYellow);
    Pic->Inverter();
    EXPECT_EQ(At(3, 3), clBlue);

    // GrayToColor: the picture canvas's pen and brush colours; equal ones paint everything.
    Pic->SetPicture(Pattern());
    Pic->SetPenColor(RGB(12, 34, 56));
    Pic->SetBrushColor(RGB(12, 34, 56));
    Pic->GrayToColor();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 20, 12), RGB(12, 34, 56)));
}
