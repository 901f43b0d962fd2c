// Level 11: the generators as tools of a stroke or of auto-perform.
#include "picture/ImageProdu.h"

TImageProduTool::TImageProduTool(QWidget* Parent)
    : TImageProdu(Parent)
{
}

bool TImageProduTool::ProduTool()
{
    if (!IsProduTool(ToolNr()))
        return false;
    Produ(ToolNr());
    return true;
}
