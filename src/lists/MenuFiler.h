// The lists of files the main window shows as submenus.
//
// The recent-files list: a short list of paths, newest first, capped at a maximum count,
// kept in a text file and shown as a submenu that is rebuilt each time it opens.
// File (MenuItems.txt): line 1 the capacity Filantal, line 2 the number N of entries, then
// for each entry, newest first, its caption and its path on two lines.
//
// The program menu (TMenuExeFiler, below, in MenuFilerPrograms.cpp): the programs the user
// registered, each with a small and a large icon, shown as a submenu in columns and started
// with the active picture's file.
#pragma once

#include "controls/ColumnMenu.h"
#include "util/Property.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QImage;
class QLabel;
class TImageList;

// One entry: the text shown and the full path of a file or folder (empty: a dead entry).
struct TReopenRec
{
    QString Caption;
    QString Filnavn;
    friend bool operator==(const TReopenRec&, const TReopenRec&) = default;
};

// The entries; index 0 is the top of the list.
using TReopen = std::vector<TReopenRec>;

// What the entries are: files (checked with a file test), folders (checked with a folder
// test), or anything (never checked, and never de-duplicated by the recent list).
enum TItemtype { itFil, itBibliotek, itAndet };

// A caption handed to DeleteItem, to tell it from a path.
struct TCapNavn
{
    QString Value;
};

// Whether Path names an existing file (itFil) or folder (itBibliotek); always True for itAndet.
bool EntryExists(const QString& Path, TItemtype Kind);

// What the recent list and the favourites lists share: the entries, their settings and
// the submenu they build.
class TReopenBase : public QObject
{
public:
    explicit TReopenBase(QObject* Parent = nullptr);
    ~TReopenBase() override;

    // The list file; empty = never saved.
    VIMLO_PROPERTY(QString, Itemfile, QString())
    // Image index of the first entry in the menu's image list.
    VIMLO_PROPERTY(int, ImageStartNr, 0)
    // Fixed items at the top of MainItem that are never touched; entries start after them.
    VIMLO_PROPERTY(int, MenuStartNr, 0)
    // A column break every BreakNr items (0 = none), of the kind Breaktype.
    VIMLO_PROPERTY(int, BreakNr, 0)
    VIMLO_PROPERTY(TMenuBreak, Breaktype, mbNone)
    // The caption and hint of the menu item that deletes the whole list (empty: no item).
    VIMLO_PROPERTY(QString, DeleteItemCap, QString())
    VIMLO_PROPERTY(QString, DeleteItemHint, QString())
    // A separator between the entries and the delete item.
    VIMLO_PROPERTY(bool, MedMenuStreg, false)
    VIMLO_PROPERTY(TItemtype, Itemtype, itFil)
    // Every entry gets ImageStartNr as its image instead of ImageStartNr plus its index.
    VIMLO_PROPERTY(bool, OnlyOneImageIndex, false)
    // The images the menu items take their icons from (not owned); without it the items
    // only carry their image index (property "ImageIndex").
    VIMLO_PROPERTY(const TImageList*, Images, nullptr)

    // The maximum number of entries; a negative value counts as 0.
    int Filantal() const { return FFilantal; }
    void SetFilantal(int Value) { FFilantal = Value < 0 ? 0 : Value; }

    // The submenu that is rebuilt (not owned).
    QMenu* MainItem() const { return FMainItem; }
    void SetMainItem(QMenu* Value);

    int Antal() const { return int(FRopen.size()); }
    const TReopen& Ropen() const { return FRopen; }

    // The entry's caption or path; empty when Index is not an entry.
    QString GetCaption(int Index) const;
    QString GetFilnavn(int Index) const;

    // When Itemfile exists: removes every entry, deletes the file and clears Itemfile.
    // False when the file exists but cannot be deleted (the entries are removed anyway).
    bool DeleteItemFile();

protected:
    // Removes every entry and the menu items after the fixed ones.
    void ClearEntries();
    // Removes the entry at Index; nothing for an index that is not an entry.
    void RemoveAt(int Index);
    // The index of the first entry whose path or caption equals Text (-1 when none).
    int FindPath(const QString& Text, Qt::CaseSensitivity Case) const;
    int FindCaption(const QString& Text, Qt::CaseSensitivity Case) const;
    // Puts an entry at the top; with Capacity >= 0 the list is cut to that many entries.
    void PutOnTop(const TReopenRec& Entry, int Capacity);

    // Rebuilds MainItem: aImageIndex >= 0 gives every entry that image, else the images
    // follow OnlyOneImageIndex.
    void BuildMenu(int aImageIndex);
    // Removes the menu items from MenuStartNr on.
    void ClearMenu();
    // The entry index of a menu item of MainItem (-1 when it is not an entry's item).
    int EntryIndexOf(QAction* Item) const;

    // A menu entry was chosen; Index is its entry index.
    virtual void EntryChosen(QAction* Item, int Index) = 0;
    // The delete item was chosen.
    virtual void DeleteItemChosen() = 0;
    // MainItem was set (or cleared).
    virtual void MainItemChanged() { }

    TReopen FRopen;

private:
    QAction* AddMenuItem(const QString& Caption, int Position, bool StartsColumn);
    void SetImage(QAction* Item, int ImageIndex) const;

    int FFilantal = 10;
    QPointer<QMenu> FMainItem;
};

// The recent-files list. The list file is written only when asked (the main window does it
// when it closes); the submenu is rebuilt each time MainItem is about to show.
class TReopenFiler : public TReopenBase
{
public:
    explicit TReopenFiler(QObject* Parent = nullptr);

    // An entry of the submenu was chosen: the item and the entry's path, empty when the
    // file (or folder) was no longer there.
    std::function<void(QAction* Sender, const QString& Filnavn)> OnKlik;

    // Loads the list from Itemfile. A missing file leaves the list empty and Filantal as it
    // is; a file of fewer than 2 lines, or whose first line is not a count, gives capacity
    // 10 and an empty list. Entries stop at a missing line or at the capacity. False only
    // when the file exists but cannot be read.
    bool HentReopenFiler(QString* Error = nullptr);
    // Writes the list to Itemfile (nothing when it is empty). Entries whose caption or path
    // holds a line break are left out. False, with the reason in Error, when it fails.
    bool GemReopenFiler(QString* Error = nullptr);

    // Puts an entry at the top: nothing for an itFil path that is not an existing file or
    // for a path or caption holding a line break; an entry of the same path (case-sensitive)
    // moves up instead of repeating, unless Itemtype is itAndet; the oldest entry falls off
    // when the list is full. A list of capacity 0 stays empty.
    void InsertItem(const QString& FNavn, const QString& MenuCaption);

    // Remove the first entry of that path (case-sensitive), of that caption, or at Index.
    void DeleteItem(const QString& FNavn);
    void DeleteItem(const TCapNavn& CapNavn);
    void DeleteItem(int Index);
    void DeleteAllItems();

    // Rebuilds the submenu (below the MenuStartNr fixed items): the entries up to the first
    // dead one, a separator when MedMenuStreg, the delete item when DeleteItemCap is set;
    // an empty list shows none of them.
    void MakeMenu(int aImageIndex);

protected:
    void EntryChosen(QAction* Item, int Index) override;
    void DeleteItemChosen() override;
    void MainItemChanged() override;

private:
    QMetaObject::Connection FShowConnection;
};

// ---- the program menu

// One registered program.
struct TProgRec
{
    QString Caption; // the menu text
    QString Filnavn; // the full path of the program: an executable file or a desktop entry
    QString Parameter; // UseParamMarker when the picture was to be passed, else empty
    std::uint8_t ShowType = 1; // how the program's window shows (1 a normal window)
    friend bool operator==(const TProgRec&, const TProgRec&) = default;
};

// The programs in menu order.
using TProg = std::vector<TProgRec>;

// The message for a program file that is not there: "Filen: " + path, a line break and
// "kunne ikke findes!" (in English "The file: " ... "could not be found!").
QString ProgramNotFoundText(const QString& Filnavn, bool Engelsk);

// The text of a menu item for Caption ("&" shown as it is, not as an accelerator).
QString MenuItemText(const QString& Caption);

// The Parameter of a program registered with "pass the active picture" ticked.
inline const QString UseParamMarker = QStringLiteral("UseParam");

// The program menu. File (ProgItem.txt): line 1 the number N of records, then four lines
// per record: caption, path, parameter (an empty line when empty) and show type (0..255).
//
// Every entry owns one image at IconStartNr + its index in each icon list that is set: the
// program's own icon, or a transparent image when it has none. The submenu MainItem shows
// the entries of existing programs as items in columns of BreakNr; choosing one starts the
// program with the file OnParam gives (the active picture's), never through a shell.
class TMenuExeFiler : public QObject
{
public:
    explicit TMenuExeFiler(QObject* Parent = nullptr);
    ~TMenuExeFiler() override;

    // The list file; empty = never saved.
    VIMLO_PROPERTY(QString, Itemfile, QString())
    // The 16 x 16 and 32 x 32 icons (not owned; either may be null).
    VIMLO_PROPERTY(TImageList*, IconList, nullptr)
    VIMLO_PROPERTY(TImageList*, IconList32, nullptr)
    // The image index of entry 0 in both lists; images below it are never touched.
    VIMLO_PROPERTY(int, IconStartNr, 0)
    // A new column every BreakNr items (0 = none), of the kind Breaktype.
    VIMLO_PROPERTY(int, BreakNr, 0)
    VIMLO_PROPERTY(TMenuBreak, Breaktype, mbNone)
    // The language of the messages.
    VIMLO_PROPERTY(bool, Engelsk, false)

    // The submenu that is rebuilt (not owned).
    QMenu* MainItem() const { return FMainItem; }
    void SetMainItem(QMenu* Value);

    int Filantal() const { return int(FProg.size()); }
    const TProg& Prog() const { return FProg; }

    // Raised after a choice: the menu item (null when none was involved, as after
    // DeleteItem), the entry's caption, and whether the program was there.
    std::function<void(QAction* Sender, const QString& MenuCaption, bool Found)> OnKlik;
    // Gives the file a started program is handed (the active picture's); Filnavn comes
    // empty and stays empty when there is none. Unset: programs start without a file.
    std::function<void(QObject* Sender, QString& Filnavn)> OnParam;

    // The program started last, and the caption of the first entry of that path (ignoring
    // case; empty when none).
    QString AktuelleProgram() const { return FAktuelleProgram; }
    void setAktuelleProgram(const QString& Value) { FAktuelleProgram = Value; }
    QString AktuelleCaption() const { return getAktuelleCaption(); }
    QString getAktuelleCaption() const;
    // The show type of the program being started.
    int aShowtype() const { return FaShowtype; }

    // Loads the list: the entries, their icons and the menu. Entries whose program no longer
    // exists are dropped, and then the file is written again without them. A damaged file
    // keeps the whole records before the damage (a count that is not a number reads every
    // whole record). A missing file gives an empty list. False (with a reason in Error) when
    // the file exists but cannot be read, or the dropping could not be saved.
    bool HentProgrammer(QString* Error = nullptr);
    // Writes the list atomically (nothing when Itemfile is empty), leaving out the entries
    // whose program no longer exists. False, with the reason in Error, when it fails.
    bool GemProgrammer(QString* Error = nullptr);

    // Appends an entry with its icons and rebuilds the menu; the caller saves. Nothing (False)
    // for an empty path or a path or caption holding a line break.
    bool InsertItem(const QString& FNavn, const QString& MenuCaption, const QString& Param, int ProgOpstart);
    // Removes entry MenuNr and its icons, saves, rebuilds the menu and raises OnKlik(null,
    // empty, True); nothing for an index that is not an entry. False when saving failed.
    bool DeleteItem(int MenuNr, QString* Error = nullptr);
    // Swaps entry aIndex with the previous / next one (icons too); False at the ends.
    bool flytOp(int aIndex);
    bool flytNed(int aIndex);

    // Rebuilds MainItem: one item per entry whose program exists, in columns of BreakNr.
    void MakeMenu();
    // The items MakeMenu made, in entry order, and the entry each belongs to (-1 none).
    QList<QAction*> MenuItems() const;
    int EntryOf(const QAction* Item) const;

    // The entry's caption or path; empty when MenuNr is not an entry.
    QString GetCaption(int MenuNr) const;
    QString GetFilnavn(int MenuNr) const;
    // Shows the program's icon in Image at 32 x 32, or a transparent 16 x 16 image when the
    // file does not exist or has no icon.
    void GetIcon(const QString& FNavn, QLabel* Image) const;
    // The icon of a program file at Side x Side: a desktop entry's Icon, else the desktop's
    // icon for the file; a null image when the file does not exist or nothing is found.
    static QImage ProgramIcon(const QString& FNavn, int Side);

    // Starts entry MenuNr as choosing its menu item does (Sender null in OnKlik). A program
    // that no longer exists is reported, and removed from the list and the file as soon as
    // the caller has returned to the event loop. False when nothing was started.
    bool StartProgram(int MenuNr);

private:
    bool Choose(QAction* Item, int MenuNr);
    void AddIcons(const TProgRec& Entry);
    void RebuildIcons();
    void ClearIcons();
    void ClearMenu();
    // Removes the first entry of that path once the event loop runs again.
    void RemoveMissingLater(const QString& Filnavn);

    TProg FProg;
    QPointer<QMenu> FMainItem;
    QList<QPointer<QAction>> FItems; // the items of the last MakeMenu, with their entry index
    std::vector<int> FItemEntries;
    QString FAktuelleProgram;
    int FaShowtype = 1;
};
