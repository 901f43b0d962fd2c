#include "windows/JustUnit.h"

#include "app/Main.h"

TJustform::TJustform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Juster farver"), QStringLiteral("Adjust colors"))
{
    SetLeftTop(Main.Opt.JustX, Main.Opt.JustY);
}
