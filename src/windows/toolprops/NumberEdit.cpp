/*
 * Provides a line edit that holds one integer, kept within range by a filter function and shown
 * with an optional suffix after it. Typed text runs through the filter, the filtered number
 * replaces the text, and OnValue reports it. ShowValue sets a value without reporting. Write's
 * FWriting guard stops the edit's own rewriting from being taken as typing. The filter factories
 * and the number-button strip work alongside it.
 */
#include "windows/toolprops/NumberEdit.h"

#include "util/AlmenX.h"

#include <QGridLayout>
#include <QToolButton>

#include <algorithm>

TNumberEdit::TNumberEdit(TFilter Filter, QWidget* Parent, int MaxLength, const QString& Suffix)
    : QLineEdit(Parent)
    , FFilter(std::move(Filter))
    , FSuffix(Suffix)
{
    setMaxLength(MaxLength);
    // Room for at least two characters: with MaxLength 4 the width is four widths of "0" plus 14
    // pixels.
    const int Chars = std::max(MaxLength, 2);
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * Chars + 14);
    Write(TextOf(0));
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

void TNumberEdit::ShowValue(int Value)
{
    // A value set from code passes the same filter, so it obeys the field's range.
    FValue = FFilter(QString::number(Value));
    Write(TextOf(FValue));
}

void TNumberEdit::Write(const QString& Text)
{
    // setText emits textChanged, and this flag makes TextChanged ignore that signal.
    FWriting = true;
    if (text() != Text)
        setText(Text);
    // The cursor stays just before the suffix.
    setCursorPosition(int(Text.size() - FSuffix.size()));
    FWriting = false;
}

void TNumberEdit::TextChanged()
{
    if (FWriting)
        return;
    // A lone minus sign is the start of a negative number: it waits for the digits.
    if (text() == QLatin1String("-") && FFilter(QStringLiteral("-1")) < 0)
        return;
    FValue = FFilter(text());
    // The text is rewritten with the filtered value, so anything the filter changed or rejected is
    // replaced at once.
    Write(TextOf(FValue));
    if (OnValue)
        OnValue(this, FValue);
}

TNumberEdit::TFilter ByteFilter(int Max)
{
    return [Max](const QString& Text) { return std::min<int>(TAlmenX().EditByte(Text), Max); };
}

TNumberEdit::TFilter IntegerFilter(int Min, int Max)
{
    return [Min, Max](const QString& Text) { return std::clamp(TAlmenX().EditInteger(Text), Min, Max); };
}

TNumberEdit::TFilter PosIntegerFilter(int Max)
{
    return [Max](const QString& Text) { return std::min(TAlmenX().EditPosInteger(Text), Max); };
}

QWidget* NumberButtons(QWidget* Parent, TNumberEdit* Edit, int First, int Count, int Columns)
{
    auto* Grid = new QWidget(Parent);
    auto* Layout = new QGridLayout(Grid);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(1);
    // Zero or fewer columns puts all buttons in one row.
    if (Columns <= 0)
        Columns = Count;
    for (int I = 0; I < Count; ++I) {
        auto* Button = new QToolButton(Grid);
        const QString Number = QString::number(First + I);
        Button->setText(Number);
        Button->setFixedSize(22, 22);
        Button->setFocusPolicy(Qt::NoFocus);
        // setText goes through textChanged, so a button click is filtered and reported like
        // typing, unlike ShowValue.
        QObject::connect(Button, &QToolButton::clicked, Edit, [Edit, Number] { Edit->setText(Number); });
        Layout->addWidget(Button, I / Columns, I % Columns);
    }
    // The stretch after the last column keeps the buttons packed to the left.
    Layout->setColumnStretch(Columns, 1);
    return Grid;
}
