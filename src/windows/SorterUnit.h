// The sort dialog: sorts a palette by a weighted sum of red, green and blue, largest first.
// The weights (1 to 32) stand on three shafts with fields; they come from the options and
// go back into them as they change. Palette 1 is the colour box's large palette, palette 0
// the palette box's; the windows that own them hand them to the dialog.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ShaftField.h"
#include "windows/ToolWindow.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class TColSor;

class TSortform : public TToolWindow
{
public:
    explicit TSortform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The palette "Realiser" sorts (1 at creation); set by the caller before showing.
    std::uint8_t Palnummer() const { return FPalnummer; }
    void SetPalnummer(std::uint8_t Value) { FPalnummer = Value; }
    // The panel that palette number Nr (0 or 1) stands for (not owned; may be null).
    void SetPalette(std::uint8_t Nr, TColSor* Palette);

    // Sorts palette Nr with the weights on the shafts; nothing for a palette not handed over.
    void SorterFarvePalette(std::uint8_t Nr);
    // "Gendan": red 8, green 16, blue 1.
    void Reset();

    // The controls, made when the dialog is first shown or reached.
    // The weights, red, green and blue.
    const std::array<TShaftField*, 3>& Weights() const { return BuiltControl(*this, FWeights); }
    QLabel* Overskrift() const { return BuiltControl(*this, FOverskrift); }
    const std::array<QLabel*, 3>& Navne() const { return BuiltControl(*this, FNavne); }
    QPushButton* GendanKnap() const { return BuiltControl(*this, FGendanKnap); }
    QPushButton* RealiserKnap() const { return BuiltControl(*this, FRealiserKnap); }
    QPushButton* LukKnap() const { return BuiltControl(*this, FLukKnap); }

protected:
    void BuildControls() override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    TShaftPainters FPainters;
    TDimLinier FRGBrel;
    std::uint8_t FPalnummer = 1;
    std::array<QPointer<TColSor>, 2> FPalettes;
    std::array<TShaftField*, 3> FWeights {};
    QLabel* FOverskrift = nullptr;
    std::array<QLabel*, 3> FNavne {};
    QPushButton* FGendanKnap = nullptr;
    QPushButton* FRealiserKnap = nullptr;
    QPushButton* FLukKnap = nullptr;
};
