/*
 * Creates, opens and saves the whole picture of the editor control. NewBitmap and LoadBitmap both
 * rebuild the picture, canvas properties, screen and focus, and reset the object and modified
 * state. LoadBitmap also keeps an undo state and fires OnLoad, while InitBitmap and NewBitmap do
 * neither.
 */
#include "picture/ImageFile.h"

#include "platform/PixelFormat.h"

namespace {

// The size a picture read with no pixels is shown at.
constexpr int BlankSide = 200;

} // namespace

TImageFile::TImageFile(QWidget* Parent)
    : TImageEdit(Parent)
{
}

bool TImageFile::NewBitmap(int B, int H)
{
    FjernFocus();
    // The focus is removed even when the size is refused.
    if (!PictureSizeAllowed(B, H))
        return false;
    Picture().Assign(FilledBitmap(B, H, Papirfarve()));
    AutoDimensioner();
    ApplyCanvasProps();
    ShowPicture();
    WholeControlFocus();
    Objekt = false;
    FCanEdit = true;
    FFilnavn.clear();
    FCanScale = !FScaleFraFil;
    SetModified(false);
    SetObjekt(false, -1);
    return true;
}

bool TImageFile::InitBitmap(const QString& Fnavn)
{
    TBitmap Read;
    if (!ReadPictureFile(Fnavn, Read, false))
        return false;
    Picture().Assign(Read);
    FFilnavn = Fnavn;
    FCanScale = true;
    FCanEdit = true;
    AutoDimensioner();
    WholeControlFocus();
    SetModified(false);
    return true;
}

bool TImageFile::LoadBitmap(const QString& FNavn)
{
    // Read first, so that a file that cannot be read leaves everything as it was.
    TBitmap Read;
    if (!ReadPictureFile(FNavn, Read, false))
        return false;
    // Nothing is saved for undo when there was no picture.
    if (!Picture().Empty())
        SaveUndo(Tekst("Annuller", "Undo"));
    // A file read with no pixels is shown as a 200 x 200 blank in the paper colour.
    if (Read.Empty())
        Read = FilledBitmap(BlankSide, BlankSide, Papirfarve());
    Picture().Assign(Read);
    AutoDimensioner();
    ApplyCanvasProps();
    ShowPicture();
    FCanScale = true;
    FCanEdit = true;
    WholeControlFocus();
    Objekt = false;
    SetModified(false);
    SetObjekt(false, -1);
    DoLoad(width(), height());
    return true;
}

bool TImageFile::SaveBitmap(const QString& FNavn)
{
    // Scaling and the modified flag change only after the file was written.
    if (!WritePictureFile(FNavn, Picture()))
        return false;
    FCanScale = true;
    SetModified(false);
    return true;
}
