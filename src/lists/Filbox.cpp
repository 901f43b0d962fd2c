#include "lists/Filbox.h"

TFilform::TFilform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Klichenavne"), QStringLiteral("Cliché names"))
{
    setMinimumSize(180, 340);
}
