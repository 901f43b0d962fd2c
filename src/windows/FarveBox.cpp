#include "windows/FarveBox.h"

#include "app/Main.h"

TFarveform::TFarveform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Farveboks"), QStringLiteral("Colorbox"))
{
    SetLeftTop(Main.Opt.FBoxX, Main.Opt.FBoxY);
}

void TFarveform::setDrop()
{
    if (Main().Opt.ColDock)
        Main().DockWindow(this, TDockPanel::dropbog);
    else
        TToolWindow::setDrop();
}
