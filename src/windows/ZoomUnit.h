// The zoom window: a magnifier of the selected area of the active picture.
#pragma once

#include "windows/ToolWindow.h"

class TZoomform : public TToolWindow
{
public:
    explicit TZoomform(TWindowContext& Context);
};
