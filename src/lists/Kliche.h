// The cliché box: small reusable pictures ("clichés") and the clips kept on every copy, shown
// from one of three folders (the user's clichés, the clips, the clichés that come with the
// program), to insert into the active picture or open; the selection of the active picture
// (or the whole picture) is saved as a new cliché under a name asked in the file-name dialog.
// It docks into the main window's "Billeder" page.
#pragma once

#include "lists/BibBox.h"

class QPushButton;
class TFilform;

class TKlicheform : public TBibBoks
{
public:
    explicit TKlicheform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The file-name dialog that names a new cliché (owned by the main window).
    void SetDialogs(TFilform* Names) { FFilform = Names; }

    // The three folder buttons: show that folder with the chosen counts.
    void BAknapClick();
    void BkKnapClick();
    void BkKnap2Click();
    // Shows Folder with the chosen counts.
    void ShowFolder(const QString& Folder);
    // Saves the active picture's selection (or the whole picture) as a new cliché; True when
    // it was written.
    bool SaveCliche();

    void UpdateActions() override;

    QPushButton* BAknap = nullptr;
    QPushButton* BkKnap = nullptr;
    QPushButton* BkKnap2 = nullptr;
    QAction* AInsCliche = nullptr;
    QAction* AOpen = nullptr;
    QAction* AIns = nullptr;
    QToolButton* okKnap = nullptr;
    QToolButton* openKnap = nullptr;
    QToolButton* ikKnap = nullptr;

protected:
    void BuildControls() override;
    QString ShownName(const QString& Name) const override;
    QString HelpPage() const override { return QStringLiteral("Klicheboks"); }

private:
    void BuildButtons();
    // Asks for the new cliché's name; empty when cancelled.
    QString AskName();

    TFilform* FFilform = nullptr;
};
