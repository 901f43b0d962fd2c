// Speed of drawing on a large picture: one mouse move of the rectangle tool over a shown
// 6000 x 4000 picture, with and without the repaint it causes (only the band's edges are
// redrawn and repainted, never the whole picture), as a window of its own and as the picture
// window shows it in its scroll box; a pencil stroke of 1,000 moves there; and the undo of a
// change beside a plain copy of the picture's pixels. Targets: a move under 1 ms with its
// repaint, the undo within 2 x the copy.
#include "PictureWindowScene.h"
#include "WidgetBenchMain.h"
#include "picture/ImagePic.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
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

// The band in the picture window: the box shows 900 x 700 of the middle of the picture, and
// the band's corner moves between two points of what can be seen.
void RubberBandMoveInWindow(benchmark::State& State)
{
    TPictureWindowScene Scene(Width, Height, QPoint(2500, 1800));
    TImagePic& Pic = *Scene.Picture;
    const QPoint At = Scene.Seen();
    Pic.SetToolNr(3);
    Pic.MouseDown(Qt::LeftButton, Qt::NoModifier, At.x() + 20, At.y() + 20);
    QCoreApplication::processEvents();
    bool Far = false;
    for (auto _ : State) {
        Far = !Far;
        Pic.MouseMove(Qt::NoModifier, At.x() + (Far ? 850 : 400), At.y() + (Far ? 650 : 300));
        QCoreApplication::processEvents();
    }
    Pic.MouseUp(Qt::LeftButton, Qt::NoModifier, At.x(), At.y());
}
BENCHMARK(RubberBandMoveInWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A pencil stroke of 1,000 mouse moves in the picture window, each with its repaint, from the
// press (which keeps the undo state: a copy of the whole picture) to the release. The "move"
// counter is the time of one move, press and release shared out over the moves.
void PencilStrokeInWindow(benchmark::State& State)
{
    constexpr int Moves = 1000;
    TPictureWindowScene Scene(Width, Height, QPoint(2500, 1800));
    TImagePic& Pic = *Scene.Picture;
    const QPoint At = Scene.Seen() + QPoint(50, 50);
    Pic.SetToolNr(1);
    for (auto _ : State) {
        Pic.MouseDown(Qt::LeftButton, Qt::NoModifier, At.x(), At.y());
        for (int I = 1; I <= Moves; ++I) {
            // A zigzag of short steps, as a hand draws, over 800 x 600 pixels.
            const int X = (I * 7) % 800;
            const int Y = (I / 100) * 60 + ((I & 1) ? 5 : 0);
            Pic.MouseMove(Qt::NoModifier, At.x() + X, At.y() + Y);
            QCoreApplication::processEvents();
        }
        Pic.MouseUp(Qt::LeftButton, Qt::NoModifier, At.x(), At.y());
        QCoreApplication::processEvents();
    }
    State.counters["move"] = benchmark::Counter(
        Moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PencilStrokeInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The undo of a rectangle drawn on the picture in the picture window, with the repaint it
// causes. The drawing (whose press keeps the undo state) is not timed.
void UndoInWindow(benchmark::State& State)
{
    TPictureWindowScene Scene(Width, Height, QPoint(2500, 1800));
    TImagePic& Pic = *Scene.Picture;
    const QPoint At = Scene.Seen() + QPoint(50, 50);
    Pic.SetToolNr(4);
    for (auto _ : State) {
        State.PauseTiming();
        Pic.MouseDown(Qt::LeftButton, Qt::NoModifier, At.x(), At.y());
        Pic.MouseMove(Qt::NoModifier, At.x() + 300, At.y() + 200);
        Pic.MouseUp(Qt::LeftButton, Qt::NoModifier, At.x() + 300, At.y() + 200);
        QCoreApplication::processEvents();
        if (!Pic.CanUndo())
            State.SkipWithError("nothing to undo");
        State.ResumeTiming();
        Pic.Undo();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(UndoInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: a plain copy of the picture's pixels into memory already had.
void PlainCopyOfThePixels(benchmark::State& State)
{
    TBitmap From;
    From.Canvas().Brush().SetColor(clWhite);
    From.SetSize(Width, Height);
    TBitmap To;
    To.SetSize(Width, Height);
    for (auto _ : State) {
        std::memcpy(To.Image().bits(), From.Image().constBits(), std::size_t(From.Image().sizeInBytes()));
        benchmark::DoNotOptimize(To.Image().constBits());
    }
}
BENCHMARK(PlainCopyOfThePixels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
