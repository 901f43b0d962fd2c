// The program menu: its file, its icons, its submenu and the starting of programs.
#include "lists/MenuFiler.h"

#include "platform/DesktopEntry.h"
#include "platform/ImageList.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/TextFiles.h"

#include <QAction>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QWidgetAction>

#include <algorithm>
#include <climits>

namespace {

// Lines per record in the file, after the count line.
constexpr int RecordLines = 4;

bool ProgramExists(const QString& Filnavn)
{
    // Only a regular file counts; an empty path or a folder does not.
    return !Filnavn.isEmpty() && QFileInfo(Filnavn).isFile();
}

// A decimal number of 0 or more (the count line) or of 0..Max.
bool ReadNumber(const QString& Line, int Max, int& Value)
{
    bool Ok = false;
    const int Read = Line.trimmed().toInt(&Ok);
    // Max 255 keeps a show type within std::uint8_t; the count line passes INT_MAX.
    if (!Ok || Read < 0 || Read > Max)
        return false;
    Value = Read;
    return true;
}

bool Writable(const TProgRec& Entry)
{
    // Any line break would shift the fixed four-line records that follow.
    return !HasLineBreak(Entry.Caption) && !HasLineBreak(Entry.Filnavn) && !HasLineBreak(Entry.Parameter);
}

QImage IconImage(const QIcon& Icon, int Side)
{
    // A null result lets callers fall back to a transparent image.
    if (Icon.isNull())
        return QImage();
    const QPixmap Picture = Icon.pixmap(QSize(Side, Side));
    if (Picture.isNull())
        return QImage();
    // ARGB32 keeps the icon's transparency.
    QImage Image = Picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // The pixmap may come back at another size; scaling keeps the aspect ratio, so a non-square
    // icon ends below Side on one side.
    if (Image.width() != Side || Image.height() != Side)
        Image = Image.scaled(Side, Side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return Image;
}

QImage Blank(int Side)
{
    QImage Image(Side, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    return Image;
}

void AddIcon(TImageList* List, const QString& Filnavn)
{
    if (!List)
        return;
    // The larger side of the list's images decides the icon size.
    const int Side = std::max(List->Width(), List->Height());
    const QImage Icon = TMenuExeFiler::ProgramIcon(Filnavn, Side);
    List->AddImage(Icon.isNull() ? Blank(Side) : Icon);
}

void DeleteIcons(TImageList* List, int From)
{
    if (!List)
        return;
    // Deletes from the end so the indexes still to visit stay valid; images below From (negative
    // counts as 0) are kept.
    for (int I = List->Count() - 1; I >= std::max(From, 0); --I)
        List->Delete(I);
}

} // namespace

QString ProgramNotFoundText(const QString& Filnavn, bool Engelsk)
{
    return Engelsk ? QStringLiteral("The file: ") + Filnavn + QStringLiteral("\ncould not be found!")
                   : QStringLiteral("Filen: ") + Filnavn + QStringLiteral("\nkunne ikke findes!");
}

TMenuExeFiler::TMenuExeFiler(QObject* Parent)
    : QObject(Parent)
{
}

TMenuExeFiler::~TMenuExeFiler()
{
    // Takes this object's panel and items out of a menu it does not own.
    ClearMenu();
}

void TMenuExeFiler::SetMainItem(QMenu* Value)
{
    if (FMainItem == Value)
        return;
    // Cleared before switching, since ClearMenu works on the current FMainItem.
    ClearMenu();
    FMainItem = Value;
    MakeMenu();
}

QString TMenuExeFiler::getAktuelleCaption() const
{
    // The first entry matching the path, ignoring case.
    for (const TProgRec& Entry : FProg)
        if (Entry.Filnavn.compare(FAktuelleProgram, Qt::CaseInsensitive) == 0)
            return Entry.Caption;
    return QString();
}

QString TMenuExeFiler::GetCaption(int MenuNr) const
{
    return MenuNr >= 0 && MenuNr < Filantal() ? FProg[size_t(MenuNr)].Caption : QString();
}

QString TMenuExeFiler::GetFilnavn(int MenuNr) const
{
    return MenuNr >= 0 && MenuNr < Filantal() ? FProg[size_t(MenuNr)].Filnavn : QString();
}

// ---- the file

bool TMenuExeFiler::HentProgrammer(QString* Error)
{
    FProg.clear();
    ClearIcons();
    // Used on every return, so icons and menu always match FProg, even after a failed read left it
    // empty.
    const auto Finish = [this](bool Result) {
        RebuildIcons();
        MakeMenu();
        return Result;
    };
    if (FItemfile.isEmpty() || !QFileInfo(FItemfile).isFile())
        return Finish(true);
    QStringList Lines;
    if (!ReadTextFile(FItemfile, Lines, Error))
        return Finish(false);
    // A 10-line file holds (10 - 1) / 4 = 2 whole records; a partial last record is ignored.
    const qsizetype Whole = Lines.isEmpty() ? 0 : (Lines.size() - 1) / RecordLines;
    int Count = 0;
    // A count of 5 in that file still reads only 2 records; a count that is not a number reads
    // both.
    const qsizetype Wanted = !Lines.isEmpty() && ReadNumber(Lines[0], INT_MAX, Count)
        ? std::min<qsizetype>(Count, Whole)
        : Whole;
    bool Dropped = false;
    for (qsizetype K = 0; K < Wanted; ++K) {
        const qsizetype First = 1 + K * RecordLines;
        int ShowType = 0;
        // A bad show type stops reading; the records before it stay.
        if (!ReadNumber(Lines[First + 3], 255, ShowType))
            break; // the damage: the records before it are kept
        TProgRec Entry { Lines[First], Lines[First + 1], Lines[First + 2], std::uint8_t(ShowType) };
        if (ProgramExists(Entry.Filnavn))
            FProg.push_back(Entry);
        else
            Dropped = true;
    }
    // The file is rewritten only when an entry was dropped; a damaged file with none dropped is
    // left as it is.
    const bool Saved = !Dropped || GemProgrammer(Error);
    return Finish(Saved);
}

bool TMenuExeFiler::GemProgrammer(QString* Error)
{
    if (FItemfile.isEmpty())
        return true;
    QStringList Records;
    int Count = 0;
    for (const TProgRec& Entry : FProg) {
        // Skipped entries stay in FProg; they are only left out of the file.
        if (!ProgramExists(Entry.Filnavn) || !Writable(Entry))
            continue;
        Records << Entry.Caption << Entry.Filnavn << Entry.Parameter << QString::number(Entry.ShowType);
        ++Count;
    }
    // Prepended last, since the count is known only after skipping.
    Records.prepend(QString::number(Count));
    return WriteTextFile(FItemfile, Records, Error);
}

// ---- the entries

bool TMenuExeFiler::InsertItem(
    const QString& FNavn, const QString& MenuCaption, const QString& Param, int ProgOpstart)
{
    // The show type is clamped, so 300 becomes 255 and -1 becomes 0.
    const TProgRec Entry { MenuCaption, FNavn, Param, std::uint8_t(std::clamp(ProgOpstart, 0, 255)) };
    // The program's existence is not checked here.
    if (FNavn.isEmpty() || !Writable(Entry))
        return false;
    FProg.push_back(Entry);
    // Appends one image per list, in step with the entry just appended to FProg.
    AddIcons(Entry);
    MakeMenu();
    return true;
}

bool TMenuExeFiler::DeleteItem(int MenuNr, QString* Error)
{
    // An index that is not an entry changes nothing and reports success.
    if (MenuNr < 0 || MenuNr >= Filantal())
        return true;
    FProg.erase(FProg.begin() + MenuNr);
    // Deleting the entry's slot shifts later images down, as the entries shift.
    for (TImageList* List : { FIconList, FIconList32 })
        if (List)
            List->Delete(FIconStartNr + MenuNr);
    const bool Saved = GemProgrammer(Error);
    MakeMenu();
    if (OnKlik)
        OnKlik(nullptr, QString(), true);
    return Saved;
}

bool TMenuExeFiler::flytOp(int aIndex)
{
    if (aIndex < 1 || aIndex >= Filantal())
        return false;
    std::swap(FProg[size_t(aIndex)], FProg[size_t(aIndex - 1)]);
    // Every image is rebuilt, since images follow entry order; the swap is not saved.
    RebuildIcons();
    MakeMenu();
    return true;
}

bool TMenuExeFiler::flytNed(int aIndex)
{
    // The last entry cannot move down.
    if (aIndex < 0 || aIndex >= Filantal() - 1)
        return false;
    std::swap(FProg[size_t(aIndex)], FProg[size_t(aIndex + 1)]);
    RebuildIcons();
    MakeMenu();
    return true;
}

// ---- icons

QImage TMenuExeFiler::ProgramIcon(const QString& FNavn, int Side)
{
    if (!ProgramExists(FNavn) || Side <= 0)
        return QImage();
    // A desktop entry's Icon is read first; an absolute value is loaded as a file, anything else
    // is looked up as a theme icon name.
    if (IsDesktopEntry(FNavn)) {
        TDesktopEntry Entry;
        if (ReadDesktopEntry(FNavn, Entry) && !Entry.Icon.isEmpty()) {
            const QIcon Icon
                = QFileInfo(Entry.Icon).isAbsolute() ? QIcon(Entry.Icon) : QIcon::fromTheme(Entry.Icon);
            const QImage Image = IconImage(Icon, Side);
            if (!Image.isNull())
                return Image;
        }
    }
    // Also reached when the desktop entry gives no usable icon.
    return IconImage(QFileIconProvider().icon(QFileInfo(FNavn)), Side);
}

void TMenuExeFiler::GetIcon(const QString& FNavn, QLabel* Image) const
{
    if (!Image)
        return;
    const QImage Icon = ProgramIcon(FNavn, 32);
    // A missing icon gives a transparent 16 x 16 image.
    Image->setPixmap(QPixmap::fromImage(Icon.isNull() ? Blank(16) : Icon));
}

void TMenuExeFiler::AddIcons(const TProgRec& Entry)
{
    AddIcon(FIconList, Entry.Filnavn);
    AddIcon(FIconList32, Entry.Filnavn);
}

void TMenuExeFiler::ClearIcons()
{
    DeleteIcons(FIconList, FIconStartNr);
    DeleteIcons(FIconList32, FIconStartNr);
}

void TMenuExeFiler::RebuildIcons()
{
    ClearIcons();
    for (const TProgRec& Entry : FProg)
        AddIcons(Entry);
}

// ---- the menu

void TMenuExeFiler::ClearMenu()
{
    // Only the panel marked by MakeMenu is taken out; other actions in the menu are left alone.
    if (FMainItem) {
        for (QAction* Item : FMainItem->actions()) {
            if (!Item->property("vimloProgramMenu").toBool())
                continue;
            FMainItem->removeAction(Item);
            // The chosen item may be the one being removed: it goes once its signal is done.
            Item->deleteLater();
        }
    }
    // QPointer skips items already destroyed; deleteLater lets a triggering item finish its
    // signal.
    for (const QPointer<QAction>& Item : FItems)
        if (Item)
            Item->deleteLater();
    FItems.clear();
    FItemEntries.clear();
}

void TMenuExeFiler::MakeMenu()
{
    ClearMenu();
    if (!FMainItem)
        return;
    QList<QAction*> Items;
    for (int I = 0; I < Filantal(); ++I) {
        const TProgRec& Entry = FProg[size_t(I)];
        // Skipped entries still advance I, so image indexes and FItemEntries keep the entry index.
        if (!ProgramExists(Entry.Filnavn))
            continue;
        auto* Item = new QAction(MenuItemText(Entry.Caption), FMainItem);
        Item->setStatusTip(Entry.Filnavn);
        const int Image = FIconStartNr + I;
        Item->setProperty("ImageIndex", Image);
        if (FIconList && Image < FIconList->Count())
            Item->setIcon(QIcon(QPixmap::fromImage(FIconList->Entry(Image))));
        // Counting items actually made keeps columns even: with BreakNr 8, the ninth shown item
        // starts a column.
        const bool Break = I > 0 && FBreakNr > 0 && Items.size() % FBreakNr == 0;
        Item->setProperty(MenuBreakProperty, int(Break ? FBreaktype : mbNone));
        // The entry is looked up at click time through FItems.
        connect(Item, &QAction::triggered, this, [this, Item] { Choose(Item, EntryOf(Item)); });
        Items.append(Item);
        FItems.append(Item);
        FItemEntries.push_back(I);
    }
    if (Items.isEmpty())
        return;
    QAction* Panel = MakeColumnMenuAction(FMainItem, Items);
    // Marked so that ClearMenu can find the panel.
    Panel->setProperty("vimloProgramMenu", true);
    FMainItem->addAction(Panel);
}

QList<QAction*> TMenuExeFiler::MenuItems() const
{
    QList<QAction*> Result;
    for (const QPointer<QAction>& Item : FItems)
        Result.append(Item.data());
    return Result;
}

int TMenuExeFiler::EntryOf(const QAction* Item) const
{
    for (qsizetype I = 0; I < FItems.size(); ++I)
        if (Item && FItems[I] == Item)
            return FItemEntries[size_t(I)];
    return -1;
}

// ---- starting

bool TMenuExeFiler::StartProgram(int MenuNr)
{
    return Choose(nullptr, MenuNr);
}

bool TMenuExeFiler::Choose(QAction* Item, int MenuNr)
{
    if (MenuNr < 0 || MenuNr >= Filantal())
        return false;
    // A copy, because OnKlik and OnParam may change FProg.
    const TProgRec Entry = FProg[size_t(MenuNr)];
    if (!ProgramExists(Entry.Filnavn)) {
        if (OnKlik)
            OnKlik(Item, Entry.Caption, false);
        ShowMessage(ProgramNotFoundText(Entry.Filnavn, FEngelsk));
        // Removal is deferred so a menu item being handled is not rebuilt under it.
        RemoveMissingLater(Entry.Filnavn);
        return false;
    }
    // Set before OnParam, so AktuelleProgram and aShowtype already describe this entry while it
    // runs.
    FaShowtype = Entry.ShowType;
    FAktuelleProgram = Entry.Filnavn;
    QString Document;
    if (OnParam)
        OnParam(this, Document);
    TProgramStart Start;
    QString Error;
    const bool Started = ProgramStartFor(Entry.Filnavn, Document, Start, &Error)
        && ShellServices().StartProgramIn(Start.Program, Start.Arguments, Start.WorkingFolder, &Error);
    if (!Started)
        ShowMessage((FEngelsk ? QStringLiteral("The program could not be started!")
                              : QStringLiteral("Programmet kunne ikke startes!"))
            + (Error.isEmpty() ? QString() : u'\n' + Error));
    if (OnKlik)
        OnKlik(Item, Entry.Caption, true);
    return Started;
}

void TMenuExeFiler::RemoveMissingLater(const QString& Filnavn)
{
    // With this as context, the call is dropped if the object is gone first.
    QTimer::singleShot(0, this, [this, Filnavn] {
        const auto Found = std::find_if(
            FProg.begin(), FProg.end(), [&](const TProgRec& Entry) { return Entry.Filnavn == Filnavn; });
        // Nothing happens if the entry is gone or the file has come back meanwhile.
        if (Found == FProg.end() || ProgramExists(Filnavn))
            return;
        const int Index = int(Found - FProg.begin());
        FProg.erase(Found);
        for (TImageList* List : { FIconList, FIconList32 })
            if (List)
                List->Delete(FIconStartNr + Index);
        QString Error;
        if (!GemProgrammer(&Error))
            ShowMessage(Error);
        MakeMenu();
    });
}
