// A canvas whose image starts at an origin other than (0, 0) draws exactly what a canvas on the
// whole picture draws there: every kind of call is made on both, and the window must equal
// that part of the whole picture, patterns and dots included.
#include "CanvasPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int WholeWidth = 64;
constexpr int WholeHeight = 56;
// Not a multiple of 8, so that a pattern fixed to the image instead of the coordinates shows.
const TRect Window = Rect(13, 9, 53, 45);
const QRect WindowArea(Window.Left, Window.Top, Window.Width(), Window.Height());

using TDrawing = std::function<void(TCanvas& Can)>;

struct TOriginCase
{
    const char* Name;
    TDrawing Draw;
};

// A random picture, the same for both canvases, so that pen modes and copies have pixels to work on.
std::unique_ptr<TBitmap> Background()
{
    return RandomPicture(WholeWidth, WholeHeight, 7);
}

// The pen and brush each case starts with: a wide-enough pen, a hatch brush.
void Tools(TCanvas& Can)
{
    Can.Pen().SetColor(clBlack);
    Can.Pen().SetWidth(1);
    Can.Brush().SetColor(clRed);
    Can.Brush().SetStyle(bsDiagCross);
}

const TOriginCase OriginCases[] = {
    { "LinesAcrossTheEdges",
        [](TCanvas& C) {
            C.MoveTo(0, 0);
            C.LineTo(63, 50);
            C.Pen().SetStyle(psDot);
            C.LineTo(5, 40);
        } },
    { "WidePolyline",
        [](TCanvas& C) {
            C.Pen().SetWidth(5);
            C.Polyline({ Point(2, 20), Point(30, 12), Point(60, 44) });
        } },
    { "HatchedPolygon",
        [](TCanvas& C) {
            C.Polygon({ Point(10, 5), Point(60, 30), Point(20, 52) });
        } },
    { "RectangleInverted",
        [](TCanvas& C) {
            C.Pen().SetMode(pmNot);
            C.Brush().SetStyle(bsClear);
            C.Rectangle(11, 7, 50, 47);
        } },
    { "EllipseRoundRectAndArcs",
        [](TCanvas& C) {
            C.Ellipse(5, 5, 40, 30);
            C.Brush().SetStyle(bsHorizontal);
            C.RoundRect(20, 20, 62, 55, 12, 9);
            C.Arc(0, 0, 60, 50, 60, 0, 0, 50);
            C.Pie(15, 15, 45, 45, 45, 30, 15, 15);
            C.Chord(25, 10, 55, 40, 25, 10, 55, 40);
        } },
    { "FillAndFrameRects",
        [](TCanvas& C) {
            C.FillRect(Rect(3, 4, 30, 33));
            C.Brush().SetStyle(bsSolid);
            C.FrameRect(Rect(20, 11, 60, 40));
        } },
    { "FocusRectDots", [](TCanvas& C) { C.DrawFocusRect(Rect(12, 8, 47, 40)); } },
    { "FloodFillWithHatch",
        [](TCanvas& C) {
            C.Brush().SetStyle(bsSolid);
            C.Brush().SetColor(clWhite);
            C.Rectangle(18, 14, 44, 38);
            C.Brush().SetColor(clBlue);
            C.Brush().SetStyle(bsFDiagonal);
            C.FloodFill(25, 20, clWhite, fsSurface);
        } },
    { "Pixels",
        [](TCanvas& C) {
            // Read and written inside the window; the writes beyond it leave the window alone.
            for (int I = 14; I < 45; I += 3)
                C.SetPixels(I, I - 2, C.Pixels(I + 1, I));
            C.SetPixels(2, 2, clBlack);
            C.SetPixels(60, 50, clBlack);
        } },
    { "CopiesFromABitmapAndWithinItself",
        [](TCanvas& C) {
            const auto Other = RandomPicture(20, 16, 3);
            C.Draw(40, 30, *Other);
            C.StretchDraw(Rect(50, 0, 5, 25), *Other);
            C.CopyRect(Rect(30, 30, 45, 42), C, Rect(15, 12, 25, 22));
            C.SetCopyMode(cmSrcInvert);
            C.CopyRect(Rect(14, 40, 34, 56), Other->Canvas(), Rect(0, 0, 20, 16));
        } },
    { "Text",
        [](TCanvas& C) {
            C.Font().SetColor(clBlue);
            C.TextOut(10, 20, QStringLiteral("Vimlo"));
            C.TextRect(Rect(30, 5, 50, 30), 28, 12, QStringLiteral("Tekst"));
        } },
};

// The first pixel (in the whole picture's coordinates) where the window differs from that part
// of the whole picture, or "" when none does.
std::string FirstDifference(const QImage& Part, const QImage& Whole)
{
    for (int Y = 0; Y < Part.height(); ++Y)
        for (int X = 0; X < Part.width(); ++X)
            if ((Part.pixel(X, Y) & 0xFFFFFFu) != (Whole.pixel(X + Window.Left, Y + Window.Top) & 0xFFFFFFu))
                return std::to_string(X + Window.Left) + "," + std::to_string(Y + Window.Top);
    return {};
}

TEST(CanvasOrigin, TheWindowEqualsThatPartOfTheWholePicture)
{
    for (const TOriginCase& Case : OriginCases) {
        auto Whole = Background();
        Tools(Whole->Canvas());
        Case.Draw(Whole->Canvas());

        // The window starts as the same part of the same background.
        auto Start = Background();
        QImage Part = Start->Image().copy(WindowArea);
        TCanvas Can(&Part);
        Can.SetOrigin(Point(Window.Left, Window.Top));
        Tools(Can);
        Case.Draw(Can);

        EXPECT_EQ(FirstDifference(Part, Whole->Image()), "") << Case.Name;
        EXPECT_FALSE(Part == Start->Image().copy(WindowArea)) << Case.Name << ": something is drawn";
    }
}

TEST(CanvasOrigin, PixelsAndTargetRectUseTheCoordinatesDrawnIn)
{
    QImage Part(10, 6, QImage::Format_RGB32);
    Part.fill(Qt::white);
    TCanvas Can(&Part);
    Can.SetOrigin(Point(100, 200));
    EXPECT_EQ(Can.TargetRect(), Rect(100, 200, 110, 206));
    Can.SetPixels(101, 202, clBlack);
    EXPECT_EQ(QColor(Part.pixel(1, 2)), QColor(Qt::black));
    EXPECT_EQ(Can.Pixels(101, 202), clBlack);
    EXPECT_EQ(Can.Pixels(100, 200), clWhite);
    for (const TPoint P : { Point(99, 200), Point(110, 200), Point(100, 199), Point(100, 206), Point(1, 2) })
        EXPECT_EQ(Can.Pixels(P.X, P.Y), clInvalid) << P.X << "," << P.Y;
    Can.SetTarget(nullptr);
    EXPECT_TRUE(Can.TargetRect().IsEmpty());
}

} // namespace
