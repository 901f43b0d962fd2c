#include "app/projekt.h"

TprojektForm::TprojektForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Projekt"), QStringLiteral("Projekt"))
{
    resize(635, 564);
}
