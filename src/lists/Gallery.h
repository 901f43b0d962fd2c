// The picture box: the pictures of one folder as thumbnails, to insert into the active picture,
// open one or all of them, or move them to the wastebasket. It docks into the main window's
// "Billeder" page. It starts empty; "Nyt" chooses a folder in the folder dialog and reads it,
// "Bibliotek" reads it again with the chosen column and row counts.
#pragma once

#include "lists/BibBox.h"

class QPushButton;
class TBibform;

class TGalForm : public TBibBoks
{
public:
    explicit TGalForm(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The folder dialog "Nyt" shows (owned by the main window, like every window).
    void SetDialogs(TBibform* Folders) { FBibform = Folders; }

    // "Bibliotek": read the folder again with the chosen counts.
    void BibKnapClick();
    // "Nyt": choose a folder in the folder dialog and read it.
    void NytBibKnapClick();
    // Opens every file of the folder, in list order.
    void OpenAll();

    void UpdateActions() override;

    QPushButton* BibKnap = nullptr;
    QPushButton* NytBibKnap = nullptr;
    QLineEdit* BibFelt = nullptr;
    QAction* AInsPic = nullptr;
    QAction* AOpenPic = nullptr;
    QAction* AOpenAll = nullptr;
    QToolButton* InsKnap = nullptr;
    QToolButton* OkKnap = nullptr;
    QToolButton* OpenAllKnap = nullptr;

protected:
    void BuildControls() override;
    QString HelpPage() const override { return QStringLiteral("Billedboks"); }

private:
    void BuildButtons();
    // The folder the box shows.
    QString Folder() const;

    TBibform* FBibform = nullptr;
};
