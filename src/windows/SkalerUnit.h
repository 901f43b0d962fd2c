// The scale dialog: scales the active picture by a percentage, to a width or to a height.
#pragma once

#include "windows/ToolWindow.h"

class TScaleform : public TToolWindow
{
public:
    explicit TScaleform(TWindowContext& Context);
};
