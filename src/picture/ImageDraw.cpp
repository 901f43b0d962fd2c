/*
 * Implements the drawing tools of the picture editor control: shapes, pencils, polygons, fills,
 * spray, borders and arrows. A shape tool shows a pmNot rubber band while the mouse is held.
 * StartBand, MoveBand and EndBand draw each band twice, so the second drawing erases the first.
 * CommitShapeOf then draws the shape on MetaBitmap. In mmNormal it also draws on the picture and
 * the screen; otherwise ApplyMetaRule transfers it by the colour rule. The working rectangle
 * X1..Y2 and FR carry the area between these calls. Each step that draws on the screen runs inside
 * a TScreenUpdate, which collects the touched areas and repaints them once.
 */
#include "picture/ImageDraw.h"

#include "picture/ToolTable.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

// Arrow sizes beyond this are held to it, so that the geometry stays within int.
constexpr int MaxArrowSize = 1 << 20;

// Orders the corners, which may come in either order, and grows the rectangle by Grow on every
// side. For example, (10, 20, 4, 8) with Grow 2 gives the QRect from (2, 6) to (12, 22).
QRect ToQRect(const TRect& R, int Grow)
{
    const int Left = std::min(R.Left, R.Right) - Grow;
    const int Top = std::min(R.Top, R.Bottom) - Grow;
    const int Right = std::max(R.Left, R.Right) + Grow;
    const int Bottom = std::max(R.Top, R.Bottom) + Grow;
    return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}

// Compares only the low 24 bits of the QRgb, so the top byte is ignored. clInvalid matches
// nothing, not even itself.
bool SameColour(TColor A, TColor B)
{
    if (A == clInvalid || B == clInvalid)
        return false;
    return (ToQRgb(A) & 0xFFFFFFu) == (ToQRgb(B) & 0xFFFFFFu);
}

// Drawing on the screen inside this scope repaints only the areas added to it, once, when the
// scope ends; a rubber band on a large picture then never repaints the whole control.
class TScreenUpdate
{
public:
    // Moves the canvas's OnChange handler out and clears it, so drawing inside the scope raises no
    // change notifications of its own. Copying is deleted because two copies would restore the
    // same handler twice.
    explicit TScreenUpdate(TImageCurs& Control)
        : FControl(Control)
        , FSaved(std::move(Control.Canvas().OnChange))
    {
        Control.Canvas().OnChange = nullptr;
    }
    ~TScreenUpdate()
    {
        // Restores the handler before repainting. Nested scopes work: an inner scope restores the
        // cleared handler and repaints its own area.
        FControl.Canvas().OnChange = std::move(FSaved);
        if (FAll)
            FControl.update();
        else if (!FArea.isEmpty())
            FControl.update(FArea);
    }
    TScreenUpdate(const TScreenUpdate&) = delete;
    TScreenUpdate& operator=(const TScreenUpdate&) = delete;

    void Add(const QRegion& Area) { FArea += Area; }
    void Add(const TRect& R, int Grow) { FArea += ToQRect(R, Grow); }
    void AddAll() { FAll = true; }

private:
    TImageCurs& FControl;
    std::function<void(TCanvas*)> FSaved;
    QRegion FArea;
    bool FAll = false;
};

// Returns the inclusive bounds of the points. An empty list gives a default TRect.
TRect BoundsOf(const std::vector<TPoint>& Points)
{
    if (Points.empty())
        return {};
    TRect R = Rect(Points[0].X, Points[0].Y, Points[0].X, Points[0].Y);
    for (const TPoint& P : Points) {
        R.Left = std::min(R.Left, P.X);
        R.Top = std::min(R.Top, P.Y);
        R.Right = std::max(R.Right, P.X);
        R.Bottom = std::max(R.Bottom, P.Y);
    }
    return R;
}

// Appends Kind up to Count times but stops once the list holds MaxRings. A Count of zero or less
// appends nothing.
void PushRings(std::vector<TRingKind>& Rings, TRingKind Kind, int Count, int MaxRings)
{
    for (int I = 0; I < Count && int(Rings.size()) < MaxRings; ++I)
        Rings.push_back(Kind);
}

} // namespace

std::vector<TRingKind> SpecialBorderRings(
    TRammeXType Art, int Bredde, int Dybde, int RifleBredde, int MaxRings)
{
    std::vector<TRingKind> Rings;
    // Holding Bredde to MaxRings keeps every branch below within MaxRings. The rib loop relies on
    // this to end: each pass adds at least one ring until MaxRings, which is then at least Bredde.
    Bredde = std::min(Bredde, MaxRings);
    if (Bredde <= 0)
        return Rings;
    switch (Art) {
    case rtIngen:
        PushRings(Rings, TRingKind::Plain, Bredde, MaxRings);
        break;
    case rtUd:
    case rtInd: {
        const TRingKind Outer = Art == rtUd ? TRingKind::Raised : TRingKind::Sunken;
        const TRingKind Inner = Art == rtUd ? TRingKind::Sunken : TRingKind::Raised;
        if (Dybde < 1) {
            PushRings(Rings, Outer, Bredde, MaxRings);
            break;
        }
        // Dybde outer rings, then plain rings, then inner rings make up the innermost Dybde. For
        // example, Bredde 5 and Dybde 2 with rtUd give Raised, Raised, Plain, Sunken, Sunken. When
        // Dybde exceeds half of Bredde the outer kind wins: Bredde 3 and Dybde 2 give Raised,
        // Raised, Sunken.
        const int D = Bredde - Dybde;
        for (int I = 1; I <= Bredde; ++I)
            Rings.push_back(I <= Dybde ? Outer : (I <= D ? TRingKind::Plain : Inner));
        break;
    }
    case rtRifletUd:
    case rtRifletInd: {
        const TRingKind First = Art == rtRifletUd ? TRingKind::Raised : TRingKind::Sunken;
        const TRingKind Last = Art == rtRifletUd ? TRingKind::Sunken : TRingKind::Raised;
        // A rib is Dybde First rings, Plain plain rings, then Dybde Last rings. For example,
        // RifleBredde 1 and Dybde 1 give Plain = 0. Bredde 3 then runs two passes of Raised,
        // Sunken, which makes 4 rings.
        const int Plain = RifleBredde < 1 || Dybde < 1
            ? Bredde
            : int(std::clamp<std::int64_t>(std::int64_t(RifleBredde) - 2 * std::int64_t(Dybde), 0, MaxRings));
        // Only tested before each rib, so the last rib is drawn whole.
        while (int(Rings.size()) < Bredde) {
            PushRings(Rings, First, Dybde, MaxRings);
            PushRings(Rings, TRingKind::Plain, Plain, MaxRings);
            PushRings(Rings, Last, Dybde, MaxRings);
        }
        break;
    }
    }
    return Rings;
}

TImageDraw::TImageDraw(QWidget* Parent)
    : TImageMani(Parent)
{
    // Sets the default light and shadow colours of the special border's bevels.
    SetRamFarveLys(clSilver);
    SetRamFarveSkygge(clGray);
}

void TImageDraw::SetPolyAntal(int Value)
{
    FPolyAntal = std::clamp(Value, 0, MaxPolyAntal);
}

void TImageDraw::SetSprayProcent(int Value)
{
    FSprayProcent = std::clamp(Value, 0, MaxSprayProcent);
}

void TImageDraw::SetSprayRadius(int Value)
{
    FSprayRadius = std::clamp(Value, 0, MaxSprayRadius);
}

QString TImageDraw::MouseUndoText(int Nr, bool Engelsk)
{
    return StrokeUndoText(Nr, Engelsk);
}

// ---------------------------------------------------------------------------------------------
// Rubber bands and Shift

void TImageDraw::SnapSquare()
{
    // Shortens the longer side to the shorter one while keeping the direction from the start. For
    // example, (0, 0) to (10, -4) gives M = 4 and an end of (4, -4).
    const int M = std::min(std::abs(X2 - X1), std::abs(Y2 - Y1));
    Y2 = Y1 < Y2 ? Y1 + M : Y1 - M;
    X2 = X1 < X2 ? X1 + M : X1 - M;
}

void TImageDraw::SnapLine()
{
    // Also leaves when the line is already horizontal or vertical, which keeps Dx above zero for
    // the division below.
    if (X2 == X1 || Y2 == Y1)
        return;
    const double Dx = std::abs(double(X2) - X1);
    const double Dy = std::abs(double(Y2) - Y1);
    // The angle is measured from the horizontal and rounded to whole degrees. For example, Dx 10
    // and Dy 3 give atan(0.3), about 17 degrees, so Y2 becomes Y1 and the line turns horizontal.
    const int Angle = Round(std::atan(Dy / Dx) * 180.0 / std::numbers::pi);
    if (Angle >= 26 && Angle <= 75) {
        SnapSquare();
        return;
    }
    if (Dx > Dy)
        Y2 = Y1;
    else
        X2 = X1;
}

void TImageDraw::SnapEnd()
{
    // Snaps only while SpecialTool is set. Line bands snap by angle; every other band becomes
    // square.
    if (!SpecialTool)
        return;
    if (ToolInfo(ToolNr()).Band == TBand::Line)
        SnapLine();
    else
        SnapSquare();
}

void TImageDraw::DrawBand()
{
    TCanvas& Can = Canvas();
    const TBrushStyle Style = Can.Brush().Style();
    // A clear brush makes the band an outline only. The caller's brush style is put back at the
    // end.
    Can.Brush().SetStyle(bsClear);
    switch (ToolInfo(ToolNr()).Band) {
    case TBand::Line:
        Can.MoveTo(X1, Y1);
        Can.LineTo(X2, Y2);
        break;
    case TBand::Rect:
        Can.Rectangle(X1, Y1, X2, Y2);
        break;
    case TBand::RoundRect:
        // The corner size is the band's extent divided by RoundB or RoundH. A divisor below 1
        // gives a corner of 1 instead of a division by zero.
        Can.RoundRect(X1, Y1, X2, Y2, RoundB() >= 1 ? (X2 - X1) / RoundB() : 1,
            RoundH() >= 1 ? (Y2 - Y1) / RoundH() : 1);
        break;
    case TBand::Ellipse:
        Can.Arc(X1, Y1, X2, Y2, X1, Y1, X1, Y1);
        break;
    }
    Can.Brush().SetStyle(Style);
}

// The screen area the band covers: the four edges of a rectangle, else its bounding box.
QRegion TImageDraw::BandRegion()
{
    // G is half the pen width plus two pixels, so the area covers the whole stroke.
    const int G = Canvas().Pen().Width() / 2 + 2;
    const QRect Box = ToQRect(Rect(X1, Y1, X2, Y2), G);
    if (ToolInfo(ToolNr()).Band != TBand::Rect)
        return Box;
    const int Left = std::min(X1, X2);
    const int Top = std::min(Y1, Y2);
    // The strips are centred one pixel inside the larger corner, where the outline's last column
    // and row lie.
    const int Right = std::max(X1, X2) - 1;
    const int Bottom = std::max(Y1, Y2) - 1;
    // Four strips of width 2G+1, one along each edge, so the inside of a large rectangle is not
    // repainted.
    QRegion Result(QRect(Box.left(), Top - G, Box.width(), 2 * G + 1));
    Result += QRect(Box.left(), Bottom - G, Box.width(), 2 * G + 1);
    Result += QRect(Left - G, Box.top(), 2 * G + 1, Box.height());
    Result += QRect(Right - G, Box.top(), 2 * G + 1, Box.height());
    return Result;
}

void TImageDraw::StartBand(int X, int Y)
{
    TScreenUpdate Update(*this);
    // With pmNot, drawing the same band again restores the pixels under it. MoveBand and EndBand
    // erase the band this way.
    Canvas().Pen().SetMode(pmNot);
    X1 = X;
    X2 = X;
    Y1 = Y;
    Y2 = Y;
    SnapEnd();
    DrawBand();
    Update.Add(BandRegion());
}

void TImageDraw::MoveBand(int X, int Y)
{
    TScreenUpdate Update(*this);
    // The old area is added before the band moves, so both the erased band and the new band get
    // repainted.
    Update.Add(BandRegion());
    DrawBand();
    X2 = X;
    Y2 = Y;
    SnapEnd();
    DrawBand();
    Update.Add(BandRegion());
}

void TImageDraw::EndBand()
{
    TScreenUpdate Update(*this);
    Update.Add(BandRegion());
    DrawBand();
    // The band must be erased and the pen set back to pmCopy before CommitShape draws the real
    // shape.
    Canvas().Pen().SetMode(pmCopy);
}

// ---------------------------------------------------------------------------------------------
// The shape tools

void TImageDraw::ShapeDown(int X, int Y)
{
    // The object and the undo entry are made before the band, so the committed shape can be undone
    // as one step.
    StartMeta(true);
    SaveUndo(MouseUndoText(ToolNr(), Sprog() == stEngelsk));
    // Removing the focus gives the screen the control's pen width back; a special border's
    // band keeps the one-pixel pen of its press.
    if (ToolNr() == 31 || ToolNr() == 32)
        Canvas().Pen().SetWidth(1);
    StartBand(X, Y);
}

void TImageDraw::ShapeMove(int X, int Y)
{
    MoveBand(X, Y);
}

void TImageDraw::ShapeUp()
{
    EndBand();
    CommitShape();
}

void TImageDraw::CommitShape()
{
    CommitShapeOf(ToolNr());
}

void TImageDraw::CommitShapeOf(int Nr)
{
    // The shape is always drawn on MetaBitmap. Only in mmNormal does it also go straight to the
    // picture and the screen.
    TScreenUpdate Update(*this);
    const bool Arrow = Nr == 33 || Nr == 34;
    DrawShapeOn(MetaBitmap.Canvas(), Nr);
    if (MetaMetode() == mmNormal) {
        DrawShapeOn(Picture().Canvas(), Nr);
        DrawShapeOn(Canvas(), Nr);
        GrowShapeArea(Nr);
        SetMetaTrans(true);
    } else {
        // Under the colour rule, only the line and the arrows grow the area before the transfer.
        // The other tools keep the area their drawing left.
        if (Nr == 2 || Arrow)
            GrowShapeArea(Nr);
        ApplyMetaRule();
    }
    // An arrow's head may reach behind its start.
    if (Arrow)
        Update.AddAll();
    else
        Update.Add(FR, 2);
    SetModified(true);
}

void TImageDraw::GrowShapeArea(int Nr)
{
    if (Nr != 33 && Nr != 34) {
        GrowFocusByPen();
        return;
    }
    NormaliseFocus();
    // Grows the area by half the head width plus the pen width. For example, PilBredde 8 with pen
    // width 1 gives 4 + 1 = 5 on every side.
    const int Grow = Round(std::clamp(PilBredde(), -MaxArrowSize, MaxArrowSize) / 2.0) + PenWidth();
    X1 -= Grow;
    Y1 -= Grow;
    X2 += Grow;
    Y2 += Grow;
    FR = Rect(X1, Y1, X2, Y2);
}

void TImageDraw::DrawShapeOn(TCanvas& Can, int Nr)
{
    // Even tool numbers in each pair draw filled. Tool numbers not listed draw nothing.
    switch (Nr) {
    case 2:
        Can.MoveTo(X1, Y1);
        Can.LineTo(X2, Y2);
        break;
    case 3:
    case 4:
        DrawRectOn(Can, Nr == 4);
        break;
    case 5:
    case 6:
        DrawRoundRectOn(Can, Nr == 6);
        break;
    case 7:
    case 8:
        DrawEllipseOn(Can, Nr == 8);
        break;
    case 30:
        DrawBorderOn(Can);
        break;
    case 31:
    case 32:
        DrawSpecialBorderOn(Can, Nr == 32);
        break;
    case 33:
    case 34:
        DrawArrowOn(Can, Nr == 34);
        break;
    default:
        break;
    }
}

void TImageDraw::DrawRectOn(TCanvas& Can, bool Filled)
{
    // The filled case leaves the brush colour and style from the properties set on the canvas. The
    // outline case saves the brush and restores it afterwards.
    if (Filled) {
        Can.Brush().SetColor(BrushColor());
        Can.Brush().SetStyle(BrushStyle());
        Can.Rectangle(X1, Y1, X2, Y2);
        return;
    }
    const TBrush Saved = Can.Brush();
    Can.Brush().SetStyle(bsClear);
    Can.Rectangle(X1, Y1, X2, Y2);
    Can.Brush() = Saved;
}

void TImageDraw::DrawRoundRectOn(TCanvas& Can, bool Filled)
{
    // Uses the corner sizes of DrawBand, taken from the unnormalised extent, so they can be
    // negative.
    const int Cw = RoundB() >= 1 ? (X2 - X1) / RoundB() : 1;
    const int Ch = RoundH() >= 1 ? (Y2 - Y1) / RoundH() : 1;
    if (Filled) {
        Can.Brush().SetColor(BrushColor());
        Can.Brush().SetStyle(BrushStyle());
        Can.RoundRect(X1, Y1, X2, Y2, Cw, Ch);
        return;
    }
    const TBrush Saved = Can.Brush();
    Can.Brush().SetStyle(bsClear);
    Can.RoundRect(X1, Y1, X2, Y2, Cw, Ch);
    Can.Brush() = Saved;
}

void TImageDraw::DrawEllipseOn(TCanvas& Can, bool Filled)
{
    // Ellipse fills with whatever brush style the canvas already holds.
    Can.Pen().SetColor(PenColor());
    Can.Brush().SetColor(BrushColor());
    if (Filled)
        Can.Ellipse(X1, Y1, X2, Y2);
    else
        Can.Arc(X1, Y1, X2, Y2, X1, Y1, X1, Y1); // equal start and end: the whole outline
}

// The point Len pixels back from the tip (X2, Y2) along the line from (X1, Y1).
TPoint TImageDraw::ArrowBack(int Len) const
{
    // Takes the point Len back along the line using the horizontal part V = Len·Dx/length and the
    // vertical part Dy·V/Dx. For example, (0, 0) to (30, 40) with Len 10 gives V = 6 and S = 8, so
    // the point is (24, 32).
    const double Dx = std::abs(double(X2) - X1);
    const double Dy = std::abs(double(Y2) - Y1);
    const double Len2 = Dx * Dx + Dy * Dy;
    int R = 0;
    int S = 0;
    if (Dy == 0) {
        R = Len;
    } else if (Dx == 0) {
        S = Len;
    } else {
        const double V = std::sqrt(double(Len) * Len * Dx * Dx / Len2);
        R = Round(V);
        S = Round(Dy * V / Dx);
    }
    return Point(X1 < X2 ? X2 - R : X2 + R, Y1 < Y2 ? Y2 - S : Y2 + S);
}

void TImageDraw::DrawArrowOn(TCanvas& Can, bool Filled)
{
    Can.Pen().SetColor(PenColor());
    Can.Brush().SetColor(BrushColor());
    // Holding the sizes to MaxArrowSize keeps the squares and sums below within range.
    const int H = std::clamp(PilHojde(), -MaxArrowSize, MaxArrowSize);
    const int B = std::clamp(PilBredde(), -MaxArrowSize, MaxArrowSize);
    const int K = std::clamp(PilHak(), -MaxArrowSize, MaxArrowSize);
    const TPoint Base = ArrowBack(H);
    const double Dx = std::abs(double(X2) - X1);
    const double Dy = std::abs(double(Y2) - Y1);
    int R = 0;
    int S = 0;
    if (Dy == 0) {
        S = Round(B / 2.0);
    } else if (Dx == 0) {
        R = Round(B / 2.0);
    } else {
        // W is the half width projected onto the vertical axis, and R is its horizontal
        // counterpart. Together they step across the line, so W1 and W2 lie on either side of
        // Base.
        const double Q = Round((B / 2.0) * (B / 2.0));
        const double W = std::sqrt(Q * Dx * Dx / (Dx * Dx + Dy * Dy));
        S = Round(W);
        R = Round(Dy * W / Dx);
    }
    // Up chooses the sign of S so the step stays perpendicular. The lines it covers run up and
    // right, or down and left.
    const bool Up = (Y1 >= Y2 && X2 >= X1) || (Y2 >= Y1 && X1 >= X2);
    const TPoint W1 = Point(Base.X - R, Up ? Base.Y - S : Base.Y + S);
    const TPoint W2 = Point(Base.X + R, Up ? Base.Y + S : Base.Y - S);
    // A positive PilHak moves the notch from Base toward the tip. The shaft ends at the notch, and
    // the head runs tip, wing, notch, wing, tip.
    const TPoint Notch = K == 0 ? Base : ArrowBack(H - K);
    const TPoint Tip = Point(X2, Y2);
    Can.MoveTo(X1, Y1);
    Can.LineTo(Notch.X, Notch.Y);
    const std::vector<TPoint> Head { Tip, W1, Notch, W2, Tip };
    if (Filled)
        Can.Polygon(Head);
    else
        Can.Polyline(Head);
}

// Whether a border side at Coord, moving by Step on each round, has left the picture for good.
bool TImageDraw::SideGone(int Coord, int Step, int Size) const
{
    // A side counts as gone only once it lies a full pen width past the edge, so none of its
    // stroke can still show.
    const int Margin = PenWidth();
    if (Step > 0)
        return Coord > Size + Margin;
    return Coord < -Margin;
}

void TImageDraw::DrawBorderOn(TCanvas& Can)
{
    NormaliseFocus();
    int Left = X1;
    int Top = Y1;
    int Right = X2 - 1;
    int Bottom = Y2 - 1;
    const TBorderLines Lines = BorderLines();
    // Each round moves every selected side inward by BorderSpace + 1. For example, BorderSpace 1
    // moves them 2 pixels per rectangle.
    const int Step = BorderSpace() + 1;
    const int W = Picture().Width();
    const int H = Picture().Height();
    for (int I = 0; I < BorderCount(); ++I) {
        if (Lines != 0) {
            const auto Side = [&Can](int Ax, int Ay, int Bx, int By) {
                Can.MoveTo(Ax, Ay);
                Can.LineTo(Bx, By);
            };
            if (HasBorderLine(Lines, blTop))
                Side(Left, Top, Right, Top);
            if (HasBorderLine(Lines, blRight))
                Side(Right, Top, Right, Bottom);
            if (HasBorderLine(Lines, blBottom))
                Side(Right, Bottom, Left, Bottom);
            if (HasBorderLine(Lines, blLeft))
                Side(Left, Bottom, Left, Top);
        } else {
            // With no sides selected, one full outline is drawn in Papirfarve, and the loop then
            // stops.
            Can.Pen().SetColor(Papirfarve());
            Can.Polyline({ Point(Left, Top), Point(Right, Top), Point(Right, Bottom), Point(Left, Bottom),
                Point(Left, Top) });
        }
        if (HasBorderLine(Lines, blLeft))
            Left += Step;
        if (HasBorderLine(Lines, blTop))
            Top += Step;
        if (HasBorderLine(Lines, blRight))
            Right -= Step;
        if (HasBorderLine(Lines, blBottom))
            Bottom -= Step;
        // Drawing the same lines again changes nothing, nor do lines that left the picture.
        if (Lines == 0 || Step == 0)
            break;
        const bool Gone = (!HasBorderLine(Lines, blTop) || SideGone(Top, Step, H))
            && (!HasBorderLine(Lines, blBottom) || SideGone(Bottom, -Step, H))
            && (!HasBorderLine(Lines, blLeft) || SideGone(Left, Step, W))
            && (!HasBorderLine(Lines, blRight) || SideGone(Right, -Step, W));
        if (Gone)
            break;
    }
    // Restores the pen colour, because the paper-colour branch changed it.
    Can.Pen().SetColor(PenColor());
}

void TImageDraw::DrawSpecialBorderOn(TCanvas& Can, bool Filled)
{
    // Every ring is one pixel wide and shrinks the rectangle by one pixel on each side.
    Can.Pen().SetWidth(1);
    NormaliseFocus();
    FR = Rect(X1, Y1, X2, Y2);
    if (Filled) {
        Can.Brush().SetColor(BrushColor());
        Can.Rectangle(X1, Y1, X2, Y2);
    }
    int Left = X1;
    int Top = Y1;
    int Right = X2 - 1;
    int Bottom = Y2 - 1;
    if (RamBredde() > 0) {
        // Rings beyond this many lie wholly outside the picture.
        const std::int64_t Reach = 2 * (std::int64_t(Picture().Width()) + Picture().Height())
            + 2 * (std::int64_t(std::abs(X1)) + std::abs(Y1) + std::abs(X2) + std::abs(Y2)) + 4;
        const int MaxRings = int(std::min<std::int64_t>(Reach, 1 << 22));
        for (const TRingKind Kind :
            SpecialBorderRings(RamArt(), RamBredde(), RamDybde(), RamRifleBredde(), MaxRings)) {
            // Plain rings take the pen colour on all four sides. Raised rings are light on the
            // left and top and shadowed on the right and bottom; Sunken rings are the reverse.
            TColor First = PenColor();
            TColor Second = PenColor();
            if (Kind == TRingKind::Raised) {
                First = RamFarveLys();
                Second = RamFarveSkygge();
            } else if (Kind == TRingKind::Sunken) {
                First = RamFarveSkygge();
                Second = RamFarveLys();
            }
            Can.MoveTo(Left, Bottom);
            Can.Pen().SetColor(First);
            Can.LineTo(Left, Top);
            Can.LineTo(Right, Top);
            Can.Pen().SetColor(Second);
            Can.LineTo(Right, Bottom);
            Can.LineTo(Left, Bottom);
            ++Left;
            ++Top;
            --Right;
            --Bottom;
        }
    }
    Can.Pen().SetWidth(PenWidth());
    Can.Pen().SetColor(PenColor());
    // Rx1..Ry2 hold the area left inside the last ring, with the right and bottom edges exclusive.
    Rx1 = Left;
    Ry1 = Top;
    Rx2 = Right + 1;
    Ry2 = Bottom + 1;
}

// ---------------------------------------------------------------------------------------------
// Pencils

bool TImageDraw::PointAllowed(int X, int Y) const
{
    // Under mmFarve only pixels of the picture that match MetaFarve may be drawn. Under the other
    // rule only pixels that differ may be drawn.
    if (MetaMetode() == mmNormal)
        return true;
    const bool Same = SameColour(Picture().Canvas().Pixels(X, Y), MetaFarve());
    return MetaMetode() == mmFarve ? Same : !Same;
}

void TImageDraw::PutPoint(int X, int Y)
{
    if (!PointAllowed(X, Y))
        return;
    TScreenUpdate Update(*this);
    // Draws the same pixel on the object layer, the picture and the screen.
    MetaBitmap.Canvas().SetPixels(X, Y, PenColor());
    Picture().Canvas().SetPixels(X, Y, PenColor());
    Canvas().SetPixels(X, Y, PenColor());
    Update.Add(Rect(X, Y, X, Y), 1);
    SetModified(true);
}

void TImageDraw::PencilDown(int X, int Y)
{
    SetMetaTrans(true);
    StartMeta(true);
    SaveUndo(MouseUndoText(1, Sprog() == stEngelsk));
    // Collapses the working rectangle to the pressed point. PencilMove measures the next segment
    // from here.
    X1 = X;
    X2 = X;
    Y1 = Y;
    Y2 = Y;
    PutPoint(X, Y);
}

void TImageDraw::PencilMove(int X, int Y)
{
    // A move that lands on the last point draws nothing.
    if (X == X1 && Y == Y1)
        return;
    X2 = X;
    Y2 = Y;
    if (SpecialTool)
        SnapLine();
    // Each segment is committed as a line tool (2), so it follows the colour rule and the area
    // growth of a line.
    CommitShapeOf(2);
    // Neither the snap nor the grown area carries over to the next segment.
    X1 = X;
    Y1 = Y;
    X2 = X;
    Y2 = Y;
    // Redraws the end pixel on its own, through PointAllowed.
    PutPoint(X, Y);
}

void TImageDraw::DotOn(TCanvas& Can, int A, int B)
{
    // Draws a circle of radius pen width in the brush colour with a one-pixel clear pen. It then
    // restores the pen and brush and joins the previous dot with a line at pen width. A negative
    // redX marks that there is no previous dot.
    const int W = PenWidth();
    Can.Pen().SetColor(BrushColor());
    Can.Brush().SetStyle(bsClear);
    Can.Pen().SetWidth(1);
    Can.Ellipse(A - W, B - W, A + W, B + W);
    Can.Pen().SetColor(PenColor());
    Can.Brush().SetStyle(BrushStyle());
    Can.Pen().SetWidth(PenWidth());
    if (redX >= 0) {
        Can.MoveTo(redX, redY);
        Can.LineTo(A, B);
    }
}

void TImageDraw::PutDot(int A, int B)
{
    if (!PointAllowed(A, B))
        return;
    TScreenUpdate Update(*this);
    DotOn(Canvas(), A, B);
    DotOn(Picture().Canvas(), A, B);
    DotOn(MetaBitmap.Canvas(), A, B);
    // The area covers the dot and the joining line, each grown by pen width + 2.
    const int Grow = PenWidth() + 2;
    Update.Add(Rect(A, B, A, B), Grow);
    if (redX >= 0)
        Update.Add(Rect(redX, redY, A, B), Grow);
    redX = A;
    redY = B;
    SetModified(true);
}

void TImageDraw::SpecialPencilDown(int X, int Y)
{
    SetMetaTrans(true);
    StartMeta(true);
    // The first dot of a stroke is not joined to the dot of an earlier stroke.
    redX = -1;
    SaveUndo(MouseUndoText(102, Sprog() == stEngelsk));
    X1 = X;
    X2 = X;
    Y1 = Y;
    Y2 = Y;
    PutDot(X, Y);
}

void TImageDraw::SpecialPencilMove(int X, int Y)
{
    if (X == X1 && Y == Y1)
        return;
    X1 = X;
    X2 = X;
    Y1 = Y;
    Y2 = Y;
    PutDot(X, Y);
}

void TImageDraw::StrokeUp()
{
    WholePictureFocus();
}

// ---------------------------------------------------------------------------------------------
// Polygons

bool TImageDraw::AddPolyPoint(TPoint P)
{
    // Adds nothing when the store is full. A full store therefore leaves AfslutPolygon's closing
    // corner out.
    if (FPolyCount >= PolySize)
        return false;
    Poly[std::size_t(FPolyCount++)] = P;
    return true;
}

std::vector<TPoint> TImageDraw::PolyPoints(int First, int Last) const
{
    std::vector<TPoint> Points;
    // First is raised to 0 and Last is held below PolySize. A Last below First, such as FPolyCount
    // - 1 on an empty store, gives an empty list.
    for (int I = std::max(First, 0); I <= Last && I < PolySize; ++I)
        Points.push_back(Poly[std::size_t(I)]);
    return Points;
}

bool TImageDraw::Sketching() const
{
    // Counts a started polygon as sketching, so its lines stay on the screen only between clicks.
    return TImageCurs::Sketching() || (FPolyCount > 0 && ToolInfo(ToolNr()).Stroke == TStroke::Poly);
}

void TImageDraw::DrawPolyPreview()
{
    Canvas().Pen().SetColor(PenColor());
    Canvas().Brush().SetColor(BrushColor());
    // Drawn in the pen mode of the moment, which is pmNot during clicks, so a second call erases
    // the preview.
    Canvas().Polyline(PolyPoints(0, FPolyCount - 1));
}

QRegion TImageDraw::PolyRegion()
{
    return ToQRect(BoundsOf(PolyPoints(0, FPolyCount - 1)), Canvas().Pen().Width() / 2 + 2);
}

void TImageDraw::DoPoly()
{
    if (OnPoly)
        OnPoly(this);
}

void TImageDraw::PolyDown(int X, int Y)
{
    StartMeta(true);
    const bool First = FPolyCount == 0;
    // Saves undo only on the first click, so the whole polygon undoes as one step.
    if (First)
        SaveUndo(MouseUndoText(ToolNr(), Sprog() == stEngelsk));
    TScreenUpdate Update(*this);
    // The first click stores its point twice: once as the fixed first corner and once as the end
    // that PolyMove drags.
    if (First) {
        Canvas().Pen().SetMode(pmNot);
        AddPolyPoint(Point(X, Y));
    } else {
        Update.Add(PolyRegion());
        DrawPolyPreview();
    }
    AddPolyPoint(Point(X, Y));
    // Once the count reaches PolyAntal, Poly[0] is appended to close the shape. For example, with
    // PolyAntal 3: a press at A gives [A, A]; a press at B gives [A, B, B, A], a count of 4.
    if (FPolyCount == PolyAntal())
        AddPolyPoint(Poly[0]);
    DrawPolyPreview();
    Update.Add(PolyRegion());
    DoPoly();
}

void TImageDraw::PolyMove(int X, int Y)
{
    if (FPolyCount == 0)
        return;
    TScreenUpdate Update(*this);
    Update.Add(PolyRegion());
    DrawPolyPreview();
    // After closing, the dragged corner is the one before the closing copy of Poly[0]. With [A, B,
    // B, A], the dragged corner is index 2.
    const int Index = FPolyCount > PolyAntal() ? FPolyCount - 2 : FPolyCount - 1;
    Poly[std::size_t(std::max(Index, 0))] = Point(X, Y);
    DrawPolyPreview();
    Update.Add(PolyRegion());
    DoPoly();
}

void TImageDraw::PolyUp()
{
    // Commits only when the polygon is complete. With PolyAntal 3, the release after the first
    // press keeps the polygon open; the release after the second press commits it.
    if (FPolyCount == 0 || FPolyCount < PolyAntal())
        return;
    TScreenUpdate Update(*this);
    Update.Add(PolyRegion());
    DrawPolyPreview();
    Canvas().Pen().SetMode(pmCopy);
    CommitPolygon();
    FPolyCount = 0;
}

void TImageDraw::AfslutPolygon()
{
    if (FPolyCount == 0)
        return;
    TScreenUpdate Update(*this);
    Update.Add(PolyRegion());
    DrawPolyPreview();
    Canvas().Pen().SetMode(pmCopy);
    // Closes the polygon with its first corner, whatever count has been reached.
    AddPolyPoint(Poly[0]);
    CommitPolygon();
    FPolyCount = 0;
}

void TImageDraw::CommitPolygon()
{
    TScreenUpdate Update(*this);
    const std::vector<TPoint> Points = PolyPoints(0, FPolyCount - 1);
    // Tool 10 fills the polygon; any other tool draws an open polyline through the stored points.
    const bool Filled = ToolNr() == 10;
    const auto DrawOn = [&Points, Filled](TCanvas& Can) {
        if (Filled)
            Can.Polygon(Points);
        else
            Can.Polyline(Points);
    };
    DrawOn(MetaBitmap.Canvas());
    const TRect Box = BoundsOf(Points);
    if (MetaMetode() == mmNormal) {
        DrawOn(Picture().Canvas());
        DrawOn(Canvas());
        SetMetaTrans(true);
    } else {
        // Under the colour rule, the focus is set to the polygon's bounds before ApplyMetaRule
        // transfers it.
        DefFocusRect(Box.Left, Box.Top, Box.Right, Box.Bottom);
        ApplyMetaRule();
    }
    Update.Add(Box, PenWidth() + 2);
    SetModified(true);
    // Drops one point, and the bounds then skip Poly[0]. The closing copy at the end stands in for
    // Poly[0], so every corner is still covered. The callers reset FPolyCount to 0 afterwards.
    --FPolyCount;
    const TRect Area = BoundsOf(PolyPoints(1, FPolyCount));
    X1 = Area.Left;
    Y1 = Area.Top;
    X2 = Area.Right;
    Y2 = Area.Bottom;
    GrowFocusByPen();
    DoPoly();
}

// ---------------------------------------------------------------------------------------------
// Fills and spray

void TImageDraw::FillDown(int X, int Y)
{
    if (!PointAllowed(X, Y))
        return;
    SaveUndo(MouseUndoText(ToolNr(), Sprog() == stEngelsk));
    const auto Fill = [this, X, Y](TCanvas& Can) {
        // Tool 21 fills out to a border of the pen colour. Any other fill tool replaces the
        // connected area of the clicked pixel's colour.
        if (ToolNr() == 21) {
            Can.FloodFill(X, Y, PenColor(), fsBorder);
            return;
        }
        const TColor Here = Can.Pixels(X, Y);
        // Painting the brush colour over an area of that colour changes nothing.
        if (Here == clInvalid || SameColour(Here, Can.Brush().Color()))
            return;
        Can.FloodFill(X, Y, Here, fsSurface);
    };
    // Fills only the screen and the picture, not MetaBitmap. The fill then takes the whole picture
    // as the area and ends the object.
    Fill(Canvas());
    Fill(Picture().Canvas());
    SetModified(true);
    WholePictureFocus();
    SetObjekt(false, -1);
}

void TImageDraw::SprayBurst(int X, int Y)
{
    const int R = SprayRadius();
    X1 = X - R;
    X2 = X + R;
    Y1 = Y - R;
    Y2 = Y + R;
    const int N = 2 * R + 1;
    // Makes N²·percent/100 attempts. For example, R 10 at 10 percent gives 441·10/100 = 44
    // attempts. 64-bit arithmetic is used because 2001·1000·2001 exceeds int. Only points whose
    // rounded distance from the centre is at most R are painted.
    const std::int64_t Attempts = std::int64_t(N) * SprayProcent() * N / 100;
    const TColor Colour = BrushColor();
    const bool Normal = MetaMetode() == mmNormal;
    TScreenUpdate Update(*this);
    for (std::int64_t I = 0; I < Attempts; ++I) {
        const int Px = X1 + Random(N);
        const int Py = Y1 + Random(N);
        const double Dx = Px - X;
        const double Dy = Py - Y;
        if (Round(std::sqrt(Dx * Dx + Dy * Dy)) > R)
            continue;
        MetaBitmap.Canvas().SetPixels(Px, Py, Colour);
        if (Normal) {
            Picture().Canvas().SetPixels(Px, Py, Colour);
            Canvas().SetPixels(Px, Py, Colour);
        }
    }
    if (Normal) {
        SetMetaTrans(true);
        // In mmNormal the burst's square is repainted. Otherwise the area is FR as ApplyMetaRule
        // leaves it.
        Update.Add(Rect(X1, Y1, X2, Y2), 1);
    } else {
        ApplyMetaRule();
        Update.Add(FR, 1);
    }
    SetModified(true);
}

void TImageDraw::SprayDown(int X, int Y)
{
    SetMetaTrans(true);
    StartMeta(true);
    SaveUndo(MouseUndoText(22, Sprog() == stEngelsk));
    SprayBurst(X, Y);
    SprayX = X;
    SprayY = Y;
}

void TImageDraw::SprayMove(int X, int Y)
{
    // Sprays again only after the mouse has moved more than the radius on the X or Y axis from the
    // last burst, so bursts don't pile up in one place.
    if (std::abs(SprayX - X) <= SprayRadius() && std::abs(SprayY - Y) <= SprayRadius())
        return;
    SprayBurst(X, Y);
    SprayX = X;
    SprayY = Y;
}

// ---------------------------------------------------------------------------------------------
// Auto-perform

void TImageDraw::SprayAtCentre()
{
    // Moves the start to the centre of the working rectangle, rounding toward the start. For
    // example, 0..10 gives 5.
    X1 = X1 + (X2 - X1) / 2;
    Y1 = Y1 + (Y2 - Y1) / 2;
    SprayBurst(X1, Y1);
}

void TImageDraw::ArrowThroughMiddle()
{
    // Turns the working rectangle into a horizontal line across its middle, from X1 to X2, then
    // commits it with the current tool.
    Y1 = Y1 + (Y2 - Y1) / 2;
    Y2 = Y1;
    CommitShapeOf(ToolNr());
}
