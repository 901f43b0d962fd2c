#include "windows/ColUnit.h"

#include "app/Options.h"

TColform::TColform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Paletteboks"), QStringLiteral("Palettebox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.CBoxX,
        .Y = &O.CBoxY,
        .Shown = &O.CBoxVis,
        .Panel = TDockPanel::dropbog,
        .Dock = &O.ObjDock,
        .StartShow = TStartShow::WhenShown });
    ApplyPlace();
}
