// The picture information box: seven rows of facts about the active picture (file name,
// width, height, palette, size, date and time). The names are the box's own; the main
// window writes the values before each showing. It stays on top and opens centred on the
// main window.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <functional>

class QPushButton;
class QTableWidget;

class TInfForm : public TToolWindow
{
public:
    explicit TInfForm(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    static constexpr int RowCount = 7;
    // The value column of Row (0..6); rows outside are ignored.
    void SetValue(int Row, const QString& Value);
    QString RowName(int Row) const;
    QString Value(int Row) const;

    // Shows the box modally until "Luk". While ShowHook is set it is called instead and
    // nothing is shown.
    void ShowModal();
    static std::function<void(TInfForm& Box)> ShowHook;

    // The list and its button, built first.
    QTableWidget* infoListe() const { return BuiltControl(*this, FinfoListe); }
    QPushButton* okKnap() const { return BuiltControl(*this, FokKnap); }

protected:
    // The list and its button: made when the box is first shown or a row first reached.
    void BuildControls() override;

private:
    QString Cell(int Row, int Column) const;
    void SetCell(int Row, int Column, const QString& Text);

    QTableWidget* FinfoListe = nullptr;
    QPushButton* FokKnap = nullptr;
};
