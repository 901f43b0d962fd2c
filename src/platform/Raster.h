// The canvas's own rasteriser: which pixels lines, wide pens, ellipses, arcs and polygons
// cover, and the painting of pixel runs by a pen mode. Pure pixel code on the scan lines of a
// 32-bit image. Coordinates are 64-bit and every loop is bounded by the clipped area, never by
// the size of the shape, so huge shapes neither overflow nor hang.
#pragma once

#include "platform/Graphics.h"

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Raster {

using Int = std::int64_t;

// Pens wider than this draw this wide (the program's pens are at most 255 pixels).
constexpr int MaxPenWidth = 4096;

struct TPointL
{
    Int X = 0;
    Int Y = 0;
    friend bool operator==(const TPointL&, const TPointL&) = default;
};

// Columns Left..Right-1 and rows Top..Bottom-1.
struct TArea
{
    Int Left = 0;
    Int Top = 0;
    Int Right = 0;
    Int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(Int X, Int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
};

TArea Intersect(const TArea& A, const TArea& B);
// The area grown by Before columns and rows on the left and top, After on the right and bottom.
TArea Grow(const TArea& A, Int Before, Int After);

// The pixels X0..X1 (inclusive) of row Y.
struct TSpan
{
    int Y;
    int X0;
    int X1;
};

// A set of pixels kept as row runs. Runs are clipped to the set's area when added, and may
// overlap until Normalise() sorts and merges them; after that every pixel is in one run.
class TSpanSet
{
public:
    explicit TSpanSet(const TArea& Clip);

    const TArea& Clip() const { return FClip; }
    void Add(Int Y, Int X0, Int X1);
    void Normalise();
    bool Empty() const { return FSpans.empty(); }
    const std::vector<TSpan>& Spans() const { return FSpans; }
    bool Contains(Int X, Int Y) const; // on a normalised set

private:
    TArea FClip;
    std::vector<TSpan> FSpans;
    bool FSorted = true;
};

// The pixels of the line from one point to another: one pixel per step along the longer axis,
// the other coordinate rounded to the nearest pixel with halves going to the smaller
// coordinate, so that the line covers the same pixels whichever end it starts from. Any
// pixel can be computed directly, which lets clipping skip straight to the visible steps.
class TLineWalk
{
public:
    TLineWalk(TPointL From, TPointL To);

    // Steps 0..Steps()-1 are the line without its end point; step Steps() is the end point.
    Int Steps() const { return FA; }
    // Narrows the steps First..Last-1 to those whose pixels lie in Area (Last <= First: none).
    void Clip(const TArea& Area, Int& First, Int& Last) const;

    // Calls Visit(X, Y, Step) for the steps First..Last-1 in order.
    template <typename TVisit> void Walk(Int First, Int Last, TVisit&& Visit) const
    {
        if (Last <= First)
            return;
        // A line of one point has A = 0 and only step 0.
        const Int TwoA = std::max<Int>(2 * FA, 1);
        const __int128 Start = static_cast<__int128>(First) * 2 * FB + FC;
        Int Q = static_cast<Int>(Start / TwoA);
        Int R = static_cast<Int>(Start % TwoA);
        for (Int I = First; I < Last; ++I) {
            const Int Major = FMajor0 + FMajorStep * I;
            const Int Minor = FMinor0 + FMinorStep * Q;
            if (FXMajor)
                Visit(Major, Minor, I);
            else
                Visit(Minor, Major, I);
            R += 2 * FB;
            if (R >= TwoA) {
                R -= TwoA;
                ++Q;
            }
        }
    }

private:
    bool FXMajor = true;
    Int FMajor0 = 0;
    Int FMinor0 = 0;
    Int FMajorStep = 1;
    Int FMinorStep = 1;
    Int FA = 0; // length along the major axis
    Int FB = 0; // length along the minor axis
    Int FC = 0; // rounding constant: minor offset of step i is (2 i B + C) div 2A
};

// The on/off pattern of a dashed or dotted one-pixel pen, counted in pixels along the path;
// every other style is solid.
class TDashPattern
{
public:
    explicit TDashPattern(TPenStyle Style);

    bool Solid() const { return FPeriod == 0; }
    bool On(Int Phase) const { return FPeriod == 0 || ((FBits >> (Phase % FPeriod)) & 1u) != 0; }

private:
    int FPeriod = 0;
    std::uint32_t FBits = 0;
};

// The pixels a wide pen covers around one pixel of its path: a disc of the pen's width,
// centred on the pixel for odd widths and on its top-left corner for even widths. Row Dy
// (-Above()..Below()) covers columns -Left(Dy)..Right(Dy).
class TPenDisc
{
public:
    explicit TPenDisc(int Width);

    int Width() const { return FWidth; }
    int Above() const { return FAbove; }
    int Below() const { return FWidth - 1 - FAbove; }
    int Left(int Dy) const { return FLeft[std::size_t(Dy + FAbove)]; }
    int Right(int Dy) const { return FRight[std::size_t(Dy + FAbove)]; }

private:
    int FWidth;
    int FAbove;
    std::vector<int> FLeft;
    std::vector<int> FRight;
};

// Gathers what a wide pen covers along one connected piece of path whose rows never go back
// (a line, one side of an ellipse): its cover is then one run per row, kept as the lowest and
// highest column, and Flush() hands those runs to the target set.
class TStroke
{
public:
    TStroke(const TPenDisc& Disc, TSpanSet& Target);

    // The path pixels X0..X1 of row Y, in path order.
    void Add(Int Y, Int X0, Int X1);
    // Ends the piece.
    void Flush();

private:
    const TPenDisc& FDisc;
    TSpanSet& FTarget;
    Int FTop;
    std::vector<Int> FLow;
    std::vector<Int> FHigh;
    Int FFirstRow;
    Int FLastRow;
};

// One row of a row shape's one-pixel outline: the row's run X0..X1, its left outline
// X0..LeftEnd and right outline RightStart..X1 (overlapping when the whole row is outline);
// the pixels between are the interior. The flags give the order in which the outline path
// passes the left run (going down) and the right run (going up).
struct TRowOutline
{
    Int X0;
    Int X1;
    Int LeftEnd;
    Int RightStart;
    bool LeftDescending;
    bool RightAscending;

    bool Whole() const { return LeftEnd + 1 >= RightStart; }
};

// A shape every row of which is one run, symmetric left to right and top to bottom, filling
// the box Left..Left+Width-1, Top..Top+Height-1 out to its edges: a rectangle (corners 0 x 0),
// an ellipse (corners as large as the box) or a rounded rectangle (quarter ellipses of the
// corner size at its corners).
class TRowShape
{
public:
    TRowShape(Int Left, Int Top, Int Width, Int Height, Int CornerWidth, Int CornerHeight);

    Int Left() const { return FLeft; }
    Int Top() const { return FTop; }
    Int Width() const { return FWidth; }
    Int Height() const { return FHeight; }

    // The run of row J (0 <= J < Height()), in image columns.
    void Row(Int J, Int& X0, Int& X1) const;
    // The one-pixel outline of row J: the pixels of the row not enclosed by the rows above and
    // below, so that the outline is closed and 8-connected.
    TRowOutline Outline(Int J) const;

private:
    Int Inset(Int J) const;

    Int FLeft;
    Int FTop;
    Int FWidth;
    Int FHeight;
    Int FCornerWidth;
    Int FCornerHeight;
};

// Calls Visit(Y, X0, X1, Descending, Side) for the runs of a row shape's outline in the rows
// FirstRow..LastRow (shape rows), cut to the columns MinX..MaxX, in path order: counter-
// clockwise on screen from the top, down the left half (Side 0), then up the right half
// (Side 1). Descending tells that the path passes the run from X1 to X0. Every outline pixel
// is in exactly one run.
template <typename TVisit>
void WalkOutlineRuns(const TRowShape& Shape, Int FirstRow, Int LastRow, Int MinX, Int MaxX, TVisit&& Visit)
{
    const Int Mid = Shape.Left() + Shape.Width() / 2;
    auto LeftRun = [&](const TRowOutline& O, Int& A, Int& B) {
        A = std::max(O.X0, MinX);
        B = std::min({ O.Whole() ? O.X1 : O.LeftEnd, Mid - 1, MaxX });
    };
    auto RightRun = [&](const TRowOutline& O, Int& A, Int& B) {
        A = std::max({ O.Whole() ? O.X0 : O.RightStart, Mid, MinX });
        B = std::min(O.X1, MaxX);
    };
    for (Int J = FirstRow; J <= LastRow; ++J) {
        const TRowOutline O = Shape.Outline(J);
        Int A, B;
        LeftRun(O, A, B);
        if (A <= B)
            Visit(Shape.Top() + J, A, B, O.LeftDescending, 0);
    }
    for (Int J = LastRow; J >= FirstRow; --J) {
        const TRowOutline O = Shape.Outline(J);
        Int A, B;
        RightRun(O, A, B);
        if (A <= B)
            Visit(Shape.Top() + J, A, B, !O.RightAscending, 1);
    }
}

// The same outline pixel by pixel: Visit(X, Y, Side).
template <typename TVisit>
void WalkOutline(const TRowShape& Shape, Int FirstRow, Int LastRow, Int MinX, Int MaxX, TVisit&& Visit)
{
    WalkOutlineRuns(
        Shape, FirstRow, LastRow, MinX, MaxX, [&](Int Y, Int X0, Int X1, bool Descending, int Side) {
            if (Descending)
                for (Int X = X1; X >= X0; --X)
                    Visit(X, Y, Side);
            else
                for (Int X = X0; X <= X1; ++X)
                    Visit(X, Y, Side);
        });
}

// The part of a full turn swept counter-clockwise (as seen on the screen) from the direction
// of one point to the direction of another, both seen from a centre given in half pixels
// (twice the coordinates). Both ends belong to the sweep; the same direction twice sweeps the
// whole turn.
class TSweep
{
public:
    TSweep(Int CentreX2, Int CentreY2, TPointL Start, TPointL End);

    bool Full() const { return FFull; }
    bool Contains(Int X, Int Y) const;
    // Whether the sweep is less than half a turn.
    bool LessThanHalf() const;

private:
    int Half(Int VX, Int VY) const;

    Int FCX2;
    Int FCY2;
    Int FSX = 1;
    Int FSY = 0;
    Int FEX = 1;
    Int FEY = 0;
    bool FFull = true;
};

// Adds the pixels inside a polygon by the alternate (even-odd) rule: those whose centres are
// inside, a centre on a left or top edge counting as inside, one on a right or bottom edge
// as outside (so a polygon round a rectangle covers what the rectangle's fill does).
void AddPolygonFill(const std::vector<TPointL>& Points, TSpanSet& Target);

// Paints pixels of a 32-bit image by a pen mode. The image's top-left pixel is the point
// (OriginX, OriginY) of the coordinates given, which must all lie on the image; brush patterns
// follow those coordinates, not the image's own.
class TPainter
{
public:
    TPainter(QImage& Image, TPenMode Mode, int OriginX = 0, int OriginY = 0);

    bool Nop() const { return FMode == pmNop; }
    void Pixel(int X, int Y, QRgb Color) const;
    void Run(int Y, int X0, int X1, QRgb Color) const;
    // Only the pixels the brush style covers (hatch lines), the rest left untouched.
    void BrushRun(int Y, int X0, int X1, QRgb Color, TBrushStyle Style) const;
    void Spans(const TSpanSet& Set, QRgb Color) const;
    // The brush over Fill, leaving out the pixels of Except (both normalised).
    void BrushSpans(const TSpanSet& Fill, const TSpanSet* Except, QRgb Color, TBrushStyle Style) const;

private:
    // The image's pixel at (X, Y) of the coordinates given.
    QRgb* At(int X, int Y) const
    {
        return reinterpret_cast<QRgb*>(FBits + FStride * (Y - FOriginY)) + (X - FOriginX);
    }

    uchar* FBits;
    qsizetype FStride;
    TPenMode FMode;
    int FOriginX;
    int FOriginY;
};

} // namespace Raster
