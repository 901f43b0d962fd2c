// The canvas's shapes as the rubber band draws them: inverted outlines over a large picture,
// redrawn on every mouse move, and the filled shapes a stroke commits.
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Size = 2000;

// One 2000 x 2000 bitmap, made on the first call and shared by every benchmark here, so each one
// draws over what earlier ones left.
TBitmap& Picture()
{
    static TBitmap Bitmap(Size, Size);
    return Bitmap;
}

// Every benchmark calls this first, because the shared canvas keeps the previous benchmark's pen
// and brush settings; colours are left as they are.
void Prepare(TCanvas& Canvas, int Width, TPenStyle Style, TPenMode Mode, TBrushStyle Brush)
{
    Canvas.Pen().SetWidth(Width);
    Canvas.Pen().SetStyle(Style);
    Canvas.Pen().SetMode(Mode);
    Canvas.Brush().SetStyle(Brush);
}

void RubberBandLine(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    // Argument 0 is the pen width; pmNot inverts the pixels under the pen and bsClear leaves the
    // inside unfilled, as the rubber band's outlines do.
    Prepare(Canvas, int(State.range(0)), psSolid, pmNot, bsClear);
    for (auto _ : State) {
        Canvas.MoveTo(10, 20);
        Canvas.LineTo(1900, 1700);
    }
}
BENCHMARK(RubberBandLine)->Arg(1)->Arg(8);

void RubberBandRectangle(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    // A nonzero argument 1 picks a dotted pen, so the cases are width 1 solid, width 1 dotted and
    // width 8 solid.
    Prepare(Canvas, int(State.range(0)), State.range(1) ? psDot : psSolid, pmNot, bsClear);
    for (auto _ : State)
        Canvas.Rectangle(10, 20, 1900, 1700);
}
BENCHMARK(RubberBandRectangle)->Args({ 1, 0 })->Args({ 1, 1 })->Args({ 8, 0 });

void RubberBandEllipse(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    Prepare(Canvas, int(State.range(0)), State.range(1) ? psDot : psSolid, pmNot, bsClear);
    // Equal start and end points make the arc a whole ellipse outline.
    for (auto _ : State)
        Canvas.Arc(10, 20, 1900, 1700, 10, 20, 10, 20);
}
BENCHMARK(RubberBandEllipse)->Args({ 1, 0 })->Args({ 1, 1 })->Args({ 8, 0 });

void RubberBandPolyline(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    Prepare(Canvas, 1, psSolid, pmNot, bsClear);
    const std::vector<TPoint> Points = { Point(10, 10), Point(1800, 300), Point(900, 1900), Point(40, 1200) };
    for (auto _ : State)
        Canvas.Polyline(Points);
}
BENCHMARK(RubberBandPolyline);

void FilledEllipse(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    // pmCopy and bsSolid paint with the pen and brush colours instead of inverting, as a committed
    // shape does.
    Prepare(Canvas, int(State.range(0)), psSolid, pmCopy, bsSolid);
    for (auto _ : State)
        Canvas.Ellipse(10, 20, 1900, 1700);
}
BENCHMARK(FilledEllipse)->Arg(1)->Arg(8);

void FilledPolygon(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    Prepare(Canvas, 1, psSolid, pmCopy, bsSolid);
    // The same four points as the polyline, here closed and filled.
    const std::vector<TPoint> Points = { Point(10, 10), Point(1800, 300), Point(900, 1900), Point(40, 1200) };
    for (auto _ : State)
        Canvas.Polygon(Points);
}
BENCHMARK(FilledPolygon);

void FilledPie(benchmark::State& State)
{
    TCanvas& Canvas = Picture().Canvas();
    Prepare(Canvas, 1, psSolid, pmCopy, bsSolid);
    for (auto _ : State)
        Canvas.Pie(10, 20, 1900, 1700, 1900, 800, 900, 20);
}
BENCHMARK(FilledPie);

} // namespace

BENCHMARK_MAIN();
