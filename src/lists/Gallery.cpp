#include "lists/Gallery.h"

#include "app/Main.h"

TGalForm::TGalForm(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Billedboks"), QStringLiteral("Picturebox"))
{
    SetBounds(Main.Opt.GBoxX, Main.Opt.GBoxY, Main.Opt.GBoxW, Main.Opt.GBoxH);
}

void TGalForm::setDrop()
{
    Main().DockWindow(this, TDockPanel::billedBog);
}
