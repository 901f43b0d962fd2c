#include "app/projekt.h"

#include "app/Main.h"

TprojektForm::TprojektForm(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Projekt"), QStringLiteral("Projekt"))
{
    resize(635, 564);
}
