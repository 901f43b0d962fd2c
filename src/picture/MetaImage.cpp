/*
 * Keeps an object layer the size of the picture and copies it onto the picture. StartMeta fills
 * the layer with a transparent colour, chosen against the current tool's colours or taken from
 * TransFarve. The shape is then drawn into the layer. PlaceMeta, ApplyMetaRule or PlaceInEllipse
 * copy its pixels into the picture inside the working rectangle, grown by the pen width. A pixel
 * is copied when its RGB differs from the transparent colour and RuleTakes accepts the picture
 * pixel under it. Colours are compared as 0xRRGGBB with alpha ignored.
 */
#include "picture/MetaImage.h"

#include <algorithm>

namespace {

// Drops the alpha byte, so colours that differ only in alpha compare equal.
QRgb Key(TColor C)
{
    return ToQRgb(C) & 0xFFFFFFu;
}

// Treats each scan line as one QRgb per pixel, so the image must be in a 32-bit format.
QRgb* Row(QImage& Image, int Y)
{
    return reinterpret_cast<QRgb*>(Image.scanLine(Y));
}

const QRgb* Row(const QImage& Image, int Y)
{
    return reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
}

// R clipped to an image of the given size.
TRect ClipTo(const TRect& R, const QImage& Image)
{
    // Example: R (-3, 2, 50, 60) on a 40x40 image gives (0, 2, 40, 40).
    return Rect(std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, Image.width()),
        std::min(R.Bottom, Image.height()));
}

} // namespace

TMetaImage::TMetaImage(QWidget* Parent)
    : TImagePreEdit(Parent)
{
}

// TempEllipse is the flag PlaceMeta reads, so this also decides how the next placement is clipped.
void TMetaImage::SetSomEllipse(bool Value)
{
    FSomEllipse = Value;
    TempEllipse = Value;
}

void TMetaImage::StartMeta(bool ForTool)
{
    // The transparent colour must be set before the layer is filled with it below.
    if (!ForTool) {
        MetaTransFarve = TransFarve();
    } else {
        switch (ToolNr()) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 7:
        case 9:
        case 30:
        case 33:
            MetaTransFarve = GetTransCol2(PenColor(), PenColor());
            break;
        case 4:
        case 6:
        case 8:
        case 10:
        case 22:
        case 34:
        case 40:
            MetaTransFarve = GetTransCol2(PenColor(), BrushColor());
            break;
        case 31:
        case 32:
            MetaTransFarve = GetTransCol4(PenColor(), BrushColor(), RamFarveSkygge(), RamFarveLys());
            break;
        default:
            break; // the other tools keep the transparent colour they had
        }
    }
    MetaBitmap.Assign(FilledBitmap(Picture().Width(), Picture().Height(), MetaTransFarve));
    ApplyCanvasPropsTo(MetaBitmap.Canvas());
    SetObjekt(true, ToolNr());
}

void TMetaImage::GrowFocusByPen()
{
    // Normalising first keeps X1 <= X2, so growing widens the rectangle. Example: X1 = 10, X2 = 20
    // and pen 3 give 7..23. No clipping happens here: callers clip FR.
    NormaliseFocus();
    X1 -= PenWidth();
    Y1 -= PenWidth();
    X2 += PenWidth();
    Y2 += PenWidth();
    FR = Rect(X1, Y1, X2, Y2);
}

bool TMetaImage::RuleTakes(TMetaMetode Metode, QRgb Picture) const
{
    switch (Metode) {
    case mmFarve:
        return Picture == Key(MetaFarve());
    case mmNotFarve:
        return Picture != Key(MetaFarve());
    case mmNormal:
        return true;
    }
    return true;
}

void TMetaImage::ApplyMetaRule()
{
    // Transparent layer pixels are skipped from now on.
    SetMetaTrans(true);
    GrowFocusByPen();
    // Under mmNormal nothing is copied here; only the screen is refreshed over FR.
    if (MetaMetode() != mmNormal) {
        QImage& Pic = Picture().Image();
        const QImage& Layer = MetaBitmap.Image();
        const TRect R = ClipTo(ClipToPicture(FR), Layer);
        const QRgb Trans = Key(MetaTransFarve);
        for (int Y = R.Top; Y < R.Bottom; ++Y) {
            QRgb* To = Row(Pic, Y);
            const QRgb* From = Row(Layer, Y);
            for (int X = R.Left; X < R.Right; ++X) {
                const QRgb Obj = From[X] & 0xFFFFFFu;
                if (Obj != Trans && RuleTakes(MetaMetode(), To[X] & 0xFFFFFFu))
                    To[X] = From[X];
            }
        }
    }
    CopyToScreen(FR);
}

void TMetaImage::PlaceMeta()
{
    NormaliseFocus();
    // Tools 50 and 80 never take the ellipse path. PlaceInEllipse grows the rectangle itself, so
    // this returns before GrowFocusByPen.
    if (TempEllipse && ToolNr() != 50 && ToolNr() != 80) {
        PlaceInEllipse();
        return;
    }
    GrowFocusByPen();
    QImage& Pic = Picture().Image();
    const QImage& Layer = MetaBitmap.Image();
    const TRect R = ClipTo(ClipToPicture(FR), Layer);
    const QRgb Trans = Key(MetaTransFarve);
    // With MetaTrans off, transparent-coloured layer pixels are copied too, so the whole rectangle
    // can cover the picture.
    const bool SkipTrans = MetaTrans();
    for (int Y = R.Top; Y < R.Bottom; ++Y) {
        QRgb* To = Row(Pic, Y);
        const QRgb* From = Row(Layer, Y);
        for (int X = R.Left; X < R.Right; ++X) {
            const QRgb Obj = From[X] & 0xFFFFFFu;
            if (SkipTrans && Obj == Trans)
                continue;
            // The full layer pixel is copied, including its alpha byte.
            if (RuleTakes(MetaMetode(), To[X] & 0xFFFFFFu))
                To[X] = From[X];
        }
    }
    CopyToScreen(FR);
}

// The object inside the ellipse inscribed in the working rectangle; outside it the picture
// stays. The clipped object becomes the object layer.
void TMetaImage::PlaceInEllipse()
{
    // The marker must differ from the transparent colour, or the ellipse could not be told apart
    // from the background.
    const TColor Marker = MetaTransFarve == clRed ? clBlue : clRed;
    TBitmap Mask = FilledBitmap(Picture().Width(), Picture().Height(), MetaTransFarve);
    Mask.Canvas().Pen().SetColor(Marker);
    Mask.Canvas().Brush().SetColor(Marker);
    // The ellipse is drawn in the ungrown rectangle; the pen margin is added after.
    Mask.Canvas().Ellipse(X1, Y1, X2, Y2);
    // The grown rectangle is held inside the mask here, unlike GrowFocusByPen.
    X1 = std::max(X1 - PenWidth(), 0);
    Y1 = std::max(Y1 - PenWidth(), 0);
    X2 = std::min(X2 + PenWidth(), Mask.Width());
    Y2 = std::min(Y2 + PenWidth(), Mask.Height());
    FR = Rect(X1, Y1, X2, Y2);
    QImage& Clip = Mask.Image();
    const QImage& Layer = MetaBitmap.Image();
    QImage& Pic = Picture().Image();
    const TRect R = ClipTo(ClipTo(FR, Clip), Layer);
    const QRgb MarkerKey = Key(Marker);
    const QRgb Trans = Key(MetaTransFarve);
    for (int Y = R.Top; Y < R.Bottom; ++Y) {
        QRgb* M = Row(Clip, Y);
        const QRgb* From = Row(Layer, Y);
        QRgb* To = Row(Pic, Y);
        for (int X = R.Left; X < R.Right; ++X) {
            if ((M[X] & 0xFFFFFFu) != MarkerKey)
                continue;
            // Marked mask pixels take the layer's pixel, so the mask becomes the layer clipped to
            // the ellipse. Pixels outside the ellipse keep the transparent colour.
            M[X] = From[X];
            if ((M[X] & 0xFFFFFFu) != Trans && RuleTakes(MetaMetode(), To[X] & 0xFFFFFFu))
                To[X] = M[X];
        }
    }
    // The clipped object replaces the layer, so a later placement repeats only the ellipse part.
    MetaBitmap.Assign(Mask);
    CopyToScreen(FR);
}
