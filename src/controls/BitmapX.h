// The bitmap painter: draws one image of an image list into a field, chosen by the field's
// number and state, placed, scaled, centred, shifted when pressed, transparent or blended.
#pragma once

#include "platform/Graphics.h"
#include "util/Property.h"

#include <functional>

class TImageList;

enum TBitXType { btIngen, btSimpel, btDual, btTrio, btUnikSimpel, btUnikDual, btUnikTrio };

class TBitGrundX
{
public:
    virtual ~TBitGrundX() = default;

    std::function<void(TBitGrundX* Sender)> OnChange;

    // The image list is not owned. With RealDim on, setting it takes the list's image size.
    TImageList* BitmapListe() const { return FBitmapListe; }
    void SetBitmapListe(TImageList* Value);
    VIMLO_PROPERTY_NOTIFY(TBitXType, BitType, btIngen)
    bool RealDim() const { return FRealDim; }
    void SetRealDim(bool Value);
    bool FeltDim() const { return FFeltDim; }
    void SetFeltDim(bool Value);
    VIMLO_PROPERTY(int, Bredde, 16)
    VIMLO_PROPERTY(int, Hojde, 16)
    VIMLO_PROPERTY_NOTIFY(int, X1, 0)
    VIMLO_PROPERTY_NOTIFY(int, Y1, 0)
    VIMLO_PROPERTY(int, FeltAntal, 1)
    int StartIndex() const { return FStartIndex; }
    void SetStartIndex(int Value);
    VIMLO_PROPERTY(int, AktivVandret, 1)
    VIMLO_PROPERTY(int, AktivLodret, 1)
    VIMLO_PROPERTY(bool, AktivVL, true)
    bool Scale() const { return FScale; }
    void SetScale(bool Value);
    bool Centrer() const { return FCentrer; }
    void SetCentrer(bool Value);
    VIMLO_PROPERTY_NOTIFY(bool, Gennemsigtig, false)
    VIMLO_PROPERTY_NOTIFY(TColor, TransFarve, clWhite)
    VIMLO_PROPERTY_NOTIFY(TColor, BgColor, clNone)
    VIMLO_PROPERTY(bool, DontBlend, false)

    // The index of the image that field FeltNr shows in state Tilstand, or -1 for none.
    int ImageIndex(int FeltNr, int Tilstand) const;
    // Where the image of a field with rectangle R goes in state Tilstand.
    TRect TargetRect(const TRect& R, int Tilstand) const;

protected:
    void Changed()
    {
        if (OnChange)
            OnChange(this);
    }
    void TakeListSize();

    TImageList* FBitmapListe = nullptr;
    bool FRealDim = true;
    bool FFeltDim = false;
    int FStartIndex = 0;
    bool FScale = false;
    bool FCentrer = false;
};

class TBitmapX : public TBitGrundX
{
public:
    // Draws the image of field FeltNr in state Tilstand into R; False when nothing was drawn
    // (no list, btIngen, or an index outside the list).
    bool PutBitmap(int FeltNr, TCanvas& Can, const TRect& R, int Tilstand);
};

// Stretches Source into R of the canvas (nearest neighbour, right and bottom edge left out),
// leaving out the pixels of colour Transparent.
void StretchDrawTransparent(TCanvas& Can, const TRect& R, const TBitmap& Source, TColor Transparent);
