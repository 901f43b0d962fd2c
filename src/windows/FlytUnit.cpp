#include "windows/FlytUnit.h"

#include "app/Main.h"

TFlytform::TFlytform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Flyt billede"), QStringLiteral("Move picture"))
{
    SetLeftTop(Main.Opt.FlytX, Main.Opt.FlytY);
}
