// Fields for whole numbers: typed as digits, or only shown.
#pragma once

class QLineEdit;
class QWidget;

// A field that takes only digits, at most MaxLength of them, Width pixels wide.
QLineEdit* NewDigitsEdit(QWidget* Parent, int MaxLength, int Width);
// A field that only shows a number: disabled, right-aligned, Width pixels wide.
QLineEdit* NewNumberShow(int Width);
