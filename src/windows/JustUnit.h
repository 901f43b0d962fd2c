// The adjust-colours dialog: keeps every colour channel of the active picture between a
// minimum and a maximum (0 to 255 each, on shafts with fields). Its apply button runs the
// main window's adjust command, which calls JusterFarver.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ShaftField.h"
#include "windows/ToolWindow.h"

#include <QPointer>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QToolButton;

class TJustform : public TToolWindow
{
public:
    explicit TJustform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The command the apply button runs and shows (caption, enabled state).
    void SetApplyAction(QAction* Action);

    // Applies the six limits to the active picture; nothing without one.
    void JusterFarver();

    // The controls, made when the dialog is first shown or reached.
    // Red, green and blue: the maxima (255 at start) and the minima (0 at start).
    const std::array<TShaftField*, 3>& Maximum() const { return BuiltControl(*this, FMaximum); }
    const std::array<TShaftField*, 3>& Minimum() const { return BuiltControl(*this, FMinimum); }
    QGroupBox* MaxGroup() const { return BuiltControl(*this, FMaxGroup); }
    QGroupBox* MinGroup() const { return BuiltControl(*this, FMinGroup); }
    // Red, green, blue of the maxima, then of the minima.
    const std::array<QLabel*, 6>& Navne() const { return BuiltControl(*this, FNavne); }
    QToolButton* ApplyKnap() const { return BuiltControl(*this, FApplyKnap); }

protected:
    void BuildControls() override;
    void showEvent(QShowEvent* Event) override;

private:
    QGroupBox* BuildGroup(std::array<TShaftField*, 3>& Fields, int Start, QLabel** Labels);

    TShaftPainters FPainters;
    TDimLinier FRGBLin;
    QPointer<QAction> FApplyAction;
    std::array<TShaftField*, 3> FMaximum {};
    std::array<TShaftField*, 3> FMinimum {};
    QGroupBox* FMaxGroup = nullptr;
    QGroupBox* FMinGroup = nullptr;
    std::array<QLabel*, 6> FNavne {};
    QToolButton* FApplyKnap = nullptr;
};
