// Rectangles, ellipses, rounded rectangles, arcs, pies, chords and polygons: the pixels each
// covers with the pen and with the brush, on small bitmaps compared as whole pictures.
#include "CanvasPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TDraw = std::function<void(TCanvas&)>;

// One picture test: the drawing runs on a fresh Blank bitmap sized from Expected, which has one
// string per row, all of the same length, written in Grid's characters.
struct TPictureCase
{
    const char* Name;
    TDraw Draw;
    std::vector<const char*> Expected;
};

// Each row is ended with a newline so that the expected text has the same row layout as the string
// Grid returns for the whole bitmap.
std::string Join(const std::vector<const char*>& Lines)
{
    std::string Result;
    for (const char* Line : Lines)
        Result += std::string(Line) + '\n';
    return Result;
}

// The bitmap's width comes from the first expected row and its height from the row count, so each
// case needs at least one row. Blank starts every case white, with a black width-1 pen and a red
// brush, so only the case's own calls change the defaults.
void ExpectPictures(const std::vector<TPictureCase>& Cases)
{
    for (const TPictureCase& C : Cases) {
        const int Width = int(std::string(C.Expected.front()).size());
        const int Height = int(C.Expected.size());
        auto Bitmap = Blank(Width, Height);
        C.Draw(Bitmap->Canvas());
        EXPECT_EQ(Grid(*Bitmap), Join(C.Expected)) << C.Name;
    }
}

// Coordinates far outside any test bitmap; a span of 2G, from -G to G, still fits in a 32-bit int,
// which the shapes below use to check that huge rectangles and radials still paint what lands on
// the bitmap.
constexpr int G = 1000000000;

// What is black, red or white in a bitmap.
bool Painted(const TBitmap& Bitmap, int X, int Y)
{
    // Blank bitmaps start white, so any other colour means the shape reached that pixel, whether
    // by pen, brush or a colour Grid shows as '?'.
    return Bitmap.Canvas().Pixels(X, Y) != clWhite;
}

} // namespace

TEST(CanvasShapes, RectanglesLeaveOutTheirRightColumnAndBottomRow)
{
    // Rectangle(1, 1, 7, 6) covers columns 1 to 6 and rows 1 to 5: column 7 and row 6 stay white,
    // as in every picture of this test.
    ExpectPictures({
        { "Rectangle", [](TCanvas& C) { C.Rectangle(1, 1, 7, 6); },
            { ".........", ".######..", ".#oooo#..", ".#oooo#..", ".#oooo#..", ".######..", "........." } },
        { "corners in any order", [](TCanvas& C) { C.Rectangle(7, 1, 1, 6); },
            { ".........", ".######..", ".#oooo#..", ".#oooo#..", ".#oooo#..", ".######..", "........." } },
        { "no pen: the brush one pixel smaller",
            [](TCanvas& C) {
                // With a clear pen the brush takes the area the outline would have bounded, minus
                // the right column and bottom row: columns 1 to 5 and rows 1 to 4.
                C.Pen().SetStyle(psClear);
                C.Rectangle(1, 1, 7, 6);
            },
            { ".........", ".ooooo...", ".ooooo...", ".ooooo...", ".ooooo...", ".........", "........." } },
        { "no brush",
            [](TCanvas& C) {
                // A clear brush leaves the inside white, so only the black outline shows.
                C.Brush().SetStyle(bsClear);
                C.Rectangle(1, 1, 7, 6);
            },
            { ".........", ".######..", ".#....#..", ".#....#..", ".#....#..", ".######..", "........." } },
        { "FillRect: the brush only", [](TCanvas& C) { C.FillRect(Rect(7, 6, 1, 1)); },
            { ".........", ".oooooo..", ".oooooo..", ".oooooo..", ".oooooo..", ".oooooo..", "........." } },
        { "FrameRect: the same outline in the brush colour",
            [](TCanvas& C) { C.FrameRect(Rect(1, 1, 7, 6)); },
            { ".........", ".oooooo..", ".o....o..", ".o....o..", ".o....o..", ".oooooo..", "........." } },
        { "one column", [](TCanvas& C) { C.Rectangle(1, 1, 2, 6); },
            { ".........", ".#.......", ".#.......", ".#.......", ".#.......", ".#.......", "........." } },
        { "one row", [](TCanvas& C) { C.Rectangle(1, 2, 7, 3); },
            { ".........", ".........", ".######..", ".........", ".........", ".........", "........." } },
        { "one pixel", [](TCanvas& C) { C.Rectangle(2, 2, 3, 3); },
            { ".........", ".........", "..#......", ".........", ".........", ".........", "........." } },
        { "FrameRect of one column", [](TCanvas& C) { C.FrameRect(Rect(1, 1, 2, 4)); },
            { ".........", ".o.......", ".o.......", ".o.......", ".........", ".........", "........." } },
        { "no width or height",
            [](TCanvas& C) {
                // Each call has a zero width or a zero height, whether the rectangle's corners are
                // given in order or reversed; the expected picture is all white, so none of them
                // paints even an outline.
                C.Rectangle(1, 1, 1, 6);
                C.Rectangle(1, 4, 7, 4);
                C.FillRect(Rect(3, 3, 3, 7));
                C.FrameRect(Rect(3, 3, 8, 3));
            },
            { ".........", ".........", ".........", ".........", ".........", ".........", "........." } },
        { "partly outside", [](TCanvas& C) { C.Rectangle(-3, -2, 4, 3); },
            { "ooo#.....", "ooo#.....", "####.....", ".........", ".........", ".........", "........." } },
    });
}

// A width-3 pen on Rectangle(2, 2, 9, 9) spreads one pixel to each side of the width-1 outline, so
// it covers columns and rows 1 to 9 and leaves the brush only 4 to 6; at width 5 the spread is two
// pixels and the outer corners are cut.
TEST(CanvasShapes, WideOutlinesAreCentredWithRoundCorners)
{
    ExpectPictures({
        { "width 3",
            [](TCanvas& C) {
                C.Pen().SetWidth(3);
                C.Rectangle(2, 2, 9, 9);
            },
            { "...........", ".#########.", ".#########.", ".#########.", ".###ooo###.", ".###ooo###.",
                ".###ooo###.", ".#########.", ".#########.", ".#########.", "..........." } },
        { "width 5",
            [](TCanvas& C) {
                C.Pen().SetWidth(5);
                C.Rectangle(3, 3, 10, 10);
            },
            { ".............", "..#########..", ".###########.", ".###########.", ".###########.",
                ".###########.", ".#####o#####.", ".###########.", ".###########.", ".###########.",
                ".###########.", "..#########..", "............." } },
    });
}

// The shrink is Width / 2 on the left and top and (Width - 1) / 2 on the right and bottom; for
// width 4 the inside-frame Rectangle(1, 2, 15, 13) must match the centred Rectangle(3, 4, 14, 12).
TEST(CanvasShapes, InsideFramePensStayInsideTheRectangle)
{
    // An inside-frame outline is the centred outline of the rectangle shrunk by the pen.
    for (const int Width : { 2, 3, 4, 5 }) {
        auto Inside = Blank(16, 16);
        Inside->Canvas().Pen().SetWidth(Width);
        Inside->Canvas().Pen().SetStyle(psInsideFrame);
        Inside->Canvas().Rectangle(1, 2, 15, 13);
        auto Centred = Blank(16, 16);
        Centred->Canvas().Pen().SetWidth(Width);
        Centred->Canvas().Rectangle(1 + Width / 2, 2 + Width / 2, 15 - (Width - 1) / 2, 13 - (Width - 1) / 2);
        EXPECT_EQ(Grid(*Inside), Grid(*Centred)) << "width " << Width;
    }
    // Ellipses and rounded rectangles reach every side of the rectangle and never beyond it,
    // also when the pen is wider than the rectangle.
    struct TCase
    {
        const char* Name;
        std::function<void(TCanvas&, int, int, int, int)> Draw;
    };
    // Each shape takes its bounding rectangle; the Pie starts at the middle of the top edge and
    // ends at the middle of the right edge.
    const TCase Shapes[] = {
        { "Ellipse", [](TCanvas& C, int X1, int Y1, int X2, int Y2) { C.Ellipse(X1, Y1, X2, Y2); } },
        { "RoundRect",
            [](TCanvas& C, int X1, int Y1, int X2, int Y2) { C.RoundRect(X1, Y1, X2, Y2, 6, 5); } },
        { "Pie",
            [](TCanvas& C, int X1, int Y1, int X2, int Y2) {
                C.Pie(X1, Y1, X2, Y2, (X1 + X2) / 2, Y1, X2, (Y1 + Y2) / 2);
            } },
    };
    // The second rectangle is only 3 pixels wide, so widths 6 and 30 make the pen wider than the
    // shape, where any spill past the rectangle would show.
    for (const TCase& Shape : Shapes)
        for (const int Width : { 2, 3, 6, 30 })
            for (const auto& [X1, Y1, X2, Y2] : { std::tuple(2, 3, 14, 12), std::tuple(4, 4, 7, 13) }) {
                auto Bitmap = Blank(16, 16);
                Bitmap->Canvas().Pen().SetWidth(Width);
                Bitmap->Canvas().Pen().SetStyle(psInsideFrame);
                Shape.Draw(Bitmap->Canvas(), X1, Y1, X2, Y2);
                bool Left = false, Right = false, Top = false, Bottom = false;
                for (int Y = 0; Y < 16; ++Y)
                    for (int X = 0; X < 16; ++X) {
                        if (!Painted(*Bitmap, X, Y))
                            continue;
                        // ASSERT stops the whole test at the first pixel outside the half-open
                        // rectangle, printing the offending picture.
                        ASSERT_TRUE(X >= X1 && X < X2 && Y >= Y1 && Y < Y2)
                            << Shape.Name << " width " << Width << "\n"
                            << Grid(*Bitmap);
                        // X2 and Y2 are exclusive, so the right and bottom sides are column X2 - 1
                        // and row Y2 - 1.
                        Left |= X == X1;
                        Right |= X == X2 - 1;
                        Top |= Y == Y1;
                        Bottom |= Y == Y2 - 1;
                    }
                EXPECT_TRUE(Left && Right && Top && Bottom) << Shape.Name << " width " << Width << "\n"
                                                            << Grid(*Bitmap);
            }
}

TEST(CanvasShapes, SmallEllipses)
{
    ExpectPictures({
        { "1 x 1", [](TCanvas& C) { C.Ellipse(1, 1, 2, 2); }, { "...", ".#.", "..." } },
        { "2 x 2", [](TCanvas& C) { C.Ellipse(1, 1, 3, 3); }, { "....", ".##.", ".##.", "...." } },
        { "3 x 3", [](TCanvas& C) { C.Ellipse(1, 1, 4, 4); },
            { ".....", ".###.", ".#o#.", ".###.", "....." } },
        { "4 x 4", [](TCanvas& C) { C.Ellipse(1, 1, 5, 5); },
            { "......", "..##..", ".#oo#.", ".#oo#.", "..##..", "......" } },
        { "5 x 5, corners in any order", [](TCanvas& C) { C.Ellipse(6, 6, 1, 1); },
            { ".......", "..###..", ".#ooo#.", ".#ooo#.", ".#ooo#.", "..###..", "......." } },
        { "7 x 7", [](TCanvas& C) { C.Ellipse(1, 1, 8, 8); },
            { ".........", "...###...", "..#ooo#..", ".#ooooo#.", ".#ooooo#.", ".#ooooo#.", "..#ooo#..",
                "...###...", "........." } },
        { "6 x 3", [](TCanvas& C) { C.Ellipse(1, 1, 7, 4); },
            { "........", "..####..", ".#oooo#.", "..####..", "........" } },
        { "1 x 4 and 4 x 1",
            [](TCanvas& C) {
                C.Ellipse(1, 1, 2, 5);
                C.Ellipse(3, 1, 7, 2);
            },
            { "........", ".#.####.", ".#......", ".#......", ".#......", "........" } },
        { "2 x 5", [](TCanvas& C) { C.Ellipse(1, 1, 3, 6); },
            { "....", ".##.", ".##.", ".##.", ".##.", ".##.", "...." } },
        { "no width", [](TCanvas& C) { C.Ellipse(1, 1, 1, 4); }, { "...", "...", "...", "...", "..." } },
        { "no pen: one pixel smaller",
            [](TCanvas& C) {
                C.Pen().SetStyle(psClear);
                C.Ellipse(1, 1, 6, 6);
            },
            { ".......", "..oo...", ".oooo..", ".oooo..", "..oo...", ".......", "......." } },
    });
}

TEST(CanvasShapes, EllipsesAreSymmetricClosedAndTouchTheirRectangle)
{
    // All 484 sizes from 1 x 1 to 22 x 22, each drawn with a one-pixel white margin around the
    // ellipse.
    for (int Width = 1; Width <= 22; ++Width)
        for (int Height = 1; Height <= 22; ++Height) {
            auto Bitmap = Blank(Width + 2, Height + 2);
            Bitmap->Canvas().Ellipse(1, 1, Width + 1, Height + 1);
            const std::string Picture = Grid(*Bitmap);
            // Grid rows are Width + 2 characters plus a newline, hence the stride of Width + 3
            // when indexing the picture string.
            auto At = [&](int X, int Y) { return Picture[std::size_t(Y * (Width + 3) + X)]; };
            int Outline = 0;
            int FirstX = -1, FirstY = -1;
            for (int Y = 0; Y < Height + 2; ++Y) {
                int Runs = 0;
                for (int X = 0; X < Width + 2; ++X) {
                    const char P = At(X, Y);
                    // Symmetric left to right and top to bottom.
                    ASSERT_EQ(P, At(Width + 1 - X, Y)) << Width << " x " << Height << "\n" << Picture;
                    ASSERT_EQ(P, At(X, Height + 1 - Y)) << Width << " x " << Height << "\n" << Picture;
                    // A run starts at each painted pixel whose left neighbour is white or which
                    // sits in column 0.
                    if (P != '.' && (X == 0 || At(X - 1, Y) == '.'))
                        ++Runs;
                    // The last outline pixel seen becomes the start of the connectivity walk
                    // below.
                    if (P == '#') {
                        ++Outline;
                        FirstX = X;
                        FirstY = Y;
                    }
                    // The brush never touches the outside: the outline is closed.
                    if (P == 'o') {
                        // A brush pixel next to white in any of the four directions would mean a
                        // gap in the outline.
                        ASSERT_NE(At(X - 1, Y), '.') << Width << " x " << Height << "\n" << Picture;
                        ASSERT_NE(At(X + 1, Y), '.') << Width << " x " << Height << "\n" << Picture;
                        ASSERT_NE(At(X, Y - 1), '.') << Width << " x " << Height << "\n" << Picture;
                        ASSERT_NE(At(X, Y + 1), '.') << Width << " x " << Height << "\n" << Picture;
                    }
                }
                // Rows 1 to Height must each hold exactly one painted run, so no row is hollow or
                // split; the margin rows must be empty.
                ASSERT_EQ(Runs, Y >= 1 && Y <= Height ? 1 : 0) << "every row is one run\n" << Picture;
                ASSERT_TRUE(At(0, Y) == '.' && At(Width + 1, Y) == '.') << "inside the rectangle\n"
                                                                        << Picture;
            }
            // Reaches all four sides.
            bool Left = false, Right = false, Top = false, Bottom = false;
            // Columns 1 and Width and rows 1 and Height are the rectangle's own edges; each must
            // carry outline.
            for (int Y = 1; Y <= Height; ++Y) {
                Left |= At(1, Y) == '#';
                Right |= At(Width, Y) == '#';
            }
            for (int X = 1; X <= Width; ++X) {
                Top |= At(X, 1) == '#';
                Bottom |= At(X, Height) == '#';
            }
            ASSERT_TRUE(Left && Right && Top && Bottom) << Picture;
            // The outline is one 8-connected ring: a walk from one outline pixel reaches all.
            std::vector<char> Seen(Picture.size(), 0);
            std::vector<std::pair<int, int>> Stack { { FirstX, FirstY } };
            int Reached = 0;
            while (!Stack.empty()) {
                const auto [X, Y] = Stack.back();
                Stack.pop_back();
                if (X < 0 || Y < 0 || X > Width + 1 || Y > Height + 1)
                    continue;
                // Same stride as At, so Seen lines up with the picture string; the newline
                // positions are never reached because X stays at most Width + 1.
                const std::size_t Index = std::size_t(Y * (Width + 3) + X);
                if (Seen[Index] || At(X, Y) != '#')
                    continue;
                Seen[Index] = 1;
                ++Reached;
                for (int DY = -1; DY <= 1; ++DY)
                    for (int DX = -1; DX <= 1; ++DX)
                        Stack.push_back({ X + DX, Y + DY });
            }
            // If the outline broke into pieces, the walk from one pixel would count fewer than all
            // the '#' pixels found above.
            ASSERT_EQ(Reached, Outline) << Picture;
        }
}

TEST(CanvasShapes, RoundedRectangles)
{
    // Corner sizes of 0 give a plain rectangle, and corners larger than the rectangle, even with a
    // negative height, give exactly the 5 x 5 ellipse drawn in SmallEllipses.
    ExpectPictures({
        { "8 x 8 corners", [](TCanvas& C) { C.RoundRect(1, 1, 15, 11, 8, 8); },
            { "................", "...##########...", "..#oooooooooo#..", ".#oooooooooooo#.",
                ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.",
                ".#oooooooooooo#.", "..#oooooooooo#..", "...##########...", "................" } },
        { "no corners: a rectangle", [](TCanvas& C) { C.RoundRect(1, 1, 6, 5, 0, 0); },
            { ".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......." } },
        { "corners as large as the rectangle: an ellipse",
            [](TCanvas& C) { C.RoundRect(1, 1, 6, 6, 50, -50); },
            { ".......", "..###..", ".#ooo#.", ".#ooo#.", ".#ooo#.", "..###..", "......." } },
    });
}

// Coordinates grow downward, so counter-clockwise on screen runs from the right edge up to the
// top; swapping start and end takes the other three quarters.
TEST(CanvasShapes, ArcsPiesAndChordsRunCounterClockwise)
{
    // The quarter from the right (11, 5) to the top (5, 0) of the 11 x 11 circle.
    ExpectPictures({
        { "Arc", [](TCanvas& C) { C.Arc(0, 0, 11, 11, 11, 5, 5, 0); },
            { ".....###...", "........#..", ".........#.", "..........#", "..........#", "..........#",
                "...........", "...........", "...........", "...........", "..........." } },
        { "Pie", [](TCanvas& C) { C.Pie(0, 0, 11, 11, 11, 5, 5, 0); },
            { ".....###...", ".....#oo#..", ".....#ooo#.", ".....#oooo#", ".....#oooo#", ".....######",
                "...........", "...........", "...........", "...........", "..........." } },
        { "Chord", [](TCanvas& C) { C.Chord(0, 0, 11, 11, 11, 5, 5, 0); },
            { ".....###...", "......#o#..", ".......#o#.", "........#o#", ".........##", "..........#",
                "...........", "...........", "...........", "...........", "..........." } },
        { "Pie of three quarters", [](TCanvas& C) { C.Pie(0, 0, 11, 11, 5, 0, 11, 5); },
            { "...###.....", "..#oo#.....", ".#ooo#.....", "#oooo#.....", "#oooo#.....", "#oooo######",
                "#ooooooooo#", "#ooooooooo#", ".#ooooooo#.", "..#ooooo#..", "...#####..." } },
    });
}

TEST(CanvasShapes, TheSameStartAndEndTakeTheWholeEllipse)
{
    // An arc whose start and end directions coincide is expected to be the full outline, the same
    // as an ellipse with a clear brush.
    auto Arc = Blank(12, 10);
    Arc->Canvas().Arc(1, 1, 11, 9, 1, 1, 1, 1);
    auto Hollow = Blank(12, 10);
    Hollow->Canvas().Brush().SetStyle(bsClear);
    Hollow->Canvas().Ellipse(1, 1, 11, 9);
    EXPECT_EQ(Grid(*Arc), Grid(*Hollow));

    // Two points on the same radial are the same direction.
    auto Chord = Blank(12, 10);
    // The chord's two points are read only as directions from the centre; here the result must
    // equal the full filled ellipse.
    Chord->Canvas().Chord(1, 1, 11, 9, 8, 2, 13, -3);
    auto Filled = Blank(12, 10);
    Filled->Canvas().Ellipse(1, 1, 11, 9);
    EXPECT_EQ(Grid(*Chord), Grid(*Filled));
}

TEST(CanvasShapes, PolygonsFillByTheAlternateRuleAndDrawTheirOutlineClosed)
{
    ExpectPictures({
        { "triangle",
            [](TCanvas& C) {
                // The outline joins the last point back to the first, so the slanted edge is drawn
                // even though only three points are given.
                C.Polygon({ Point(1, 1), Point(8, 1), Point(1, 8) });
            },
            { "..........", ".########.", ".#ooooo#..", ".#oooo#...", ".#ooo#....", ".#oo#.....",
                ".#o#......", ".##.......", ".#........", ".........." } },
        // A square inside a square, both the same way round: the inner one is a hole by the
        // alternate rule; without a pen the right and bottom edges are left out.
        { "a hole, no pen",
            [](TCanvas& C) {
                // The outer square covers columns and rows 1 to 8 and the inner one 3 to 6; the
                // inner area is crossed twice, so the alternate rule leaves it white.
                C.Pen().SetStyle(psClear);
                C.Polygon({ Point(1, 1), Point(9, 1), Point(9, 9), Point(1, 9), Point(1, 1), Point(3, 3),
                    Point(7, 3), Point(7, 7), Point(3, 7), Point(3, 3) });
            },
            { "..........", ".oooooooo.", ".oooooooo.", ".oo....oo.", ".oo....oo.", ".oo....oo.",
                ".oo....oo.", ".oooooooo.", ".oooooooo.", ".........." } },
        { "two points: the line there and back",
            [](TCanvas& C) {
                // With pmNot the closing edge retraces the line, so its middle pixels are inverted
                // twice and return to white while the end pixels stay inverted.
                C.Pen().SetMode(pmNot);
                C.Polygon({ Point(1, 1), Point(5, 1) });
            },
            { "......", ".#...#", "......" } },
    });
}

TEST(CanvasShapes, HugeShapesPaintWhatFallsInTheBitmap)
{
    // The 6 x 6 bitmap lies far inside every shape, so most cases expect only the brush, with no
    // outline in view.
    ExpectPictures({
        { "Ellipse", [](TCanvas& C) { C.Ellipse(-G, -G, G, G); },
            { "oooooo", "oooooo", "oooooo", "oooooo", "oooooo", "oooooo" } },
        { "dashed wide Ellipse",
            [](TCanvas& C) {
                // A dotted outline and then a 255-wide pen on the same huge ellipse still leave
                // the visible part as brush only, as the outline runs far off the bitmap.
                C.Pen().SetStyle(psDot);
                C.Ellipse(-G, -G, G, G);
                C.Pen().SetStyle(psSolid);
                C.Pen().SetWidth(255);
                C.Ellipse(-G, -G, G, G);
            },
            { "oooooo", "oooooo", "oooooo", "oooooo", "oooooo", "oooooo" } },
        { "RoundRect", [](TCanvas& C) { C.RoundRect(G, G, -G, -G, G, G); },
            { "oooooo", "oooooo", "oooooo", "oooooo", "oooooo", "oooooo" } },
        { "Rectangle", [](TCanvas& C) { C.Rectangle(-G, 1, G, 5); },
            { "......", "######", "oooooo", "oooooo", "######", "......" } },
        // The slice between the radials through (G, G) and (G, -G): right of the diagonal.
        { "Pie", [](TCanvas& C) { C.Pie(-G, -G, G, G, G, G, G, -G); },
            { "#ooooo", ".#oooo", "..#ooo", "...#oo", "....#o", ".....#" } },
        { "Polygon",
            [](TCanvas& C) {
                C.Polygon({ Point(-G, -G), Point(G, G), Point(-G, G) });
            },
            { "#.....", "o#....", "oo#...", "ooo#..", "oooo#.", "ooooo#" } },
        { "a pen wider than everything",
            [](TCanvas& C) {
                // The ellipse's G-wide pen alone is expected to cover the whole bitmap; the line
                // afterwards uses coordinates near G, and the picture must stay all black.
                C.Pen().SetWidth(G);
                C.Ellipse(2, 2, 4, 4);
                C.MoveTo(G, G);
                C.LineTo(-G, G);
            },
            { "######", "######", "######", "######", "######", "######" } },
    });
}

TEST(CanvasShapes, NothingHappensWithoutAPicture)
{
    // Every drawing call is tried; none of them may paint or raise OnChange on a canvas with
    // nothing to draw on.
    const std::vector<TDraw> Operations = {
        [](TCanvas& C) { C.LineTo(5, 5); },
        [](TCanvas& C) {
            C.Polyline({ Point(0, 0), Point(4, 4) });
        },
        [](TCanvas& C) {
            C.Polygon({ Point(0, 0), Point(4, 4), Point(0, 4) });
        },
        [](TCanvas& C) { C.Rectangle(0, 0, 4, 4); },
        [](TCanvas& C) { C.FillRect(Rect(0, 0, 4, 4)); },
        [](TCanvas& C) { C.FrameRect(Rect(0, 0, 4, 4)); },
        [](TCanvas& C) { C.RoundRect(0, 0, 4, 4, 2, 2); },
        [](TCanvas& C) { C.Ellipse(0, 0, 4, 4); },
        [](TCanvas& C) { C.Arc(0, 0, 4, 4, 0, 0, 4, 4); },
        [](TCanvas& C) { C.Pie(0, 0, 4, 4, 0, 0, 4, 4); },
        [](TCanvas& C) { C.Chord(0, 0, 4, 4, 0, 0, 4, 4); },
        [](TCanvas& C) { C.DrawFocusRect(Rect(0, 0, 4, 4)); },
    };
    // Two cases: a canvas with no target at all, and the canvas of a bitmap that was never given a
    // size.
    TCanvas NoTarget;
    TBitmap Empty;
    for (TCanvas* Canvas : { &NoTarget, &Empty.Canvas() }) {
        int Changes = 0;
        Canvas->OnChange = [&](TCanvas*) { ++Changes; };
        for (const TDraw& Draw : Operations)
            Draw(*Canvas);
        EXPECT_EQ(Changes, 0);
        // LineTo(5, 5) is the first call; the test expects the pen to still be there after all the
        // others, so none of the later calls moves it.
        EXPECT_EQ(Canvas->PenPos(), Point(5, 5)) << "LineTo still moves the pen";
    }
}
