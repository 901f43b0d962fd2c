#include "lists/Kliche.h"

#include "app/Main.h"

TKlicheform::TKlicheform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Klicheboks"), QStringLiteral("Clichébox"))
{
    SetBounds(Main.Opt.KBoxX, Main.Opt.KBoxY, Main.Opt.KBoxW, Main.Opt.KBoxH);
}

void TKlicheform::setDrop()
{
    Main().DockWindow(this, TDockPanel::billedBog);
}
