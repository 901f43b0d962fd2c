#include "windows/SorterUnit.h"

#include "app/Options.h"

TSortform::TSortform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Sorter farver"), QStringLiteral("Arrange colors"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.SorX, .Y = &O.SorY, .Shown = &O.SorVis });
    ApplyPlace();
}
