#include "lists/Biblio.h"

#include "app/Main.h"

TBibform::TBibform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Vælg bibliotek"), QStringLiteral("Choose library"))
{
    SetLeftTop(Main.Opt.BBoxX, Main.Opt.BBoxY);
    setSizeGripEnabled(false);
}
