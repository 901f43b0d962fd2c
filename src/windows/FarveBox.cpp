#include "windows/FarveBox.h"

#include "app/Options.h"

TFarveform::TFarveform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Farveboks"), QStringLiteral("Colorbox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.FBoxX,
        .Y = &O.FBoxY,
        .Shown = &O.FBoxVis,
        .Panel = TDockPanel::dropbog,
        .Dock = &O.ColDock,
        .StartShow = TStartShow::WhenShown });
    ApplyPlace();
}
