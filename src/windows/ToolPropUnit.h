// The tool properties window: the settings of the tool chosen in the active picture. It docks at
// the left edge of the "Redskaber" page when the options say so, and otherwise floats.
#pragma once

#include "windows/ToolWindow.h"

class TTpform : public TToolWindow
{
public:
    explicit TTpform(TWindowContext& Context);
};
