#include "lists/Biblio.h"

#include "app/Options.h"

TBibform::TBibform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Vælg bibliotek"), QStringLiteral("Choose library"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.BBoxX, .Y = &O.BBoxY });
    ApplyPlace();
    setSizeGripEnabled(false);
}
