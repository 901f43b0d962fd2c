/*
 * Moves pictures into and out of the control's picture: inserting a file as an object, copying
 * areas in and out, replacing the whole picture, and turning the object layer or edit bitmap into
 * the picture. Insertion draws into MetaBitmap and then either places that layer as an object or
 * draws the file straight onto the picture. Both CopyToPic overloads end in AfterCopyIn, which
 * shows the picture, makes Dest the focus coordinates and clears the object flag. LoadUndoBitmap
 * works through LoadMetaBitmap, after first copying the edit bitmap into the object layer.
 */
#include "picture/ImagePicture.h"

#include "platform/PixelFormat.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdint>

TImagePicture::TImagePicture(QWidget* Parent)
    : TImageTekst(Parent)
{
}

bool TImagePicture::InsertPic(const QString& FNavn)
{
    if (!QFileInfo(FNavn).isFile())
        return false;
    // The read may set FFilnavn, so it is restored afterwards and the inserted file never becomes
    // the control's own file name.
    const QString OldFilnavn = FFilnavn;
    TBitmap Inserted;
    const bool Read = ReadPictureFile(FNavn, Inserted, false);
    FFilnavn = OldFilnavn;
    if (!Read || Inserted.Empty())
        return false;
    // A focus with no area takes the inserted picture's size at its corner: FR at (10,20) with a
    // 30x40 file becomes (10,20)-(40,60).
    if (FR.Width() == 0 || FR.Height() == 0)
        NewFocusRect(FR.Left, FR.Top, FR.Left + Inserted.Width(), FR.Top + Inserted.Height());
    SaveUndo(Tekst("Annuller indsæt", "Undo insert"));
    StartMeta(false);
    const TRect Area = FR;
    MetaBitmap.Canvas().StretchDraw(Area, Inserted);
    // With a non-normal meta method or transparency, the layer is placed as an object over the
    // picture; otherwise the file is drawn onto the picture as well, and only that area is copied
    // to the screen.
    if (MetaMetode() != mmNormal || MetaTrans()) {
        DefFocusRect(Area.Left, Area.Top, Area.Right, Area.Bottom);
        TempEllipse = SomEllipse();
        PlaceMeta();
    } else {
        Picture().Canvas().StretchDraw(Area, Inserted);
        CopyToScreen(Area);
    }
    SetModified(true);
    DoAutoPerform(false);
    SetObjekt(true, 501);
    return true;
}

void TImagePicture::CopyToPic(const TCanvas& SourceCan, const TRect& Source, const TRect& Dest)
{
    Picture().Canvas().CopyRect(Dest, SourceCan, Source);
    AfterCopyIn(Dest);
}

void TImagePicture::CopyToPic(const TRect& Dest, const TBitmap& Bitmap)
{
    Picture().Canvas().StretchDraw(Dest, Bitmap);
    AfterCopyIn(Dest);
}

void TImagePicture::AfterCopyIn(const TRect& Dest)
{
    ShowPicture();
    DefFocusRect(Dest.Left, Dest.Top, Dest.Right, Dest.Bottom);
    Objekt = false;
    DoAutoPerform(false);
    SetObjekt(false, -1);
}

bool TImagePicture::GetBitmap(const TRect& PicRect, TBitmap& Bitmap)
{
    FjernFocus();
    // Both edges count and the sums are done in 64 bits, so Left 0 and Right 9 give a width of 10,
    // and extreme coordinates cannot overflow an int.
    const std::int64_t W = std::int64_t(PicRect.Right) - PicRect.Left + 1;
    const std::int64_t H = std::int64_t(PicRect.Bottom) - PicRect.Top + 1;
    if (W <= 0 || H <= 0 || !PictureSizeAllowed(W, H)) {
        Bitmap.Assign(TBitmap());
        return false;
    }
    Bitmap.SetSize(int(W), int(H));
    Bitmap.Canvas().CopyRect(Rect(0, 0, int(W), int(H)), Picture().Canvas(), PicRect);
    return true;
}

void TImagePicture::UdskiftBitmap(const TBitmap& aBitmap)
{
    THourglass Hourglass;
    Picture().Assign(aBitmap);
    AutoDimensioner();
    ShowPicture();
    WholeControlFocus();
    Objekt = false;
}

void TImagePicture::LoadMetaBitmap()
{
    if (Picture().Empty() || MetaBitmap.Empty())
        return;
    THourglass Hourglass;
    SaveUndo(Tekst("Annuller metabitmap", "Undo metapicture"));
    Picture().Assign(MetaBitmap);
    AutoDimensioner();
    ShowPicture();
    FCanScale = !FScaleFraFil;
    FCanEdit = true;
    WholeControlFocus();
    Objekt = false;
    DoLoad(Picture().Width(), Picture().Height());
    SetObjekt(false, -1);
}

void TImagePicture::LoadUndoBitmap()
{
    if (Picture().Empty() || EditBitmap.Empty())
        return;
    // Picture().Empty() is not checked here, but LoadMetaBitmap checks it again and then does
    // nothing, after the object layer has already been overwritten.
    MetaBitmap.Assign(EditBitmap);
    LoadMetaBitmap();
}

void TImagePicture::ViewPictureBitmap()
{
    THourglass Hourglass;
    SaveUndo(Tekst("Annuller FPicture bitmap", "Undo FPicture bitmap"));
    DrawPictureOnScreen();
    FCanEdit = true;
    WholeControlFocus();
    Objekt = false;
    SetObjekt(false, -1);
}

void TImagePicture::TransKopierBitmap(const TBitmap& sourceBitmap, TBitmap& DestBitmap, TColor aTransFarve)
{
    const QImage& From = sourceBitmap.Image();
    QImage& To = DestBitmap.Image();
    const int W = std::min(From.width(), To.width());
    const int H = std::min(From.height(), To.height());
    // Only the low 24 bits are compared, so a source pixel matches the transparent colour whatever
    // its alpha byte, and such pixels leave the destination unchanged.
    const QRgb Trans = ToQRgb(aTransFarve) & 0xFFFFFFu;
    for (int Y = 0; Y < H; ++Y) {
        const auto* Source = reinterpret_cast<const QRgb*>(From.constScanLine(Y));
        auto* Dest = reinterpret_cast<QRgb*>(To.scanLine(Y));
        for (int X = 0; X < W; ++X)
            if ((Source[X] & 0xFFFFFFu) != Trans)
                Dest[X] = Source[X];
    }
}
