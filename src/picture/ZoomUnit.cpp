/*
 * Opens the zoom tool window at the position kept in the options.
 */
#include "picture/ZoomUnit.h"

#include "app/Main.h"

TZoomform::TZoomform(TMainform& Main)
    : TToolWindow(Main, QStringLiteral("Zoom"), QStringLiteral("Zoom"))
{
    SetLeftTop(Main.Opt.ZoomX, Main.Opt.ZoomY);
}
