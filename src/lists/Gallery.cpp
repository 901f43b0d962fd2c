#include "lists/Gallery.h"

#include "app/Options.h"

TGalForm::TGalForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Billedboks"), QStringLiteral("Picturebox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.GBoxX,
        .Y = &O.GBoxY,
        .Width = &O.GBoxW,
        .Height = &O.GBoxH,
        .Shown = &O.GBoxVis,
        .Panel = TDockPanel::billedBog,
        .StartShow = TStartShow::Always });
    ApplyPlace();
}
