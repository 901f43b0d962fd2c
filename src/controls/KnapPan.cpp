// The button panel: field states, the pointer, clicks, repeats and tool mode.
#include "controls/KnapPan.h"
#include "platform/Application.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Right and bottom are excluded. With Left 10 and Right 20, X = 19 is inside and X = 20 is
// outside.
bool Holds(const TRect& R, int X, int Y)
{
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// Calls the handler only when one is set, because calling an empty std::function throws. The
// arguments are forwarded unchanged.
template <typename Event, typename... Args> void Fire(const Event& Handler, Args&&... Arguments)
{
    if (Handler)
        Handler(std::forward<Args>(Arguments)...);
}

} // namespace

TKnapPan::TKnapPan(QWidget* Parent)
    : TBTFCompo(Parent)
{
    // Without tracking, Qt sends move events only while a button is held, and Hover would never
    // light a field.
    setMouseTracking(true);
}

TKnapPan::~TKnapPan()
{
    // Removes the timeout connection that StartTimer made, so the timer no longer calls RepeatStep
    // for this panel.
    if (FTimerConnection)
        QObject::disconnect(FTimerConnection);
}

// The old connection is removed before the timer is replaced. The new timer is only stopped here;
// StartTimer connects it on the next press.
void TKnapPan::SetTimer(QTimer* Value)
{
    if (FTimerConnection)
        QObject::disconnect(FTimerConnection);
    FTimerConnection = {};
    FTimer = Value;
    if (FTimer)
        FTimer->stop();
}

// --- the elementary changes of a field ---

void TKnapPan::ShowState(int I, int Sit)
{
    // Changes only the look (Sit) and repaints. Fokus and Down are left to the callers.
    if (!ValidFelt(I))
        return;
    F[std::size_t(I)].Sit = Sit;
    Repaint(I);
}

// MakeInactive and MakeNormal clear Fokus; MakePressed and MakeLit set it before the look changes.
void TKnapPan::MakeInactive(int I)
{
    if (!ValidFelt(I))
        return;
    F[std::size_t(I)].Fokus = false;
    ShowState(I, tsInaktiv);
}

void TKnapPan::MakeNormal(int I)
{
    if (!ValidFelt(I))
        return;
    F[std::size_t(I)].Fokus = false;
    ShowState(I, tsNormal);
}

void TKnapPan::MakePressed(int I)
{
    if (!ValidFelt(I))
        return;
    F[std::size_t(I)].Fokus = true;
    ShowState(I, tsNede);
}

void TKnapPan::MakeLit(int I)
{
    if (!ValidFelt(I))
        return;
    F[std::size_t(I)].Fokus = true;
    ShowState(I, tsOver);
    // Handlers get panel-wide numbers: with FStartNr 10, field 2 is reported as 12.
    Fire(OnMusOver, this, I + FStartNr);
}

void TKnapPan::LoseFocus(int I)
{
    // Only a focused field changes. A field that is Down goes back to tsNede, any other field to
    // tsNormal.
    if (!ValidFelt(I) || !F[std::size_t(I)].Fokus)
        return;
    TFeltRec& Felt = F[std::size_t(I)];
    Felt.Fokus = false;
    ShowState(I, Felt.Down ? tsNede : tsNormal);
}

void TKnapPan::PointerOut(int I)
{
    // With FFocusInOut the field loses its focus. Otherwise it keeps Fokus and stays lit (tsOver)
    // unless it is down. OnMusOut fires in both cases.
    if (!ValidFelt(I) || !F[std::size_t(I)].Fokus)
        return;
    TFeltRec& Felt = F[std::size_t(I)];
    if (FFocusInOut) {
        Felt.Fokus = false;
        ShowState(I, Felt.Down ? tsNede : tsNormal);
    } else {
        ShowState(I, Felt.Down ? tsNede : tsOver);
    }
    Fire(OnMusOut, this, I + FStartNr);
}

void TKnapPan::LightField(int I)
{
    if (!ValidFelt(I))
        return;
    const TFeltRec& Felt = F[std::size_t(I)];
    // Inactive or already focused fields are skipped, so moving within one lit field does not fire
    // OnMusOver again.
    if (Felt.Sit == tsInaktiv || Felt.Fokus)
        return;
    if (FANr != I)
        LoseFocus(FANr);
    FANr = I;
    MakeLit(I);
}

// --- the pointer without a button held ---

void TKnapPan::Hover(int X, int Y)
{
    if (!FFocusOver || FAntal <= 0 || !FCompoPainted || FNoMouse)
        return;
    // With FNoOverFocus set, a panel without the keyboard focus lights nothing on hover.
    if (!hasFocus() && FNoOverFocus)
        return;
    if (FTabStop && !FFocus)
        setFocus(Qt::MouseFocusReason);
    // FKunRam holds FFlatSelect only for the repaints made in this call. Every path after this
    // line sets it back to false.
    FKunRam = FFlatSelect;
    const int I = FieldAt(X, Y);
    if (I < 0) {
        PointerOffFields();
        return;
    }
    // Without FFocusInOut, moving inside the field already under the pointer changes nothing.
    if (!FFocusInOut && I == FOverNr) {
        FKunRam = false;
        return;
    }
    FMouseOver = true;
    FOverNr = I;
    // In tool mode the field that is down keeps its look unless it may be clicked up.
    if (!(FToolFunktion && F[std::size_t(I)].Sit == tsNede && !FAlleOppe))
        LightField(I);
    FKunRam = false;
}

void TKnapPan::PointerOffFields()
{
    // In tool mode, a current field that is down keeps its look when the pointer leaves the
    // fields, unless FAlleOppe lets it be clicked up.
    const bool KeepDown = FToolFunktion && ValidFelt(FANr) && F[std::size_t(FANr)].Down && !FAlleOppe;
    if (!KeepDown) {
        if (FMouseOver)
            PointerOut(FANr);
        FMouseOver = false;
    }
    FKunRam = false;
}

void TKnapPan::PointerLeft()
{
    // While a press is held, MouseMove and MouseUp follow the pointer, so leaving the panel is
    // ignored here.
    if (FMouseNede || !FFocusOver || FAntal <= 0 || !FCompoPainted || FNoMouse)
        return;
    FKunRam = FFlatSelect;
    PointerOffFields();
}

// --- pressing, holding and releasing ---

void TKnapPan::MouseDown(TMouseButton Button, TShiftState, int X, int Y)
{
    if (FAntal <= 0 || FNoMouse || !FCompoPainted)
        return;
    // The panel takes the focus even when the press misses every field or lands on an inactive
    // one. In those cases no hold starts.
    setFocus(Qt::MouseFocusReason);
    const int I = FieldAt(X, Y);
    if (I < 0 || F[std::size_t(I)].Sit == tsInaktiv)
        return;
    if (FToolFunktion)
        ToolDown(I);
    else
        NormalDown(Button, I);
}

void TKnapPan::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FNoMouse)
        return;
    // During a hold only the held field's IR is tested. Other fields under the pointer are not
    // lit.
    if (FMouseNede) {
        if (!ValidFelt(FANr))
            return;
        const bool Inside = Holds(F[std::size_t(FANr)].IR, X, Y);
        if (FToolFunktion)
            ToolHeldMove(Inside);
        else
            NormalHeldMove(Inside);
        return;
    }
    // A button held without a hold of this panel, for instance after a press on an inactive field,
    // lights nothing.
    if (Shift & (ssLeft | ssRight | ssMiddle))
        return;
    Hover(X, Y);
}

void TKnapPan::MouseUp(TMouseButton Button, TShiftState, int X, int Y)
{
    // Without a hold started by MouseDown, a release does nothing.
    if (!FMouseNede)
        return;
    if (FToolFunktion)
        ToolUp(Button, X, Y);
    else
        NormalUp(Button, X, Y);
}

void TKnapPan::NormalDown(TMouseButton Button, int I)
{
    FKunRam = FFlatSelect;
    FMouseNede = true;
    FMouseOver = true;
    if (FANr != I)
        LoseFocus(FANr);
    FANr = I;
    MakePressed(I);
    // Repeats run only when a timer has been assigned with SetTimer.
    if (FTimer)
        StartTimer(Button);
}

void TKnapPan::NormalHeldMove(bool Inside)
{
    TFeltRec& Felt = F[std::size_t(FANr)];
    // The look changes only when the pointer crosses the field's edge: back inside it shows
    // pressed, outside it shows normal (FFocusInOut) or lit. The field is repainted on every move.
    if (Inside && !FMouseOver) {
        FMouseOver = true;
        Felt.Sit = tsNede;
        Felt.Fokus = true;
    } else if (!Inside && FMouseOver) {
        FMouseOver = false;
        Felt.Sit = FFocusInOut ? tsNormal : tsOver;
        Felt.Fokus = !FFocusInOut;
    }
    Repaint(FANr);
}

void TKnapPan::NormalUp(TMouseButton Button, int X, int Y)
{
    // The timer stops first, so no repeat can fire after the release.
    StopTimer();
    FMouseNede = false;
    if (ValidFelt(FANr)) {
        if (Holds(F[std::size_t(FANr)].IR, X, Y)) {
            const int Nr = FANr + FStartNr;
            MakeLit(FANr);
            // OnMusKlik gets no sender; OnMus gets the panel as sender.
            Fire(OnMusKlik, Button, Nr);
            Fire(OnMus, this, Button, Nr);
        } else {
            MakeNormal(FANr);
            FMouseOver = false;
            ReportMusOp(Button, X, Y);
        }
    }
    FKunRam = false;
}

void TKnapPan::ReportMusOp(TMouseButton Button, int X, int Y)
{
    // Reports a drag from the held field to the field under the release. Both are plain indices,
    // without FStartNr. A release outside every field reports nothing.
    if (!OnMusOp)
        return;
    const int Op = FieldAt(X, Y);
    if (Op >= 0)
        OnMusOp(this, Button, FANr, Op);
}

void TKnapPan::StartTimer(TMouseButton Button)
{
    FMouseButton = Button;
    // With FTimerAuto the connection to RepeatStep is dropped, and the timer is only started here.
    if (FTimerAuto) {
        if (FTimerConnection)
            QObject::disconnect(FTimerConnection);
        FTimerConnection = {};
    } else {
        // The connection is made once and reused for later presses. The first repeat waits
        // FTimerDelay.
        if (!FTimerConnection)
            FTimerConnection = QObject::connect(FTimer, &QTimer::timeout, this, [this] { RepeatStep(); });
        FTimer->setInterval(FTimerDelay);
    }
    FTimer->start();
}

void TKnapPan::StopTimer()
{
    if (FTimer)
        FTimer->stop();
}

// Repeats only while the pointer is still on the held field; off it the timer keeps running
// and the repeats resume when the pointer comes back.
void TKnapPan::RepeatStep()
{
    if (!FMouseNede || !ValidFelt(FANr) || F[std::size_t(FANr)].Sit != tsNede)
        return;
    // After the first repeat the interval becomes FTimerInterval. With a delay of 500 and an
    // interval of 100, repeats come at 500, 600, 700 ms and so on.
    if (FTimer && !FTimerAuto)
        FTimer->setInterval(FTimerInterval);
    Fire(OnMus, this, FMouseButton, FANr + FStartNr);
}

// --- tool mode ---

void TKnapPan::ToolDown(int I)
{
    FKunRam = FFlatSelect;
    // A field that is already down ignores the press unless FAlleOppe is set. If it is set, a hold
    // starts without a pressed look, and the release toggles the field.
    if (F[std::size_t(I)].Down) {
        if (!FAlleOppe) {
            FKunRam = false;
            return;
        }
        // The release may lift it; the field pressed becomes the current one.
        if (FANr != I)
            LoseFocus(FANr);
        FANr = I;
        FMouseNede = true;
        FMouseOver = true;
        return;
    }
    if (FANr != I)
        LoseFocus(FANr);
    FANr = I;
    F[std::size_t(I)].Fokus = true;
    // While held, the pressed field shows down and the previous function field shows normal, as a
    // preview of the release.
    PressLook(true);
    FMouseNede = true;
    FMouseOver = true;
}

void TKnapPan::PressLook(bool On)
{
    // An inactive function field, or one that is the current field, keeps its look. Turning the
    // preview off restores tsNede only on a function field that is Down.
    if (ValidFelt(FFunkNr) && FFunkNr != FANr && F[std::size_t(FFunkNr)].Sit != tsInaktiv) {
        if (On)
            ShowState(FFunkNr, tsNormal);
        else if (F[std::size_t(FFunkNr)].Down)
            ShowState(FFunkNr, tsNede);
    }
    ShowState(FANr, On ? tsNede : tsNormal);
}

void TKnapPan::ToolHeldMove(bool Inside)
{
    // The preview follows the pointer across the held field's edge, like NormalHeldMove.
    if (Inside && !FMouseOver) {
        FMouseOver = true;
        F[std::size_t(FANr)].Fokus = true;
        PressLook(true);
    } else if (!Inside && FMouseOver) {
        FMouseOver = false;
        F[std::size_t(FANr)].Fokus = !FFocusInOut;
        PressLook(false);
    }
}

void TKnapPan::ToolUp(TMouseButton Button, int X, int Y)
{
    FMouseNede = false;
    if (ValidFelt(FANr)) {
        TFeltRec& Current = F[std::size_t(FANr)];
        const bool OtherFunk = ValidFelt(FFunkNr) && FFunkNr != FANr;
        if (Holds(Current.IR, X, Y)) {
            // The previous function field is lifted only by a release inside the new field.
            if (OtherFunk) {
                F[std::size_t(FFunkNr)].Down = false;
                if (F[std::size_t(FFunkNr)].Sit != tsInaktiv)
                    MakeNormal(FFunkNr);
            }
            FFunkNr = FANr;
            // The field toggles: an up field goes down, and a down field (reachable only with
            // FAlleOppe) goes up. FFunkNr points at it either way.
            Current.Down = !Current.Down;
            ShowState(FANr, Current.Down ? tsNede : tsNormal);
            const int Nr = FANr + FStartNr;
            Fire(OnMusKlik, Button, Nr);
            // OnMus always gets mbLeft here, whichever button was released.
            Fire(OnMus, this, mbLeft, Nr);
        } else {
            // A release outside undoes the preview and reports a drag as in normal mode.
            if (OtherFunk && F[std::size_t(FFunkNr)].Sit != tsInaktiv)
                ShowState(FFunkNr, F[std::size_t(FFunkNr)].Down ? tsNede : tsNormal);
            FMouseOver = false;
            ShowState(FANr, Current.Down ? tsNede : tsNormal);
            ReportMusOp(Button, X, Y);
        }
    }
    FKunRam = false;
}

// --- fields set from outside ---

void TKnapPan::EnableFelt(int Nr, bool Aktiv)
{
    // Nr is a field index, without FStartNr. Before the first paint, or when ValidFelt rejects the
    // field, only Sit is written, with no repaint and no change to Fokus.
    if (Nr < 0 || Nr >= int(F.size()))
        return;
    if (!FCompoPainted || !ValidFelt(Nr)) {
        F[std::size_t(Nr)].Sit = Aktiv ? tsNormal : tsInaktiv;
        return;
    }
    if (Aktiv)
        MakeNormal(Nr);
    else
        MakeInactive(Nr);
}

bool TKnapPan::Down(int Nr) const
{
    // The subtraction is done in long long, so an Nr near the int limits cannot overflow. With
    // FStartNr 10, Nr 12 asks for field 2.
    const long long Position = (long long)Nr - FStartNr;
    return Position >= 0 && Position < (long long)F.size() && F[std::size_t(Position)].Down;
}

void TKnapPan::InitUp(int Nr)
{
    if (Nr < 0 || Nr >= int(F.size()))
        return;
    TFeltRec& Felt = F[std::size_t(Nr)];
    // Resets the field without repainting; callers repaint when they need to.
    Felt.Down = false;
    Felt.Fokus = false;
    Felt.Sit = tsNormal;
}

void TKnapPan::InitDown(int Nr)
{
    if (Nr < 0 || Nr >= int(F.size()))
        return;
    // In tool mode only one field may be down, so every field is reset first. Nothing is
    // repainted.
    if (FToolFunktion)
        for (int I = 0; I < int(F.size()); ++I)
            InitUp(I);
    FOverNr = -1;
    FANr = Nr;
    FFunkNr = Nr;
    F[std::size_t(Nr)].Down = true;
    F[std::size_t(Nr)].Sit = tsNede;
}

void TKnapPan::SetKnapDown(int Nr, bool Nede)
{
    if (Nr < 0 || Nr >= int(F.size()))
        return;
    // Unlike InitDown, every reset field is repainted. Lifting a field leaves FFunkNr unchanged.
    if (FToolFunktion && Nede) {
        for (int I = 0; I < int(F.size()); ++I) {
            InitUp(I);
            Repaint(I);
        }
    }
    F[std::size_t(Nr)].Down = Nede;
    if (Nede)
        FFunkNr = Nr;
    ShowState(Nr, Nede ? tsNede : tsNormal);
}

void TKnapPan::NytAntalVL(int AVandret, int ALodret)
{
    THourglass Wait;
    // The timer and the index fields are reset before F is cleared, so no repeat or index can
    // reach the old fields.
    StopTimer();
    FANr = -1;
    FOverNr = -1;
    FFunkNr = -1;
    FMouseNede = false;
    FMouseOver = false;
    F.clear();
    // Each count is kept within 1..MaxFeltSide; a request of 0 gives one field.
    FAntalVandret = std::clamp(AVandret, 1, MaxFeltSide);
    FAntalLodret = std::clamp(ALodret, 1, MaxFeltSide);
    ResizeFields();
    EnabledChanged();
    FStartNr = 0;
    InvalidateLayout();
    // Redraws now only if the panel has been painted before; otherwise the first paint draws the
    // new fields.
    if (FCompoPainted)
        Redraw();
}

// --- painting, focus and Qt's events ---

void TKnapPan::PaintPanel(TCanvas& Can)
{
    if (FRammeFelt && FFocusReguler)
        FNoOverFocus = !FRammeFelt->FocusRamme();
    TBTFCompo::PaintPanel(Can);
}

void TKnapPan::FocusEntered()
{
    if (FAntal <= 0 || !FCompoPainted)
        return;
    // Without a current field nothing is lit until the pointer or a key chooses one.
    if (!FFocusOver || FFocusInOut || !ValidFelt(FANr))
        return;
    if (F[std::size_t(FANr)].Sit != tsInaktiv) {
        LightField(FANr);
    } else {
        // An inactive current field cannot be lit, so Space is passed to KeyDown with no shift
        // state.
        std::uint16_t Key = Keys::Space;
        KeyDown(Key, 0);
    }
}

void TKnapPan::FocusLeft()
{
    // LoseFocus ignores a missing current field (FANr -1) and an unfocused one.
    LoseFocus(FANr);
}

bool TKnapPan::event(QEvent* Event)
{
    // The arrow keys belong to the panel, not to shortcuts or focus moves.
    if (Event->type() == QEvent::ShortcutOverride) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down) {
            // Accepting the override makes Qt deliver the arrow as a key press to keyPressEvent.
            Event->accept();
            return true;
        }
    }
    return TBTFCompo::event(Event);
}

void TKnapPan::mousePressEvent(QMouseEvent* Event)
{
    // Qt gives the position as floating point; toPoint rounds it to whole pixels.
    const QPoint P = Event->position().toPoint();
    MouseDown(MouseButtonOf(Event->button()), ShiftStateOf(*Event), P.x(), P.y());
}

void TKnapPan::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseMove(ShiftStateOf(*Event), P.x(), P.y());
}

void TKnapPan::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseUp(MouseButtonOf(Event->button()), ShiftStateOf(*Event), P.x(), P.y());
}

void TKnapPan::keyPressEvent(QKeyEvent* Event)
{
    std::uint16_t Key = KeyCodeOf(*Event);
    // Keys that KeyCodeOf maps to 0 go to the base class. The others are accepted, so they do not
    // travel on to the parent.
    if (Key == 0) {
        TBTFCompo::keyPressEvent(Event);
        return;
    }
    KeyDown(Key, ShiftStateOf(*Event));
    Event->accept();
}
