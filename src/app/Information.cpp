#include "app/Information.h"

#include "app/Main.h"

TinformationsForm::TinformationsForm(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Information"), QStringLiteral("Information"))
{
    setMinimumSize(580, 570);
    setMaximumWidth(580);
    resize(580, 570);
}
