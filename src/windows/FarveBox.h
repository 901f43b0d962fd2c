// The colour box: picks colours and hands them to the active picture's pen, fill and middle colours.
// It docks into the main window's dock panel when the options say so.
#pragma once

#include "windows/ToolWindow.h"

class TFarveform : public TToolWindow
{
public:
    explicit TFarveform(TWindowContext& Context);
};
