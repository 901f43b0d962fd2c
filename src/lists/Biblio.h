// The folder dialog: chooses the folder whose pictures the picture box shows. A list of the
// mounted volumes (the drives), the folder tree of the chosen volume, the picture files of the
// folder chosen in the tree, and a preview of the file chosen in that list.
//
// The caller sets Bibliotek, shows the dialog with ShowModal and, when it returns
// QDialog::Accepted, reads Bibliotek: the folder chosen in the tree. Any other close keeps
// Bibliotek as it was.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <functional>
#include <memory>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class TBilCompo;
class TRammeGrundX;

class TBibform : public TToolWindow
{
public:
    explicit TBibform(TWindowContext& Context);
    ~TBibform() override;

    void SetSprog(bool Engelsk) override;

    // The folder in and out.
    const QString& Bibliotek() const { return FBibliotek; }
    void SetBibliotek(const QString& Value) { FBibliotek = Value; }
    // The folder chosen in the tree now.
    const QString& Valgt() const { return FValgt; }

    // Shows the dialog modally from Bibliotek; QDialog::Accepted after OK. Tests set
    // OnShowModal to stand for the user; it is skipped when unassigned.
    std::function<int(TBibform* Sender)> OnShowModal;
    int ShowModal();

    // The folder chosen in the tree (also the drive list follows); its picture files listed.
    void ChooseFolder(const QString& Folder);
    // A file of the list chosen: shown in the file field and in the preview.
    void ChooseFile(const QString& Name);
    void accept() override; // "Ok": Bibliotek := the folder chosen

    // The controls others reach, built first.
    QListWidget* FilBox() const { return BuiltControl(*this, FFilBox); }
    QLineEdit* bibFelt() const { return BuiltControl(*this, FbibFelt); }
    QLineEdit* FilEdit() const { return BuiltControl(*this, FFilEdit); }
    TBilCompo* Preview() const { return BuiltControl(*this, FPreview); }
    QPushButton* lukKnap() const { return BuiltControl(*this, FlukKnap); }

protected:
    // The controls and the folder model: the model starts watching the file system, so they
    // wait until the dialog is first shown.
    void BuildControls() override;

private:
    void FillDrives();
    void ChooseDrive(const QString& Root);
    void ListFiles();

    QComboBox* FDrevBox = nullptr;
    QTreeView* FBibBox = nullptr;
    QListWidget* FFilBox = nullptr;
    QLineEdit* FbibFelt = nullptr;
    QLineEdit* FFilEdit = nullptr;
    TBilCompo* FPreview = nullptr;
    QPushButton* FokKnap = nullptr;
    QPushButton* FlukKnap = nullptr;
    QFileSystemModel* FModel = nullptr;
    std::unique_ptr<TRammeGrundX> FPreviewRamme;
    QString FBibliotek;
    QString FValgt;
};
