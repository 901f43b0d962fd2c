#include "picture/ImagePicture.h"

TImagePicture::TImagePicture(QWidget* Parent)
    : TImageTekst(Parent)
{
}
