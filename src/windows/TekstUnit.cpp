#include "windows/TekstUnit.h"

#include "app/Options.h"

TTekstform::TTekstform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Tekstboks"), QStringLiteral("Textbox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.TbX,
        .Y = &O.TbY,
        .Width = &O.TbB,
        .Height = &O.TbH,
        .Shown = &O.Tbvis,
        .StartShow = TStartShow::WhenShown });
    ApplyPlace();
}
