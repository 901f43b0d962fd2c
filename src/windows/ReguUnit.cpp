#include "windows/ReguUnit.h"

#include "app/Options.h"

TReguform::TReguform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Farve reduceringsgrad"), QStringLiteral("Color reducement degree"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.ReguX, .Y = &O.ReguY });
    ApplyPlace();
}
