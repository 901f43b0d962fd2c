// The point and area tools drawn with the mouse: pencil, special pencil, polygon, the two
// fills, the spray, the colour picker, and the two outline commands.
#include "PictureTestSupport.h"
#include "TestSupport.h"

#include "platform/Numerics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// Each colour used in the grids has one character; BitmapFromGrid reads rows with it and
// RenderGrid writes the picture back, so expected pictures are plain row strings.
const std::map<TColor, char> Legend { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'r' }, { clBlue, 'b' } };

// Presses at the first point, sends one move for each later point (none for the first) and
// releases at the last, so a single point is a press and a release in place. Path must not be
// empty, since front() and back() are read. The same modifiers go with every event.
void Stroke(TImagePic& Pic, const std::vector<TPoint>& Path, Qt::MouseButton Button = Qt::LeftButton,
    Qt::KeyboardModifiers Shift = NoShift)
{
    Pic.MouseDown(Button, Shift, Path.front().X, Path.front().Y);
    for (std::size_t I = 1; I < Path.size(); ++I)
        Pic.MouseMove(Shift, Path[I].X, Path[I].Y);
    Pic.MouseUp(Button, Shift, Path.back().X, Path.back().Y);
}

// Builds a control with SetAutoDim on, loads the grid as its picture, one pixel per character, and
// only then selects the tool number.
std::unique_ptr<TImagePic> GridPic(int Tool, const std::vector<const char*>& Rows)
{
    auto Pic = std::make_unique<TImagePic>();
    Pic->SetAutoDim(true);
    Pic->SetPicture(*BitmapFromGrid(Rows, Legend));
    Pic->SetToolNr(Tool);
    return Pic;
}

QString Grid(const TImagePic& Pic)
{
    return RenderGrid(Pic.Picture(), Legend);
}

// Counts the pixels exactly equal to C by reading every pixel through the canvas; used where a
// test leaves the exact shape open.
int CountColour(const TBitmap& B, TColor C)
{
    int N = 0;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            N += B.Canvas().Pixels(X, Y) == C ? 1 : 0;
    return N;
}

// Where the program's generator stands: the next draw after Seed and Skip draws.
int DrawAfter(std::uint32_t Seed, int Skip)
{
    // Reseeding repeats the sequence, so the result can be set against what the control drew after
    // the test seeded the generator the same way.
    RandSeed(Seed);
    // Each skipped call counts as one draw; the next draw, with the range 1 << 30, is returned for
    // comparison.
    for (int I = 0; I < Skip; ++I)
        Random(7);
    return Random(1 << 30);
}

} // namespace

TEST(DrawPencil, FreehandPathEventsAndWholePictureArea)
{
    auto Pic = GridPic(1, { "........", "........", "........", "........", "........", "........" });
    Pic->show();
    TEventLog Log;
    Log.Attach(*Pic);
    // The point (4,1) is sent twice and the log shows both moves, so a repeated position is still
    // reported. The path runs along row 1 from x 1 to 4, then down column 4 to row 4.
    Stroke(*Pic, { Point(1, 1), Point(4, 1), Point(4, 1), Point(4, 4) });
    EXPECT_EQ(
        Grid(*Pic), JoinedRows({ "........", ".####...", "....#...", "....#...", "....#...", "........" }));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // The press reports the object and the position, each move a MusPos, and the release a
    // Position of 0 0.
    EXPECT_EQ(
        Log.Text(), QStringLiteral("Objekt 1 1|Position 1 1|MusPos 4 1|MusPos 4 1|MusPos 4 4|Position 0 0"));
    // The whole 8 x 6 picture, not the stroke's bounds of x 1..4 and y 1..4.
    EXPECT_EQ(Pic->FR, Rect(0, 0, 8, 6));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller blyantsstreg"));
    // The stroke also lands in the meta layer; (4,3) lies on its vertical part.
    EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(4, 3), clBlack);
}

TEST(DrawPencil, ShiftSnapsEachSegmentButTheNextStartsAtThePointer)
{
    auto Pic
        = GridPic(1, { "..........", "..........", "..........", "..........", "..........", ".........." });
    // The shift modifier goes with the press, each move and the release.
    Stroke(*Pic, { Point(1, 1), Point(6, 2), Point(8, 5) }, Qt::LeftButton, Qt::ShiftModifier);
    // (1,1)-(6,2) snaps horizontal; the point (6,2) itself is still put; (6,2)-(8,5) snaps to 45
    // degrees, ending at (8,4), which the line leaves out; the pointer's point (8,5) is put.
    EXPECT_EQ(Grid(*Pic),
        JoinedRows({ "..........", ".#####....", "......#...", ".......#..", "..........", "........#." }));
}

TEST(DrawPencil, ColourRuleKeepsPointsToTheChosenColour)
{
    auto Pic = GridPic(1, { "....####", "....####", "....####" });
    Pic->SetPenColor(clRed);
    // With mmFarve and MetaFarve black the pencil changes only pixels that are already black: the
    // stroke crosses row 1 from x 0 to 7, but x 0 to 3 are white and stay white.
    Pic->SetMetaMetode(mmFarve);
    Pic->SetMetaFarve(clBlack);
    Stroke(*Pic, { Point(0, 1), Point(7, 1) });
    EXPECT_EQ(Grid(*Pic), JoinedRows({ "....####", "....rrrr", "....####" }));
}

TEST(DrawSpecialPencil, DotsInTheFillColourJoinedByPenLines)
{
    auto Pic = GridPic(102, std::vector<const char*>(20, "...................."));
    Pic->SetBrushColor(clRed);
    Pic->SetPenWidth(2);
    // A press alone puts a dot in the brush colour and draws no pen line yet.
    Pic->MouseDown(Qt::LeftButton, NoShift, 5, 10);
    EXPECT_EQ(CountColour(Pic->Picture(), clBlack), 0) << "a single dot has no line";
    EXPECT_GT(CountColour(Pic->Picture(), clRed), 0);
    // A move to the press point itself, then one to (15,10), gives the second dot and the black
    // pen line between them through (10,10); (10,5), off the line, stays white.
    Pic->MouseMove(NoShift, 5, 10);
    Pic->MouseMove(NoShift, 15, 10);
    Pic->MouseUp(Qt::LeftButton, NoShift, 15, 10);
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(10, 10), clBlack) << "the joining line";
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(10, 5), clWhite);
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 20; ++X)
            if (Pic->Picture().Canvas().Pixels(X, Y) == clRed) {
                // Every red pixel must lie within 2 of a dot centre on both axes, that is in the 5
                // x 5 square around (5,10) or around (15,10).
                const bool NearDot = (std::abs(X - 5) <= 2 || std::abs(X - 15) <= 2) && std::abs(Y - 10) <= 2;
                EXPECT_TRUE(NearDot) << X << "," << Y;
            }
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller blyantsredigering"));
    // After the stroke the picture's canvas pen has width 2 and colour black.
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Width(), 2);
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Color(), clBlack);
    EXPECT_EQ(Pic->FR, Rect(0, 0, 20, 20));
}

TEST(DrawPolygon, CornersByPressesAndTheTriangleOnTheLastRelease)
{
    // Tools 9 and 10 take corners alike; only tool 10 fills the finished triangle with the brush
    // colour, as the check at (7,5) shows.
    for (const int Tool : { 9, 10 }) {
        auto Pic = GridPic(Tool, std::vector<const char*>(16, "................"));
        Pic->SetBrushColor(clRed);
        Pic->show();
        int Polys = 0;
        Pic->OnPoly = [&](TImageCurs*) { ++Polys; };
        TEventLog Log;
        Log.Attach(*Pic);
        // The first stroke gives two corners, the press at (2,2) and the release at (12,2); the
        // edge between them is drawn on the screen only, so the picture keeps all 16 x 16 = 256
        // white pixels.
        Stroke(*Pic, { Point(2, 2), Point(12, 2) });
        EXPECT_EQ(Pic->PolyCount(), 2);
        EXPECT_EQ(CountColour(Pic->Picture(), clWhite), 256) << "only the screen shows the first edge";
        EXPECT_FALSE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
        // One more single-point stroke gives the third corner and finishes the polygon: the count
        // falls to 0 and the triangle (2,2), (12,2), (7,12) is drawn on the picture.
        Stroke(*Pic, { Point(7, 12) });
        EXPECT_EQ(Pic->PolyCount(), 0);
        // OnPoly is called four times over the two strokes.
        EXPECT_EQ(Polys, 4);
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(7, 2), clBlack);
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(2, 2), clBlack);
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(7, 5), Tool == 10 ? clRed : clWhite);
        EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
        // The corners span x 2..12 and y 2..12; the expected box widens that by one pixel on each
        // side: 2 - 1 = 1 and 12 + 1 = 13.
        EXPECT_EQ(Pic->FR, Rect(1, 1, 13, 13));
        // The last event reports 1 1, the top-left corner of that box.
        EXPECT_EQ(Log.Lines.last(), QStringLiteral("Position 1 1"));
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller polygon"));
        EXPECT_EQ(Pic->ObjektNr(), Tool);
    }
}

TEST(DrawPolygon, AfslutPolygonClosesWithTheCornersGiven)
{
    auto Pic = GridPic(9, std::vector<const char*>(16, "................"));
    // With five corners wanted, four corners do not finish the polygon, and nothing reaches the
    // picture until AfslutPolygon.
    Pic->SetPolyAntal(5);
    Stroke(*Pic, { Point(2, 2), Point(12, 2) });
    Stroke(*Pic, { Point(12, 12) });
    Stroke(*Pic, { Point(2, 12) });
    // Three strokes give four corners: two from the first, one from each single-point stroke.
    EXPECT_EQ(Pic->PolyCount(), 4);
    EXPECT_EQ(CountColour(Pic->Picture(), clBlack), 0);
    // AfslutPolygon closes the polygon with the four corners it has, so the midpoint of each side
    // of the square is black.
    Pic->AfslutPolygon();
    EXPECT_EQ(Pic->PolyCount(), 0);
    for (const TPoint P : { Point(7, 2), Point(12, 7), Point(7, 12), Point(2, 7) })
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(P.X, P.Y), clBlack) << P.X << "," << P.Y;
    Pic->AfslutPolygon(); // nothing left to finish
    EXPECT_EQ(Pic->PolyCount(), 0);
}

TEST(DrawPolygon, CornerCountIsHeldToTheStore)
{
    TImagePic Pic;
    // The corner count is clamped: 5000 becomes 1000 and -3 becomes 0.
    Pic.SetPolyAntal(5000);
    EXPECT_EQ(Pic.PolyAntal(), 1000);
    Pic.SetPolyAntal(-3);
    EXPECT_EQ(Pic.PolyAntal(), 0);
    // A polygon of the most corners fills the store exactly and is drawn.
    auto Big = GridPic(9, std::vector<const char*>(8, "................"));
    Big->SetPolyAntal(1000);
    // Since the first stroke gives two corners and each later one adds one, 999 strokes make
    // exactly 1000 corners, which closes the polygon. The points walk the 16 x 8 grid row by row:
    // I % 16 is x and (I / 16) % 8 is y.
    for (int I = 0; I < 999; ++I)
        Stroke(*Big, { Point(I % 16, (I / 16) % 8) });
    EXPECT_EQ(Big->PolyCount(), 0);
    EXPECT_GT(CountColour(Big->Picture(), clBlack), 0);
}

TEST(DrawFills, FloodFillPaintsTheClickedAreaOnly)
{
    const std::vector<const char*> Rows { "........", ".####...", ".#..#...", ".####...", "........" };
    {
        auto Pic = GridPic(20, Rows);
        Pic->SetBrushColor(clRed);
        Pic->show();
        TEventLog Log;
        Log.Attach(*Pic);
        // Tool 20 fills the area around (2,2), the two white pixels inside the black box.
        Pic->MouseDown(Qt::LeftButton, NoShift, 2, 2);
        Pic->MouseUp(Qt::LeftButton, NoShift, 2, 2);
        EXPECT_EQ(Grid(*Pic), JoinedRows({ "........", ".####...", ".#rr#...", ".####...", "........" }));
        EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
        // Unlike the pencil, the press reports no position; the release reports Position 0 0.
        EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1|Position 0 0")) << "no position at the press";
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller farvefyld"));
        EXPECT_EQ(Pic->FR, Rect(0, 0, 8, 5));
        EXPECT_TRUE(Pic->Modified());
    }
    {
        auto Pic = GridPic(20, Rows);
        Pic->SetBrushColor(clRed);
        // Only a press: the fill is done by the time it returns. The outside white is filled, and
        // the box's inside is not reached through the black.
        Pic->MouseDown(Qt::LeftButton, NoShift, 0, 0);
        EXPECT_EQ(Grid(*Pic), JoinedRows({ "rrrrrrrr", "r####rrr", "r#..#rrr", "r####rrr", "rrrrrrrr" }));
    }
    {
        // A pixel that already has the fill colour: nothing changes.
        auto Pic = GridPic(20, Rows);
        Pic->MouseDown(Qt::LeftButton, NoShift, 0, 0);
        EXPECT_EQ(Grid(*Pic), JoinedRows(Rows));
    }
}

TEST(DrawFills, FillToBorderStopsOnlyAtThePenColour)
{
    const std::vector<const char*> Rows { "........", ".#####..", ".#.b.#..", ".#####..", "........" };
    auto Pic = GridPic(21, Rows);
    Pic->SetBrushColor(clRed);
    // Tool 21 fills until it meets the pen colour: it paints over the blue pixel at (3,2) and
    // stops at the black border.
    Pic->MouseDown(Qt::LeftButton, NoShift, 2, 2);
    EXPECT_EQ(Grid(*Pic), JoinedRows({ "........", ".#####..", ".#rrr#..", ".#####..", "........" }));
    // The right button swaps: the fill takes the pen colour and stops at the fill colour.
    auto Swapped = GridPic(21, { "rrrrrrrr", "r......r", "r.b....r", "rrrrrrrr" });
    Swapped->SetBrushColor(clRed);
    Swapped->SetPenColor(clBlue);
    // With the right button the fill takes the pen colour, blue, and stops at the brush colour,
    // red, so the whole inside of the red frame turns blue.
    Swapped->MouseDown(Qt::RightButton, NoShift, 1, 1);
    Swapped->MouseUp(Qt::RightButton, NoShift, 1, 1);
    EXPECT_EQ(Grid(*Swapped), JoinedRows({ "rrrrrrrr", "rbbbbbbr", "rbbbbbbr", "rrrrrrrr" }));
    // The swap lasts only for the fill; the pen colour setting is left as it was.
    EXPECT_EQ(Swapped->PenColor(), clBlue);
}

TEST(DrawFills, ColourRuleDecidesByTheClickedPixel)
{
    const std::vector<const char*> Rows { "....", ".##.", "...." };
    auto Pic = GridPic(20, Rows);
    Pic->SetBrushColor(clRed);
    Pic->SetMetaMetode(mmFarve);
    Pic->SetMetaFarve(clBlack);
    // The clicked pixel (0,0) is white, not the rule's black, so the fill is refused.
    Pic->MouseDown(Qt::LeftButton, NoShift, 0, 0);
    Pic->MouseUp(Qt::LeftButton, NoShift, 0, 0);
    EXPECT_EQ(Grid(*Pic), JoinedRows(Rows));
    EXPECT_FALSE(Pic->CanUndo()) << "no undo state for a refused fill";
    // (1,1) is black, so the fill goes ahead and paints the black pair red.
    Pic->MouseDown(Qt::LeftButton, NoShift, 1, 1);
    EXPECT_EQ(Grid(*Pic), JoinedRows({ "....", ".rr.", "...." }));
}

TEST(DrawSpray, AttemptsFollowRadiusAndDensity)
{
    struct Case
    {
        int Radius, Procent, Attempts;
    };
    // n = 2R + 1; attempts = n * procent * n div 100.
    const Case Cases[]
        = { { 10, 10, 44 }, { 0, 10, 0 }, { 0, 99, 0 }, { 0, 100, 1 }, { 3, 50, 24 }, { -5, 100, 1 } };
    for (const Case& C : Cases) {
        auto Pic = GridPic(22, std::vector<const char*>(30, ".............................."));
        Pic->SetSprayRadius(C.Radius);
        Pic->SetSprayProcent(C.Procent);
        RandSeed(77);
        // The press alone makes one burst.
        Pic->MouseDown(Qt::LeftButton, NoShift, 15, 15);
        const int Next = Random(1 << 30);
        // Each attempt takes two draws, so the control must have moved the generator by 2 *
        // Attempts before this test's own draw.
        EXPECT_EQ(Next, DrawAfter(77, 2 * C.Attempts)) << C.Radius << " " << C.Procent;
        Pic->MouseUp(Qt::LeftButton, NoShift, 15, 15);
    }
}

TEST(DrawSpray, PointsStayWithinTheRadiusInTheFillColour)
{
    auto Pic = GridPic(22, std::vector<const char*>(30, ".............................."));
    Pic->SetBrushColor(clRed);
    Pic->SetSprayRadius(6);
    // A density of 1000 percent gives many attempts; with seed 3 the farthest point reaches
    // exactly the radius, 6.
    Pic->SetSprayProcent(1000);
    Pic->show();
    RandSeed(3);
    Stroke(*Pic, { Point(15, 15) });
    int Farthest = 0;
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 30; ++X) {
            const TColor C = Pic->Picture().Canvas().Pixels(X, Y);
            if (C == clWhite)
                continue;
            EXPECT_EQ(C, clRed);
            // Distances are rounded Euclidean lengths from (15,15), so a point such as (19,19),
            // 5.66 away, counts as 6.
            const int Distance = Round(std::sqrt(double((X - 15) * (X - 15) + (Y - 15) * (Y - 15))));
            EXPECT_LE(Distance, 6) << X << "," << Y;
            Farthest = std::max(Farthest, Distance);
        }
    EXPECT_EQ(Farthest, 6);
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller spray"));
    EXPECT_EQ(Pic->FR, Rect(0, 0, 30, 30));
    EXPECT_EQ(Pic->ObjektNr(), 22);
}

TEST(DrawSpray, DragBurstsOnlyBeyondTheRadius)
{
    // Radius and density are not set: the 88 draws below are two for each of 44 attempts, the
    // count found above for radius 10 at 10 percent.
    auto Pic = GridPic(22, std::vector<const char*>(40, "........................................"));
    RandSeed(5);
    Pic->MouseDown(Qt::LeftButton, NoShift, 20, 20);
    Pic->MouseMove(NoShift, 30, 10); // 10 away in both directions: not beyond
    Pic->MouseMove(NoShift, 20, 30);
    // No move made a burst, so only the press's 88 draws have been taken.
    const int AfterPress = Random(1 << 30);
    EXPECT_EQ(AfterPress, DrawAfter(5, 88));
    // Reseeding isolates the next burst, which must take the same 88 draws from the new centre.
    RandSeed(5);
    Pic->MouseMove(NoShift, 31, 20); // 11 from the last burst
    Pic->MouseMove(NoShift, 35, 20); // 4 from the new centre
    const int AfterMoves = Random(1 << 30);
    EXPECT_EQ(AfterMoves, DrawAfter(5, 88));
    Pic->MouseUp(Qt::LeftButton, NoShift, 35, 20);
    // A radius that is too large is clamped to MaxSprayRadius.
    Pic->SetSprayRadius(INT_MAX);
    EXPECT_EQ(Pic->SprayRadius(), TImagePic::MaxSprayRadius);
}

TEST(DrawSpray, MakeToolBurstsAtTheFocusCentre)
{
    auto Pic = GridPic(0, std::vector<const char*>(30, ".............................."));
    Pic->SetSprayRadius(3);
    Pic->SetSprayProcent(100);
    Pic->SetBrushColor(clRed);
    // The focus (4,6)-(21,25) has its centre at ((4 + 21) / 2, (6 + 25) / 2) = (12,15) in integer
    // division.
    Pic->NewFocusRect(4, 6, 21, 25);
    // MakeTool sprays once with no mouse events; the checks below accept ink only within radius 3
    // of (12,15).
    Pic->MakeTool(22, true);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller spray"));
    int Inked = 0;
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 30; ++X)
            if (Pic->Picture().Canvas().Pixels(X, Y) != clWhite) {
                ++Inked;
                EXPECT_LE(Round(std::sqrt(double((X - 12) * (X - 12) + (Y - 15) * (Y - 15)))), 3)
                    << X << "," << Y;
            }
    EXPECT_GT(Inked, 0);
}

TEST(DrawColourPicker, ReportsThePixelAndTheButtonAndDrawsNothing)
{
    auto Pic = GridPic(100, { "....", "....", "....", "....", "...." });
    // TColor keeps red in the low byte, so 0x332211 is reported below as red 0x11, green 0x22 and
    // blue 0x33.
    Pic->Picture().Canvas().SetPixels(3, 4, TColor(0x332211));
    Pic->SetPenColor(clRed);
    TEventLog Log;
    Log.Attach(*Pic);
    QStringList Picked;
    Pic->OnPixelInfo = [&](TImageCurs*, int X, int Y, std::uint8_t R, std::uint8_t G, std::uint8_t B,
                           TColor Farve, Qt::MouseButton Button) {
        Picked << QStringLiteral("%1,%2 %3 %4 %5 %6 %7")
                      .arg(X)
                      .arg(Y)
                      .arg(int(R), 0, 16)
                      .arg(int(G), 0, 16)
                      .arg(int(B), 0, 16)
                      .arg(Farve, 0, 16)
                      .arg(int(Button));
    };
    // Each press and release reports once; Qt's button values give the 1, 2 and 4 in the strings.
    for (const Qt::MouseButton Button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        Log.Clear();
        Pic->MouseDown(Button, NoShift, 3, 4);
        EXPECT_EQ(Log.Count(QStringLiteral("Position")), 0) << "the press reports no position";
        Pic->MouseUp(Button, NoShift, 3, 4);
    }
    // A press outside the 4 x 5 picture adds no report: Picked holds only the three from the loop.
    Pic->MouseDown(Qt::LeftButton, NoShift, 30, 40); // outside the picture
    EXPECT_EQ(Picked,
        QStringList({ QStringLiteral("3,4 11 22 33 332211 1"), QStringLiteral("3,4 11 22 33 332211 2"),
            QStringLiteral("3,4 11 22 33 332211 4") }));
    EXPECT_EQ(Pic->PenColor(), clRed) << "the right button swaps nothing here";
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(3, 4), TColor(0x332211));
    EXPECT_FALSE(Pic->CanUndo());
}

TEST(DrawOutlines, SpecificColourOutlineAndColourBoundaries)
{
    const std::vector<const char*> Rows { "........", ".rrrr...", ".rrrr...", ".rrrr...", "........" };
    struct Case
    {
        bool Specific;
        std::vector<const char*> Expected;
    };
    const Case Cases[] = { { true, { "........", ".####...", ".#rr#...", ".####...", "........" } },
        { false, { "........", ".rrr#...", ".rrr#...", ".####...", "........" } } };
    // Each case runs in Danish and in English; only the undo text differs.
    for (const Case& C : Cases)
        for (const TSprogtype Sprog : { stDansk, stEngelsk }) {
            auto Pic = GridPic(0, Rows);
            Pic->SetSprog(Sprog);
            Pic->SetMetaFarve(clRed);
            Pic->show();
            TEventLog Log;
            Log.Attach(*Pic);
            // TegnOmrids turns the edge of the MetaFarve area, red, black and keeps its inside;
            // DrawOmrids here blackens only the red pixels whose right or lower neighbour is
            // white, so the left column and top row stay red.
            if (C.Specific)
                Pic->TegnOmrids();
            else
                Pic->DrawOmrids();
            EXPECT_EQ(Grid(*Pic), JoinedRows(C.Expected)) << C.Specific;
            EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
            EXPECT_EQ(Pic->InfoString(),
                Sprog == stEngelsk ? QStringLiteral("Undo borderline") : QStringLiteral("Annuller omrids"));
            // Both commands send AutoPerform 0 and then the object event, with no position.
            EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|Objekt 0 -1"));
            EXPECT_FALSE(Pic->Painting());
            // One undo restores the red block.
            Pic->Undo();
            EXPECT_EQ(Grid(*Pic), JoinedRows(Rows));
        }
}

TEST(DrawOutlines, KeepToTheShownFocusAndSkipWhilePainting)
{
    const std::vector<const char*> Rows { "..........", ".rrrrrrrr.", ".rrrrrrrr.", ".rrrrrrrr.",
        ".........." };
    auto Pic = GridPic(0, Rows);
    Pic->SetMetaFarve(clRed);
    // With this focus only columns 1 to 3 of the red block change; from column 4 on it stays red.
    Pic->NewFocusRect(0, 0, 5, 5);
    Pic->TegnOmrids();
    EXPECT_EQ(
        Grid(*Pic), JoinedRows({ "..........", ".###rrrrr.", ".#rrrrrrr.", ".###rrrrr.", ".........." }));
    auto Busy = GridPic(0, Rows);
    // While Painting is set, both commands leave the picture as it is and save no undo state.
    Busy->SetPainting(true);
    Busy->DrawOmrids();
    Busy->TegnOmrids();
    EXPECT_EQ(Grid(*Busy), JoinedRows(Rows));
    EXPECT_FALSE(Busy->CanUndo());
}
