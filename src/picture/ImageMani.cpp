#include "picture/ImageMani.h"
#include "platform/PictureMemory.h"

#include "platform/Numerics.h"
#include "platform/PixelFormat.h"

#include <QFileInfo>
#include <new>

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

bool TImageMani::ScaleSource(TBitmap& Source)
{
    if (ScaleFraFil())
        return QFileInfo(Filnavn()).isFile() && ReadPictureFile(Filnavn(), Source, false) && !Source.Empty();
    Source.Assign(Picture());
    return !Source.Empty();
}

// The picture becomes Source stretched to the new size; the undo state keeps the picture
// as it was (with unsaved changes, also when scaling from the file).
bool TImageMani::StretchInto(const TBitmap& Source, int NewWidth, int NewHeight, const QString& UndoText)
{
    if (!PictureSizeAllowed(NewWidth, NewHeight))
        return false;
    TBitmap Scaled;
    ApplyCanvasPropsTo(Scaled.Canvas());
    try {
        Scaled.SetSize(NewWidth, NewHeight);
    } catch (const std::bad_alloc&) {
        return false;
    }
    Scaled.Canvas().StretchDraw(Rect(0, 0, NewWidth, NewHeight), Source);
    Scaled.SetFileFormat(Source.FileFormat());
    SaveUndo(UndoText);
    Picture().Assign(Scaled);
    AutoDimensioner();
    ShowPicture();
    return true;
}

void TImageMani::EndScale(int NewWidth, int NewHeight, double Procent)
{
    if (OnScale)
        OnScale(this, NewWidth, NewHeight, Procent);
    Objekt = false;
    SetObjekt(false, -1);
}

bool TImageMani::ScalePicture(int Procent)
{
    if (Procent == 0 || Procent == 100)
        return true;
    THourglass Hourglass;
    TBitmap Source;
    if (Procent < 0 || !ScaleSource(Source))
        return false;
    const std::int64_t W = std::int64_t(Source.Width()) * Procent / 100;
    const std::int64_t H = std::int64_t(Source.Height()) * Procent / 100;
    if (!PictureSizeAllowed(W, H)
        || !StretchInto(Source, int(W), int(H), Tekst("Annuller skalering", "Undo scale")))
        return false;
    EndScale(int(W), int(H), Procent);
    return true;
}

bool TImageMani::ScaleBy(double Factor, const TBitmap& Source, const QString& UndoText)
{
    const int W = Trunc(Source.Width() * Factor);
    const int H = Trunc(Source.Height() * Factor);
    if (!StretchInto(Source, W, H, UndoText))
        return false;
    EndScale(W, H, Factor * 100);
    return true;
}

bool TImageMani::ScaleHeight()
{
    return ScaleHeight(width());
}

bool TImageMani::ScaleHeight(int NewWidth)
{
    THourglass Hourglass;
    TBitmap Source;
    if (NewWidth <= 0 || !ScaleSource(Source))
        return false;
    return ScaleBy(double(NewWidth) / Source.Width(), Source, Tekst("Annuller højdeskalering", "Undo scale"));
}

bool TImageMani::ScaleWidth()
{
    return ScaleWidth(height());
}

bool TImageMani::ScaleWidth(int NewHeight)
{
    THourglass Hourglass;
    TBitmap Source;
    if (NewHeight <= 0 || !ScaleSource(Source))
        return false;
    return ScaleBy(
        double(NewHeight) / Source.Height(), Source, Tekst("Annuller breddeskalering", "Undo scale"));
}

bool TImageMani::ScaleWH(int NewWidth, int NewHeight)
{
    THourglass Hourglass;
    TBitmap Source;
    if (!PictureSizeAllowed(NewWidth, NewHeight) || !ScaleSource(Source)
        || !StretchInto(Source, NewWidth, NewHeight, Tekst("Annuller ny størrelse", "Undo new size")))
        return false;
    EndScale(NewWidth, NewHeight, 0);
    return true;
}

void TImageMani::Spejlvend(bool Lodret, bool Vandret, bool HeleBilledet)
{
    THourglass Hourglass;
    if (HeleBilledet || !Selected())
        WholePictureFocus();
    const TRect R = ClipToPicture(Rect(X1, Y1, X2, Y2));
    if (R.IsEmpty() || (!Lodret && !Vandret))
        return;
    QImage Mirrored = NewPictureImage(R.Width(), R.Height());
    if (Mirrored.isNull())
        return; // no memory for the flipped area: the picture stays as it was
    SaveUndo(Tekst("Annuller spejlvending", "Undo flip"));
    const QImage& Pic = Picture().Image();
    for (int Y = 0; Y < R.Height(); ++Y) {
        const auto* From = reinterpret_cast<const QRgb*>(Pic.constScanLine(R.Top + Y)) + R.Left;
        auto* To = reinterpret_cast<QRgb*>(Mirrored.scanLine(Vandret ? R.Height() - 1 - Y : Y));
        for (int X = 0; X < R.Width(); ++X)
            To[Lodret ? R.Width() - 1 - X : X] = From[X];
    }
    TBitmap Piece;
    Piece.AssignImage(Mirrored);
    Picture().Canvas().Draw(R.Left, R.Top, Piece);
    ShowPicture();
    DoAutoPerform(false);
    Objekt = false;
    SetObjekt(false, -1);
}

void TImageMani::Drej(int Vend90Antal)
{
    if (Vend90Antal < 1 || Vend90Antal > 3 || Picture().Empty())
        return;
    THourglass Hourglass;
    SaveUndo(Tekst("Annuller drejning", "Undo rotation"));
    const QImage& Pic = Picture().Image();
    const int W = Pic.width();
    const int H = Pic.height();
    const bool Quarter = Vend90Antal != 2;
    QImage Turned = NewPictureImage(Quarter ? H : W, Quarter ? W : H);
    if (Turned.isNull())
        return;
    for (int Y = 0; Y < H; ++Y) {
        const auto* From = reinterpret_cast<const QRgb*>(Pic.constScanLine(Y));
        for (int X = 0; X < W; ++X) {
            switch (Vend90Antal) {
            case 1:
                Turned.setPixel(Y, W - 1 - X, From[X]);
                break;
            case 2:
                Turned.setPixel(W - 1 - X, H - 1 - Y, From[X]);
                break;
            default:
                Turned.setPixel(H - 1 - Y, X, From[X]);
                break;
            }
        }
    }
    TBitmap Result;
    Result.AssignImage(Turned);
    Result.SetFileFormat(Picture().FileFormat());
    Picture().Assign(Result);
    AutoDimensioner();
    ShowPicture();
    if (Quarter) {
        if (OnScale)
            OnScale(this, H, W, 0);
        else
            DoAutoPerform(false);
    }
    Objekt = false;
    SetObjekt(false, -1);
}

void TImageMani::StepMove(TFlytRetning Retning)
{
    switch (Retning) {
    case frLeft:
        MoveX -= MoveStep();
        break;
    case frRight:
        MoveX += MoveStep();
        break;
    case frUp:
        MoveY -= MoveStep();
        break;
    case frDown:
        MoveY += MoveStep();
        break;
    case frNone:
        break;
    }
}

// The first step of a move: keeps the picture for undo and takes the moved area, clipped to
// the picture, into the edit bitmap. False when there is no area to move.
bool TImageMani::StartMove()
{
    const TRect Area = ClipToPicture(Rect(X1, Y1, X2, Y2));
    if (Area.IsEmpty())
        return false;
    RedoBitmap.Assign(UndoBitmap);
    SaveUndo(Tekst("Annuller flytning", "Undo move"));
    WithUndo = false;
    if (UndoBitmap.Empty())
        UndoBitmap.Assign(Picture());
    DefFocusRect(Area.Left, Area.Top, Area.Right, Area.Bottom);
    if (Objekt && MetaBitmap.Empty())
        MetaBitmap.Assign(Picture());
    const TBitmap& From = Objekt ? MetaBitmap : Picture();
    EditBitmap.AssignImage(From.Image().copy(Area.Left, Area.Top, Area.Width(), Area.Height()));
    MoveX = X1;
    MoveY = Y1;
    MX1 = X1;
    MY1 = Y1;
    MX2 = X2;
    MY2 = Y2;
    MR = FR;
    return true;
}

// The object's pixels at the new place, by the colour rule; its transparent pixels stay out.
void TImageMani::DrawMovedObject()
{
    QImage& Pic = Picture().Image();
    const QImage& Moved = EditBitmap.Image();
    const TRect R = ClipToPicture(MR);
    const QRgb Trans = ToQRgb(MetaTransFarve) & 0xFFFFFFu;
    for (int Y = R.Top; Y < R.Bottom; ++Y) {
        const int EditY = Y - MY1;
        if (EditY < 0 || EditY >= Moved.height())
            continue;
        auto* To = reinterpret_cast<QRgb*>(Pic.scanLine(Y));
        const auto* From = reinterpret_cast<const QRgb*>(Moved.constScanLine(EditY));
        for (int X = R.Left; X < R.Right; ++X) {
            const int EditX = X - MX1;
            if (EditX < 0 || EditX >= Moved.width())
                continue;
            if ((From[EditX] & 0xFFFFFFu) != Trans && RuleTakes(MetaMetode(), To[X] & 0xFFFFFFu))
                To[X] = From[EditX];
        }
    }
}

void TImageMani::Flyt(TFlytRetning Retning)
{
    if (ObjektNr() == -1 || Painting())
        return;
    SetPainting(true);
    if (Selected())
        WithUndo = true;
    if (WithUndo && !StartMove()) {
        SetPainting(false);
        return;
    }
    StepMove(Retning);
    // The old place gets back the background: without the object, or as the move found it.
    const TBitmap& Background = Objekt ? RedoBitmap : UndoBitmap;
    const TRect Old = ClipToPicture(MR);
    if (!Old.IsEmpty())
        Picture().Canvas().CopyRect(Old, Background.Canvas(), Old);
    MX1 = MoveX;
    MY1 = MoveY;
    MX2 = MoveX + Bredde;
    MY2 = MoveY + Hojde;
    MR = Rect(MX1, MY1, MX2, MY2);
    if (Objekt)
        DrawMovedObject();
    else
        Picture().Canvas().Draw(MoveX, MoveY, EditBitmap);
    ShowPicture();
    SetPainting(false);
    DoAutoPerform(false);
    DoPosition(MoveX, MoveY);
}

void TImageMani::PladserObjekt(TMetaMetode TempMetode)
{
    if (MetaBitmap.Empty() || Selected())
        return;
    const TMetaMetode Old = MetaMetode();
    SetMetaMetode(TempMetode);
    Flyt(frNone);
    SetMetaMetode(Old);
}

void TImageMani::MoveRtoFocusR()
{
    if (WithUndo)
        return;
    if (Selected())
        FjernFocus();
    X1 = MX1;
    Y1 = MY1;
    X2 = MX2;
    Y2 = MY2;
    FR = MR;
    UpdateFocusSize();
}

void TImageMani::AnnullerFlytning()
{
    if (WithUndo)
        return; // no move in progress: nothing of another change is undone
    THourglass Hourglass;
    Picture().Assign(UndoBitmap);
    ShowPicture();
    WithUndo = true;
    DoAutoPerform(false);
}

void TImageMani::FlytBillede(TFlytRetning Retning)
{
    if (Painting() || Picture().Empty())
        return;
    SetPainting(true);
    FjernFocus();
    if (WithUndo) {
        SaveUndo(Tekst("Annuller billedflytning", "Undo picture move"));
        WithUndo = false;
    }
    StepMove(Retning);
    TBitmap Moved;
    ApplyCanvasPropsTo(Moved.Canvas());
    Moved.SetSize(width(), height());
    Moved.Canvas().Draw(MoveX, MoveY, UndoBitmap);
    Moved.SetFileFormat(Picture().FileFormat());
    Picture().Assign(Moved);
    ShowPicture();
    SetPainting(false);
    SetModified(true);
    Objekt = false;
    DoAutoPerform(false);
    SetObjekt(false, -1);
    DoPosition(MoveX, MoveY);
}

void TImageMani::ResetMove()
{
    MoveX = 0;
    MoveY = 0;
    WithUndo = true;
    DoPosition(0, 0);
}
