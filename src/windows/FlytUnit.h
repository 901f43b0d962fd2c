// The move dialog: moves the active picture's content in steps.
#pragma once

#include "windows/ToolWindow.h"

class TFlytform : public TToolWindow
{
public:
    explicit TFlytform(TWindowContext& Context);
};
