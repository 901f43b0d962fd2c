#include "windows/font.h"

Tfontform::Tfontform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Fontboks"), QStringLiteral("Fontbox"))
{
}
