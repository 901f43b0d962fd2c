#include "windows/ProgUnit.h"

#include "app/Main.h"

TProgform::TProgform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Programmer"), QStringLiteral("Programs"))
{
}
