/*
 * Picks and draws one image of an image list for a field of a button-like control. TBitGrundX
 * holds the settings. Its setters keep the sizing flags consistent, with RealDim, FeltDim, Scale
 * and Centrer switching each other on or off, and each setter raises OnChange. ImageIndex turns a
 * field number and state into a list index, and TargetRect works out where the image lands.
 * TBitmapX::PutBitmap fetches the image, then draws it plainly, stretched, or through
 * StretchDrawTransparent, which skips pixels of the key colour.
 */
#include "controls/BitmapX.h"

#include "platform/ImageList.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cstdint>

// Bredde and Hojde follow the list only when there is one; without a list they keep their values.
void TBitGrundX::TakeListSize()
{
    if (FBitmapListe) {
        FBredde = FBitmapListe->Width();
        FHojde = FBitmapListe->Height();
    }
}

void TBitGrundX::SetBitmapListe(TImageList* Value)
{
    FBitmapListe = Value;
    if (FRealDim)
        TakeListSize();
    Changed();
}

// RealDim and FeltDim exclude each other. Turning RealDim on also drops Scale, and turning it off
// leaves the other flags as they were.
void TBitGrundX::SetRealDim(bool Value)
{
    FRealDim = Value;
    if (Value) {
        FFeltDim = false;
        FScale = false;
        TakeListSize();
    }
    Changed();
}

void TBitGrundX::SetFeltDim(bool Value)
{
    FFeltDim = Value;
    if (Value) {
        FRealDim = false;
        FScale = false;
        FCentrer = false;
    }
    Changed();
}

void TBitGrundX::SetStartIndex(int Value)
{
    if (Value == FStartIndex)
        return;
    FStartIndex = Value;
    Changed();
}

void TBitGrundX::SetScale(bool Value)
{
    FScale = Value;
    if (Value)
        FRealDim = true;
    Changed();
}

void TBitGrundX::SetCentrer(bool Value)
{
    FCentrer = Value;
    if (Value)
        FFeltDim = false;
    Changed();
}

// States 2 and 4 count as pressed, 3 as over and 1 as normal; 0 counts as none of these, and a
// state outside 0-4 gives StartIndex. The Unik types give each field its own images, in blocks of
// FeltAntal. For example, btUnikTrio with StartIndex 10 and FeltAntal 4 gives 10 + 2 + 8 = 20 for
// field 2 when pressed.
int TBitGrundX::ImageIndex(int FeltNr, int Tilstand) const
{
    const int S = FStartIndex;
    const int F = FeltNr;
    const int A = FFeltAntal;
    if (FBitType == btIngen)
        return -1;
    if (Tilstand < 0 || Tilstand > 4)
        return S;
    const bool Pressed = Tilstand == 2 || Tilstand == 4;
    const bool Over = Tilstand == 3;
    const bool Normal = Tilstand == 1;
    switch (FBitType) {
    case btIngen: return -1;
    case btSimpel: return S;
    case btDual: return Pressed ? S + 1 : S;
    case btTrio: return Pressed ? S + 2 : (Over ? S + 1 : S);
    case btUnikSimpel: return S + F;
    case btUnikDual: return (Normal || Over) ? S + F + A : S + F;
    case btUnikTrio: return Pressed ? S + F + 2 * A : (Over ? S + F + A : S + F);
    }
    return -1;
}

TRect TBitGrundX::TargetRect(const TRect& R, int Tilstand) const
{
    TRect T = R;
    // Pressed states shift the whole rectangle by AktivVandret and AktivLodret before any other
    // placing.
    if ((Tilstand == 2 || Tilstand == 4) && FAktivVL) {
        T.Left += FAktivVandret;
        T.Right += FAktivVandret;
        T.Top += FAktivLodret;
        T.Bottom += FAktivLodret;
    }
    if (FFeltDim)
        return T;
    // W and H are the image size: the list's with RealDim and a list, otherwise Bredde and Hojde.
    // X1 and Y1 move the top-left corner only; with RealDim off, the right and bottom edges follow
    // from Bredde and Hojde.
    const int W = (FRealDim && FBitmapListe) ? FBitmapListe->Width() : FBredde;
    const int H = (FRealDim && FBitmapListe) ? FBitmapListe->Height() : FHojde;
    const int RW = R.Right - R.Left;
    const int RH = R.Bottom - R.Top;
    T.Left += FX1;
    T.Top += FY1;
    if (!FRealDim) {
        T.Right = T.Left + FBredde - 1;
        T.Bottom = T.Top + FHojde - 1;
    }
    if (FScale) {
        // Scaling only shrinks: a side that fits keeps factor 1, and taking the smaller factor
        // keeps the proportions. For example, a 64x32 image in a 32x32 field gives factors 0.5 and
        // 1, so it is drawn at 32x16 and, with Centrer on, moved 8 pixels down.
        const double FX = (RW < W && W > 0) ? double(RW) / W : 1.0;
        const double FY = (RH < H && H > 0) ? double(RH) / H : 1.0;
        const double Factor = std::min(FX, FY);
        const int W2 = Round(W * Factor);
        const int H2 = Round(H * Factor);
        if (FCentrer) {
            if (W2 < RW)
                T.Left += (RW - W2) / 2;
            if (H2 < RH)
                T.Top += (RH - H2) / 2;
        }
        return Rect(T.Left, T.Top, T.Left + W2, T.Top + H2);
    }
    if (FCentrer) {
        if (W < RW)
            T.Left += (RW - W) / 2;
        if (H < RH)
            T.Top += (RH - H) / 2;
        return Rect(T.Left, T.Top, T.Left + W, T.Top + H);
    }
    return T;
}

bool TBitmapX::PutBitmap(int FeltNr, TCanvas& Can, const TRect& R, int Tilstand)
{
    if (!FBitmapListe || FBitType == btIngen)
        return false;
    // The -1 from btIngen and any index past the list both end here without drawing.
    const int Index = ImageIndex(FeltNr, Tilstand);
    if (Index < 0 || Index >= FBitmapListe->Count())
        return false;
    // The list's transparent pixels come out in the transparent colour.
    TBitmap Image;
    Image.Canvas().Brush().SetColor(FTransFarve);
    // State 0 draws with dsSelected unless DontBlend is set. The style is put back to dsNormal
    // right after the fetch, so later users of the list draw normally.
    FBitmapListe->SetDrawingStyle(Tilstand == 0 && !FDontBlend ? dsSelected : dsNormal);
    const bool Got = FBitmapListe->GetBitmap(Index, Image);
    FBitmapListe->SetDrawingStyle(dsNormal);
    if (!Got)
        return false;
    const TRect T = TargetRect(R, Tilstand);
    // Without stretching, the image keeps its own size at the target's top-left corner.
    const bool Stretch = FScale || FCentrer || !FRealDim;
    const TRect Dest = Stretch ? T : Rect(T.Left, T.Top, T.Left + Image.Width(), T.Top + Image.Height());
    if (FGennemsigtig) {
        // With transparency, the whole field is first filled with BgColor unless that is clNone,
        // so the skipped pixels show it.
        if (FBgColor != clNone) {
            Can.Brush().SetStyle(bsSolid);
            Can.Brush().SetColor(FBgColor);
            Can.FillRect(R);
        }
        StretchDrawTransparent(Can, Dest, Image, FTransFarve);
    } else if (Stretch) {
        Can.StretchDraw(Dest, Image);
    } else {
        Can.Draw(Dest.Left, Dest.Top, Image);
    }
    return true;
}

// The target area is clipped to the image, the key is compared on RGB only, and drawn pixels are
// made opaque. SourceIndex maps by pixel centres in 64-bit arithmetic: a 2-pixel source over 5
// target pixels gives (1,3,5,7,9)*2/10 = 0,0,1,1,1.
void StretchDrawTransparent(TCanvas& Can, const TRect& R, const TBitmap& Source, TColor Transparent)
{
    QImage* Target = Can.Target();
    if (!Target || R.IsEmpty() || Source.Empty())
        return;
    const QRgb Key = ToQRgb(Transparent) & 0xFFFFFFu;
    const std::int64_t W = R.Width();
    const std::int64_t H = R.Height();
    const int X0 = std::max(R.Left, 0);
    const int Y0 = std::max(R.Top, 0);
    const int X1 = std::min(R.Right, Target->width());
    const int Y1 = std::min(R.Bottom, Target->height());
    // Each target pixel takes the source pixel under its centre.
    auto SourceIndex = [](std::int64_t Offset, std::int64_t Span, int SourceSpan) {
        return int(((2 * Offset + 1) * SourceSpan) / (2 * Span));
    };
    for (int Y = Y0; Y < Y1; ++Y) {
        const int SY = SourceIndex(Y - R.Top, H, Source.Height());
        const auto* From = reinterpret_cast<const QRgb*>(Source.Image().constScanLine(SY));
        auto* To = reinterpret_cast<QRgb*>(Target->scanLine(Y));
        for (int X = X0; X < X1; ++X) {
            const QRgb P = From[SourceIndex(X - R.Left, W, Source.Width())];
            if ((P & 0xFFFFFFu) != Key)
                To[X] = P | 0xFF000000u;
        }
    }
}
