// The colour reduction degree dialog: the three per-channel degrees (0 to 32, 4 at start) of
// the main window's colour reduction command, on shafts with read-only fields. Its button
// runs that command; after each reduction the command calls DecValues, which may lower one
// degree in turn and shows the dialog when all three stand at 0.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ShaftField.h"
#include "windows/ToolWindow.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QToolButton;

class TReguform : public TToolWindow
{
public:
    explicit TReguform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The command the button runs and shows (caption, enabled state).
    void SetApplyAction(QAction* Action);

    // The degrees the reduction uses.
    std::uint8_t Red() const { return std::uint8_t(Degrees()[0]->Position()); }
    std::uint8_t Green() const { return std::uint8_t(Degrees()[1]->Position()); }
    std::uint8_t Blue() const { return std::uint8_t(Degrees()[2]->Position()); }
    // The rotation counter: 0 at creation, then 1, 2, 3, 1, 2, 3 ... after each reduction.
    std::uint8_t Count() const { return FCount; }

    // After a reduction: the next channel in turn; with the option AutoDec its degree goes
    // one step down (not below 0). When all three stand at 0 the dialog is shown.
    void DecValues();

    // The controls, made when the dialog is first shown or reached.
    const std::array<TShaftField*, 3>& Degrees() const
    {
        return BuiltControl(*this, FDegrees);
    } // red, green, blue
    const std::array<QLabel*, 3>& Navne() const { return BuiltControl(*this, FNavne); }
    QToolButton* ReduKnap() const { return BuiltControl(*this, FReduKnap); }

protected:
    void BuildControls() override;

private:
    TShaftPainters FPainters;
    TDimLinier FReguLin;
    std::uint8_t FCount = 0;
    QPointer<QAction> FApplyAction;
    std::array<TShaftField*, 3> FDegrees {};
    std::array<QLabel*, 3> FNavne {};
    QToolButton* FReduKnap = nullptr;
};
