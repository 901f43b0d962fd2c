/*
 * Keeps a short list of caption and path pairs, newest first, and mirrors it into a submenu.
 * TReopenBase holds the entries in FRopen. It finds, removes and pushes entries, and it rebuilds
 * MainItem below MenuStartNr fixed items, tagging each item it creates so that only those are
 * deleted later. TReopenFiler reads and writes the list file, inserts entries with de-duplication
 * and a capacity cut, and hooks the menu's aboutToShow so the submenu is rebuilt from the current
 * entries each time it opens. A chosen item is mapped back to its entry by its menu position minus
 * MenuStartNr, so menu order must follow entry order.
 */
#include "lists/MenuFiler.h"

#include "platform/Graphics.h"
#include "platform/ImageList.h"
#include "util/TextFiles.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

namespace {

// Marks the menu items a list made, so that only those are deleted when it rebuilds.
constexpr const char* OwnItemMark = "vimloListItem";

// A count line of the recent-list file: a decimal number from 0.
bool ReadCount(const QString& Line, int& Value)
{
    bool Ok = false;
    const int Read = Line.trimmed().toInt(&Ok);
    // On failure Value is left unchanged, so the caller's default survives.
    if (!Ok || Read < 0)
        return false;
    Value = Read;
    return true;
}

bool Writable(const TReopenRec& Entry)
{
    // A line break would split a field over extra lines and shift every later caption and path
    // pair in the file.
    return !HasLineBreak(Entry.Caption) && !HasLineBreak(Entry.Filnavn);
}

} // namespace

QString MenuItemText(const QString& Caption)
{
    QString Text = Caption;
    // Doubling each '&' shows the character instead of making an accelerator: "Tom & Jerry"
    // becomes "Tom && Jerry".
    return Text.replace(u'&', QStringLiteral("&&"));
}

bool EntryExists(const QString& Path, TItemtype Kind)
{
    switch (Kind) {
    case itFil:
        return !Path.isEmpty() && QFileInfo(Path).isFile();
    case itBibliotek:
        return !Path.isEmpty() && QFileInfo(Path).isDir();
    case itAndet:
        return true;
    }
    // Reached only for a value outside the three enumerators, which counts as existing.
    return true;
}

// ---- TReopenBase

TReopenBase::TReopenBase(QObject* Parent)
    : QObject(Parent)
{
}

TReopenBase::~TReopenBase() = default;

void TReopenBase::SetMainItem(QMenu* Value)
{
    // Setting the same menu again skips MainItemChanged, so a subclass does not redo its hook.
    if (FMainItem == Value)
        return;
    FMainItem = Value;
    MainItemChanged();
}

QString TReopenBase::GetCaption(int Index) const
{
    return Index >= 0 && Index < Antal() ? FRopen[Index].Caption : QString();
}

QString TReopenBase::GetFilnavn(int Index) const
{
    return Index >= 0 && Index < Antal() ? FRopen[Index].Filnavn : QString();
}

bool TReopenBase::DeleteItemFile()
{
    // With no file, the entries are left as they are and the result is success.
    if (FItemfile.isEmpty() || !QFileInfo::exists(FItemfile))
        return true;
    // Entries and menu are cleared before the removal, so they end empty even when the file cannot
    // be deleted.
    ClearEntries();
    const bool Removed = QFile::remove(FItemfile);
    // Cleared even on failure, so a later save writes nothing.
    FItemfile.clear();
    return Removed;
}

void TReopenBase::ClearEntries()
{
    FRopen.clear();
    ClearMenu();
}

void TReopenBase::RemoveAt(int Index)
{
    // Accepts -1 as FindPath and FindCaption return it, so a failed search removes nothing.
    if (Index >= 0 && Index < Antal())
        FRopen.erase(FRopen.begin() + Index);
}

int TReopenBase::FindPath(const QString& Text, Qt::CaseSensitivity Case) const
{
    for (int I = 0; I < Antal(); ++I) {
        if (FRopen[I].Filnavn.compare(Text, Case) == 0)
            return I;
    }
    return -1;
}

int TReopenBase::FindCaption(const QString& Text, Qt::CaseSensitivity Case) const
{
    for (int I = 0; I < Antal(); ++I) {
        if (FRopen[I].Caption.compare(Text, Case) == 0)
            return I;
    }
    return -1;
}

void TReopenBase::PutOnTop(const TReopenRec& Entry, int Capacity)
{
    // Capacity 0 also drops the entries already held.
    if (Capacity == 0) {
        FRopen.clear();
        return;
    }
    FRopen.insert(FRopen.begin(), Entry);
    // Capacity 3 with A B C, inserting D: D A B C is cut to D A B, so the oldest falls off; a
    // negative capacity never cuts.
    if (Capacity > 0 && Antal() > Capacity)
        FRopen.resize(size_t(Capacity));
}

void TReopenBase::ClearMenu()
{
    if (!FMainItem)
        return;
    const QList<QAction*> Items = FMainItem->actions();
    // Walks from the end of a snapshot so removals don't shift the items still to visit; every
    // item from MenuStartNr on is detached, but only the ones marked as this list's own are
    // deleted.
    for (int I = int(Items.size()) - 1; I >= std::max(FMenuStartNr, 0); --I) {
        QAction* Item = Items[I];
        FMainItem->removeAction(Item);
        // The chosen item may be the one being removed: it goes once its signal is done.
        if (Item->property(OwnItemMark).toBool())
            Item->deleteLater();
    }
}

void TReopenBase::BuildMenu(int aImageIndex)
{
    if (!FMainItem)
        return;
    ClearMenu();
    // An empty list gets neither the separator nor the delete item.
    if (FRopen.empty())
        return;
    int Listed = 0;
    for (const TReopenRec& Entry : FRopen) {
        // The first dead entry ends the listing; entries after it are not shown, except for
        // itAndet, where empty paths are allowed.
        if (Entry.Filnavn.isEmpty() && FItemtype != itAndet)
            break;
        // With ImageStartNr 5 and OnlyOneImageIndex false, the third listed entry (Listed 2) gets
        // image 7.
        const int Image = aImageIndex >= 0 ? aImageIndex
            : FOnlyOneImageIndex           ? FImageStartNr
                                           : FImageStartNr + Listed;
        // Each item goes right after the fixed ones, in entry order; only items after the first
        // may start a column.
        QAction* Item = AddMenuItem(Entry.Caption, FMenuStartNr + Listed, Listed > 0);
        Item->setStatusTip(Entry.Filnavn);
        SetImage(Item, Image);
        connect(Item, &QAction::triggered, this, [this, Item] {
            // The index is looked up at click time from the item's position, not captured here,
            // since the entries may have changed since the build.
            const int Index = EntryIndexOf(Item);
            if (Index >= 0)
                EntryChosen(Item, Index);
        });
        ++Listed;
    }
    const int After = FMenuStartNr + Listed;
    int Extra = 0;
    if (FMedMenuStreg) {
        // No caption: a menu shows a separator's text as a heading.
        AddMenuItem(QString(), After, Listed > 0)->setSeparator(true);
        ++Extra;
    }
    if (!FDeleteItemCap.isEmpty()) {
        // The delete item follows the separator when there is one; it may start a column if
        // anything came before it.
        QAction* Item = AddMenuItem(FDeleteItemCap, After + Extra, Listed + Extra > 0);
        Item->setStatusTip(FDeleteItemHint);
        connect(Item, &QAction::triggered, this, [this] { DeleteItemChosen(); });
    }
}

QAction* TReopenBase::AddMenuItem(const QString& Caption, int Position, bool MayBreak)
{
    QAction* Item = new QAction(MenuItemText(Caption), FMainItem);
    Item->setProperty(OwnItemMark, true);
    // Counted before the new item is added, and includes the fixed items.
    const int Count = int(FMainItem->actions().size());
    // With BreakNr 10 and 10 items already in the menu, this item starts a new column.
    const bool Break = MayBreak && FBreakNr > 0 && Count % FBreakNr == 0;
    // The break is only recorded on the item as a property, not applied here.
    Item->setProperty("Break", int(Break ? FBreaktype : mbNone));
    const QList<QAction*> Items = FMainItem->actions();
    // A position past the end appends.
    if (Position >= 0 && Position < Count)
        FMainItem->insertAction(Items[Position], Item);
    else
        FMainItem->addAction(Item);
    return Item;
}

void TReopenBase::SetImage(QAction* Item, int ImageIndex) const
{
    // The index is stored even when no icon can be set.
    Item->setProperty("ImageIndex", ImageIndex);
    if (!FImages || ImageIndex < 0 || ImageIndex >= FImages->Count())
        return;
    TBitmap Picture;
    // When GetBitmap fails, the item simply has no icon.
    if (FImages->GetBitmap(ImageIndex, Picture))
        Item->setIcon(QIcon(QPixmap::fromImage(Picture.Image())));
}

int TReopenBase::EntryIndexOf(QAction* Item) const
{
    if (!FMainItem)
        return -1;
    // indexOf gives -1 for an item no longer in the menu; with MenuStartNr 2, an item at position
    // 4 is entry 2.
    const int Index = int(FMainItem->actions().indexOf(Item)) - FMenuStartNr;
    return Index >= 0 && Index < Antal() && FMenuStartNr >= 0 ? Index : -1;
}

// ---- TReopenFiler

TReopenFiler::TReopenFiler(QObject* Parent)
    : TReopenBase(Parent)
{
    SetFilantal(10);
}

bool TReopenFiler::HentReopenFiler(QString* Error)
{
    // Cleared first, so a failed or partial read never mixes with old entries.
    DeleteAllItems();
    if (FItemfile.isEmpty() || !QFileInfo(FItemfile).isFile())
        return true;
    QStringList Lines;
    if (!ReadTextFile(FItemfile, Lines, Error))
        return false;
    int Capacity = 10;
    int Count = 0;
    if (Lines.size() < 2 || !ReadCount(Lines[0], Capacity)) {
        SetFilantal(10);
        return true;
    }
    SetFilantal(Capacity);
    // A bad count line keeps the capacity just read, but no entries.
    if (!ReadCount(Lines[1], Count))
        return true;
    // Only whole entries that the file really holds, and never more than the capacity.
    const qsizetype Whole = (Lines.size() - 2) / 2;
    // A 7-line file with count 5 and capacity 10: Whole = (7 - 2) / 2 = 2, so 2 entries are read.
    // Entries are not checked for existence here.
    const qsizetype Wanted = std::min<qsizetype>({ qsizetype(Count), Whole, qsizetype(Filantal()) });
    FRopen.reserve(size_t(Wanted));
    for (qsizetype I = 0; I < Wanted; ++I)
        FRopen.push_back(TReopenRec { Lines[2 * I + 2], Lines[2 * I + 3] });
    return true;
}

bool TReopenFiler::GemReopenFiler(QString* Error)
{
    if (FItemfile.isEmpty())
        return true;
    QStringList Entries;
    for (const TReopenRec& Entry : FRopen) {
        if (Writable(Entry))
            Entries << Entry.Caption << Entry.Filnavn;
    }
    // The count comes from the pairs actually written, not from Antal(), so skipped entries keep
    // the file consistent.
    QStringList Lines { QString::number(Filantal()), QString::number(Entries.size() / 2) };
    Lines.append(Entries);
    return WriteTextFile(FItemfile, Lines, Error);
}

void TReopenFiler::InsertItem(const QString& FNavn, const QString& MenuCaption)
{
    // Only itFil paths are checked for existence; folders are not checked here.
    if (FItemtype == itFil && !EntryExists(FNavn, itFil))
        return;
    if (HasLineBreak(FNavn) || HasLineBreak(MenuCaption))
        return;
    if (FItemtype != itAndet)
        RemoveAt(FindPath(FNavn, Qt::CaseSensitive));
    PutOnTop(TReopenRec { MenuCaption, FNavn }, Filantal());
}

void TReopenFiler::DeleteItem(const QString& FNavn)
{
    RemoveAt(FindPath(FNavn, Qt::CaseSensitive));
}

void TReopenFiler::DeleteItem(const TCapNavn& CapNavn)
{
    RemoveAt(FindCaption(CapNavn.Value, Qt::CaseSensitive));
}

void TReopenFiler::DeleteItem(int Index)
{
    RemoveAt(Index);
}

void TReopenFiler::DeleteAllItems()
{
    ClearEntries();
}

void TReopenFiler::MakeMenu(int aImageIndex)
{
    BuildMenu(aImageIndex);
}

void TReopenFiler::EntryChosen(QAction* Item, int Index)
{
    // A reference into FRopen, valid only until the handler runs.
    TReopenRec& Entry = FRopen[size_t(Index)];
    if ((FItemtype == itFil || FItemtype == itBibliotek) && !EntryExists(Entry.Filnavn, FItemtype))
        Entry = TReopenRec {};
    // Copied because OnKlik may change FRopen and invalidate Entry.
    const QString Filnavn = Entry.Filnavn;
    if (OnKlik)
        OnKlik(Item, Filnavn);
    // The handler may have changed the list; a dead entry still at its place goes.
    if (FItemtype != itAndet && Filnavn.isEmpty() && Index < Antal()
        && FRopen[size_t(Index)].Filnavn.isEmpty())
        RemoveAt(Index);
}

void TReopenFiler::DeleteItemChosen()
{
    // Only the entries and menu are cleared; the list file changes only when GemReopenFiler runs.
    DeleteAllItems();
}

void TReopenFiler::MainItemChanged()
{
    // Dropping the old connection stops the previous menu from still rebuilding this list.
    disconnect(FShowConnection);
    if (QMenu* Menu = MainItem())
        FShowConnection = connect(Menu, &QMenu::aboutToShow, this, [this] { MakeMenu(-1); });
}
