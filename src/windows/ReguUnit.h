// The colour reduction degree dialog: the three per-channel degrees of the colour reduction command.
#pragma once

#include "windows/ToolWindow.h"

class TReguform : public TToolWindow
{
public:
    explicit TReguform(TWindowContext& Context);
};
