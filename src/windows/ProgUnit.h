// The programs dialog: registers programs in the program menu and removes them. The list
// itself belongs to the program menu (TMenuExeFiler) the main window hands over; the
// dialog's small images are that menu's 16 x 16 icons. It stays on top, opens centred on the
// main window and keeps its page, its fields and the last added menu text between showings.
#pragma once

#include "windows/BuiltControl.h"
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

    // The controls, made when the dialog is first shown or reached.
    QTabWidget* Bog() const { return BuiltControl(*this, FBog); }
    QWidget* side1() const { return BuiltControl(*this, Fside1); }
    QWidget* side2() const { return BuiltControl(*this, Fside2); }
    QLabel* FilEditLabel() const { return BuiltControl(*this, FFilEditLabel); }
    QLineEdit* FilEdit() const { return BuiltControl(*this, FFilEdit); }
    QPushButton* openKnap() const { return BuiltControl(*this, FopenKnap); }
    QLabel* IconDis() const { return BuiltControl(*this, FIconDis); }
    QLabel* CapEditLabel() const { return BuiltControl(*this, FCapEditLabel); }
    QLineEdit* CapEdit() const { return BuiltControl(*this, FCapEdit); }
    QCheckBox* useTekstCheck() const { return BuiltControl(*this, FuseTekstCheck); }
    QPushButton* indKnap() const { return BuiltControl(*this, FindKnap); }
    QLabel* programInsertLabel() const { return BuiltControl(*this, FprogramInsertLabel); }
    QLabel* addText() const { return BuiltControl(*this, FaddText); }
    QToolButton* infoKnap() const { return BuiltControl(*this, FinfoKnap); }
    QToolButton* SpeedButton1() const { return BuiltControl(*this, FSpeedButton1); }
    QTableWidget* programListe() const { return BuiltControl(*this, FprogramListe); }
    QLabel* Label1() const { return BuiltControl(*this, FLabel1); }
    QLineEdit* fileText() const { return BuiltControl(*this, FfileText); }
    QAction* ADelprog() const { return BuiltControl(*this, FADelprog); }
    QToolButton* sletKnap() const { return BuiltControl(*this, FsletKnap); }
    QLabel* spmLabel() const { return BuiltControl(*this, FspmLabel); }
    QPushButton* jaKnap() const { return BuiltControl(*this, FjaKnap); }
    QPushButton* nejKnap() const { return BuiltControl(*this, FnejKnap); }
    QPushButton* okKnap() const { return BuiltControl(*this, FokKnap); }

protected:
    void BuildControls() override;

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
    QTabWidget* FBog = nullptr;
    QWidget* Fside1 = nullptr;
    QWidget* Fside2 = nullptr;
    QLabel* FFilEditLabel = nullptr;
    QLineEdit* FFilEdit = nullptr;
    QPushButton* FopenKnap = nullptr;
    QLabel* FIconDis = nullptr;
    QLabel* FCapEditLabel = nullptr;
    QLineEdit* FCapEdit = nullptr;
    QCheckBox* FuseTekstCheck = nullptr;
    QPushButton* FindKnap = nullptr;
    QLabel* FprogramInsertLabel = nullptr;
    QLabel* FaddText = nullptr;
    QToolButton* FinfoKnap = nullptr;
    QToolButton* FSpeedButton1 = nullptr;
    QTableWidget* FprogramListe = nullptr;
    QLabel* FLabel1 = nullptr;
    QLineEdit* FfileText = nullptr;
    QAction* FADelprog = nullptr;
    QToolButton* FsletKnap = nullptr;
    QLabel* FspmLabel = nullptr;
    QPushButton* FjaKnap = nullptr;
    QPushButton* FnejKnap = nullptr;
    QPushButton* FokKnap = nullptr;
};
