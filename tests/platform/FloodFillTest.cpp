/*
 * Checks Canvas.FloodFill on small pictures drawn as text grids, where Legend maps each character
 * to one colour, plus large pictures that test area size and path length. With fsSurface the fill
 * spreads over pixels of the given colour. With fsBorder it spreads over every pixel that is not
 * the given colour. Spreading goes only up, down, left and right, and painting uses the brush.
 */
#include "TestSupport.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// The characters used by the grid cases. A colour missing here cannot be drawn or read back in a
// grid.
const std::map<TColor, char> Legend
    = { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'r' }, { clBlue, 'b' }, { clLime, 'g' } };

std::unique_ptr<TBitmap> FromGrid(const std::vector<const char*>& Rows) { return BitmapFromGrid(Rows, Legend); }

QString Joined(const std::vector<const char*>& Rows) { return JoinedRows(Rows); }

// One grid case holds the picture before, the start point, a colour whose meaning the style
// decides, the brush, and the picture expected after.
struct TFillCase
{
    const char* Name;
    std::vector<const char*> Before;
    int X, Y;
    TColor Color;
    TFillStyle Style;
    TBrushStyle Brush;
    TColor BrushColor;
    std::vector<const char*> After;
};

// In SurfaceStopsAtAnyOtherColour, the '.' at (2, 1) has b above and left, g right and # below, so
// the fill never reaches it and it stays white. In HatchBrushPaintsOnlyItsLines the red lines fall
// on rows and columns 0 and 8, not on the start point (3, 3), so the hatch is laid from the image
// origin. The cases that fill an area with its own colour must still end.
const TFillCase FillCases[] = {
    { "SurfaceFillsTheEnclosedArea", { "......", ".####.", ".#..#.", ".#..#.", ".####.", "......" }, 2, 2,
        clWhite, fsSurface, bsSolid, clRed, { "......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......" } },
    { "SurfaceDoesNotCrossADiagonalGap", { "..#..", "..#..", "##...", "....." }, 0, 0, clWhite, fsSurface,
        bsSolid, clRed, { "rr#..", "rr#..", "##...", "....." } },
    { "SurfaceStopsAtAnyOtherColour", { "..b..", ".b.g.", "..#..", "....." }, 0, 0, clWhite, fsSurface,
        bsSolid, clRed, { "rrbrr", "rb.gr", "rr#rr", "rrrrr" } },
    { "SurfaceResolvesASystemColour", { "..#", "..#", "###" }, 0, 0, clWindow, fsSurface, bsSolid, clRed,
        { "rr#", "rr#", "###" } },
    { "SurfaceOnAPixelOfAnotherColourDoesNothing", { "..#", "..#", "###" }, 0, 0, clBlack, fsSurface, bsSolid,
        clRed, { "..#", "..#", "###" } },
    { "SurfaceWithTheAreasOwnColourEndsUnchanged", { "....", ".##.", "...." }, 0, 0, clWhite, fsSurface,
        bsSolid, clWhite, { "....", ".##.", "...." } },
    { "ClearBrushPaintsNothing", { "....", ".##.", "...." }, 0, 0, clWhite, fsSurface, bsClear, clRed,
        { "....", ".##.", "...." } },
    { "BorderFillsEveryColourUpToTheBorder", { "#######", "#.b.g.#", "#.r...#", "#######", "......." }, 1, 1,
        clBlack, fsBorder, bsSolid, clBlue, { "#######", "#bbbbb#", "#bbbbb#", "#######", "......." } },
    { "BorderOnTheBorderColourDoesNothing", { "###", "#.#", "###" }, 0, 0, clBlack, fsBorder, bsSolid, clRed,
        { "###", "#.#", "###" } },
    { "BorderWithAGapFillsEverythingReachable", { "......", ".####.", ".#..#.", ".#.##.", "......" }, 2, 2,
        clBlack, fsBorder, bsSolid, clRed, { "rrrrrr", "r####r", "r#rr#r", "r#r##r", "rrrrrr" } },
    { "BorderDoesNotCrossADiagonalGap", { ".#..", "#...", "...." }, 0, 0, clBlack, fsBorder, bsSolid, clRed,
        { "r#..", "#...", "...." } },
    { "HatchBrushPaintsOnlyItsLines",
        { "..........", "..........", "..........", "..........", "..........", "..........", "..........",
            "..........", "..........", "##########" },
        3, 3, clWhite, fsSurface, bsCross, clRed,
        { "rrrrrrrrrr", "r.......r.", "r.......r.", "r.......r.", "r.......r.", "r.......r.", "r.......r.",
            "r.......r.", "rrrrrrrrrr", "##########" } },
    { "HatchBrushOfTheAreasColourEnds", { ".....", ".....", "#####" }, 4, 1, clWhite, fsSurface, bsFDiagonal,
        clWhite, { ".....", ".....", "#####" } },
    { "OutsideTheImageDoesNothing", { "...", "..." }, 3, 0, clWhite, fsSurface, bsSolid, clRed,
        { "...", "..." } },
    { "NegativeCoordinatesDoNothing", { "...", "..." }, -1, 0, clBlack, fsBorder, bsSolid, clRed,
        { "...", "..." } },
};

class FloodFillCase : public ::testing::TestWithParam<TFillCase>
{
};

TEST_P(FloodFillCase, PaintsTheExpectedPixels)
{
    const TFillCase& Case = GetParam();
    auto Bitmap = FromGrid(Case.Before);
    TCanvas& Canvas = Bitmap->Canvas();
    Canvas.Brush().SetStyle(Case.Brush);
    Canvas.Brush().SetColor(Case.BrushColor);
    Canvas.Pen().SetMode(pmXor); // the fill paints with the brush and ignores the pen mode
    Canvas.FloodFill(Case.X, Case.Y, Case.Color, Case.Style);
    // RenderGrid reads the bitmap back through the same legend, so the whole picture is compared
    // at once.
    EXPECT_EQ(RenderGrid(*Bitmap, Legend), Joined(Case.After));
}

// Each case is named after its Name field, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(FloodFill, FloodFillCase, ::testing::ValuesIn(FillCases),
    [](const ::testing::TestParamInfo<TFillCase>& Info) { return std::string(Info.param.Name); });

TEST(FloodFill, ReportsAChangeOnlyWhenItFills)
{
    auto Bitmap = FromGrid({ "..#", "..#" });
    int Changes = 0;
    Bitmap->Canvas().OnChange = [&Changes](TCanvas*) { ++Changes; };
    // (2, 0) is black, not the white asked for, and (5, 5) is outside, so neither call paints or
    // reports.
    Bitmap->Canvas().FloodFill(2, 0, clWhite, fsSurface);
    Bitmap->Canvas().FloodFill(5, 5, clWhite, fsSurface);
    EXPECT_EQ(Changes, 0);
    Bitmap->Canvas().FloodFill(0, 0, clWhite, fsSurface);
    EXPECT_EQ(Changes, 1);
}

TEST(FloodFill, FillsAHugeOpenArea)
{
    // Sixteen million pixels form one area. The start point is off centre, so the fill has to
    // spread in every direction.
    TBitmap Bitmap(4000, 4000); // white
    Bitmap.Canvas().Brush().SetColor(clRed);
    Bitmap.Canvas().FloodFill(1234, 3210, clWhite, fsSurface);
    const QRgb Red = ToQRgb(clRed);
    long Missed = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y) {
        // Pixels are read straight from the image's scan lines and compared with red as raw QRgb
        // values.
        const QRgb* Row = reinterpret_cast<const QRgb*>(Bitmap.Image().constScanLine(Y));
        Missed += std::count_if(Row, Row + Bitmap.Width(), [Red](QRgb P) { return P != Red; });
    }
    EXPECT_EQ(Missed, 0);
}

// Walls on every other column, open alternately at the bottom and the top, make one path that
// snakes through the whole picture; the last column is walled off from it.
TEST(FloodFill, FollowsALongWindingPathAndNoFurther)
{
    // Walls stand on the odd columns 1 to 1999, leaving the even columns as the path.
    const int W = 2001;
    const int H = 600;
    TBitmap Bitmap(W, H);
    QImage& Image = Bitmap.Image();
    for (int X = 1; X < W - 1; X += 2)
        for (int Y = 0; Y < H; ++Y) {
            // Walls at X with X / 2 even (1, 5, 9, ...) open on the bottom row, and the others (3,
            // 7, ...) open on the top row. The path therefore turns at each end.
            const bool Gap = (X / 2) % 2 == 0 ? Y == H - 1 : Y == 0;
            // Column 1999, which is W - 2, gets no gap, so column 2000 is cut off and stays white.
            if (!Gap || X == W - 2)
                reinterpret_cast<QRgb*>(Image.scanLine(Y))[X] = ToQRgb(clBlack);
        }
    Bitmap.Canvas().Brush().SetColor(clBlue);
    // fsBorder with black lets the fill cross every non-black pixel, which here is only the path.
    Bitmap.Canvas().FloodFill(0, 0, clBlack, fsBorder);
    for (int X = 0; X < W; ++X) {
        const TColor Expected = X == W - 1 ? clWhite : (X % 2 == 0 ? clBlue : clBlack);
        ASSERT_EQ(Bitmap.Canvas().Pixels(X, H / 2), Expected) << "column " << X;
    }
    EXPECT_EQ(Bitmap.Canvas().Pixels(1, H - 1), clBlue); // a gap is part of the path
    EXPECT_EQ(Bitmap.Canvas().Pixels(3, 0), clBlue);
}

TEST(FloodFill, ACanvasWithoutAnImageDoesNothing)
{
    // A bare canvas and an empty bitmap have no pixels, so these calls must return without
    // touching anything.
    TCanvas Canvas;
    Canvas.FloodFill(0, 0, clWhite, fsSurface);
    TBitmap Empty;
    Empty.Canvas().FloodFill(0, 0, clWhite, fsBorder);
    EXPECT_TRUE(Empty.Empty());
}

} // namespace
