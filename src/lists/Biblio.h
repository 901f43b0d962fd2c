// The folder dialog: chooses the folder whose pictures the picture box shows.
#pragma once

#include "windows/ToolWindow.h"

class TBibform : public TToolWindow
{
public:
    explicit TBibform(TWindowContext& Context);
};
