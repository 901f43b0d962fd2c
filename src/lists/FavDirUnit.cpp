/*
 * Keeps caption and path pairs in FRopen, reads and writes them as line pairs in FItemfile, and
 * mirrors them into an optional list box and the base class's menu. The three DeleteItem forms and
 * DeleteAlleItems go through SaveAndRefill, which writes the file and then refills the box.
 * InsertItem and the move functions change only memory. MakeListeMenu installs click handlers on
 * the box each time it refills it, and these check that the entry's folder or file exists before
 * calling OnListeKlik or OnDblListeKlik. FavoriteFolder and FavoriteFolderCaption derive a folder
 * and its caption from a picture path.
 */
#include "lists/FavDirUnit.h"

#include "lists/FavListBox.h"
#include "platform/Messages.h"
#include "util/TextFiles.h"

#include <QFileInfo>

namespace {

bool Writable(const TReopenRec& Entry)
{
    // A line break in either field would shift every later pair in the file, so such entries are
    // not written.
    return !HasLineBreak(Entry.Caption) && !HasLineBreak(Entry.Filnavn);
}

bool IsSeparator(QChar C)
{
    // Both slash kinds count, so Windows and Unix paths split alike.
    return C == u'/' || C == u'\\';
}

} // namespace

TReopenFilerX::TReopenFilerX(QObject* Parent)
    : TReopenBase(Parent)
{
    SetFilantal(24);
    SetItemtype(itBibliotek);
    SetBreaktype(mbBarBreak);
    SetBreakNr(16);
    SetDeleteItemCap(QStringLiteral("Slet alle favorit mapper"));
    SetDeleteItemHint(QStringLiteral("Sletter alle aktuelle mapper fra listen"));
    SetImageStartNr(0);
    SetMedMenuStreg(true);
    SetMenuStartNr(2);
    SetOnlyOneImageIndex(true);
}

TReopenFilerX::~TReopenFilerX()
{
    // The box's handlers capture this, so they are taken off before the object goes.
    Unhook();
}

void TReopenFilerX::SetListeBoks(TFavListBox* Value)
{
    if (FListeBoks == Value)
        return;
    // The old box is unhooked before the switch, so it keeps no handler that points here.
    Unhook();
    FListeBoks = Value;
}

void TReopenFilerX::Unhook()
{
    if (!FListeBoks)
        return;
    FListeBoks->OnClick = nullptr;
    FListeBoks->OnDblClick = nullptr;
}

bool TReopenFilerX::HentReopenFiler(QString* Error)
{
    ClearEntries();
    bool Read = true;
    // A missing or unnamed file leaves the list empty and still returns true.
    if (!FItemfile.isEmpty() && QFileInfo(FItemfile).isFile()) {
        QStringList Lines;
        Read = ReadTextFile(FItemfile, Lines, Error);
        // Lines are taken two at a time: 5 lines give 3 entries, the last with an empty path.
        for (qsizetype I = 0; I < Lines.size(); I += 2)
            FRopen.push_back(TReopenRec { Lines[I], I + 1 < Lines.size() ? Lines[I + 1] : QString() });
    }
    // The box is refilled even after a failed read, so it shows whatever was read.
    MakeListeMenu();
    return Read;
}

bool TReopenFilerX::GemReopenFiler(QString* Error)
{
    // With no Itemfile there is nowhere to write, and that counts as success.
    if (FItemfile.isEmpty())
        return true;
    QStringList Lines;
    for (const TReopenRec& Entry : FRopen) {
        if (Writable(Entry))
            Lines << Entry.Caption << Entry.Filnavn;
    }
    return WriteTextFile(FItemfile, Lines, Error);
}

void TReopenFilerX::InsertItem(const QString& FNavn, const QString& MenuCaption)
{
    // Only itFil paths are checked for existence here; folder paths go in unchecked.
    if (FItemtype == itFil && !EntryExists(FNavn, itFil))
        return;
    if (HasLineBreak(FNavn) || HasLineBreak(MenuCaption))
        return;
    // The first entry of the same path, in any case, is removed before the new one goes on top, so
    // a re-inserted path moves up.
    RemoveAt(FindPath(FNavn, Qt::CaseInsensitive));
    PutOnTop(TReopenRec { MenuCaption, FNavn }, -1);
    MakeListeMenu();
}

void TReopenFilerX::DeleteItem(const QString& FNavn, bool Opdater)
{
    const int Index = FindPath(FNavn, Qt::CaseInsensitive);
    if (Index < 0)
        return;
    RemoveAt(Index);
    if (Opdater)
        SaveAndRefill();
}

void TReopenFilerX::DeleteItem(const TCapNavn& CapNavn)
{
    const int Index = FindCaption(CapNavn.Value, Qt::CaseInsensitive);
    if (Index < 0)
        return;
    RemoveAt(Index);
    SaveAndRefill();
}

void TReopenFilerX::DeleteItem(int Index)
{
    if (Index < 0 || Index >= Antal())
        return;
    RemoveAt(Index);
    SaveAndRefill();
}

void TReopenFilerX::SletAlleItems(QObject*)
{
    if (MessageDlg(DeleteAllQuestion(), mkQuestion, mbOkCancel) == mrOk)
        DeleteAlleItems();
}

void TReopenFilerX::DeleteAlleItems()
{
    ClearEntries();
    SaveAndRefill();
}

bool TReopenFilerX::flytOp(int aIndex)
{
    // Index 0 has nothing above it; aIndex 3 swaps entries 2 and 3.
    if (aIndex < 1 || aIndex >= Antal())
        return false;
    std::swap(FRopen[size_t(aIndex) - 1], FRopen[size_t(aIndex)]);
    return true;
}

bool TReopenFilerX::flytNed(int aIndex)
{
    // The last index has nothing below it: with 5 entries, aIndex 4 is refused.
    if (aIndex < 0 || aIndex >= Antal() - 1)
        return false;
    std::swap(FRopen[size_t(aIndex)], FRopen[size_t(aIndex) + 1]);
    return true;
}

void TReopenFilerX::MakeListeMenu()
{
    if (!FListeBoks)
        return;
    FListeBoks->Clear();
    FListeBoks->SetMarkColor(FItemtype == itBibliotek ? clMoneyGreen : clSkyBlue);
    // The handlers are set again on every refill and replace those already there.
    FListeBoks->OnClick = [this](TFavListBox*) { ListClicked(false); };
    FListeBoks->OnDblClick = [this](TFavListBox*) { ListClicked(true); };
    for (const TReopenRec& Entry : FRopen)
        FListeBoks->AddItem(Entry.Caption);
}

void TReopenFilerX::MakeMenu()
{
    BuildMenu(-1);
}

QString TReopenFilerX::DeleteAllQuestion()
{
    return QStringLiteral("\nSkal alle indførte elementer i listen slettes?");
}

QString TReopenFilerX::FolderNotFoundText()
{
    return QStringLiteral("Mappen blev ikke fundet.\nSlet eventuelt elementet fra listen.");
}

QString TReopenFilerX::FileNotFoundText()
{
    return QStringLiteral("Filen blev ikke fundet.\nSlet eventuelt elementet fra listen.");
}

QString TReopenFilerX::MenuFolderNotFoundText()
{
    return QStringLiteral("Mappen kunne ikke findes.");
}

void TReopenFilerX::EntryChosen(QAction* Item, int Index)
{
    // The submenu serves folder lists: its entries are tested as folders whatever the kind.
    const TReopenRec Entry = FRopen[size_t(Index)];
    if (!EntryExists(Entry.Filnavn, itBibliotek)) {
        ShowMessage(MenuFolderNotFoundText());
        return;
    }
    if (OnKlik)
        OnKlik(Item, Entry.Caption, Entry.Filnavn);
}

void TReopenFilerX::DeleteItemChosen()
{
    SletAlleItems(this);
}

void TReopenFilerX::SaveAndRefill()
{
    QString Error;
    // A failed save is reported in the message language, but the box is refilled anyway.
    if (!GemReopenFiler(&Error)) {
        const QString Text = MessageLanguageEnglish()
            ? QStringLiteral("The list could not be saved in %1.\n%2")
            : QStringLiteral("Listen kunne ikke gemmes i %1.\n%2");
        ShowMessage(Text.arg(FItemfile, Error));
    }
    MakeListeMenu();
}

void TReopenFilerX::ListClicked(bool Double)
{
    if (!FListeBoks)
        return;
    const int Index = FListeBoks->ItemIndex();
    // A row outside FRopen, a negative one included, does nothing.
    if (Index < 0 || Index >= Antal())
        return;
    const TReopenRec Entry = FRopen[size_t(Index)];
    if (FItemtype == itBibliotek && !EntryExists(Entry.Filnavn, itBibliotek)) {
        ShowMessage(FolderNotFoundText());
        return;
    }
    if (FItemtype == itFil && !EntryExists(Entry.Filnavn, itFil)) {
        ShowMessage(FileNotFoundText());
        return;
    }
    const auto& Handler = Double ? OnDblListeKlik : OnListeKlik;
    if (Handler)
        Handler(this, Entry.Caption, Entry.Filnavn);
}

QString FavoriteFolder(const QString& PicturePath)
{
    // The scan goes back to the last separator: for "C:\Pics\a.jpg" Cut is 7, giving "C:\Pics\",
    // which is trimmed to "C:\Pics". A path with no separator gives an empty string.
    qsizetype Cut = PicturePath.size() - 1;
    while (Cut >= 0 && !IsSeparator(PicturePath[Cut]))
        --Cut;
    if (Cut < 0)
        return QString();
    QString Folder = PicturePath.left(Cut + 1);
    // Trailing separators go, but a root keeps its own ("D:\", "/").
    while (Folder.size() > 1 && IsSeparator(Folder.back())) {
        // "D:\a.jpg" gives "D:\", which stops here; "/a.jpg" gives "/", which the size test keeps.
        const bool DriveRoot = Folder.size() == 3 && Folder[1] == u':';
        if (DriveRoot)
            break;
        Folder.chop(1);
    }
    return Folder;
}

QString FavoriteFolderCaption(const QString& Folder)
{
    // A drive root such as "D:\" or "D:" is captioned "D:".
    if (Folder.size() <= 3 && Folder.size() >= 2 && Folder[1] == u':')
        return Folder.left(2);
    qsizetype Cut = Folder.size() - 1;
    while (Cut >= 0 && !IsSeparator(Folder[Cut]))
        --Cut;
    const QString Name = Folder.mid(Cut + 1);
    // "C:\Pics" gives "Pics". For "/" the name after the separator is empty, so left(2) returns
    // "/".
    return Name.isEmpty() ? Folder.left(2) : Name;
}
