#include "windows/ToolPropUnit.h"

#include "app/Main.h"

TTpform::TTpform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Redskabers egenskaber"), QStringLiteral("Tools properties"))
{
    SetLeftTop(Main.Opt.PBoxX, Main.Opt.PBoxY);
}

void TTpform::setDrop()
{
    if (Main().Opt.ToolDock)
        Main().DockWindow(this, TDockPanel::dropbogRed);
    else
        TToolWindow::setDrop();
}
