// The palette dialog: chooses a palette file to load or names one to save.
#pragma once

#include "windows/ToolWindow.h"

class TPalform : public TToolWindow
{
public:
    explicit TPalform(TWindowContext& Context);
};
