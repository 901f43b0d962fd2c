// Frame painters: settings-only components that draw a control's frame as a stack of
// one-pixel rings (flat, raised or sunken) from the rectangle's edge inwards, and a ruler
// painter that draws tick marks. One painter serves many controls.
#pragma once

#include "platform/Graphics.h"
#include "util/Property.h"

#include <functional>

enum TRammeXType { rtIngen, rtUd, rtInd, rtRifletUd, rtRifletInd };
enum TLinOrient { loLodret, loVandret };
enum TLinAlign { laTop, laBottom, laCenter };

// The states every control hands its painters.
enum TTilstand { tsInaktiv = 0, tsNormal = 1, tsNede = 2, tsOver = 3, tsHoldt = 4 };

class TRammeX
{
public:
    virtual ~TRammeX() = default;

    VIMLO_PROPERTY(TRammeXType, Art, rtIngen)
    VIMLO_PROPERTY(TRammeXType, ArtUaktiv, rtIngen)
    VIMLO_PROPERTY(int, Bredde, 1)
    VIMLO_PROPERTY(int, BreddeDybde, 0)
    VIMLO_PROPERTY(int, BreddeRifler, 0)
    VIMLO_PROPERTY(TColor, FarveRamme, clBlack)
    VIMLO_PROPERTY(TColor, FarveFelt, clBtnFace)
    VIMLO_PROPERTY(TColor, FarveLys, clBtnHighlight)
    VIMLO_PROPERTY(TColor, FarveSkygge, clBtnShadow)
    VIMLO_PROPERTY(TColor, FarveOmrids, clBlack)
    VIMLO_PROPERTY(TColor, FarveUaktiv, clGray)
    VIMLO_PROPERTY(TColor, FarveOver, clBlack)
    VIMLO_PROPERTY(TColor, FarveAktiv, clBlack)
    VIMLO_PROPERTY(bool, MedOmrids, false)
    VIMLO_PROPERTY(bool, FocusRamme, false)
    VIMLO_PROPERTY(bool, MedFeltFarve, true)
    VIMLO_PROPERTY(TRammeXType, ReaktionNede, rtInd)
    VIMLO_PROPERTY(TRammeXType, ReaktionOver, rtUd)
    VIMLO_PROPERTY(bool, SomListe, false)
    VIMLO_PROPERTY(bool, TilpasAlign, false)

    // Draws the frame of R (inclusive: R.Right and R.Bottom are its last column and row)
    // for a state; a focused control gets one ring more and the outline when FocusRamme is on.
    void MakeRamme(TCanvas& Can, TRect R, int Tilstand, bool Focus);
    // The frame of the normal state without focus, for places that have no state.
    void KunRamme(TCanvas& Can, TRect R);

private:
    void Paint(TCanvas& Can, TRect R, TRammeXType Kind, TColor RingColor, int Rings, bool Outline,
        bool AsList);
    void DrawRings(TCanvas& Can, TRect& R, TRammeXType Kind, TColor RingColor, int Rings);
    void DrawRibbedRings(TCanvas& Can, TRect& R, bool RaisedFirst, TColor RingColor, int Rings);
};

// The outer frame of a control.
class TRammeGrundX : public TRammeX
{
public:
    VIMLO_PROPERTY(int, AfstandV, 0)
    VIMLO_PROPERTY(int, AfstandH, 0)
    VIMLO_PROPERTY(int, AfstandO, 0)
    VIMLO_PROPERTY(int, AfstandN, 0)
    VIMLO_PROPERTY(bool, NytClientRect, false)
    VIMLO_PROPERTY(int, ClientLodret, 0)
    VIMLO_PROPERTY(int, ClientVandret, 0)
};

// An inner frame, with the gaps between it and what is inside.
class TRammeIndreX : public TRammeX
{
public:
    VIMLO_PROPERTY(int, AfstandLodret, 1)
    VIMLO_PROPERTY(int, AfstandVandret, 1)
};

// The frame of each field of a field panel and of buttons.
class TRammeFeltX : public TRammeIndreX
{
public:
    VIMLO_PROPERTY(int, Margen, 0)
};

// Draws the tick marks of a ruler across a rectangle. Its setters fire OnChange so that a
// control showing the ruler can repaint.
class TDimLinier
{
public:
    std::function<void(TDimLinier* Sender)> OnChange;

    VIMLO_PROPERTY_NOTIFY(TLinOrient, Orientering, loLodret)
    VIMLO_PROPERTY_NOTIFY(int, StartVal, 0)
    VIMLO_PROPERTY_NOTIFY(int, SlutVal, 0)
    VIMLO_PROPERTY_NOTIFY(int, Interval, 1)
    VIMLO_PROPERTY_NOTIFY(int, IntervalStor, 0)
    VIMLO_PROPERTY_NOTIFY(int, IntervalMellem, 0)
    VIMLO_PROPERTY_NOTIFY(int, IntervalLille, 0)
    VIMLO_PROPERTY_NOTIFY(int, DimStor, 0)
    VIMLO_PROPERTY_NOTIFY(int, DimMellem, 0)
    VIMLO_PROPERTY_NOTIFY(int, DimLille, 0)
    VIMLO_PROPERTY_NOTIFY(TColor, LinieFarve, clBlack)
    VIMLO_PROPERTY_NOTIFY(bool, PixelLin, false)
    VIMLO_PROPERTY_NOTIFY(TLinAlign, LinAlign, laTop)

    // Draws the ticks of StartVal..SlutVal along R; FakDim, when not 0, is the distance
    // between two values in pixels.
    void MakeLinier(TCanvas& Can, TRect R, double FakDim);

private:
    void Changed()
    {
        if (OnChange)
            OnChange(this);
    }
    int TickLength(int Value) const;
};
