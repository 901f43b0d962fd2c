#include "windows/JustUnit.h"

#include "app/Options.h"

TJustform::TJustform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Juster farver"), QStringLiteral("Adjust colors"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.JustX, .Y = &O.JustY });
    ApplyPlace();
}
