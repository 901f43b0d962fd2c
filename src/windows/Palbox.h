// The palette dialog: a modal window that lists the files of the palette folder, to choose a
// palette to load (HentBox true) or to name a palette to save (HentBox false). The caller
// sets HentBox, fills the preview Palet for a save, clears the name field (Clear), calls
// ShowModal and reads Filnavn after OK.
//
// A name typed or chosen keeps only its file-name part, so every file the dialog names or
// deletes lies in the palette folder.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TColorPan;
class TRammeFeltX;
class TSpmform;

class TPalform : public TToolWindow
{
public:
    explicit TPalform(TWindowContext& Context);
    ~TPalform() override;

    void SetSprog(bool Engelsk) override;

    // The full path of the file chosen or named; empty after Cancel.
    const QString& Filnavn() const { return FFilnavn; }
    // True: choose a palette to load; false: name a file to save.
    bool HentBox() const { return FHentBox; }
    void SetHentBox(bool Value);

    // The palette folder, where the list and every name lie.
    QString Folder() const;
    // Lists the palette folder again.
    void Opdater();
    // Empties the name field and the preview.
    void Clear();

    // Lists the folder and shows the dialog modally; QDialog::Accepted after OK. Tests set
    // OnShowModal to stand for the user; it is skipped when unassigned.
    std::function<int(TPalform* Sender)> OnShowModal;
    int ShowModal();

    // Asks a question, a line each, with the question box in this dialog's language;
    // returns mrYes, mrNo or mrCancel.
    int Spm(const QStringList& Lines);

    // The buttons' work.
    void FileClicked(const QString& Name);
    void OkClick();
    void SletClick();
    void InfoClick();
    void reject() override; // "Annuller", Escape and the close button

    // The controls, made when the dialog is first shown or reached.
    QListWidget* FilListe() const { return BuiltControl(*this, FFilListe); }
    TColorPan* Palet() const { return BuiltControl(*this, FPalet); }
    QLineEdit* NavnEdit() const { return BuiltControl(*this, FNavnEdit); }
    QLabel* FilnavnLabel() const { return BuiltControl(*this, FFilnavnLabel); }
    QLabel* PaletteLabel() const { return BuiltControl(*this, FPaletteLabel); }
    QPushButton* OkKnap() const { return BuiltControl(*this, FOkKnap); }
    QPushButton* AnnullerKnap() const { return BuiltControl(*this, FAnnullerKnap); }
    QPushButton* SletKnap() const { return BuiltControl(*this, FSletKnap); }
    QToolButton* InfoKnap() const { return BuiltControl(*this, FInfoKnap); }

protected:
    void BuildControls() override;

private:
    // The file-name part of the typed name: "" when nothing usable is left.
    QString TypedName() const;
    QString PathOf(const QString& Name) const;
    void ShowNotFound() const;

    std::unique_ptr<TRammeFeltX> FRammeIngen;
    TSpmform* FSpm = nullptr; // owned by the dialog parent, like every window
    QString FFilnavn;
    bool FHentBox = true;
    QListWidget* FFilListe = nullptr;
    TColorPan* FPalet = nullptr;
    QLineEdit* FNavnEdit = nullptr;
    QLabel* FFilnavnLabel = nullptr;
    QLabel* FPaletteLabel = nullptr;
    QPushButton* FOkKnap = nullptr;
    QPushButton* FAnnullerKnap = nullptr;
    QPushButton* FSletKnap = nullptr;
    QToolButton* FInfoKnap = nullptr;
};
