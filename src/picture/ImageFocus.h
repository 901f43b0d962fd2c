// Level 3 of the picture editor control: the focus (the selected rectangle) with its
// blinking outline on the screen, the working rectangle of strokes and the polygon store.
#pragma once

#include "picture/CanvasProp.h"

#include <QTimer>
#include <algorithm>
#include <array>

enum TFocusType { ftNormal, ftInvers, ftMove };

class TImageFocus : public TCanvasProp
{
public:
    explicit TImageFocus(QWidget* Parent = nullptr);

    static constexpr int PolySize = 1001;
    static constexpr int BlinkInterval = 200;

    bool Selected() const { return FSelected; }
    VIMLO_PROPERTY(TFocusType, FocusType, ftMove)
    VIMLO_PROPERTY(TPenStyle, FocusLine, psDot)
    // The points in use in Poly; kept inside the store.
    int PolyCount() const { return FPolyCount; }
    void SetPolyCount(int Value) { FPolyCount = std::clamp(Value, 0, PolySize - 2); }

    // Shows a new focus at these coordinates, blinking; fires OnFocusEnd, then OnAutoPerform.
    void NewFocusRect(int Fx1, int Fy1, int Fx2, int Fy2);
    // Sets the working rectangle and FR without showing anything and without events.
    void DefFocusRect(int Fx1, int Fy1, int Fx2, int Fy2);
    // Normalises the working rectangle and returns it.
    void GetFocusXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2);
    // The inner rectangle left by the last special border.
    void GetRammeXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2) const;
    // FR; without a shown focus the whole picture becomes the working rectangle first.
    TRect GetFocusRect();
    // Hides the focus outline and clears Selected.
    void FjernFocus();

    // One tick of the blink timer (the timer calls it every 200 ms; tests call it directly).
    void BlinkTick();
    bool Blinking() const { return FTimer.isActive(); }

    std::function<void(TImageCurs* Sender, const TRect& FocusR)> OnFocusEnd;
    std::function<void(TImageCurs* Sender, bool NewPicture)> OnAutoPerform;

    // The working rectangle: start and end point of a stroke, afterwards its area.
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Bredde = 0;
    int Hojde = 0;
    TRect FR;
    TRect NytR;

protected:
    // The whole picture as working rectangle and FR, nothing shown.
    void WholePictureFocus();
    // The whole control as working rectangle and FR, nothing shown.
    void WholeControlFocus();
    // Shows the outline, sets Selected and ObjektNr -2, and starts the blink when asked.
    void ShowFocus(bool Blink);
    // Orders the working rectangle so that X1 <= X2 and Y1 <= Y2.
    void NormaliseFocus();
    // Sets Bredde, Hojde and NytR from the working rectangle.
    void UpdateFocusSize();
    // Draws the marking of a shown focus onto a freshly painted screen.
    void RedrawFocusMarking();

    // The focus tool (0).
    void FocusDown(int X, int Y);
    void FocusMove(int X, int Y);
    void FocusUp();

    void DoFocusEnd();
    void DoAutoPerform(bool NewPicture);

    // Stops the blink timer; ResumeBlink starts it again when a marching focus is shown.
    void StopBlink() { FTimer.stop(); }
    void ResumeBlink();

    int Rx1 = 0;
    int Ry1 = 0;
    int Rx2 = 0;
    int Ry2 = 0;
    bool FRin = false;
    int FPolyCount = 0;
    std::array<TPoint, PolySize> Poly {};

private:
    // One inverted outline of FR: dotted with the focus line, or solid.
    void DrawOutline(TPenStyle Style);
    // The outline as first shown: the platform's focus rectangle, or a dotted inverted one.
    void DrawMarking();
    void StartBlink();
    void RestoreScreenPen();

    bool FSelected = false;
    bool FBlinkOn = false;
    // The look of the shown outline, kept so that it is removed as it was drawn even when
    // FocusType or FocusLine change meanwhile.
    TFocusType FShownType = ftMove;
    TPenStyle FShownLine = psDot;
    // Where the outline is drawn, so that it is removed there even when FR changes meanwhile.
    TRect FMarkR;
    QTimer FTimer;
};
