#include "picture/ImageProdu.h"

TImagePreProdu::TImagePreProdu(QWidget* Parent)
    : TImageFile(Parent)
{
}

TImageProdu::TImageProdu(QWidget* Parent)
    : TImagePreProdu(Parent)
{
}

TImageProduTool::TImageProduTool(QWidget* Parent)
    : TImageProdu(Parent)
{
}
