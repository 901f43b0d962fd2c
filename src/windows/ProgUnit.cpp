#include "windows/ProgUnit.h"

TProgform::TProgform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Programmer"), QStringLiteral("Programs"))
{
}
