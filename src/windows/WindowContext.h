// The one way from a tool window or dialog into the program.
//
// Windows and dialogs (src/windows, src/lists) know the program only through this small
// interface: the options record, the active picture, the language, the information line,
// docking, the shared frame painters, the program's folders and settings, opening a picture
// or a help page, and three notifications. The main window implements it by forwarding
// (app/MainWindowContext); tests build a window on a fake with no main window at all.
#pragma once

#include "platform/Colors.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;
class TImagePic;
class TRammeFeltX;
class TRammeIndreX;
class TToolWindow;
struct TOptions;

// The dock panels of the main window.
enum class TDockPanel { dropbog, dropbogRed, billedBog };

// The folders of the program a window may use.
enum class TProgramFolder {
    Data, // the user's data folder
    Cliches, // the user's clichés ("Cliches" in the data folder)
    Klipbord, // the saved clips ("Klipbord" in the data folder)
    InstalledCliches, // the clichés shipped with the program
    Palettes, // the palette files shipped with the program
    Help, // the help pages
};

// The text-valued settings the main window keeps in Progstring.txt that windows read and change.
struct TWindowSettings
{
    QString GalBib; // the picture box's folder
    QString PalFilnavn; // the current palette file
    bool gemKlip = false; // "Gem klip": copies are kept as clips
    bool transInsert = false; // the picture box's and cliché box's transparency box
    bool ShowClipboard = false; // the "Vis klipbord" check box
    QString fontname1 = QStringLiteral("Courier New"); // the tool properties memo
    QString fontname2 = QStringLiteral("Courier New"); // its edit field
    int fontsize1 = 12;
    int fontsize2 = 8;
};

// What a window can be told of.
enum class TContextEvent {
    ActivePictureChanged, // another picture window became active, or none is
    LanguageChanged, // after every window has had SetSprog
    LookChanged, // the frame painters or the visual style changed
};

class TWindowContext
{
public:
    virtual ~TWindowContext() = default;

    // ---- the program's state ----
    virtual TOptions& Opt() = 0;
    virtual TWindowSettings& Settings() = 0;
    // The active picture window's picture control; null when there is none. Ask again after
    // anything that lets the event loop run (a dialog, ProcessPendingEvents).
    virtual TImagePic* ActiveImage() const = 0;
    virtual QString Folder(TProgramFolder Which) const = 0;

    // ---- language and information line ----
    virtual bool Engelsk() const = 0;
    // Danish or English by the current language.
    QString Tekst(const QString& Dansk, const QString& English) const { return Engelsk() ? English : Dansk; }
    // Writes S in the information line of the status bar.
    virtual void InfoHint(const QString& S) = 0;

    // ---- windows ----
    // The parent of every tool window and dialog (the main window).
    virtual QWidget* DialogParent() const = 0;
    // Re-parents Window into the panel's page book (false when the panel does not accept it).
    virtual bool DockWindow(TToolWindow* Window, TDockPanel Panel) = 0;
    // Lets a docked window float again as a tool window of its own.
    virtual void FloatWindow(TToolWindow* Window) = 0;

    // ---- the shared frame painters ----
    virtual TRammeFeltX& Framme1() = 0;
    virtual TRammeFeltX& FrammeProp() = 0;
    virtual TRammeFeltX& RammeKnap() = 0;
    virtual TRammeIndreX& ZoomRammeMini() = 0;

    // ---- services ----
    // Opens FileName in a picture window of its own (the open command's rules and messages);
    // true when it was opened.
    virtual bool OpenPicture(const QString& FileName) = 0;
    // Shows the help page S (a file name without ".html" in the help folder).
    virtual void HelpInfoNew(const QString& S) = 0;
    // The colour box's current output colour, the colour box shown first when it is hidden;
    // none when the program has no colour box.
    virtual std::optional<TColor> ColourBoxColour() = 0;

    // Every clip may be gone: the clip counter becomes Value, so the next clip is numbered
    // Value + 1 at the least (names that exist are skipped).
    virtual void SetKlipbordCount(int Value) = 0;

    // ---- the picture windows, as the zoom window needs them ----
    // The name of the picture window that holds Image (its caption and tab text); empty when
    // no picture window holds it.
    virtual QString PictureName(const TImagePic* Image) const = 0;
    // The zoom window now shows part of Image (null: nothing): the picture window that holds
    // Image turns its focus zoom on, the one whose focus zoom was on turns it off.
    virtual void FocusZoomShows(const TImagePic* Image) = 0;
    // Shows a picture position in the status bar's position panels ("X: 5", "Y: 7").
    virtual void ShowPosition(int X, int Y) = 0;

    // ---- notifications ----
    // Runs Handler on every Event while Owner lives (Owner is usually the window itself).
    void Subscribe(TContextEvent Event, QObject* Owner, std::function<void()> Handler);
    // Tells every subscriber of Event, in the order they subscribed.
    void Notify(TContextEvent Event);

private:
    struct TSubscriber
    {
        TContextEvent Event;
        QPointer<QObject> Owner;
        std::function<void()> Handler;
    };
    std::vector<TSubscriber> FSubscribers;
};
