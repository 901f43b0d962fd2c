/*
 * Translates Qt input events into the controls' own key codes, shift-state bit sets and button
 * values, and gives a widget a one-colour background through its palette. The functions keep no
 * state and can be called in any order.
 */
#include "controls/ControlTypes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Letters, digits and F-keys are mapped by their offset from Qt's contiguous key ranges. For
// example Qt::Key_C gives 'A' + 2 = 67 and Qt::Key_F3 gives 112 + 2 = 114. The main Return key and
// the keypad Enter both give 13. Any key not handled here returns 0.
std::uint16_t KeyCodeOf(const QKeyEvent& Event)
{
    const int Key = Event.key();
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z)
        return std::uint16_t('A' + (Key - Qt::Key_A));
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return std::uint16_t('0' + (Key - Qt::Key_0));
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
        return std::uint16_t(Keys::F1 + (Key - Qt::Key_F1));
    switch (Key) {
    case Qt::Key_Backspace:
        return Keys::Backspace;
    case Qt::Key_Tab:
        return Keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Keys::Enter;
    case Qt::Key_Escape:
        return Keys::Escape;
    case Qt::Key_Space:
        return Keys::Space;
    case Qt::Key_PageUp:
        return Keys::PageUp;
    case Qt::Key_PageDown:
        return Keys::PageDown;
    case Qt::Key_End:
        return Keys::End;
    case Qt::Key_Home:
        return Keys::Home;
    case Qt::Key_Left:
        return Keys::Left;
    case Qt::Key_Up:
        return Keys::Up;
    case Qt::Key_Right:
        return Keys::Right;
    case Qt::Key_Down:
        return Keys::Down;
    case Qt::Key_Insert:
        return Keys::Insert;
    case Qt::Key_Delete:
        return Keys::Delete;
    default:
        return 0;
    }
}

// Modifiers are read for every input event, but buttons only when the event is a mouse event.
// Shift and Ctrl with the left button held give 1 | 4 | 8 = 13. Qt's buttons() excludes the button
// a release event reports, so a release sets no bit for that button.
TShiftState ShiftStateOf(const QInputEvent& Event)
{
    TShiftState State = 0;
    const Qt::KeyboardModifiers Modifiers = Event.modifiers();
    if (Modifiers & Qt::ShiftModifier)
        State |= ssShift;
    if (Modifiers & Qt::AltModifier)
        State |= ssAlt;
    if (Modifiers & Qt::ControlModifier)
        State |= ssCtrl;
    if (const auto* Mouse = dynamic_cast<const QMouseEvent*>(&Event)) {
        const Qt::MouseButtons Buttons = Mouse->buttons();
        if (Buttons & Qt::LeftButton)
            State |= ssLeft;
        if (Buttons & Qt::RightButton)
            State |= ssRight;
        if (Buttons & Qt::MiddleButton)
            State |= ssMiddle;
        if (Mouse->type() == QEvent::MouseButtonDblClick)
            State |= ssDouble;
    }
    return State;
}

// The value is compared as a whole, so NoButton or a combination of buttons also returns mbLeft.
TMouseButton MouseButtonOf(int QtButton)
{
    if (QtButton == Qt::RightButton)
        return mbRight;
    if (QtButton == Qt::MiddleButton)
        return mbMiddle;
    return mbLeft;
}

// With auto-fill on, Qt fills the widget with the palette's Window colour before each paintEvent.
// Changing the colour later means calling this again.
void PaintBackground(QWidget* Widget, TColor Colour)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::Window, ToQColor(Colour));
    Widget->setPalette(Palette);
    Widget->setAutoFillBackground(true);
}
