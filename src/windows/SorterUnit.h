// The sort dialog: sorts a palette by a weighted sum of red, green and blue.
#pragma once

#include "windows/ToolWindow.h"

class TSortform : public TToolWindow
{
public:
    explicit TSortform(TWindowContext& Context);
};
