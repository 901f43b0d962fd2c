// Levels 9 to 11 of the picture editor control: the multi-colour generators. They fill a
// shape with many elements (pixels, lines, rectangles, ellipses, curves) whose colours run
// through a sequence built from the pen colour, the fill colour and a middle colour; the
// elements are drawn on the object layer, which is then placed on the picture.
#pragma once

#include "picture/ImageFile.h"

#include <cstdint>
#include <optional>
#include <vector>

// How the colours of the sequence are produced.
enum TFarveMet { fmRandom, fmInterval, fmRanInt, fmCol };
// The sweep direction of the area generators.
enum TRepRet { rrVandret, rrLodret, rrKryds, rrDia1, rrDia2, rrDiaKryds };
// The element shape of the multi-colour line with wide pens.
enum TFigType { ftRektangel, ftElipse };
// The curve of the function pattern.
enum TFunkType { ftSinus, ftCosinus, ftTangens, ftCotangens };

// Level 9: the settings of the generators, the colour sequence and the figure sweeps.
class TImagePreProdu : public TImageFile
{
public:
    explicit TImagePreProdu(QWidget* Parent = nullptr);

    VIMLO_PROPERTY(TColor, MellemFarve, 255)
    VIMLO_PROPERTY(bool, UseMellem, false)
    VIMLO_PROPERTY(TFarveMet, FarveMetode, fmRandom)
    VIMLO_PROPERTY(TRepRet, RepRetning, rrVandret)
    VIMLO_PROPERTY(TFigType, FadeStregType, ftRektangel)
    VIMLO_PROPERTY(int, CentrumX, 50)
    VIMLO_PROPERTY(int, CentrumY, 50)
    VIMLO_PROPERTY(bool, MinColDim, false)
    VIMLO_PROPERTY(int, StartGrad, 0)
    VIMLO_PROPERTY(int, SlutGrad, 399)
    VIMLO_PROPERTY(TFunkType, Funktion, ftSinus)
    VIMLO_PROPERTY(bool, AnvendDybde, false)
    VIMLO_PROPERTY(std::uint8_t, StartDybde, 50)
    VIMLO_PROPERTY(std::uint8_t, SlutDybde, 30)
    VIMLO_PROPERTY(std::uint8_t, MelDybde, 20)

    // These read back 1 after being set to 0 or less, so that no count divides by 0.
    int ProduAntal() const { return FProduAntal; }
    void SetProduAntal(int Value) { FProduAntal = AtLeastOne(Value); }
    int Frekvens() const { return FFrekvens; }
    void SetFrekvens(int Value) { FFrekvens = AtLeastOne(Value); }
    int FunkBredde() const { return FFunkBredde; }
    void SetFunkBredde(int Value) { FFunkBredde = AtLeastOne(Value); }
    int FunkHojde() const { return FFunkHojde; }
    void SetFunkHojde(int Value) { FFunkHojde = AtLeastOne(Value); }
    int Grader() const { return FGrader; }
    void SetGrader(int Value) { FGrader = AtLeastOne(Value); }

protected:
    static int AtLeastOne(int Value) { return Value < 1 ? 1 : Value; }

    // The colour sequence: InitProdu prepares it for a figure of Count elements, NextCycle
    // begins the next colour interval, NextColour gives the colour of the next element.
    void InitProdu(long long Count);
    void NextCycle();
    TColor NextColour();
    // Moves the sequence on by Count elements, as Count calls of NextColour would, but without
    // drawing the random colours of the elements passed over.
    void SkipColours(long long Count);

    // The figure sweeps: the start element of a sweep of the given type, and the next one.
    void InitFigure(int Type);
    void NextFigure(int Type);
    // Frekvens as the step of a sweep, bounded so that no coordinate overflows.
    int SweepStep() const;
    // The point of the circle fan's step at the angle Vinkel (of Grader per full circle).
    TPoint CirclePoint(long long Vinkel) const;

    int FProduAntal = 1;
    int FFrekvens = 1;
    int FFunkBredde = 20;
    int FFunkHojde = 20;
    int FGrader = 400;

    // The drawing target: the object layer's canvas while a generator runs.
    TCanvas* FCan = nullptr;
    TColor StartFarve = clBlack;
    TColor SlutFarve = clWhite;
    int FCentX = 0;
    int FCentY = 0;
    int RCentX = 0;
    int RCentY = 0;
    int FRadius = 0;
    long long FVinkel = 0;
    TColor PixelFarve = clBlack;

    // The sweep state: the element (Fx1, Fy1)-(Fx2, Fy2), the last column and row of the
    // area, the limits of the growing rectangles, and where the border walk is.
    bool IsDoneX = false;
    bool IsDoneY = false;
    int Fx1 = 0;
    int Fy1 = 0;
    int Fx2 = 0;
    int Fy2 = 0;
    int SlutX1 = 0;
    int SlutY1 = 0;
    int SlutX2 = 0;
    int SlutY2 = 0;
    int ValX = 0;
    int ValY = 0;

private:
    // Computes the steps of the current interval colours (per channel, or as colour numbers).
    void ComputeSteps();
    // Moves the positions of the current interval on by Count elements.
    void StepColours(long long Count);
    // Begins Count new intervals in turn.
    void SkipIntervals(long long Count);
    // Changes the interval colours by their drifts at the start of an interval.
    void ApplyDrift();
    void WalkBorder(int F);
    void TurnDown(int F);
    void TurnLeft(int F);
    void TurnUp(int F);
    void PointOnCircle();

    // Elements per colour interval, elements served in the current one, the interval
    // (1..4), and the number of intervals over the figure.
    long long RepAntal = 1;
    long long RepCount = -1;
    int IntCount = 0;
    long long ProdAntal = 1;

    int StartR = 0, StartG = 0, StartB = 0;
    int SlutR = 0, SlutG = 0, SlutB = 0;
    int MelR = 0, MelG = 0, MelB = 0;
    int RStart = 0, GStart = 0, BStart = 0;
    int RSlut = 0, GSlut = 0, BSlut = 0;
    int RMel1 = 0, GMel1 = 0, BMel1 = 0;
    int RMel2 = 0, GMel2 = 0, BMel2 = 0;
    double ssR = 0, ssG = 0, ssB = 0;
    double smR = 0, smG = 0, smB = 0;
    double msR = 0, msG = 0, msB = 0;
    int IntR = 0, IntG = 0, IntB = 0;
    int MinR = 0, MinG = 0, MinB = 0;
    int Rpos = 0, Gpos = 0, Bpos = 0;
    double Rif = 0, Gif = 0, Bif = 0;
    double posR = 0, posG = 0, posB = 0;

    // The side of the area the border walk is on: 0 top, 1 right, 2 bottom, 3 left.
    int BorderSide = 0;
};

// Level 10: the generators themselves, each run as prepare, draw, finish on the working
// rectangle (the line's end points for the multi-colour line).
class TImageProdu : public TImagePreProdu
{
public:
    explicit TImageProdu(QWidget* Parent = nullptr);

    // Whether Nr is one of the generators' tool numbers.
    static bool IsProduTool(int Nr);

protected:
    // Runs the generator of tool Nr on X1..Y2; other numbers do nothing.
    void Produ(int Nr);

private:
    void ProduPrepare(int Nr);
    void ProduFinish(int Nr);

    void ColourLine();
    void ColourLineElement(int X, int Y, int W, TColor Colour);
    void PixelSweep();
    void PixelSweepPass(int Type, int F);
    void PixelLine(int F);
    void LineSweep();
    void LineSweepPass(int Type, long long Count, int Limit);
    void AreaShapes(bool Ellipses);
    void ZoomShapes(bool Ellipses);
    void RectangleFan();
    void CircleFan();
    void Functions();
    void FunctionCurves(int F, bool AlongRows);
    std::optional<int> CurvePoint(int Position) const;
    int CurveAfter(long long Position, long long First, int Start) const;
    // The steps of the circle fan whose lines show in the end, in order.
    std::vector<long long> FanStepsShown(long long Steps) const;
    // The count the colour sequence of the centred shapes is spread over.
    long long CountingDistance() const;
};

// Level 11: the generators as tools: the current tool's generator run on the working
// rectangle, at the release of a stroke (after its rubber band is removed) and by
// auto-perform on the focus.
class TImageProduTool : public TImageProdu
{
public:
    explicit TImageProduTool(QWidget* Parent = nullptr);

protected:
    // Runs the generator of ToolNr on X1..Y2 when ToolNr is a generator; True when it ran.
    bool ProduTool();
};
