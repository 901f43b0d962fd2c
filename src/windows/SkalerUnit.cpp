#include "windows/SkalerUnit.h"

#include "app/Options.h"

TScaleform::TScaleform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Skaler billede"), QStringLiteral("Scale picture"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.ScaleX, .Y = &O.ScaleY });
    ApplyPlace();
}
