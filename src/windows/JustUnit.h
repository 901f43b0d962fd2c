// The adjust-colours dialog: keeps every colour channel of the active picture between a minimum
// and a maximum.
#pragma once

#include "windows/ToolWindow.h"

class TJustform : public TToolWindow
{
public:
    explicit TJustform(TWindowContext& Context);
};
