// The common frame of the picture box and the cliché box: a picture panel with its scroll
// shaft, the column and row buttons, the loading progress, the name and size of the chosen
// file, the transparency box they share, and the work both do with a chosen file: insert it
// into the active picture, open it, and move one or all files to the wastebasket.
//
// A box chooses a file by a click on its field; the arrow keys only light fields. A double
// click or Enter inserts the chosen file into the active picture (at the corner of its focus
// when it has no selection), or opens it when there is no picture window. While a folder
// loads, the buttons that read a folder are disabled; closing the box stops the loading.
#pragma once

#include "controls/RammeX.h"
#include "controls/TekstX.h"
#include "windows/ToolWindow.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class TBibPan;
class TPageHints;
class TProgressCompo;
class TRulskakt;
class TSpmform;

class TBibBoks : public TToolWindow
{
public:
    // The box keeps its column and row counts in OptV and OptL of the options.
    TBibBoks(TWindowContext& Context, const QString& DanishCaption, const QString& EnglishCaption,
        std::int32_t& OptV, std::int32_t& OptL);
    ~TBibBoks() override;

    void SetSprog(bool Engelsk) override;

    // The other box whose transparency box always shows the same state as this one's.
    void SetTwin(TBibBoks* Other) { FTwin = Other; }

    // The full path of the chosen file; empty for none.
    const QString& Filnavn() const { return FFilnavn; }
    // The column and row counts chosen with the buttons; the panel takes them at the next
    // reading of a folder.
    int AntalV() const { return FAntalV; }
    int AntalL() const { return FAntalL; }
    // True while a folder is being read.
    bool MedStep() const { return FMedStep; }

    // The buttons' work.
    void ColumnsPlus();
    void ColumnsMinus();
    void RowsPlus();
    void RowsMinus();
    // Chooses the file of list entry FeltNr (a click on its field).
    void Select(int FeltNr);
    // Inserts the chosen file into the active picture, with its transparent colour left out
    // when the transparency box is checked; True when it was inserted.
    bool InsertSelected();
    // Opens the chosen file as a new picture; True when it was opened.
    bool OpenSelected();
    // A double click on the panel or Enter in it.
    void ActOnSelected();
    // Asks, then moves the chosen file, or every listed file, to the wastebasket.
    void DeleteSelected();
    void DeleteAll();
    // The transparency box changed (by the user or by the twin box).
    void SetTransparent(bool Value);

    // The enabled state of the commands after the active picture and the chosen file.
    virtual void UpdateActions();

    // The controls, made when the box is first shown or a member above first needs them
    // (null before; a box that reads a folder builds them first).
    TBibPan* BibPanel = nullptr;
    TRulskakt* BibRul = nullptr;
    QToolButton* BVknapPlus = nullptr;
    QToolButton* BVknapMinus = nullptr;
    QToolButton* BLknapPlus = nullptr;
    QToolButton* BLknapMinus = nullptr;
    QLineEdit* BVedit = nullptr;
    QLineEdit* BLedit = nullptr;
    QLineEdit* antalEdit = nullptr;
    TProgressCompo* StepPan = nullptr;
    QLabel* tf2 = nullptr;
    QLineEdit* Navnfelt = nullptr;
    QLabel* tf3 = nullptr;
    QLineEdit* Breddefelt = nullptr;
    QLabel* tf4 = nullptr;
    QLineEdit* Hojdefelt = nullptr;
    QCheckBox* transCheck = nullptr;
    QToolButton* infoKnap = nullptr;
    QToolButton* DelKnap = nullptr;
    QAction* ADelete = nullptr;
    QAction* ADeleteAll = nullptr;

protected:
    // The panel, the counts, the fields and the commands; a box builds its own buttons and
    // the layout after them. Nothing reads a folder here.
    void BuildControls() override;
    // The name Navnfelt shows for a file name without folder.
    virtual QString ShownName(const QString& Name) const { return Name; }
    // The help page of the information button.
    virtual QString HelpPage() const = 0;
    // Lays the panel out with the chosen counts and reads its folder again, then shows the
    // count in the information line when Tell.
    void LayOutAndRead(bool Tell);
    // After a reading began: the shaft from the first file, the count, and the count in the
    // information line when Tell.
    void ShowReading(bool Tell);
    // Empties the chosen file and its fields.
    void ClearSelection();
    // The buttons that read a folder: disabled while one loads.
    void SetFolderButtons(const QList<QWidget*>& Buttons) { FFolderButtons = Buttons; }
    // The rows of the box: Top gets the folder buttons before the counts, Bottom the box's own
    // buttons before the transparency box and the delete button; Extra goes beside the fields.
    void BuildLayout(const QList<QWidget*>& Top, const QList<QWidget*>& Bottom, QWidget* Extra = nullptr);
    TPageHints& Hints() { return *FHints; }
    // A button of a command of its own: Action is made, and runs Work.
    QToolButton* CommandButton(QAction*& Action, std::function<void()> Work);
    // Whether the chosen file exists.
    bool SelectedExists() const;
    // Danish or English by the box's language.
    QString Tekst(const char* Dansk, const char* English) const;
    // Asks in the box's question box; mrYes, mrNo or mrCancel.
    int Spm(const QString& Line1, const QString& Line2);
    // A reading started or ended.
    void LoadingChanged(bool Loading);

    void closeEvent(QCloseEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    void SetupPainters();
    void BuildPanel();
    void BuildCounts();
    void BuildFields();
    void BuildCommands();
    void ConnectPanel();
    void AddHints();
    void ShowCounts();
    void TellNoPicture();
    bool MoveToTrash(const QStringList& Files);

    TRammeFeltX FBibRF;
    TRammeGrundX FBibR;
    TRammeFeltX FRulKnap;
    TRammeX FPosKnapRamme;
    TRammeGrundX FRulRamme;
    TRammeGrundX FStepRamme;
    TTekstX FTekstCenter;
    TPageHints* FHints = nullptr;
    TSpmform* FSpm = nullptr;
    QPointer<TBibBoks> FTwin;
    QList<QWidget*> FFolderButtons;
    std::int32_t& FOptV;
    std::int32_t& FOptL;
    QString FFilnavn;
    int FAntalV = 1;
    int FAntalL = 1;
    bool FMedStep = false;
};
