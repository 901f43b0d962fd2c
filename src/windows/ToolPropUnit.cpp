/*
 * Creates the tool properties window, records which option fields hold its place, visibility and
 * dock flag, and moves it there.
 */
#include "windows/ToolPropUnit.h"

#include "app/Options.h"

TTpform::TTpform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Redskabers egenskaber"), QStringLiteral("Tools properties"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.PBoxX,
        .Y = &O.PBoxY,
        .Shown = &O.PBoxVis,
        .Panel = TDockPanel::dropbogRed,
        .Dock = &O.ToolDock,
        .StartShow = TStartShow::WhenShown });
    ApplyPlace();
}
