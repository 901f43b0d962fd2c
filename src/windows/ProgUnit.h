// The programs dialog: adds programs to the program menu and removes them.
#pragma once

#include "windows/ToolWindow.h"

class TProgform : public TToolWindow
{
public:
    explicit TProgform(TWindowContext& Context);
};
