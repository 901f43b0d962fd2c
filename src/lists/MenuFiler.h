// The recent-files list: a short list of paths, newest first, capped at a maximum count,
// kept in a text file and shown as a submenu that is rebuilt each time it opens.
//
// File (MenuItems.txt): line 1 the capacity Filantal, line 2 the number N of entries, then
// for each entry, newest first, its caption and its path on two lines.
#pragma once

#include "util/Property.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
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

// The column break a menu item starts with. Qt menus lay out their own columns, so the
// break is kept on the item (its "Break" property) for whoever draws the menu.
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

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
