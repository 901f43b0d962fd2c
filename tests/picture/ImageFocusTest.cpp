// The focus: dragging it out in every direction, a click without drag, its events, and its
// outline on the screen with the blink.
#include "PictureTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Every mouse call in this file is made with no modifier key held, and this name says so at each
// call site.
constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// Presses at (Ax, Ay), moves to the integer midpoint and then to (Bx, By), and releases there, so
// the picture always sees a move before the release. For example, 10,20 to 50,40 passes through
// 30,30.
void Drag(TImagePic& Pic, int Ax, int Ay, int Bx, int By)
{
    Pic.MouseDown(Qt::LeftButton, NoShift, Ax, Ay);
    Pic.MouseMove(NoShift, (Ax + Bx) / 2, (Ay + By) / 2);
    Pic.MouseMove(NoShift, Bx, By);
    Pic.MouseUp(Qt::LeftButton, NoShift, Bx, By);
}

} // namespace

// The first four cases are the same box entered from each of its corners. The last two have zero
// height and zero width, and they are still expected to end selected and blinking.
TEST(PictureFocus, DraggedInEveryDirectionGivesTheNormalisedRectangle)
{
    struct Case
    {
        int Ax, Ay, Bx, By;
    };
    const Case Cases[] = { { 10, 20, 50, 40 }, { 50, 40, 10, 20 }, { 50, 20, 10, 40 }, { 10, 40, 50, 20 },
        { 10, 20, 50, 20 }, { 10, 20, 10, 40 } };
    for (const Case& C : Cases) {
        // A fresh picture and log are made for each case, so events from one drag are never
        // counted in the next.
        auto Pic = MakePic(80, 60);
        TEventLog Log;
        Log.Attach(*Pic);
        Drag(*Pic, C.Ax, C.Ay, C.Bx, C.By);
        // Whatever corner the drag starts from, Left and Top are expected to be the smaller
        // coordinates. For example, 50,40 to 10,20 gives (10, 20, 50, 40): width 40, height 20.
        const TRect Expected
            = Rect(std::min(C.Ax, C.Bx), std::min(C.Ay, C.By), std::max(C.Ax, C.Bx), std::max(C.Ay, C.By));
        EXPECT_EQ(Pic->FR, Expected) << C.Ax << "," << C.Ay << " to " << C.Bx << "," << C.By;
        EXPECT_EQ(Pic->X1, Expected.Left);
        EXPECT_EQ(Pic->Y2, Expected.Bottom);
        EXPECT_EQ(Pic->Bredde, Expected.Width());
        EXPECT_EQ(Pic->Hojde, Expected.Height());
        // NytR is expected to have the same size as FR, with its corner moved to 0,0.
        EXPECT_EQ(Pic->NytR, Rect(0, 0, Expected.Width(), Expected.Height()));
        EXPECT_TRUE(Pic->Selected());
        EXPECT_TRUE(Pic->Blinking());
        // A drawn focus is expected to report object number -2; the click test below expects -1
        // once the focus is gone.
        EXPECT_EQ(Pic->ObjektNr(), -2);
        // Exactly one FocusEnd is expected per drag, and the last event is the Position of the
        // top-left corner.
        EXPECT_EQ(Log.Count(QStringLiteral("FocusEnd")), 1);
        EXPECT_EQ(Log.Lines.last(), QStringLiteral("Position %1 %2").arg(Expected.Left).arg(Expected.Top));
    }
}

TEST(PictureFocus, ClickWithoutDragRemovesTheFocus)
{
    auto Pic = MakePic(80, 60);
    // The picture is shown so that it has a screen on which an outline could be left behind.
    Pic->show();
    Pic->NewFocusRect(5, 5, 30, 30);
    TEventLog Log;
    Log.Attach(*Pic);
    // A press and release at the same point with no move in between is expected to clear the focus
    // rather than make an empty one.
    Pic->MouseDown(Qt::LeftButton, NoShift, 40, 40);
    Pic->MouseUp(Qt::LeftButton, NoShift, 40, 40);
    EXPECT_FALSE(Pic->Selected());
    EXPECT_FALSE(Pic->Blinking());
    EXPECT_EQ(Pic->ObjektNr(), -1);
    // The press reports the existing focus (-2) and its point, and the release reports that
    // nothing is selected (-1) and the point again.
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -2|Position 40 40|Objekt 0 -1|Position 40 40"));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image())) << "no outline is left";
}

TEST(PictureFocus, OutlineIsOnlyOnTheScreenAndEveryWayOfRemovingItRestoresTheScreen)
{
    // Each focus kind, removed after 0 to 3 blinks.
    for (TFocusType Kind : { ftNormal, ftInvers, ftMove })
        for (int Ticks = 0; Ticks <= 3; ++Ticks) {
            // The red pixel sits at the focus corner 12,10, under the outline, so the test can see
            // that the pixel comes back afterwards.
            auto Pic = MakePic(50, 40, clWhite);
            Pic->Picture().Canvas().SetPixels(12, 10, clRed);
            Pic->show();
            Pic->Invalidate();
            const QImage Clean = Pic->Screen().copy();
            Pic->SetFocusType(Kind);
            Pic->NewFocusRect(12, 10, 30, 25);
            EXPECT_FALSE(SamePixels(Pic->Screen(), Clean)) << Kind;
            // Of the three kinds, only ftMove is expected to be blinking straight after
            // NewFocusRect.
            EXPECT_EQ(Pic->Blinking(), Kind == ftMove) << Kind;
            for (int I = 0; I < Ticks; ++I)
                Pic->BlinkTick();
            Pic->SetFocusType(ftNormal); // a change of kind while shown does not spoil the removal
            Pic->FjernFocus();
            EXPECT_TRUE(SamePixels(Pic->Screen(), Clean)) << Kind << " after " << Ticks << " ticks";
            EXPECT_EQ(Pic->Picture().Canvas().Pixels(12, 10), clRed);
            // The check starts at x 13 so that it leaves out the red pixel at 12,10.
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(13, 10, 30, 25), clWhite))
                << "the picture is never marked";
        }
}

// On white, a solid inverted outline turns its edge black. Columns 10 to 19 and rows 10 to 19 are
// marked, so the right and bottom coordinates 20 are exclusive.
TEST(PictureFocus, InvertedOutlineInvertsTheRectanglesEdge)
{
    auto Pic = MakePic(40, 40, clWhite);
    Pic->show();
    Pic->SetFocusType(ftInvers);
    Pic->SetFocusLine(psSolid);
    Pic->NewFocusRect(10, 10, 20, 20);
    const TBitmap Screen = ScreenBitmap(*Pic);
    EXPECT_EQ(Screen.Canvas().Pixels(10, 10), clBlack);
    EXPECT_EQ(Screen.Canvas().Pixels(19, 15), clBlack);
    EXPECT_EQ(Screen.Canvas().Pixels(15, 19), clBlack);
    EXPECT_EQ(Screen.Canvas().Pixels(20, 15), clWhite) << "the right column is left out";
    EXPECT_EQ(Screen.Canvas().Pixels(15, 15), clWhite) << "the inside stays";
}

// This uses the default focus kind. Each tick reports "AutoPerform 0", and a second tick is
// expected to undo the first.
TEST(PictureFocus, BlinkTogglesTheSolidOverlayAndReportsEachTick)
{
    auto Pic = MakePic(40, 40, clWhite);
    Pic->show();
    Pic->NewFocusRect(10, 10, 30, 30);
    const QImage Shown = Pic->Screen().copy();
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->BlinkTick();
    const QImage Ticked = Pic->Screen().copy();
    EXPECT_FALSE(SamePixels(Ticked, Shown));
    Pic->BlinkTick();
    EXPECT_TRUE(SamePixels(Pic->Screen(), Shown)) << "two ticks bring the first look back";
    EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|AutoPerform 0"));
    // The dashes and the gaps take turns: along the top edge each pixel changes at a tick.
    int Changed = 0;
    // All 20 pixels of the top edge, x 10 to 29, are expected to differ between the two phases.
    for (int X = 10; X < 30; ++X)
        Changed += (Ticked.pixel(X, 10) != Shown.pixel(X, 10)) ? 1 : 0;
    EXPECT_EQ(Changed, 20);
}

TEST(PictureFocus, BlinkDoesNothingWhilePainting)
{
    auto Pic = MakePic(40, 40);
    Pic->show();
    Pic->NewFocusRect(10, 10, 30, 30);
    const QImage Shown = Pic->Screen().copy();
    TEventLog Log;
    Log.Attach(*Pic);
    // While Painting is set, a tick is expected to draw nothing and report nothing.
    Pic->SetPainting(true);
    Pic->BlinkTick();
    Pic->SetPainting(false);
    EXPECT_TRUE(SamePixels(Pic->Screen(), Shown));
    EXPECT_TRUE(Log.Lines.isEmpty());
}

// The hidden picture, once shown, must look the same as one that was shown first and then ticked
// once, so the tick made while hidden still counts in the phase of the blink.
TEST(PictureFocus, AFocusMadeWhileHiddenIsMarkedWhenShown)
{
    auto Pic = MakePic(40, 40, clWhite);
    Pic->NewFocusRect(10, 10, 30, 30);
    Pic->BlinkTick(); // nothing to draw on while hidden
    Pic->show();
    auto Reference = MakePic(40, 40, clWhite);
    Reference->show();
    Reference->NewFocusRect(10, 10, 30, 30);
    Reference->BlinkTick();
    EXPECT_TRUE(SamePixels(Pic->Screen(), Reference->Screen()));
    Pic->FjernFocus();
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
}

TEST(PictureFocus, NewFocusRectNewFocusAndSelectAltReportDifferently)
{
    auto Pic = MakePic(60, 40);
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->NewFocusRect(3, 4, 13, 24);
    // NewFocusRect reports the object, a FocusEnd with the four coordinates, and an AutoPerform.
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -2|FocusEnd 3 4 13 24|AutoPerform 0"));
    // The width is 13 - 3 = 10 and the height is 24 - 4 = 20.
    EXPECT_EQ(Pic->Bredde, 10);
    EXPECT_EQ(Pic->Hojde, 20);
    Log.Clear();
    Pic->NewFocus(1, 2, 5, 6);
    // NewFocus reports no FocusEnd.
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -2|AutoPerform 0"));
    EXPECT_TRUE(Pic->Blinking());
    Log.Clear();
    Pic->SelectAlt();
    // SelectAlt selects the whole 60 x 40 picture, sends no AutoPerform, and does not start the
    // blink.
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -2|FocusEnd 0 0 60 40"));
    EXPECT_TRUE(Pic->Selected());
    EXPECT_FALSE(Pic->Blinking());
}

TEST(PictureFocus, FocusRectWithoutAShownFocusIsTheWholePicture)
{
    auto Pic = MakePic(60, 40);
    // The corners are given in reverse order; GetFocusXY is expected to return them normalised as
    // 10,5 to 30,20.
    Pic->DefFocusRect(30, 20, 10, 5);
    int X1, Y1, X2, Y2;
    Pic->GetFocusXY(X1, Y1, X2, Y2);
    EXPECT_EQ(QList<int>({ X1, Y1, X2, Y2 }), QList<int>({ 10, 5, 30, 20 }));
    // Until a focus is shown, GetFocusRect is expected to give the whole picture rather than the
    // defined rectangle.
    EXPECT_EQ(Pic->GetFocusRect(), Rect(0, 0, 60, 40));
    Pic->NewFocusRect(1, 2, 3, 4);
    EXPECT_EQ(Pic->GetFocusRect(), Rect(1, 2, 3, 4));
}

TEST(PictureFocus, DragBeyondTheControlIsClippedOnTheScreen)
{
    auto Pic = MakePic(40, 30, clWhite);
    Pic->show();
    // The drag ends far outside the 40 x 30 control. FR keeps the unclipped coordinates, but
    // removing the focus must still leave the screen equal to the picture.
    Drag(*Pic, 20, 15, -500, 9000);
    EXPECT_EQ(Pic->FR, Rect(-500, 15, 20, 9000));
    Pic->FjernFocus();
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
}
