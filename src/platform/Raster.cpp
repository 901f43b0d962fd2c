/*
 * Works out which pixels lines, wide pens, rounded boxes, arcs and polygons cover, and paints
 * them. Shape code writes row runs into a TSpanSet, which clips each run to its area. TStroke
 * first widens a path by a TPenDisc, keeping one lowest and one highest column per row until
 * Flush. A span set must be normalised before Contains or BrushSpans, and TPainter then writes the
 * runs into the image rows by its pen mode. Products of 64-bit coordinates are formed in 128-bit
 * integers and clamped back by Narrow.
 */
#include "platform/Raster.h"

#include "platform/RasterOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Raster {

namespace {

using Wide = __int128;
using UWide = unsigned __int128;

// Division in C++ truncates toward zero, and this rounds toward minus infinity instead. Flipping a
// negative divisor first means only N's sign matters. For -7 / 2, Q is -3 with a nonzero
// remainder, so the result is -4.
Wide FloorDiv(Wide N, Wide D)
{
    if (D < 0) {
        N = -N;
        D = -D;
    }
    const Wide Q = N / D;
    return (N % D != 0 && N < 0) ? Q - 1 : Q;
}

// Uses ceil(n/d) = -floor(-n/d). For 7 / 2, FloorDiv(-7, 2) is -4, so the result is 4.
Wide CeilDiv(Wide N, Wide D)
{
    return -FloorDiv(-N, D);
}

// Narrows a wide value into the 64-bit range (the values clipped here only bound loops).
Int Narrow(Wide V)
{
    // A quarter of the maximum leaves room to add or subtract a few narrowed values without
    // overflowing Int.
    constexpr Int Limit = std::numeric_limits<Int>::max() / 4;
    return static_cast<Int>(std::clamp<Wide>(V, -Limit, Limit));
}

// Floor of the square root. The floating estimate can be off by one for large N, so the two loops
// correct it, squaring in 128 bits so that (S+1)^2 cannot overflow.
std::uint64_t SquareRoot(std::uint64_t N)
{
    auto S = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(N)));
    while (S > 0 && static_cast<UWide>(S) * S > N)
        --S;
    while (static_cast<UWide>(S + 1) * (S + 1) <= N)
        ++S;
    return S;
}

// Zero counts as positive, so an axis of length zero steps forwards.
Int Sign(Int V)
{
    return V < 0 ? -1 : 1;
}

} // namespace

// The result may be inverted when A and B are disjoint, and Empty() reports that.
TArea Intersect(const TArea& A, const TArea& B)
{
    return TArea { std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
        std::min(A.Bottom, B.Bottom) };
}

TArea Grow(const TArea& A, Int Before, Int After)
{
    return TArea { A.Left - Before, A.Top - Before, A.Right + After, A.Bottom + After };
}

// ---------------------------------------------------------------------------------------------
// Span sets

TSpanSet::TSpanSet(const TArea& Clip)
    : FClip(Clip)
{
}

void TSpanSet::Add(Int Y, Int X0, Int X1)
{
    if (Y < FClip.Top || Y >= FClip.Bottom)
        return;
    X0 = std::max(X0, FClip.Left);
    // Right is exclusive while X1 is inclusive, hence the -1.
    X1 = std::min(X1, FClip.Right - 1);
    if (X0 > X1)
        return;
    const TSpan Span { static_cast<int>(Y), static_cast<int>(X0), static_cast<int>(X1) };
    // Tracks whether runs arrive in (Y, X0) order, so that Normalise sorts only when they did not.
    if (!FSpans.empty()) {
        const TSpan& Last = FSpans.back();
        if (Last.Y > Span.Y || (Last.Y == Span.Y && Last.X0 > Span.X0))
            FSorted = false;
    }
    FSpans.push_back(Span);
}

void TSpanSet::Normalise()
{
    if (!FSorted)
        std::sort(FSpans.begin(), FSpans.end(),
            [](const TSpan& A, const TSpan& B) { return A.Y != B.Y ? A.Y < B.Y : A.X0 < B.X0; });
    FSorted = true;
    std::size_t Out = 0;
    for (std::size_t I = 0; I < FSpans.size(); ++I) {
        const TSpan S = FSpans[I];
        // Runs are sorted, so a run that overlaps or touches the last kept run of its row extends
        // it. For example, (5, 0..3) and then (5, 4..7) merge into (5, 0..7).
        if (Out > 0 && FSpans[Out - 1].Y == S.Y && S.X0 <= FSpans[Out - 1].X1 + 1)
            FSpans[Out - 1].X1 = std::max(FSpans[Out - 1].X1, S.X1);
        else
            FSpans[Out++] = S;
    }
    FSpans.resize(Out);
}

bool TSpanSet::Contains(Int X, Int Y) const
{
    // Finds the first run that starts after (Y, X). Merged runs are disjoint, so only the run just
    // before it can hold the pixel.
    const auto It = std::upper_bound(FSpans.begin(), FSpans.end(), std::pair<Int, Int>(Y, X),
        [](const std::pair<Int, Int>& P, const TSpan& S) {
            return P.first != S.Y ? P.first < S.Y : P.second < S.X0;
        });
    if (It == FSpans.begin())
        return false;
    const TSpan& S = *(It - 1);
    return S.Y == Y && X >= S.X0 && X <= S.X1;
}

// ---------------------------------------------------------------------------------------------
// Lines

TLineWalk::TLineWalk(TPointL From, TPointL To)
{
    const Int DX = To.X - From.X;
    const Int DY = To.Y - From.Y;
    // Ties go to the x axis, so a diagonal steps along x.
    FXMajor = (DX < 0 ? -DX : DX) >= (DY < 0 ? -DY : DY);
    FMajor0 = FXMajor ? From.X : From.Y;
    FMinor0 = FXMajor ? From.Y : From.X;
    const Int DMajor = FXMajor ? DX : DY;
    const Int DMinor = FXMajor ? DY : DX;
    FMajorStep = Sign(DMajor);
    FMinorStep = Sign(DMinor);
    FA = DMajor < 0 ? -DMajor : DMajor;
    FB = DMinor < 0 ? -DMinor : DMinor;
    // Offset of step i along the minor axis: i B / A rounded to nearest, halves toward the
    // smaller coordinate: down when the minor axis runs forwards, up when it runs backwards.
    FC = FA == 0 ? 0 : FA - (FMinorStep > 0 ? 1 : 0);
}

void TLineWalk::Clip(const TArea& Area, Int& First, Int& Last) const
{
    // An empty area leaves Last equal to First, which means no steps.
    if (Area.Empty()) {
        Last = First;
        return;
    }
    const Int MajorLo = FXMajor ? Area.Left : Area.Top;
    const Int MajorHi = (FXMajor ? Area.Right : Area.Bottom) - 1;
    const Int MinorLo = FXMajor ? Area.Top : Area.Left;
    const Int MinorHi = (FXMajor ? Area.Bottom : Area.Right) - 1;
    if (FMajorStep > 0) {
        // Step i lies at FMajor0 + i, so the visible steps are MajorLo - FMajor0 through MajorHi -
        // FMajor0; Last is exclusive, hence the +1. A backward major axis mirrors this.
        First = std::max(First, MajorLo - FMajor0);
        Last = std::min(Last, MajorHi - FMajor0 + 1);
    } else {
        First = std::max(First, FMajor0 - MajorHi);
        Last = std::min(Last, FMajor0 - MajorLo + 1);
    }
    if (Last <= First)
        return;
    // The minor offset q(i) never decreases, so the steps whose q is in range are a range.
    const Int QLo = FMinorStep > 0 ? MinorLo - FMinor0 : FMinor0 - MinorHi;
    const Int QHi = FMinorStep > 0 ? MinorHi - FMinor0 : FMinor0 - MinorLo;
    // With no minor extent every step has offset 0, so either every step is in range or none is.
    if (FB == 0) {
        if (QLo > 0 || QHi < 0)
            Last = First;
        return;
    }
    const Wide TwoA = Wide(2) * FA;
    const Wide TwoB = Wide(2) * FB;
    // Inverts q(i) = floor((2iB + C) / 2A). q(i) >= QLo exactly when i >= ceil((2A QLo - C) / 2B),
    // and the first step past QHi is ceil((2A (QHi+1) - C) / 2B). For the line (0,0) to (4,2), A =
    // 4, B = 2 and C = 3; with minor range 1..1 this gives First = ceil(5/4) = 2 and Last =
    // ceil(13/4) = 4, and steps 2 and 3 indeed have q = 1.
    First = std::max(First, Narrow(CeilDiv(TwoA * QLo - FC, TwoB)));
    Last = std::min(Last, Narrow(CeilDiv(TwoA * (Wide(QHi) + 1) - FC, TwoB)));
}

// ---------------------------------------------------------------------------------------------
// Dashes

TDashPattern::TDashPattern(TPenStyle Style)
{
    // The lengths alternate on and off, starting on, and each pixel becomes one bit of FBits. The
    // periods of 24, 6, 24 and 24 pixels all fit the 32-bit mask.
    std::vector<int> Lengths;
    switch (Style) {
    case psDash:
        Lengths = { 18, 6 };
        break;
    case psDot:
        Lengths = { 3, 3 };
        break;
    case psDashDot:
        Lengths = { 9, 6, 3, 6 };
        break;
    case psDashDotDot:
        Lengths = { 9, 3, 3, 3, 3, 3 };
        break;
    // Every other style leaves FPeriod at 0, which Solid() and On() treat as solid.
    default:
        return;
    }
    bool On = true;
    for (const int Length : Lengths) {
        for (int I = 0; I < Length; ++I, ++FPeriod)
            if (On)
                FBits |= 1u << FPeriod;
        On = !On;
    }
}

// ---------------------------------------------------------------------------------------------
// Wide pens

TPenDisc::TPenDisc(int Width)
    : FWidth(std::clamp(Width, 1, MaxPenWidth))
    , FAbove(FWidth / 2)
{
    // In half pixels: odd widths are centred on the pixel's centre, even widths on its
    // top-left corner; a pixel is covered when its centre is within half the width.
    const Int W2 = Int(FWidth) * FWidth;
    const bool Even = FWidth % 2 == 0;
    for (int Dy = -Above(); Dy <= Below(); ++Dy) {
        const Int V = Even ? 2 * Dy + 1 : 2 * Dy;
        // V is the row centre's offset in half pixels and W is the radius in half pixels, so S is
        // the half chord of the disc on that row. Odd widths cover |2dx| <= S. Even widths cover
        // |2dx+1| <= S, which gives Left = (S+1)/2 and Right = (S-1)/2. For width 3 every row has
        // S of 2 or 3, giving a 3 x 3 square; width 2 gives a 2 x 2 square. |V| <= W-1 keeps the
        // root's argument at least 2W-1.
        const auto S = static_cast<Int>(SquareRoot(static_cast<std::uint64_t>(W2 - V * V)));
        FLeft.push_back(static_cast<int>(Even ? (S + 1) / 2 : S / 2));
        FRight.push_back(static_cast<int>(Even ? (S - 1) / 2 : S / 2));
    }
}

// Holds one low/high slot per clip row, starting at sentinels so that the first Add to a row
// replaces them.
TStroke::TStroke(const TPenDisc& Disc, TSpanSet& Target)
    : FDisc(Disc)
    , FTarget(Target)
    , FTop(Target.Clip().Top)
    , FLow(std::size_t(std::max<Int>(Target.Clip().Bottom - Target.Clip().Top, 0)),
          std::numeric_limits<Int>::max())
    , FHigh(FLow.size(), std::numeric_limits<Int>::min())
    , FFirstRow(std::numeric_limits<Int>::max())
    , FLastRow(std::numeric_limits<Int>::min())
{
}

void TStroke::Add(Int Y, Int X0, Int X1)
{
    const Int Rows = static_cast<Int>(FLow.size());
    // Keeps only the disc rows that fall inside the clip. When Y lies far outside, the range is
    // empty and nothing is recorded.
    const Int DyFirst = std::max<Int>(-FDisc.Above(), FTop - Y);
    const Int DyLast = std::min<Int>(FDisc.Below(), FTop + Rows - 1 - Y);
    for (Int Dy = DyFirst; Dy <= DyLast; ++Dy) {
        const auto Index = std::size_t(Y + Dy - FTop);
        // A piece covers one run per row, so widening it by the disc only moves that run's ends.
        FLow[Index] = std::min(FLow[Index], X0 - FDisc.Left(static_cast<int>(Dy)));
        FHigh[Index] = std::max(FHigh[Index], X1 + FDisc.Right(static_cast<int>(Dy)));
    }
    if (DyFirst <= DyLast) {
        // These bounds let Flush visit just the touched rows.
        FFirstRow = std::min(FFirstRow, Y + DyFirst - FTop);
        FLastRow = std::max(FLastRow, Y + DyLast - FTop);
    }
}

void TStroke::Flush()
{
    for (Int I = FFirstRow; I <= FLastRow; ++I) {
        const auto Index = std::size_t(I);
        if (FLow[Index] <= FHigh[Index])
            FTarget.Add(FTop + I, FLow[Index], FHigh[Index]);
        // Resetting the rows lets the same stroke gather the next piece.
        FLow[Index] = std::numeric_limits<Int>::max();
        FHigh[Index] = std::numeric_limits<Int>::min();
    }
    FFirstRow = std::numeric_limits<Int>::max();
    FLastRow = std::numeric_limits<Int>::min();
}

// ---------------------------------------------------------------------------------------------
// Row shapes

namespace {

// How far row J of the ellipse inscribed in a Width x Height box is indented from the box's
// sides. Working in half pixels from the centre, a pixel belongs to the ellipse when its
// centre lies inside the ellipse through the box's sides; the middle row(s) always span the
// box and the middle column(s) always reach the top and bottom, so the ellipse touches all
// four sides whatever its proportions.
Int EllipseInset(Int Width, Int Height, Int J)
{
    // Works in half pixels from the centre, where the semi-axes are Width and Height. A is the
    // half-pixel offset of the outermost pixel centre, and pixel centres share A's parity.
    const Int A = Width - 1;
    const Int V = 2 * J - (Height - 1);
    // |V| <= 1 marks the middle row or rows, which always span the box.
    if (V >= -1 && V <= 1)
        return 0;
    const UWide W2 = UWide(Width) * UWide(Width);
    const UWide H2 = UWide(Height) * UWide(Height);
    const UWide V2 = UWide(V < 0 ? -V : V) * UWide(V < 0 ? -V : V);
    // This is the squared half chord at V: W^2 (1 - V^2/H^2), with the division done last to keep
    // the integers exact.
    const auto Q = static_cast<std::uint64_t>(W2 * (H2 - V2) / H2);
    auto U = static_cast<Int>(SquareRoot(Q));
    // U is lowered to the parity of A so that it falls on a pixel centre. The clamp keeps the
    // middle column or columns. For a 5 x 5 box at J = 0: A = 4, V = -4, Q = 9, U = 3 and then 2,
    // so the inset is 1.
    if ((U - A) % 2 != 0)
        --U;
    U = std::clamp<Int>(U, A % 2, A);
    return (A - U) / 2;
}

} // namespace

// Corner sizes are taken as absolute values and limited to the box, and the box is at least 1 x 1.
TRowShape::TRowShape(Int Left, Int Top, Int Width, Int Height, Int CornerWidth, Int CornerHeight)
    : FLeft(Left)
    , FTop(Top)
    , FWidth(std::max<Int>(Width, 1))
    , FHeight(std::max<Int>(Height, 1))
    , FCornerWidth(std::clamp<Int>(CornerWidth < 0 ? -CornerWidth : CornerWidth, 0, FWidth))
    , FCornerHeight(std::clamp<Int>(CornerHeight < 0 ? -CornerHeight : CornerHeight, 0, FHeight))
{
}

Int TRowShape::Inset(Int J) const
{
    if (FCornerWidth == 0 || FCornerHeight == 0)
        return 0;
    const Int Half = FCornerHeight / 2;
    if (J < Half)
        return EllipseInset(FCornerWidth, FCornerHeight, J);
    // The bottom rows reuse the corner ellipse's lower rows. With a height of 10 and a corner
    // height of 4, rows 8 and 9 map to ellipse rows 2 and 3, and rows 2 to 7 are full width.
    if (J >= FHeight - Half)
        return EllipseInset(FCornerWidth, FCornerHeight, J - (FHeight - FCornerHeight));
    return 0;
}

void TRowShape::Row(Int J, Int& X0, Int& X1) const
{
    const Int In = Inset(J);
    X0 = FLeft + In;
    X1 = FLeft + FWidth - 1 - In;
}

TRowOutline TRowShape::Outline(Int J) const
{
    TRowOutline O {};
    Row(J, O.X0, O.X1);
    // When the row above is inset at least as much as the row below, the shape widens going down,
    // so the downward path crosses the left run from X1 to X0.
    O.LeftDescending = J == 0 || (J != FHeight - 1 && Inset(J - 1) >= Inset(J + 1));
    O.RightAscending = J == FHeight - 1 || (J != 0 && Inset(J + 1) >= Inset(J - 1));
    // The top and bottom rows have no row beyond them, so the whole row is outline.
    if (J == 0 || J == FHeight - 1) {
        O.LeftEnd = O.X1;
        O.RightStart = O.X0;
        return O;
    }
    // The narrower neighbour's run encloses nothing of this row outside it. Pixels left of its
    // start, or right of its mirrored end, are outline, and each side keeps at least one pixel.
    const Int Neighbour = FLeft + std::max(Inset(J - 1), Inset(J + 1));
    O.LeftEnd = std::min(std::max(O.X0, Neighbour - 1), O.X1);
    O.RightStart = std::max(std::min(O.X1, FLeft + FWidth - 1 - (Neighbour - FLeft) + 1), O.X0);
    return O;
}

// ---------------------------------------------------------------------------------------------
// Sweeps

TSweep::TSweep(Int CentreX2, Int CentreY2, TPointL Start, TPointL End)
    : FCX2(CentreX2)
    , FCY2(CentreY2)
{
    // Directions in half pixels with y pointing up, so that counter-clockwise is positive.
    const Int SX = 2 * Start.X - FCX2;
    const Int SY = FCY2 - 2 * Start.Y;
    const Int EX = 2 * End.X - FCX2;
    const Int EY = FCY2 - 2 * End.Y;
    // A point at the centre has no direction, so that end keeps the default direction, to the
    // right.
    if (SX != 0 || SY != 0) {
        FSX = SX;
        FSY = SY;
    }
    if (EX != 0 || EY != 0) {
        FEX = EX;
        FEY = EY;
    }
    const Wide Cross = Wide(FSX) * FEY - Wide(FSY) * FEX;
    const Wide Dot = Wide(FSX) * FEX + Wide(FSY) * FEY;
    // The same direction at both ends sweeps the whole turn.
    FFull = Start == End || (Cross == 0 && Dot > 0);
}

// Splits the turn into the half counter-clockwise from the start (including the start direction
// itself) and the rest. Directions then order by half first and by a cross product within a half.
int TSweep::Half(Int VX, Int VY) const
{
    const Wide Cross = Wide(FSX) * VY - Wide(FSY) * VX;
    if (Cross > 0)
        return 0;
    if (Cross == 0 && Wide(FSX) * VX + Wide(FSY) * VY > 0)
        return 0;
    return 1;
}

bool TSweep::Contains(Int X, Int Y) const
{
    if (FFull)
        return true;
    const Int VX = 2 * X - FCX2;
    const Int VY = FCY2 - 2 * Y;
    if (VX == 0 && VY == 0)
        return true;
    const int HP = Half(VX, VY);
    const int HE = Half(FEX, FEY);
    // A point in an earlier half than the end comes before it in the sweep.
    if (HP != HE)
        return HP < HE;
    // Within one half, the end lies counter-clockwise of the point or on it. With start (1,0) and
    // end (0,1), the point (1,1) gives 1 >= 0 and is inside.
    return Wide(VX) * FEY - Wide(VY) * FEX >= 0;
}

bool TSweep::LessThanHalf() const
{
    // Only a cross product above zero puts the end in half 0, so an exact half turn reports false.
    return !FFull && Half(FEX, FEY) == 0;
}

// ---------------------------------------------------------------------------------------------
// Polygons

void AddPolygonFill(const std::vector<TPointL>& Points, TSpanSet& Target)
{
    if (Points.size() < 3)
        return;
    // The edges that cross rows of the target, each covering the rows Top..Bottom-1.
    struct TEdge
    {
        TPointL From;
        TPointL To;
        Int Top;
        Int Bottom;
    };
    const TArea& Clip = Target.Clip();
    std::vector<TEdge> Edges;
    for (std::size_t I = 0; I < Points.size(); ++I) {
        const TPointL& P = Points[I];
        const TPointL& Q = Points[(I + 1) % Points.size()];
        const TEdge Edge { P, Q, std::min(P.Y, Q.Y), std::max(P.Y, Q.Y) };
        // The edge from the last point back to the first closes the polygon. Horizontal edges
        // never cross a row, and edges outside the clip's rows cannot add pixels.
        if (P.Y != Q.Y && Edge.Bottom > Clip.Top && Edge.Top < Clip.Bottom)
            Edges.push_back(Edge);
    }
    std::sort(Edges.begin(), Edges.end(), [](const TEdge& A, const TEdge& B) { return A.Top < B.Top; });
    std::vector<const TEdge*> Active;
    std::vector<Int> Crossings;
    std::size_t Next = 0;
    for (Int Y = Clip.Top; Y < Clip.Bottom; ++Y) {
        // When no edge is active, Y jumps to the next edge's top, and the loop stops once none
        // remain, so empty rows cost nothing.
        if (Active.empty()) {
            if (Next == Edges.size())
                break;
            Y = std::max(Y, Edges[Next].Top);
        }
        while (Next < Edges.size() && Edges[Next].Top <= Y)
            Active.push_back(&Edges[Next++]);
        // Bottom is exclusive, so a vertex shared by an ending and a starting edge is crossed
        // once.
        Active.erase(
            std::remove_if(Active.begin(), Active.end(), [Y](const TEdge* E) { return E->Bottom <= Y; }),
            Active.end());
        Crossings.clear();
        for (const TEdge* E : Active) {
            // The first pixel centre at or right of the crossing.
            const Wide Offset
                = CeilDiv(Wide(Y - E->From.Y) * (E->To.X - E->From.X), Wide(E->To.Y - E->From.Y));
            Crossings.push_back(Narrow(Wide(E->From.X) + Offset));
        }
        std::sort(Crossings.begin(), Crossings.end());
        // Pairs of crossings bound the inside pixels, the right crossing itself excluded. The
        // rectangle (0,0), (4,0), (4,3), (0,3) gives crossings 0 and 4 on rows 0 to 2, so 4 x 3
        // pixels.
        for (std::size_t I = 0; I + 1 < Crossings.size(); I += 2)
            Target.Add(Y, Crossings[I], Crossings[I + 1] - 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

TPainter::TPainter(QImage& Image, TPenMode Mode, int OriginX, int OriginY)
    : FBits(Image.bits())
    , FStride(Image.bytesPerLine())
    , FMode(Mode)
    , FOriginX(OriginX)
    , FOriginY(OriginY)
{
}

void TPainter::Pixel(int X, int Y, QRgb Color) const
{
    QRgb& Dest = *At(X, Y);
    Dest = ApplyPenMode(FMode, Color, Dest);
}

void TPainter::Run(int Y, int X0, int X1, QRgb Color) const
{
    QRgb* const Line = At(X0, Y);
    const int Count = X1 - X0 + 1;
    switch (FMode) {
    case pmNop:
        return;
    case pmCopy:
        // Copy and not set alpha to opaque directly; the other modes go through ApplyPenMode pixel
        // by pixel.
        std::fill(Line, Line + Count, 0xFF000000u | Color);
        return;
    case pmNot:
        for (int I = 0; I < Count; ++I)
            Line[I] = 0xFF000000u | ~Line[I];
        return;
    default:
        for (int I = 0; I < Count; ++I)
            Line[I] = ApplyPenMode(FMode, Color, Line[I]);
        return;
    }
}

void TPainter::BrushRun(int Y, int X0, int X1, QRgb Color, TBrushStyle Style) const
{
    if (Style == bsClear || FMode == pmNop)
        return;
    if (Style == bsSolid) {
        Run(Y, X0, X1, Color);
        return;
    }
    QRgb* const Line = At(X0, Y);
    // BrushCovers is given the caller's coordinates, so hatching follows them and not the image.
    for (int X = X0; X <= X1; ++X)
        if (BrushCovers(Style, X, Y))
            Line[X - X0] = ApplyPenMode(FMode, Color, Line[X - X0]);
}

void TPainter::Spans(const TSpanSet& Set, QRgb Color) const
{
    if (FMode == pmNop)
        return;
    for (const TSpan& S : Set.Spans())
        Run(S.Y, S.X0, S.X1, Color);
}

void TPainter::BrushSpans(const TSpanSet& Fill, const TSpanSet* Except, QRgb Color, TBrushStyle Style) const
{
    if (Style == bsClear || FMode == pmNop)
        return;
    if (!Except || Except->Empty()) {
        for (const TSpan& S : Fill.Spans())
            BrushRun(S.Y, S.X0, S.X1, Color, Style);
        return;
    }
    const std::vector<TSpan>& Ex = Except->Spans();
    std::size_t K = 0;
    for (const TSpan& S : Fill.Spans()) {
        // Both sets are sorted and disjoint, so K only moves forward: exceptions ending before
        // this run cannot touch any later run.
        while (K < Ex.size() && (Ex[K].Y < S.Y || (Ex[K].Y == S.Y && Ex[K].X1 < S.X0)))
            ++K;
        int X = S.X0;
        // Paints the gaps between the exceptions that overlap S. For a run of columns 0..9 with
        // exceptions 3..4 and 7..12, this paints 0..2 and 5..6, and X ends at 13, so no tail is
        // left.
        for (std::size_t M = K; X <= S.X1 && M < Ex.size() && Ex[M].Y == S.Y && Ex[M].X0 <= S.X1; ++M) {
            if (Ex[M].X0 > X)
                BrushRun(S.Y, X, Ex[M].X0 - 1, Color, Style);
            X = std::max(X, Ex[M].X1 + 1);
        }
        if (X <= S.X1)
            BrushRun(S.Y, X, S.X1, Color, Style);
    }
}

} // namespace Raster
