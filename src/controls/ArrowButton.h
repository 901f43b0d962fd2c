// A small square button that shows an arrow (move buttons of the dialogs).
#pragma once

#include <Qt>

class QToolButton;

// A button Side pixels square with the platform style's Arrow.
QToolButton* NewArrowButton(Qt::ArrowType Arrow, int Side);
