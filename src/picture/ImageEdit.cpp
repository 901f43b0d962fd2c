/*
 * Adds the editing actions of the picture control on top of the meta-image layer. Undo and redo
 * exchange the picture with UndoBitmap and RedoBitmap. Copy, cut, paste and the lasso pass
 * pictures to and from the clipboard through EditBitmap. Copy and the lasso copy both end with
 * WriteClipboard, no object, OnAutoPerform and OnCopy, while paste and clipboard loading start
 * with ReadClipboard and then use EditBitmap. GHBitmap is a separate memory picture that
 * SaveToMem, LoadFromMem and the file pair fill and read. The lasso runs as LassoDown, then
 * LassoMove calls, then LassoUp, sharing Poly and FLassoShown.
 */
#include "picture/ImageEdit.h"

#include "platform/PictureMemory.h"
#include "platform/PixelFormat.h"

#include <algorithm>
#include <vector>

namespace {

// The area R of Source as a bitmap of its own; empty when there is no memory for it.
TBitmap AreaOf(const TBitmap& Source, const TRect& R)
{
    // PictureArea gives a null image when memory runs out, so Result then stays an empty bitmap.
    TBitmap Result;
    Result.AssignImage(PictureArea(Source.Image(), QRect(R.Left, R.Top, R.Width(), R.Height())));
    return Result;
}

} // namespace

TImageEdit::TImageEdit(QWidget* Parent)
    : TMetaImage(Parent)
{
}

void TImageEdit::DoLoad(int B, int H)
{
    if (OnLoad)
        OnLoad(this, B, H);
}

void TImageEdit::DoCopy()
{
    if (OnCopy)
        OnCopy(this, EditBitmap);
}

void TImageEdit::ResetAfterUndo()
{
    // The focus outline is erased where it was drawn before the working rectangle is reset.
    FjernFocus();
    WholeControlFocus();
    Objekt = false;
    SetObjekt(false, -1);
    DoAutoPerform(false);
}

void TImageEdit::Undo()
{
    if (FCanUndo) {
        // The current picture becomes the redo state before the undo state replaces it; FCanUndo
        // stays cleared until Redo sets it again, so there is one level each way.
        RedoBitmap.Assign(Picture());
        FCanRedo = true;
        Picture().Assign(UndoBitmap);
        AutoDimensioner();
        ShowPicture();
        FCanUndo = false;
        FInfoString = Tekst("Annuller sidste forandring", "Undo last action");
        SetPolyCount(0);
    }
    // Runs even when nothing could be undone, so the call always leaves no object and the whole
    // control as the working rectangle.
    ResetAfterUndo();
}

void TImageEdit::Redo()
{
    if (FCanRedo) {
        // Only RedoBitmap is restored and UndoBitmap is untouched, so a following Undo returns to
        // the state the last Undo gave.
        Picture().Assign(RedoBitmap);
        AutoDimensioner();
        ShowPicture();
        FCanRedo = false;
        FCanUndo = true;
    }
    ResetAfterUndo();
}

bool TImageEdit::Copy()
{
    TRect Area;
    // With a shown focus only its part inside the picture is copied; a focus wholly outside the
    // picture gives False before the outline is removed.
    if (Selected()) {
        Area = ClipToPicture(FR);
        if (Area.IsEmpty())
            return false;
        FjernFocus();
    } else {
        // Without a focus the whole picture is the area, so an empty picture gives False.
        WholePictureFocus();
        Area = FR;
        if (Area.IsEmpty())
            return false;
    }
    EditBitmap.Assign(AreaOf(Picture(), Area));
    // The object state and the events change only after the clipboard has taken the picture.
    if (!WriteClipboard())
        return false;
    SetObjekt(false, -1);
    DoAutoPerform(false);
    DoCopy();
    return true;
}

void TImageEdit::Cut()
{
    // Copy removed the focus but left FR, so the fill below covers exactly the area that was
    // copied: the clipped focus, or the whole picture.
    if (!Copy())
        return;
    // The undo state is taken only after a successful copy, and redo is dropped because the
    // picture now changes.
    UndoBitmap.CopyFrom(Picture());
    FCanUndo = true;
    FCanRedo = false;
    WithUndo = true;
    TBrush& Brush = Picture().Canvas().Brush();
    // The canvas brush is kept around the paper-colour fill and afterwards set to the brush colour
    // property.
    const TBrush Old = Brush;
    Brush.SetColor(Papirfarve());
    Brush.SetStyle(bsSolid);
    Picture().Canvas().FillRect(ClipToPicture(FR));
    Brush = Old;
    Brush.SetColor(BrushColor());
    ShowPicture();
    DoAutoPerform(false);
}

void TImageEdit::Paste(bool Reproducer)
{
    if (!ReadClipboard())
        return;
    THourglass Hourglass;
    // With PasteToFocus and no shown focus, the whole picture becomes the target, so the clipboard
    // picture is stretched over it.
    if (PasteToFocus() && !Selected())
        WholePictureFocus();
    // Ordered so that X1, Y1 is the top-left corner where a paste without PasteToFocus puts the
    // picture.
    NormaliseFocus();
    // Tiling comes first, so that an area too large to tile leaves everything as it was.
    if (Reproducer && !ReproducerCB(EditBitmap))
        return;
    SaveUndo(Tekst("Annuller indsæt", "Undo paste"));
    StartMeta(false);
    const int W = EditBitmap.Width();
    const int H = EditBitmap.Height();
    if (PasteToFocus()) {
        MetaBitmap.Canvas().StretchDraw(FR, EditBitmap);
    } else {
        // The picture keeps its own size here: a 40 x 30 picture with X1 = 10 and Y1 = 5 gives the
        // focus 10,5 to 50,35.
        DefFocusRect(X1, Y1, X1 + W, Y1 + H);
        MetaBitmap.Canvas().Draw(X1, Y1, EditBitmap);
    }
    // A special colour rule, transparency or elliptic shape needs the meta placement; otherwise
    // the picture is drawn straight into Picture.
    if (MetaMetode() != mmNormal || MetaTrans() || SomEllipse()) {
        TempEllipse = SomEllipse();
        PlaceMeta();
        SetModified(true);
    } else if (PasteToFocus()) {
        Picture().Canvas().StretchDraw(FR, EditBitmap);
        CopyToScreen(FR);
        SetModified(true);
    } else {
        Picture().Canvas().Draw(X1, Y1, EditBitmap);
        ShowPicture();
    }
    SetObjekt(true, 500);
    DoAutoPerform(false);
}

void TImageEdit::LoadFromCB()
{
    THourglass Hourglass;
    if (!ReadClipboard())
        return;
    // An empty picture has nothing to undo, so no undo state is saved then.
    if (!Picture().Empty())
        SaveUndo(Tekst("Annuller nyt billede", "Undo new picture"));
    // Both the picture and the control take the clipboard picture's size before DoLoad reports it.
    Picture().SetSize(EditBitmap.Width(), EditBitmap.Height());
    resize(EditBitmap.Width(), EditBitmap.Height());
    WholeControlFocus();
    DoLoad(Picture().Width(), Picture().Height());
    StartMeta(false);
    MetaBitmap.Assign(EditBitmap);
    if (SomEllipse()) {
        TempEllipse = true;
        PlaceMeta();
    } else {
        Picture().Assign(EditBitmap);
        ShowPicture();
    }
    // The picture comes from no file, so the file name is cleared, and scaling is ruled out when
    // ScaleFraFil is set.
    FCanScale = !FScaleFraFil;
    FCanEdit = true;
    FFilnavn.clear();
    SetObjekt(true, 500);
}

void TImageEdit::SelectAll()
{
    FjernFocus();
    WholePictureFocus();
    ShowFocus(true);
}

void TImageEdit::SaveToMem()
{
    FjernFocus();
    GHBitmap.Assign(Picture());
    FCanLoadFromMem = true;
}

void TImageEdit::LoadFromMem()
{
    // Without a memory picture nothing happens, not even an undo state.
    if (GHBitmap.Empty())
        return;
    SaveUndo(Tekst("Annuller indsætning fra hukommelse", "Undo load from memory"));
    Picture().Assign(GHBitmap);
    AutoDimensioner();
    ShowPicture();
    WholeControlFocus();
    Objekt = false;
    SetObjekt(false, -1);
    // DoLoad reports the control's size, not the picture's.
    DoLoad(width(), height());
}

bool TImageEdit::LoadMemPic(const QString& FNavn)
{
    TBitmap Read;
    if (!ReadPictureFile(FNavn, Read, true))
        return false;
    GHBitmap.Assign(Read);
    FCanLoadFromMem = true;
    return true;
}

bool TImageEdit::SaveMemPic(const QString& FNavn)
{
    // False, without writing, when no memory picture is kept.
    return !GHBitmap.Empty() && WritePictureFile(FNavn, GHBitmap);
}

void TImageEdit::DrawLasso()
{
    // PolyCount() + 1 points: Poly[0] is the start and Poly[PolyCount()] the current end.
    const std::vector<TPoint> Points(Poly.begin(), Poly.begin() + PolyCount() + 1);
    // The pen is in pmNot mode during the lasso, so drawing the same polyline again erases it;
    // FLassoShown tells whether it is on the screen.
    Canvas().Polyline(Points);
}

void TImageEdit::LassoDown(int X, int Y)
{
    if (NoFriFocus)
        return;
    FjernFocus();
    Canvas().Pen().SetMode(pmNot);
    Canvas().Pen().SetStyle(psSolid);
    SetPolyCount(0);
    Poly[0] = Point(X, Y);
    FLassoShown = false;
}

void TImageEdit::LassoMove(int X, int Y)
{
    if (NoFriFocus)
        return;
    if (FLassoShown)
        DrawLasso();
    FLassoShown = false;
    const TPoint Last = Poly[std::size_t(PolyCount())];
    // A point is added only when both coordinates differ from the last one; otherwise the last
    // point moves to the cursor.
    if (X != Last.X && Y != Last.Y)
        SetPolyCount(PolyCount() + 1);
    // At MaxLassoPoints (990) the lasso ends at once and NoFriFocus blocks the next one;
    // OnFriFocus gets it by reference and may clear it.
    if (PolyCount() >= MaxLassoPoints) {
        SetPolyCount(MaxLassoPoints);
        Poly[MaxLassoPoints] = Point(X, Y);
        EndLasso();
        NoFriFocus = true;
        if (OnFriFocus)
            OnFriFocus(this, NoFriFocus);
        MusNede = false;
        return;
    }
    Poly[std::size_t(PolyCount())] = Point(X, Y);
    DrawLasso();
    FLassoShown = true;
}

void TImageEdit::LassoUp()
{
    if (!NoFriFocus)
        EndLasso();
}

void TImageEdit::EndLasso()
{
    if (FLassoShown)
        DrawLasso();
    FLassoShown = false;
    // The start point is appended to close the polygon; with at most 990 points plus this one it
    // stays within Poly's 1001 entries.
    Poly[std::size_t(PolyCount() + 1)] = Poly[0];
    SetPolyCount(PolyCount() + 1);
    Canvas().Pen().SetStyle(PenStyle());
    Canvas().Pen().SetMode(pmCopy);
    CopyLassoArea();
    // The count is reset only after CopyLassoArea has read Poly.
    SetPolyCount(0);
}

// The lasso's bounding box goes to the clipboard, everything outside the lasso in TransFarve.
void TImageEdit::CopyLassoArea()
{
    // Poly[0] is skipped, but the closing point equals it; points (10,5), (30,20), (15,40) give
    // Left 10, Right 30, Top 5, Bottom 40, so Bredde 20 and Hojde 35.
    int Left = Poly[1].X;
    int Right = Left;
    int Top = Poly[1].Y;
    int Bottom = Top;
    for (int I = 1; I <= PolyCount(); ++I) {
        Left = std::min(Left, Poly[std::size_t(I)].X);
        Right = std::max(Right, Poly[std::size_t(I)].X);
        Top = std::min(Top, Poly[std::size_t(I)].Y);
        Bottom = std::max(Bottom, Poly[std::size_t(I)].Y);
    }
    DefFocusRect(Left, Top, Right, Bottom);
    // A box too large leaves the clipboard untouched.
    if (!PictureSizeAllowed(Bredde, Hojde))
        return;
    const TColor Inside = GetTransCol1(TransFarve());
    // The mask starts all in TransFarve; the polygon, shifted so that Left, Top is the origin, is
    // filled and outlined in Inside.
    TBitmap Mask = FilledBitmap(Bredde, Hojde, TransFarve());
    Mask.Canvas().Pen().SetColor(Inside);
    Mask.Canvas().Brush().SetColor(Inside);
    std::vector<TPoint> Points;
    for (int I = 0; I <= PolyCount(); ++I)
        Points.push_back(Point(Poly[std::size_t(I)].X - Left, Poly[std::size_t(I)].Y - Top));
    Mask.Canvas().Polygon(Points);
    // Colours are compared on their RGB bits only, with alpha masked off.
    const QRgb InsideKey = ToQRgb(Inside) & 0xFFFFFFu;
    const QRgb Outside = ToQRgb(TransFarve());
    const QImage& Pic = Picture().Image();
    QImage& M = Mask.Image();
    for (int Y = 0; Y < M.height(); ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(M.scanLine(Y));
        const int PicY = Y + Top;
        for (int X = 0; X < M.width(); ++X) {
            // Pixels still in TransFarve lie outside the lasso and stay transparent.
            if ((Row[X] & 0xFFFFFFu) != InsideKey)
                continue;
            const int PicX = X + Left;
            const bool InPicture = PicX >= 0 && PicY >= 0 && PicX < Pic.width() && PicY < Pic.height();
            // Inside pixels take the picture's pixel at the same place; where the box reaches
            // beyond the picture they get TransFarve.
            Row[X] = InPicture ? reinterpret_cast<const QRgb*>(Pic.constScanLine(PicY))[PicX] : Outside;
        }
    }
    EditBitmap.Assign(Mask);
    if (!WriteClipboard())
        return;
    SetObjekt(false, -1);
    DoAutoPerform(false);
    DoCopy();
}
