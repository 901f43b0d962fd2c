#include "controls/RammeX.h"

#include "platform/Numerics.h"

#include <algorithm>

namespace {

enum class TRing { Flat, Raised, Sunken };

// One ring on R: left edge up, top edge right, right edge down, bottom edge back left,
// each line leaving out its end point so that every pixel of the ring is drawn once.
// Afterwards R shrinks by one pixel on every side.
void DrawRing(TCanvas& Can, TRect& R, TRing Ring, TColor Flat, TColor Light, TColor Shadow)
{
    const TColor First = Ring == TRing::Flat ? Flat : (Ring == TRing::Raised ? Light : Shadow);
    const TColor Last = Ring == TRing::Flat ? Flat : (Ring == TRing::Raised ? Shadow : Light);
    Can.Pen().SetColor(First);
    Can.MoveTo(R.Left, R.Bottom);
    Can.LineTo(R.Left, R.Top);
    Can.LineTo(R.Right, R.Top);
    Can.Pen().SetColor(Last);
    Can.LineTo(R.Right, R.Bottom);
    Can.LineTo(R.Left, R.Bottom);
    R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
}

// A ring on a rectangle that has shrunk past a single pixel would be drawn outside it.
bool RingFits(const TRect& R) { return R.Left <= R.Right && R.Top <= R.Bottom; }

void PreparePen(TCanvas& Can)
{
    Can.Pen().SetWidth(1);
    Can.Pen().SetStyle(psSolid);
    Can.Pen().SetMode(pmCopy);
}

} // namespace

void TRammeX::MakeRamme(TCanvas& Can, TRect R, int Tilstand, bool Focus)
{
    TRammeXType Kind = FArtUaktiv;
    TColor RingColor = FFarveUaktiv;
    switch (Tilstand) {
    case tsNormal:
        Kind = FArt;
        RingColor = FFarveRamme;
        break;
    case tsNede:
    case tsHoldt:
        Kind = FReaktionNede;
        RingColor = FFarveAktiv;
        break;
    case tsOver:
        Kind = FReaktionOver;
        RingColor = FFarveOver;
        break;
    default:
        break;
    }
    const bool FocusLook = Focus && FFocusRamme;
    Paint(Can, R, Kind, RingColor, FBredde + (FocusLook ? 1 : 0), FMedOmrids || FocusLook, FSomListe);
}

void TRammeX::KunRamme(TCanvas& Can, TRect R) { Paint(Can, R, FArt, FFarveRamme, FBredde, FMedOmrids, false); }

void TRammeX::Paint(TCanvas& Can, TRect R, TRammeXType Kind, TColor RingColor, int Rings, bool Outline,
    bool AsList)
{
    const TRect Outer = R;
    PreparePen(Can);
    if (AsList || FMedFeltFarve) {
        // Pen and brush alike: the fill covers R but its last column and row, which the first ring covers.
        const TColor Fill = AsList ? RingColor : FFarveFelt;
        Can.Pen().SetColor(Fill);
        Can.Brush().SetStyle(bsSolid);
        Can.Brush().SetColor(Fill);
        Can.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
    }
    if (Rings > 0)
        DrawRings(Can, R, Kind, RingColor, Rings);
    if (Outline) {
        const TBrushStyle OldStyle = Can.Brush().Style();
        Can.Pen().SetColor(FFarveOmrids);
        Can.Brush().SetStyle(bsClear);
        Can.Rectangle(Outer.Left, Outer.Top, Outer.Right + 1, Outer.Bottom + 1);
        Can.Brush().SetStyle(OldStyle);
    }
}

void TRammeX::DrawRings(TCanvas& Can, TRect& R, TRammeXType Kind, TColor RingColor, int Rings)
{
    const int Depth = FBreddeDybde;
    auto Ring = [&](TRing Type) {
        if (RingFits(R))
            DrawRing(Can, R, Type, RingColor, FFarveLys, FFarveSkygge);
    };
    switch (Kind) {
    case rtIngen:
        for (int J = 1; J <= Rings; ++J)
            Ring(TRing::Flat);
        break;
    case rtUd:
    case rtInd: {
        const TRing Outer = Kind == rtUd ? TRing::Raised : TRing::Sunken;
        const TRing Inner = Kind == rtUd ? TRing::Sunken : TRing::Raised;
        for (int J = 1; J <= Rings; ++J) {
            if (Depth <= 0)
                Ring(Outer);
            else if (J <= Depth)
                Ring(Outer);
            else if (J > Rings - Depth)
                Ring(Inner);
            else
                Ring(TRing::Flat);
        }
        break;
    }
    case rtRifletUd:
    case rtRifletInd:
        DrawRibbedRings(Can, R, Kind == rtRifletUd, RingColor, Rings);
        break;
    }
}

// Groups of bevel, flat and counter-bevel rings until the asked number is reached; each
// group is drawn whole. The rings actually drawn are counted, so a depth or rib width of 0
// or less can never keep the loop going.
void TRammeX::DrawRibbedRings(TCanvas& Can, TRect& R, bool RaisedFirst, TColor RingColor, int Rings)
{
    const int Depth = std::max(FBreddeDybde, 0);
    const int Rib = (FBreddeRifler >= 1 && Depth >= 1) ? std::max(FBreddeRifler - 2 * Depth, 0) : Rings;
    const TRing First = RaisedFirst ? TRing::Raised : TRing::Sunken;
    const TRing Last = RaisedFirst ? TRing::Sunken : TRing::Raised;
    if (2 * Depth + Rib <= 0)
        return;
    int Drawn = 0;
    auto Group = [&](TRing Type, int Count) {
        for (int I = 0; I < Count && RingFits(R); ++I, ++Drawn)
            DrawRing(Can, R, Type, RingColor, FFarveLys, FFarveSkygge);
    };
    while (Drawn < Rings && RingFits(R)) {
        Group(First, Depth);
        Group(TRing::Flat, Rib);
        Group(Last, Depth);
    }
}

int TDimLinier::TickLength(int Value) const
{
    auto MultipleOf = [Value](int Step) { return Step != 0 && Value % Step == 0; };
    if (MultipleOf(FIntervalStor))
        return FDimStor;
    if (MultipleOf(FIntervalMellem))
        return FDimMellem;
    if (MultipleOf(FIntervalLille))
        return FDimLille;
    return -1;
}

void TDimLinier::MakeLinier(TCanvas& Can, TRect R, double FakDim)
{
    FInterval = FSlutVal - FStartVal + 1;
    if (FInterval < 2)
        return;
    PreparePen(Can);
    Can.Pen().SetColor(FLinieFarve);
    const bool Horizontal = FOrientering == loVandret;
    const int Start = Horizontal ? R.Top : R.Left;
    const int Span = Horizontal ? R.Bottom - R.Top : R.Right - R.Left;
    const int A = Horizontal ? R.Left : R.Top;
    const int B = Horizontal ? R.Right : R.Bottom;
    const double Factor = FPixelLin ? 1.0 : (FakDim != 0 ? FakDim : double(Span) / (FInterval - 1));
    for (int V = FStartVal; V <= FSlutVal; ++V) {
        const int Length = TickLength(V);
        if (Length < 0)
            continue;
        const int Pos = Start + Trunc((V - FStartVal) * Factor);
        if (Pos > Start + Span + 1)
            continue;
        int From = A;
        if (FLinAlign == laBottom)
            From = B - Length;
        else if (FLinAlign == laCenter)
            From = A + Round((B - A + 1 - Length) / 2.0);
        if (Horizontal) {
            Can.MoveTo(From, Pos);
            Can.LineTo(From + Length, Pos);
        } else {
            Can.MoveTo(Pos, From);
            Can.LineTo(Pos, From + Length);
        }
    }
}
