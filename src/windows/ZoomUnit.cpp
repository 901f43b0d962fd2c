#include "windows/ZoomUnit.h"

#include "app/Options.h"

TZoomform::TZoomform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Zoom"), QStringLiteral("Zoom"))
{
    SetLeftTop(Context.Opt().ZoomX, Context.Opt().ZoomY);
}
