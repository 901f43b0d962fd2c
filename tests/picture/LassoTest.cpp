// The lasso copy (tool 101): the clipboard gets the loop's bounding box with everything
// outside the loop in the transparent colour; at 990 points the lasso ends itself.
#include "PictureTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// Reads whatever image the clipboard holds. When the clipboard has none, Qt returns a null image
// and the bitmap is empty.
TBitmap ClipboardBitmap()
{
    TBitmap B;
    B.AssignImage(QGuiApplication::clipboard()->image());
    return B;
}

// Draws a closed diamond-shaped lasso through (Cx, Cy - R), (Cx + R, Cy), (Cx, Cy + R), (Cx - R, Cy).
void DiamondLasso(TImagePic& Pic, int Cx, int Cy, int R, Qt::MouseButton Button = Qt::LeftButton)
{
    // The loop starts at the top vertex. Its fourth edge stops one step short, so the loop closes
    // without repeating the start point. The release falls on the last moved point, so the lasso
    // has 4R points.
    Pic.MouseDown(Button, NoShift, Cx, Cy - R);
    for (int I = 1; I <= R; ++I)
        Pic.MouseMove(NoShift, Cx + I, Cy - R + I);
    for (int I = 1; I <= R; ++I)
        Pic.MouseMove(NoShift, Cx + R - I, Cy + I);
    for (int I = 1; I <= R; ++I)
        Pic.MouseMove(NoShift, Cx - I, Cy + R - I);
    for (int I = 1; I < R; ++I)
        Pic.MouseMove(NoShift, Cx - R + I, Cy - I);
    Pic.MouseUp(Button, NoShift, Cx - 1, Cy - R + 1);
}

std::unique_ptr<TImagePic> LassoPic(int W, int H, TColor Color)
{
    auto Pic = MakePic(W, H, Color);
    // Tool 101 is the lasso copy.
    Pic->SetToolNr(101);
    return Pic;
}

} // namespace

TEST(PictureLasso, ClosedLoopCopiesItsBoundingBoxWithTheOutsideTransparent)
{
    // Cleared first so the copy read below must come from this lasso.
    QGuiApplication::clipboard()->clear();
    auto Pic = LassoPic(60, 50, clBlue);
    Pic->show();
    Pic->SetTransFarve(clWhite);
    TEventLog Log;
    Log.Attach(*Pic);
    int Copies = 0;
    Pic->OnCopy = [&](TImageCurs*, const TBitmap&) { ++Copies; };
    DiamondLasso(*Pic, 30, 25, 10);
    // The diamond round (30, 25) with R = 10 reaches from 20 to 40 across and from 15 to 35 down,
    // and the copy is 20 x 20. In the copy, (10, 10) is the centre (30, 25), and (10, 0) is the
    // start point (30, 15).
    EXPECT_EQ(Pic->FR, Rect(20, 15, 40, 35));
    const TBitmap Copied = ClipboardBitmap();
    ASSERT_EQ(Copied.Width(), 20);
    ASSERT_EQ(Copied.Height(), 20);
    EXPECT_EQ(Copied.Canvas().Pixels(10, 10), clBlue) << "the centre";
    EXPECT_EQ(Copied.Canvas().Pixels(10, 0), clBlue) << "the top corner of the loop";
    // The copy's corners and (4, 4) lie outside the loop. (4, 4) is picture (24, 19), 6 + 6 = 12
    // steps from the centre against a radius of 10.
    for (const TPoint& P : { Point(0, 0), Point(19, 0), Point(0, 19), Point(19, 19), Point(4, 4) })
        EXPECT_EQ(Copied.Canvas().Pixels(P.X, P.Y), clWhite) << P.X << "," << P.Y;
    EXPECT_EQ(Copies, 1);
    EXPECT_TRUE(Log.Lines.contains(QStringLiteral("Objekt 0 -1")));
    EXPECT_TRUE(Log.Lines.contains(QStringLiteral("AutoPerform 0")));
    // The lasso's points are dropped once the copy is made.
    EXPECT_EQ(Pic->PolyCount(), 0);
    // Nothing is drawn on the picture, and the inverted line is gone from the screen.
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 60, 50), clBlue));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // The loop line is drawn inverted during the stroke. The screen pen must be back in copy mode
    // once it is gone.
    EXPECT_EQ(Pic->Canvas().Pen().Mode(), pmCopy);
}

TEST(PictureLasso, InsideColourIsTakenFromThePictureEvenWhenItMatchesTheMarker)
{
    // The loop is marked in TransFarve with its red turned over; picture pixels of that
    // colour inside the loop are still copied as they are.
    const TColor Marker = RGB(0, 255, 255);
    auto Pic = LassoPic(40, 40, Marker);
    Pic->SetTransFarve(clWhite);
    DiamondLasso(*Pic, 20, 20, 8);
    const TBitmap Copied = ClipboardBitmap();
    // The box starts at (12, 12), so (8, 8) in the copy is the centre (20, 20).
    EXPECT_EQ(Copied.Canvas().Pixels(8, 8), Marker);
    EXPECT_EQ(Copied.Canvas().Pixels(0, 0), clWhite);
}

TEST(PictureLasso, BoundingBoxOfAFarLassoStartsFromItsFirstPoint)
{
    // On a picture wider than 10,000 pixels the box must not start from a fixed bound.
    auto Pic = LassoPic(10100, 30, clBlue);
    DiamondLasso(*Pic, 10050, 15, 10);
    // 10050 - 10 and 10050 + 10 give the box's left and right edges.
    EXPECT_EQ(Pic->FR, Rect(10040, 5, 10060, 25));
    EXPECT_EQ(ClipboardBitmap().Width(), 20);
}

TEST(PictureLasso, RightButtonLassoLeavesTheColoursAsTheyWere)
{
    auto Pic = LassoPic(40, 40, clBlue);
    Pic->SetPenColor(clRed);
    Pic->SetBrushColor(clGreen);
    DiamondLasso(*Pic, 20, 20, 8, Qt::RightButton);
    EXPECT_EQ(Pic->PenColor(), clRed);
    EXPECT_EQ(Pic->BrushColor(), clGreen);
    // 16 = 2 x 8, the diamond's width, so the copy is made as with the left button.
    EXPECT_EQ(ClipboardBitmap().Width(), 16);
}

// Every point lies on row 5, so the box has no height. No copy is made, and the cleared clipboard
// stays empty.
TEST(PictureLasso, FlatLassoCopiesNothing)
{
    QGuiApplication::clipboard()->clear();
    auto Pic = LassoPic(40, 40, clBlue);
    int Copies = 0;
    Pic->OnCopy = [&](TImageCurs*, const TBitmap&) { ++Copies; };
    Pic->MouseDown(Qt::LeftButton, NoShift, 5, 5);
    Pic->MouseMove(NoShift, 20, 5);
    Pic->MouseUp(Qt::LeftButton, NoShift, 20, 5);
    EXPECT_EQ(Copies, 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

TEST(PictureLasso, EndsItselfAtNineHundredNinetyPointsAndBlocksUntilReleased)
{
    auto Pic = LassoPic(1200, 1200, clBlue);
    Pic->show();
    int Ended = 0;
    Pic->OnFriFocus = [&](TImageCurs*, bool& NoNew) {
        ++Ended;
        EXPECT_TRUE(NoNew);
    };
    int Copies = 0;
    Pic->OnCopy = [&](TImageCurs*, const TBitmap&) { ++Copies; };
    QStringList Positions;
    Pic->OnPosition = [&](TImageCurs*, int X, int Y) { Positions << QStringLiteral("%1 %2").arg(X).arg(Y); };
    Pic->MouseDown(Qt::LeftButton, NoShift, 0, 0);
    for (int I = 1; I <= 1000; ++I)
        Pic->MouseMove(NoShift, I, I % 2 == 0 ? I : I + 5);
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(Copies, 1);
    EXPECT_TRUE(Pic->NoFriFocus);
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image())) << "no line left on the screen";
    Pic->MouseUp(Qt::LeftButton, NoShift, 5, 5);
    // Only the press's "0 0" is there, so the later release does nothing.
    EXPECT_EQ(Positions, QStringList({ "0 0" })) << "the release after the lasso ended does nothing";
    // While blocked a new lasso does nothing; the handler's answer frees it.
    Pic->MouseDown(Qt::LeftButton, NoShift, 10, 10);
    Pic->MouseMove(NoShift, 30, 40);
    Pic->MouseMove(NoShift, 50, 10);
    Pic->MouseUp(Qt::LeftButton, NoShift, 50, 10);
    EXPECT_EQ(Copies, 1);
    // Clearing the public field by hand frees the next lasso, which then copies.
    Pic->NoFriFocus = false;
    Pic->MouseDown(Qt::LeftButton, NoShift, 10, 10);
    Pic->MouseMove(NoShift, 30, 40);
    Pic->MouseMove(NoShift, 50, 10);
    Pic->MouseUp(Qt::LeftButton, NoShift, 50, 10);
    EXPECT_EQ(Copies, 2);
}

TEST(PictureLasso, ARightButtonLassoThatEndsItselfGivesTheColoursBack)
{
    auto Pic = LassoPic(1200, 1200, clBlue);
    Pic->SetPenColor(clRed);
    Pic->SetBrushColor(clGreen);
    // Right-button strokes draw with the colours exchanged, so the pen takes the brush colour at
    // the press.
    Pic->MouseDown(Qt::RightButton, NoShift, 0, 0);
    EXPECT_EQ(Pic->PenColor(), clGreen) << "the stroke draws with the colours exchanged";
    for (int I = 1; I <= 1000; ++I)
        Pic->MouseMove(NoShift, I, I % 2 == 0 ? I : I + 5);
    // The colours are given back when the point limit ends the lasso, before any release, on both
    // the control and the picture canvas.
    ASSERT_TRUE(Pic->NoFriFocus) << "the lasso ended at its point limit";
    EXPECT_EQ(Pic->PenColor(), clRed) << "given back when the lasso ends, before any release";
    EXPECT_EQ(Pic->BrushColor(), clGreen);
    Pic->MouseUp(Qt::RightButton, NoShift, 5, 5);
    EXPECT_EQ(Pic->PenColor(), clRed) << "the release does nothing more";
    EXPECT_EQ(Pic->BrushColor(), clGreen);
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Color(), clRed);
    EXPECT_EQ(Pic->Picture().Canvas().Brush().Color(), clGreen);
}

// The handler clears NoNew, so NoFriFocus stays false after the 995 moves pass the 990-point
// limit. The points are gone once the lasso has ended.
TEST(PictureLasso, AHandlerThatClearsTheBlockAllowsTheNextLassoAtOnce)
{
    auto Pic = LassoPic(1100, 1100, clBlue);
    Pic->OnFriFocus = [](TImageCurs*, bool& NoNew) { NoNew = false; };
    Pic->MouseDown(Qt::LeftButton, NoShift, 0, 0);
    for (int I = 1; I <= 995; ++I)
        Pic->MouseMove(NoShift, I, I);
    Pic->MouseUp(Qt::LeftButton, NoShift, 0, 0);
    EXPECT_FALSE(Pic->NoFriFocus);
    EXPECT_EQ(Pic->PolyCount(), 0);
}
