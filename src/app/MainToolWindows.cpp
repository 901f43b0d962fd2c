// Creation of the tool windows: all of them once, hidden, in their fixed order, each taking
// its place from the options read while the main window was made; the windows that can dock
// go to their dock panels at once.
#include "app/Information.h"
#include "app/Main.h"
#include "app/MainWindowContext.h"
#include "app/StartupTrace.h"
#include "app/VimloUnit.h"
#include "app/VisualStyles.h"
#include "app/projekt.h"
#include "controls/ColorPan.h"
#include "lists/Biblio.h"
#include "lists/Filbox.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/FlytUnit.h"
#include "windows/JustUnit.h"
#include "windows/Palbox.h"
#include "windows/PicInfUnit.h"
#include "windows/PrintUnit.h"
#include "windows/ProgUnit.h"
#include "windows/ReguUnit.h"
#include "windows/SkalerUnit.h"
#include "windows/SorterUnit.h"
#include "windows/Spm.h"
#include "windows/SpmBox.h"
#include "windows/TekstUnit.h"
#include "windows/ZoomUnit.h"
#include "windows/font.h"
#include "windows/toolprops/ToolPropUnit.h"

namespace {

// Makes one window, hidden, owned by the main window through Qt's parent ownership.
template <typename T> T* Create(TMainform& Main, T*& Field, const char* Name)
{
    if (!Field) {
        auto Window = std::make_unique<T>(Main.WindowContext());
        Window->hide();
        Field = Window.release(); // the main window is its Qt parent and deletes it
        StartupTrace(Name);
    }
    return Field;
}

} // namespace

void TMainform::CreateToolWindows()
{
    Create(*this, Scaleform, "Scaleform");
    Create(*this, Farveform, "Farveform");
    Create(*this, Bibform, "Bibform");
    Create(*this, GalForm, "GalForm");
    Create(*this, Spmform, "Spmform");
    Create(*this, Klicheform, "Klicheform");
    Create(*this, Tpform, "Tpform");
    Create(*this, Zoomform, "Zoomform");
    Create(*this, Tekstform, "Tekstform");
    Create(*this, Flytform, "Flytform");
    Create(*this, Reguform, "Reguform");
    Create(*this, Colform, "Colform");
    Create(*this, Filform, "Filform");
    Create(*this, InfForm, "InfForm");
    Create(*this, Printform, "Printform");
    Create(*this, Progform, "Progform");
    Create(*this, Justform, "Justform");
    Create(*this, Palform, "Palform");
    Create(*this, Sortform, "Sortform");
    Create(*this, fontform, "fontform");
    Create(*this, projektForm, "projektForm");
    Create(*this, spmFormen, "spmFormen");
    Create(*this, informationsForm, "informationsForm");
    WireColourBox();
    WireToolProps();
    WireFontBox();
    ConnectMoveDialog();
    // The palette box saves through the palette dialog and sorts through the sort dialog;
    // the buttons of the regulate and adjust dialogs run their commands.
    Colform->SetDialogs(Palform, Sortform);
    // The picture box chooses its folder in the folder dialog, the cliché box names a new
    // cliché in the file-name dialog, and their transparency boxes show one state.
    GalForm->SetDialogs(Bibform);
    Klicheform->SetDialogs(Filform);
    GalForm->SetTwin(Klicheform);
    Klicheform->SetTwin(GalForm);
    Reguform->SetApplyAction(Action(QStringLiteral("ARedu")));
    Justform->SetApplyAction(Action(QStringLiteral("AJuster")));
    Progform->SetMenuExe(MenuExe.get());
    // The project window's first layer is a new picture window; the window keeps to it.
    projektForm->OnNewPicture = [this](int Bredde, int Hojde) -> TImagePic* {
        TVimloform* Form = openProjektBitmap(Bredde, Hojde);
        return Form ? Form->Image : nullptr;
    };
    // The windows that can dock go to their dock panels at once.
    for (TToolWindow* Window : ToolWindows())
        Window->setDrop();
    // The bars of the tool pages built since the style was applied.
    StyleFrameBars(this, designName);
    StartupTrace("tool windows wired and docked");
}

TWindowContext& TMainform::WindowContext() const
{
    return *FWindowContext;
}

std::vector<TToolWindow*> TMainform::ToolWindows() const
{
    const std::vector<TToolWindow*> All { Scaleform, Farveform, Bibform, GalForm, Spmform, Klicheform, Tpform,
        Zoomform, Tekstform, Flytform, Reguform, Colform, Filform, InfForm, Printform, Progform, Justform,
        Palform, Sortform, fontform, projektForm, spmFormen, informationsForm };
    std::vector<TToolWindow*> Result;
    for (TToolWindow* Window : All)
        if (Window)
            Result.push_back(Window);
    return Result;
}
