#include "picture/ColourManip.h"

#include "platform/Numerics.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

using namespace ColourManip;

namespace {

// ---- Pictures ----------------------------------------------------------------------------

QRgb PixelFor(TColor C)
{
    return qRgb(GetRValue(C), GetGValue(C), GetBValue(C));
}

// The pixel as a TColor, high byte included: a pixel that is not opaque shows its alpha
// there, so a test that expects a plain colour catches it.
TColor ColorAt(const QImage& Image, int X, int Y)
{
    const QRgb P = reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X];
    return TColor(((255u - qAlpha(P)) << 24) | (unsigned(qBlue(P)) << 16) | (unsigned(qGreen(P)) << 8)
        | unsigned(qRed(P)));
}

void Put(QImage& Image, int X, int Y, TColor C)
{
    reinterpret_cast<QRgb*>(Image.scanLine(Y))[X] = PixelFor(C);
}

QImage Picture(int Width, int Height, TColor Fill)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(PixelFor(Fill));
    return Image;
}

QImage RandomPicture(int Width, int Height, std::mt19937& Rng)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Put(Image, X, Y, TColor(Rng() & 0xFFFFFF));
    return Image;
}

TRect Whole(const QImage& Image)
{
    return Rect(0, 0, Image.width(), Image.height());
}

// ---- Tables of single-pixel cases ---------------------------------------------------------

struct TPixelCase
{
    TColor In;
    TColor Expected;
};

using TOperation = std::function<bool(QImage&, TRect)>;

// Runs the operation on every case alone (the one-pixel path) and on the cases repeated side by
// side in one row long enough for the paths that handle 4 and 8 pixels at once, at every
// offset, and checks each result.
void ExpectCases(const TOperation& Operation, const std::vector<TPixelCase>& Cases)
{
    const int Count = int(Cases.size());
    const int Width = Count * ((19 + Count - 1) / Count) + 1;
    QImage Row(Width, 1, QImage::Format_RGB32);
    for (int X = 0; X < Width; ++X)
        Put(Row, X, 0, Cases[std::size_t(X % Count)].In);
    for (std::size_t I = 0; I < Cases.size(); ++I) {
        QImage One = Picture(1, 1, Cases[I].In);
        ASSERT_TRUE(Operation(One, Whole(One)));
        EXPECT_EQ(ColorAt(One, 0, 0), Cases[I].Expected)
            << "case " << I << " alone, input " << std::hex << Cases[I].In;
    }
    ASSERT_TRUE(Operation(Row, Whole(Row)));
    for (int X = 0; X < Width; ++X)
        EXPECT_EQ(ColorAt(Row, X, 0), Cases[std::size_t(X % Count)].Expected)
            << "case " << X % Count << " at " << X << " in a row, input " << std::hex
            << Cases[std::size_t(X % Count)].In;
}

} // namespace

// ---- Exact results of each operation -------------------------------------------------------

TEST(ColourManipResults, GrayTonesTruncateTheWeightedSum)
{
    ExpectCases(GrayTones,
        {
            { clRed, 0x4C4C4C }, // Trunc(765 / 10) = 76
            { clLime, 0x7F7F7F }, // 1275 / 10 = 127.5 -> 127
            { clBlue, 0x333333 }, // 510 / 10 = 51
            { clWhite, clWhite }, { clBlack, clBlack }, { RGB(3, 0, 0), clBlack }, // 9 / 10
            { RGB(1, 1, 1), 0x010101 }, // 10 / 10
            { RGB(1, 2, 3), 0x010101 }, // 19 / 10
            { RGB(10, 20, 30), 0x131313 }, // (30 + 100 + 60) / 10 = 19
            { RGB(255, 255, 0), 0xCCCCCC }, // 2040 / 10 = 204
        });
}

TEST(ColourManipResults, ReduceLevelsRoundsHalvesToEven)
{
    // Four levels: step Round(63.75) = 64.
    ExpectCases([](QImage& I, TRect A) { return ReduceLevels(I, A, 4, 4, 4); },
        {
            { RGB(100, 31, 250), RGB(128, 0, 255) }, // Round(1.5625) = 2; Round(0.48) = 0; 256 -> 255
            { RGB(32, 96, 160), RGB(0, 128, 128) }, // Round(0.5) = 0, Round(1.5) = 2, Round(2.5) = 2
            { RGB(224, 223, 33), RGB(255, 192, 64) }, // Round(3.5) = 4 -> 256 -> 255; 3.48 -> 3
            { RGB(0, 255, 64), RGB(0, 255, 64) },
        });
    // Two levels: step Round(127.5) = 128 (the even neighbour).
    ExpectCases([](QImage& I, TRect A) { return ReduceLevels(I, A, 2, 2, 2); },
        {
            { RGB(64, 191, 192), RGB(0, 128, 255) }, // Round(0.5) = 0; Round(1.49) = 1; Round(1.5) = 2
            { RGB(65, 63, 255), RGB(128, 0, 255) },
        });
    // Six levels: step Round(42.5) = 42; ten levels: step Round(25.5) = 26; one level: 255.
    ExpectCases([](QImage& I, TRect A) { return ReduceLevels(I, A, 6, 10, 1); },
        {
            { RGB(21, 13, 127), RGB(0, 0, 0) }, // Round(0.5) = 0; Round(0.5) = 0; Round(0.498) = 0
            { RGB(63, 39, 128), RGB(84, 52, 255) }, // Round(1.5) = 2; Round(1.5) = 2; Round(0.502) = 1
            { RGB(105, 65, 255), RGB(84, 52, 255) }, // Round(2.5) = 2; Round(2.5) = 2
            { RGB(255, 255, 0), RGB(252, 255, 0) }, // Round(6.07) * 42; Round(9.8) * 26 = 260 -> 255
        });
    // No levels removes a channel; 255 levels keep it.
    ExpectCases([](QImage& I, TRect A) { return ReduceLevels(I, A, 0, 255, 255); },
        {
            { RGB(200, 17, 254), RGB(0, 17, 254) },
            { clWhite, RGB(0, 255, 255) },
        });
}

TEST(ColourManipResults, ReduceLevelsIsExactForEveryLevelCountAndChannelValue)
{
    QImage Row(256, 1, QImage::Format_RGB32);
    for (int Levels = 0; Levels < 256; ++Levels) {
        for (int C = 0; C < 256; ++C)
            Put(Row, C, 0, RGB(C, 255 - C, (C * 7) & 0xFF));
        ASSERT_TRUE(ReduceLevels(Row, Whole(Row), std::uint8_t(Levels), std::uint8_t(Levels), 255));
        const int Step = Levels == 0 ? 0 : Round(255.0 / Levels);
        auto Reduced
            = [Step](int C) { return Step == 0 ? 0 : std::min(255, Round(double(C) / Step) * Step); };
        for (int C = 0; C < 256; ++C)
            ASSERT_EQ(ColorAt(Row, C, 0), RGB(Reduced(C), Reduced(255 - C), (C * 7) & 0xFF))
                << Levels << " levels, channel value " << C;
    }
}

TEST(ColourManipResults, MapBetweenIsExactForEverySpanAndChannelValue)
{
    QImage Row(256, 1, QImage::Format_RGB32);
    for (int Span = 0; Span < 256; ++Span) {
        for (int C = 0; C < 256; ++C)
            Put(Row, C, 0, RGB(C, 255 - C, C));
        const int Low = (255 - Span) / 2; // the green range starts above 0
        ASSERT_TRUE(MapBetween(Row, Whole(Row), RGB(Span, Low + Span, 0), RGB(0, Low, Span)));
        auto Mapped = [Span](int C, int M) { return Trunc(Span * (C / 255.0)) + M; };
        for (int C = 0; C < 256; ++C)
            ASSERT_EQ(ColorAt(Row, C, 0), RGB(Mapped(C, 0), Mapped(255 - C, Low), Mapped(C, 0)))
                << "span " << Span << ", channel value " << C;
    }
}

TEST(ColourManipResults, ClampChannelsLimitsThenRaises)
{
    ExpectCases([](QImage& I, TRect A) { return ClampChannels(I, A, 10, 20, 30, 200, 210, 220); },
        {
            { clBlack, RGB(10, 20, 30) },
            { clWhite, RGB(200, 210, 220) },
            { RGB(100, 20, 221), RGB(100, 20, 220) },
            { RGB(9, 211, 31), RGB(10, 210, 31) },
        });
    // A minimum above the maximum wins.
    ExpectCases([](QImage& I, TRect A) { return ClampChannels(I, A, 150, 0, 0, 100, 255, 255); },
        {
            { RGB(0, 1, 2), RGB(150, 1, 2) },
            { RGB(255, 3, 4), RGB(150, 3, 4) },
        });
}

TEST(ColourManipResults, MapBetweenFollowsTheDoubleArithmetic)
{
    // Pen black, fill white: c / 255 * 255 truncates back to c for every channel value.
    {
        QImage Row(256, 1, QImage::Format_RGB32);
        for (int C = 0; C < 256; ++C)
            Put(Row, C, 0, RGB(C, 255 - C, C ^ 0x5A));
        ASSERT_TRUE(MapBetween(Row, Whole(Row), clBlack, clWhite));
        for (int C = 0; C < 256; ++C)
            ASSERT_EQ(ColorAt(Row, C, 0), RGB(C, 255 - C, C ^ 0x5A)) << C;
    }
    // Pen and fill colour equal: every pixel becomes that colour.
    ExpectCases([](QImage& I, TRect A) { return MapBetween(I, A, RGB(12, 34, 56), RGB(12, 34, 56)); },
        {
            { clBlack, RGB(12, 34, 56) },
            { clWhite, RGB(12, 34, 56) },
            { RGB(99, 1, 200), RGB(12, 34, 56) },
        });
    // Spans of 51 and 85 (either way round): 51 * (155 / 255) is 30.999... in double, 31
    // exactly; likewise 85 at 147 and 171. The blue span is 0, so blue becomes 100.
    const TColor Low = RGB(0, 10, 100);
    const TColor High = RGB(51, 95, 100);
    for (const auto& [Pen, Fill] : { std::pair { Low, High }, std::pair { High, Low } })
        ExpectCases([Pen, Fill](QImage& I, TRect A) { return MapBetween(I, A, Pen, Fill); },
            {
                { RGB(155, 147, 0), RGB(30, 10 + 48, 100) },
                { RGB(154, 171, 255), RGB(30, 10 + 56, 100) }, // 30.8; 56.999...
                { RGB(156, 148, 7), RGB(31, 10 + 49, 100) }, // 31.2; 49.33
                { RGB(255, 255, 255), RGB(51, 95, 100) },
                { RGB(5, 3, 1), RGB(1, 10 + 1, 100) },
                { RGB(0, 0, 0), RGB(0, 10, 100) },
            });
}

TEST(ColourManipResults, ToneSaturatesAtBothEnds)
{
    ExpectCases([](QImage& I, TRect A) { return Tone(I, A, 8, true); },
        {
            { RGB(250, 10, 247), RGB(255, 18, 255) },
            { clBlack, RGB(8, 8, 8) },
            { clWhite, clWhite },
        });
    ExpectCases([](QImage& I, TRect A) { return Tone(I, A, 8, false); },
        {
            { RGB(5, 8, 9), RGB(0, 0, 1) },
            { clWhite, RGB(247, 247, 247) },
        });
    // A huge interval saturates; a negative one changes nothing.
    ExpectCases([](QImage& I, TRect A) { return Tone(I, A, 1 << 30, true); }, { { RGB(1, 2, 3), clWhite } });
    ExpectCases(
        [](QImage& I, TRect A) { return Tone(I, A, 1 << 30, false); }, { { RGB(254, 2, 3), clBlack } });
    ExpectCases([](QImage& I, TRect A) { return Tone(I, A, -20, true); }, { { RGB(1, 2, 3), RGB(1, 2, 3) } });
}

TEST(ColourManipResults, InvertXorsWithTheLow24BitsOfTheFill)
{
    ExpectCases([](QImage& I, TRect A) { return InvertWith(I, A, clWhite); },
        { { clWhite, clBlack }, { RGB(1, 2, 3), RGB(254, 253, 252) } });
    ExpectCases([](QImage& I, TRect A) { return InvertWith(I, A, clYellow); }, { { clWhite, clBlue } });
    ExpectCases(
        [](QImage& I, TRect A) { return InvertWith(I, A, clBlack); }, { { RGB(7, 8, 9), RGB(7, 8, 9) } });
    // A system colour as fill: only its low bytes count, the pixel stays a plain colour.
    ExpectCases([](QImage& I, TRect A) { return InvertWith(I, A, clBtnFace); }, { { clBlack, 0x00000F } });
}

TEST(ColourManipResults, ReplaceColourByMethod)
{
    struct TCase
    {
        TColor Old, New;
        std::uint8_t Method;
        TColor Expected; // for a pixel of the old colour
    };
    const TCase Cases[] = {
        { clWhite, clBlack, 0, clBlack }, { RGB(1, 2, 3), RGB(10, 20, 30), 0, RGB(10, 20, 30) },
        { 0x00F0F0, 0x0F0FF0, 1, 0x0FFF00 }, { 0x00F0F0, 0x0F0FF0, 2, 0x0FFFF0 },
        { 0x000102, 0x000004, 3, 0x001020 }, // shifted by 4
        { 0xFFFFFF, 0x000008, 3, 0xFFFF00 }, // $FFFFFF00 keeps its low 24 bits
        { 0x123456, 0x000020, 3, 0x123456 }, // shift 32 and 31 = 0
        { 0x000001, 0x7FFFFF3F, 3, 0x000000 }, // shift 31: bit 31 only, dropped
        { 0x123456, 0x000000, 4, 0x123456 }, // unknown method: nothing
    };
    for (const TCase& C : Cases) {
        ExpectCases([&](QImage& I, TRect A) { return ReplaceColour(I, A, C.Old, C.New, C.Method); },
            { { C.Old, C.Expected }, { C.Old ^ 1, C.Old ^ 1 },
                { clGray, C.Old == clGray ? C.Expected : clGray } });
    }
    // An old colour with a high byte matches no pixel, not even one with the same low bytes.
    ExpectCases([](QImage& I, TRect A) { return ReplaceColour(I, A, clBtnFace, clRed, 0); },
        { { 0x00000F, 0x00000F } });
}

// ---- The fade --------------------------------------------------------------------------------

namespace {

// The fade exactly as defined: a double gradient advanced once per visited pixel.
void ReferenceFade(QImage& Image, TRect Area, TColor Pen, TColor Fill, bool Horizontal)
{
    const int X1 = std::min(Area.Left, Area.Right), X2 = std::max(Area.Left, Area.Right);
    const int Y1 = std::min(Area.Top, Area.Bottom), Y2 = std::max(Area.Top, Area.Bottom);
    const double N = double(X2 - X1 + 1) * double(Y2 - Y1 + 1);
    const double DR = (GetRValue(Fill) - GetRValue(Pen)) / N;
    const double DG = (GetGValue(Fill) - GetGValue(Pen)) / N;
    const double DB = (GetBValue(Fill) - GetBValue(Pen)) / N;
    double R = GetRValue(Pen) + DR, G = GetGValue(Pen) + DG, B = GetBValue(Pen) + DB;
    auto Visit = [&](int X, int Y) {
        if (X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height()) {
            const TColor P = ColorAt(Image, X, Y);
            Put(Image, X, Y,
                RGB(Trunc((R + GetRValue(P)) / 2), Trunc((G + GetGValue(P)) / 2),
                    Trunc((B + GetBValue(P)) / 2)));
        }
        R += DR;
        G += DG;
        B += DB;
    };
    if (Horizontal) {
        for (int Y = Y1; Y < Y2; ++Y)
            for (int X = X1; X < X2; ++X)
                Visit(X, Y);
    } else {
        for (int X = X1; X < X2; ++X)
            for (int Y = Y1; Y < Y2; ++Y)
                Visit(X, Y);
    }
}

// The first pixel where two pictures differ, or an empty string.
std::string FirstDifference(const QImage& A, const QImage& B)
{
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (ColorAt(A, X, Y) != ColorAt(B, X, Y))
                return "(" + std::to_string(X) + ", " + std::to_string(Y)
                    + "): " + std::to_string(ColorAt(A, X, Y)) + " vs " + std::to_string(ColorAt(B, X, Y));
    return {};
}

} // namespace

TEST(ColourManipFade, VisitingOrderAndStepsOnASmallArea)
{
    // Area (0, 0)-(2, 2): W = H = 3, N = 9, four visited pixels. Pen black, fill (90, 180, 255):
    // red runs 10, 20, 30, 40; green 20, 40, 60, 80; blue 28.33, 56.67, 85, 113.33. On white:
    const TColor Visits[4]
        = { RGB(132, 137, 141), RGB(137, 147, 155), RGB(142, 157, 170), RGB(147, 167, 184) };
    struct TCase
    {
        bool Horizontal;
        TPoint Order[4];
    };
    const TCase Cases[] = {
        { true, { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        { false, { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } } },
    };
    for (const TCase& C : Cases) {
        QImage Image = Picture(3, 3, clWhite);
        ASSERT_TRUE(
            BlendFade(Image, Rect(2, 2, 0, 0), clBlack, RGB(90, 180, 255), C.Horizontal)); // any corner order
        for (int K = 0; K < 4; ++K)
            EXPECT_EQ(ColorAt(Image, C.Order[K].X, C.Order[K].Y), Visits[K])
                << C.Horizontal << " visit " << K;
        EXPECT_EQ(ColorAt(Image, 2, 0), clWhite);
        EXPECT_EQ(ColorAt(Image, 0, 2), clWhite);
    }
}

TEST(ColourManipFade, TheGradientIsRepeatedDoubleAddition)
{
    // One column of five rows: N = 2 * 6 = 12, red steps by -244 / 12 from 255. The third value is
    // 193.99999999999997 in double (194 exactly), so on black it gives 96, not 97.
    for (bool Horizontal : { true, false }) {
        QImage Image = Picture(1, 5, clBlack);
        ASSERT_TRUE(BlendFade(Image, Rect(0, 0, 1, 5), RGB(255, 0, 0), RGB(11, 0, 0), Horizontal));
        const int Expected[5] = { 117, 107, 96, 86, 76 }; // 234.67, 214.33, 194-, 173.67, 153.33
        for (int Y = 0; Y < 5; ++Y)
            EXPECT_EQ(ColorAt(Image, 0, Y), RGB(Expected[Y], 0, 0)) << Horizontal << " row " << Y;
    }
}

TEST(ColourManipFade, MatchesTheDefinitionOnRandomPicturesAndAreas)
{
    std::mt19937 Rng(8);
    for (int Round = 0; Round < 300; ++Round) {
        const int Width = 1 + int(Rng() % 40), Height = 1 + int(Rng() % 30);
        const QImage Original = RandomPicture(Width, Height, Rng);
        auto Coordinate = [&](int Size) { return int(Rng() % unsigned(Size + 20)) - 10; };
        const TRect Area = Rect(Coordinate(Width), Coordinate(Height), Coordinate(Width), Coordinate(Height));
        const TColor Pen = TColor(Rng() & 0xFFFFFF), Fill = Round % 5 == 0 ? Pen : TColor(Rng() & 0xFFFFFF);
        const bool Horizontal = Round % 2 == 0;
        QImage Expected = Original.copy();
        ReferenceFade(Expected, Area, Pen, Fill, Horizontal);
        QImage Actual = Original.copy();
        ASSERT_TRUE(BlendFade(Actual, Area, Pen, Fill, Horizontal));
        ASSERT_EQ(FirstDifference(Actual, Expected), "") << "round " << Round;
    }
}

TEST(ColourManipFade, MatchesTheDefinitionOnWidePicturesWithSteepGradients)
{
    // Wider than a strip of columns, and black to white so that every channel crosses each
    // whole number, some of them just below it.
    std::mt19937 Rng(81);
    struct TCase
    {
        int Width, Height;
        TRect Area;
        TColor Pen, Fill;
    };
    const TCase Cases[] = {
        { 300, 40, Rect(0, 0, 300, 40), clBlack, clWhite },
        { 300, 40, Rect(-17, -3, 290, 45), clWhite, clBlack },
        { 530, 9, Rect(3, 1, 529, 8), RGB(255, 0, 11), RGB(0, 255, 250) },
        { 70, 300, Rect(-100, -50, 90, 310), RGB(1, 2, 3), RGB(254, 0, 128) },
    };
    for (const TCase& C : Cases) {
        for (bool Horizontal : { true, false }) {
            const QImage Original = RandomPicture(C.Width, C.Height, Rng);
            QImage Expected = Original.copy();
            ReferenceFade(Expected, C.Area, C.Pen, C.Fill, Horizontal);
            QImage Actual = Original.copy();
            ASSERT_TRUE(BlendFade(Actual, C.Area, C.Pen, C.Fill, Horizontal));
            ASSERT_EQ(FirstDifference(Actual, Expected), "")
                << C.Width << "x" << C.Height << " " << Horizontal;
        }
    }
}

TEST(ColourManipFade, ClippedPixelsStillAdvanceTheGradient)
{
    // The same area faded on a large picture that holds it all and on a small picture that shows
    // only part of it must agree on the part both show.
    std::mt19937 Rng(5);
    const QImage Large = RandomPicture(120, 90, Rng);
    const int Left = 40, Top = 30; // where the small picture lies in the large one
    for (bool Horizontal : { true, false }) {
        const TRect InLarge = Rect(10, 5, 110, 80);
        QImage Faded = Large.copy();
        ASSERT_TRUE(BlendFade(Faded, InLarge, RGB(200, 0, 30), RGB(10, 255, 220), Horizontal));
        QImage Small = Large.copy(Left, Top, 25, 20);
        const TRect InSmall
            = Rect(InLarge.Left - Left, InLarge.Top - Top, InLarge.Right - Left, InLarge.Bottom - Top);
        ASSERT_TRUE(BlendFade(Small, InSmall, RGB(200, 0, 30), RGB(10, 255, 220), Horizontal));
        ASSERT_EQ(FirstDifference(Small, Faded.copy(Left, Top, 25, 20)), "") << Horizontal;
    }
}

TEST(ColourManipFade, AHugeAreaAroundASmallPictureFinishes)
{
    // Nearly all of the area lies outside; the gradient is advanced over it without visiting
    // every position. Black to white over N = (2e9 + 1)^2 steps by 6.4e-17: repeated addition
    // climbs by whole units of the double spacing until 1.0, where the step is less than half a
    // unit and the sum stops. The visible pixels lie some 2e18 steps in, so white becomes
    // Trunc((1 + 255) / 2) = 128.
    for (bool Horizontal : { true, false }) {
        QImage Image = Picture(8, 6, clWhite);
        ASSERT_TRUE(BlendFade(
            Image, Rect(-1000000000, -1000000000, 1000000000, 1000000000), clBlack, clWhite, Horizontal));
        for (int Y = 0; Y < 6; ++Y)
            for (int X = 0; X < 8; ++X)
                ASSERT_EQ(ColorAt(Image, X, Y), RGB(128, 128, 128)) << Horizontal << " at " << X << ", " << Y;
    }
}

// ---- The running sum ------------------------------------------------------------------------

TEST(ColourManipRunningSum, JumpsLandWhereRepeatedAdditionDoes)
{
    struct TCase
    {
        const char* What;
        double First, Step;
        int Positions;
    };
    const TCase Cases[] = {
        { "tenths across many exponents", 0.1, 0.1, 200000 },
        { "a picture-sized fade step down to near zero", 255.0 - 255.0 / 3e5, -255.0 / 3e5, 299000 },
        { "a tiny step up through 128", 127.9, 1e-6, 300000 },
        { "ties from an odd start", 1.0 + 11 * 0x1p-52, 0x1p-53, 1000 },
        { "ties that move by one and a half units", 1.5, 3 * 0x1p-53, 100000 },
        { "ties that move by one and a half units from an odd start", 1.5 + 0x1p-52, 3 * 0x1p-53, 100000 },
        { "an even start and a half-unit step stays put", 1.0, 0x1p-53, 1000 },
        { "a step below half a unit", 200.0, 1e-17, 1000 },
        { "crossing zero", -3.0, 0.001, 10000 },
        { "from zero", 0.0, 1e-300, 1000 },
        { "subnormal", 5e-324, 5e-324, 1000 },
        { "no step", 42.0, 0.0, 1000 },
        { "a step larger than the value", 1e-10, 1.0, 1000 },
    };
    std::mt19937 Rng(3);
    for (const TCase& C : Cases) {
        double Plain = C.First;
        TRunningSum Sum(C.First, C.Step);
        int At = 0;
        while (At < C.Positions) {
            // The promised run: Value + J * Increment is exact for J < RunLength.
            const std::uint64_t Check = std::min<std::uint64_t>(Sum.RunLength(), 50);
            double Walk = Plain;
            for (std::uint64_t J = 0; J < Check && At + int(J) < C.Positions; ++J) {
                ASSERT_EQ(Sum.Value() + double(J) * Sum.Increment(), Walk)
                    << C.What << " at " << At << " + " << J;
                Walk += C.Step;
            }
            const int Count = Rng() % 4 == 0 ? 1 : int(Rng() % 5000);
            for (int K = 0; K < Count; ++K)
                Plain += C.Step;
            Sum.Advance(std::uint64_t(Count));
            At += Count;
            ASSERT_EQ(Sum.Value(), Plain) << C.What << " after " << At;
        }
    }
}

TEST(ColourManipRunningSum, OneLongJumpEqualsItsParts)
{
    for (const double Step : { 1e-5, -3e-7, 0x1p-53, 255.0 / 24e6 }) {
        TRunningSum Whole(0.5, Step), Parts(0.5, Step);
        Whole.Advance(std::uint64_t(1) << 40);
        for (int K = 0; K < 16; ++K)
            Parts.Advance(std::uint64_t(1) << 36);
        EXPECT_EQ(Whole.Value(), Parts.Value()) << Step;
    }
}

// ---- Areas, formats and the high byte --------------------------------------------------------

namespace {

struct TNamedOperation
{
    const char* Name;
    TOperation Run;
    std::function<TColor(TColor)> Reference; // the definition, one pixel at a time
};

std::vector<TNamedOperation> Operations()
{
    auto R = [](TColor C) { return GetRValue(C); };
    auto G = [](TColor C) { return GetGValue(C); };
    auto B = [](TColor C) { return GetBValue(C); };
    return {
        { "GrayTones", GrayTones,
            [=](TColor C) {
                const int V = Trunc((3 * R(C) + 5 * G(C) + 2 * B(C)) / 10.0);
                return RGB(V, V, V);
            } },
        { "ReduceLevels", [](QImage& I, TRect A) { return ReduceLevels(I, A, 3, 7, 200); },
            [=](TColor C) {
                auto Level = [](int V, int Levels) {
                    const int Step = Round(255.0 / Levels);
                    return std::min(255, Round(double(V) / Step) * Step);
                };
                return RGB(Level(R(C), 3), Level(G(C), 7), Level(B(C), 200));
            } },
        { "ClampChannels", [](QImage& I, TRect A) { return ClampChannels(I, A, 30, 0, 90, 220, 100, 90); },
            [=](TColor C) { return RGB(std::max(std::min(R(C), 220), 30), std::min(G(C), 100), 90); } },
        { "MapBetween", [](QImage& I, TRect A) { return MapBetween(I, A, RGB(153, 0, 204), RGB(0, 170, 0)); },
            [=](TColor C) {
                auto Map = [](int V, int D) { return Trunc(D * (V / 255.0)); };
                return RGB(Map(R(C), 153), Map(G(C), 170), Map(B(C), 204));
            } },
        { "MapBetweenSystemColours",
            [](QImage& I, TRect A) { return MapBetween(I, A, clWindowText, clBtnFace); },
            [=](TColor C) { return RGB(8 + Trunc(7 * (R(C) / 255.0)), 0, 0); } },
        { "ToneLighter", [](QImage& I, TRect A) { return Tone(I, A, 40, true); },
            [=](TColor C) {
                return RGB(std::min(255, R(C) + 40), std::min(255, G(C) + 40), std::min(255, B(C) + 40));
            } },
        { "ToneDarker", [](QImage& I, TRect A) { return Tone(I, A, 40, false); },
            [=](TColor C) {
                return RGB(std::max(0, R(C) - 40), std::max(0, G(C) - 40), std::max(0, B(C) - 40));
            } },
        { "InvertWith", [](QImage& I, TRect A) { return InvertWith(I, A, clAqua); },
            [](TColor C) { return C ^ clAqua; } },
        { "ReplaceColour", [](QImage& I, TRect A) { return ReplaceColour(I, A, 0x00FF00, 0x00F00F, 3); },
            [](TColor C) { return C == 0x00FF00 ? TColor(0x800000) : C; } }, // $FF00 shl 15
    };
}

} // namespace

TEST(ColourManipAreas, OnlyTheClippedOrderedAreaChangesAndEveryPixelStaysOpaque)
{
    std::mt19937 Rng(1);
    for (const TNamedOperation& Op : Operations()) {
        for (int Round = 0; Round < 60; ++Round) {
            const int Width = 1 + int(Rng() % 23), Height = 1 + int(Rng() % 7);
            QImage Original = RandomPicture(Width, Height, Rng);
            if (Round % 3 == 0) // some pixels of the colour ReplaceColour looks for
                for (int K = 0; K < Width; ++K)
                    Put(Original, int(Rng() % unsigned(Width)), int(Rng() % unsigned(Height)), 0x00FF00);
            auto Coordinate = [&](int Size) { return int(Rng() % unsigned(Size + 8)) - 4; };
            const TRect Area
                = Rect(Coordinate(Width), Coordinate(Height), Coordinate(Width), Coordinate(Height));
            QImage Image = Original.copy();
            ASSERT_TRUE(Op.Run(Image, Area)) << Op.Name;
            const int X1 = std::min(Area.Left, Area.Right), X2 = std::max(Area.Left, Area.Right);
            const int Y1 = std::min(Area.Top, Area.Bottom), Y2 = std::max(Area.Top, Area.Bottom);
            for (int Y = 0; Y < Height; ++Y)
                for (int X = 0; X < Width; ++X) {
                    const TColor Before = ColorAt(Original, X, Y);
                    const bool Inside = X >= X1 && X < X2 && Y >= Y1 && Y < Y2;
                    ASSERT_EQ(ColorAt(Image, X, Y), Inside ? Op.Reference(Before) : Before)
                        << Op.Name << " round " << Round << " at " << X << ", " << Y;
                }
        }
    }
}

TEST(ColourManipAreas, OtherFormatsAreRefusedAndLeftAsTheyAre)
{
    for (const TNamedOperation& Op : Operations()) {
        QImage Image(5, 4, QImage::Format_ARGB32);
        Image.fill(qRgba(1, 2, 3, 4));
        const QImage Before = Image.copy();
        EXPECT_FALSE(Op.Run(Image, Whole(Image))) << Op.Name;
        EXPECT_EQ(Image, Before) << Op.Name;
        QImage Null;
        EXPECT_FALSE(Op.Run(Null, Rect(0, 0, 3, 3))) << Op.Name;
    }
    QImage Image(5, 4, QImage::Format_RGB888);
    EXPECT_FALSE(BlendFade(Image, Whole(Image), clBlack, clWhite, true));
}
