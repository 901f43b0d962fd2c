/*
 * Keeps the focus rectangle of the picture control and its outline on the screen. DefFocusRect and
 * its relatives set the working rectangle X1..Y2 in stroke order and FR ordered, without drawing.
 * ShowFocus draws the marking with an inverting pen and records its look and place, so that
 * FjernFocus erases it by drawing it again. For a moving focus the timer calls BlinkTick, which
 * toggles a solid outline over the dotted one, with FRin telling whether it is shown. The focus
 * tool runs FocusDown, FocusMove and FocusUp in turn.
 */
#include "picture/ImageFocus.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// For example (30, 10, 5, 20) gives Left 5, Top 10, Right 30, Bottom 20.
TRect Normalised(int Ax, int Ay, int Bx, int By)
{
    return Rect(std::min(Ax, Bx), std::min(Ay, By), std::max(Ax, Bx), std::max(Ay, By));
}

} // namespace

TImageFocus::TImageFocus(QWidget* Parent)
    : TCanvasProp(Parent)
{
    FTimer.setInterval(BlinkInterval);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { BlinkTick(); });
}

void TImageFocus::DrawOutline(TPenStyle Style)
{
    TCanvas& Can = Canvas();
    if (!HasScreen())
        return;
    TPen& Pen = Can.Pen();
    TBrush& Brush = Can.Brush();
    const TPen OldPen = Pen;
    const TBrushStyle OldBrush = Brush.Style();
    // pmNot inverts the pixels, so a second identical call erases the outline; the pen and brush
    // style are restored afterwards.
    Pen.SetMode(pmNot);
    Pen.SetWidth(1);
    Pen.SetStyle(Style);
    Brush.SetStyle(bsClear);
    Can.Rectangle(FMarkR);
    Pen = OldPen;
    Brush.SetStyle(OldBrush);
}

void TImageFocus::DrawMarking()
{
    if (FShownType == ftNormal)
        Canvas().DrawFocusRect(FMarkR);
    else
        DrawOutline(FShownLine);
}

void TImageFocus::StartBlink()
{
    // Only an ftMove focus blinks; its solid outline goes on at once and FRin records it.
    if (FShownType != ftMove)
        return;
    DrawOutline(psSolid);
    FRin = true;
    FBlinkOn = true;
    FTimer.start();
}

void TImageFocus::ShowFocus(bool Blink)
{
    SetObjekt(false, -2);
    FRin = false;
    FBlinkOn = false;
    FShownType = FocusType();
    FShownLine = FocusLine();
    FMarkR = FR;
    DrawMarking();
    FSelected = true;
    if (Blink)
        StartBlink();
}

void TImageFocus::FjernFocus()
{
    FTimer.stop();
    FBlinkOn = false;
    if (FSelected) {
        // The solid outline, if shown, is erased too, so the screen is left as it was before
        // ShowFocus.
        if (FRin)
            DrawOutline(psSolid);
        FRin = false;
        DrawMarking();
    }
    // Pen and brush go back to the control's properties after the inverted outline drawing.
    RestoreScreenPen();
    FSelected = false;
}

void TImageFocus::RestoreScreenPen()
{
    Canvas().Brush().SetStyle(BrushStyle());
    Canvas().Pen().SetStyle(PenStyle());
    Canvas().Pen().SetMode(pmCopy);
    Canvas().Pen().SetWidth(PenWidth());
}

void TImageFocus::RedrawFocusMarking()
{
    if (!FSelected)
        return;
    // A freshly painted screen holds no marking, so the marking and, if shown, the solid outline
    // are drawn again, keeping later erasing in step.
    DrawMarking();
    if (FRin)
        DrawOutline(psSolid);
}

void TImageFocus::ResumeBlink()
{
    if (FSelected && FBlinkOn)
        FTimer.start();
}

void TImageFocus::BlinkTick()
{
    if (Painting() || !FSelected)
        return;
    DrawOutline(psSolid);
    // FRin flips with each tick, as the solid outline alternates on and off.
    FRin = !FRin;
    DoAutoPerform(false);
}

void TImageFocus::NormaliseFocus()
{
    if (X1 > X2)
        std::swap(X1, X2);
    if (Y1 > Y2)
        std::swap(Y1, Y2);
}

void TImageFocus::UpdateFocusSize()
{
    // abs allows an unordered working rectangle; NytR has the same size at the origin.
    Bredde = std::abs(X2 - X1);
    Hojde = std::abs(Y2 - Y1);
    NytR = Rect(0, 0, Bredde, Hojde);
}

void TImageFocus::DefFocusRect(int Fx1, int Fy1, int Fx2, int Fy2)
{
    X1 = Fx1;
    Y1 = Fy1;
    X2 = Fx2;
    Y2 = Fy2;
    // X1..Y2 keep the given order as a stroke's start and end; only FR is ordered.
    FR = Normalised(Fx1, Fy1, Fx2, Fy2);
    UpdateFocusSize();
}

void TImageFocus::WholePictureFocus()
{
    DefFocusRect(0, 0, Picture().Width(), Picture().Height());
}

void TImageFocus::WholeControlFocus()
{
    DefFocusRect(0, 0, width(), height());
}

void TImageFocus::NewFocusRect(int Fx1, int Fy1, int Fx2, int Fy2)
{
    FjernFocus();
    DefFocusRect(Fx1, Fy1, Fx2, Fy2);
    ShowFocus(true);
    DoFocusEnd();
    DoAutoPerform(false);
}

void TImageFocus::GetFocusXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2)
{
    NormaliseFocus();
    Fx1 = X1;
    Fy1 = Y1;
    Fx2 = X2;
    Fy2 = Y2;
}

void TImageFocus::GetRammeXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2) const
{
    Fx1 = Rx1;
    Fy1 = Ry1;
    Fx2 = Rx2;
    Fy2 = Ry2;
}

TRect TImageFocus::GetFocusRect()
{
    // With no shown focus, the working rectangle becomes the whole picture as a side effect.
    if (!FSelected)
        WholePictureFocus();
    return FR;
}

void TImageFocus::FocusDown(int X, int Y)
{
    FjernFocus();
    FRin = false;
    // A zero-size focus is shown without blinking; FocusMove then grows it.
    DefFocusRect(X, Y, X, Y);
    ShowFocus(false);
}

void TImageFocus::FocusMove(int X, int Y)
{
    if (!FSelected)
        return;
    // The marking is erased at the old FMarkR before the end point moves, then drawn at the new
    // place.
    DrawMarking();
    X2 = X;
    Y2 = Y;
    FR = Normalised(X1, Y1, X2, Y2);
    FMarkR = FR;
    DrawMarking();
}

void TImageFocus::FocusUp()
{
    if (!FSelected)
        return;
    // A drag gives a blinking, ordered focus and OnFocusEnd; a click without movement removes the
    // focus and any object.
    if (X1 != X2 || Y1 != Y2) {
        StartBlink();
        NormaliseFocus();
        FR = Rect(X1, Y1, X2, Y2);
        UpdateFocusSize();
        DoFocusEnd();
    } else {
        FjernFocus();
        SetObjekt(false, -1);
    }
}

void TImageFocus::DoFocusEnd()
{
    if (OnFocusEnd)
        OnFocusEnd(this, FR);
}

void TImageFocus::DoAutoPerform(bool NewPicture)
{
    if (OnAutoPerform)
        OnAutoPerform(this, NewPicture);
}
