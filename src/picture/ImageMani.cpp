#include "picture/ImageMani.h"

#include "platform/PictureMemory.h"
#include "platform/PixelFormat.h"
#include "util/ScopedValue.h"

#include <QFileInfo>
#include <algorithm>
#include <new>

namespace {

QRgb* Row(QImage& Image, int Y)
{
    return reinterpret_cast<QRgb*>(Image.scanLine(Y));
}

const QRgb* Row(const QImage& Image, int Y)
{
    return reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
}

// Mirrors the area R of Image where it lies: Lodret exchanges left and right, Vandret top and
// bottom. Needs no memory beyond the picture's own.
void MirrorInPlace(QImage& Image, const TRect& R, bool Lodret, bool Vandret)
{
    if (Vandret)
        for (int Top = R.Top, Bottom = R.Bottom - 1; Top < Bottom; ++Top, --Bottom)
            std::swap_ranges(
                Row(Image, Top) + R.Left, Row(Image, Top) + R.Right, Row(Image, Bottom) + R.Left);
    if (Lodret)
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            std::reverse(Row(Image, Y) + R.Left, Row(Image, Y) + R.Right);
}

// Image turned by 1, 2 or 3 quarter turns counter-clockwise; null when there is no memory.
// The quarter turns go through small square tiles, so that both pictures are read and
// written a cache line at a time.
QImage Turned(const QImage& Image, int Vend90Antal)
{
    const int W = Image.width();
    const int H = Image.height();
    if (Vend90Antal == 2) {
        QImage Result = NewPictureImage(W, H);
        if (!Result.isNull())
            for (int Y = 0; Y < H; ++Y)
                std::reverse_copy(Row(Image, Y), Row(Image, Y) + W, Row(Result, H - 1 - Y));
        return Result;
    }
    QImage Result = NewPictureImage(H, W);
    if (Result.isNull())
        return Result;
    const uchar* FromBits = Image.constBits();
    const qsizetype FromStride = Image.bytesPerLine();
    uchar* ToBits = Result.bits();
    const qsizetype ToStride = Result.bytesPerLine();
    const auto ToRow = [ToBits, ToStride](int Y) { return reinterpret_cast<QRgb*>(ToBits + Y * ToStride); };
    constexpr int Tile = 64;
    for (int Y0 = 0; Y0 < H; Y0 += Tile)
        for (int X0 = 0; X0 < W; X0 += Tile) {
            const int YEnd = std::min(Y0 + Tile, H);
            const int XEnd = std::min(X0 + Tile, W);
            for (int Y = Y0; Y < YEnd; ++Y) {
                const auto* From = reinterpret_cast<const QRgb*>(FromBits + Y * FromStride);
                // One quarter turn: (X, Y) goes to (Y, W - 1 - X); three: to (H - 1 - Y, X).
                if (Vend90Antal == 1)
                    for (int X = X0; X < XEnd; ++X)
                        ToRow(W - 1 - X)[Y] = From[X];
                else
                    for (int X = X0; X < XEnd; ++X)
                        ToRow(X)[H - 1 - Y] = From[X];
            }
        }
    return Result;
}

} // namespace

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
        TBitmap Cropped;
        Cropped.AssignImage(
            PictureArea(Picture().Image(), QRect(Area.Left, Area.Top, Area.Width(), Area.Height())));
        if (Cropped.Empty())
            return; // no memory for the cropped picture: everything stays as it was
        Cropped.SetFileFormat(Picture().FileFormat());
        SaveUndoAndReplace(Tekst("Annuller beskæring", "Undo cut to focus"), Cropped);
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
    SaveUndoAndReplace(UndoText, Scaled);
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

bool TImageMani::ScaleKeepingProportions(const TBitmap& Source, std::int64_t NewWidth, std::int64_t NewHeight,
    double Factor, const QString& UndoText)
{
    if (!PictureSizeAllowed(NewWidth, NewHeight)
        || !StretchInto(Source, int(NewWidth), int(NewHeight), UndoText))
        return false;
    EndScale(int(NewWidth), int(NewHeight), Factor * 100);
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
    // The width is the one asked for; the height follows in whole numbers, rounded down.
    const std::int64_t NewHeight = std::int64_t(Source.Height()) * NewWidth / Source.Width();
    return ScaleKeepingProportions(Source, NewWidth, NewHeight, double(NewWidth) / Source.Width(),
        Tekst("Annuller højdeskalering", "Undo scale"));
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
    const std::int64_t NewWidth = std::int64_t(Source.Width()) * NewHeight / Source.Height();
    return ScaleKeepingProportions(Source, NewWidth, NewHeight, double(NewHeight) / Source.Height(),
        Tekst("Annuller breddeskalering", "Undo scale"));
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
    SaveUndo(Tekst("Annuller spejlvending", "Undo flip"));
    MirrorInPlace(Picture().Image(), R, Lodret, Vandret);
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
    const QImage& Pic = Picture().Image();
    const int W = Pic.width();
    const int H = Pic.height();
    const bool Quarter = Vend90Antal != 2;
    TBitmap Result;
    Result.AssignImage(Turned(Pic, Vend90Antal));
    if (Result.Empty())
        return; // no memory for the turned picture: everything stays as it was
    Result.SetFileFormat(Picture().FileFormat());
    SaveUndoAndReplace(Tekst("Annuller drejning", "Undo rotation"), Result);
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
    if (Objekt && MetaBitmap.Empty())
        MetaBitmap.Assign(Picture());
    const TBitmap& From = Objekt ? MetaBitmap : Picture();
    // The memory comes first: without it the move does not start and nothing has changed.
    const QImage Moved = PictureArea(From.Image(), QRect(Area.Left, Area.Top, Area.Width(), Area.Height()));
    if (Moved.isNull())
        throw std::bad_alloc();
    TBitmap Before;
    Before.Assign(UndoBitmap);
    SaveUndo(Tekst("Annuller flytning", "Undo move"));
    RedoBitmap.Assign(Before);
    WithUndo = false;
    if (UndoBitmap.Empty())
        UndoBitmap.Assign(Picture());
    DefFocusRect(Area.Left, Area.Top, Area.Right, Area.Bottom);
    EditBitmap.AssignImage(Moved);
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
    if (ObjektNr() == -1 || Painting() || !MoveObject(Retning))
        return;
    DoAutoPerform(false);
    DoPosition(MoveX, MoveY);
}

bool TImageMani::MoveObject(TFlytRetning Retning)
{
    const TFlagScope Busy(FPainting);
    if (Selected())
        WithUndo = true;
    if (WithUndo && !StartMove())
        return false;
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
    return true;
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
    MovePicture(Retning);
    SetModified(true);
    Objekt = false;
    DoAutoPerform(false);
    SetObjekt(false, -1);
    DoPosition(MoveX, MoveY);
}

void TImageMani::MovePicture(TFlytRetning Retning)
{
    const TFlagScope Busy(FPainting);
    FjernFocus();
    // The memory comes first: without it the move stops before anything has changed.
    TBitmap Moved;
    ApplyCanvasPropsTo(Moved.Canvas());
    Moved.SetSize(width(), height());
    if (WithUndo) {
        SaveUndo(Tekst("Annuller billedflytning", "Undo picture move"));
        WithUndo = false;
    }
    StepMove(Retning);
    Moved.Canvas().Draw(MoveX, MoveY, UndoBitmap);
    Moved.SetFileFormat(Picture().FileFormat());
    Picture().Assign(Moved);
    ShowPicture();
}

void TImageMani::ResetMove()
{
    MoveX = 0;
    MoveY = 0;
    WithUndo = true;
    DoPosition(0, 0);
}
