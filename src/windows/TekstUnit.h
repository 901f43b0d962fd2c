// The text box: a small note window whose visible text can be copied to the clipboard as a picture.
#pragma once

#include "windows/ToolWindow.h"

class TTekstform : public TToolWindow
{
public:
    explicit TTekstform(TWindowContext& Context);
};
