#include "windows/SkalerUnit.h"

#include "app/Main.h"

TScaleform::TScaleform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Skaler billede"), QStringLiteral("Scale picture"))
{
    SetLeftTop(Main.Opt.ScaleX, Main.Opt.ScaleY);
}
