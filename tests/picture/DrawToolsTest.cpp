// The shape tools drawn with the mouse: the pixels each stroke leaves, the rubber band on the
// screen, the undo texts, the events, Shift snapping, the right-button colour swap, the
// borders and special borders, the arrow's geometry, the colour rule, and MakeTool.
#include "PictureTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <climits>
#include <vector>

namespace {

// The modifier state passed wherever a stroke must not snap; with Shift held, rectangles and
// ellipses become squares and lines snap, as the Shift tests show.
constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// The characters the expected grids below are written in, one for each colour a test expects to
// see on the picture.
const std::map<TColor, char> Legend { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'r' }, { clBlue, 'b' },
    { clSilver, 'L' }, { clGray, 'S' } };

// Press at the first point, move through the others, release at the last.
void Stroke(TImagePic& Pic, const std::vector<TPoint>& Path, Qt::MouseButton Button = Qt::LeftButton,
    Qt::KeyboardModifiers Shift = NoShift)
{
    // Path must hold at least one point. With a single point, no move is sent and the press and
    // release fall on the same spot. The same Shift state goes to every call, so snapping holds
    // through the whole stroke.
    Pic.MouseDown(Button, Shift, Path.front().X, Path.front().Y);
    // Starts at the second point, because the first one is used for the press.
    for (std::size_t I = 1; I < Path.size(); ++I)
        Pic.MouseMove(Shift, Path[I].X, Path[I].Y);
    // The release repeats the last point, so the last rubber band and the drawn shape agree. In
    // the tests, points between the first and last only move the band.
    Pic.MouseUp(Button, Shift, Path.back().X, Path.back().Y);
}

// The tool is chosen before any mouse event reaches the picture, so the press already starts that
// tool's stroke.
std::unique_ptr<TImagePic> ToolPic(int Tool, int Width, int Height)
{
    auto Pic = MakePic(Width, Height);
    Pic->SetToolNr(Tool);
    return Pic;
}

QString Grid(const TImagePic& Pic)
{
    // One legend character per pixel, with rows separated by newlines; Row relies on that
    // separator.
    return RenderGrid(Pic.Picture(), Legend);
}

// One row of the picture as legend characters.
QString Row(const TImagePic& Pic, int Y)
{
    // Renders the whole picture and keeps one line, so Y must lie between 0 and the height minus
    // one.
    return Grid(Pic).split(QLatin1Char('\n'))[Y];
}

// The smallest rectangle holding every pixel that is not white; empty when there is none.
TRect InkBounds(const TBitmap& B)
{
    // Starts inverted, so the first non-white pixel sets all four sides at once.
    TRect R { INT_MAX, INT_MAX, INT_MIN, INT_MIN };
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (B.Canvas().Pixels(X, Y) != clWhite) {
                R.Left = std::min(R.Left, X);
                R.Top = std::min(R.Top, Y);
                // Right and Bottom are exclusive: a single black pixel at (3, 2) gives (3, 2, 4,
                // 3).
                R.Right = std::max(R.Right, X + 1);
                R.Bottom = std::max(R.Bottom, Y + 1);
            }
    // Left is still INT_MAX only when no pixel differed from white.
    return R.Left == INT_MAX ? TRect {} : R;
}

} // namespace

// Tool 4 fills the shape with the brush and tool 3 leaves it hollow; both are checked on the same
// stroke.
TEST(DrawShapes, RectangleStrokeDrawsOnPictureScreenAndLayerAndReportsItsArea)
{
    for (const bool Filled : { false, true }) {
        auto Pic = ToolPic(Filled ? 4 : 3, 8, 7);
        Pic->SetBrushColor(clRed);
        Pic->show();
        TEventLog Log;
        Log.Attach(*Pic);
        // The release at (6, 5) is exclusive, so the outline covers columns 1 to 5 and rows 1 to
        // 4; the move to (4, 3) only moves the rubber band.
        Stroke(*Pic, { Point(1, 1), Point(4, 3), Point(6, 5) });
        const char* Inside = Filled ? ".#rrr#.." : ".#...#..";
        EXPECT_EQ(Grid(*Pic),
            JoinedRows({ "........", ".#####..", Inside, Inside, ".#####..", "........", "........" }))
            << Filled;
        EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image())) << "the rubber band is gone";
        // The press reports its position and each move a MusPos. The release reports Position 0 0,
        // the top-left corner of FR from the next check.
        EXPECT_EQ(Log.Text(),
            QStringLiteral("Objekt 1 %1|Position 1 1|MusPos 4 3|MusPos 6 5|Position 0 0")
                .arg(Filled ? 4 : 3));
        // The outline (1, 1, 6, 5) grown by the pen width of 1 on every side.
        EXPECT_EQ(Pic->FR, Rect(0, 0, 7, 6)) << "the shape grown by the pen width";
        EXPECT_FALSE(Pic->Selected());
        EXPECT_TRUE(Pic->MetaTrans());
        EXPECT_TRUE(Pic->Modified());
        EXPECT_TRUE(Pic->CanUndo());
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller rektangel"));
        // The object layer holds the shape on the transparent colour.
        const TColor Trans = Pic->MetaTransColor();
        // The layer holds black on the outline and the transparent colour outside it. Inside the
        // shape it holds red only for the filled tool.
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(1, 1), clBlack);
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(0, 0), Trans);
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(2, 2), Filled ? clRed : Trans);
        Pic->Undo();
        EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 8, 7), clWhite));
    }
}

// Each tool is paired with the undo text it reports in Danish and in English; the texts are
// compared exactly as the tool returns them.
TEST(DrawShapes, EveryShapeToolLeavesScreenPictureAndLayerInAgreement)
{
    struct Case
    {
        int Tool;
        const char* Dansk;
        const char* English;
    };
    const Case Cases[] = { { 2, "Annuller streg", "Undo line" },
        { 3, "Annuller rektangel", "Undo rectangle" }, { 4, "Annuller rektangel", "Undo rectangle" },
        { 5, "Annuller rektangel", "Undo rectangle" }, { 6, "Annuller rektangel", "Undo rectangle" },
        { 7, "Annuller ellipse", "Undo elipse" }, { 8, "Annuller ellipse", "Undo elipse" },
        { 30, "Annuller ramme", "Undo border" }, { 31, "Annuller specialramme", "Undo special border" },
        { 32, "Annuller specialramme", "Undo special border" }, { 33, "Annuller pil", "Undo errow" },
        { 34, "Annuller fyldt pil", "Undo filled errow" } };
    for (const Case& C : Cases)
        for (const TSprogtype Sprog : { stDansk, stEngelsk }) {
            auto Pic = ToolPic(C.Tool, 48, 36);
            Pic->SetSprog(Sprog);
            Pic->SetBrushColor(clRed);
            Pic->SetPenWidth(2);
            Pic->show();
            // A pen width of 2 and a four-point path, so thick lines and release points far from
            // the press are covered for every tool.
            Stroke(*Pic, { Point(5, 6), Point(30, 9), Point(20, 30), Point(38, 27) });
            EXPECT_EQ(Pic->InfoString(), QString::fromUtf8(Sprog == stEngelsk ? C.English : C.Dansk))
                << C.Tool;
            EXPECT_EQ(Pic->ObjektNr(), C.Tool);
            EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image())) << C.Tool;
            // The screen canvas is back in copy mode once the inverted rubber band is gone.
            EXPECT_EQ(Pic->Canvas().Pen().Mode(), pmCopy) << C.Tool;
            EXPECT_EQ(Pic->Picture().Canvas().Pen().Width(), 2) << C.Tool;
            const TColor Trans = Pic->MetaTransColor();
            int Changed = 0;
            for (int Y = 0; Y < 36; ++Y)
                for (int X = 0; X < 48; ++X) {
                    const TColor P = Pic->Picture().Canvas().Pixels(X, Y);
                    const TColor L = Pic->MetaLayer().Canvas().Pixels(X, Y);
                    if (P != clWhite) {
                        ++Changed;
                        // Every pixel the tool changed must lie inside FR, so FR can be used to
                        // repaint the whole shape.
                        EXPECT_TRUE(
                            X >= Pic->FR.Left && X < Pic->FR.Right && Y >= Pic->FR.Top && Y < Pic->FR.Bottom)
                            << C.Tool << " at " << X << "," << Y;
                    }
                    // Where the layer is not transparent, the picture shows the same colour. Where
                    // the layer is transparent, the picture must still be white.
                    if (L != Trans)
                        EXPECT_EQ(P, L) << C.Tool << " at " << X << "," << Y;
                    else
                        EXPECT_EQ(P, clWhite) << C.Tool << " at " << X << "," << Y;
                }
            // Requires more than ten changed pixels, so a tool that drew nothing cannot pass just
            // because its area was empty.
            EXPECT_GT(Changed, 10) << C.Tool;
        }
}

// The band is drawn inverted on the screen only. On white, its edge at x = 19 shows black, while
// the picture stays white until the release.
TEST(DrawShapes, RubberBandIsInvertedOnTheScreenOnlyAndFollowsThePointer)
{
    auto Pic = ToolPic(3, 40, 30);
    Pic->show();
    Pic->MouseDown(Qt::LeftButton, NoShift, 5, 5);
    Pic->MouseMove(NoShift, 20, 15);
    const TBitmap Shown = ScreenBitmap(*Pic);
    EXPECT_EQ(Shown.Canvas().Pixels(5, 5), clBlack);
    EXPECT_EQ(Shown.Canvas().Pixels(19, 10), clBlack) << "right edge of the band";
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 30), clWhite)) << "nothing on the picture yet";
    Pic->MouseMove(NoShift, 25, 18);
    const TBitmap Moved = ScreenBitmap(*Pic);
    // Inverting again at the old place restores white, so the band at x = 19 disappears when the
    // pointer moves on.
    EXPECT_EQ(Moved.Canvas().Pixels(19, 10), clWhite) << "the old band is removed";
    EXPECT_EQ(Moved.Canvas().Pixels(24, 10), clBlack);
    Pic->MouseUp(Qt::LeftButton, NoShift, 25, 18);
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // Ink ends at the release point, exclusive: (5, 5) to (25, 18).
    EXPECT_EQ(InkBounds(Pic->Picture()), Rect(5, 5, 25, 18));
}

// The square's side is the shorter distance, measured from the press towards the pointer. From
// (50, 30) to (10, 10) the side is 20, extending left and up, which gives (30, 10, 50, 30). From
// (10, 40) to (20, 0) the side is 10, which gives (10, 30, 20, 40).
TEST(DrawShapes, ShiftMakesSquaresFromEitherCorner)
{
    struct Case
    {
        TPoint From, To;
        TRect Ink;
    };
    const Case Cases[] = { { Point(10, 10), Point(50, 30), Rect(10, 10, 30, 30) },
        { Point(50, 30), Point(10, 10), Rect(30, 10, 50, 30) },
        { Point(10, 40), Point(20, 0), Rect(10, 30, 20, 40) } };
    for (const int Tool : { 3, 7 })
        for (const Case& C : Cases) {
            auto Pic = ToolPic(Tool, 60, 50);
            Stroke(*Pic, { C.From, C.To }, Qt::LeftButton, Qt::ShiftModifier);
            EXPECT_EQ(InkBounds(Pic->Picture()), C.Ink) << Tool << " from " << C.From.X << "," << C.From.Y;
        }
}

// The diagonal keeps the shorter distance: from (10, 10) towards (110, 58) the side is 48, so it
// ends at (58, 58). The horizontal and vertical cases keep their own coordinate.
TEST(DrawShapes, ShiftSnapsLinesInUnevenAngleBands)
{
    struct Case
    {
        TPoint To;
        TRect Area; // the line's area afterwards, grown by the pen width
        TRect Ink; // the line leaves out its end point
    };
    // From (10, 10): 25.6 degrees rounds to 26 (45 degrees), 25.2 to 25 (horizontal), 78.7 vertical.
    const Case Cases[] = { { Point(110, 58), Rect(9, 9, 59, 59), Rect(10, 10, 58, 58) },
        { Point(110, 57), Rect(9, 9, 111, 11), Rect(10, 10, 110, 11) },
        { Point(30, 110), Rect(9, 9, 11, 111), Rect(10, 10, 11, 110) },
        { Point(60, 10), Rect(9, 9, 61, 11), Rect(10, 10, 60, 11) } };
    for (const Case& C : Cases) {
        auto Pic = ToolPic(2, 130, 130);
        Pic->MouseDown(Qt::LeftButton, Qt::ShiftModifier, 10, 10);
        // The first move lies in another angle band; only the last position decides the snap.
        Pic->MouseMove(Qt::ShiftModifier, 70, 90);
        Pic->MouseMove(Qt::ShiftModifier, C.To.X, C.To.Y);
        Pic->MouseUp(Qt::LeftButton, Qt::ShiftModifier, C.To.X, C.To.Y);
        EXPECT_EQ(Pic->FR, C.Area) << C.To.X << "," << C.To.Y;
        EXPECT_EQ(InkBounds(Pic->Picture()), C.Ink) << C.To.X << "," << C.To.Y;
        // Only the diagonal passes through (30, 30).
        if (C.Ink.Width() > 1 && C.Ink.Height() > 1) {
            EXPECT_EQ(Pic->Picture().Canvas().Pixels(30, 30), clBlack) << "on the diagonal";
        }
    }
}

// The outline takes the blue brush colour and the inside takes the red pen colour. Afterwards, the
// settings and both canvases show the original colours.
TEST(DrawShapes, RightButtonDrawsWithPenAndFillExchangedAndRestoresThem)
{
    auto Pic = ToolPic(4, 8, 7);
    Pic->SetPenColor(clRed);
    Pic->SetBrushColor(clBlue);
    Pic->show();
    Stroke(*Pic, { Point(1, 1), Point(6, 5) }, Qt::RightButton);
    EXPECT_EQ(Grid(*Pic),
        JoinedRows({ "........", ".bbbbb..", ".brrrb..", ".brrrb..", ".bbbbb..", "........", "........" }));
    EXPECT_EQ(Pic->PenColor(), clRed);
    EXPECT_EQ(Pic->BrushColor(), clBlue);
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Color(), clRed);
    EXPECT_EQ(Pic->Canvas().Brush().Color(), clBlue);
}

// The left half is black and the right half white. mmFarve draws only where the picture is white;
// mmNotFarve draws only where it is not, so each grid keeps one half.
TEST(DrawShapes, ColourRuleDrawsOnlyOntoTheChosenColour)
{
    for (const TMetaMetode Metode : { mmFarve, mmNotFarve }) {
        auto Pic = ToolPic(4, 10, 6);
        Pic->Picture().Canvas().Brush().SetColor(clBlack);
        Pic->Picture().Canvas().FillRect(Rect(0, 0, 5, 6));
        Pic->SetPenColor(clBlue);
        Pic->SetBrushColor(clRed);
        Pic->SetMetaMetode(Metode);
        Pic->SetMetaFarve(clWhite);
        Stroke(*Pic, { Point(1, 1), Point(9, 5) });
        if (Metode == mmFarve)
            EXPECT_EQ(Grid(*Pic),
                JoinedRows(
                    { "#####.....", "#####bbbb.", "#####rrrb.", "#####rrrb.", "#####bbbb.", "#####....." }));
        else
            EXPECT_EQ(Grid(*Pic),
                JoinedRows(
                    { "#####.....", "#bbbb.....", "#brrr.....", "#brrr.....", "#bbbb.....", "#####....." }));
        // The shape (1, 1, 9, 5) grown by the pen width of 1.
        EXPECT_EQ(Pic->FR, Rect(0, 0, 10, 6));
        EXPECT_TRUE(Pic->MetaTrans());
    }
}

// Two top and left lines, with each repeat moved one line width plus one space of 1 inwards, so
// the second pair starts at row 2 and column 2.
TEST(DrawBorders, ChosenSidesAreRepeatedInwards)
{
    auto Pic = ToolPic(30, 10, 8);
    Pic->SetBorderLines(TBorderLines((1 << blTop) | (1 << blLeft)));
    Pic->SetBorderCount(2);
    Pic->SetBorderSpace(1);
    Stroke(*Pic, { Point(0, 0), Point(10, 8) });
    EXPECT_EQ(Grid(*Pic),
        JoinedRows({ "#########.", "#.........", "#.#######.", "#.#.......", "#.#.......", "#.#.......",
            "#.#.......", "#.#......." }));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller ramme"));
}

// With no side chosen, the count of 3 still yields one hollow rectangle, drawn in white on the
// black picture.
TEST(DrawBorders, NoSidesDrawsThePaperColouredRectangle)
{
    auto Pic = MakePic(8, 6, clBlack);
    Pic->SetToolNr(30);
    Pic->SetBorderLines(0);
    Pic->SetBorderCount(3);
    Stroke(*Pic, { Point(1, 1), Point(7, 5) });
    EXPECT_EQ(
        Grid(*Pic), JoinedRows({ "########", "#......#", "#.####.#", "#.####.#", "#......#", "########" }));
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Color(), clBlack) << "the pen colour is back";
}

// A count of INT_MAX with negative, zero and large spaces must still end; a hang would stop the
// test.
TEST(DrawBorders, HugeCountsEnd)
{
    for (const int Space : { -3, -1, 0, 1, 50 }) {
        auto Pic = ToolPic(30, 30, 20);
        Pic->SetBorderCount(INT_MAX);
        Pic->SetBorderSpace(Space);
        Stroke(*Pic, { Point(2, 2), Point(25, 15) });
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(2, 2), clBlack) << Space;
    }
}

// A pen width of 3 gives three rings, each one pixel wide: silver top-left and gray bottom-right,
// then black, then the reverse.
TEST(DrawSpecialBorders, RaisedPlainAndSunkenRingsWithAOnePixelPen)
{
    auto Pic = ToolPic(31, 12, 12);
    Pic->SetPenWidth(3);
    Pic->show();
    Stroke(*Pic, { Point(0, 0), Point(12, 12) });
    EXPECT_EQ(Grid(*Pic),
        JoinedRows({ "LLLLLLLLLLLS", "L##########S", "L#SSSSSSSL#S", "L#S......L#S", "L#S......L#S",
            "L#S......L#S", "L#S......L#S", "L#S......L#S", "L#S......L#S", "L#SLLLLLLL#S", "L##########S",
            "LSSSSSSSSSSS" }));
    int Rx1 = 0, Ry1 = 0, Rx2 = 0, Ry2 = 0;
    Pic->GetRammeXY(Rx1, Ry1, Rx2, Ry2);
    // The inner rectangle lies three rings in from each side of (0, 0, 12, 12).
    EXPECT_EQ(Rect(Rx1, Ry1, Rx2, Ry2), Rect(3, 3, 9, 9));
    // The stroke's area grown by the pen width of 3 on every side.
    EXPECT_EQ(Pic->FR, Rect(-3, -3, 15, 15));
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Width(), 3) << "the pen width is back after the stroke";
    EXPECT_EQ(Pic->Canvas().Pen().Width(), 3);
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
}

// A width of 3 with a rib width of 4 still gives four rings (raised, plain, plain, sunken), as in
// RingSequences. The red fill starts inside the fourth ring.
TEST(DrawSpecialBorders, FilledRibbedBorderDrawsTheLastRibWhole)
{
    auto Pic = ToolPic(32, 12, 12);
    Pic->SetBrushColor(clRed);
    Pic->SetRamArt(rtRifletUd);
    Pic->SetRamBredde(3);
    Pic->SetRamRifleBredde(4);
    Pic->SetRamDybde(1);
    Stroke(*Pic, { Point(0, 0), Point(12, 12) });
    EXPECT_EQ(Row(*Pic, 6), QStringLiteral("L##SrrrrL##S"));
    EXPECT_EQ(Row(*Pic, 0), QStringLiteral("LLLLLLLLLLLS"));
}

// rtInd and rtRifletInd mirror their outward forms, rtIngen gives only plain rings, and a width of
// zero or less gives none.
TEST(DrawSpecialBorders, RingSequences)
{
    using K = TRingKind;
    const K R = K::Raised, P = K::Plain, S = K::Sunken;
    struct Case
    {
        TRammeXType Art;
        int Bredde, Dybde, Rifle;
        std::vector<K> Rings;
    };
    const Case Cases[] = { { rtUd, 3, 1, 1, { R, P, S } }, { rtInd, 3, 1, 1, { S, P, R } },
        { rtUd, 3, 0, 1, { R, R, R } }, { rtInd, 2, 0, 1, { S, S } }, { rtUd, 4, 3, 1, { R, R, R, S } },
        { rtIngen, 2, 5, 5, { P, P } }, { rtRifletUd, 3, 1, 4, { R, P, P, S } },
        { rtRifletInd, 3, 1, 4, { S, P, P, R } }, { rtRifletUd, 5, 1, 2, { R, S, R, S, R, S } },
        { rtRifletUd, 3, 0, 4, { P, P, P } }, { rtUd, 0, 1, 1, {} }, { rtRifletInd, -2, 1, 1, {} } };
    for (const Case& C : Cases)
        EXPECT_EQ(SpecialBorderRings(C.Art, C.Bredde, C.Dybde, C.Rifle, 100), C.Rings)
            << C.Art << " " << C.Bredde << " " << C.Dybde << " " << C.Rifle;
    // The last argument caps the list, so INT_MAX settings yield exactly 100 rings.
    EXPECT_EQ(SpecialBorderRings(rtRifletUd, INT_MAX, INT_MAX, INT_MAX, 100).size(), 100u);
    EXPECT_EQ(SpecialBorderRings(rtUd, INT_MAX, 1, 1, 100).size(), 100u);
}

TEST(DrawSpecialBorders, HugeWidthsEnd)
{
    auto Pic = ToolPic(31, 30, 20);
    Pic->SetRamBredde(INT_MAX);
    Pic->SetRamDybde(INT_MAX);
    Pic->SetRamArt(rtRifletInd);
    Stroke(*Pic, { Point(2, 2), Point(25, 15) });
    // Past the middle the rings cross over each other; the stroke ends all the same.
    EXPECT_NE(Pic->Picture().Canvas().Pixels(2, 2), clWhite);
}

// The arrow runs from the press (0, 50) to the release (100, 50); the move through (60, 70) does
// not change it. With a notch of 0, the head's back meets the shaft at x = 83 and 84. A notch of 6
// moves the back's middle to 89 and 90, leaving (92, 47) and (95, 50) blank.
TEST(DrawArrows, HorizontalArrowHeadAndNotch)
{
    struct Case
    {
        int Tool, Hak;
        TPoint Inked[4];
        TPoint Blank[2];
    };
    const Case Cases[] = {
        { 33, 0, { Point(83, 50), Point(84, 46), Point(84, 54), Point(100, 50) },
            { Point(88, 50), Point(101, 50) } },
        { 33, 6, { Point(89, 50), Point(90, 50), Point(84, 46), Point(100, 50) },
            { Point(95, 50), Point(92, 47) } },
    };
    for (const Case& C : Cases) {
        auto Pic = ToolPic(C.Tool, 110, 100);
        Pic->SetPilHak(C.Hak);
        TEventLog Log;
        Log.Attach(*Pic);
        Stroke(*Pic, { Point(0, 50), Point(60, 70), Point(100, 50) });
        for (const TPoint& P : C.Inked)
            EXPECT_EQ(Pic->Picture().Canvas().Pixels(P.X, P.Y), clBlack)
                << C.Hak << " at " << P.X << "," << P.Y;
        for (const TPoint& P : C.Blank)
            EXPECT_EQ(Pic->Picture().Canvas().Pixels(P.X, P.Y), clWhite)
                << C.Hak << " at " << P.X << "," << P.Y;
        // The same area is used for both notches, and the release reports its top-left corner.
        EXPECT_EQ(Pic->FR, Rect(-5, 45, 105, 55));
        // Right is 101 because the tip pixel at x = 100 is inked.
        EXPECT_EQ(InkBounds(Pic->Picture()), Rect(0, 46, 101, 55));
        EXPECT_EQ(Log.Lines.last(), QStringLiteral("Position -5 45"));
    }
}

TEST(DrawArrows, FilledHeadTakesTheFillColourAndPointsAlongTheLine)
{
    auto Pic = ToolPic(34, 110, 100);
    Pic->SetBrushColor(clRed);
    Stroke(*Pic, { Point(0, 50), Point(100, 50) });
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(90, 50), clRed);
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(40, 50), clBlack);
    // Pointing up and left along the diagonal: the tip at (20, 20), the head behind it.
    auto Diagonal = ToolPic(34, 100, 100);
    Diagonal->SetBrushColor(clRed);
    Stroke(*Diagonal, { Point(80, 80), Point(20, 20) });
    // The tip is at the release point (20, 20), and the head is filled with the brush colour
    // behind it.
    EXPECT_EQ(Diagonal->Picture().Canvas().Pixels(27, 27), clRed) << "inside the head";
    EXPECT_EQ(Diagonal->Picture().Canvas().Pixels(50, 50), clBlack) << "on the shaft";
    EXPECT_EQ(Diagonal->Picture().Canvas().Pixels(23, 37), clWhite) << "beside the head";
    const TRect Ink = InkBounds(Diagonal->Picture());
    EXPECT_EQ(Ink.Left, 20);
    EXPECT_EQ(Ink.Top, 20);
    // Right is 81 because the press pixel at (80, 80) is inked.
    EXPECT_EQ(Ink.Right, 81);
}

// Extreme head height, head width and notch values must still finish the stroke and mark the
// picture modified.
TEST(DrawArrows, HugeSizesDoNotBreakTheStroke)
{
    for (const int Size : { INT_MAX, INT_MIN, -20 }) {
        auto Pic = ToolPic(34, 50, 50);
        Pic->SetPilHojde(Size);
        Pic->SetPilBredde(Size);
        Pic->SetPilHak(Size);
        Stroke(*Pic, { Point(5, 5), Point(40, 30) });
        EXPECT_TRUE(Pic->Modified()) << Size;
    }
}

// Auto-perform draws into the focus without any mouse event. Tools 31 and 34 report "Annuller
// special ramme" and "Annuller pil" here, not the texts their strokes give.
TEST(DrawMakeTool, AutoPerformAppliesTheToolToTheFocus)
{
    struct Case
    {
        int Tool;
        const char* Undo;
        TRect Ink;
    };
    const Case Cases[] = { { 3, "Annuller rektangel", Rect(2, 2, 20, 14) },
        { 4, "Annuller rektangel", Rect(2, 2, 20, 14) }, { 7, "Annuller ellipse", Rect(2, 2, 20, 14) },
        { 30, "Annuller ramme", Rect(2, 2, 20, 14) }, { 31, "Annuller special ramme", Rect(2, 2, 20, 14) },
        { 33, "Annuller pil", Rect(2, 4, 21, 13) }, { 34, "Annuller pil", Rect(2, 4, 21, 13) } };
    for (const Case& C : Cases) {
        auto Pic = MakePic(24, 18);
        Pic->SetPilHojde(6);
        Pic->SetPilBredde(8);
        Pic->SetBrushColor(clRed);
        Pic->show();
        Pic->NewFocusRect(2, 2, 20, 14);
        TEventLog Log;
        Log.Attach(*Pic);
        Pic->MakeTool(C.Tool, true);
        EXPECT_EQ(Pic->InfoString(), QString::fromUtf8(C.Undo)) << C.Tool;
        EXPECT_EQ(InkBounds(Pic->Picture()), C.Ink) << C.Tool;
        EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image())) << C.Tool;
        EXPECT_FALSE(Pic->Selected()) << C.Tool;
        EXPECT_EQ(Pic->ObjektNr(), C.Tool);
        // Auto-perform's last event carries the value 0.
        EXPECT_EQ(Log.Lines.last(), QStringLiteral("AutoPerform 0")) << C.Tool;
    }
}

// The focus rows 3 to 12 put the shaft on row 7. The shaft is black from x = 2 to 14, and the head
// is hollow, with its tip on the right edge at x = 30.
TEST(DrawMakeTool, ArrowRunsThroughTheMiddleOfTheFocus)
{
    auto Pic = MakePic(40, 20);
    Pic->NewFocusRect(2, 3, 30, 12);
    Pic->MakeTool(33, true);
    for (int X = 2; X <= 14; ++X)
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(X, 7), clBlack) << X;
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(20, 7), clWhite) << "inside the hollow head";
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(30, 7), clBlack) << "the tip";
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(10, 3), clWhite);
}

// Tool 2, the line tool, is included: auto-perform leaves the picture and the undo text unchanged
// for it as well.
TEST(DrawMakeTool, ToolsWithoutAutoPerformDrawNothing)
{
    for (const int Tool : { 1, 2, 9, 20, 100, 102 }) {
        auto Pic = MakePic(24, 18);
        Pic->NewFocusRect(2, 2, 20, 14);
        const QString Before = Pic->InfoString();
        Pic->MakeTool(Tool, true);
        EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 24, 18), clWhite)) << Tool;
        EXPECT_EQ(Pic->InfoString(), Before) << Tool;
    }
}
