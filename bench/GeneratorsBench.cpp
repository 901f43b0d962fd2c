// Speed of the multi-colour generators on large areas. The pixel sweep (tool 60) makes one
// canvas pixel call and one colour per pixel, so it is measured beside a plain pass of canvas
// pixel calls over the same area: the difference is the cost of the colour sequence, the
// undo state, the object layer and its placing.
#include "WidgetBenchMain.h"
#include "picture/ImagePic.h"
#include "platform/Numerics.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

namespace {

constexpr int Side = 1000;

std::unique_ptr<TImagePic> GeneratorPicture()
{
    auto Pic = std::make_unique<TImagePic>();
    Pic->SetAutoDim(true);
    TBitmap White;
    White.Canvas().Brush().SetColor(clWhite);
    White.SetSize(Side, Side);
    Pic->SetPicture(White);
    Pic->SetTransFarve(RGB(1, 2, 3));
    return Pic;
}

void RunGenerator(benchmark::State& State, int Nr, TFarveMet Metode)
{
    auto Pic = GeneratorPicture();
    Pic->SetFarveMetode(Metode);
    RandSeed(1);
    for (auto _ : State) {
        Pic->NewFocusRect(0, 0, Side, Side);
        Pic->MakeTool(Nr, true);
    }
    State.SetItemsProcessed(State.iterations() * Side * Side);
}

void PixelSweepInterval(benchmark::State& State)
{
    RunGenerator(State, 60, fmInterval);
}
BENCHMARK(PixelSweepInterval)->Unit(benchmark::kMillisecond);

void PixelSweepRandom(benchmark::State& State)
{
    RunGenerator(State, 60, fmRandom);
}
BENCHMARK(PixelSweepRandom)->Unit(benchmark::kMillisecond);

// The reference: one canvas pixel call per pixel of the area.
void PlainPixelPass(benchmark::State& State)
{
    TBitmap B(Side, Side);
    for (auto _ : State) {
        for (int Y = 0; Y < Side; ++Y)
            for (int X = 0; X < Side; ++X)
                B.Canvas().SetPixels(X, Y, RGB(X, Y, 0));
        benchmark::DoNotOptimize(B.Image().constBits());
    }
    State.SetItemsProcessed(State.iterations() * Side * Side);
}
BENCHMARK(PlainPixelPass)->Unit(benchmark::kMillisecond);

// Area rectangles and the circle fan draw whole shapes per colour.
void AreaRectangles(benchmark::State& State)
{
    RunGenerator(State, 62, fmInterval);
}
BENCHMARK(AreaRectangles)->Unit(benchmark::kMillisecond);

void CircleFan(benchmark::State& State)
{
    RunGenerator(State, 80, fmInterval);
}
BENCHMARK(CircleFan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
