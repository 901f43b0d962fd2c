// Level 15 of the picture editor control: exchanging pictures with the control. Inserting a
// picture file as an object, copying areas in and out, replacing the picture, showing the
// object layer or the edit bitmap as the picture, and the transparent copy of layers.
#pragma once

#include "picture/ImageTekst.h"

class TImagePicture : public TImageTekst
{
public:
    explicit TImagePicture(QWidget* Parent = nullptr);

    // Inserts a picture file as the object: into the focus coordinates, or at their corner in
    // its own size when they have no area. A missing or unreadable file changes nothing
    // (False); Filnavn stays as it was.
    bool InsertPic(const QString& FNavn);
    // Copies (stretching) Source of SourceCan, or the whole Bitmap, onto Dest of the picture;
    // Dest becomes the focus coordinates, not shown. No undo state.
    void CopyToPic(const TCanvas& SourceCan, const TRect& Source, const TRect& Dest);
    void CopyToPic(const TRect& Dest, const TBitmap& Bitmap);
    // Bitmap becomes the area PicRect of the picture stretched to one pixel more each way.
    // False, and Bitmap empty, when that size is empty or too large.
    bool GetBitmap(const TRect& PicRect, TBitmap& Bitmap);
    // The picture itself, not a copy.
    TBitmap& GetPicture() { return Picture(); }
    // The picture becomes a copy of aBitmap: no undo state, no events.
    void UdskiftBitmap(const TBitmap& aBitmap);
    // The object layer becomes the picture, with undo. Nothing when either is empty.
    void LoadMetaBitmap();
    // The edit bitmap (the last picture put on or read from the clipboard) becomes the object
    // layer, then the picture. Nothing when either is empty.
    void LoadUndoBitmap();
    // Redraws the picture on the screen, with undo.
    void ViewPictureBitmap();
    // Copies every pixel of sourceBitmap that is not aTransFarve into DestBitmap, where the
    // two overlap.
    static void TransKopierBitmap(const TBitmap& sourceBitmap, TBitmap& DestBitmap, TColor aTransFarve);

private:
    // After an area was copied in: the picture shown, Dest the focus coordinates, no object.
    void AfterCopyIn(const TRect& Dest);
};
