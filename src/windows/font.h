// The font box: chooses a font and a text for the tool properties window's texts.
#pragma once

#include "windows/ToolWindow.h"

class Tfontform : public TToolWindow
{
public:
    explicit Tfontform(TWindowContext& Context);
};
