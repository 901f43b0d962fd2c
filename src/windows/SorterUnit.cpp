#include "windows/SorterUnit.h"

#include "app/Main.h"

TSortform::TSortform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Sorter farver"), QStringLiteral("Arrange colors"))
{
    SetLeftTop(Main.Opt.SorX, Main.Opt.SorY);
}
