// Speed of a rubber band on a large picture: one mouse move of the rectangle tool over a
// shown 6000 x 4000 picture, with and without the repaint it causes. Only the band's edges are
// redrawn and repainted, never the whole picture (target for the move: under 1 ms).
#include "WidgetBenchMain.h"
#include "picture/ImagePic.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <memory>

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;

std::unique_ptr<TImagePic> ShownPicture(int W, int H)
{
    auto Pic = std::make_unique<TImagePic>();
    Pic->SetAutoDim(true);
    TBitmap White;
    White.Canvas().Brush().SetColor(clWhite);
    White.SetSize(W, H);
    Pic->SetPicture(White);
    Pic->show();
    QCoreApplication::processEvents();
    return Pic;
}

// Moves the band's corner back and forth between two points far apart, so that every move
// erases one large band and draws another.
void RubberBandMove(benchmark::State& State, int W, int H, bool Repaint = true)
{
    auto Pic = ShownPicture(W, H);
    Pic->SetToolNr(3);
    Pic->MouseDown(Qt::LeftButton, Qt::NoModifier, 10, 10);
    QCoreApplication::processEvents();
    bool Far = false;
    for (auto _ : State) {
        Far = !Far;
        Pic->MouseMove(Qt::NoModifier, Far ? W - 20 : W / 2, Far ? H - 20 : H / 2);
        if (Repaint)
            QCoreApplication::processEvents(); // the repaint
    }
    Pic->MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
}

void RubberBandMoveLarge(benchmark::State& State)
{
    RubberBandMove(State, Width, Height);
}
BENCHMARK(RubberBandMoveLarge)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The move alone, without the repaint that follows it.
void RubberBandMoveLargeWithoutRepaint(benchmark::State& State)
{
    RubberBandMove(State, Width, Height, false);
}
BENCHMARK(RubberBandMoveLargeWithoutRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// For comparison: the platform's own cost of repainting a band's four edges on the large
// control, without any drawing of ours.
void RepaintFrameLarge(benchmark::State& State)
{
    auto Pic = ShownPicture(Width, Height);
    QRegion R(QRect(8, 8, 5970, 5));
    R += QRect(8, 3976, 5970, 5);
    R += QRect(8, 8, 5, 3970);
    R += QRect(5976, 8, 5, 3970);
    for (auto _ : State) {
        Pic->update(R);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(RepaintFrameLarge)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same band on a small picture, for comparison: the move should cost about as much.
void RubberBandMoveSmall(benchmark::State& State)
{
    RubberBandMove(State, 600, 400);
}
BENCHMARK(RubberBandMoveSmall)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
