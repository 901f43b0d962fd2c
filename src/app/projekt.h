// The project window: a stack of layers of one picture. Its texts are Danish in both languages.
#pragma once

#include "windows/ToolWindow.h"

class TprojektForm : public TToolWindow
{
public:
    explicit TprojektForm(TWindowContext& Context);
};
