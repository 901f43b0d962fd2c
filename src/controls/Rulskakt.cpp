/*
 * A scroll bar: two step buttons at the ends of a track, with a knob sliding between them that
 * shows a position kept within PosMin..PosMax. ComputeShaft derives the button squares, the track,
 * the knob length and the pixels per position from the laid-out rectangle. PaintShaft draws the
 * whole control, and UpdateKnob later moves only the knob by putting back the pixels it had saved
 * from under the knob, or by refilling the track. The mouse, the repeat timer and the keys all
 * change FPosition through clamping and then go through UpdateKnobNow. Report hands the position
 * to FComponent when FCompoFunktion is set, otherwise to OnPosition.
 */
#include "controls/Rulskakt.h"

#include "controls/BitmapX.h"
#include "platform/Numerics.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Inclusive test: a point on R.Right or R.Bottom is inside, matching the inclusive rectangles of
// this control.
bool Holds(const TRect& R, int X, int Y)
{
    return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom;
}

// Adds one to Right and Bottom so that fill and copy calls also cover the last column and row of
// an inclusive rectangle.
TRect Inclusive(const TRect& R)
{
    return Rect(R.Left, R.Top, R.Right + 1, R.Bottom + 1);
}

} // namespace

TPreRulskakt::TPreRulskakt(QWidget* Parent)
    : TPreRammeCompo(Parent)
    , FTimer(std::make_unique<QTimer>())
{
    FTimer->setInterval(FTimerDelay);
    // The timer drives the repeat of a held step button; it starts at FTimerDelay and TimerTick
    // switches it to FTimerInterval.
    QObject::connect(FTimer.get(), &QTimer::timeout, this, [this] { TimerTick(); });
    // Mouse tracking delivers moves with no button pressed, which the hover looks and OnMusOver
    // need.
    setMouseTracking(true);
    resize(17, 160);
}

TPreRulskakt::~TPreRulskakt()
{
    // The timer has no parent and is owned through FTimer, so it is stopped here before the
    // members are destroyed.
    FTimer->stop();
}

// --- properties ---

void TPreRulskakt::Repaint()
{
    // Before the first paint there is nothing on the screen to redraw, so only a paint is
    // requested.
    if (FCompoPainted)
        Redraw();
    else
        RequestRedraw();
}

void TPreRulskakt::InvalidateShaft()
{
    // Clearing FSkaktBeregnet makes the next PaintShaft call ComputeShaft again.
    FSkaktBeregnet = false;
    Repaint();
}

void TPreRulskakt::InvalidateLayout()
{
    FSkaktBeregnet = false;
    TPreRammeCompo::InvalidateLayout();
}

// Takes a long long so that a step added to a position near the int limits cannot overflow before
// clamping. For example, with PosMin 0 and PosMax 100, 105 gives 100 and -3 gives 0. If PosMin is
// above PosMax, the result is always PosMin.
int TPreRulskakt::ClampPosition(long long Value) const
{
    return int(std::max<long long>(FPosMin, std::min<long long>(Value, FPosMax)));
}

void TPreRulskakt::SetOrientering(TCompoOrientering Value)
{
    FOrientering = Value;
    InvalidateShaft();
}

void TPreRulskakt::SetPosMin(int Value)
{
    if (Value == FPosMin)
        return;
    FPosMin = Value;
    // The current position is pulled into the new range before the shaft is laid out again.
    FPosition = ClampPosition(FPosition);
    InvalidateShaft();
}

void TPreRulskakt::SetPosMax(int Value)
{
    if (Value == FPosMax)
        return;
    FPosMax = Value;
    FPosition = ClampPosition(FPosition);
    InvalidateShaft();
}

void TPreRulskakt::SetPosition(int Value)
{
    // Out-of-range values are clamped, and an unchanged position neither redraws nor reports.
    const int New = ClampPosition(Value);
    if (New == FPosition)
        return;
    FPosition = New;
    UpdateKnobNow(true, false);
}

// The knob length depends on these, so the shaft is laid out again.
void TPreRulskakt::SetPosVisible(int Value)
{
    // A visible count of 0 or less becomes 1, so the knob's share of the track stays positive.
    FPosVisible = Value <= 0 ? 1 : Value;
    InvalidateShaft();
}

void TPreRulskakt::SetPosKnapDim(bool Value)
{
    FPosKnapDim = Value;
    InvalidateShaft();
}

void TPreRulskakt::SetPosKnapMin(int Value)
{
    FPosKnapMin = std::max(Value, 0);
    InvalidateShaft();
}

void TPreRulskakt::SetRammeIndre(TRammeIndreX* Value)
{
    // The inner frame's width and distances inset the shaft, so the layout is computed again.
    FRammeIndre = Value;
    InvalidateShaft();
}

void TPreRulskakt::SetRammeKnap(TRammeFeltX* Value)
{
    // The frame painters here do not change any size, so a repaint is enough.
    FRammeKnap = Value;
    Repaint();
}

void TPreRulskakt::SetRammePos(TRammeX* Value)
{
    FRammePos = Value;
    Repaint();
}

void TPreRulskakt::SetBitmapPos(const TBitmap& Value)
{
    FBitmapPos.Assign(Value);
    Repaint();
}

void TPreRulskakt::SetBitmapPosA(const TBitmap& Value)
{
    FBitmapPosA.Assign(Value);
    Repaint();
}

void TPreRulskakt::SetMedMark(bool Value)
{
    FMedMark = Value;
    Repaint();
}

void TPreRulskakt::SetMarkFarve(TColor Value)
{
    FMarkFarve = Value;
    Repaint();
}

void TPreRulskakt::SetMarkMargen(int Value)
{
    FMarkMargen = Value;
    Repaint();
}

void TPreRulskakt::SetIntervalLin(TDimLinier* Value)
{
    FIntervalLin = Value;
    if (FIntervalLin) {
        QPointer<TPreRulskakt> Self(this);
        // This replaces the ruler's OnChange, so a shared ruler notifies only the last control
        // given it. Self becomes null once this control is destroyed. Changes raised during a
        // paint are ignored so that they do not start another paint.
        FIntervalLin->OnChange = [Self](TDimLinier*) {
            if (Self && !Self->Painting())
                Self->Repaint();
        };
    }
    Repaint();
}

void TPreRulskakt::SetTimerDelay(int Value)
{
    FTimerDelay = Value;
    // The new delay takes effect at once; after the first tick TimerTick uses FTimerInterval.
    FTimer->setInterval(Value);
}

void TPreRulskakt::NyPosition(int NyPos)
{
    // Unlike SetPosition, an out-of-range value is ignored rather than clamped, and the new
    // position is drawn without being reported.
    if (NyPos == FPosition || NyPos < FPosMin || NyPos > FPosMax)
        return;
    FPosition = NyPos;
    UpdateKnobNow(false, false);
}

void TPreRulskakt::NyePos(int PosVis, int PosMaximum, int NyPos)
{
    // None of these is clamped here. UpdateKnob clamps FPosition at the next paint, and PosMin is
    // left as it was.
    FPosVisible = PosVis <= 0 ? 1 : PosVis;
    FPosition = NyPos;
    FPosMax = PosMaximum;
    InvalidateShaft();
}

// --- layout ---

void TPreRulskakt::ComputeShaft()
{
    // Makes FCompoRekt valid before it is used.
    EnsureLayout();
    TRect R = FCompoRekt;
    if (FRammeIndre) {
        const int A = FRammeIndre->Bredde() + FRammeIndre->AfstandLodret();
        const int B = FRammeIndre->Bredde() + FRammeIndre->AfstandVandret();
        R = Rect(R.Left + A, R.Top + B, R.Right - A, R.Bottom - B);
    }
    // The buttons are squares of the shaft's thickness; the track lies between them.
    int Length = 0;
    // Worked example: a vertical shaft inset to Left 2, Right 14, Top 2, Bottom 157 gives D 12.
    // The buttons span 2..14 and 145..157, and the track spans 15..144, so Length is 129.
    if (FOrientering == coLodret) {
        const int D = R.Right - R.Left;
        FDecR = Rect(R.Left, R.Top, R.Right, R.Top + D);
        FIncR = Rect(R.Left, R.Bottom - D, R.Right, R.Bottom);
        FRulRekt = Rect(R.Left, R.Top + D + 1, R.Right, R.Bottom - D - 1);
        Length = FRulRekt.Bottom - FRulRekt.Top;
    } else {
        const int D = R.Bottom - R.Top;
        FDecR = Rect(R.Left, R.Top, R.Left + D, R.Bottom);
        FIncR = Rect(R.Right - D, R.Top, R.Right, R.Bottom);
        FRulRekt = Rect(R.Left + D + 1, R.Top, R.Right - D - 1, R.Bottom);
        Length = FRulRekt.Right - FRulRekt.Left;
    }
    const long long Range = (long long)FPosMax - FPosMin;
    long long Total = Range + FPosVisible;
    // A range of 0 or less makes Total 1, so Share becomes 1 and the knob fills the track.
    if (Total <= FPosVisible)
        Total = 1;
    const double Share = std::min(double(FPosVisible) / double(Total), 1.0);
    // With PosKnapDim the knob has the fixed length PosKnapMin. Otherwise it takes its share of
    // the track: for PosMin 0, PosMax 90 and PosVisible 10, Share is 0.1 and the knob is
    // Trunc(12.9) = 12 pixels long.
    FKnapH = FPosKnapDim ? FPosKnapMin : Trunc(Length * Share);
    FKnapH = std::max(FKnapH, FPosKnapMin);
    // A knob longer than the track would leave it, or make the travel negative.
    FKnapH = std::clamp(FKnapH, 0, std::max(Length, 0));
    FIntervalDim = std::max(Length - FKnapH, 0);
    // FInterval is pixels per position. With a 12-pixel knob, travel is 117, so 117 / 90 gives
    // 1.3. A range of 1 or less uses the travel itself.
    FInterval = Range > 1 ? FIntervalDim / double(Range) : double(FIntervalDim);
    if (FOrientering == coLodret)
        FPosRekt = Rect(FRulRekt.Left, FRulRekt.Top, FRulRekt.Right, FRulRekt.Top + FKnapH);
    else
        FPosRekt = Rect(FRulRekt.Left, FRulRekt.Top, FRulRekt.Left + FKnapH, FRulRekt.Bottom);
    FPosR = FPosRekt;
    // FPosBit holds the screen pixels under the knob and is sized to the knob's inclusive
    // rectangle.
    FPosBit.SetSize(
        std::max(FPosRekt.Right - FPosRekt.Left, 0) + 1, std::max(FPosRekt.Bottom - FPosRekt.Top, 0) + 1);
    // Any saved pixels belong to the old layout and must not be copied back.
    FBitMade = false;
    // The shaft counts as laid out only when the underlying layout was valid.
    FSkaktBeregnet = FCompoBeregnet;
    FYdreForandret = false;
}

// --- painting ---

void TPreRulskakt::PaintCompo(TCanvas& Can)
{
    // FReportOnPaint is false only while FocusChanged redraws, so a focus change reports no
    // position.
    PaintShaft(Can, FReportOnPaint);
}

void TPreRulskakt::PaintShaft(TCanvas& Can, bool Report)
{
    // A full paint covers the old knob. The saved pixels are therefore discarded, the button looks
    // are reset, and FOldPos is set below PosMin so it matches no clamped position.
    TPreRammeCompo::PaintCompo(Can);
    FBitMade = false;
    FTilDec = isEnabled() ? tsNormal : tsInaktiv;
    FTilInc = FTilDec;
    FOldPos = (long long)FPosMin - 1;
    if (!FSkaktBeregnet || FYdreForandret)
        ComputeShaft();
    if (FRammeIndre)
        FRammeIndre->MakeRamme(Can, FCompoRekt, isEnabled() ? tsNormal : tsInaktiv, FFocus);
    DrawButton(Can, false);
    DrawButton(Can, true);
    // With FUpdateBg, UpdateKnob draws the ticks itself after refilling the track, so they are not
    // drawn twice.
    if (!FUpdateBg)
        DrawTicks(Can);
    UpdateKnob(Can, Report, true);
}

void TPreRulskakt::DrawTicks(TCanvas& Can)
{
    // Refilling the track with the background colour erases the old knob, as an alternative to
    // restoring saved pixels.
    if (FUpdateBg) {
        Can.Brush().SetStyle(bsSolid);
        Can.Brush().SetColor(FColor);
        Can.FillRect(Inclusive(FRulRekt));
    }
    if (!FIntervalLin)
        return;
    // Shortened by half a knob at each end, so that each tick lies under the knob's centre.
    TRect R = FRulRekt;
    // For example, a 20-pixel knob shortens the track by 10 at each end. Passing FInterval as
    // FakDim spaces the ticks one position apart.
    const int Half = FKnapH / 2;
    if (FOrientering == coLodret) {
        R.Top += Half;
        R.Bottom -= Half;
    } else {
        R.Left += Half;
        R.Right -= Half;
    }
    FIntervalLin->MakeLinier(Can, R, FInterval);
}

void TPreRulskakt::DrawButton(TCanvas& Can, bool Increase)
{
    const TRect& R = Increase ? FIncR : FDecR;
    const int Look = Increase ? FTilInc : FTilDec;
    if (FRammeKnap)
        FRammeKnap->MakeRamme(Can, R, Look, FFocus && Look > tsNormal);
    if (FMedMark)
        DrawMark(Can, R, Increase, Look == tsNede);
}

// A filled triangle pointing away from the track, inset by MarkMargen (one more when pressed).
void TPreRulskakt::DrawMark(TCanvas& Can, const TRect& R, bool Increase, bool Pressed)
{
    const int M = FMarkMargen + (Pressed ? 1 : 0);
    std::vector<TPoint> Points;
    if (FOrientering == coLodret) {
        // Example: Left 2, Right 14, M 3 gives Mid (12 - 6) / 2 + 2 + 3 = 8. The decrease button's
        // apex is at the top and the increase button's at the bottom. A press insets by one more,
        // so the triangle shrinks.
        const int Mid = (R.Right - R.Left - 2 * M) / 2 + R.Left + M;
        const int Base = Increase ? R.Top + M : R.Bottom - M;
        const int Apex = Increase ? R.Bottom - M : R.Top + M;
        Points = { Point(R.Left + M, Base), Point(R.Right - M, Base), Point(Mid, Apex) };
    } else {
        const int Mid = (R.Bottom - R.Top - 2 * M) / 2 + R.Top + M;
        const int Base = Increase ? R.Left + M : R.Right - M;
        const int Apex = Increase ? R.Right - M : R.Left + M;
        Points = { Point(Base, R.Top + M), Point(Base, R.Bottom - M), Point(Apex, Mid) };
    }
    Can.Pen().SetStyle(psSolid);
    Can.Pen().SetMode(pmCopy);
    Can.Pen().SetWidth(1);
    Can.Pen().SetColor(FMarkFarve);
    Can.Brush().SetStyle(bsSolid);
    Can.Brush().SetColor(FMarkFarve);
    Can.Polygon(Points);
}

void TPreRulskakt::DrawButtonNow(bool Increase)
{
    DrawOnScreen([&](TCanvas& Can) { DrawButton(Can, Increase); });
}

void TPreRulskakt::DrawKnob(TCanvas& Can)
{
    // The second picture is shown while the knob is held; white pixels are left transparent.
    const TBitmap& Picture = FMnPos ? FBitmapPosA : FBitmapPos;
    if (!Picture.Empty())
        StretchDrawTransparent(Can, FPosR, Picture, clWhite);
    if (FRammePos)
        FRammePos->MakeRamme(Can, FPosR, isEnabled() ? tsNormal : tsInaktiv, FFocus);
}

// Moves the knob: the screen under the old knob is put back (or the track refilled), the
// screen under the new place is kept, and the knob is drawn there.
void TPreRulskakt::UpdateKnob(TCanvas& Can, bool Report, bool Force)
{
    // Clamping here catches positions that NyePos set without clamping.
    FPosition = ClampPosition(FPosition);
    if (FPosition == FOldPos && !Force)
        return;
    FOldPos = FPosition;
    const TRect Saved = Rect(0, 0, FPosBit.Width(), FPosBit.Height());
    if (FUpdateBg)
        DrawTicks(Can);
    else if (FBitMade)
        Can.CopyRect(FPosRc, FPosBit.Canvas(), Saved);
    // Example: at FInterval 1.3, position 45 lies Trunc(58.5) = 58 pixels from the track's start.
    const int O = Trunc(((long long)FPosition - FPosMin) * FInterval);
    if (FOrientering == coLodret)
        FPosR = Rect(FPosRekt.Left, FPosRekt.Top + O, FPosRekt.Right, FPosRekt.Top + O + FKnapH);
    else
        FPosR = Rect(FPosRekt.Left + O, FPosRekt.Top, FPosRekt.Left + O + FKnapH, FPosRekt.Bottom);
    FPosRc = Inclusive(FPosR);
    if (!FUpdateBg) {
        // The pixels under the new place must be saved before DrawKnob covers them; the next move
        // restores them.
        FPosBit.Canvas().CopyRect(Saved, Can, FPosRc);
        FBitMade = true;
    }
    DrawKnob(Can);
    if (Report)
        this->Report();
}

void TPreRulskakt::UpdateKnobNow(bool Report, bool Force)
{
    // Before the first paint there is no screen to draw on.
    if (!FCompoPainted)
        return;
    if (FNeedsPaint) {
        // A full paint is due anyway; it draws the knob and reports the position.
        Redraw();
        return;
    }
    DrawOnScreen([&](TCanvas& Can) { UpdateKnob(Can, Report, Force); });
}

void TPreRulskakt::Report()
{
    // A linked component receives the position as its new start number; OnPosition fires only when
    // there is no such link.
    if (FComponent && FCompoFunktion)
        FComponent->NytStartNr(FPosition, false);
    else if (OnPosition)
        OnPosition(this, FPosition);
}

void TPreRulskakt::Fire(const std::function<void(TPreRulskakt*, TOverRul)>& Event, TOverRul Over)
{
    if (Event)
        Event(this, Over);
}

// --- the mouse ---

TPreRulskakt::TPart TPreRulskakt::PartAt(int X, int Y) const
{
    if (Holds(FDecR, X, Y))
        return TPart::Dec;
    if (Holds(FIncR, X, Y))
        return TPart::Inc;
    if (Holds(FPosR, X, Y))
        return TPart::Pos;
    return TPart::None;
}

void TPreRulskakt::MoveTo(long long NewPosition)
{
    // Only clamps; drawing and reporting are left to the caller.
    FPosition = ClampPosition(NewPosition);
}

void TPreRulskakt::MouseDown(TMouseButton, TShiftState, int X, int Y)
{
    // Before the first paint the part rectangles have not been laid out.
    if (!FCompoPainted)
        return;
    if (FTabStop)
        setFocus(Qt::MouseFocusReason);
    const TPart Part = PartAt(X, Y);
    if (Part == TPart::Dec || Part == TPart::Inc) {
        const bool Increase = Part == TPart::Inc;
        (Increase ? FMnInc : FMnDec) = true;
        (Increase ? FMoInc : FMoDec) = true;
        (Increase ? FTilInc : FTilDec) = tsNede;
        DrawButtonNow(Increase);
        // One step happens at once. The timer then repeats after FTimerDelay while the button
        // stays held.
        MoveTo((long long)FPosition + (Increase ? FStep : -(long long)FStep));
        FTimer->setInterval(FTimerDelay);
        FTimer->start();
        UpdateKnobNow(true, false);
        Fire(OnMusNede, Increase ? orInc : orDec);
    } else if (Part == TPart::Pos) {
        FMnPos = true;
        FMoPos = true;
        // Forced so that the knob is redrawn with its held picture even though the position has
        // not changed.
        UpdateKnobNow(true, true);
        FPosX = X;
        FPosY = Y;
        // The press point and position are kept, so a drag is measured from where it began rather
        // than step by step.
        FPos = FPosition;
        Fire(OnMusNede, orPos);
    }
}

void TPreRulskakt::TimerTick()
{
    // After the first tick the repeat runs at FTimerInterval.
    FTimer->setInterval(FTimerInterval);
    if (FMnDec)
        MoveTo((long long)FPosition - FStep);
    else if (FMnInc)
        MoveTo((long long)FPosition + FStep);
    UpdateKnobNow(true, false);
}

void TPreRulskakt::HeldButtonMove(bool Increase, bool Inside)
{
    bool& Over = Increase ? FMoInc : FMoDec;
    int& Look = Increase ? FTilInc : FTilDec;
    // Acts only when the pointer crosses the held button's edge. Leaving the button pauses the
    // repeat, and returning resumes it.
    if (Inside == Over)
        return;
    Over = Inside;
    if (Inside) {
        Look = tsNede;
        FTimer->start();
    } else {
        Look = FFocusInOut ? tsNormal : tsOver;
        FTimer->stop();
    }
    DrawButtonNow(Increase);
}

void TPreRulskakt::MouseMove(TShiftState, int X, int Y)
{
    if (!FCompoPainted)
        return;
    setCursor(PartAt(X, Y) == TPart::None ? FCursor : FCursorOver);
    if (FMnDec || FMnInc) {
        // FMnInc tells which button is held, and only that button's rectangle counts.
        HeldButtonMove(FMnInc, Holds(FMnInc ? FIncR : FDecR, X, Y));
        return;
    }
    if (FMnPos) {
        // When FInterval is 0, the knob fills the track and cannot move, and this check avoids
        // dividing by zero.
        if (FInterval != 0) {
            const int Moved = FOrientering == coLodret ? Y - FPosY : X - FPosX;
            // Example: at FInterval 1.3, a drag of 30 pixels from position 45 gives Trunc(23.08) =
            // 23, so the position becomes 68.
            MoveTo((long long)FPos + Trunc(Moved / FInterval));
        }
        UpdateKnobNow(true, false);
        // Tracks whether the pointer is still over the knob while it is dragged.
        FMoPos = Holds(FPosR, X, Y);
        return;
    }
    HoverMove(X, Y);
}

void TPreRulskakt::TakeFocusOnHover()
{
    if (FFocusOver && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

// A part the pointer has left loses its hover look (kept without FocusInOut).
void TPreRulskakt::LeaveParts(TPart Except)
{
    // With FocusInOut a left button returns to normal; without it, the button keeps its hover
    // look.
    const int Left = FFocusInOut ? tsNormal : tsOver;
    if (FMoDec && Except != TPart::Dec) {
        FMoDec = false;
        FTilDec = Left;
        DrawButtonNow(false);
    }
    if (FMoInc && Except != TPart::Inc) {
        FMoInc = false;
        FTilInc = Left;
        DrawButtonNow(true);
    }
    if (Except != TPart::Pos)
        FMoPos = false;
}

void TPreRulskakt::EnterPart(TPart Part)
{
    LeaveParts(Part);
    TakeFocusOnHover();
    if (Part == TPart::Pos) {
        FMoPos = true;
        Fire(OnMusOver, orPos);
        return;
    }
    const bool Increase = Part == TPart::Inc;
    (Increase ? FMoInc : FMoDec) = true;
    (Increase ? FTilInc : FTilDec) = tsOver;
    DrawButtonNow(Increase);
    Fire(OnMusOver, Increase ? orInc : orDec);
}

void TPreRulskakt::HoverMove(int X, int Y)
{
    // With FNoOverFocus no part gets a hover look; every move only fires orOver.
    if (FNoOverFocus) {
        Fire(OnMusOver, orOver);
        return;
    }
    const TPart Part = PartAt(X, Y);
    // Moving within a part already entered does nothing, so OnMusOver fires once for each entry.
    const bool Already
        = (Part == TPart::Dec && FMoDec) || (Part == TPart::Inc && FMoInc) || (Part == TPart::Pos && FMoPos);
    if (Part != TPart::None) {
        if (!Already)
            EnterPart(Part);
        return;
    }
    if (FMoDec || FMoInc || FMoPos) {
        LeaveParts(TPart::None);
        Fire(OnMusOver, orOut);
    }
}

void TPreRulskakt::PointerLeft()
{
    // While a button or the knob is held, MouseUp settles the looks instead.
    if (!FCompoPainted || FMnDec || FMnInc || FMnPos || FNoOverFocus)
        return;
    if (FMoDec || FMoInc || FMoPos) {
        LeaveParts(TPart::None);
        Fire(OnMusOver, orOut);
    }
}

void TPreRulskakt::MouseUp(TMouseButton, TShiftState, int, int)
{
    if (FMnDec || FMnInc) {
        const bool Increase = FMnInc;
        FMnDec = false;
        FMnInc = false;
        const bool Over = Increase ? FMoInc : FMoDec;
        (Increase ? FTilInc : FTilDec) = Over || !FFocusInOut ? tsOver : tsNormal;
        DrawButtonNow(Increase);
        Fire(OnMusOp, Increase ? orInc : orDec);
    } else if (FMnPos) {
        FMnPos = false;
        // Forced so that the knob drops its held picture.
        UpdateKnobNow(true, true);
        Fire(OnMusOp, orPos);
    }
    FTimer->stop();
    // The next press starts again with the initial delay.
    FTimer->setInterval(FTimerDelay);
}

// --- keys and focus ---

void TPreRulskakt::KeyDown(std::uint16_t& Key, TShiftState Shift)
{
    // A linked component takes every key, and the shaft itself does not move.
    if (FComponent) {
        FComponent->KeyDown(Key, Shift);
        return;
    }
    const bool Vertical = FOrientering == coLodret;
    long long P = FPosition;
    switch (Key) {
    case Keys::End:
        P = FPosMax;
        break;
    case Keys::Home:
        P = FPosMin;
        break;
    case Keys::Left:
        P -= 1;
        break;
    case Keys::Right:
        P += 1;
        break;
    case Keys::Up:
        // On a vertical shaft Up moves towards PosMin. Any key not listed leaves P unchanged, so
        // the knob stays put and nothing is reported.
        P += Vertical ? -1 : 1;
        break;
    case Keys::Down:
        P += Vertical ? 1 : -1;
        break;
    default:
        break;
    }
    MoveTo(P);
    UpdateKnobNow(true, false);
}

// The frames, the buttons and the knob show the new focus; a change of focus is no new position.
void TPreRulskakt::FocusChanged()
{
    // Losing focus clears the hover flags, since the looks are reset by the redraw.
    if (!FFocus) {
        FMoDec = false;
        FMoInc = false;
        FMoPos = false;
    }
    if (FCompoPainted) {
        FReportOnPaint = false;
        Redraw();
        FReportOnPaint = true;
    }
    if (FFocus)
        Fire(OnMusOver, orFocus);
}

bool TPreRulskakt::event(QEvent* Event)
{
    // The arrow keys belong to the shaft, not to shortcuts or focus moves.
    if (Event->type() == QEvent::ShortcutOverride) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        // Accepting the override makes these keys arrive as key presses instead of shortcuts or
        // focus moves.
        if (Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down) {
            Event->accept();
            return true;
        }
    }
    return TPreRammeCompo::event(Event);
}

void TPreRulskakt::mousePressEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseDown(MouseButtonOf(Event->button()), ShiftStateOf(*Event), P.x(), P.y());
}

void TPreRulskakt::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseMove(ShiftStateOf(*Event), P.x(), P.y());
}

void TPreRulskakt::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseUp(MouseButtonOf(Event->button()), ShiftStateOf(*Event), P.x(), P.y());
}

void TPreRulskakt::keyPressEvent(QKeyEvent* Event)
{
    std::uint16_t Key = KeyCodeOf(*Event);
    // Keys that KeyCodeOf does not map (code 0) go to the base handling.
    if (Key == 0) {
        TPreRammeCompo::keyPressEvent(Event);
        return;
    }
    KeyDown(Key, ShiftStateOf(*Event));
    Event->accept();
}

void TPreRulskakt::leaveEvent(QEvent* Event)
{
    PointerLeft();
    TPreRammeCompo::leaveEvent(Event);
}

TRulskakt::TRulskakt(QWidget* Parent)
    : TPreRulskakt(Parent)
{
}
