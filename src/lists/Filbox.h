// The file-name dialog: asks for the name of a new cliché file and refuses names that exist.
#pragma once

#include "windows/ToolWindow.h"

class TFilform : public TToolWindow
{
public:
    explicit TFilform(TWindowContext& Context);
};
