// Level 10: the ten generators, each run as prepare, draw on the object layer, place.
#include "picture/ImageProdu.h"

#include "picture/ToolTable.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <optional>
#include <unordered_set>

namespace {

// The working rectangle is kept within this distance of the origin while a generator runs,
// so that no coordinate of its elements overflows.
constexpr int MaxCoordinate = 1 << 24;

int LimitCoordinate(long long V)
{
    return static_cast<int>(std::clamp<long long>(V, -MaxCoordinate, MaxCoordinate));
}

// Division by a positive D rounding down, and up.
long long FloorDiv(long long N, long long D)
{
    return N / D - (N % D < 0 ? 1 : 0);
}

long long CeilDiv(long long N, long long D)
{
    return N / D + (N % D > 0 ? 1 : 0);
}

} // namespace

TImageProdu::TImageProdu(QWidget* Parent)
    : TImagePreProdu(Parent)
{
}

bool TImageProdu::IsProduTool(int Nr)
{
    return ToolInfo(Nr).Generator;
}

void TImageProdu::Produ(int Nr)
{
    if (!IsProduTool(Nr) || Picture().Empty())
        return;
    THourglass Wait;
    ProduPrepare(Nr);
    switch (Nr) {
    case 50:
        ColourLine();
        break;
    case 60:
        PixelSweep();
        break;
    case 61:
        LineSweep();
        break;
    case 62:
        AreaShapes(false);
        break;
    case 63:
        ZoomShapes(false);
        break;
    case 64:
        RectangleFan();
        break;
    case 65:
        Functions();
        break;
    case 70:
        AreaShapes(true);
        break;
    case 71:
        ZoomShapes(true);
        break;
    default:
        CircleFan();
        break;
    }
    ProduFinish(Nr);
}

void TImageProdu::ProduPrepare(int Nr)
{
    // The multi-colour line keeps its end points as they are.
    if (Nr != 50)
        NormaliseFocus();
    X1 = LimitCoordinate(X1);
    Y1 = LimitCoordinate(Y1);
    X2 = LimitCoordinate(X2);
    Y2 = LimitCoordinate(Y2);
    Bredde = X2 - X1;
    Hojde = Y2 - Y1;
    StartFarve = PenColor();
    SlutFarve = BrushColor();
    RCentX = X1 + Bredde / 2;
    RCentY = Y1 + Hojde / 2;
    FCentX = LimitCoordinate(X1 + static_cast<long long>(Bredde) * CentrumX() / 100);
    FCentY = LimitCoordinate(Y1 + static_cast<long long>(Hojde) * CentrumY() / 100);
    FRadius = Bredde < Hojde ? Bredde - Bredde / 2 : Hojde - Hojde / 2;
    StartMeta(false);
    FCan = &MetaBitmap.Canvas();
}

void TImageProdu::ProduFinish(int Nr)
{
    Canvas().Pen().SetColor(StartFarve);
    Canvas().Brush().SetColor(SlutFarve);
    SetMetaTrans(true);
    if (Nr == 50)
        GrowFocusByPen();
    PlaceMeta();
    SetModified(true);
    FCan = nullptr;
}

long long TImageProdu::CountingDistance() const
{
    const long long L = static_cast<long long>(FCentX) - X1 + 1;
    const long long R = Bredde - L;
    const long long T = static_cast<long long>(FCentY) - Y1 + 1;
    const long long B = Hojde - T;
    return MinColDim() ? std::min({ L, R, T, B }) : std::max({ L, R, T, B });
}

// 50: elements along the line from (X1, Y1) to (X2, Y2) at the coordinates divisible by
// Frekvens, walked along the longer direction.
void TImageProdu::ColourLine()
{
    const int DX = X2 - X1;
    const int DY = Y2 - Y1;
    const double K = DX == 0 ? 0.0 : static_cast<double>(DY) / DX;
    const double B = Y1 - X1 * K;
    InitProdu(std::max(std::abs(DX), std::abs(DY)));
    const int W = FCan->Pen().Width();
    FCan->Pen().SetWidth(1);
    const int F = Frekvens();
    const bool AlongY = std::abs(DX) < std::abs(DY);
    const int From = AlongY ? Y1 : X1;
    const int To = AlongY ? Y2 : X2;
    // Walking up the end is left out; walking down it is included.
    const int Dir = From < To ? 1 : -1;
    const int Stop = From < To ? To : To - 1;
    for (int C = From; C != Stop; C += Dir) {
        if (C % F != 0)
            continue;
        if (AlongY)
            ColourLineElement(K == 0 ? X1 : Round((C - B) / K), C, W, NextColour());
        else
            ColourLineElement(C, Round(C * K + B), W, NextColour());
    }
    FCan->Pen().SetWidth(W);
    NormaliseFocus();
}

void TImageProdu::ColourLineElement(int X, int Y, int W, TColor Colour)
{
    if (W == 1) {
        FCan->SetPixels(X, Y, Colour);
        return;
    }
    const int H = (W - 1) / 2;
    FCan->Brush().SetColor(Colour);
    FCan->Pen().SetColor(Colour);
    const TRect R = Rect(X + H - W + 1, Y + H - W + 1, X + H + 1, Y + H + 1);
    if (FadeStregType() == ftElipse)
        FCan->Ellipse(R);
    else
        FCan->Rectangle(R);
}

// 60: every pixel of the area in its own colour, swept by RepRetning.
void TImageProdu::PixelSweep()
{
    InitProdu(static_cast<long long>(Bredde) * Hojde);
    const int F = SweepStep();
    const int Cross = F == 1 ? 2 : F;
    switch (RepRetning()) {
    case rrLodret:
        PixelSweepPass(1, F);
        break;
    case rrVandret:
        PixelSweepPass(2, F);
        break;
    case rrKryds:
        PixelSweepPass(1, F);
        PixelSweepPass(2, Cross);
        break;
    case rrDia1:
        PixelSweepPass(3, F);
        break;
    case rrDia2:
        PixelSweepPass(4, F);
        break;
    case rrDiaKryds:
        PixelSweepPass(3, F);
        PixelSweepPass(4, Cross);
        break;
    }
}

void TImageProdu::PixelSweepPass(int Type, int F)
{
    const int Saved = FFrekvens;
    FFrekvens = F;
    InitFigure(Type);
    const auto Going = [this, Type] { return Type == 1 ? Fx1 <= ValX : Fy1 <= ValY; };
    while (Going()) {
        PixelLine(F);
        NextFigure(Type);
    }
    FFrekvens = Saved;
}

// The pixels every F steps from (Fx1, Fy1) towards (Fx2, Fy2), both ends included.
void TImageProdu::PixelLine(int F)
{
    const int DirX = Fx2 < Fx1 ? -1 : 1;
    const int DirY = Fy2 < Fy1 ? -1 : 1;
    const long long LenX = std::abs(static_cast<long long>(Fx2) - Fx1);
    const long long LenY = std::abs(static_cast<long long>(Fy2) - Fy1);
    long long Steps;
    int StepX = 0;
    int StepY = 0;
    if (Fx1 == Fx2) {
        Steps = LenY / F;
        StepY = DirY * F;
    } else if (Fy1 == Fy2) {
        Steps = LenX / F;
        StepX = DirX * F;
    } else {
        Steps = std::min(LenX, LenY) / F;
        StepX = DirX * F;
        StepY = DirY * F;
    }
    for (long long I = 0; I <= Steps; ++I)
        FCan->SetPixels(static_cast<int>(Fx1 + I * StepX), static_cast<int>(Fy1 + I * StepY), NextColour());
}

// 61: lines across the area, swept by RepRetning; each pass starts the colours again.
void TImageProdu::LineSweep()
{
    const long long Diagonal = static_cast<long long>(Bredde) + Hojde;
    switch (RepRetning()) {
    case rrLodret:
        LineSweepPass(1, Bredde, X2);
        break;
    case rrVandret:
        LineSweepPass(2, Hojde, Y2);
        break;
    case rrKryds:
        LineSweepPass(1, Bredde, X2);
        LineSweepPass(2, Hojde, Y2);
        break;
    case rrDia1:
        LineSweepPass(3, Diagonal, Y2);
        break;
    case rrDia2:
        LineSweepPass(4, Diagonal, Y2);
        break;
    case rrDiaKryds:
        LineSweepPass(3, Diagonal, Y2);
        LineSweepPass(4, Diagonal, Y2);
        break;
    }
}

void TImageProdu::LineSweepPass(int Type, long long Count, int Limit)
{
    InitProdu(Count);
    InitFigure(Type);
    const auto Going = [&] { return Type == 1 ? Fx1 < Limit : Fy1 < Limit; };
    while (Going()) {
        FCan->Pen().SetColor(NextColour());
        FCan->MoveTo(Fx1, Fy1);
        FCan->LineTo(Fx2, Fy2);
        NextFigure(Type);
    }
}

// 62 and 70: filled shapes shrinking from the area towards the centre point.
void TImageProdu::AreaShapes(bool Ellipses)
{
    InitProdu(CountingDistance());
    InitFigure(5);
    while (Fx1 < Fx2 && Fy1 < Fy2) {
        const TColor Colour = NextColour();
        FCan->Pen().SetColor(Colour);
        FCan->Brush().SetColor(Colour);
        if (Ellipses)
            FCan->Ellipse(Fx1, Fy1, Fx2, Fy2);
        else
            FCan->Rectangle(Fx1, Fy1, Fx2, Fy2);
        NextFigure(5);
    }
}

// 63 and 71: hollow shapes growing from the centre point to the whole area.
void TImageProdu::ZoomShapes(bool Ellipses)
{
    const TBrushStyle SavedStyle = FCan->Brush().Style();
    const int SavedWidth = FCan->Pen().Width();
    FCan->Brush().SetStyle(bsClear);
    if (Ellipses && SavedWidth < 2)
        FCan->Pen().SetWidth(2);
    InitProdu(CountingDistance() + (Ellipses ? 2 : 0));
    InitFigure(10);
    const auto Draw = [&] {
        FCan->Pen().SetColor(NextColour());
        if (Ellipses)
            FCan->Ellipse(Fx1, Fy1, Fx2, Fy2);
        else
            FCan->Rectangle(Fx1, Fy1, Fx2, Fy2);
    };
    while (Fx1 > SlutX1 || Fy1 > SlutY1 || Fx2 < SlutX2 || Fy2 < SlutY2) {
        Draw();
        NextFigure(10);
    }
    Draw();
    FCan->Brush().SetStyle(SavedStyle);
    FCan->Pen().SetWidth(SavedWidth);
}

// 64: lines from every border point, clockwise from the top-left corner, to the centre point.
void TImageProdu::RectangleFan()
{
    InitProdu(2LL * Bredde + 2LL * Hojde - 4);
    InitFigure(6);
    while (Fy1 >= Y1) {
        FCan->Pen().SetColor(NextColour());
        FCan->MoveTo(Fx1, Fy1);
        FCan->LineTo(FCentX, FCentY);
        NextFigure(6);
    }
}

// 80: lines from the circle around the area's middle to the centre point, step by step
// from StartGrad to SlutGrad of Grader steps per full circle.
void TImageProdu::CircleFan()
{
    const int SavedWidth = FCan->Pen().Width();
    if (SavedWidth < 2)
        FCan->Pen().SetWidth(2);
    InitProdu(Grader());
    InitFigure(7);
    const long long F = SweepStep();
    const long long Steps = FVinkel <= SlutGrad() ? (SlutGrad() - FVinkel) / F + 1 : 0;
    long long Taken = 0;
    for (const long long Step : FanStepsShown(Steps)) {
        SkipColours(Step - Taken);
        Taken = Step + 1;
        FVinkel = StartGrad() + Step * F;
        const TPoint P = CirclePoint(FVinkel);
        FCan->Pen().SetColor(NextColour());
        FCan->MoveTo(P.X, P.Y);
        FCan->LineTo(FCentX, FCentY);
    }
    FCan->Pen().SetWidth(SavedWidth);
}

// A step's line runs from its point on the circle to the centre point, so a step whose point a
// later step lands on again is drawn over by that step's line, pixel for pixel: only the last
// step on each point shows. Steps a whole number of circles apart land on the same point, and
// runs of neighbouring steps often do; both are passed over without being looked at one by one.
std::vector<long long> TImageProdu::FanStepsShown(long long Steps) const
{
    const long long Circle = Grader();
    const long long F = SweepStep();
    const long long Turn = F % Circle;
    // After Period steps the angles come round again.
    const long long Period = Circle / std::gcd(Turn, Circle);
    // How far back a run of steps can be followed before its angles go round the circle.
    const long long Along = std::min(Turn, Circle - Turn);
    const long long MaxBack = Along == 0 ? Steps : (Circle - 1) / Along;
    const auto PointOf = [&](long long Step) { return CirclePoint(StartGrad() + Step * F); };
    std::unordered_set<long long> Seen;
    std::vector<long long> Shown;
    const long long First = std::max(0LL, Steps - Period);
    for (long long Step = Steps - 1; Step >= First;) {
        const TPoint P = PointOf(Step);
        if (Seen.insert((static_cast<long long>(P.X) << 32) ^ static_cast<std::uint32_t>(P.Y)).second)
            Shown.push_back(Step);
        // The run of steps before this one on the same point: gallop back, then halve.
        const long long Limit = std::min(Step - First, MaxBack);
        long long Same = 0;
        long long Different = -1;
        for (long long Jump = 1; Same < Limit; Jump *= 2) {
            const long long Try = std::min(Same + Jump, Limit);
            if (PointOf(Step - Try) != P) {
                Different = Try;
                break;
            }
            Same = Try;
        }
        while (Different > Same + 1) {
            const long long Middle = Same + (Different - Same) / 2;
            (PointOf(Step - Middle) == P ? Same : Different) = Middle;
        }
        Step -= Same + 1;
    }
    std::reverse(Shown.begin(), Shown.end());
    return Shown;
}

// 65: curves of the function, F pixels apart, along rows, columns or both.
void TImageProdu::Functions()
{
    const int F = SweepStep();
    const int Cross = F == 1 ? 2 : F;
    const int Saved = FFrekvens;
    switch (RepRetning()) {
    case rrVandret:
    case rrDia2:
        FunctionCurves(F, true);
        break;
    case rrLodret:
    case rrDia1:
        FunctionCurves(F, false);
        break;
    case rrKryds:
        FunctionCurves(F, false);
        FFrekvens = Cross;
        FunctionCurves(Cross, true);
        break;
    case rrDiaKryds:
        FunctionCurves(F, true);
        FFrekvens = Cross;
        FunctionCurves(Cross, false);
        break;
    }
    FFrekvens = Saved;
}

// The curve's offset at Position of the walking coordinate; none at a pole of the tangent or
// the cotangent.
std::optional<int> TImageProdu::CurvePoint(int Position) const
{
    const double T = Position * std::numbers::pi / FunkBredde();
    const double H = FunkHojde();
    switch (Funktion()) {
    case ftSinus:
        return Round(H * std::sin(T));
    case ftCosinus:
        return Round(H * std::cos(T));
    case ftTangens:
    case ftCotangens: {
        const int S = Round(std::sin(T) * 100000);
        const int C = Round(std::cos(T) * 100000);
        const int Over = Funktion() == ftTangens ? S : C;
        const int Under = Funktion() == ftTangens ? C : S;
        if (Under == 0)
            return std::nullopt;
        return Round(H * Over / Under);
    }
    }
    return std::nullopt;
}

// The value the walk holds after Position when it started at First with the value Start: at a
// pole the walk keeps the value before it, so that the curve stays level for that step. Poles
// repeat every FunkBredde positions in short runs, so a position that is none lies within two
// periods, or there is none at all.
int TImageProdu::CurveAfter(long long Position, long long First, int Start) const
{
    const long long Stop = std::max(First, Position - 2LL * FunkBredde() - 2);
    for (long long P = Position; P >= Stop; --P)
        if (const std::optional<int> V = CurvePoint(static_cast<int>(P)))
            return *V;
    return Start;
}

// Curves along rows (AlongRows) or columns: the walking coordinate runs along the area, the
// offset across it. Curve g runs F x g pixels from a start 8 pixels before the area, each point
// moved by the curve value of the position before it; the first point of a curve takes the
// last value of the curve before (for the first curve, none). Only points inside the area are
// plotted, so only the curves and positions that can reach the part of the area on the picture
// are walked: a point's offset is F x g plus a term of its position alone, so each position
// shows one run of consecutive curves, and the colour sequence passes over the curves between.
void TImageProdu::FunctionCurves(int F, bool AlongRows)
{
    const long long FH = FunkHojde();
    const long long WalkFirst = AlongRows ? X1 : Y1;
    const long long WalkEnd = AlongRows ? X2 : Y2;
    const long long Across = AlongRows ? Y1 : X1;
    const long long AcrossEnd = AlongRows ? Y2 : X2;
    const long long Span = (AcrossEnd - 1 + 2 * FH) - Across;
    const long long A = Across - 8;
    const long long N = Span / F + 8;
    InitProdu(Span + FH);
    const long long LayerWalk = AlongRows ? MetaBitmap.Width() : MetaBitmap.Height();
    const long long LayerAcross = AlongRows ? MetaBitmap.Height() : MetaBitmap.Width();
    const long long From = std::max(WalkFirst, 0LL);
    const long long To = std::min(WalkEnd, LayerWalk);
    const long long Low = std::max(Across, 0LL);
    const long long High = std::min(AcrossEnd, LayerAcross);
    if (From >= To || Low >= High)
        return;
    const auto Plot = [&](long long Walk, long long Offset) {
        if (Offset >= Low && Offset < High)
            FCan->SetPixels(static_cast<int>(AlongRows ? Walk : Offset),
                static_cast<int>(AlongRows ? Offset : Walk), PixelFarve);
    };
    // The value at the last position, which every curve after the first starts with.
    const int Last = CurveAfter(WalkEnd - 1, WalkFirst, 0);
    // The first curve: its first point lies FH before the start, its others on the values
    // of a walk that started with 0.
    PixelFarve = NextColour();
    int First = CurveAfter(From - 2, WalkFirst, 0);
    int Later = CurveAfter(From - 2, WalkFirst, Last);
    struct TRun
    {
        long long FirstCurve;
        long long LastCurve;
        long long Offset; // the point of curve g at this position lies at F x g + Offset
        long long Walk;
    };
    std::vector<TRun> Runs;
    for (long long P = From; P < To; ++P) {
        long long Offset;
        if (P == WalkFirst) {
            Plot(P, Across - FH);
            Offset = A - Last - FH - F;
        } else {
            const std::optional<int> Before = CurvePoint(static_cast<int>(P - 1));
            First = Before.value_or(First);
            Later = Before.value_or(Later);
            Plot(P, F + A - First - FH);
            Offset = A - Later - FH;
        }
        // Curves 2 to N whose point here lies inside Low..High - 1.
        const long long FirstCurve = std::max(2LL, CeilDiv(Low - Offset, F));
        const long long LastCurve = std::min(N, FloorDiv(High - 1 - Offset, F));
        if (FirstCurve <= LastCurve)
            Runs.push_back({ FirstCurve, LastCurve, Offset, P });
    }
    // The curves in order, each with its colour, at the positions where they show.
    std::sort(
        Runs.begin(), Runs.end(), [](const TRun& L, const TRun& R) { return L.FirstCurve < R.FirstCurve; });
    std::vector<TRun> Showing;
    std::size_t Next = 0;
    long long Curve = 2; // the next curve whose colour is still to come
    while (Next < Runs.size() || !Showing.empty()) {
        if (Showing.empty() && Runs[Next].FirstCurve > Curve) {
            SkipColours(Runs[Next].FirstCurve - Curve);
            Curve = Runs[Next].FirstCurve;
        }
        while (Next < Runs.size() && Runs[Next].FirstCurve == Curve)
            Showing.push_back(Runs[Next++]);
        PixelFarve = NextColour();
        for (const TRun& Run : Showing)
            Plot(Run.Walk, F * Curve + Run.Offset);
        std::erase_if(Showing, [Curve](const TRun& Run) { return Run.LastCurve == Curve; });
        ++Curve;
    }
}
