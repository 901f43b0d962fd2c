// Level 15 of the picture editor control: exchanging pictures with the control (inserting
// a picture file, copying to another picture, viewing the layers).
#pragma once

#include "picture/ImageTekst.h"

class TImagePicture : public TImageTekst
{
public:
    explicit TImagePicture(QWidget* Parent = nullptr);
};
