// A number chosen on a horizontal scroll shaft, shown in a field beside it, as the colour
// dialogs use it for their weights, limits and degrees.
//
// Moving the shaft writes its number into the field. Typing into the field keeps only its
// digits, holds the number to the shaft's range, writes it back with the caret at the end
// and moves the shaft, so the number shown is always the number used. A field emptied while
// typing is left alone until it loses the focus; then it shows the shaft's number again.
#pragma once

#include "controls/RammeX.h"
#include "controls/Rulskakt.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLineEdit;

// The frames of the dialogs' shafts: a sunken light-grey track, raised buttons with arrows
// and a raised knob. A dialog keeps one set for all its shafts.
struct TShaftPainters
{
    TShaftPainters();

    TRammeGrundX RulRamme; // around the whole shaft
    TRammeFeltX BWR; // the two buttons
    TRammeX Knap; // the knob
};

class TShaftField : public QWidget
{
public:
    // A shaft over Min .. Max standing at Start, and a field of at most MaxLength digits.
    TShaftField(int Min, int Max, int Start, int MaxLength, QWidget* Parent = nullptr);

    // The number: the shaft's position.
    int Position() const;
    // Moves the shaft (held to its range) and shows the number; a change is reported.
    void SetPosition(int Value);

    // Only the shaft changes the number; the field shows it and takes no input.
    void SetReadOnly(bool Value);
    // Labels at the two ends of the shaft.
    void SetEnds(const QString& AtMin, const QString& AtMax);
    // The painters (not owned) and the ticks along the track (may be null).
    void SetLook(TShaftPainters& Painters, TDimLinier* Ticks);

    // The number changed, by the shaft, the field or SetPosition.
    std::function<void(TShaftField* Sender, int Position)> OnChange;

    TRulskakt* Shaft = nullptr;
    QLineEdit* Edit = nullptr;

private:
    void Take(int Value);
    void Typed();
    void ShowNumber();

    QHBoxLayout* FLayout = nullptr;
    int FValue = 0; // the number last shown and reported
};
