// The file-name dialog: asks for the name of a new cliché file, lists what the target folder
// holds and refuses names that exist.
//
// The caller points the list at the target folder (SetFolder), sets the texts (SetTekst),
// shows the dialog with ShowModal and afterwards writes the file when Filnavn is not empty:
// the full path of a ".bmp" file in that folder that did not exist when OK was pressed. The
// typed name keeps only its file-name part (split at "/" and "\") without its extension.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFilform : public TToolWindow
{
public:
    explicit TFilform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The result: the full path of the file to write, or empty.
    const QString& Filnavn() const { return FFilnavn; }
    // The dialog's language for its label and messages: 0 Danish, 1 English.
    std::uint8_t Sprog() const { return FSprog; }
    // Window caption, OK and cancel texts, and the label in the language Sprog.
    void SetTekst(std::uint8_t Sprog, const QString& Cap, const QString& OkCap, const QString& CanCap);

    // The folder the list shows and the names go to.
    const QString& Folder() const { return FFolder; }
    void SetFolder(const QString& Value);

    // The ".bmp" path a typed name aims at in Folder; empty when the name holds no usable file
    // name (nothing, "." or "..", or only an extension).
    QString TargetOf(const QString& Typed) const;

    // Lists the folder and shows the dialog modally; QDialog::Accepted after a good OK. Tests
    // set OnShowModal to stand for the user; it is skipped when unassigned.
    std::function<int(TFilform* Sender)> OnShowModal;
    int ShowModal();

    // The message that refuses a name that exists (Name with its extension).
    static QString ExistsText(bool English, const QString& Name);

    void FileClicked(const QString& Name);
    void OkClick();
    void reject() override; // the cancel button, Escape and the close button

    // The controls others reach, built first.
    QLabel* navnLabel() const { return BuiltControl(*this, FnavnLabel); }
    QLineEdit* Edit() const { return BuiltControl(*this, FEdit); }
    QListWidget* filListen() const { return BuiltControl(*this, FfilListen); }
    QPushButton* lukKnap() const { return BuiltControl(*this, FlukKnap); }

protected:
    // The name field, the file list and the buttons: made when the dialog is first shown or
    // first pointed at a folder.
    void BuildControls() override;

private:
    void ListFolder();
    QString Tekst(const char* Dansk, const char* English) const;

    QLabel* FnavnLabel = nullptr;
    QLineEdit* FEdit = nullptr;
    QListWidget* FfilListen = nullptr;
    QPushButton* FokKnap = nullptr;
    QPushButton* FlukKnap = nullptr;
    QString FFilnavn;
    QString FFolder;
    std::uint8_t FSprog = 0;
};
