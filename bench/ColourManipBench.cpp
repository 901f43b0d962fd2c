// Speed of the colour manipulations on a 24-megapixel picture, beside a plain copy of the same
// bytes: each pixel loop reads and writes the picture once, as the copy does; the whole
// operation on the shown control adds the undo copy and the screen update.
#include "WidgetBenchMain.h"
#include "picture/ColourManip.h"
#include "picture/ImagePic.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;

benchmark::Counter MegapixelsPerSecond()
{
    return benchmark::Counter(double(Width) * Height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// A 6000 x 4000 picture with colours in every channel.
QImage& Picture()
{
    static QImage Image = [] {
        QImage I(Width, Height, QImage::Format_RGB32);
        for (int Y = 0; Y < Height; ++Y) {
            auto* Row = reinterpret_cast<QRgb*>(I.scanLine(Y));
            for (int X = 0; X < Width; ++X)
                Row[X] = qRgb(X & 0xFF, Y & 0xFF, (X * 7 + Y * 3) & 0xFF);
        }
        return I;
    }();
    return Image;
}

const TRect All = Rect(0, 0, Width, Height);

void CopyOfTheSameBytes(benchmark::State& State)
{
    const QImage& Source = Picture();
    std::vector<uchar> Target(std::size_t(Source.sizeInBytes()));
    for (auto _ : State) {
        std::memcpy(Target.data(), Source.constBits(), Target.size());
        benchmark::DoNotOptimize(Target.data());
        benchmark::ClobberMemory();
    }
    State.counters["MP/s"] = MegapixelsPerSecond();
}
BENCHMARK(CopyOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes copied into a newly allocated picture each time, as the undo copy of a shared
// picture is made: fresh memory costs a page fault per page on top of the copy.
void CopyIntoANewPicture(benchmark::State& State)
{
    const QImage& Source = Picture();
    for (auto _ : State) {
        QImage Copy = Source.copy();
        benchmark::DoNotOptimize(Copy.constBits());
    }
    State.counters["MP/s"] = MegapixelsPerSecond();
}
BENCHMARK(CopyIntoANewPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

template <typename TFn> void Run(benchmark::State& State, TFn&& Operation)
{
    QImage& Image = Picture();
    for (auto _ : State) {
        Operation(Image);
        benchmark::ClobberMemory();
    }
    State.counters["MP/s"] = MegapixelsPerSecond();
}

void GrayTones(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::GrayTones(I, All); });
}
BENCHMARK(GrayTones)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReduceLevels(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::ReduceLevels(I, All, 4, 6, 10); });
}
BENCHMARK(ReduceLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

void ClampChannels(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::ClampChannels(I, All, 10, 20, 30, 200, 210, 220); });
}
BENCHMARK(ClampChannels)->Unit(benchmark::kMillisecond)->UseRealTime();

void MapBetween(benchmark::State& State)
{
    // Spans of 153, 170 and 204, each with channel values that need the correction.
    Run(State, [](QImage& I) { ColourManip::MapBetween(I, All, RGB(153, 0, 204), RGB(0, 170, 0)); });
}
BENCHMARK(MapBetween)->Unit(benchmark::kMillisecond)->UseRealTime();

void ToneLighter(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::Tone(I, All, 8, true); });
}
BENCHMARK(ToneLighter)->Unit(benchmark::kMillisecond)->UseRealTime();

void FadeHorizontal(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::BlendFade(I, All, clBlack, clWhite, true); });
}
BENCHMARK(FadeHorizontal)->Unit(benchmark::kMillisecond)->UseRealTime();

void FadeVertical(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::BlendFade(I, All, RGB(255, 0, 30), RGB(0, 255, 220), false); });
}
BENCHMARK(FadeVertical)->Unit(benchmark::kMillisecond)->UseRealTime();

void InvertWith(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::InvertWith(I, All, clWhite); });
}
BENCHMARK(InvertWith)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReplaceColour(benchmark::State& State)
{
    Run(State, [](QImage& I) { ColourManip::ReplaceColour(I, All, RGB(10, 20, 30), RGB(1, 2, 3), 0); });
}
BENCHMARK(ReplaceColour)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole operations on a shown control holding the picture; main closes it before the
// application ends.
std::unique_ptr<TImagePic> TheControl;

TImagePic& Control()
{
    if (!TheControl) {
        TheControl = std::make_unique<TImagePic>();
        TheControl->SetAutoDim(true);
        TBitmap B;
        B.AssignImage(Picture());
        TheControl->SetPicture(B);
        TheControl->show();
    }
    return *TheControl;
}

template <typename TFn> void RunWhole(benchmark::State& State, TFn&& Operation)
{
    TImagePic& Pic = Control();
    // The first operation makes the undo picture; the steady state reuses its memory.
    Operation(Pic);
    for (auto _ : State) {
        Operation(Pic);
        benchmark::ClobberMemory();
    }
    State.counters["MP/s"] = MegapixelsPerSecond();
}

void WholeMakeGray(benchmark::State& State)
{
    RunWhole(State, [](TImagePic& P) { P.MakeGray(); });
}
BENCHMARK(WholeMakeGray)->Unit(benchmark::kMillisecond)->UseRealTime();

void WholeReducerFarver(benchmark::State& State)
{
    RunWhole(State, [](TImagePic& P) { P.ReducerFarver(4, 6, 10); });
}
BENCHMARK(WholeReducerFarver)->Unit(benchmark::kMillisecond)->UseRealTime();

void WholeIntFade(benchmark::State& State)
{
    RunWhole(State, [](TImagePic& P) { P.IntFade(false); });
}
BENCHMARK(WholeIntFade)->Unit(benchmark::kMillisecond)->UseRealTime();

void WholeInverter(benchmark::State& State)
{
    RunWhole(State, [](TImagePic& P) { P.Inverter(); });
}
BENCHMARK(WholeInverter)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { TheControl.reset(); });
}
