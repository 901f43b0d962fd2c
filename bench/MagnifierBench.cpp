// Speed of the pixel magnifier over a 6000 x 4000 picture, both shown in scroll boxes as the
// picture window shows them: opening it (laying out 24 million cells and painting what can be
// seen), a mouse move over it without a button, and a pencil stroke drawn through it with and
// without the repaints it causes (target for each move: under 1 ms). Beside them the same
// pencil move in the picture control itself.
#include "WidgetBenchMain.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QScrollArea>

#include <memory>

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;
constexpr int CellSize = 2; // the picture window's cells for a picture this large

// A widget shown in a scroll box of a picture window's size, scrolled to the middle.
std::unique_ptr<QScrollArea> ShownInBox(QWidget* Widget)
{
    auto Box = std::make_unique<QScrollArea>();
    Box->setWidgetResizable(false);
    Box->setWidget(Widget);
    Box->resize(900, 700);
    Box->show();
    QCoreApplication::processEvents();
    return Box;
}

struct TScene
{
    TScene()
    {
        auto* Pic = new TImagePic;
        Picture = Pic;
        Pic->SetAutoDim(true);
        TBitmap White;
        White.Canvas().Brush().SetColor(clWhite);
        White.SetSize(Width, Height);
        Pic->SetPicture(White);
        Pic->SetToolNr(1);
        PictureBox = ShownInBox(Pic);
        Magnifier = new TPixelPic;
        MagnifierBox = ShownInBox(Magnifier);
    }

    // Shows the whole picture in the magnifier, as "Billede zoom" does.
    void Open()
    {
        Magnifier->Felter().SetAntalV(Width);
        Magnifier->Felter().SetAntalL(Height);
        Magnifier->SetFeltDim(CellSize);
        Magnifier->SetGrafik(Picture);
        QCoreApplication::processEvents(); // the first paint
    }

    // A point of the magnifier in the seen part, on the cell of pixel (X, Y).
    QPoint CellPoint(int X, int Y) const
    {
        const TRect R = Magnifier->CellRect(X + 1, Y + 1);
        return QPoint(R.Left + 1, R.Top + 1);
    }

    TImagePic* Picture = nullptr;
    TPixelPic* Magnifier = nullptr;
    std::unique_ptr<QScrollArea> PictureBox;
    std::unique_ptr<QScrollArea> MagnifierBox;
};

void MagnifierOpen(benchmark::State& State)
{
    TScene Scene;
    for (auto _ : State) {
        State.PauseTiming();
        Scene.Magnifier->SetGrafik(nullptr);
        Scene.Magnifier->Felter().SetAntalV(20);
        Scene.Magnifier->Felter().SetAntalL(20);
        QCoreApplication::processEvents();
        State.ResumeTiming();
        Scene.Open();
    }
}
BENCHMARK(MagnifierOpen)->Unit(benchmark::kMicrosecond)->UseRealTime();

void MagnifierHover(benchmark::State& State)
{
    TScene Scene;
    Scene.Open();
    int Reports = 0;
    Scene.Magnifier->OnMus = [&Reports](TPixelPic*, int, int) { ++Reports; };
    bool Far = false;
    for (auto _ : State) {
        Far = !Far;
        const QPoint P = Scene.CellPoint(Far ? 300 : 10, Far ? 200 : 10);
        Scene.Magnifier->MouseMove(Qt::NoModifier, P.x(), P.y());
    }
    benchmark::DoNotOptimize(Reports);
}
BENCHMARK(MagnifierHover)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A pencil stroke through the magnifier, back and forth in the seen part.
void PencilThroughMagnifier(benchmark::State& State, bool Repaint)
{
    TScene Scene;
    Scene.Open();
    QPoint P = Scene.CellPoint(20, 20);
    Scene.Magnifier->MouseDown(Qt::LeftButton, Qt::NoModifier, P.x(), P.y());
    QCoreApplication::processEvents();
    int Step = 0;
    for (auto _ : State) {
        Step = (Step + 1) % 200;
        P = Scene.CellPoint(20 + Step, 20 + Step / 2);
        Scene.Magnifier->MouseMove(Qt::NoModifier, P.x(), P.y());
        if (Repaint)
            QCoreApplication::processEvents();
    }
    Scene.Magnifier->MouseUp(Qt::LeftButton, Qt::NoModifier, P.x(), P.y());
}

void PencilThroughMagnifierMove(benchmark::State& State)
{
    PencilThroughMagnifier(State, false);
}
BENCHMARK(PencilThroughMagnifierMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PencilThroughMagnifierWithRepaint(benchmark::State& State)
{
    PencilThroughMagnifier(State, true);
}
BENCHMARK(PencilThroughMagnifierWithRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// For comparison: the same stroke in the picture control itself, with its repaint.
void PencilInPicture(benchmark::State& State)
{
    TScene Scene;
    Scene.Picture->MouseDown(Qt::LeftButton, Qt::NoModifier, 20, 20);
    int Step = 0;
    for (auto _ : State) {
        Step = (Step + 1) % 200;
        Scene.Picture->MouseMove(Qt::NoModifier, 20 + Step, 20 + Step / 2);
        QCoreApplication::processEvents();
    }
    Scene.Picture->MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
}
BENCHMARK(PencilInPicture)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
