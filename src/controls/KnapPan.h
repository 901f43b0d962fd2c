// The button panel: a field panel whose fields work as buttons. A field lights up under the
// pointer, goes down when pressed, reports a click when released inside the same field,
// repeats while held when a timer is attached, and can be walked with the keyboard, which
// scrolls the panel's window over a list longer than the grid. Every event reports a field
// as its index in the whole list (StartNr + the field's position), except OnMusOp, which
// reports field positions.
#pragma once

#include "controls/PreFelter.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>

class TKnapPan : public TBTFCompo
{
public:
    explicit TKnapPan(QWidget* Parent = nullptr);
    ~TKnapPan() override;

    // Fields light up under the pointer and the keyboard works.
    VIMLO_PROPERTY(bool, FocusOver, true)
    // A field loses its light when the pointer leaves it; off, the last field lit stays lit.
    VIMLO_PROPERTY(bool, FocusInOut, true)
    // The keyboard wraps around within the visible fields; off, it stops at the edges and
    // scrolls the list instead.
    VIMLO_PROPERTY(bool, RulRundt, true)
    // While the mouse or the keyboard changes a field's state only its frame is repainted.
    VIMLO_PROPERTY(bool, FlatSelect, false)
    // Tool mode: a click toggles a field down and up, one field down at a time.
    VIMLO_PROPERTY(bool, ToolFunktion, false)
    // In tool mode the field that is down may be clicked up again.
    VIMLO_PROPERTY(bool, AlleOppe, false)
    // While the panel does not have the input focus the pointer lights nothing.
    VIMLO_PROPERTY(bool, NoOverFocus, false)
    // At every paint NoOverFocus := not RammeFelt.FocusRamme (with a field frame painter).
    VIMLO_PROPERTY(bool, FocusReguler, true)
    // Mouse presses and moves are ignored.
    VIMLO_PROPERTY(bool, NoMouse, false)
    // The cursor stored for the fields; the panel shows its own cursor.
    VIMLO_PROPERTY(Qt::CursorShape, CursorOver, Qt::ArrowCursor)
    // Milliseconds before the first repeat and between further repeats.
    VIMLO_PROPERTY(int, TimerDelay, 400)
    VIMLO_PROPERTY(int, TimerInterval, 100)
    // The attached timer keeps its own handler and interval; the panel only starts and stops it.
    VIMLO_PROPERTY(bool, TimerAuto, false)

    // The optional repeat timer (not owned); assigning one stops it.
    QTimer* Timer() const { return FTimer; }
    void SetTimer(QTimer* Value);

    // A click (the button released inside the field it went down on), and each repeat.
    std::function<void(TKnapPan* Sender, TMouseButton Button, int FeltNr)> OnMus;
    // A field lights up (pointer, keyboard, entering, scrolling).
    std::function<void(TKnapPan* Sender, int FeltNr)> OnMusOver;
    // The lit field loses its light because the pointer left it or the keyboard moved on.
    std::function<void(TKnapPan* Sender, int FeltNr)> OnMusOut;
    // Enter, Insert or Delete pressed on the panel.
    std::function<void(TKnapPan* Sender, std::uint16_t Key, int FeltNr)> OnKey;
    // The panel scrolled itself, or was told to scroll with announcement.
    std::function<void(TKnapPan* Sender, int NytStartNr)> OnStartNr;
    // After a scroll, the first field that is down.
    std::function<void(TKnapPan* Sender, int NewDownNr)> OnNewDown;
    // A button went down on one field and up over another (field positions, without StartNr).
    std::function<void(TKnapPan* Sender, TMouseButton Button, int FeltNrNed, int FeltNrOp)> OnMusOp;
    // For descendants: raised just before OnMus on every click.
    std::function<void(TMouseButton Button, int FeltNr)> OnMusKlik;
    // For descendants: when set, replaces the repainting of the fields after a scroll.
    std::function<void()> OnstartNrChange;

    // Scrolls the window so that list entry NytNr shows in the first field; with Opkald the
    // scroll is announced through OnStartNr. The caller keeps NytNr within range.
    void NytStartNr(int NytNr, bool Opkald);
    // A new grid of AVandret columns x ALodret rows, showing the list from entry 0.
    void NytAntalVL(int AVandret, int ALodret);
    // Field position Nr becomes normal or inactive.
    void EnableFelt(int Nr, bool Aktiv);
    // Whether the field showing list entry Nr is down.
    bool Down(int Nr) const;
    // Field position Nr up, unfocused and normal, without repainting.
    void InitUp(int Nr);
    // Field position Nr down and current, without repainting (in tool mode every other up).
    void InitDown(int Nr);
    // Field position Nr down or up, repainted (in tool mode a field going down lifts the others).
    void SetKnapDown(int Nr, bool Nede);
    void SetStartNr(int Value) override;

    // The control's entry points; Qt's events arrive here too.
    void KeyDown(std::uint16_t& Key, TShiftState Shift);
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The repeat step the timer runs while a button is held on a field.
    void RepeatStep();

    // The current field (-1 for none), the field down in tool mode, the field last found
    // under the pointer, and the state of the interaction.
    int ANr() const { return FANr; }
    int FunkNr() const { return FFunkNr; }
    int OverNr() const { return FOverNr; }
    bool MouseNede() const { return FMouseNede; }
    bool MouseOver() const { return FMouseOver; }

protected:
    void PaintPanel(TCanvas& Can) override;
    TRect LaidOutClientArea() const override { return FClientRekt; }
    void FocusEntered() override;
    void FocusLeft() override;
    void PointerLeft() override;

    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // The elementary changes of a field; each repaints the field.
    void MakeInactive(int I);
    void MakeNormal(int I);
    void MakePressed(int I);
    void MakeLit(int I);
    void LoseFocus(int I);
    void PointerOut(int I);
    void LightField(int I);
    void ShowState(int I, int Sit);
    void Repaint(int I) { RepaintFelt(I, FKunRam); }

    void Hover(int X, int Y);
    void PointerOffFields();
    void NormalDown(TMouseButton Button, int I);
    void NormalHeldMove(bool Inside);
    void NormalUp(TMouseButton Button, int X, int Y);
    void ToolDown(int I);
    void ToolHeldMove(bool Inside);
    void ToolUp(TMouseButton Button, int X, int Y);
    void PressLook(bool On);
    void ReportMusOp(TMouseButton Button, int X, int Y);
    void StartTimer(TMouseButton Button);
    void StopTimer();

    bool Selectable(int I) const;
    int CountSelectable() const;
    long long StepTarget(std::uint16_t Key, int A) const;
    void StepKey(std::uint16_t Key);
    void PageKey(std::uint16_t Key);
    void ToolStep();

    int FANr = -1;
    int FFunkNr = -1;
    int FOverNr = -1;
    bool FMouseNede = false;
    bool FMouseOver = false;
    TMouseButton FMouseButton = mbLeft;
    bool FKunRam = false;
    bool FPaintingOn = false;
    QPointer<QTimer> FTimer;
    QMetaObject::Connection FTimerConnection;
};
