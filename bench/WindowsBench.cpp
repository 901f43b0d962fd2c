// Speed of the windows' own work in the whole program (main window, tool windows and a
// picture window of a 6000 x 4000 picture, as the user has them): a click in the colour box's
// palette until the picture's pen has the colour and every panel showing it is repainted, and
// the tool properties window's preview redrawn and repainted after a change of a setting.
// Target for each: within one frame (16 ms).
#include "WidgetBenchMain.h"
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "picture/ImagePic.h"
#include "platform/Messages.h"
#include "windows/FarveBox.h"
#include "windows/toolprops/BorderPage.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// The program with its windows over a data folder of its own, message boxes answered by
// script, and one picture window of a large white picture.
struct TProgram
{
    TProgram()
        : Messages(std::make_unique<TScriptedMessageService>())
    {
        qputenv("VIMLO_ROOT", Root.path().toLocal8Bit());
        QDir().mkpath(Root.path() + QStringLiteral("/Vimlo"));
        TMainform::ReadUserName = [] { return QStringLiteral("anna"); };
        Main = std::make_unique<TMainform>();
        Main->Opt.GBredde = 6000;
        Main->Opt.GHojde = 4000;
        Main->CreateToolWindows();
        Main->Opstart = false;
        Main->show();
        Main->NewImage = true;
        Form = Main->CreatePictureWindow();
        Main->NewImage = false;
        if (Form)
            Main->ActivatePictureWindow(Form);
        QCoreApplication::processEvents();
    }
    ~TProgram()
    {
        Main.reset();
        QCoreApplication::processEvents();
    }

    QTemporaryDir Root;
    TMessageServiceScope Messages;
    std::unique_ptr<TMainform> Main;
    TVimloform* Form = nullptr;
};

void ColourBoxClickReachesThePen(benchmark::State& State)
{
    TProgram Program;
    if (!Program.Form) {
        State.SkipWithError("no picture window");
        return;
    }
    TColorPan* Palette = Program.Main->Farveform->BigSpal;
    Program.Main->Farveform->show();
    QCoreApplication::processEvents();
    int Nr = 0;
    for (auto _ : State) {
        Nr = (Nr + 1) % 16;
        Palette->OnMus(Palette, mbLeft, Nr);
        QCoreApplication::processEvents(); // the repaints of the panels and the picture's pen
        if (Program.Form->Image->PenColor() != Palette->GetColor(Nr))
            State.SkipWithError("the pen did not take the colour");
    }
}
BENCHMARK(ColourBoxClickReachesThePen)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ToolPropertiesPreviewAfterAChange(benchmark::State& State)
{
    TProgram Program;
    TTpform* Tp = Program.Main->Tpform;
    Tp->show();
    Tp->ShowProp(30, QStringLiteral("Billede"));
    QCoreApplication::processEvents();
    TBorderPage* Page = Tp->BorderPage();
    if (!Page || !Page->Preview()) {
        State.SkipWithError("no border page");
        return;
    }
    bool Three = false;
    for (auto _ : State) {
        Three = !Three;
        Page->CountEdit()->setText(Three ? QStringLiteral("3") : QStringLiteral("5"));
        QCoreApplication::processEvents(); // the preview's repaint
    }
}
BENCHMARK(ToolPropertiesPreviewAfterAChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
