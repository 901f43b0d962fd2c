#include "windows/FlytUnit.h"

#include "app/Options.h"

TFlytform::TFlytform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Flyt billede"), QStringLiteral("Move picture"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.FlytX, .Y = &O.FlytY });
    ApplyPlace();
}
