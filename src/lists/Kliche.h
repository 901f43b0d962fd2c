// The cliché box: small reusable pictures and the saved clips, to insert or open. It always docks
// into the page book of the main window's "Billeder" page.
#pragma once

#include "windows/ToolWindow.h"

class TKlicheform : public TToolWindow
{
public:
    explicit TKlicheform(TWindowContext& Context);
};
