#include "picture/ImageDraw.h"

TImageDraw::TImageDraw(QWidget* Parent)
    : TImageMani(Parent)
{
}
