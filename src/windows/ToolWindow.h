// The common frame of the tool windows and dialogs the main window creates at start-up.
//
// Every such window is created hidden, once, with the context's dialog parent as its Qt
// parent (which owns it). It floats as a tool window of its own, or - for the windows that
// can dock - is re-parented into one of the main window's page books. The flags the main
// window saves at close (visible, left, top, width, height) are the window's own: they hold
// while the window is docked or on a hidden page, where Qt's isVisible() would be false.
//
// A window whose controls cost time to make may leave them to BuildControls, which runs once:
// when the window is first shown (floating, modal or on a page of the main window's books) or
// when something first asks for what its controls hold; every public member that reaches them
// calls EnsureBuilt first. The window itself, its place and its docking exist from the start.
//
// A window describes once, in its Place, which option fields hold its place, size,
// visibility and dock flag; the main window's first show, docking and saving at close walk
// the windows and use that description.
#pragma once

#include "windows/WindowContext.h"

#include <QDialog>
#include <QEvent>
#include <QString>

#include <cstdint>
#include <optional>

class TBoolByte;

// When the main window's first show shows a window.
enum class TStartShow { Never, Always, WhenShown };

// Where a window's place lives in the options record. A null field is not kept.
struct TWindowPlace
{
    std::int32_t* X = nullptr;
    std::int32_t* Y = nullptr;
    std::int32_t* Width = nullptr; // with Height: the size is kept too
    std::int32_t* Height = nullptr;
    TBoolByte* Shown = nullptr; // the window's visibility at close
    std::optional<TDockPanel> Panel = std::nullopt; // the panel the window docks into
    TBoolByte* Dock = nullptr; // docks while this is set; null with a panel: always docks
    TStartShow StartShow = TStartShow::Never;
};

class TToolWindow : public QDialog
{
public:
    TToolWindow(TWindowContext& Context, const QString& DanishCaption, const QString& EnglishCaption);

    TWindowContext& Context() const { return FContext; }

    // Switches the window's texts; the base sets the caption. Windows with more texts
    // override it and call the base; before the controls are built there is nothing more to
    // switch (they take the language in use when they are built).
    virtual void SetSprog(bool Engelsk);

    // Builds the window's controls now, unless they are built (see BuildControls).
    void EnsureBuilt() const;
    bool Built() const { return FBuilt; }
    bool Engelsk() const { return FEngelsk; }

    // The window's place in the options (set once in the window's constructor).
    const TWindowPlace& Place() const { return FPlace; }
    // Moves the window to the place the options hold (size too, when it is kept).
    void ApplyPlace();
    // Writes the window's place, size and visibility into the options; the place and size
    // only while it floats and is not maximised. A window that keeps more overrides it and calls
    // the base.
    virtual void StorePlace() const;
    // Whether the main window's first show shows it.
    bool ShownAtStart() const;

    // Docks the window where its place says, or lets it float.
    virtual void setDrop();

    // The window's own visibility: true from ShowWindow until HideWindow or a close by the
    // user, also while it is docked on a page that is not shown.
    bool Visible() const { return FVisible; }
    void ShowWindow();
    void HideWindow();
    // Shows a docked window's tab without bringing its page to the front (the main window's
    // first show does so for the windows behind the page in front); the window comes to the
    // screen, and is built, when its page is turned to. A floating window is simply shown.
    void ShowWindowBehind();
    // The event a docked window sends itself when Visible changes. Qt sends a docked window
    // shown or hidden behind another page of its book no Show or Hide event, so whoever keeps
    // the book's tabs watches for this one.
    static QEvent::Type VisibleChangeEvent();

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
    // Makes the window's controls. A window that makes them in its constructor does not
    // override it; one that does calls BuildWhenNeeded in its constructor and builds here,
    // once.
    virtual void BuildControls() { }
    void BuildWhenNeeded() { FBuilt = false; }
    void SetPlace(const TWindowPlace& Place) { FPlace = Place; }
    void setVisible(bool Visible) override;
    // Moves the window so that its centre is the dialog parent's centre (a question box).
    void CentreOnMain();
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void SendVisibleChange();

    TWindowContext& FContext;
    QString FDanishCaption;
    QString FEnglishCaption;
    TWindowPlace FPlace;
    bool FEngelsk = false;
    bool FVisible = false;
    bool FDocked = false;
    bool FBuilt = true;
};
