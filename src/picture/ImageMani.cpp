#include "picture/ImageMani.h"

TImageMani::TImageMani(QWidget* Parent)
    : TImageProduTool(Parent)
{
}

void TImageMani::ClearAll(TColor Col)
{
    TCanvas& Can = Picture().Canvas();
    Can.Brush().SetColor(Col);
    Can.Brush().SetStyle(bsSolid);
    Can.FillRect(Rect(0, 0, width(), height()));
    ApplyCanvasProps();
    DrawPictureOnScreen();
}

void TImageMani::CutToFocus()
{
    THourglass Hourglass;
    if (Selected()) {
        const TRect Area = ClipToPicture(FR);
        if (Area.IsEmpty())
            return;
        SaveUndo(Tekst("Annuller beskæring", "Undo cut to focus"));
        TBitmap Cropped;
        Cropped.AssignImage(Picture().Image().copy(Area.Left, Area.Top, Area.Width(), Area.Height()));
        Cropped.SetFileFormat(Picture().FileFormat());
        Picture().Assign(Cropped);
        AutoDimensioner();
        ShowPicture();
    }
    Objekt = false;
    FObjektNr = -1;
    DoAutoPerform(true);
    SetObjekt(false, -1);
}
