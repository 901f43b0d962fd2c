// Level 12 of the picture editor control: scaling, flipping and rotating the picture, and
// moving the object, the focus area or the whole picture.
#pragma once

#include "picture/ImageProdu.h"

class TImageMani : public TImageProduTool
{
public:
    explicit TImageMani(QWidget* Parent = nullptr);

    // Fills the picture with Col; no undo, no events (the tool previews are renewed by it).
    void ClearAll(TColor Col);
    // Crops the picture to the shown focus.
    void CutToFocus();
};
