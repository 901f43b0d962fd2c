#include "windows/font.h"

#include "app/Main.h"

Tfontform::Tfontform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Fontboks"), QStringLiteral("Fontbox"))
{
}
