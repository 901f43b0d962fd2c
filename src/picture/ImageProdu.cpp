// Level 10: the ten generators, each run as prepare, draw on the object layer, place.
#include "picture/ImageProdu.h"

#include "picture/ToolTable.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The working rectangle is kept within this distance of the origin while a generator runs,
// so that no coordinate of its elements overflows.
constexpr int MaxCoordinate = 1 << 24;

int LimitCoordinate(long long V)
{
    return static_cast<int>(std::clamp<long long>(V, -MaxCoordinate, MaxCoordinate));
}

bool Inside(long long X, long long Y, int Left, int Top, int Right, int Bottom)
{
    return X >= Left && X < Right && Y >= Top && Y < Bottom;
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
    while (FVinkel <= SlutGrad()) {
        FCan->Pen().SetColor(NextColour());
        FCan->MoveTo(Fx1, Fy1);
        FCan->LineTo(Fx2, Fy2);
        NextFigure(7);
    }
    FCan->Pen().SetWidth(SavedWidth);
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
        FunctionRows(F);
        break;
    case rrLodret:
    case rrDia1:
        FunctionColumns(F);
        break;
    case rrKryds:
        FunctionColumns(F);
        FFrekvens = Cross;
        FunctionRows(Cross);
        break;
    case rrDiaKryds:
        FunctionRows(F);
        FFrekvens = Cross;
        FunctionColumns(Cross);
        break;
    }
    FFrekvens = Saved;
}

// The curve's offset at Position of the walking coordinate. At a pole of the tangent or the
// cotangent the curve keeps the previous value, so that it stays level for that step.
int TImageProdu::CurveValue(int Position, int Previous) const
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
        return Under == 0 ? Previous : Round(H * Over / Under);
    }
    }
    return Previous;
}

// Curves along rows: row g runs F x g pixels below a start 8 rows above the area, each point
// lifted by the curve value of the column before it.
void TImageProdu::FunctionRows(int F)
{
    const long long FH = FunkHojde();
    const long long Last = X2 - 1LL;
    const long long Span = (Y2 - 1LL + 2 * FH) - Y1;
    const long long A = Y1 - 8LL;
    const long long N = Span / F + 8;
    InitProdu(Span + FH);
    long long Y = Y1;
    int V = 0;
    for (long long G = 1; G <= N; ++G) {
        PixelFarve = NextColour();
        for (long long X = X1; X <= Last; ++X) {
            if (Inside(X, Y - FH, X1, Y1, X2, Y2))
                FCan->SetPixels(static_cast<int>(X), static_cast<int>(Y - FH), PixelFarve);
            V = CurveValue(static_cast<int>(X), V);
            Y = F * G + A - V;
        }
    }
}

// Curves along columns: the rows' walk with x and y exchanged.
void TImageProdu::FunctionColumns(int F)
{
    const long long FH = FunkHojde();
    const long long Last = Y2 - 1LL;
    const long long Span = (X2 - 1LL + 2 * FH) - X1;
    const long long A = X1 - 8LL;
    const long long N = Span / F + 8;
    InitProdu(Span + FH);
    long long X = X1;
    int V = 0;
    for (long long G = 1; G <= N; ++G) {
        PixelFarve = NextColour();
        for (long long Y = Y1; Y <= Last; ++Y) {
            if (Inside(X - FH, Y, X1, Y1, X2, Y2))
                FCan->SetPixels(static_cast<int>(X - FH), static_cast<int>(Y), PixelFarve);
            V = CurveValue(static_cast<int>(Y), V);
            X = F * G + A - V;
        }
    }
}
