// The palette box: makes a palette from the active picture, shows it and saves it. It docks into
// the main window's dock panel when the options say so.
#pragma once

#include "windows/ToolWindow.h"

class TColform : public TToolWindow
{
public:
    explicit TColform(TWindowContext& Context);
};
