// Level 14 of the picture editor control: text written onto the picture.
#pragma once

#include "picture/ImageDraw.h"

class TImageTekst : public TImageDraw
{
public:
    explicit TImageTekst(QWidget* Parent = nullptr);
};
