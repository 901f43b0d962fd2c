#include "windows/Palbox.h"

#include "app/Options.h"

TPalform::TPalform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Palette"), QStringLiteral("Palette"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.PalX, .Y = &O.PalY });
    ApplyPlace();
}
