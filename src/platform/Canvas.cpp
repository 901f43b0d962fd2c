// The canvas's lines and shapes, by the pixel rules the picture code relies on: shapes leave
// out their right column and bottom row, a line leaves out its end point, wide pens are
// centred on the path with round ends and joins, dashes apply to one-pixel pens only, and the
// pen mode applies to every pixel drawn, the brush's included. Within one call every pixel is
// painted once (only a one-pixel line crossing another line of the same call paints the
// crossing again, as separate lines do), so drawing twice with pmNot or pmXor restores the
// picture.
#include "platform/Graphics.h"
#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Raster::Int;
using Raster::TArea;
using Raster::TLineWalk;
using Raster::TPointL;
using Raster::TRowShape;
using Raster::TSpanSet;
using Raster::TStroke;
using Raster::TSweep;

namespace {

// Ellipse outlines with at most this many rows and columns are walked whole for their dash
// pattern, so that the pattern does not depend on what is visible; on larger ones it is
// counted from the first visible pixel.
constexpr Int WholeOutlineLimit = Int(1) << 15;

// The canvas draws on 32-bit images whose pixels are QRgb values.
bool CanDraw(const QImage* Image)
{
    if (!Image || Image->isNull() || Image->width() == 0 || Image->height() == 0)
        return false;
    const QImage::Format Format = Image->format();
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32
        || Format == QImage::Format_ARGB32_Premultiplied;
}

TPointL Long(TPoint P)
{
    return TPointL { P.X, P.Y };
}

// A rectangle in 64-bit coordinates with its corners put in order.
struct TBox
{
    Int Left;
    Int Top;
    Int Right;
    Int Bottom;

    Int Width() const { return Right - Left; }
    Int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    TArea Area() const { return TArea { Left, Top, Right, Bottom }; }
};

TBox Normalised(Int X1, Int Y1, Int X2, Int Y2)
{
    return TBox { std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2) };
}

// The pen and brush of one drawing call as the rasteriser wants them.
struct TTools
{
    TTools(QImage& Image, TPoint Origin, const TPen& Pen, const TBrush& Brush, TPenMode Mode)
        : Bounds { Origin.X, Origin.Y, Int(Origin.X) + Image.width(), Int(Origin.Y) + Image.height() }
        , Paint(Image, Mode, Origin.X, Origin.Y)
        , PenColor(ToQRgb(Pen.Color()))
        , PenClear(Pen.Style() == psClear)
        , InsideFrame(Pen.Style() == psInsideFrame)
        , Disc(Pen.Width())
        , Dash(Disc.Width() == 1 ? Pen.Style() : psSolid)
        , BrushColor(ToQRgb(Brush.Color()))
        , BrushStyle(Brush.Style())
    {
    }

    bool Wide() const { return Disc.Width() > 1; }
    // The path pixels whose pen can reach the image.
    TArea PathArea() const { return Raster::Grow(Bounds, Disc.Below(), Disc.Above()); }

    TArea Bounds;
    Raster::TPainter Paint;
    QRgb PenColor;
    bool PenClear;
    bool InsideFrame;
    Raster::TPenDisc Disc;
    Raster::TDashPattern Dash;
    QRgb BrushColor;
    TBrushStyle BrushStyle;
};

// Paints the pen over X0..X1 of row Y, cut to the image.
void PenRun(const TTools& T, Int Y, Int X0, Int X1)
{
    X0 = std::max(X0, T.Bounds.Left);
    X1 = std::min(X1, T.Bounds.Right - 1);
    if (Y >= T.Bounds.Top && Y < T.Bounds.Bottom && X0 <= X1)
        T.Paint.Run(static_cast<int>(Y), static_cast<int>(X0), static_cast<int>(X1), T.PenColor);
}

void BrushRun(const TTools& T, Int Y, Int X0, Int X1)
{
    X0 = std::max(X0, T.Bounds.Left);
    X1 = std::min(X1, T.Bounds.Right - 1);
    if (Y >= T.Bounds.Top && Y < T.Bounds.Bottom && X0 <= X1)
        T.Paint.BrushRun(
            static_cast<int>(Y), static_cast<int>(X0), static_cast<int>(X1), T.BrushColor, T.BrushStyle);
}

// The shape rows J (0..Height-1) that fall inside the rows of an area.
void VisibleRows(const TRowShape& Shape, const TArea& Area, Int& First, Int& Last)
{
    First = std::max<Int>(0, Area.Top - Shape.Top());
    Last = std::min<Int>(Shape.Height() - 1, Area.Bottom - 1 - Shape.Top());
}

// ---------------------------------------------------------------------------------------------
// Paths of lines

// The one-pixel pen along a path of lines, each line without its end point (a closed path
// thus paints each corner once). The dash pattern runs on from line to line. Lines of the
// path that cross stay separate lines: the crossing pixel is painted by both. Path, when
// given, gathers every pixel of the lines, dash gaps included.
void ThinPath(const TTools& T, const std::vector<TPointL>& Points, bool Closed, TSpanSet* Path, bool Paint)
{
    const std::size_t Count = Points.size();
    const std::size_t Lines = Closed ? Count : Count - 1;
    Int Phase = 0;
    for (std::size_t I = 0; I < Lines; ++I) {
        const TLineWalk Walk(Points[I], Points[(I + 1) % Count]);
        Int First = 0;
        Int Last = Walk.Steps();
        Walk.Clip(T.Bounds, First, Last);
        Walk.Walk(First, Last, [&](Int X, Int Y, Int Step) {
            if (Path)
                Path->Add(Y, X, X);
            if (Paint && T.Dash.On(Phase + Step))
                T.Paint.Pixel(static_cast<int>(X), static_cast<int>(Y), T.PenColor);
        });
        Phase += Walk.Steps();
    }
}

// A line with both its ends into a wide pen's stroke, as one piece.
void StrokeLine(const TTools& T, TStroke& Stroke, TPointL From, TPointL To)
{
    const TLineWalk Walk(From, To);
    Int First = 0;
    Int Last = Walk.Steps() + 1;
    Walk.Clip(T.PathArea(), First, Last);
    Walk.Walk(First, Last, [&](Int X, Int Y, Int) { Stroke.Add(Y, X, X); });
    Stroke.Flush();
}

// What a wide pen covers along a path of lines: every line with both ends, so that ends and
// corners come out round. Lines of no length are left out.
void WidePath(const TTools& T, const std::vector<TPointL>& Points, bool Closed, TSpanSet& Pen)
{
    TStroke Stroke(T.Disc, Pen);
    const std::size_t Count = Points.size();
    const std::size_t Lines = Closed ? Count : Count - 1;
    for (std::size_t I = 0; I < Lines; ++I) {
        const TPointL From = Points[I];
        const TPointL To = Points[(I + 1) % Count];
        if (!(From == To))
            StrokeLine(T, Stroke, From, To);
    }
    Pen.Normalise();
}

void DrawPolyline(const TTools& T, const std::vector<TPointL>& Points)
{
    if (Points.size() < 2 || T.PenClear)
        return;
    if (!T.Wide()) {
        ThinPath(T, Points, false, nullptr, true);
        return;
    }
    TSpanSet Pen(T.Bounds);
    WidePath(T, Points, false, Pen);
    T.Paint.Spans(Pen, T.PenColor);
}

void DrawPolygon(const TTools& T, const std::vector<TPointL>& Points)
{
    if (Points.size() < 2)
        return;
    TSpanSet Fill(T.Bounds);
    Raster::AddPolygonFill(Points, Fill);
    Fill.Normalise();
    if (T.PenClear) {
        T.Paint.BrushSpans(Fill, nullptr, T.BrushColor, T.BrushStyle);
        return;
    }
    if (!T.Wide()) {
        TSpanSet Path(T.Bounds);
        ThinPath(T, Points, true, &Path, false);
        Path.Normalise();
        T.Paint.BrushSpans(Fill, &Path, T.BrushColor, T.BrushStyle);
        ThinPath(T, Points, true, nullptr, true);
        return;
    }
    TSpanSet Pen(T.Bounds);
    WidePath(T, Points, true, Pen);
    T.Paint.BrushSpans(Fill, &Pen, T.BrushColor, T.BrushStyle);
    T.Paint.Spans(Pen, T.PenColor);
}

// ---------------------------------------------------------------------------------------------
// Rectangles, ellipses and rounded rectangles

enum class TCorners { Square, Round, Given };

TRowShape MakeShape(const TBox& Box, TCorners Corners, Int CornerWidth, Int CornerHeight)
{
    switch (Corners) {
    case TCorners::Square:
        return TRowShape(Box.Left, Box.Top, Box.Width(), Box.Height(), 0, 0);
    case TCorners::Round:
        return TRowShape(Box.Left, Box.Top, Box.Width(), Box.Height(), Box.Width(), Box.Height());
    case TCorners::Given:
        break;
    }
    return TRowShape(Box.Left, Box.Top, Box.Width(), Box.Height(), CornerWidth, CornerHeight);
}

// The box a wide inside-frame pen follows, so that its outer edge is the given box.
TBox InsideFrameBox(const TTools& T, const TBox& Box)
{
    TBox Path { Box.Left + T.Disc.Above(), Box.Top + T.Disc.Above(), Box.Right - T.Disc.Below(),
        Box.Bottom - T.Disc.Below() };
    if (Path.Width() < 1) {
        Path.Left = Box.Left + (Box.Width() - 1) / 2;
        Path.Right = Path.Left + 1;
    }
    if (Path.Height() < 1) {
        Path.Top = Box.Top + (Box.Height() - 1) / 2;
        Path.Bottom = Path.Top + 1;
    }
    return Path;
}

// Visits the outline of a row shape in path order, with its place in the dash pattern:
// Visit(X, Y, Phase). Only the part inside Sweep counts, starting where the sweep starts.
template <typename TVisit>
void WalkDashedOutline(const TTools& T, const TRowShape& Shape, const TSweep* Sweep, TVisit&& Visit)
{
    Int FirstRow = 0;
    Int LastRow = Shape.Height() - 1;
    Int MinX = Shape.Left();
    Int MaxX = Shape.Left() + Shape.Width() - 1;
    if (Shape.Width() > WholeOutlineLimit || Shape.Height() > WholeOutlineLimit) {
        VisibleRows(Shape, T.Bounds, FirstRow, LastRow);
        MinX = std::max(MinX, T.Bounds.Left);
        MaxX = std::min(MaxX, T.Bounds.Right - 1);
    }
    std::vector<TPointL> Pixels;
    WalkOutline(Shape, FirstRow, LastRow, MinX, MaxX, [&](Int X, Int Y, int) {
        Pixels.push_back(TPointL { X, Y });
    });
    const std::size_t Count = Pixels.size();
    std::vector<char> Inside(Count, 1);
    std::size_t Start = 0;
    if (Sweep && !Sweep->Full()) {
        for (std::size_t I = 0; I < Count; ++I)
            Inside[I] = Sweep->Contains(Pixels[I].X, Pixels[I].Y);
        for (std::size_t I = 0; I < Count; ++I)
            if (Inside[I] && !Inside[(I + Count - 1) % Count]) {
                Start = I;
                break;
            }
    }
    Int Phase = 0;
    for (std::size_t K = 0; K < Count; ++K) {
        const std::size_t I = (Start + K) % Count;
        if (Inside[I])
            Visit(Pixels[I].X, Pixels[I].Y, Phase++);
    }
}

// A row shape with a one-pixel pen: the outline row by row (or along its path when dashed)
// and the brush between.
void ThinRowShape(const TTools& T, const TRowShape& Shape, bool Fill)
{
    Int First;
    Int Last;
    VisibleRows(Shape, T.Bounds, First, Last);
    for (Int J = First; J <= Last; ++J) {
        const Raster::TRowOutline O = Shape.Outline(J);
        const Int Y = Shape.Top() + J;
        if (Fill && !O.Whole())
            BrushRun(T, Y, O.LeftEnd + 1, O.RightStart - 1);
        if (!T.Dash.Solid())
            continue;
        if (O.Whole()) {
            PenRun(T, Y, O.X0, O.X1);
        } else {
            PenRun(T, Y, O.X0, O.LeftEnd);
            PenRun(T, Y, O.RightStart, O.X1);
        }
    }
    if (!T.Dash.Solid())
        WalkDashedOutline(T, Shape, nullptr, [&](Int X, Int Y, Int Phase) {
            if (T.Dash.On(Phase) && T.Bounds.Contains(X, Y))
                T.Paint.Pixel(static_cast<int>(X), static_cast<int>(Y), T.PenColor);
        });
}

// The outline of a row shape (or the part of it in Sweep) into a wide pen's stroke. Each half
// of the outline, and each part of it inside the sweep, is one piece.
void StrokeOutline(const TTools& T, const TRowShape& Shape, const TSweep* Sweep, TStroke& Stroke)
{
    const TArea Area = T.PathArea();
    Int First;
    Int Last;
    VisibleRows(Shape, Area, First, Last);
    const Int MinX = Area.Left;
    const Int MaxX = Area.Right - 1;
    int LastSide = 0;
    if (!Sweep || Sweep->Full()) {
        Raster::WalkOutlineRuns(Shape, First, Last, MinX, MaxX, [&](Int Y, Int X0, Int X1, bool, int Side) {
            if (Side != LastSide)
                Stroke.Flush();
            LastSide = Side;
            Stroke.Add(Y, X0, X1);
        });
    } else {
        Raster::WalkOutline(Shape, First, Last, MinX, MaxX, [&](Int X, Int Y, int Side) {
            if (Side != LastSide)
                Stroke.Flush();
            LastSide = Side;
            if (Sweep->Contains(X, Y))
                Stroke.Add(Y, X, X);
            else
                Stroke.Flush();
        });
    }
    Stroke.Flush();
}

// The interior of a row shape (inside its one-pixel outline), optionally only the pixels
// Keep(X, Y) accepts, cut to the set's area.
template <typename TKeep>
void AddInterior(const TRowShape& Shape, bool WithOutline, TSpanSet& Target, TKeep&& Keep)
{
    const TArea& Clip = Target.Clip();
    Int First;
    Int Last;
    VisibleRows(Shape, Clip, First, Last);
    for (Int J = First; J <= Last; ++J) {
        const Raster::TRowOutline O = Shape.Outline(J);
        const Int Y = Shape.Top() + J;
        Int X0 = WithOutline ? O.X0 : O.LeftEnd + 1;
        Int X1 = WithOutline ? O.X1 : O.RightStart - 1;
        X0 = std::max(X0, Clip.Left);
        X1 = std::min(X1, Clip.Right - 1);
        Int RunStart = X0;
        for (Int X = X0; X <= X1; ++X) {
            if (!Keep(X, Y)) {
                Target.Add(Y, RunStart, X - 1);
                RunStart = X + 1;
            }
        }
        Target.Add(Y, RunStart, X1);
    }
}

void AddInterior(const TRowShape& Shape, bool WithOutline, TSpanSet& Target)
{
    const TArea& Clip = Target.Clip();
    Int First;
    Int Last;
    VisibleRows(Shape, Clip, First, Last);
    for (Int J = First; J <= Last; ++J) {
        const Raster::TRowOutline O = Shape.Outline(J);
        if (WithOutline)
            Target.Add(Shape.Top() + J, O.X0, O.X1);
        else
            Target.Add(Shape.Top() + J, O.LeftEnd + 1, O.RightStart - 1);
    }
}

// A row shape with a wide pen: the stroke of its outline, and the brush over the interior
// the stroke leaves. Clip keeps an inside-frame pen within its box.
void WideRowShape(const TTools& T, const TRowShape& Shape, bool Fill, const TArea& Clip)
{
    TSpanSet Pen(Clip);
    TStroke Stroke(T.Disc, Pen);
    StrokeOutline(T, Shape, nullptr, Stroke);
    Pen.Normalise();
    if (Fill) {
        TSpanSet Inside(Clip);
        AddInterior(Shape, false, Inside);
        Inside.Normalise();
        T.Paint.BrushSpans(Inside, &Pen, T.BrushColor, T.BrushStyle);
    }
    T.Paint.Spans(Pen, T.PenColor);
}

// Rectangle, ellipse and rounded rectangle over the box (right column and bottom row left out).
void DrawRowShape(const TTools& T, TBox Box, TCorners Corners, Int CornerWidth, Int CornerHeight, bool Fill)
{
    if (Box.Empty())
        return;
    if (T.PenClear) {
        // Without an outline the brush covers the shape one pixel smaller each way.
        --Box.Right;
        --Box.Bottom;
        if (Box.Empty() || !Fill)
            return;
        TSpanSet Inside(T.Bounds);
        AddInterior(MakeShape(Box, Corners, CornerWidth, CornerHeight), true, Inside);
        T.Paint.BrushSpans(Inside, nullptr, T.BrushColor, T.BrushStyle);
        return;
    }
    if (!T.Wide()) {
        ThinRowShape(T, MakeShape(Box, Corners, CornerWidth, CornerHeight), Fill);
        return;
    }
    const TBox Path = T.InsideFrame ? InsideFrameBox(T, Box) : Box;
    const TArea Clip = T.InsideFrame ? Raster::Intersect(T.Bounds, Box.Area()) : T.Bounds;
    WideRowShape(T, MakeShape(Path, Corners, CornerWidth, CornerHeight), Fill, Clip);
}

void DrawRectangle(const TTools& T, const TBox& Box, bool Fill)
{
    if (Box.Empty())
        return;
    if (T.PenClear || T.Wide()) {
        DrawRowShape(T, Box, TCorners::Square, 0, 0, Fill);
        return;
    }
    // One pixel wide: the brush inside, then the outline as a closed path of lines from the
    // top-left corner clockwise, so that a dash pattern runs round it.
    if (Fill)
        for (Int Y = std::max(Box.Top + 1, T.Bounds.Top); Y <= std::min(Box.Bottom - 2, T.Bounds.Bottom - 1);
             ++Y)
            BrushRun(T, Y, Box.Left + 1, Box.Right - 2);
    const Int R = Box.Right - 1;
    const Int B = Box.Bottom - 1;
    if (Box.Height() == 1)
        ThinPath(T, { { Box.Left, Box.Top }, { Box.Right, Box.Top } }, false, nullptr, true);
    else if (Box.Width() == 1)
        ThinPath(T, { { Box.Left, Box.Top }, { Box.Left, Box.Bottom } }, false, nullptr, true);
    else
        ThinPath(
            T, { { Box.Left, Box.Top }, { R, Box.Top }, { R, B }, { Box.Left, B } }, true, nullptr, true);
}

// ---------------------------------------------------------------------------------------------
// Arcs, pies and chords

enum class TArcKind { Arc, Pie, Chord };

Int RoundHalfUp(double V)
{
    return static_cast<Int>(std::floor(V + 0.5));
}

// The centre pixel of a box.
TPointL CentrePixel(const TBox& Box)
{
    return TPointL { RoundHalfUp(Box.Left + (Box.Width() - 1) / 2.0),
        RoundHalfUp(Box.Top + (Box.Height() - 1) / 2.0) };
}

// Where the radial from the centre of the box's ellipse through P meets the ellipse, to the
// nearest pixel.
TPointL RadialEnd(const TBox& Box, TPointL P)
{
    const double A = (Box.Width() - 1) / 2.0;
    const double B = (Box.Height() - 1) / 2.0;
    const double CX = Box.Left + A;
    const double CY = Box.Top + B;
    double DX = static_cast<double>(P.X) - CX;
    const double DY = static_cast<double>(P.Y) - CY;
    if (DX == 0 && DY == 0)
        DX = 1;
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    const double SX = A > 0 ? (DX / A) * (DX / A) : (DX != 0 ? Infinite : 0);
    const double SY = B > 0 ? (DY / B) * (DY / B) : (DY != 0 ? Infinite : 0);
    const double Sum = SX + SY;
    const double Scale = (Sum > 0 && Sum < Infinite) ? 1 / std::sqrt(Sum) : 0;
    return TPointL { std::clamp(RoundHalfUp(CX + Scale * DX), Box.Left, Box.Right - 1),
        std::clamp(RoundHalfUp(CY + Scale * DY), Box.Top, Box.Bottom - 1) };
}

// The straight lines that close a pie (to the centre and back) or a chord, in path order
// after the arc.
std::vector<std::pair<TPointL, TPointL>> ClosingLines(
    TArcKind Kind, const TBox& Box, const TSweep& Sweep, TPointL StartEnd, TPointL EndEnd)
{
    const TPointL Centre = CentrePixel(Box);
    if (Kind == TArcKind::Pie)
        return Sweep.Full()
            ? std::vector<std::pair<TPointL, TPointL>> { { Centre, StartEnd } }
            : std::vector<std::pair<TPointL, TPointL>> { { EndEnd, Centre }, { Centre, StartEnd } };
    if (Kind == TArcKind::Chord && !Sweep.Full())
        return { { EndEnd, StartEnd } };
    return {};
}

// Whether pixel (X, Y) is in the area a pie or chord fills.
struct TArcRegion
{
    TArcKind Kind;
    const TSweep& Sweep;
    TPointL StartEnd;
    TPointL EndEnd;

    bool operator()(Int X, Int Y) const
    {
        if (Sweep.Full())
            return true;
        if (Kind == TArcKind::Pie)
            return Sweep.Contains(X, Y);
        if (StartEnd == EndEnd)
            return !Sweep.LessThanHalf();
        // The arc runs counter-clockwise from StartEnd to EndEnd, so its segment lies on the
        // left of the chord from StartEnd to EndEnd as seen on the screen (y down).
        const __int128 Cross = __int128(EndEnd.X - StartEnd.X) * (Y - StartEnd.Y)
            - __int128(EndEnd.Y - StartEnd.Y) * (X - StartEnd.X);
        return Cross >= 0;
    }
};

void DrawArcShape(const TTools& T, TBox Box, TPointL Start, TPointL End, TArcKind Kind)
{
    if (Box.Empty())
        return;
    if (T.PenClear) {
        if (Kind == TArcKind::Arc)
            return;
        --Box.Right;
        --Box.Bottom;
        if (Box.Empty())
            return;
        const TRowShape Shape = MakeShape(Box, TCorners::Round, 0, 0);
        const TSweep Sweep(Box.Left + Box.Right - 1, Box.Top + Box.Bottom - 1, Start, End);
        TSpanSet Inside(T.Bounds);
        AddInterior(
            Shape, true, Inside, TArcRegion { Kind, Sweep, RadialEnd(Box, Start), RadialEnd(Box, End) });
        T.Paint.BrushSpans(Inside, nullptr, T.BrushColor, T.BrushStyle);
        return;
    }
    const TBox Path = T.Wide() && T.InsideFrame ? InsideFrameBox(T, Box) : Box;
    const TArea Clip = T.Wide() && T.InsideFrame ? Raster::Intersect(T.Bounds, Box.Area()) : T.Bounds;
    const TRowShape Shape = MakeShape(Path, TCorners::Round, 0, 0);
    const TSweep Sweep(Path.Left + Path.Right - 1, Path.Top + Path.Bottom - 1, Start, End);
    if (Kind == TArcKind::Arc && Sweep.Full()) {
        DrawRowShape(T, Box, TCorners::Round, 0, 0, false);
        return;
    }
    const TPointL StartEnd = RadialEnd(Path, Start);
    const TPointL EndEnd = RadialEnd(Path, End);
    const auto Lines = ClosingLines(Kind, Path, Sweep, StartEnd, EndEnd);

    // The pen's pixels, and (for a one-pixel pen) every pixel of the outline, gaps included.
    TSpanSet Pen(Clip);
    TSpanSet Outline(Clip);
    if (T.Wide()) {
        TStroke Stroke(T.Disc, Pen);
        StrokeOutline(T, Shape, &Sweep, Stroke);
        for (const auto& Line : Lines)
            StrokeLine(T, Stroke, Line.first, Line.second);
    } else {
        Int Phase = 0;
        WalkDashedOutline(T, Shape, &Sweep, [&](Int X, Int Y, Int Step) {
            Outline.Add(Y, X, X);
            if (T.Dash.On(Step))
                Pen.Add(Y, X, X);
            Phase = Step + 1;
        });
        for (const auto& Line : Lines) {
            const TLineWalk Walk(Line.first, Line.second);
            Int First = 0;
            Int Last = Walk.Steps() + 1;
            Walk.Clip(Clip, First, Last);
            Walk.Walk(First, Last, [&](Int X, Int Y, Int Step) {
                Outline.Add(Y, X, X);
                if (T.Dash.On(Phase + Step))
                    Pen.Add(Y, X, X);
            });
            Phase += Walk.Steps();
        }
    }
    Pen.Normalise();
    Outline.Normalise();
    if (Kind != TArcKind::Arc) {
        TSpanSet Inside(Clip);
        AddInterior(Shape, false, Inside, TArcRegion { Kind, Sweep, StartEnd, EndEnd });
        Inside.Normalise();
        T.Paint.BrushSpans(Inside, T.Wide() ? &Pen : &Outline, T.BrushColor, T.BrushStyle);
    }
    T.Paint.Spans(Pen, T.PenColor);
}

// ---------------------------------------------------------------------------------------------
// Brush-only frames

// Calls Visit(X, Y) once for every pixel of the one-pixel ring round the box, cut to the area.
template <typename TVisit> void ForRing(const TBox& Box, const TArea& Area, TVisit&& Visit)
{
    const Int X0 = std::max(Box.Left, Area.Left);
    const Int X1 = std::min(Box.Right - 1, Area.Right - 1);
    const Int Y0 = std::max(Box.Top, Area.Top);
    const Int Y1 = std::min(Box.Bottom - 1, Area.Bottom - 1);
    for (Int Y = Y0; Y <= Y1; ++Y) {
        if (Y == Box.Top || Y == Box.Bottom - 1) {
            for (Int X = X0; X <= X1; ++X)
                Visit(X, Y);
            continue;
        }
        if (Box.Left >= Area.Left && Box.Left < Area.Right)
            Visit(Box.Left, Y);
        if (Box.Width() > 1 && Box.Right - 1 >= Area.Left && Box.Right - 1 < Area.Right)
            Visit(Box.Right - 1, Y);
    }
}

std::vector<TPointL> LongPoints(const std::vector<TPoint>& Points)
{
    std::vector<TPointL> Result;
    Result.reserve(Points.size());
    for (const TPoint& P : Points)
        Result.push_back(Long(P));
    return Result;
}

} // namespace

TCanvas::TCanvas(QImage* Target)
    : FTarget(Target)
{
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange(this);
}

TRect TCanvas::TargetRect() const
{
    if (!FTarget || FTarget->isNull())
        return {};
    return Rect(FOrigin.X, FOrigin.Y, FOrigin.X + FTarget->width(), FOrigin.Y + FTarget->height());
}

bool TCanvas::OnTarget(int X, int Y) const
{
    if (!FTarget)
        return false;
    const Int Dx = Int(X) - FOrigin.X;
    const Int Dy = Int(Y) - FOrigin.Y;
    return Dx >= 0 && Dy >= 0 && Dx < FTarget->width() && Dy < FTarget->height();
}

TColor TCanvas::Pixels(int X, int Y) const
{
    if (!OnTarget(X, Y))
        return clInvalid;
    return FromQRgb(reinterpret_cast<const QRgb*>(FTarget->constScanLine(Y - FOrigin.Y))[X - FOrigin.X]);
}

void TCanvas::SetPixels(int X, int Y, TColor Color)
{
    if (!OnTarget(X, Y))
        return;
    reinterpret_cast<QRgb*>(FTarget->scanLine(Y - FOrigin.Y))[X - FOrigin.X] = ToQRgb(Color);
    Changed();
}

void TCanvas::MoveTo(int X, int Y)
{
    FPenPos = Point(X, Y);
}

void TCanvas::LineTo(int X, int Y)
{
    const TPoint From = FPenPos;
    FPenPos = Point(X, Y);
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawPolyline(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), { Long(From), Long(FPenPos) });
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& Points)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawPolyline(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), LongPoints(Points));
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& Points)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawPolygon(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), LongPoints(Points));
    Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawRectangle(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), Normalised(X1, Y1, X2, Y2), true);
    Changed();
}

void TCanvas::FillRect(const TRect& R)
{
    if (!CanDraw(FTarget))
        return;
    const TTools T(*FTarget, FOrigin, FPen, FBrush, pmCopy);
    const TBox Box = Normalised(R.Left, R.Top, R.Right, R.Bottom);
    for (Int Y = std::max(Box.Top, T.Bounds.Top); Y < std::min(Box.Bottom, T.Bounds.Bottom); ++Y)
        BrushRun(T, Y, Box.Left, Box.Right - 1);
    Changed();
}

void TCanvas::FrameRect(const TRect& R)
{
    if (!CanDraw(FTarget))
        return;
    const TTools T(*FTarget, FOrigin, FPen, FBrush, pmCopy);
    ForRing(
        Normalised(R.Left, R.Top, R.Right, R.Bottom), T.Bounds, [&](Int X, Int Y) { BrushRun(T, Y, X, X); });
    Changed();
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawRowShape(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), Normalised(X1, Y1, X2, Y2),
        TCorners::Given, X3, Y3, true);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawRowShape(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), Normalised(X1, Y1, X2, Y2),
        TCorners::Round, 0, 0, true);
    Changed();
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawArcShape(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), Normalised(X1, Y1, X2, Y2),
        TPointL { X3, Y3 }, TPointL { X4, Y4 }, TArcKind::Arc);
    Changed();
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawArcShape(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), Normalised(X1, Y1, X2, Y2),
        TPointL { X3, Y3 }, TPointL { X4, Y4 }, TArcKind::Pie);
    Changed();
}

void TCanvas::Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (!CanDraw(FTarget) || FPen.Mode() == pmNop)
        return;
    DrawArcShape(TTools(*FTarget, FOrigin, FPen, FBrush, FPen.Mode()), Normalised(X1, Y1, X2, Y2),
        TPointL { X3, Y3 }, TPointL { X4, Y4 }, TArcKind::Chord);
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& R)
{
    if (!CanDraw(FTarget))
        return;
    const TTools T(*FTarget, FOrigin, FPen, FBrush, pmNot);
    // Every other pixel of the ring, by a checkerboard fixed to the image, so that drawing
    // the same rectangle again inverts the same pixels back.
    ForRing(Normalised(R.Left, R.Top, R.Right, R.Bottom), T.Bounds, [&](Int X, Int Y) {
        if (((X + Y) & 1) == 0)
            T.Paint.Pixel(static_cast<int>(X), static_cast<int>(Y), 0);
    });
    Changed();
}
