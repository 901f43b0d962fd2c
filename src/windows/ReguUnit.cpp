#include "windows/ReguUnit.h"

#include "app/Main.h"

TReguform::TReguform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Farve reduceringsgrad"), QStringLiteral("Color reducement degree"))
{
    SetLeftTop(Main.Opt.ReguX, Main.Opt.ReguY);
}
