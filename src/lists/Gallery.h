// The picture box: the pictures of one folder as thumbnails, to insert or open. It always docks
// into the page book of the main window's "Billeder" page.
#pragma once

#include "windows/ToolWindow.h"

class TGalForm : public TToolWindow
{
public:
    explicit TGalForm(TWindowContext& Context);
};
