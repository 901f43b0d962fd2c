// The numeric fields of the tool properties pages and the rows of number buttons beside them.
#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

class QWidget;

// A field that holds one number. Every change of its text, typed or written by a button, is
// read by the field's filter, written back as the filtered number (followed by the suffix,
// "%" for the centre fields) with the caret at the end of the number, and reported once.
// ShowValue writes a number without a report, so a field and the control it mirrors never
// call each other in a loop.
class TNumberEdit : public QLineEdit
{
public:
    using TFilter = std::function<int(const QString& Text)>;

    TNumberEdit(TFilter Filter, QWidget* Parent, int MaxLength, const QString& Suffix = {});

    int Value() const { return FValue; }
    // Shows Value (through the filter) without a report.
    void ShowValue(int Value);

    // Every change of the text, with the filtered number.
    std::function<void(TNumberEdit* Sender, int Value)> OnValue;

private:
    void TextChanged();
    QString TextOf(int Value) const { return QString::number(Value) + FSuffix; }
    void Write(const QString& Text);

    TFilter FFilter;
    QString FSuffix;
    int FValue = 0;
    bool FWriting = false;
};

// The filters: the byte parser limited to Max, the signed parser held to Min..Max, the
// unsigned parser limited to Max.
TNumberEdit::TFilter ByteFilter(int Max = 255);
TNumberEdit::TFilter IntegerFilter(int Min, int Max);
TNumberEdit::TFilter PosIntegerFilter(int Max);

// Count small buttons captioned First, First + 1, ..., Columns to a row (0: all in one row); a
// click writes its number into Edit, which then applies it as typed.
QWidget* NumberButtons(QWidget* Parent, TNumberEdit* Edit, int First, int Count, int Columns = 0);
