// The programs dialog: registers programs in the program menu and removes them. The list
// itself belongs to the program menu (TMenuExeFiler) the main window hands over; the
// dialog's small images are that menu's 16 x 16 icons. It stays on top, opens centred on the
// main window and keeps its page, its fields and the last added menu text between showings.
#pragma once

#include "windows/ToolWindow.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;
class TMenuExeFiler;

class TProgform : public TToolWindow
{
public:
    explicit TProgform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The program menu the dialog edits (not owned).
    void SetMenuExe(TMenuExeFiler* Value);
    TMenuExeFiler* MenuExe() const;

    // Shows the dialog modally until it is closed.
    void ShowModal();

    // The file dialog of "Vælg fil": returns the chosen program, empty when cancelled. Tests
    // put their own here; unset, the desktop's file dialog is used.
    std::function<QString(TProgform& Sender, const QString& Title, const QStringList& Filters)> OnOpenExe;

    // The index of the program chosen on the delete page (-1 none) and the dialog's language.
    int SletNr = -1;
    std::uint8_t Sprog = 0;

    // "Vælg fil": chooses a program with the file dialog.
    void openKnapClick();
    // "Indfør som menu": checks the fields and adds the program.
    void indKnapClick();
    // Empties the path and the menu text and ticks the parameter box again.
    void ResetInsertPage();
    // Refills the delete page's list from the program menu and forgets the choice.
    void FillDeleteList();
    // A click in the list: the selected row becomes the choice.
    void programListeClick();
    // ADelprog: asks whether the chosen program is to go; "Ja" and "Nej" answer.
    void DelprogExecute();
    void jaKnapClick();
    void nejKnapClick();

    QTabWidget* Bog = nullptr;
    QWidget* side1 = nullptr;
    QWidget* side2 = nullptr;
    QLabel* FilEditLabel = nullptr;
    QLineEdit* FilEdit = nullptr;
    QPushButton* openKnap = nullptr;
    QLabel* IconDis = nullptr;
    QLabel* CapEditLabel = nullptr;
    QLineEdit* CapEdit = nullptr;
    QCheckBox* useTekstCheck = nullptr;
    QPushButton* indKnap = nullptr;
    QLabel* programInsertLabel = nullptr;
    QLabel* addText = nullptr;
    QToolButton* infoKnap = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QTableWidget* programListe = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* fileText = nullptr;
    QAction* ADelprog = nullptr;
    QToolButton* sletKnap = nullptr;
    QLabel* spmLabel = nullptr;
    QPushButton* jaKnap = nullptr;
    QPushButton* nejKnap = nullptr;
    QPushButton* okKnap = nullptr;

private:
    QWidget* MakeInsertPage();
    QWidget* MakeDeletePage();
    QToolButton* MakeInfoButton(QWidget* Parent);
    void SetAsking(bool Value);
    void UpdateDelprog();
    // Reports a list file that could not be written.
    void ReportSaveError(const QString& Error);

    QPointer<TMenuExeFiler> FMenuExe;
    bool FAsking = false;
};
