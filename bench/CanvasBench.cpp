// Speed of the canvas's whole-picture operations: flood fill, stretching and pixel passes.
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>

#include <QRgb>
#include <utility>

namespace {

// Megapixels handled per second, for a fixed number of pixels per iteration.
benchmark::Counter MegapixelsPerSecond(double Pixels)
{
    return benchmark::Counter(Pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// A 24-megapixel picture (6000 x 4000) with a colour gradient.
TBitmap& Picture24()
{
    static TBitmap Bitmap = [] {
        TBitmap B(6000, 4000);
        for (int Y = 0; Y < B.Height(); ++Y) {
            QRgb* Row = reinterpret_cast<QRgb*>(B.Image().scanLine(Y));
            for (int X = 0; X < B.Width(); ++X)
                Row[X] = qRgb(X & 0xFF, Y & 0xFF, (X + Y) & 0xFF);
        }
        return B;
    }();
    return Bitmap;
}

// Fills a 4000 x 4000 open area, alternating the colour so that every fill covers it all.
void FloodFillOpenArea(benchmark::State& State)
{
    TBitmap Bitmap(4000, 4000);
    TColor Area = clWhite;
    TColor Paint = clRed;
    for (auto _ : State) {
        Bitmap.Canvas().Brush().SetColor(Paint);
        Bitmap.Canvas().FloodFill(2000, 2000, Area, fsSurface);
        std::swap(Area, Paint);
    }
    State.counters["MP/s"] = MegapixelsPerSecond(4000.0 * 4000.0);
}
BENCHMARK(FloodFillOpenArea)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same area with a hatch brush: the pattern test runs for every pixel.
void FloodFillHatched(benchmark::State& State)
{
    TBitmap Bitmap(4000, 4000);
    Bitmap.Canvas().Brush().SetColor(clBlack);
    Bitmap.Canvas().Brush().SetStyle(bsDiagCross);
    for (auto _ : State)
        Bitmap.Canvas().FloodFill(3, 2, clBlue, fsBorder); // no blue anywhere: the whole picture each time
    State.counters["MP/s"] = MegapixelsPerSecond(4000.0 * 4000.0);
}
BENCHMARK(FloodFillHatched)->Unit(benchmark::kMillisecond)->UseRealTime();

void StretchDrawScaled(benchmark::State& State)
{
    const TBitmap& Source = Picture24();
    const int W = int(Source.Width() * State.range(0) / 100);
    const int H = int(Source.Height() * State.range(0) / 100);
    TBitmap Dest(W, H);
    for (auto _ : State)
        Dest.Canvas().StretchDraw(Rect(0, 0, W, H), Source);
    State.counters["MP/s"] = MegapixelsPerSecond(double(W) * H); // destination pixels
}
BENCHMARK(StretchDrawScaled)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

QRgb Grey(QRgb P)
{
    const int L = (qRed(P) * 77 + qGreen(P) * 151 + qBlue(P) * 28) >> 8;
    return qRgb(L, L, L);
}

void GreyScaleByScanLines(benchmark::State& State)
{
    TBitmap Bitmap;
    Bitmap.Assign(Picture24());
    Bitmap.Image().detach(); // the copy is made here, not in the first measured pass
    for (auto _ : State) {
        QImage& Image = Bitmap.Image();
        const int W = Image.width();
        const int H = Image.height();
        for (int Y = 0; Y < H; ++Y) {
            QRgb* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
            for (int X = 0; X < W; ++X)
                Row[X] = Grey(Row[X]);
        }
        benchmark::ClobberMemory();
    }
    State.counters["MP/s"] = MegapixelsPerSecond(24e6);
}
BENCHMARK(GreyScaleByScanLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void GreyScaleByPixels(benchmark::State& State)
{
    TBitmap Bitmap;
    Bitmap.Assign(Picture24());
    Bitmap.Image().detach(); // the copy is made here, not in the first measured pass
    TCanvas& Canvas = Bitmap.Canvas();
    for (auto _ : State) {
        for (int Y = 0; Y < Bitmap.Height(); ++Y)
            for (int X = 0; X < Bitmap.Width(); ++X) {
                const TColor C = Canvas.Pixels(X, Y);
                const int L = (GetRValue(C) * 77 + GetGValue(C) * 151 + GetBValue(C) * 28) >> 8;
                Canvas.SetPixels(X, Y, RGB(L, L, L));
            }
        benchmark::ClobberMemory();
    }
    State.counters["MP/s"] = MegapixelsPerSecond(24e6);
}
BENCHMARK(GreyScaleByPixels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
