// The information window: the program's help pages with a history of the pages visited.
//
// The pages are local HTML files of the help folder, shown in a text browser (no web engine).
// English pages stand beside the Danish ones in the folder "en" under the same file names;
// in English the window shows those, and falls back to the Danish page where none exists.
// A link to another page of the help folder opens here; any other address opens in the
// desktop's browser. The history holds page file names only, oldest first; a page already in
// it moves to the end. The window's place and height are kept in Information.txt of the data
// folder (three lines: left, top, height), read with checks and written atomically.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <QStringList>
#include <QUrl>

class QAction;
class QStatusBar;
class QTextBrowser;
class QToolBar;

// The window's place and height from Information.txt.
struct TInformationPlace
{
    int Left = 20;
    int Top = 40;
    int Height = 580;
    bool operator==(const TInformationPlace&) const = default;
};

class TinformationsForm : public TToolWindow
{
public:
    explicit TinformationsForm(TWindowContext& Context);
    ~TinformationsForm() override;

    void SetSprog(bool Engelsk) override;
    // Closing the window keeps its place in Information.txt and empties the history.
    void reject() override;

    // Shows the help page S + ".html" and the window.
    void HelpInfoNew(const QString& S);
    // Shows the page aHjemmeside (a file name in the help folder).
    void LoadHjemmeside(const QString& aHjemmeside);

    // The place in Information.txt; a missing, short, non-numeric or damaged file, or a
    // place with no screen under the window's top, gives the defaults.
    static TInformationPlace ReadPlace(const QString& FileName);
    // Writes the window's place and height; false, with the reason in Error, when it fails.
    bool WritePlace(QString* Error = nullptr) const;

    // The history moves and the reset.
    void GoFirst();
    void GoBack();
    void GoForward();
    void GoLast();
    void ClearHistory();
    // Enables the history actions after the history and the position in it.
    void UpdateActions();

    // The folder of the pages in the current language (ends with "/").
    QString PageFolder() const;
    // The page a link leads to: its file name inside the page folder; empty when the link
    // leads outside the help folder (or is not a file).
    QString PageOfLink(const QUrl& Link) const;
    // A link was followed: a help page opens here, a fragment scrolls, any other address
    // goes to the desktop's browser.
    void FollowLink(const QUrl& Link);

    bool opstart = true;
    int urlIndex = -1;
    QString globalUrl; // the address of the link under the pointer; empty when none
    QString Hjemmeside; // full path of the page last requested
    QString optFilnavn; // Information.txt
    bool dontDoIt = false;
    QStringList urlSL; // the history: page file names, oldest first

    // The history actions and the page browser, built first.
    QAction* aHisClear() const { return BuiltControl(*this, FaHisClear); }
    QAction* aFirst() const { return BuiltControl(*this, FaFirst); }
    QAction* aBack() const { return BuiltControl(*this, FaBack); }
    QAction* aForward() const { return BuiltControl(*this, FaForward); }
    QAction* aLast() const { return BuiltControl(*this, FaLast); }
    QTextBrowser* Web() const { return BuiltControl(*this, FWeb); }

protected:
    // The tool bar, the page browser and the status bar: made when the window is first shown
    // or a page is first loaded.
    void BuildControls() override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildToolBar();
    QAction* HistoryAction(const QString& Hint, int Icon, void (TinformationsForm::*Move)());
    // The page completed: adds it to the history unless it came from a history move.
    void PageCompleted(const QString& Name);
    void AddToHistory(const QString& Name);
    void LoadEntry(int Index);
    void ShowMissingPage(const QString& Name);
    void LinkUnderPointer(const QUrl& Link);
    void StoreOnClose();

    QToolBar* FToolBar = nullptr;
    QAction* FaHisClear = nullptr;
    QAction* FaFirst = nullptr;
    QAction* FaBack = nullptr;
    QAction* FaForward = nullptr;
    QAction* FaLast = nullptr;
    QTextBrowser* FWeb = nullptr;
    QStatusBar* Finfobar = nullptr;
    QString FShownPage; // the page shown (a file name in the page folder); empty when none
};
