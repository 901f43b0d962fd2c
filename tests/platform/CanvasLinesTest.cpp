// Lines and polylines: which pixels a one-pixel line covers, dash patterns, wide pens, and
// that clipping and huge coordinates change nothing about the pixels drawn.
#include "CanvasPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using TPixelSet = std::set<std::pair<int, int>>;

// The black pixels of a bitmap.
TPixelSet BlackPixels(const TBitmap& Bitmap)
{
    TPixelSet Result;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            if (Bitmap.Canvas().Pixels(X, Y) == clBlack)
                Result.insert({ X, Y });
    return Result;
}

// The part of Large at (Left, Top) of Small's size.
QImage Window(const TBitmap& Large, int Left, int Top, int Width, int Height)
{
    // Called only with windows that lie wholly inside Large, here columns and rows 48 to 63 of a
    // 112-pixel bitmap.
    return Large.Image().copy(Left, Top, Width, Height);
}

} // namespace

TEST(CanvasLines, LineLeavesOutItsEndPointAndMovesThePen)
{
    auto Bitmap = Blank(10, 5);
    TCanvas& Canvas = Bitmap->Canvas();
    Canvas.MoveTo(0, 0);
    // From (0, 0) to (8, 3) the line takes one pixel per column, x = 0 to 7, at row 3x / 8
    // rounded. At x = 2 that is 0.75, so row 1. At x = 7 it is 2.625, so row 3. The end pixel (8,
    // 3) stays white.
    Canvas.LineTo(8, 3);
    // The pen position becomes the end point, so a following LineTo continues from there.
    EXPECT_EQ(Canvas.PenPos(), Point(8, 3));
    // Rounded to the nearest row; at x = 4 the exact 1.5 goes to the smaller row.
    EXPECT_EQ(Grid(*Bitmap), Rows({ "##........", "..###.....", ".....##...", ".......#..", ".........." }));

    Canvas.LineTo(8, 3);
    EXPECT_EQ(Grid(*Bitmap), Rows({ "##........", "..###.....", ".....##...", ".......#..", ".........." }))
        << "a line to its own start draws nothing";
}

TEST(CanvasLines, ALineCoversTheSamePixelsWhicheverEndItStartsFrom)
{
    // A fixed seed makes the 300 random segments the same on every run.
    std::mt19937 Random(7);
    std::uniform_int_distribution<int> Coord(0, 23);
    for (int Case = 0; Case < 300; ++Case) {
        const TPoint A = Point(Coord(Random), Coord(Random));
        const TPoint B = Point(Coord(Random), Coord(Random));
        auto Forward = Blank(24, 24);
        Forward->Canvas().MoveTo(A.X, A.Y);
        Forward->Canvas().LineTo(B.X, B.Y);
        // Each direction leaves out its own end point. Painting that point by hand makes both
        // bitmaps hold the full segment, so they can be compared pixel for pixel.
        Forward->Canvas().SetPixels(B.X, B.Y, clBlack);
        auto Backward = Blank(24, 24);
        Backward->Canvas().MoveTo(B.X, B.Y);
        Backward->Canvas().LineTo(A.X, A.Y);
        Backward->Canvas().SetPixels(A.X, A.Y, clBlack);
        ASSERT_EQ(Grid(*Forward), Grid(*Backward))
            << "line " << A.X << "," << A.Y << " - " << B.X << "," << B.Y;

        // One pixel per step along the longer axis, none further than half a pixel from the line.
        const TPixelSet Pixels = BlackPixels(*Forward);
        const int DX = B.X - A.X;
        const int DY = B.Y - A.Y;
        // With both ends painted, a line has max(|DX|, |DY|) + 1 pixels: (0, 0) to (5, 2) gives 6.
        // Zero-length cases give 1, the end pixel painted by hand.
        ASSERT_EQ(int(Pixels.size()), std::max(std::abs(DX), std::abs(DY)) + 1);
        for (const auto& [X, Y] : Pixels) {
            // Cross divided by the longer extent is the pixel's offset from the ideal line along
            // the shorter axis. The check 2 |Cross| <= max(|DX|, |DY|) keeps that offset within
            // half a pixel. For A = B both sides are 0.
            const long Cross = long(DX) * (Y - A.Y) - long(DY) * (X - A.X);
            ASSERT_LE(2 * std::abs(Cross), std::max(std::abs(DX), std::abs(DY))) << X << "," << Y;
        }
    }
}

TEST(CanvasLines, ClippingDoesNotChangeThePixelsDrawn)
{
    // Lines, dashes and wide pens drawn on a 16 x 16 bitmap look exactly like the same window
    // of the same picture drawn whole on a larger bitmap.
    struct TPenCase
    {
        int Width;
        TPenStyle Style;
    };
    // Thin solid and dashed pens, plus one odd and one even wide pen.
    const TPenCase Pens[] = { { 1, psSolid }, { 1, psDashDot }, { 3, psSolid }, { 4, psSolid } };
    std::mt19937 Random(11);
    // Points from -40 to 55 reach far past the 16 x 16 bitmap. Moved by 48 they lie in 8 to 103,
    // wholly inside the 112-pixel bitmap, which therefore draws the whole polyline unclipped.
    std::uniform_int_distribution<int> Coord(-40, 55);
    for (const TPenCase& Pen : Pens) {
        for (int Case = 0; Case < 60; ++Case) {
            std::vector<TPoint> Points;
            for (int I = 0; I < 3; ++I)
                Points.push_back(Point(Coord(Random), Coord(Random)));
            auto Small = Blank(16, 16);
            auto Large = Blank(112, 112);
            for (TCanvas* Canvas : { &Small->Canvas(), &Large->Canvas() }) {
                Canvas->Pen().SetWidth(Pen.Width);
                Canvas->Pen().SetStyle(Pen.Style);
            }
            Small->Canvas().Polyline(Points);
            for (TPoint& P : Points)
                P = Point(P.X + 48, P.Y + 48);
            Large->Canvas().Polyline(Points);
            // QImage equality compares every pixel, so a single stray pixel from clipping fails
            // the case.
            ASSERT_EQ(Small->Image(), Window(*Large, 48, 48, 16, 16))
                << "width " << Pen.Width << " case " << Case;
        }
    }
}

TEST(CanvasLines, HugeCoordinatesDrawTheLineThroughTheBitmap)
{
    struct TCase
    {
        int X1, Y1, X2, Y2;
        int Width;
        const char* Expected[6];
    };
    // G = 10^9 puts both ends far outside the 6 x 6 bitmap. The largest difference, 2 * 10^9,
    // still fits in int.
    constexpr int G = 1000000000;
    // The diagonal passes through pixels (i, i). The right-to-left horizontal line fills row 2.
    // Width 3 on x = 3 covers columns 2 to 4. The width-200 line lies about 10^9 away, beyond the
    // reach of its width, so it paints nothing.
    const TCase Cases[] = {
        { -G, -G, G, G, 1, { "#.....", ".#....", "..#...", "...#..", "....#.", ".....#" } },
        // Slope 1/2 through the origin: the exact half rows go to the smaller row.
        { -G, -G / 2, G, G / 2, 1, { "##....", "..##..", "....##", "......", "......", "......" } },
        { G, 2, -G, 2, 1, { "......", "......", "######", "......", "......", "......" } },
        { 3, -G, 3, G, 3, { "..###.", "..###.", "..###.", "..###.", "..###.", "..###." } },
        { -G, -G, -G + 1, -G + 1, 200, { "......", "......", "......", "......", "......", "......" } },
    };
    for (const TCase& C : Cases) {
        auto Bitmap = Blank(6, 6);
        Bitmap->Canvas().Pen().SetWidth(C.Width);
        Bitmap->Canvas().MoveTo(C.X1, C.Y1);
        Bitmap->Canvas().LineTo(C.X2, C.Y2);
        EXPECT_EQ(Grid(*Bitmap),
            Rows(
                { C.Expected[0], C.Expected[1], C.Expected[2], C.Expected[3], C.Expected[4], C.Expected[5] }))
            << C.X1 << "," << C.Y1 << " - " << C.X2 << "," << C.Y2;
    }
}

TEST(CanvasLines, DashPatternsAlongAOnePixelLine)
{
    struct TCase
    {
        TPenStyle Style;
        int Width;
        const char* Expected;
    };
    // On a 32-pixel line, psDash runs 18 on and 6 off, and psDot 3 on and 3 off. psDashDot runs 9
    // on, 6 off, 3 on, 6 off. psDashDotDot runs 9 on followed by two 3-pixel dots, each after 3
    // off. The last column is the left-out end point. psInsideFrame draws a thin line just like
    // psSolid.
    const TCase Cases[] = {
        { psSolid, 1, "###############################." },
        { psDash, 1, "##################......#######." },
        { psDot, 1, "###...###...###...###...###...#." },
        { psDashDot, 1, "#########......###......#######." },
        { psDashDotDot, 1, "#########...###...###...#######." },
        { psInsideFrame, 1, "###############################." },
        { psClear, 1, "................................" },
    };
    for (const TCase& C : Cases) {
        auto Bitmap = Blank(32, 1);
        Bitmap->Canvas().Pen().SetStyle(C.Style);
        Bitmap->Canvas().MoveTo(0, 0);
        Bitmap->Canvas().LineTo(31, 0);
        EXPECT_EQ(Grid(*Bitmap), Rows({ C.Expected })) << "style " << C.Style;
    }
}

TEST(CanvasLines, WideDashedPensDrawSolid)
{
    // A width-2 psDash line must come out identical to the solid line of the same width.
    auto Dashed = Blank(40, 6);
    Dashed->Canvas().Pen().SetWidth(2);
    Dashed->Canvas().Pen().SetStyle(psDash);
    Dashed->Canvas().MoveTo(3, 3);
    Dashed->Canvas().LineTo(36, 3);
    auto Solid = Blank(40, 6);
    Solid->Canvas().Pen().SetWidth(2);
    Solid->Canvas().MoveTo(3, 3);
    Solid->Canvas().LineTo(36, 3);
    EXPECT_EQ(Grid(*Dashed), Grid(*Solid));
}

TEST(CanvasLines, TheDashPatternRunsOnAcrossAPolylineAndRestartsPerCall)
{
    auto Bitmap = Blank(6, 6);
    TCanvas& Canvas = Bitmap->Canvas();
    Canvas.Pen().SetStyle(psDot);
    Canvas.Polyline({ Point(0, 0), Point(4, 0), Point(4, 4) });
    // Phases 0-2 on, 3-5 off, 6-7 on along the path; the last point is left out.
    EXPECT_EQ(Grid(*Bitmap), Rows({ "###...", "......", "....#.", "....#.", "......", "......" }));

    auto Lines = Blank(6, 6);
    Lines->Canvas().Pen().SetStyle(psDot);
    Lines->Canvas().MoveTo(0, 0);
    Lines->Canvas().LineTo(4, 0);
    Lines->Canvas().LineTo(4, 4);
    // Each LineTo restarts the pattern at phase 0. The second line is therefore on at (4, 0), (4,
    // 1) and (4, 2) and off at (4, 3), unlike the polyline above.
    EXPECT_EQ(Grid(*Lines), Rows({ "###.#.", "....#.", "....#.", "......", "......", "......" }));
}

TEST(CanvasLines, APolylinePaintsEachCornerOnceAndLeavesOutItsLastPoint)
{
    auto Bitmap = Blank(6, 5);
    // pmNot inverts each pixel it paints, so a corner painted by both lines meeting there would
    // turn white again. Black corners at (4, 0) and (4, 3) show that each is painted once, and (1,
    // 3) is left out.
    Bitmap->Canvas().Pen().SetMode(pmNot);
    Bitmap->Canvas().Polyline({ Point(0, 0), Point(4, 0), Point(4, 3), Point(1, 3) });
    EXPECT_EQ(Grid(*Bitmap), Rows({ "#####.", "....#.", "....#.", "..###.", "......" }));

    auto Single = Blank(3, 3);
    // A single point or an empty list gives no segment, so nothing is drawn.
    Single->Canvas().Polyline({ Point(1, 1) });
    Single->Canvas().Polyline({});
    EXPECT_EQ(Grid(*Single), Rows({ "...", "...", "..." }));
}

TEST(CanvasLines, WidePensAreCentredWithRoundEnds)
{
    struct TCase
    {
        int Width;
        TPoint From;
        TPoint To;
        const char* Expected[9];
    };
    // A width-5 pen on (4, 4) to (10, 4) covers rows 2 to 6, two either side of the path. The
    // round ends reach columns 2 and 12 only on the middle three rows. With width 4 the band
    // covers rows 2 to 5 and columns 2 to 11.
    const TCase Cases[] = {
        { 5, Point(4, 4), Point(10, 4),
            { "...............", "...............", "...#########...", "..###########..", "..###########..",
                "..###########..", "...#########...", "...............", "..............." } },
        // Even widths centre on the top-left corner of the path's pixels.
        { 4, Point(4, 4), Point(10, 4),
            { "...............", "...............", "...########....", "..##########...", "..##########...",
                "...########....", "...............", "...............", "..............." } },
        // Both ends are drawn, round, on a slanted line too.
        { 3, Point(3, 2), Point(10, 6),
            { "...............", "..###..........", "..#####........", "..#######......", "...########....",
                ".....#######...", ".......#####...", ".........###...", "..............." } },
    };
    for (const TCase& C : Cases) {
        auto Bitmap = Blank(15, 9);
        Bitmap->Canvas().Pen().SetWidth(C.Width);
        Bitmap->Canvas().MoveTo(C.From.X, C.From.Y);
        Bitmap->Canvas().LineTo(C.To.X, C.To.Y);
        std::string Expected;
        for (const char* Row : C.Expected)
            Expected += std::string(Row) + '\n';
        EXPECT_EQ(Grid(*Bitmap), Expected) << "width " << C.Width;
    }
}

TEST(CanvasLines, AWideLineCoversWhatIsWithinHalfItsWidthOfTheSegment)
{
    // Up to the half pixel the one-pixel path may stray from the ideal segment: pixels well
    // within half the width are covered, pixels well beyond it are not, whichever way the
    // line is drawn.
    auto Distance = [](double PX, double PY, double AX, double AY, double BX, double BY) {
        // Returns the distance from P to segment AB. T is P's projection onto AB as a fraction of
        // its length, clamped to 0..1 so points beyond an end are measured to that end. A
        // zero-length segment is measured to A.
        const double DX = BX - AX, DY = BY - AY;
        const double Length2 = DX * DX + DY * DY;
        const double T = Length2 == 0 ? 0 : std::clamp(((PX - AX) * DX + (PY - AY) * DY) / Length2, 0.0, 1.0);
        return std::hypot(PX - AX - T * DX, PY - AY - T * DY);
    };
    std::mt19937 Random(5);
    // Ends from 6 to 24 keep even the width-7 cover, 3.5 either side, inside the 31 x 31 bitmap: 6
    // - 3.5 = 2.5 and 24 + 3.5 = 27.5.
    std::uniform_int_distribution<int> Coord(6, 24);
    for (const int Width : { 3, 5, 7 }) {
        for (int Case = 0; Case < 30; ++Case) {
            const int X1 = Coord(Random), Y1 = Coord(Random), X2 = Coord(Random), Y2 = Coord(Random);
            // A line to its own start is left out of these checks.
            if (X1 == X2 && Y1 == Y2)
                continue;
            auto Forward = Blank(31, 31);
            Forward->Canvas().Pen().SetWidth(Width);
            Forward->Canvas().MoveTo(X1, Y1);
            Forward->Canvas().LineTo(X2, Y2);
            auto Backward = Blank(31, 31);
            Backward->Canvas().Pen().SetWidth(Width);
            Backward->Canvas().MoveTo(X2, Y2);
            Backward->Canvas().LineTo(X1, Y1);
            ASSERT_EQ(Grid(*Forward), Grid(*Backward));
            for (int Y = 0; Y < 31; ++Y)
                for (int X = 0; X < 31; ++X) {
                    const double D = Distance(X, Y, X1, Y1, X2, Y2);
                    const bool Black = Forward->Canvas().Pixels(X, Y) == clBlack;
                    // The band between half the width minus 0.75 and half the width plus 0.75 is
                    // not checked. For width 5, pixels within 1.75 must be black and those at 3.25
                    // or more must stay white.
                    if (D <= Width / 2.0 - 0.75) {
                        ASSERT_TRUE(Black) << X << "," << Y << "\n" << Grid(*Forward);
                    }
                    if (D >= Width / 2.0 + 0.75) {
                        ASSERT_FALSE(Black) << X << "," << Y << "\n" << Grid(*Forward);
                    }
                }
        }
    }
}
