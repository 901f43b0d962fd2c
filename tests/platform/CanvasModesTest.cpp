// Pen modes and brushes: the mode applies to every pixel a shape paints, pen and brush alike,
// each pixel is painted once per call (so pmNot and pmXor drawn twice restore the picture),
// hatch brushes and dash gaps leave the background alone, and the focus rectangle inverts.
#include "CanvasPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A named drawing call, so one table feeds every test and a failure names the shape. Draw uses
// whatever pen and brush the test set on the canvas beforehand.
struct TShape
{
    const char* Name;
    std::function<void(TCanvas&)> Draw;
};

struct TPenCase
{
    int Width;
    TPenStyle Style;
};

// One of each shape, on a 20 x 20 picture, some reaching past its edges.
const std::vector<TShape>& Shapes()
{
    // Built once on first use. Coordinates are for a 20 x 20 picture, so shapes that reach past
    // its edges also test clipping.
    static const std::vector<TShape> List = {
        { "LineTo",
            [](TCanvas& C) {
                C.MoveTo(2, 3);
                C.LineTo(17, 12);
            } },
        { "Polyline",
            [](TCanvas& C) {
                C.Polyline({ Point(2, 2), Point(8, 14), Point(14, 2), Point(19, 9) });
            } },
        { "Polygon",
            [](TCanvas& C) {
                C.Polygon({ Point(3, 2), Point(16, 4), Point(12, 17), Point(2, 12) });
            } },
        { "Rectangle", [](TCanvas& C) { C.Rectangle(3, 4, 16, 15); } },
        { "Rectangle past the edge", [](TCanvas& C) { C.Rectangle(-4, 12, 9, 25); } },
        { "small Rectangle", [](TCanvas& C) { C.Rectangle(5, 5, 8, 7); } },
        { "RoundRect", [](TCanvas& C) { C.RoundRect(1, 2, 18, 17, 9, 7); } },
        { "Ellipse", [](TCanvas& C) { C.Ellipse(2, 3, 17, 16); } },
        { "Ellipse past the edge", [](TCanvas& C) { C.Ellipse(8, -6, 27, 11); } },
        { "small Ellipse", [](TCanvas& C) { C.Ellipse(6, 6, 9, 10); } },
        { "Arc", [](TCanvas& C) { C.Arc(2, 2, 18, 16, 18, 2, 2, 14); } },
        { "Pie", [](TCanvas& C) { C.Pie(2, 2, 18, 16, 18, 12, 6, 0); } },
        { "Pie of most of the ellipse", [](TCanvas& C) { C.Pie(1, 2, 19, 18, 10, 0, 19, 9); } },
        { "Chord", [](TCanvas& C) { C.Chord(2, 2, 18, 16, 0, 12, 18, 4); } },
    };
    return List;
}

// Covers thin dashed pens, odd and even wide pens, a wide dotted pen, psInsideFrame, and psClear,
// which paints no outline.
const TPenCase Pens[] = { { 1, psSolid }, { 1, psDash }, { 1, psDot }, { 1, psDashDotDot }, { 2, psSolid },
    { 3, psSolid }, { 4, psDot }, { 5, psInsideFrame }, { 1, psClear } };

std::string PenName(const TPenCase& Pen)
{
    // The style prints as its enum number.
    return "width " + std::to_string(Pen.Width) + " style " + std::to_string(Pen.Style);
}

} // namespace

TEST(CanvasModes, DrawingTwiceWithAnInvertingModeRestoresThePicture)
{
    // Each mode undoes itself when repeated with the same colour. pmNot flips the bits. pmXor xors
    // the pen in twice. pmNotXor gives ~(pen ^ ~(pen ^ dest)) = dest. This holds only if every
    // pixel's paint count per call repeats identically.
    const TPenMode Modes[] = { pmNot, pmXor, pmNotXor };
    const TBrushStyle Brushes[] = { bsSolid, bsClear, bsDiagCross };
    std::vector<TShape> All = Shapes();
    // Extra shapes whose lines cross or meet, within one call or across two LineTo calls, so
    // overlaps are painted again by the second draw as well.
    All.push_back({ "Polyline crossing itself", [](TCanvas& C) {
                       C.Polyline({ Point(1, 1), Point(18, 18), Point(18, 1), Point(1, 18), Point(1, 1) });
                   } });
    All.push_back({ "Polygon crossing itself", [](TCanvas& C) {
                       C.Polygon({ Point(2, 1), Point(18, 17), Point(17, 2), Point(1, 19), Point(9, -3) });
                   } });
    All.push_back({ "LineTo twice", [](TCanvas& C) {
                       C.MoveTo(3, 15);
                       C.LineTo(16, 4);
                       C.LineTo(4, 4);
                   } });
    for (const TShape& Shape : All)
        for (const TPenCase& Pen : Pens)
            for (const TPenMode Mode : Modes)
                for (const TBrushStyle Brush : Brushes) {
                    // Two pictures made from the same arguments must be equal, so Original serves
                    // as the untouched reference.
                    auto Original = RandomPicture(20, 20, 3);
                    auto Bitmap = RandomPicture(20, 20, 3);
                    TCanvas& Canvas = Bitmap->Canvas();
                    Canvas.Pen().SetWidth(Pen.Width);
                    Canvas.Pen().SetStyle(Pen.Style);
                    Canvas.Pen().SetMode(Mode);
                    Canvas.Pen().SetColor(RGB(0x35, 0xA0, 0x5C));
                    Canvas.Brush().SetColor(RGB(0xC3, 0x11, 0x7E));
                    Canvas.Brush().SetStyle(Brush);
                    Shape.Draw(Canvas);
                    // With psClear and bsClear nothing is painted, so the check that something
                    // changed is skipped for the clear pen.
                    if (Pen.Style != psClear) {
                        ASSERT_NE(Bitmap->Image(), Original->Image()) << Shape.Name << ", " << PenName(Pen);
                    }
                    Shape.Draw(Canvas);
                    ASSERT_EQ(Bitmap->Image(), Original->Image())
                        << Shape.Name << ", " << PenName(Pen) << ", mode " << Mode << ", brush " << Brush;
                }
}

TEST(CanvasModes, EveryPixelOfAShapeIsPaintedOnce)
{
    // Inverting a white picture once must blacken exactly what a black pen and brush paint:
    // a pixel painted twice would come out white again.
    for (const TShape& Shape : Shapes())
        for (const TPenCase& Pen : Pens) {
            auto Copied = Blank(20, 20);
            auto Inverted = Blank(20, 20);
            for (TCanvas* Canvas : { &Copied->Canvas(), &Inverted->Canvas() }) {
                Canvas->Pen().SetWidth(Pen.Width);
                Canvas->Pen().SetStyle(Pen.Style);
                // The brush is black so a filled pixel turns black in Copied, just as inverting
                // white turns it black in Inverted.
                Canvas->Brush().SetColor(clBlack);
            }
            Inverted->Canvas().Pen().SetMode(pmNot);
            Shape.Draw(Copied->Canvas());
            Shape.Draw(Inverted->Canvas());
            EXPECT_EQ(Grid(*Inverted), Grid(*Copied)) << Shape.Name << ", " << PenName(Pen);
        }
}

TEST(CanvasModes, CrossingLinesOfAOnePixelPolylineAreSeparateLines)
{
    // Where two lines of one thin polyline cross, the crossing is painted by each of them
    // (as the platform's lines do); a wide pen paints its whole cover once.
    const std::vector<TPoint> Cross = { Point(1, 1), Point(7, 7), Point(7, 1), Point(1, 7) };
    // The thin X crosses at (4, 4), which both diagonals invert, so it comes back white.
    auto Thin = Blank(9, 9);
    Thin->Canvas().Pen().SetMode(pmNot);
    Thin->Canvas().Polyline(Cross);
    EXPECT_EQ(Grid(*Thin),
        Rows({ ".........", ".#.....#.", "..#...##.", "...#.#.#.", ".......#.", "...#.#.#.", "..#...##.",
            ".......#.", "........." }));
    auto Wide = Blank(9, 9);
    Wide->Canvas().Pen().SetMode(pmNot);
    Wide->Canvas().Pen().SetWidth(2);
    Wide->Canvas().Polyline(Cross);
    auto Copied = Blank(9, 9);
    Copied->Canvas().Pen().SetWidth(2);
    Copied->Canvas().Polyline(Cross);
    // With width 2 the pmNot result must match the plain copy, which means every covered pixel is
    // inverted exactly once.
    EXPECT_EQ(Grid(*Wide), Grid(*Copied));
}

TEST(CanvasModes, TheNopModeDrawsNothing)
{
    for (const TShape& Shape : Shapes()) {
        auto Original = RandomPicture(20, 20, 9);
        auto Bitmap = RandomPicture(20, 20, 9);
        // pmNop must leave every pixel alone, for the brush as well as a wide pen.
        Bitmap->Canvas().Pen().SetMode(pmNop);
        Bitmap->Canvas().Pen().SetWidth(3);
        Shape.Draw(Bitmap->Canvas());
        EXPECT_EQ(Bitmap->Image(), Original->Image()) << Shape.Name;
    }
}

TEST(CanvasModes, ThePenModeAppliesToTheBrushToo)
{
    auto Bitmap = Blank(5, 5);
    TCanvas& Canvas = Bitmap->Canvas();
    Canvas.FillRect(Rect(0, 0, 5, 5)); // red
    Canvas.Pen().SetMode(pmXor);
    Canvas.Pen().SetColor(RGB(0, 0xFF, 0));
    Canvas.Brush().SetColor(RGB(0, 0, 0xFF));
    // The pen outlines columns and rows 0 to 3, the brush fills inside, and (4, 4) lies outside
    // the shape. At (0, 0): 0xFF0000 ^ 0x00FF00 = 0xFFFF00.
    Canvas.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(Canvas.Pixels(0, 0), RGB(0xFF, 0xFF, 0)) << "pen: red xor green";
    EXPECT_EQ(Canvas.Pixels(1, 1), RGB(0xFF, 0, 0xFF)) << "brush: red xor blue";
    EXPECT_EQ(Canvas.Pixels(4, 4), clRed) << "outside";

    Canvas.Pen().SetMode(pmMask);
    Canvas.Pen().SetStyle(psClear);
    Canvas.Brush().SetColor(RGB(0x0F, 0xF0, 0xFF));
    // pmMask ands the brush colour in. Pixel (2, 2) held 0xFF00FF after the xor, and 0xFF00FF &
    // 0x0FF0FF = 0x0F00FF. With the pen clear, only the brush reaches that pixel.
    Canvas.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(Canvas.Pixels(2, 2), RGB(0x0F, 0, 0xFF)) << "the brush masks the picture";
}

TEST(CanvasModes, HatchBrushesLeaveTheBackgroundBetweenTheirLines)
{
    struct TCase
    {
        TBrushStyle Style;
        std::vector<const char*> Expected;
    };
    // With the pen clear, the fill covers columns and rows 0 to 8, one short of Right and Bottom.
    // The hatch lines repeat every 8 pixels, so they sit on rows or columns 0 and 8, and the
    // diagonals wrap with the same period.
    const TCase Cases[] = {
        { bsHorizontal,
            { "ooooooooo.", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "ooooooooo.", ".........." } },
        { bsCross,
            { "ooooooooo.", "o.......o.", "o.......o.", "o.......o.", "o.......o.", "o.......o.",
                "o.......o.", "o.......o.", "ooooooooo.", ".........." } },
        { bsFDiagonal,
            { "o.......o.", ".o........", "..o.......", "...o......", "....o.....", ".....o....",
                "......o...", ".......o..", "o.......o.", ".........." } },
        { bsBDiagonal,
            { ".......o..", "......o...", ".....o....", "....o.....", "...o......", "..o.......",
                ".o........", "o.......o.", ".......o..", ".........." } },
        { bsClear,
            { "..........", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "..........", ".........." } },
    };
    for (const TCase& C : Cases) {
        auto Bitmap = Blank(10, 10);
        Bitmap->Canvas().Pen().SetStyle(psClear);
        Bitmap->Canvas().Brush().SetStyle(C.Style);
        Bitmap->Canvas().Rectangle(0, 0, 10, 10);
        std::string Expected;
        for (const char* Row : C.Expected)
            Expected += std::string(Row) + '\n';
        EXPECT_EQ(Grid(*Bitmap), Expected) << "brush " << C.Style;
    }
}

TEST(CanvasModes, FillRectAndFrameRectIgnoreThePenMode)
{
    auto Bitmap = Blank(6, 6);
    Bitmap->Canvas().Pen().SetMode(pmNot);
    Bitmap->Canvas().FillRect(Rect(0, 0, 3, 3));
    // Filling twice under pmNot leaves the square as after one fill, so FillRect does not apply
    // the pen mode.
    Bitmap->Canvas().FillRect(Rect(0, 0, 3, 3));
    // FrameRect draws a one-pixel outline of columns and rows 2 to 5, overlapping the filled
    // square's corner at (2, 2).
    Bitmap->Canvas().FrameRect(Rect(2, 2, 6, 6));
    EXPECT_EQ(Grid(*Bitmap), Rows({ "ooo...", "ooo...", "oooooo", "..o..o", "..o..o", "..oooo" }));
}

TEST(CanvasModes, TheFocusRectangleInvertsEveryOtherPixelOfItsOutline)
{
    auto Bitmap = Blank(8, 6);
    // Here the inverted outline pixels are those where x + y is even: (1, 1), (3, 1) and (5, 1) on
    // top. Column 6 is the right edge, since Right is left out.
    Bitmap->Canvas().DrawFocusRect(Rect(1, 1, 7, 5));
    EXPECT_EQ(
        Grid(*Bitmap), Rows({ "........", ".#.#.#..", "......#.", ".#......", "..#.#.#.", "........" }));

    auto Original = RandomPicture(16, 16, 4);
    auto Picture = RandomPicture(16, 16, 4);
    // A reversed rectangle, one clipped on both sides and a single pixel are each restored by a
    // second call.
    for (const TRect& R : { Rect(2, 3, 13, 11), Rect(13, 11, 2, 3), Rect(-5, 4, 30, 5), Rect(7, 7, 8, 8) }) {
        Picture->Canvas().DrawFocusRect(R);
        EXPECT_NE(Picture->Image(), Original->Image());
        Picture->Canvas().DrawFocusRect(R);
        EXPECT_EQ(Picture->Image(), Original->Image());
    }
}

TEST(CanvasModes, ADottedAndASolidInvertedOutlineLeaveTheGapsInverted)
{
    // The marching focus: the dotted rectangle and the solid one, both inverted, cancel on the
    // dots and leave the gaps inverted; the pattern runs on round the corners.
    auto Bitmap = Blank(12, 4);
    TCanvas& Canvas = Bitmap->Canvas();
    Canvas.Brush().SetStyle(bsClear);
    Canvas.Pen().SetMode(pmNot);
    Canvas.Pen().SetStyle(psDot);
    // The dotted pass inverts phases 0 to 2 of every 6 along the outline. The solid pass then
    // inverts every outline pixel, so the dots come back white and the gaps stay black.
    Canvas.Rectangle(0, 0, 12, 4);
    Canvas.Pen().SetStyle(psSolid);
    Canvas.Rectangle(0, 0, 12, 4);
    EXPECT_EQ(Grid(*Bitmap), Rows({ "...###...###", "#...........", "............", "..###...###." }));
}

TEST(CanvasModes, EveryDrawingReportsOneChange)
{
    std::vector<TShape> Operations = Shapes();
    Operations.push_back({ "FillRect", [](TCanvas& C) { C.FillRect(Rect(1, 1, 5, 5)); } });
    Operations.push_back({ "FrameRect", [](TCanvas& C) { C.FrameRect(Rect(1, 1, 5, 5)); } });
    Operations.push_back({ "DrawFocusRect", [](TCanvas& C) { C.DrawFocusRect(Rect(1, 1, 5, 5)); } });
    // An ellipse wholly outside the bitmap still reports one change, whereas a CopyRect that
    // touches nothing reports none.
    Operations.push_back({ "Ellipse outside", [](TCanvas& C) { C.Ellipse(30, 30, 40, 40); } });
    for (const TShape& Operation : Operations) {
        auto Bitmap = Blank(20, 20);
        int Changes = 0;
        // The sender passed to OnChange must be the canvas that drew.
        Bitmap->Canvas().OnChange = [&](TCanvas* Sender) {
            EXPECT_EQ(Sender, &Bitmap->Canvas());
            ++Changes;
        };
        Operation.Draw(Bitmap->Canvas());
        EXPECT_EQ(Changes, 1) << Operation.Name;
    }
    auto Bitmap = Blank(4, 4);
    int Changes = 0;
    Bitmap->Canvas().OnChange = [&](TCanvas*) { ++Changes; };
    Bitmap->Canvas().MoveTo(1, 1);
    EXPECT_EQ(Changes, 0) << "moving the pen draws nothing";
}
