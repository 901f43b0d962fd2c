// The scroll shaft: the program's own scroll bar and value slider. A decrease button at the
// top or left, an increase button at the bottom or right, and between them a knob whose
// length shows how much of the range is visible. It is drawn with the frame painters,
// optional knob pictures and optional tick lines, repeats while a button is held, follows
// the keyboard, and reports its position through OnPosition or scrolls a button panel.
#pragma once

#include "controls/FramedControls.h"
#include "controls/KnapPan.h"

#include <QPointer>
#include <QTimer>

// What the pointer or the focus is on: the decrease button, the increase button, the knob,
// none of them any more, the focus, or a movement while NoOverFocus is on.
enum TOverRul { orDec, orInc, orPos, orOut, orFocus, orOver };

class TPreRulskakt : public TPreRammeCompo
{
public:
    explicit TPreRulskakt(QWidget* Parent = nullptr);
    ~TPreRulskakt() override;

    // Vertical (coLodret) or horizontal.
    TCompoOrientering Orientering() const { return FOrientering; }
    void SetOrientering(TCompoOrientering Value);
    // The range of Position; a new end pulls Position inside.
    int PosMin() const { return FPosMin; }
    void SetPosMin(int Value);
    int PosMax() const { return FPosMax; }
    void SetPosMax(int Value);
    // Clamped to PosMin .. PosMax; a change moves the knob and is reported.
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // How many positions are visible at once (at least 1); sets the knob length.
    int PosVisible() const { return FPosVisible; }
    void SetPosVisible(int Value);
    // The change per button press and per repeat.
    VIMLO_PROPERTY(int, Step, 1)
    // A knob of the fixed length PosKnapMin instead of a proportional one.
    bool PosKnapDim() const { return FPosKnapDim; }
    void SetPosKnapDim(bool Value);
    // The smallest knob length in pixels.
    int PosKnapMin() const { return FPosKnapMin; }
    void SetPosKnapMin(int Value);

    // The painters (not owned): the frame around the shaft, of the two buttons, of the knob.
    TRammeIndreX* RammeIndre() const { return FRammeIndre; }
    void SetRammeIndre(TRammeIndreX* Value);
    TRammeFeltX* RammeKnap() const { return FRammeKnap; }
    void SetRammeKnap(TRammeFeltX* Value);
    TRammeX* RammePos() const { return FRammePos; }
    void SetRammePos(TRammeX* Value);
    // The knob's picture, normal and while dragged; stretched over it with white transparent.
    const TBitmap& BitmapPos() const { return FBitmapPos; }
    void SetBitmapPos(const TBitmap& Value);
    const TBitmap& BitmapPosA() const { return FBitmapPosA; }
    void SetBitmapPosA(const TBitmap& Value);
    // Arrow triangles in the buttons, their colour and inset.
    bool MedMark() const { return FMedMark; }
    void SetMedMark(bool Value);
    TColor MarkFarve() const { return FMarkFarve; }
    void SetMarkFarve(TColor Value);
    int MarkMargen() const { return FMarkMargen; }
    void SetMarkMargen(int Value);
    // The tick painter drawn along the track (not owned); its changes repaint the shaft.
    TDimLinier* IntervalLin() const { return FIntervalLin; }
    void SetIntervalLin(TDimLinier* Value);
    // The knob's travel in pixels (computed).
    int IntDim() const { return FIntervalDim; }
    // Erase the knob by refilling the track instead of restoring the saved background.
    VIMLO_PROPERTY(bool, UpdateBg, false)
    // Hovering over a part takes the input focus.
    VIMLO_PROPERTY(bool, FocusOver, true)
    // A button loses its hover look when the pointer leaves it.
    VIMLO_PROPERTY(bool, FocusInOut, true)
    // No hover looks at all; hovering only reports orOver.
    VIMLO_PROPERTY(bool, NoOverFocus, false)
    // The cursor over the buttons and the knob, and elsewhere.
    VIMLO_PROPERTY(Qt::CursorShape, CursorOver, Qt::ArrowCursor)
    VIMLO_PROPERTY(Qt::CursorShape, Cursor, Qt::ArrowCursor)
    // Milliseconds before the first repeat (also the timer's interval at rest), and between
    // further repeats.
    int TimerDelay() const { return FTimerDelay; }
    void SetTimerDelay(int Value);
    VIMLO_PROPERTY(int, TimerInterval, 100)
    // A button panel that this shaft scrolls and that receives its keys (not owned).
    TKnapPan* Component() const { return FComponent; }
    void SetComponent(TKnapPan* Value) { FComponent = Value; }
    // Report positions by calling Component's NytStartNr instead of OnPosition.
    VIMLO_PROPERTY(bool, CompoFunktion, false)

    std::function<void(TPreRulskakt* Sender, int Position)> OnPosition;
    std::function<void(TPreRulskakt* Sender, TOverRul Over)> OnMusOver;
    std::function<void(TPreRulskakt* Sender, TOverRul Over)> OnMusNede;
    std::function<void(TPreRulskakt* Sender, TOverRul Over)> OnMusOp;

    // Moves the knob to NyPos without a report, when it differs and lies in the range.
    void NyPosition(int NyPos);
    // Sets PosVisible, Position and PosMax at once, without checks, and repaints.
    void NyePos(int PosVis, int PosMaximum, int NyPos);

    // The control's entry points; Qt's events arrive here too.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void KeyDown(std::uint16_t& Key, TShiftState Shift);
    // The repeat step the timer runs while a button is held.
    void TimerTick();
    // The pointer left the control.
    void PointerLeft();

    // The owned repeat timer.
    const QTimer& RepeatTimer() const { return *FTimer; }

    // The layout as last computed: the track between the buttons, the buttons, the knob at
    // PosMin and now (all inclusive), the knob length and the pixels per position.
    const TRect& RulRekt() const { return FRulRekt; }
    const TRect& DecR() const { return FDecR; }
    const TRect& IncR() const { return FIncR; }
    const TRect& PosRekt() const { return FPosRekt; }
    const TRect& PosR() const { return FPosR; }
    int KnapH() const { return FKnapH; }
    double Interval() const { return FInterval; }
    bool SkaktBeregnet() const { return FSkaktBeregnet; }
    // The buttons' looks (0 disabled, 1 normal, 2 pressed, 3 hover) and the held flags.
    int TilDec() const { return FTilDec; }
    int TilInc() const { return FTilInc; }
    bool MnDec() const { return FMnDec; }
    bool MnInc() const { return FMnInc; }
    bool MnPos() const { return FMnPos; }

    // Computes the buttons, the track and the knob.
    void ComputeShaft();

protected:
    void PaintCompo(TCanvas& Can) override;
    void InvalidateLayout() override;
    void FocusChanged() override;

    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    enum class TPart { None, Dec, Inc, Pos };

    void InvalidateShaft();
    void Repaint();
    void PaintShaft(TCanvas& Can, bool Report);
    void UpdateKnob(TCanvas& Can, bool Report, bool Force);
    void UpdateKnobNow(bool Report, bool Force);
    void Report();
    void DrawTicks(TCanvas& Can);
    void DrawButton(TCanvas& Can, bool Increase);
    void DrawButtonNow(bool Increase);
    void DrawMark(TCanvas& Can, const TRect& R, bool Increase, bool Pressed);
    void DrawKnob(TCanvas& Can);
    TPart PartAt(int X, int Y) const;
    void MoveTo(long long NewPosition);
    void HeldButtonMove(bool Increase, bool Inside);
    void HoverMove(int X, int Y);
    void EnterPart(TPart Part);
    void LeaveParts(TPart Except);
    void TakeFocusOnHover();
    int ClampPosition(long long Value) const;
    void Fire(const std::function<void(TPreRulskakt*, TOverRul)>& Event, TOverRul Over);

    TCompoOrientering FOrientering = coLodret;
    int FPosMin = 0;
    int FPosMax = 10;
    int FPosition = 0;
    int FPosVisible = 11;
    bool FPosKnapDim = false;
    int FPosKnapMin = 4;
    TRammeIndreX* FRammeIndre = nullptr;
    TRammeFeltX* FRammeKnap = nullptr;
    TRammeX* FRammePos = nullptr;
    TBitmap FBitmapPos;
    TBitmap FBitmapPosA;
    bool FMedMark = false;
    TColor FMarkFarve = clBlack;
    int FMarkMargen = 3;
    TDimLinier* FIntervalLin = nullptr;
    int FTimerDelay = 400;
    QPointer<TKnapPan> FComponent;

    TRect FRulRekt;
    TRect FDecR;
    TRect FIncR;
    TRect FPosRekt;
    TRect FPosR;
    TRect FPosRc;
    int FIntervalDim = 0;
    int FKnapH = 0;
    double FInterval = 0;
    int FTilDec = 1;
    int FTilInc = 1;
    bool FMnDec = false;
    bool FMnInc = false;
    bool FMnPos = false;
    bool FMoDec = false;
    bool FMoInc = false;
    bool FMoPos = false;
    int FPosX = 0;
    int FPosY = 0;
    int FPos = 0;
    long long FOldPos = 0;
    TBitmap FPosBit;
    bool FBitMade = false;
    bool FSkaktBeregnet = false;
    bool FReportOnPaint = true;
    std::unique_ptr<QTimer> FTimer;
};

class TRulskakt : public TPreRulskakt
{
public:
    explicit TRulskakt(QWidget* Parent = nullptr);
};
