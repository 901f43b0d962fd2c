#include "windows/Palbox.h"

#include "app/Main.h"

TPalform::TPalform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Palette"), QStringLiteral("Palette"))
{
    SetLeftTop(Main.Opt.PalX, Main.Opt.PalY);
}
