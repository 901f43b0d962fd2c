#include "lists/Filbox.h"

#include "app/Main.h"

TFilform::TFilform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Klichenavne"), QStringLiteral("Cliché names"))
{
    setMinimumSize(180, 340);
}
