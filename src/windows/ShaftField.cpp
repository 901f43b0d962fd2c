/*
 * Couples a horizontal scroll shaft with a digits field so that both show one number, kept in
 * FValue. Moves of the shaft (OnPosition) and calls to SetPosition both go through Take, which
 * rewrites the field and calls OnChange only when the number differs from FValue. Typing goes
 * through Typed, which holds the number to the shaft's range, moves the shaft and then writes the
 * text back through ShowNumber. SetLook and SetEnds only dress the shaft and may be called after
 * construction.
 */
#include "windows/ShaftField.h"

#include "controls/DigitsEdit.h"
#include "util/AlmenX.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int ShaftHeight = 22;
constexpr TColor TrackColour = 0x00E0E0E0;

} // namespace

TShaftPainters::TShaftPainters()
{
    RulRamme.SetArt(rtInd);
    RulRamme.SetFarveFelt(TrackColour);
    RulRamme.SetFarveOmrids(clBlack);
    BWR.SetArt(rtUd);
    BWR.SetFarveOmrids(clBlack);
    BWR.SetAfstandLodret(2);
    BWR.SetAfstandVandret(2);
    Knap.SetArt(rtUd);
    Knap.SetFarveOmrids(clBlack);
}

TShaftField::TShaftField(int Min, int Max, int Start, int MaxLength, QWidget* Parent)
    : QWidget(Parent)
{
    Shaft = new TRulskakt(this);
    Shaft->SetOrientering(coVandret);
    Shaft->SetPosMin(Min);
    Shaft->SetPosMax(Max);
    Shaft->SetPosVisible(1);
    Shaft->SetPosKnapDim(true);
    Shaft->SetPosKnapMin(10);
    Shaft->SetMedMark(true);
    Shaft->SetFocusOver(false);
    Shaft->SetTabStop(true);
    Shaft->setFixedHeight(ShaftHeight);
    Shaft->setMinimumWidth(160);
    // Every position the shaft reports passes through Take, so a move that ends on the number
    // already held reports nothing.
    Shaft->OnPosition = [this](TPreRulskakt*, int Position) { Take(Position); };

    // The third argument grows with the digit count: 2 digits give 12 + 18 = 30, and 3 digits give
    // 39.
    Edit = NewDigitsEdit(this, MaxLength, 12 + 9 * MaxLength);
    Edit->setAlignment(Qt::AlignRight);
    // textEdited fires only on the user's edits, not on setText, so the text that ShowNumber
    // writes back does not run Typed again.
    connect(Edit, &QLineEdit::textEdited, this, [this] { Typed(); });
    // Typed leaves an emptied field empty, so the number comes back only when editing ends.
    connect(Edit, &QLineEdit::editingFinished, this, [this] {
        if (Edit->text().isEmpty())
            ShowNumber();
    });

    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(4);
    FLayout->addWidget(Shaft, 1);
    FLayout->addWidget(Edit);

    // FValue is read back from the shaft rather than taken from Start; OnChange is still unset
    // here, so construction reports nothing.
    Shaft->SetPosition(Start);
    FValue = Shaft->Position();
    ShowNumber();
}

void TShaftField::SetLook(TShaftPainters& Painters, TDimLinier* Ticks)
{
    Shaft->SetRammeYdre(&Painters.RulRamme);
    Shaft->SetRammeKnap(&Painters.BWR);
    Shaft->SetRammePos(&Painters.Knap);
    Shaft->SetIntervalLin(Ticks);
}

void TShaftField::SetEnds(const QString& AtMin, const QString& AtMax)
{
    // The max label goes in after the shaft first. Inserting the min label at the shaft's index
    // then pushes the shaft and the max label one place right, which gives: min, shaft, max,
    // field.
    FLayout->insertWidget(FLayout->indexOf(Shaft) + 1, new QLabel(AtMax, this));
    FLayout->insertWidget(FLayout->indexOf(Shaft), new QLabel(AtMin, this));
}

void TShaftField::SetReadOnly(bool Value)
{
    Edit->setReadOnly(Value);
    // A read-only field also leaves the tab order, so only the shaft takes the keyboard.
    Edit->setFocusPolicy(Value ? Qt::NoFocus : Qt::StrongFocus);
}

int TShaftField::Position() const
{
    return Shaft->Position();
}

void TShaftField::SetPosition(int Value)
{
    Shaft->SetPosition(Value);
    // Take gets the position the shaft accepted, not Value, so OnChange and the field always see
    // the number the shaft holds.
    Take(Shaft->Position());
}

void TShaftField::Take(int Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    ShowNumber();
    if (OnChange)
        OnChange(this, FValue);
}

void TShaftField::ShowNumber()
{
    const QString Text = QString::number(FValue);
    // The text is written only when it differs, so the caret is not reset while the text already
    // matches.
    if (Edit->text() != Text)
        Edit->setText(Text);
    Edit->setCursorPosition(int(Edit->text().size()));
}

void TShaftField::Typed()
{
    if (Edit->text().isEmpty())
        return;
    // The parsed number is held to the shaft's range. With 1 .. 32, a result of 99 becomes 32 and
    // a result of 0 becomes 1.
    const int Value = std::clamp<int>(TAlmenX().EditByte(Edit->text()), Shaft->PosMin(), Shaft->PosMax());
    SetPosition(Value);
    // Also when the number stays (a second "0" in a field held to 1 .. 32).
    ShowNumber();
}
