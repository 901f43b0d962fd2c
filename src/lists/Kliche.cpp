#include "lists/Kliche.h"

#include "app/Options.h"

TKlicheform::TKlicheform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Klicheboks"), QStringLiteral("Clichébox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.KBoxX,
        .Y = &O.KBoxY,
        .Width = &O.KBoxW,
        .Height = &O.KBoxH,
        .Shown = &O.KBoxVis,
        .Panel = TDockPanel::billedBog,
        .StartShow = TStartShow::Always });
    ApplyPlace();
}
