// The common frame of the tool windows and dialogs the main window creates at start-up.
//
// Every such window is created hidden, once, with the main window as its Qt parent (which
// owns it). It floats as a tool window of its own, or - for the windows that can dock - is
// re-parented into one of the main window's page books. The flags the main window saves at
// close (visible, left, top, width, height) are the window's own: they hold while the window
// is docked or on a hidden page, where Qt's isVisible() would be false.
#pragma once

#include <QDialog>
#include <QString>

class TMainform;

class TToolWindow : public QDialog
{
public:
    TToolWindow(TMainform& Main, const QString& DanishCaption, const QString& EnglishCaption);

    TMainform& Main() const { return FMain; }

    // Switches the window's texts; the base sets the caption. Windows with more texts
    // override it and call the base.
    virtual void SetSprog(bool Engelsk);
    bool Engelsk() const { return FEngelsk; }

    // Docks the window where the options say, or lets it float. The base floats it;
    // the colour box, palette box, tool properties window, picture box and cliché box
    // override it.
    virtual void setDrop();

    // The window's own visibility: true from ShowWindow until HideWindow or a close by the
    // user, also while it is docked on a page that is not shown.
    bool Visible() const { return FVisible; }
    void ShowWindow();
    void HideWindow();

    // Outer frame of the floating window (the window's own Left/Top/Width/Height).
    int Left() const;
    int Top() const;
    void SetLeftTop(int X, int Y);
    // Places the floating window's outer frame at X, Y with the size Width x Height; a size
    // below 50 or above 4000 pixels (a damaged options record) keeps the window's own.
    void SetBounds(int X, int Y, int Width, int Height);

    // True while the window sits in one of the main window's page books.
    bool Docked() const { return FDocked; }
    // Called by the main window when it re-parents the window into a page book or lets it
    // float again.
    void SetDocked(bool Value) { FDocked = Value; }

protected:
    // Moves the window so that its centre is the main window's centre (a question box).
    void CentreOnMain();
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    TMainform& FMain;
    QString FDanishCaption;
    QString FEnglishCaption;
    bool FEngelsk = false;
    bool FVisible = false;
    bool FDocked = false;
};
