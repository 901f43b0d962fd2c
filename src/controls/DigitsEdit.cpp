/*
 * Builds plain QLineEdit fields for whole numbers. One field accepts up to MaxLength digits; the
 * other is a disabled, right-aligned field that only shows a value.
 */
#include "controls/DigitsEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QLineEdit* NewDigitsEdit(QWidget* Parent, int MaxLength, int Width)
{
    auto* Edit = new QLineEdit(Parent);
    Edit->setMaxLength(MaxLength);
    // The validator, owned by the edit, refuses any text with a non-digit, including pasted text.
    Edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(MaxLength)), Edit));
    Edit->setFixedWidth(Width);
    return Edit;
}

QLineEdit* NewNumberShow(int Width)
{
    auto* Edit = new QLineEdit;
    Edit->setEnabled(false);
    Edit->setFixedWidth(Width);
    Edit->setAlignment(Qt::AlignRight);
    return Edit;
}
