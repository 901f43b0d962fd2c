// The getter of a control that its window makes when first needed (TToolWindow::BuildControls):
// the window builds its controls first, so the field, read by reference afterwards, holds the
// control.
#pragma once

#include "windows/ToolWindow.h"

template <typename T> const T& BuiltControl(const TToolWindow& Window, const T& Field)
{
    Window.EnsureBuilt();
    return Field;
}
