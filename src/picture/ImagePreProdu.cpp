// Level 9: the colour sequence of the generators and the sweeps that place their elements.
#include "picture/ImageProdu.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Steps of a sweep stay below this, so that a coordinate plus a few steps fits an int.
constexpr int MaxSweepStep = 1 << 24;

int ClampByte(long long V)
{
    return static_cast<int>(std::clamp<long long>(V, 0, 255));
}

int TruncByte(double V)
{
    return ClampByte(Trunc(V));
}

// The drift of one channel: the part Percent of D, spread over Passes passes.
int Drift(int D, int Percent, long long Passes)
{
    return static_cast<int>(static_cast<long long>(D) * Percent / (Passes * 100));
}

int ColourNumber(int R, int G, int B)
{
    return R | (G << 8) | (B << 16);
}

void SplitColour(TColor C, int& R, int& G, int& B)
{
    const TColor Plain = ColorToRGB(C) & 0xFFFFFF;
    R = GetRValue(Plain);
    G = GetGValue(Plain);
    B = GetBValue(Plain);
}

} // namespace

TImagePreProdu::TImagePreProdu(QWidget* Parent)
    : TImageFile(Parent)
{
}

int TImagePreProdu::SweepStep() const
{
    return std::min(Frekvens(), MaxSweepStep);
}

void TImagePreProdu::InitProdu(long long Count)
{
    const long long Passes = static_cast<long long>(ProduAntal()) * (UseMellem() ? 2 : 1);
    // Two divisions in turn give the quotient of the product without overflowing it.
    RepAntal = Count / Passes / Frekvens();
    ProdAntal = Passes;
    if (RepAntal <= 0)
        RepAntal = 1;
    RepCount = -1;
    IntCount = 0;
    SplitColour(StartFarve, StartR, StartG, StartB);
    SplitColour(SlutFarve, SlutR, SlutG, SlutB);
    SplitColour(MellemFarve(), MelR, MelG, MelB);
    ComputeSteps();
    if (AnvendDybde()) {
        if (!UseMellem()) {
            RStart = Drift(SlutR - StartR, StartDybde(), ProdAntal);
            GStart = Drift(SlutG - StartG, StartDybde(), ProdAntal);
            BStart = Drift(SlutB - StartB, StartDybde(), ProdAntal);
        } else {
            RStart = Drift(MelR - StartR, StartDybde(), ProdAntal);
            GStart = Drift(MelG - StartG, StartDybde(), ProdAntal);
            BStart = Drift(MelB - StartB, StartDybde(), ProdAntal);
            RMel1 = Drift(StartR - MelR, MelDybde(), ProdAntal);
            GMel1 = Drift(StartG - MelG, MelDybde(), ProdAntal);
            BMel1 = Drift(StartB - MelB, MelDybde(), ProdAntal);
            RMel2 = Drift(SlutR - MelR, MelDybde(), ProdAntal);
            GMel2 = Drift(SlutG - MelG, MelDybde(), ProdAntal);
            BMel2 = Drift(SlutB - MelB, MelDybde(), ProdAntal);
        }
        RSlut = Drift(StartR - SlutR, SlutDybde(), ProdAntal);
        GSlut = Drift(StartG - SlutG, SlutDybde(), ProdAntal);
        BSlut = Drift(StartB - SlutB, SlutDybde(), ProdAntal);
    }
    NextCycle();
}

void TImagePreProdu::ComputeSteps()
{
    if (FarveMetode() == fmCol) {
        // Whole colour numbers: the sequence walks through the 24-bit number space.
        const double N = static_cast<double>(RepAntal);
        const int Start = ColourNumber(StartR, StartG, StartB);
        const int Slut = ColourNumber(SlutR, SlutG, SlutB);
        const int Mel = ColourNumber(MelR, MelG, MelB);
        if (UseMellem()) {
            smR = (Mel - Start) / N;
            smG = (Slut - Mel) / N;
        } else {
            ssR = (Slut - Start) / N;
        }
        return;
    }
    const double D = static_cast<double>(std::max<long long>(1, RepAntal - 1));
    ssR = (SlutR - StartR) / D;
    ssG = (SlutG - StartG) / D;
    ssB = (SlutB - StartB) / D;
    if (UseMellem()) {
        smR = (MelR - StartR) / D;
        smG = (MelG - StartG) / D;
        smB = (MelB - StartB) / D;
        msR = (SlutR - MelR) / D;
        msG = (SlutG - MelG) / D;
        msB = (SlutB - MelB) / D;
    }
}

void TImagePreProdu::ApplyDrift()
{
    StartR = ClampByte(StartR + RStart);
    StartG = ClampByte(StartG + GStart);
    StartB = ClampByte(StartB + BStart);
    SlutR = ClampByte(SlutR + RSlut);
    SlutG = ClampByte(SlutG + GSlut);
    SlutB = ClampByte(SlutB + BSlut);
    if (UseMellem()) {
        const bool Odd = IntCount % 2 == 1;
        MelR = ClampByte(MelR + (Odd ? RMel1 : RMel2));
        MelG = ClampByte(MelG + (Odd ? GMel1 : GMel2));
        MelB = ClampByte(MelB + (Odd ? BMel1 : BMel2));
    } else {
        SplitColour(MellemFarve(), MelR, MelG, MelB);
    }
    ComputeSteps();
}

void TImagePreProdu::NextCycle()
{
    if (AnvendDybde() && IntCount != 0)
        ApplyDrift();
    IntCount = IntCount >= 4 ? 1 : IntCount + 1;
    const bool Odd = IntCount % 2 == 1;
    switch (FarveMetode()) {
    case fmRandom: {
        const bool ToMiddle = IntCount == 1 || IntCount == 4;
        int AR = StartR, AG = StartG, AB = StartB;
        int BR = SlutR, BG = SlutG, BB = SlutB;
        if (UseMellem()) {
            if (ToMiddle) {
                BR = MelR, BG = MelG, BB = MelB;
            } else {
                AR = MelR, AG = MelG, AB = MelB;
            }
        }
        IntR = std::abs(AR - BR), IntG = std::abs(AG - BG), IntB = std::abs(AB - BB);
        MinR = std::min(AR, BR), MinG = std::min(AG, BG), MinB = std::min(AB, BB);
        break;
    }
    case fmInterval:
    case fmRanInt:
        if (UseMellem()) {
            switch (IntCount) {
            case 1:
                Rpos = StartR, Gpos = StartG, Bpos = StartB;
                Rif = smR, Gif = smG, Bif = smB;
                break;
            case 2:
                Rpos = MelR, Gpos = MelG, Bpos = MelB;
                Rif = msR, Gif = msG, Bif = msB;
                break;
            case 3:
                Rpos = SlutR, Gpos = SlutG, Bpos = SlutB;
                Rif = -msR, Gif = -msG, Bif = -msB;
                break;
            default:
                Rpos = MelR, Gpos = MelG, Bpos = MelB;
                Rif = -smR, Gif = -smG, Bif = -smB;
                break;
            }
        } else if (Odd) {
            Rpos = StartR, Gpos = StartG, Bpos = StartB;
            Rif = ssR, Gif = ssG, Bif = ssB;
        } else {
            Rpos = SlutR, Gpos = SlutG, Bpos = SlutB;
            Rif = -ssR, Gif = -ssG, Bif = -ssB;
        }
        posR = Rpos, posG = Gpos, posB = Bpos;
        break;
    case fmCol: {
        const int Start = ColourNumber(StartR, StartG, StartB);
        const int Slut = ColourNumber(SlutR, SlutG, SlutB);
        const int Mel = ColourNumber(MelR, MelG, MelB);
        if (UseMellem()) {
            switch (IntCount) {
            case 1:
                posR = Start, Rif = smR;
                break;
            case 2:
                posR = Mel, Rif = smG;
                break;
            case 3:
                posR = Slut, Rif = -smG;
                break;
            default:
                posR = Mel, Rif = -smR;
                break;
            }
        } else if (Odd) {
            posR = Start, Rif = ssR;
        } else {
            posR = Slut, Rif = -ssR;
        }
        break;
    }
    }
}

TColor TImagePreProdu::NextColour()
{
    ++RepCount;
    if (RepCount == RepAntal) {
        NextCycle();
        RepCount = 0;
    }
    switch (FarveMetode()) {
    case fmRandom:
        return RGB(MinR + Random(IntR), MinG + Random(IntG), MinB + Random(IntB));
    case fmInterval: {
        const TColor Result = RGB(Rpos, Gpos, Bpos);
        StepColours(1);
        return Result;
    }
    case fmRanInt:
        StepColours(1);
        return RGB(Random(IntR), Random(IntG), Random(IntB));
    case fmCol:
        StepColours(1);
        return std::clamp(Round(posR), 0, 0xFFFFFF);
    }
    return StartFarve;
}

void TImagePreProdu::StepColours(long long Count)
{
    // A short run is taken a step at a time, exactly as its elements would take it; a long
    // one (only elements that cannot reach the picture are skipped that far) in one product.
    constexpr long long ExactSteps = 4096;
    const auto Walk = [Count](double& Pos, double Increment) {
        if (Count <= ExactSteps)
            for (long long I = 0; I < Count; ++I)
                Pos += Increment;
        else
            Pos += static_cast<double>(Count) * Increment;
    };
    switch (FarveMetode()) {
    case fmRandom:
        break;
    case fmInterval:
        Walk(posR, Rif), Walk(posG, Gif), Walk(posB, Bif);
        Rpos = TruncByte(posR), Gpos = TruncByte(posG), Bpos = TruncByte(posB);
        break;
    case fmRanInt:
        Walk(posR, Rif), Walk(posG, Gif), Walk(posB, Bif);
        IntR = TruncByte(posR), IntG = TruncByte(posG), IntB = TruncByte(posB);
        break;
    case fmCol:
        Walk(posR, Rif);
        break;
    }
}

void TImagePreProdu::SkipColours(long long Count)
{
    if (Count <= 0)
        return;
    const long long LeftInInterval = RepAntal - 1 - RepCount;
    if (Count <= LeftInInterval) {
        StepColours(Count);
        RepCount += Count;
        return;
    }
    // The rest begins new intervals of RepAntal elements each; only the last one's steps count.
    const long long Rest = Count - LeftInInterval;
    const long long Intervals = (Rest - 1) / RepAntal + 1;
    const long long InLast = Rest - (Intervals - 1) * RepAntal;
    SkipIntervals(Intervals);
    RepCount = InLast - 1;
    StepColours(InLast);
}

void TImagePreProdu::SkipIntervals(long long Count)
{
    // An interval's colours depend on its place in the round of four and on the colours the
    // drift has reached; once a round leaves those as they were, every later round does too.
    std::array<int, 9> RoundStart {};
    for (long long I = 0; I < Count; ++I) {
        if (I % 4 == 0) {
            const std::array<int, 9> Now { StartR, StartG, StartB, SlutR, SlutG, SlutB, MelR, MelG, MelB };
            if (I > 0 && Now == RoundStart) {
                // Whole rounds change nothing more; at least one interval is begun for its start.
                for (long long J = 0, Left = 4 + (Count - I) % 4; J < Left; ++J)
                    NextCycle();
                return;
            }
            RoundStart = Now;
        }
        NextCycle();
    }
}

void TImagePreProdu::InitFigure(int Type)
{
    IsDoneX = false;
    IsDoneY = false;
    ValX = X2 - 1;
    ValY = Y2 - 1;
    switch (Type) {
    case 1: // a vertical line at the left
        Fx1 = X1, Fy1 = Y1, Fx2 = X1, Fy2 = Y2;
        break;
    case 2: // a horizontal line at the top
        Fx1 = X1, Fy1 = Y1, Fx2 = X2, Fy2 = Y1;
        break;
    case 3: // diagonals from the top-left corner
        Fx1 = X1 - 1, Fy1 = Y1, Fx2 = X1 - 1, Fy2 = Y1;
        break;
    case 4: // diagonals from the top-right corner
        Fx1 = X2, Fy1 = Y1, Fx2 = X2, Fy2 = Y1;
        break;
    case 5: // the whole area, shrinking towards the centre point
        Fx1 = X1, Fy1 = Y1, Fx2 = X2, Fy2 = Y2;
        break;
    case 6: // from the top-left corner of the border to the centre point
        Fx1 = X1, Fy1 = Y1, Fx2 = FCentX, Fy2 = FCentY;
        BorderSide = 0;
        break;
    case 7: // from the circle to the centre point
        FVinkel = StartGrad();
        PointOnCircle();
        break;
    case 10: // the centre point, growing to the area
        Fx1 = FCentX, Fy1 = FCentY, Fx2 = FCentX, Fy2 = FCentY;
        SlutX1 = X1, SlutY1 = Y1, SlutX2 = X2, SlutY2 = Y2;
        break;
    default:
        break;
    }
}

void TImagePreProdu::PointOnCircle()
{
    const TPoint P = CirclePoint(FVinkel);
    Fx1 = P.X;
    Fy1 = P.Y;
    Fx2 = FCentX;
    Fy2 = FCentY;
}

TPoint TImagePreProdu::CirclePoint(long long Vinkel) const
{
    // Steps a whole circle apart are the same angle, however far from StartGrad.
    const long long Steps = Grader();
    const long long InCircle = (Vinkel % Steps + Steps) % Steps;
    const double A = static_cast<double>(InCircle) * 2 * std::numbers::pi / static_cast<double>(Steps);
    return Point(RCentX + Round(std::cos(A) * FRadius), RCentY - Round(std::sin(A) * FRadius));
}

void TImagePreProdu::NextFigure(int Type)
{
    const int F = SweepStep();
    switch (Type) {
    case 1:
        Fx1 += F, Fx2 += F;
        break;
    case 2:
        Fy1 += F, Fy2 += F;
        break;
    case 3:
    case 4:
        // The first point runs along the top edge, then down the side; the second down
        // the near side, then along the bottom edge.
        if (IsDoneX) {
            Fy1 += F;
        } else {
            Fx1 += Type == 3 ? F : -F;
            IsDoneX = Type == 3 ? Fx1 >= ValX : Fx1 <= X1;
        }
        if (IsDoneY) {
            Fx2 += Type == 3 ? F : -F;
        } else {
            Fy2 += F;
            IsDoneY = Fy2 > ValY;
        }
        break;
    case 5:
        Fx1 = std::min(Fx1 + F, FCentX);
        Fx2 = std::max(Fx2 - F, FCentX);
        Fy1 = std::min(Fy1 + F, FCentY);
        Fy2 = std::max(Fy2 - F, FCentY);
        break;
    case 6:
        WalkBorder(F);
        break;
    case 7:
        FVinkel += F;
        PointOnCircle();
        break;
    case 10:
        Fx1 = std::max(Fx1 - F, SlutX1);
        Fy1 = std::max(Fy1 - F, SlutY1);
        Fx2 = std::min(Fx2 + F, SlutX2);
        Fy2 = std::min(Fy2 + F, SlutY2);
        break;
    default:
        break;
    }
}

// One step clockwise along the border of the area. Each corner turns the walk onto the next
// side; a side that is too short to take a step turns it again at once, so that the walk
// ends (above the top-left corner) for every area, also one pixel high or wide.
void TImagePreProdu::WalkBorder(int F)
{
    switch (BorderSide) {
    case 0:
        Fx1 += F;
        if (Fx1 > ValX) {
            Fx1 = ValX;
            TurnDown(F);
        }
        break;
    case 1:
        Fy1 += F;
        if (Fy1 > ValY) {
            Fy1 = ValY;
            TurnLeft(F);
        }
        break;
    case 2:
        Fx1 -= F;
        if (Fx1 < X1) {
            Fx1 = X1;
            TurnUp(F);
        }
        break;
    default:
        Fy1 -= F;
        if (Fy1 == Y1)
            Fy1 -= F;
        break;
    }
}

void TImagePreProdu::TurnDown(int F)
{
    BorderSide = 1;
    Fy1 += F;
    if (Fy1 > ValY) {
        Fy1 = ValY;
        TurnLeft(F);
    }
}

void TImagePreProdu::TurnLeft(int F)
{
    BorderSide = 2;
    Fx1 -= F;
    if (Fx1 < X1) {
        Fx1 = X1;
        TurnUp(F);
    }
}

void TImagePreProdu::TurnUp(int F)
{
    BorderSide = 3;
    Fy1 -= F;
    if (Fy1 == Y1)
        Fy1 -= F;
}
