#include "windows/ColUnit.h"

#include "app/Main.h"

TColform::TColform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Paletteboks"), QStringLiteral("Palettebox"))
{
    SetLeftTop(Main.Opt.CBoxX, Main.Opt.CBoxY);
}

void TColform::setDrop()
{
    if (Main().Opt.ObjDock)
        Main().DockWindow(this, TDockPanel::dropbog);
    else
        TToolWindow::setDrop();
}
