// A field for whole numbers typed as digits.
#pragma once

class QLineEdit;
class QWidget;

// A field that takes only digits, at most MaxLength of them, Width pixels wide.
QLineEdit* NewDigitsEdit(QWidget* Parent, int MaxLength, int Width);
