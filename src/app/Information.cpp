#include "app/Information.h"

TinformationsForm::TinformationsForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Information"), QStringLiteral("Information"))
{
    setMinimumSize(580, 570);
    setMaximumWidth(580);
    resize(580, 570);
}
