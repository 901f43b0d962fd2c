// The information window: the program's help pages with a history of the pages visited.
#pragma once

#include "windows/ToolWindow.h"

class TinformationsForm : public TToolWindow
{
public:
    explicit TinformationsForm(TWindowContext& Context);
};
