// Types the painted controls share: the language, the mouse buttons, the shift state and the
// key codes the keyboard handlers receive, with their translation from Qt's events.
#pragma once

#include "platform/Colors.h"

#include <cstdint>

class QInputEvent;
class QKeyEvent;
class QWidget;

enum TSprogtype { stDansk, stEngelsk };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held during an event, combined as a set of bits.
enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = unsigned;

// Key codes: letters and digits are their upper-case character codes, the rest as below.
namespace Keys {
constexpr std::uint16_t Backspace = 8;
constexpr std::uint16_t Tab = 9;
constexpr std::uint16_t Enter = 13;
constexpr std::uint16_t Escape = 27;
constexpr std::uint16_t Space = 32;
constexpr std::uint16_t PageUp = 33;
constexpr std::uint16_t PageDown = 34;
constexpr std::uint16_t End = 35;
constexpr std::uint16_t Home = 36;
constexpr std::uint16_t Left = 37;
constexpr std::uint16_t Up = 38;
constexpr std::uint16_t Right = 39;
constexpr std::uint16_t Down = 40;
constexpr std::uint16_t Insert = 45;
constexpr std::uint16_t Delete = 46;
constexpr std::uint16_t F1 = 112;
} // namespace Keys

// The key code of a Qt key event, 0 for a key that has none.
std::uint16_t KeyCodeOf(const QKeyEvent& Event);
// The modifier keys, and for mouse events the buttons held.
TShiftState ShiftStateOf(const QInputEvent& Event);
// The button of a mouse event (Qt::MouseButton); anything but right and middle counts as left.
TMouseButton MouseButtonOf(int QtButton);

// Gives Widget a background of one colour, painted before its own painting.
void PaintBackground(QWidget* Widget, TColor Colour);
