#include "picture/ImageTekst.h"

TImageTekst::TImageTekst(QWidget* Parent)
    : TImageDraw(Parent)
{
}
