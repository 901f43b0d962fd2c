// Level 13 of the picture editor control: the drawing tools.
#pragma once

#include "picture/ImageMani.h"

class TImageDraw : public TImageMani
{
public:
    explicit TImageDraw(QWidget* Parent = nullptr);
};
