// The adjust-colours dialog: keeps every colour channel of the active picture between a
// minimum and a maximum (0 to 255 each, on shafts with fields). Its apply button runs the
// main window's adjust command, which calls JusterFarver.
#pragma once

#include "windows/ShaftField.h"
#include "windows/ToolWindow.h"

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

    // Red, green and blue: the maxima (255 at start) and the minima (0 at start).
    std::array<TShaftField*, 3> Maximum {};
    std::array<TShaftField*, 3> Minimum {};
    QGroupBox* MaxGroup = nullptr;
    QGroupBox* MinGroup = nullptr;
    std::array<QLabel*, 6> Navne {}; // red, green, blue of the maxima, then of the minima
    QToolButton* ApplyKnap = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QGroupBox* BuildGroup(std::array<TShaftField*, 3>& Fields, int Start, QLabel** Labels);

    TShaftPainters FPainters;
    TDimLinier FRGBLin;
};
