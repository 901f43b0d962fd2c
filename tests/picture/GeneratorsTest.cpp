// The multi-colour generators: the colour sequence (interval, colour-number, random and
// drifting methods, passes, the middle colour), the ten generators' elements at known
// pixels, thin areas, the mouse stroke and auto-perform, and their undo texts.
#include "PictureTestSupport.h"

#include "platform/Numerics.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

constexpr TColor Grey = RGB(128, 128, 128);
// A transparent colour no generator in these tests draws, so that every element is placed.
constexpr TColor Trans = RGB(1, 2, 3);

constexpr TColor Level(int V)
{
    return RGB(V, V, V);
}

// A grey picture; pen black, fill white, the interval method.
std::unique_ptr<TImagePic> GeneratorPic(int W, int H)
{
    auto Pic = MakePic(W, H, Grey);
    Pic->SetTransFarve(Trans);
    Pic->SetFarveMetode(fmInterval);
    Pic->SetPenColor(clBlack);
    Pic->SetBrushColor(clWhite);
    return Pic;
}

// Runs tool Nr by auto-perform on a focus at R.
void Generate(TImagePic& Pic, int Nr, const TRect& R)
{
    Pic.NewFocusRect(R.Left, R.Top, R.Right, R.Bottom);
    Pic.MakeTool(Nr, true);
}

TColor Px(const TImagePic& Pic, int X, int Y)
{
    return Pic.Picture().Canvas().Pixels(X, Y);
}

// A stroke of the current tool from (Ax, Ay) to (Bx, By).
void Stroke(TImagePic& Pic, int Ax, int Ay, int Bx, int By, Qt::KeyboardModifiers Shift = Qt::NoModifier,
    Qt::MouseButton Button = Qt::LeftButton)
{
    Pic.MouseDown(Button, Shift, Ax, Ay);
    Pic.MouseMove(Shift, Bx, By);
    Pic.MouseUp(Button, Shift, Bx, By);
}

struct TPixel
{
    int X, Y;
    TColor Colour;
};

void ExpectPixels(const TImagePic& Pic, const std::vector<TPixel>& Pixels, const std::string& What)
{
    for (const TPixel& P : Pixels)
        EXPECT_EQ(Px(Pic, P.X, P.Y), P.Colour) << What << " at (" << P.X << ", " << P.Y << ")";
}

} // namespace

TEST(Generators, SettingsThatCountReadBackOneForZeroOrLess)
{
    auto Pic = GeneratorPic(10, 10);
    for (int Value : { 0, -5 }) {
        Pic->SetProduAntal(Value);
        Pic->SetFrekvens(Value);
        Pic->SetFunkBredde(Value);
        Pic->SetFunkHojde(Value);
        Pic->SetGrader(Value);
        EXPECT_EQ(Pic->ProduAntal(), 1);
        EXPECT_EQ(Pic->Frekvens(), 1);
        EXPECT_EQ(Pic->FunkBredde(), 1);
        EXPECT_EQ(Pic->FunkHojde(), 1);
        EXPECT_EQ(Pic->Grader(), 1);
    }
    // The other settings store what they are given.
    Pic->SetCentrumX(0);
    Pic->SetStartGrad(-3);
    EXPECT_EQ(Pic->CentrumX(), 0);
    EXPECT_EQ(Pic->StartGrad(), -3);
}

// Tool 61 sweeping vertical lines over an area 101 pixels wide: the column x shows the
// x-th colour of the sequence.
TEST(Generators, IntervalSequenceOverPassesAndTheMiddleColour)
{
    struct Case
    {
        const char* Name;
        int ProduAntal;
        bool UseMellem;
        std::vector<TPixel> Columns; // Y is not used
    };
    const Case Cases[] = {
        { "one pass", 1, false,
            { { 0, 0, clBlack }, { 1, 0, Level(2) }, { 2, 0, Level(5) }, { 3, 0, Level(7) },
                { 50, 0, Level(127) }, { 100, 0, clWhite } } },
        { "two passes", 2, false,
            { { 0, 0, clBlack }, { 1, 0, Level(5) }, { 49, 0, clWhite }, { 50, 0, clWhite },
                { 51, 0, Level(249) }, { 99, 0, clBlack }, { 100, 0, clBlack } } },
        { "middle red", 1, true,
            { { 0, 0, clBlack }, { 1, 0, RGB(5, 0, 0) }, { 49, 0, clRed }, { 50, 0, clRed },
                { 99, 0, clWhite }, { 100, 0, clWhite } } },
        { "middle red, two passes", 2, true,
            { { 0, 0, clBlack }, { 24, 0, clRed }, { 25, 0, clRed }, { 49, 0, clWhite }, { 50, 0, clWhite },
                { 74, 0, clRed }, { 75, 0, clRed }, { 99, 0, clBlack } } },
    };
    for (const Case& C : Cases) {
        auto Pic = GeneratorPic(110, 12);
        Pic->SetRepRetning(rrLodret);
        Pic->SetProduAntal(C.ProduAntal);
        Pic->SetUseMellem(C.UseMellem);
        Pic->SetMellemFarve(clRed);
        Generate(*Pic, 61, Rect(0, 1, 101, 11));
        for (const TPixel& P : C.Columns)
            EXPECT_EQ(Px(*Pic, P.X, 5), P.Colour) << C.Name << ", column " << P.X;
        EXPECT_EQ(Px(*Pic, 105, 5), Grey) << C.Name << ": nothing right of the area";
    }
}

TEST(Generators, ColourNumberMethodWalksThroughTheNumbers)
{
    // From black to red only reds come out.
    auto Pic = GeneratorPic(110, 12);
    Pic->SetRepRetning(rrLodret);
    Pic->SetFarveMetode(fmCol);
    Pic->SetBrushColor(clRed);
    Generate(*Pic, 61, Rect(0, 1, 101, 11));
    EXPECT_EQ(Px(*Pic, 0, 5), RGB(3, 0, 0)) << "the first element is one step on";
    EXPECT_EQ(Px(*Pic, 100, 5), clRed);
    for (int X = 0; X <= 100; ++X)
        ASSERT_EQ(Px(*Pic, X, 5) & 0xFFFF00, 0) << X;

    // From red to green the red byte runs round and round while the green byte rises.
    Pic = GeneratorPic(110, 12);
    Pic->SetRepRetning(rrLodret);
    Pic->SetFarveMetode(fmCol);
    Pic->SetPenColor(clRed);
    Pic->SetBrushColor(clLime);
    Generate(*Pic, 61, Rect(0, 1, 101, 11));
    EXPECT_EQ(Px(*Pic, 0, 5), RGB(0x83, 3, 0)); // 255 + 65025 / 101, rounded: 899
    EXPECT_EQ(Px(*Pic, 100, 5), clLime);
    int Drops = 0;
    for (int X = 1; X <= 100; ++X) {
        const TColor A = Px(*Pic, X - 1, 5);
        const TColor B = Px(*Pic, X, 5);
        ASSERT_GE(GetGValue(B), GetGValue(A)) << X;
        ASSERT_EQ(GetBValue(B), 0) << X;
        Drops += GetRValue(B) < GetRValue(A) ? 1 : 0;
    }
    EXPECT_GT(Drops, 30) << "the red byte wraps again and again";
}

TEST(Generators, DriftMovesTheColoursFromPassToPass)
{
    auto Pic = GeneratorPic(110, 12);
    Pic->SetRepRetning(rrLodret);
    Pic->SetProduAntal(2);
    Pic->SetAnvendDybde(true);
    Generate(*Pic, 61, Rect(0, 1, 101, 11));
    // The first interval runs black to white; then the start drifts by 255 x 50 / 200 = 63
    // and the end by -255 x 30 / 200 = -38 at every new interval.
    ExpectPixels(*Pic,
        { { 0, 5, clBlack }, { 49, 5, clWhite }, { 50, 5, Level(217) }, { 51, 5, Level(213) },
            { 100, 5, Level(126) } },
        "drift");
}

TEST(Generators, RandomColoursStayInTheirRangeAndRepeatWithTheSeed)
{
    const auto Run = [](TFarveMet Metode) {
        auto Pic = GeneratorPic(30, 20);
        Pic->SetFarveMetode(Metode);
        Pic->SetPenColor(RGB(10, 100, 200));
        Pic->SetBrushColor(RGB(20, 100, 50));
        RandSeed(7);
        Generate(*Pic, 60, Rect(0, 0, 20, 10));
        return Pic;
    };
    auto A = Run(fmRandom);
    auto B = Run(fmRandom);
    EXPECT_TRUE(SamePixels(A->Picture().Image(), B->Picture().Image())) << "the seed fixes the colours";
    bool Varied = false;
    for (int Y = 0; Y < 10; ++Y)
        for (int X = 0; X < 20; ++X) {
            const TColor C = Px(*A, X, Y);
            ASSERT_GE(GetRValue(C), 10);
            ASSERT_LT(GetRValue(C), 20);
            ASSERT_EQ(GetGValue(C), 100) << "a range of 0 gives the minimum";
            ASSERT_GE(GetBValue(C), 50);
            ASSERT_LT(GetBValue(C), 200);
            Varied = Varied || C != Px(*A, 0, 0);
        }
    EXPECT_TRUE(Varied);

    // With the middle colour the first half draws between start and middle, the second
    // between middle and end.
    auto M = GeneratorPic(110, 12);
    M->SetFarveMetode(fmRandom);
    M->SetUseMellem(true);
    M->SetMellemFarve(RGB(100, 0, 0));
    M->SetBrushColor(RGB(200, 0, 0));
    M->SetRepRetning(rrLodret);
    Generate(*M, 61, Rect(0, 1, 101, 11));
    for (int X = 0; X <= 100; ++X) {
        const int Red = GetRValue(Px(*M, X, 5));
        ASSERT_GE(Red, X < 50 ? 0 : 100) << X;
        ASSERT_LT(Red, X < 50 ? 100 : 200) << X;
    }

    // The random-interval method draws darker than the interval colour.
    auto R = Run(fmRanInt);
    for (int Y = 0; Y < 10; ++Y)
        for (int X = 0; X < 20; ++X) {
            const TColor C = Px(*R, X, Y);
            ASSERT_LT(GetRValue(C), 20);
            ASSERT_LT(GetGValue(C), 100);
            ASSERT_LT(GetBValue(C), 200);
        }
}

TEST(Generators, ColourLineWithFrekvens)
{
    struct Case
    {
        const char* Name;
        int Ax, Ay, Bx, By, Frekvens;
        std::vector<TPixel> Pixels;
    };
    const Case Cases[] = {
        // Walking up the end is left out: elements at 0, 5, 10, 15 over a count of 20 / 5.
        { "rightwards", 0, 5, 20, 5, 5,
            { { 0, 5, clBlack }, { 1, 5, Grey }, { 4, 5, Grey }, { 5, 5, Level(85) }, { 10, 5, Level(170) },
                { 15, 5, clWhite }, { 16, 5, Grey }, { 20, 5, Grey } } },
        // Walking down it is included, and the fifth element begins the way back.
        { "leftwards", 20, 5, 0, 5, 5,
            { { 20, 5, clBlack }, { 15, 5, Level(85) }, { 10, 5, Level(170) }, { 5, 5, clWhite },
                { 0, 5, clWhite } } },
        // Along the longer direction; without a horizontal change x stays.
        { "downwards", 3, 0, 3, 12, 4,
            { { 3, 0, clBlack }, { 3, 4, Level(127) }, { 3, 8, clWhite }, { 3, 12, Grey }, { 3, 1, Grey } } },
        // y = x / 2 rounded, halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
        { "slope", 0, 0, 10, 5, 1,
            { { 0, 0, clBlack }, { 1, 0, Level(28) }, { 2, 1, Level(56) }, { 3, 2, Level(85) },
                { 5, 2, Level(141) }, { 7, 4, Level(198) }, { 9, 4, clWhite }, { 1, 1, Grey }, { 3, 1, Grey },
                { 5, 3, Grey } } },
    };
    for (const Case& C : Cases) {
        auto Pic = GeneratorPic(30, 20);
        Pic->SetFrekvens(C.Frekvens);
        Pic->MakeTool(50, false);
        Stroke(*Pic, C.Ax, C.Ay, C.Bx, C.By);
        ExpectPixels(*Pic, C.Pixels, C.Name);
        EXPECT_EQ(Pic->ObjektNr(), 50) << C.Name;
    }
}

TEST(Generators, ColourLineWithAWidePen)
{
    for (TFigType Type : { ftRektangel, ftElipse }) {
        auto Pic = GeneratorPic(30, 20);
        Pic->SetPenWidth(5);
        Pic->SetFrekvens(10);
        Pic->SetFadeStregType(Type);
        Pic->MakeTool(50, false);
        Stroke(*Pic, 5, 8, 25, 8);
        // Elements of 5 x 5 centred on x = 10 and x = 20 (the start 5 is not divisible).
        EXPECT_EQ(Px(*Pic, 10, 8), clBlack) << Type;
        EXPECT_EQ(Px(*Pic, 10, 6), clBlack) << Type;
        EXPECT_EQ(Px(*Pic, 12, 8), clBlack) << Type;
        EXPECT_EQ(Px(*Pic, 20, 10), clWhite) << Type;
        EXPECT_EQ(Px(*Pic, 13, 8), Grey) << Type;
        EXPECT_EQ(Px(*Pic, 5, 8), Grey) << Type;
        // The ellipse leaves the corners of its square out.
        EXPECT_EQ(Px(*Pic, 8, 6), Type == ftElipse ? Grey : clBlack) << Type;
        EXPECT_EQ(Pic->Picture().Canvas().Pen().Width(), 5) << "the pen width comes back";
    }
}

TEST(Generators, PixelSweepsByDirection)
{
    // The area (0, 0)-(4, 3); each element line includes its end, so rows have 5 pixels and
    // columns 4. The count is 12: element i gets Trunc(i x 255 / 11); the 13th (i = 12)
    // begins the way back at white.
    const auto Step = [](int I) { return Level(I * 255 / 11); };
    struct Case
    {
        TRepRet Dir;
        std::vector<TPixel> Pixels;
    };
    const Case Cases[] = {
        { rrVandret,
            { { 0, 0, Step(0) }, { 1, 0, Step(1) }, { 4, 1, Step(9) }, { 1, 2, Step(11) }, { 2, 2, clWhite },
                { 3, 2, Level(231) }, { 0, 3, Grey } } },
        { rrLodret,
            { { 0, 0, Step(0) }, { 0, 1, Step(1) }, { 0, 3, Step(3) }, { 1, 0, Step(4) },
                { 2, 3, Step(11) } } },
        // Diagonals from the top-left: the first element is the point left of the area.
        { rrDia1, { { -1, 0, Step(0) }, { 0, 0, Step(1) }, { 1, 0, Step(3) }, { 0, 1, Step(4) } } },
        // Diagonals from the top-right: the first element is the point right of the area.
        { rrDia2, { { 4, 0, Step(0) }, { 3, 0, Step(1) }, { 4, 1, Step(2) } } },
    };
    for (const Case& C : Cases) {
        auto Pic = GeneratorPic(10, 6);
        Pic->SetRepRetning(C.Dir);
        Generate(*Pic, 60, Rect(1, 1, 5, 4));
        for (const TPixel& P : C.Pixels)
            EXPECT_EQ(Px(*Pic, P.X + 1, P.Y + 1), P.Colour) << C.Dir << " at (" << P.X << ", " << P.Y << ")";
    }
}

TEST(Generators, CrossingSweepsGoOverEveryOtherLineAgain)
{
    auto Pic = GeneratorPic(10, 6);
    Pic->SetRepRetning(rrKryds);
    Generate(*Pic, 60, Rect(1, 1, 5, 5));
    // 20 columns' pixels first (count 16, so the 17th turns back), then rows 0 and 2 with
    // step 2, going on with the same sequence: row 0 is elements 20..22, row 2 23..25.
    const TColor Column0 = Px(*Pic, 1, 2);
    EXPECT_EQ(Column0, Level(17)) << "row 1 keeps the columns' colour";
    EXPECT_EQ(Px(*Pic, 1, 1), Level(255 - 4 * 17)) << "element 20";
    EXPECT_EQ(Px(*Pic, 3, 1), Level(255 - 5 * 17)) << "element 21, two pixels on";
    EXPECT_EQ(Px(*Pic, 1, 3), Level(255 - 7 * 17)) << "element 23";
    EXPECT_EQ(Pic->Frekvens(), 1) << "the step comes back";
}

TEST(Generators, AreaRectanglesShrinkTowardsTheCentre)
{
    struct Case
    {
        bool MinColDim;
        std::vector<TPixel> Pixels;
    };
    const Case Cases[] = {
        // 30 rectangles over a count of 51: steps of 5.1.
        { false,
            { { 0, 30, clBlack }, { 1, 30, Level(5) }, { 10, 30, Level(51) }, { 29, 30, Level(147) },
                { 50, 30, Level(147) }, { 70, 30, Level(147) }, { 71, 30, Level(142) },
                { 72, 30, Level(137) }, { 99, 59, clBlack } } },
        // A count of 29: white at the 29th, then the way back.
        { true, { { 0, 30, clBlack }, { 1, 30, Level(9) }, { 28, 30, clWhite }, { 29, 30, clWhite } } },
    };
    for (const Case& C : Cases) {
        auto Pic = GeneratorPic(110, 70);
        Pic->SetMinColDim(C.MinColDim);
        Generate(*Pic, 62, Rect(0, 0, 100, 60));
        ExpectPixels(*Pic, C.Pixels, C.MinColDim ? "shortest" : "longest");
        EXPECT_EQ(Px(*Pic, 101, 30), Grey);
    }
}

TEST(Generators, AreaEllipsesLeaveTheCorners)
{
    auto Pic = GeneratorPic(110, 70);
    Generate(*Pic, 70, Rect(0, 0, 100, 60));
    EXPECT_EQ(Px(*Pic, 0, 0), Grey);
    EXPECT_EQ(Px(*Pic, 99, 59), Grey);
    EXPECT_EQ(Px(*Pic, 0, 30), clBlack);
    EXPECT_EQ(Px(*Pic, 50, 30), Level(147));
}

TEST(Generators, ZoomRectanglesGrowFromTheCentre)
{
    auto Pic = GeneratorPic(30, 30);
    Generate(*Pic, 63, Rect(0, 0, 20, 20));
    // Hollow squares (10 - k, 10 - k, 10 + k, 10 + k); the count is 11, steps of 25.5.
    ExpectPixels(*Pic,
        { { 9, 10, Level(25) }, { 5, 10, Level(127) }, { 1, 10, Level(229) }, { 0, 10, clWhite },
            { 19, 19, clWhite }, { 20, 10, Grey } },
        "zoom rectangles");
    EXPECT_EQ(Pic->MetaLayer().Canvas().Brush().Style(), bsSolid) << "the fill comes back";
}

TEST(Generators, ZoomEllipsesDrawWithAtLeastTwoPixels)
{
    auto Pic = GeneratorPic(30, 30);
    Generate(*Pic, 71, Rect(0, 0, 20, 20));
    EXPECT_EQ(Px(*Pic, 0, 0), Grey) << "outside the outer circle";
    EXPECT_NE(Px(*Pic, 0, 10), Grey);
    EXPECT_NE(Px(*Pic, 1, 10), Grey) << "two pixels wide";
    EXPECT_EQ(Pic->MetaLayer().Canvas().Pen().Width(), 1);
}

TEST(Generators, RectangleFanStartsAtEveryBorderPixelClockwise)
{
    auto Pic = GeneratorPic(20, 20);
    Generate(*Pic, 64, Rect(2, 2, 12, 10));
    // 32 border pixels, element i gets Trunc(i x 255 / 31): top 0..9, right 10..16,
    // bottom 17..25, left 26..31 (upwards from y = 8 to y = 3).
    const auto Step = [](int I) { return Level(I * 255 / 31); };
    ExpectPixels(*Pic,
        { { 2, 2, Step(0) }, { 3, 2, Step(1) }, { 11, 2, Step(9) }, { 11, 3, Step(10) }, { 11, 9, Step(16) },
            { 10, 9, Step(17) }, { 2, 9, Step(25) }, { 2, 8, Step(26) }, { 2, 4, Step(30) } },
        "fan");
}

TEST(Generators, RectangleFanEndsForThinAreas)
{
    struct Case
    {
        TRect Area;
        std::vector<TPixel> Pixels;
    };
    const Case Cases[] = {
        // One row: along it and back (10 + 9 elements over a count of 18, so the last one
        // begins the way back at white).
        { Rect(2, 2, 12, 3), { { 2, 2, clWhite }, { 11, 2, Level(135) } } },
        // One column: down and up again.
        { Rect(2, 2, 3, 12), { { 2, 2, clBlack }, { 2, 11, Level(135) } } },
        // One pixel: its one line ends where it starts and draws nothing.
        { Rect(4, 4, 5, 5), { { 4, 4, Grey } } },
        { Rect(4, 4, 4, 4), {} },
        { Rect(4, 4, 9, 4), {} },
    };
    for (const Case& C : Cases) {
        auto Pic = GeneratorPic(20, 20);
        Pic->SetFrekvens(1);
        Generate(*Pic, 64, C.Area);
        ExpectPixels(*Pic, C.Pixels, "thin area");
        EXPECT_EQ(Px(*Pic, 15, 15), Grey);
    }
}

TEST(Generators, EveryGeneratorEndsOnThinAreasAndStaysInside)
{
    const TRect Areas[]
        = { Rect(5, 5, 15, 6), Rect(5, 5, 6, 15), Rect(5, 5, 6, 6), Rect(5, 5, 5, 5), Rect(5, 5, 15, 5) };
    for (int Nr : { 60, 61, 62, 63, 64, 65, 70, 71, 80 }) {
        for (const TRect& A : Areas) {
            for (TRepRet Dir : { rrVandret, rrLodret, rrDiaKryds }) {
                auto Pic = GeneratorPic(20, 20);
                Pic->SetRepRetning(Dir);
                Generate(*Pic, Nr, A);
                EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 20, 4), Grey)) << Nr << " " << Dir;
                EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 4, 20), Grey)) << Nr << " " << Dir;
                EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 17, 20, 20), Grey)) << Nr << " " << Dir;
                EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(17, 0, 20, 20), Grey)) << Nr << " " << Dir;
            }
        }
    }
    // A line sweep over one row: the pen colour at the start.
    auto Pic = GeneratorPic(20, 20);
    Pic->SetRepRetning(rrLodret);
    Generate(*Pic, 61, Rect(5, 5, 15, 6));
    EXPECT_EQ(Px(*Pic, 5, 5), clBlack);
    EXPECT_EQ(Px(*Pic, 14, 5), clWhite);
}

TEST(Generators, CircleFanFromStartGradToSlutGrad)
{
    struct Case
    {
        int StartGrad, SlutGrad;
        std::vector<TPixel> Pixels;
    };
    // Four steps per circle on a 20 x 20 area: right, up, left and down of the middle.
    const Case Cases[] = {
        { 0, 3, { { 17, 10, clBlack }, { 10, 3, Level(85) }, { 3, 10, Level(170) }, { 10, 17, clWhite } } },
        // The colours are still spread over all four steps.
        { 1, 2, { { 17, 10, Grey }, { 10, 3, clBlack }, { 3, 10, Level(85) }, { 10, 17, Grey } } },
    };
    for (const Case& C : Cases) {
        auto Pic = GeneratorPic(30, 30);
        Pic->SetGrader(4);
        Pic->SetStartGrad(C.StartGrad);
        Pic->SetSlutGrad(C.SlutGrad);
        Generate(*Pic, 80, Rect(0, 0, 20, 20));
        ExpectPixels(*Pic, C.Pixels, "circle fan");
        EXPECT_EQ(Px(*Pic, 2, 2), Grey);
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pen().Width(), 1) << "the pen width comes back";
    }
}

TEST(Generators, CircleFanOfFourHundredStepsReachesTheCircle)
{
    auto Pic = GeneratorPic(110, 110);
    Generate(*Pic, 80, Rect(0, 0, 100, 100));
    // Radius 50 around (50, 50): the top of the circle is drawn, the area's corner is not.
    EXPECT_NE(Px(*Pic, 50, 0), Grey);
    EXPECT_NE(Px(*Pic, 50, 99), Grey);
    EXPECT_EQ(Px(*Pic, 3, 3), Grey);
    EXPECT_EQ(Px(*Pic, 96, 96), Grey);
}

// Curves of FunkHojde 2 and FunkBredde 4 rows 10 pixels apart on an area 8 wide: the first
// row is black, the second white (a count of 25 over steps of 10 gives intervals of 2).
TEST(Generators, FunctionCurvesAlongRows)
{
    struct Case
    {
        TFunkType Funktion;
        std::vector<TPixel> Pixels;
    };
    const Case Cases[] = {
        { ftSinus,
            { { 1, 0, clBlack }, { 5, 0, clBlack }, { 6, 1, clBlack }, { 7, 2, clBlack }, { 2, 0, Grey },
                { 0, 1, clWhite }, { 1, 10, clWhite }, { 2, 9, clWhite }, { 3, 8, clWhite },
                { 4, 9, clWhite } } },
        { ftCosinus,
            { { 3, 0, clBlack }, { 4, 1, clBlack }, { 5, 2, clBlack }, { 6, 1, clBlack }, { 7, 0, clBlack },
                { 1, 8, clWhite }, { 2, 9, clWhite }, { 3, 10, clWhite } } },
        // Poles at 2 and 6 keep the value before them: the point after the pole stays level.
        { ftTangens,
            { { 1, 0, clBlack }, { 4, 2, clBlack }, { 5, 0, clBlack }, { 0, 2, clWhite }, { 1, 10, clWhite },
                { 2, 8, clWhite }, { 3, 8, clWhite } } },
        // Poles at 0 and 4.
        { ftCotangens,
            { { 1, 0, clBlack }, { 3, 0, clBlack }, { 4, 2, clBlack }, { 5, 2, clBlack }, { 7, 0, clBlack },
                { 0, 2, clWhite }, { 1, 12, clWhite }, { 2, 8, clWhite } } },
    };
    for (const Case& C : Cases) {
        for (TRepRet Dir : { rrVandret, rrLodret }) {
            const bool Rows = Dir == rrVandret;
            auto Pic = GeneratorPic(30, 30);
            Pic->SetFunktion(C.Funktion);
            Pic->SetRepRetning(Dir);
            Pic->SetFrekvens(10);
            Pic->SetFunkHojde(2);
            Pic->SetFunkBredde(4);
            Generate(*Pic, 65, Rows ? Rect(0, 0, 8, 20) : Rect(0, 0, 20, 8));
            for (const TPixel& P : C.Pixels) {
                const int X = Rows ? P.X : P.Y;
                const int Y = Rows ? P.Y : P.X;
                EXPECT_EQ(Px(*Pic, X, Y), P.Colour)
                    << C.Funktion << (Rows ? " rows" : " columns") << " at (" << X << ", " << Y << ")";
            }
            // Nothing is plotted outside the area.
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rows ? Rect(8, 0, 30, 30) : Rect(0, 8, 30, 30), Grey));
            EXPECT_EQ(Pic->Frekvens(), 10);
        }
    }
}

TEST(Generators, FunctionCrossingDrawsRowsAndColumns)
{
    for (TRepRet Dir : { rrKryds, rrDiaKryds }) {
        auto Pic = GeneratorPic(30, 30);
        Pic->SetRepRetning(Dir);
        Pic->SetFarveMetode(fmCol);
        Generate(*Pic, 65, Rect(0, 0, 20, 20));
        int Drawn = 0;
        for (int Y = 0; Y < 20; ++Y)
            for (int X = 0; X < 20; ++X)
                Drawn += Px(*Pic, X, Y) != Grey ? 1 : 0;
        EXPECT_GT(Drawn, 200) << Dir;
        EXPECT_EQ(Pic->Frekvens(), 1) << "F is 2 only for the second direction";
    }
}

// Every generator by auto-perform: inside the area only (grown by the pen width), the
// object is the tool's, and the undo state carries the tool's text and gives the picture back.
TEST(Generators, AutoPerformOfEveryGenerator)
{
    struct Case
    {
        int Nr;
        const char* Dansk;
        const char* English;
    };
    const Case Cases[] = {
        { 60, "Annuller rektangel", "Undo rectangle" },
        { 61, "Annuller rektangel", "Undo rectangle" },
        { 62, "Annuller rektangel", "Undo rectangle" },
        { 63, "Annuller rektangel", "Undo rectangle" },
        { 64, "Annuller rektangel", "Undo rectangle" },
        { 65, "Annuller rektangel", "Undo rectangle" },
        { 70, "Annuller ellipse", "Undo elipse" },
        { 71, "Annuller ellipse", "Undo elipse" },
        { 80, "Annuller ellipse", "Undo elipse" },
    };
    for (const Case& C : Cases) {
        for (bool Engelsk : { false, true }) {
            auto Pic = GeneratorPic(40, 40);
            Pic->SetSprog(Engelsk ? stEngelsk : stDansk);
            TEventLog Log;
            Log.Attach(*Pic);
            Generate(*Pic, C.Nr, Rect(10, 10, 30, 30));
            EXPECT_EQ(Pic->InfoString(), QString::fromUtf8(Engelsk ? C.English : C.Dansk)) << C.Nr;
            EXPECT_TRUE(Pic->Modified());
            EXPECT_EQ(Pic->ObjektNr(), C.Nr);
            EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("AutoPerform 0"))) << qPrintable(Log.Text());
            EXPECT_NE(Px(*Pic, 15, 15), Grey) << C.Nr;
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 8), Grey)) << C.Nr;
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 32, 40, 40), Grey)) << C.Nr;
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(32, 0, 40, 40), Grey)) << C.Nr;
            Pic->Undo();
            EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 40), Grey)) << C.Nr;
        }
    }
}

TEST(Generators, WithoutAutoPerformNothingIsDrawn)
{
    auto Pic = GeneratorPic(40, 40);
    Pic->NewFocusRect(10, 10, 30, 30);
    Pic->MakeTool(62, false);
    EXPECT_FALSE(Pic->Selected());
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 40), Grey));
}

TEST(Generators, TheTransparentColourIsNotPlaced)
{
    // With the fill colour as the transparent colour the white end of the sequence is left out.
    auto Pic = GeneratorPic(110, 12);
    Pic->SetTransFarve(clWhite);
    Pic->SetRepRetning(rrLodret);
    Generate(*Pic, 61, Rect(0, 1, 101, 11));
    EXPECT_EQ(Px(*Pic, 0, 5), clBlack);
    EXPECT_EQ(Px(*Pic, 100, 5), Grey);
    EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(100, 5), clWhite) << "the object holds it";
}

TEST(Generators, MouseStrokes)
{
    // A stroke of an area generator: the rubber band's rectangle is the area.
    auto Pic = GeneratorPic(40, 30);
    Pic->show();
    Pic->SetSprog(stEngelsk);
    Pic->SetRepRetning(rrLodret);
    Pic->MakeTool(61, false);
    TEventLog Log;
    Log.Attach(*Pic);
    Stroke(*Pic, 2, 2, 22, 12);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Undo rectangle"));
    EXPECT_EQ(Px(*Pic, 2, 5), clBlack);
    EXPECT_EQ(Px(*Pic, 21, 5), clWhite);
    EXPECT_EQ(Px(*Pic, 22, 5), Grey);
    EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("Position 1 1"))) << qPrintable(Log.Text());
    EXPECT_TRUE(SamePixels(ScreenBitmap(*Pic).Image().copy(0, 0, 40, 30), Pic->Picture().Image()))
        << "the rubber band is gone from the screen";

    // Shift makes the area square; the right button exchanges the colours for the stroke.
    Pic = GeneratorPic(40, 30);
    Pic->SetRepRetning(rrLodret);
    Pic->MakeTool(61, false);
    Stroke(*Pic, 2, 2, 22, 12, Qt::ShiftModifier, Qt::RightButton);
    EXPECT_EQ(Px(*Pic, 2, 5), clWhite);
    EXPECT_EQ(Px(*Pic, 11, 5), clBlack);
    EXPECT_EQ(Px(*Pic, 12, 5), Grey);
    EXPECT_EQ(Pic->PenColor(), clBlack);

    // The circle fan is always square; the colour line saves its own undo text.
    Pic = GeneratorPic(40, 30);
    Pic->MakeTool(80, false);
    Stroke(*Pic, 0, 0, 30, 20);
    EXPECT_EQ(Px(*Pic, 25, 10), Grey) << "a 20 x 20 circle";
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller ellipse"));
    Pic->MakeTool(50, false);
    Stroke(*Pic, 0, 25, 30, 25);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller farvestreg"));
    Pic->SetSprog(stEngelsk);
    Stroke(*Pic, 0, 25, 30, 25);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Undo colorline"));
}

TEST(Generators, CtrlClipsTheAreaToAnEllipse)
{
    auto Pic = GeneratorPic(40, 30);
    Pic->MakeTool(62, false);
    Stroke(*Pic, 0, 0, 30, 20, Qt::ControlModifier);
    EXPECT_EQ(Px(*Pic, 0, 0), Grey);
    EXPECT_EQ(Px(*Pic, 15, 10), Level(153)); // the innermost of 10 rectangles over a count of 16
}

TEST(Generators, HugeSettingsStayFinite)
{
    auto Pic = GeneratorPic(20, 20);
    Pic->SetFrekvens(std::numeric_limits<int>::max());
    Pic->SetProduAntal(std::numeric_limits<int>::max());
    Pic->SetCentrumX(std::numeric_limits<int>::max());
    Pic->SetCentrumY(std::numeric_limits<int>::min());
    for (int Nr : { 60, 61, 62, 63, 64, 65, 70, 71, 80 }) {
        for (TRepRet Dir : { rrVandret, rrDiaKryds }) {
            Pic->SetRepRetning(Dir);
            Generate(*Pic, Nr, Rect(2, 2, 18, 18));
            EXPECT_EQ(Pic->ObjektNr(), Nr);
        }
    }
    Pic->SetStartGrad(std::numeric_limits<int>::max() - 1);
    Pic->SetSlutGrad(std::numeric_limits<int>::max());
    Generate(*Pic, 80, Rect(2, 2, 18, 18));
    EXPECT_EQ(Pic->ObjektNr(), 80);
}

// The curves are walked only where they can reach the picture; the curves passed over still
// take their places in the colour sequence. An area one column wide at x = 0 with FunkHojde 1:
// curve g shows at row g - 10 (the curve value is 0), so the curves before the tenth are
// passed over. A count of 52 gives colour steps of 5: curve g is the (g - 1)-th colour.
TEST(Generators, CurvesPassedOverKeepTheirPlaceInTheColourSequence)
{
    auto Pic = GeneratorPic(20, 60);
    Pic->SetFunkHojde(1);
    Pic->SetFunkBredde(1000);
    Generate(*Pic, 65, Rect(0, 0, 1, 50));
    for (int Y = 0; Y < 50; ++Y) {
        const int Index = Y + 9;
        const int Expected = Index <= 51 ? 5 * Index : 255 - 5 * (Index - 52);
        EXPECT_EQ(Px(*Pic, 0, Y), Level(Expected)) << "row " << Y;
    }
}

// The curves drawn only where they can reach the picture land on the pixels the whole walk
// would plot: the walk of every curve over every position, as the generator is described,
// drawn here in one colour and compared, also for an area reaching out of the picture and
// for curves far taller than the area.
TEST(Generators, CurvesLandWhereTheWholeWalkPlotsThem)
{
    const auto Walk
        = [](TBitmap& Out, const TRect& Area, TFunkType Funktion, int F, int FH, int FB, bool Rows) {
              const long long W1 = Rows ? Area.Left : Area.Top, W2 = Rows ? Area.Right : Area.Bottom;
              const long long O1 = Rows ? Area.Top : Area.Left, O2 = Rows ? Area.Bottom : Area.Right;
              const long long Span = O2 - 1 + 2LL * FH - O1;
              const long long A = O1 - 8;
              long long Offset = O1;
              int V = 0;
              for (long long G = 1; G <= Span / F + 8; ++G)
                  for (long long P = W1; P < W2; ++P) {
                      const long long Y = Offset - FH;
                      if (Y >= O1 && Y < O2)
                          Out.Canvas().SetPixels(int(Rows ? P : Y), int(Rows ? Y : P), clBlack);
                      const double T = P * std::numbers::pi / FB;
                      const int S = Round(std::sin(T) * 100000);
                      const int C = Round(std::cos(T) * 100000);
                      if (Funktion == ftSinus)
                          V = Round(FH * std::sin(T));
                      else if (Funktion == ftCosinus)
                          V = Round(FH * std::cos(T));
                      else if (Funktion == ftTangens && C != 0)
                          V = Round(double(FH) * S / C);
                      else if (Funktion == ftCotangens && S != 0)
                          V = Round(double(FH) * C / S);
                      Offset = F * G + A - V;
                  }
          };
    const struct
    {
        TFunkType Funktion;
        int F, FH, FB;
        TRect Area;
    } Cases[] = {
        { ftSinus, 1, 3, 5, Rect(2, 3, 30, 25) },
        { ftSinus, 3, 200, 7, Rect(2, 3, 30, 25) },
        { ftCosinus, 2, 90, 4, Rect(-6, -4, 25, 30) },
        { ftTangens, 1, 60, 4, Rect(0, 0, 32, 32) },
        { ftCotangens, 4, 150, 6, Rect(5, -10, 40, 20) },
    };
    for (const auto& C : Cases)
        for (const bool Rows : { true, false }) {
            auto Pic = GeneratorPic(32, 32);
            Pic->SetBrushColor(clBlack); // every curve black
            Pic->SetFunktion(C.Funktion);
            Pic->SetFrekvens(C.F);
            Pic->SetFunkHojde(C.FH);
            Pic->SetFunkBredde(C.FB);
            Pic->SetRepRetning(Rows ? rrVandret : rrLodret);
            Pic->NewFocusRect(C.Area.Left, C.Area.Top, C.Area.Right, C.Area.Bottom);
            Pic->MakeTool(65, true);
            TBitmap Expected = SolidBitmap(32, 32, Grey);
            Walk(Expected, C.Area, C.Funktion, C.F, C.FH, C.FB, Rows);
            EXPECT_TRUE(SamePixels(Pic->Picture().Image(), Expected.Image()))
                << C.Funktion << " F " << C.F << " FH " << C.FH << (Rows ? " rows" : " columns");
        }
}

// A step a whole number of circles before another lands on the same point and is drawn over
// by it: a thousand circles more, starting on the same colour, draw the very same fan.
TEST(Generators, CircleFanStepsRoundTheCircleAgainChangeNothing)
{
    const auto Fan = [](int StartGrad) {
        auto Pic = GeneratorPic(110, 110);
        Pic->SetStartGrad(StartGrad);
        Pic->SetSlutGrad(399);
        Generate(*Pic, 80, Rect(0, 0, 100, 100));
        return Pic;
    };
    const auto One = Fan(0);
    const auto Many = Fan(-400 * 1000);
    EXPECT_TRUE(SamePixels(One->Picture().Image(), Many->Picture().Image()));
    EXPECT_NE(Px(*One, 50, 0), Grey);
}

// Settings far beyond the picture: the curves and the fan do work bounded by what can reach
// the area, so each ends at once (a hang would stop the test) and draws in the area only.
TEST(Generators, ExtremeCurveAndFanSettingsEndAndStayInside)
{
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    const struct
    {
        const char* Name;
        int Nr;
        std::function<void(TImagePic&)> Set;
    } Cases[] = {
        { "tall sine", 65, [](TImagePic& P) { P.SetFunkHojde(Most); } },
        { "tall tangent, crossing", 65,
            [](TImagePic& P) {
                P.SetFunkHojde(Most);
                P.SetFunktion(ftTangens);
                P.SetRepRetning(rrKryds);
            } },
        { "tall cotangent, narrow", 65,
            [](TImagePic& P) {
                P.SetFunkHojde(Most);
                P.SetFunkBredde(1);
                P.SetFunktion(ftCotangens);
                P.SetRepRetning(rrDiaKryds);
            } },
        { "wide cosine", 65,
            [](TImagePic& P) {
                P.SetFunkHojde(Most / 2);
                P.SetFunkBredde(Most);
                P.SetFunktion(ftCosinus);
                P.SetRepRetning(rrLodret);
            } },
        { "every angle", 80,
            [](TImagePic& P) {
                P.SetGrader(Most);
                P.SetStartGrad(Least);
                P.SetSlutGrad(Most);
            } },
        { "few angles, many circles", 80,
            [](TImagePic& P) {
                P.SetGrader(7);
                P.SetStartGrad(Least);
                P.SetSlutGrad(Most);
            } },
        { "steps across the circle", 80,
            [](TImagePic& P) {
                P.SetGrader(1000003);
                P.SetFrekvens(9973);
                P.SetStartGrad(Least);
                P.SetSlutGrad(Most);
            } },
        { "drifting colours", 80,
            [](TImagePic& P) {
                P.SetGrader(Most);
                P.SetSlutGrad(Most);
                P.SetAnvendDybde(true);
                P.SetUseMellem(true);
            } },
    };
    for (const auto& C : Cases) {
        auto Pic = GeneratorPic(40, 40);
        C.Set(*Pic);
        Generate(*Pic, C.Nr, Rect(10, 10, 30, 30));
        EXPECT_EQ(Pic->ObjektNr(), C.Nr) << C.Name;
        int Inside = 0;
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X) {
                // The fan's pen is two pixels wide, centred on the lines.
                const bool InArea = X >= 10 && X < 30 && Y >= 10 && Y < 30;
                const bool Near = X >= 8 && X < 32 && Y >= 8 && Y < 32;
                if (!Near) {
                    ASSERT_EQ(Px(*Pic, X, Y), Grey) << C.Name << " at " << X << ", " << Y;
                }
                Inside += InArea && Px(*Pic, X, Y) != Grey ? 1 : 0;
            }
        EXPECT_GT(Inside, 0) << C.Name;
    }
}
