// The file commands of the main window: new pictures from the "Nyt" sheet, open, load into
// the active window, reload, paste as new, save and save as, the picture memory, close,
// close all, quit, the wallpaper, the recent documents, printing and the picture
// information box, with their actions and the "Filer" menu.
#include "app/CommandIcons.h"
#include "app/Main.h"
#include "app/MainPrint.h"
#include "app/NewSheet.h"
#include "app/OptionsPage.h"
#include "app/VimloUnit.h"
#include "lists/MenuFiler.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/PixelFormat.h"
#include "platform/Shell.h"
#include "util/AlmenX.h"
#include "util/PictureFiles.h"
#include "windows/PicInfUnit.h"
#include "windows/PrintUnit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>

#include <map>

#include <optional>
namespace {

// Opening or saving a very large picture takes a while: the status line says what is being
// done (painted at once, before the work starts) and the busy cursor shows, until the work ends.
class TLongWorkNotice
{
public:
    // Shows Text in the status line only when Long is true and a status line exists; otherwise it
    // does nothing and the destructor restores nothing, since FShown stays false. Opening uses a
    // file of at least 32 << 20 = 33,554,432 bytes as long, so a 40 MB file gets the notice and a
    // 2 MB file does not.
    TLongWorkNotice(TMainform& Main, bool Long, const QString& Text)
        : FMain(Main)
        , FText(Text)
    {
        if (!Long || !Main.StatusHint)
            return;
        // The hourglass lives in the optional, so it is made only for long work and ends with the
        // notice.
        FHourglass.emplace();
        // The old status text is kept so that the destructor can put it back.
        FPrevious = Main.StatusHint->text();
        Main.StatusHint->setText(Text);
        // repaint() paints the label at once instead of at the next pass of the event loop, which
        // the work that follows would hold up until it ends.
        Main.StatusHint->repaint();
        FShown = true;
    }
    // Members are destroyed after this body runs, so the status text goes back before the
    // hourglass ends.
    ~TLongWorkNotice()
    {
        // A message the work itself left in the status line stays.
        if (FShown && FMain.StatusHint && FMain.StatusHint->text() == FText)
            FMain.StatusHint->setText(FPrevious);
    }
    // Copies are forbidden, as each copy would restore the status line on its own and hold its own
    // hourglass.
    TLongWorkNotice(const TLongWorkNotice&) = delete;
    TLongWorkNotice& operator=(const TLongWorkNotice&) = delete;

private:
    // A reference: a notice must not outlive the main form it writes to.
    TMainform& FMain;
    // Kept so the destructor can tell whether the status line still shows this notice's own text.
    QString FText;
    QString FPrevious;
    std::optional<THourglass> FHourglass;
    // Set only once the text has been shown, so that nothing is restored when the constructor
    // returned early.
    bool FShown = false;
};

// A picture file this large, or a picture of this many pixels, is opened or saved with a notice.
constexpr qint64 LongOpenBytes = qint64(32) << 20;
// A picture of 8000 × 5000 = 40,000,000 pixels reaches this bound and is saved with a notice.
constexpr qint64 LongSavePixels = qint64(40) * 1000 * 1000;

// The product is taken in qint64, so large sides such as 50,000 × 50,000 cannot overflow int
// before the comparison.
bool LongSave(const TVimloform& Form)
{
    const TBitmap& Picture = Form.Image->Picture();
    return qint64(Picture.Width()) * Picture.Height() >= LongSavePixels;
}

// The largest side the "Nyt" sheet's four-digit fields can ask for.
constexpr int MaxNewSide = 9999;

// The dialog filters: display name and the patterns of each entry. The patterns list every
// case of the extension, as the files of a case-sensitive file system may carry any of them.
struct TFilterEntry
{
    const char* Name;
    const char* Extensions; // separated by blanks, without "*."
};

// The first entry, "Alle", covers all four kinds at once; each further entry covers a single kind.
const TFilterEntry OpenFilters[] = {
    { "Alle", "jpg bmp ico png" },
    { "JPEG Image File", "jpg" },
    { "Bitmaps", "bmp" },
    { "Icon", "ico" },
    { "PNG Image File", "png" },
};

// The order of these entries is the order of the 1-based filter numbers that SaveFilterIndex
// returns: 1 "Alle", 2 jpg, 3 bmp, 4 ico, 5 png.
const TFilterEntry SaveFilters[] = {
    { "Alle", "bmp jpg ico png" },
    { "JPEG Image File", "jpg" },
    { "Bitmaps", "bmp" },
    { "Icon", "ico" },
    { "PNG Image File", "png" },
};

// Makes one dialog filter per entry, in the form "Name (patterns)". For { "Icon", "ico" } this
// gives "Icon (" + CaseFreePattern("ico") + ")".
template <std::size_t N> QStringList FilterList(const TFilterEntry (&Entries)[N])
{
    QStringList Result;
    for (const TFilterEntry& Entry : Entries) {
        QStringList Patterns;
        // The split is on single blanks and keeps empty parts, so Extensions must separate its
        // words by exactly one blank.
        for (const QString& Ext : QString::fromLatin1(Entry.Extensions).split(u' '))
            Patterns << CaseFreePattern(Ext);
        Result << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(Entry.Name), Patterns.join(u' '));
    }
    return Result;
}

// The recent files take the images from ReopenImageStart on, one per place in the list.
constexpr int ReopenImageStart = 100;
// Only image indices 100 to 109 are matched; an entry with any other index keeps its icon.
constexpr int ReopenImageCount = 10;

// The entries of the recent-files submenu show "Reopen1" .. "Reopen10" by their image index.
void ShowReopenImages(QMenu& Menu)
{
    // Actions without an "ImageIndex" property, such as the header and the separators, fail the
    // toInt conversion and are skipped. An index of 103 gives Index 3 and the icon "Reopen4".
    for (QAction* Item : Menu.actions()) {
        bool Ok = false;
        const int Index = Item->property("ImageIndex").toInt(&Ok) - ReopenImageStart;
        if (Ok && Index >= 0 && Index < ReopenImageCount)
            Item->setIcon(CommandIcon(QStringLiteral("Reopen%1").arg(Index + 1)));
    }
}

QString FileNameOnly(const QString& Path)
{
    return QFileInfo(Path).fileName();
}

// The folder a file dialog starts in for Image's picture: the folder of its file, else the
// folder last chosen in a file dialog.
QString StartFolder(const TMainform& Main, const TImagePic* Image)
{
    // A picture that has never been saved has no file name, so the dialog falls back to the
    // remembered folder, which may itself be empty.
    if (Image && !Image->Filnavn().isEmpty())
        return QFileInfo(Image->Filnavn()).absolutePath();
    return Main.LastDialogFolder;
}

// Remembers the folder of a chosen file for the next dialog.
void ChoseIn(TMainform& Main, const QString& File)
{
    // A cancelled dialog returns an empty name, which leaves the remembered folder as it was.
    if (!File.isEmpty())
        Main.LastDialogFolder = QFileInfo(File).absolutePath();
}

// Qt's own dialog rather than the platform's. Returns an empty list on cancel; MultiSelect decides
// between choosing one or several existing files.
QStringList RunQtOpenDialog(TMainform& Main, const QString& Title, const QString& Folder, bool MultiSelect)
{
    QFileDialog Dialog(&Main, Title, Folder);
    // HideNameFilterDetails shows only the filter names, without the patterns in parentheses.
    Dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    Dialog.setNameFilters(FilterList(OpenFilters));
    Dialog.setFileMode(MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setSizeGripEnabled(true);
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    return Dialog.selectedFiles();
}

// The open dialog, in the active picture's folder.
QStringList RunOpenDialog(TMainform& Main, bool MultiSelect)
{
    const QString Title = QStringLiteral("Load picture");
    const QString Folder = StartFolder(Main, Main.ActiveImage());
    // When an OnOpenDialog hook is set it takes the place of the Qt dialog and gets the filters
    // joined by ";;". Only the first chosen file's folder is remembered.
    const QStringList Chosen = Main.OnOpenDialog ? Main.OnOpenDialog(&Main, Title,
                                   FilterList(OpenFilters).join(QStringLiteral(";;")), Folder, MultiSelect)
                                                 : RunQtOpenDialog(Main, Title, Folder, MultiSelect);
    if (!Chosen.isEmpty())
        ChoseIn(Main, Chosen.first());
    return Chosen;
}

// FilterIndex is 1-based both in and out. A value outside 1..5 leaves the dialog's own choice.
// After an accept, a filter not found by indexOf (-1) gives 0.
QString RunQtSaveDialog(TMainform& Main, const QString& Title, const QString& FileName, int& FilterIndex)
{
    const QStringList Filters = FilterList(SaveFilters);
    QFileDialog Dialog(&Main, Title);
    Dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    Dialog.setNameFilters(Filters);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".bmp".
    Dialog.setDefaultSuffix(QStringLiteral("bmp"));
    Dialog.setSizeGripEnabled(true);
    if (FilterIndex >= 1 && FilterIndex <= Filters.size())
        Dialog.selectNameFilter(Filters[FilterIndex - 1]);
    if (!FileName.isEmpty())
        Dialog.selectFile(FileName);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    // Choosing "PNG Image File", at list position 4, sets FilterIndex to 5.
    FilterIndex = int(Filters.indexOf(Dialog.selectedNameFilter())) + 1;
    return Dialog.selectedFiles().first();
}

// The save dialog for Form's picture, offering its name in its own folder.
QString RunSaveDialog(TMainform& Main, const TVimloform& Form, int& FilterIndex)
{
    const QString Title = QStringLiteral("Save picture");
    const QString Folder = StartFolder(Main, Form.Image);
    // Without a known folder the bare picture name is offered, and the dialog picks its folder
    // itself.
    const QString FileName = Folder.isEmpty() ? Form.PNavn : QDir(Folder).filePath(Form.PNavn);
    const QString Chosen = Main.OnSaveDialog ? Main.OnSaveDialog(&Main, Title,
                               FilterList(SaveFilters).join(QStringLiteral(";;")), FileName, FilterIndex)
                                             : RunQtSaveDialog(Main, Title, FileName, FilterIndex);
    ChoseIn(Main, Chosen);
    return Chosen;
}

// A null Form does nothing. The frame, when there is one, is what gets shown, not the form inside
// it.
void ShowPictureWindow(TMainform& Main, TVimloform* Form)
{
    if (!Form)
        return;
    QWidget* Frame = Form->Frame() ? Form->Frame() : Form;
    if (Frame->isHidden())
        Frame->show();
    Main.ActivatePictureWindow(Form);
}

// Acts on GForm, which is expected to be the active picture after ShowPictureWindow. Nothing
// happens without a GForm or without a frame.
void MaximiseActive(TMainform& Main)
{
    if (Main.GForm)
        if (QWidget* Frame = Main.GForm->Frame())
            Frame->showMaximized();
}

using TRule = bool (*)(const TMainform&);

// An update step that enables its action by Rule.
std::function<void(TMainAction*)> EnableBy(TMainform& Main, TRule Rule)
{
    // Main is captured by reference, so the step must not outlive the main form. TRule is a plain
    // function pointer, so only lambdas without captures can be passed as rules.
    return [&Main, Rule](TMainAction* Sender) { Sender->setEnabled(Rule(Main)); };
}

bool HasActive(const TMainform& Main)
{
    return Main.ActiveImage() != nullptr;
}

bool Always(const TMainform&)
{
    return true;
}

bool Active(const TMainform& Main)
{
    return HasActive(Main);
}

// A picture with a file name.
bool Named(const TMainform& Main)
{
    // Enables the commands that need a file on disk (wallpaper, recent files), which an unsaved
    // picture does not have.
    return HasActive(Main) && !Main.GForm->Image->Filnavn().isEmpty();
}

QString Text2(const TMainform& Main, const char* Dansk, const char* English)
{
    // The texts are UTF-8 because the Danish ones contain letters outside ASCII.
    return QString::fromUtf8(Main.Engelsk() ? English : Dansk);
}

// Tells that a picture was not saved, with the reason (a full disk, no permission ...) below.
void ShowSaveError(const TMainform& Main, const QString& Reason)
{
    QString Text = Text2(Main, "Fejl: Filen kunne ikke gemmes!", "Error: The file was not saved!");
    // An empty Reason gives the single line with no blank line after it.
    if (!Reason.isEmpty())
        Text += u'\n' + Reason;
    ShowMessage(Text);
}

// What can be wrong with a picture file that was not read.
enum class TOpenFailure { Missing, Unreadable, NotAPicture, TooLarge, NoMemory, Damaged };

// The failure behind the reader's Reason for FileName.
TOpenFailure OpenFailureOf(const QString& FileName, const QString& Reason)
{
    // The file system is asked first, so a missing or unreadable file is reported as such whatever
    // the reader said. Then Reason is searched in order: "known kind" must match its case, while
    // the other two ignore it. For example, a readable file with the reason "Out of memory" gives
    // NoMemory, and an empty reason gives Damaged.
    const QFileInfo Info(FileName);
    if (!Info.isFile())
        return TOpenFailure::Missing;
    if (!Info.isReadable())
        return TOpenFailure::Unreadable;
    if (Reason.contains(QLatin1String("known kind")))
        return TOpenFailure::NotAPicture;
    if (Reason.contains(QLatin1String("too large"), Qt::CaseInsensitive))
        return TOpenFailure::TooLarge;
    if (Reason.contains(QLatin1String("memory"), Qt::CaseInsensitive))
        return TOpenFailure::NoMemory;
    return TOpenFailure::Damaged;
}

// Tells why FileName could not be opened: the file's name, what is wrong in the program's
// words and, where it says more, the reader's own reason.
void ShowOpenError(const TMainform& Main, const QString& FileName, const QString& Reason)
{
    struct TText
    {
        const char* Dansk;
        const char* English;
        bool WithReason;
    };
    // Built once, on the first call. Each of the six failures has an entry, so at() below finds
    // every value OpenFailureOf returns.
    static const std::map<TOpenFailure, TText> Texts {
        { TOpenFailure::Missing, { "Filen findes ikke.", "The file does not exist.", false } },
        { TOpenFailure::Unreadable, { "Filen kunne ikke læses.", "The file could not be read.", true } },
        { TOpenFailure::NotAPicture,
            { "Filen er ikke et billede af en art, Vimlo kan læse (bmp, jpg, ico eller png).",
                "The file is not a picture of a kind Vimlo reads (bmp, jpg, ico or png).", false } },
        { TOpenFailure::TooLarge, { "Billedet er for stort.", "The picture is too large.", true } },
        { TOpenFailure::NoMemory,
            { "Der er ikke hukommelse nok til billedet.", "There is not enough memory for the picture.",
                false } },
        { TOpenFailure::Damaged, { "Filen er beskadiget.", "The file is damaged.", true } },
    };
    // The message has three lines: the general error, the bare file name and the failure text.
    const TText& What = Texts.at(OpenFailureOf(FileName, Reason));
    QString Text = Text2(Main, "Fejl: Billedet kunne ikke åbnes!", "Error: The picture could not be opened!")
        + u'\n' + FileNameOnly(FileName) + u'\n' + Text2(Main, What.Dansk, What.English);
    // The reader's reason is added only for failures marked WithReason; a missing file, for
    // example, never shows it.
    if (What.WithReason && !Reason.isEmpty())
        Text += u'\n' + Reason;
    ShowMessage(Text);
}

// The new name after a save: caption, tab, the name field and the hint panel.
void NameSaved(TMainform& Main, TVimloform* Form)
{
    // The old name is read before SetPNavn replaces it, because RenameTab has to find the tab
    // under that old name.
    const QString Old = Form->PNavn;
    const QString New = FileNameOnly(Form->Image->Filnavn());
    Form->SetPNavn(New);
    if (Old != New)
        Main.RenameTab(Old, New);
    if (Main.Finfo)
        Main.Finfo->setText(New);
    Main.InfoHint(Text2(Main, "Billedet er gemt som ", "The picture is saved as ") + New);
    // Each successful save also puts the file in the desktop's recent documents.
    ShellServices().AddToRecentDocuments(Form->Image->Filnavn());
}

// The size text of the picture information box: two decimals with the platform's decimal
// separator and no thousands separator ("Ca. 1005.86 KB").
QString SizeText(qint64 Bytes)
{
    // Uses the default locale, with thousands separators switched off.
    QLocale Locale;
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    // At 1023 bytes the result is "1023 bytes". At 1,030,000 bytes it is 1,030,000 / 1024 =
    // 1005.859..., shown as "Ca. 1005.86 KB". At 1,048,576 bytes it is "Ca. 1.00 MB".
    if (Bytes < 1024)
        return QString::number(Bytes) + QStringLiteral(" bytes");
    if (Bytes < 1048576)
        return QStringLiteral("Ca. ") + Locale.toString(double(Bytes) / 1024.0, 'f', 2)
            + QStringLiteral(" KB");
    return QStringLiteral("Ca. ") + Locale.toString(double(Bytes) / 1048576.0, 'f', 2)
        + QStringLiteral(" MB");
}

// The numbers of the "Nyt" sheet, checked; false (the user told) when one is missing or out
// of range.
struct TNewRequest
{
    // Filled from Edit1 to Edit5 of the sheet, in the order of these fields.
    int Bredde = 0;
    int Hojde = 0;
    int Antal = 0;
    int MargenL = 0;
    int MargenV = 0;
};

// Checks in three stages, and the first failure shows its message and returns false, leaving
// Request partly filled. First, all five fields must hold whole numbers of zero or more. Then both
// sides must lie in 1..9999 and pass PictureSizeAllowed. Last, the total of all pictures must stay
// within MaxPicturePixels.
bool ReadNewRequest(const TMainform& Main, const TNewSheet& Sheet, TNewRequest& Request)
{
    int* const Targets[]
        = { &Request.Bredde, &Request.Hojde, &Request.Antal, &Request.MargenL, &Request.MargenV };
    const QLineEdit* const Fields[] = { Sheet.Edit1, Sheet.Edit2, Sheet.Edit3, Sheet.Edit4, Sheet.Edit5 };
    for (int I = 0; I < 5; ++I) {
        bool Ok = false;
        *Targets[I] = Fields[I]->text().trimmed().toInt(&Ok);
        if (!Ok || *Targets[I] < 0) {
            ShowMessage(Text2(Main, "Bredde, højde, antal og margener skal udfyldes med tal!",
                "Width, height, count and indents must be filled in with numbers!"));
            return false;
        }
    }
    if (Request.Bredde < 1 || Request.Hojde < 1 || Request.Bredde > MaxNewSide || Request.Hojde > MaxNewSide
        || !PictureSizeAllowed(Request.Bredde, Request.Hojde)) {
        ShowMessage(Text2(Main, "Bredde og højde skal være mellem 1 og %1 pixels!",
            "Width and height must be between 1 and %1 pixels!")
                        .arg(MaxNewSide));
        return false;
    }
    // Worked in 64 bits: 9999 × 9999 × 9999 is about 10^12 and would overflow int. An Antal of 0
    // gives 0 and passes, so no picture is made.
    if (std::int64_t(Request.Bredde) * Request.Hojde * Request.Antal > MaxPicturePixels) {
        ShowMessage(Text2(Main, "For mange pixels i alt: vælg færre eller mindre billeder!",
            "Too many pixels in all: choose fewer or smaller pictures!"));
        return false;
    }
    return true;
}

} // namespace

// Does nothing for a null Form or one already in MiniPix. Form is made the active picture first,
// and the action's update step runs before trigger so that its state follows that picture.
void TMainform::MiniPixOn(TVimloform* Form)
{
    if (!Form || Form->MiniPix())
        return;
    SetActivePicture(Form);
    if (TMainAction* Zoom = Action(QStringLiteral("AMiniPix"))) {
        Zoom->Update();
        Zoom->trigger();
    }
}

// Looks only at the text after the last dot and matches it case-sensitively: "photo.jpg" gives 2,
// while "photo.JPG" or a name without a dot gives 1 ("Alle").
int TMainform::SaveFilterIndex(const QString& Navn)
{
    const int Dot = int(Navn.lastIndexOf(u'.'));
    const QString Ext = Dot < 0 ? QString() : Navn.mid(Dot);
    if (Ext == QLatin1String(".jpg"))
        return 2;
    if (Ext == QLatin1String(".bmp"))
        return 3;
    if (Ext == QLatin1String(".ico"))
        return 4;
    if (Ext == QLatin1String(".png"))
        return 5;
    return 1;
}

// An empty name, or a path that is not an existing file, returns false before any window is made.
// NewImage is cleared because the commands that make blank pictures set it around
// CreatePictureWindow.
bool TMainform::HentPicture(const QString& Fnavn)
{
    if (Fnavn.isEmpty() || !QFileInfo(Fnavn).isFile())
        return false;
    NewImage = false;
    // A guarded pointer, so the earlier active picture can be brought back on failure and is found
    // null if it went away meanwhile.
    const QPointer<TVimloform> Previous = GForm;
    QPointer<TVimloform> Form = CreatePictureWindow();
    if (!Form)
        return false;
    // Kept in an optional so the notice can end right after the read, before the tab, the lists
    // and any error message.
    std::optional<TLongWorkNotice> Notice;
    Notice.emplace(*this, QFileInfo(Fnavn).size() >= LongOpenBytes,
        Tekst(QStringLiteral("Åbner %1 ..."), QStringLiteral("Opening %1 ...")).arg(FileNameOnly(Fnavn)));
    const bool Loaded = Form->Image->LoadBitmap(Fnavn);
    Notice.reset();
    if (Loaded) {
        // The name is taken from the image after loading, not from Fnavn. If loading left it
        // empty, MakeNewName gives the window a name.
        const QString Filnavn = Form->Image->Filnavn();
        if (Filnavn.isEmpty())
            Form->MakeNewName();
        else
            Form->PNavn = FileNameOnly(Filnavn);
        Form->SetPNavn(Form->PNavn);
        AddTab(Form->PNavn);
        // Only a picture with a file name goes into the program's reopen list and the desktop's
        // recent documents.
        if (!Filnavn.isEmpty() && Reopen)
            Reopen->InsertItem(Filnavn, Form->PNavn);
        if (!Filnavn.isEmpty())
            ShellServices().AddToRecentDocuments(Filnavn);
        ShowPictureWindow(*this, Form);
        // Only a lower-case ".ico" asks for the magnifier; the reading ignores the case.
        if (Form && GetExt(Filnavn) == QLatin1String("ico"))
            MiniPixOn(Form);
        return true;
    }
    // A picture that cannot be read leaves no window behind; the one active before stays so.
    if (Form) {
        // The reason is read before Discard and the deletion end the image that holds it.
        const QString Reason = Form->Image->FileError();
        Form->Discard();
        // The frame is deleted when there is one, not the form alone.
        QWidget* Window = Form->Frame() ? Form->Frame() : Form.data();
        delete Window;
        ShowOpenError(*this, Fnavn, Reason);
    }
    // Without this the failed attempt would leave no active picture, though one was active before.
    if (Previous)
        ActivatePictureWindow(Previous);
    return false;
}

// A size refused by PictureSizeAllowed shows a message and returns nullptr with no window made.
// Otherwise the size goes into Opt, and the window is made with NewImage set, as in
// NewPictureCommand.
TVimloform* TMainform::openProjektBitmap(int aBredde, int aHojde)
{
    if (!PictureSizeAllowed(aBredde, aHojde)) {
        ShowMessage(Tekst(QStringLiteral("Billedet kan ikke laves i den størrelse!"),
            QStringLiteral("The picture cannot be made in that size!")));
        return nullptr;
    }
    Opt.GBredde = aBredde;
    Opt.GHojde = aHojde;
    NewImage = true;
    TVimloform* Form = CreatePictureWindow();
    // Cleared at once, so later windows are not made as new blank pictures.
    NewImage = false;
    if (!Form)
        return nullptr;
    ShowPictureWindow(*this, Form);
    MaximiseActive(*this);
    return Form;
}

// Guard turns null if the window is closed while the dialog or ProcessPendingEvents run the event
// loop; each later use checks it first. The filter is preselected from the picture's present name,
// e.g. "a.png" starts on "PNG Image File".
bool TMainform::SaveAsDialog(TVimloform* Form)
{
    QPointer<TVimloform> Guard = Form;
    if (!Guard || !Guard->Image)
        return false;
    int FilterIndex = SaveFilterIndex(Guard->PNavn);
    const QString Chosen = RunSaveDialog(*this, *Guard, FilterIndex);
    if (Chosen.isEmpty())
        return false;
    ProcessPendingEvents();
    if (!Guard)
        return false;
    // The JPEG quality is set from the options before every save.
    Guard->Image->SetJpgKvalitet(Opt.JpegQuality());
    // The notice lasts until the function returns, and so it also covers the error message.
    const TLongWorkNotice Notice(*this, LongSave(*Guard),
        Tekst(QStringLiteral("Gemmer %1 ..."), QStringLiteral("Saving %1 ...")).arg(FileNameOnly(Chosen)));
    if (!Guard->Image->SaveBitmap(Chosen)) {
        ShowSaveError(*this, Guard->Image->FileError());
        return false;
    }
    if (Reopen)
        Reopen->InsertItem(Guard->Image->Filnavn(), FileNameOnly(Guard->Image->Filnavn()));
    NameSaved(*this, Guard);
    return true;
}

// A picture without a file name goes through the save dialog. Any other picture is written back to
// its own file, under its present quality setting.
bool TMainform::SavePicture(TVimloform* Form)
{
    if (!Form || !Form->Image)
        return false;
    if (Form->Image->Filnavn().isEmpty())
        return SaveAsDialog(Form);
    Form->Image->SetJpgKvalitet(Opt.JpegQuality());
    const TLongWorkNotice Notice(*this, LongSave(*Form),
        Tekst(QStringLiteral("Gemmer %1 ..."), QStringLiteral("Saving %1 ...")).arg(Form->PNavn));
    if (!Form->Image->SaveBitmap(Form->Image->Filnavn())) {
        ShowSaveError(*this, Form->Image->FileError());
        return false;
    }
    NameSaved(*this, Form);
    return true;
}

// The sheet and the options page bind only after all four groups of actions have been added.
void TMainform::CreateFileActions()
{
    CreateNewOpenActions();
    CreateSaveActions();
    CreateCloseActions();
    CreateDesktopActions();
    if (NewSheet)
        NewSheet->BindActions();
    if (OptionsPage)
        OptionsPage->BindActions();
}

// New, open and paste as new.
void TMainform::CreateNewOpenActions()
{
    using K = QKeySequence;
    // New picture: the first press only turns the tool book to the "Nyt" sheet.
    TMainAction* A = AddAction(QStringLiteral("ANewVimlo"),
        { QStringLiteral("Nyt billede"), QStringLiteral("Nyt tomt billede: Ctrl+N") },
        { QStringLiteral("New picture"), QStringLiteral("New empty picture: Ctrl+N") },
        { K(Qt::CTRL | Qt::Key_N) });
    A->OnUpdate = EnableBy(*this, Always);
    A->OnExecute = [this](TMainAction*) { NewPictureCommand(); };

    A = AddAction(QStringLiteral("AOpenVimlo"),
        { QStringLiteral("Åben billede"), QStringLiteral("Åben billede: F3") },
        { QStringLiteral("Open picture"), QStringLiteral("Open picture from file: F3") }, { K(Qt::Key_F3) });
    A->OnUpdate = EnableBy(*this, Always);
    // Every chosen file is loaded in turn. A file that fails shows its own message and does not
    // stop the rest.
    A->OnExecute = [this](TMainAction*) {
        const QStringList Files = RunOpenDialog(*this, true);
        if (Files.isEmpty())
            return;
        // Pending events are handled after the dialog closes and before the loading starts.
        ProcessPendingEvents();
        for (const QString& File : Files)
            HentPicture(File);
    };

    A = AddAction(QStringLiteral("ALoadFromCB"),
        { QStringLiteral("Indsæt som nyt"),
            QStringLiteral("Klipbordets indhold indsættes som nyt billede: Ctrl+P") },
        { QStringLiteral("Paste as new"), QStringLiteral("Load new picture from clipboard: Ctrl+P") },
        { K(Qt::CTRL | Qt::Key_P) });
    // The lambda has no captures, so it converts to TRule. The command needs an active picture and
    // a bitmap on the clipboard.
    A->OnUpdate
        = EnableBy(*this, [](const TMainform& M) { return HasActive(M) && M.GForm->Image->CBHasBitmap(); });
    A->OnExecute = [this](TMainAction*) { PasteAsNewCommand(); };
}

// Save, save as, the picture memory, reload and load.
void TMainform::CreateSaveActions()
{
    using K = QKeySequence;
    // Three shortcuts lead to the same save.
    TMainAction* A = AddAction(QStringLiteral("ASaveVimlo"),
        { QStringLiteral("Gem billede"), QStringLiteral("Gem aktuelle billede: F2") },
        { QStringLiteral("Save picture"), QStringLiteral("Save picture: F2") },
        { K(Qt::Key_F2), K(Qt::CTRL | Qt::Key_G), K(Qt::CTRL | Qt::Key_S) });
    // Enabled only for a picture changed since it was last loaded or saved.
    A->OnUpdate
        = EnableBy(*this, [](const TMainform& M) { return HasActive(M) && M.GForm->Image->Modified(); });
    // SavePicture returns at once when GForm is null.
    A->OnExecute = [this](TMainAction*) { SavePicture(GForm); };

    A = AddAction(QStringLiteral("ASaveVimloAs"),
        { QStringLiteral("Gem billede som"), QStringLiteral("Navngiv og gem aktuelle billede: F4") },
        { QStringLiteral("Save picture as"), QStringLiteral("Give picture name and save: F4") },
        { K(Qt::Key_F4) });
    A->OnUpdate = EnableBy(*this, Active);
    A->OnExecute = [this](TMainAction*) { SaveAsDialog(GForm); };

    A = AddAction(QStringLiteral("ASaveToMem"),
        { QStringLiteral("Gem billede"), QStringLiteral("Gem billede i hukommelsen") },
        { QStringLiteral("Save picture"), QStringLiteral("Save picture in memory") });
    A->OnUpdate = EnableBy(*this, Active);
    // The active picture is checked again here, because it may have changed after the last update
    // step.
    A->OnExecute = [this](TMainAction*) {
        if (HasActive(*this))
            GForm->Image->SaveToMem();
    };

    A = AddAction(QStringLiteral("ALoadFromMem"),
        { QStringLiteral("Hent billede"), QStringLiteral("Hent billede fra hukommelsen") },
        { QStringLiteral("Load picture"), QStringLiteral("Load picture from memory") });
    A->OnUpdate = EnableBy(
        *this, [](const TMainform& M) { return HasActive(M) && M.GForm->Image->CanLoadFromMem(); });
    A->OnExecute = [this](TMainAction*) {
        if (HasActive(*this))
            GForm->Image->LoadFromMem();
    };

    A = AddAction(QStringLiteral("AReloadVimlo"),
        { QStringLiteral("Genindlæs"), QStringLiteral("Genindlæs billede fra fil: Ctrl+H") },
        { QStringLiteral("Reload"), QStringLiteral("Reload picture from file: Ctrl+H") },
        { K(Qt::CTRL | Qt::Key_H) });
    // Enabled only when there are changes to throw away and the picture's file still exists on
    // disk.
    A->OnUpdate = EnableBy(*this, [](const TMainform& M) {
        return HasActive(M) && M.GForm->Image->Modified() && QFileInfo(M.GForm->Image->Filnavn()).isFile();
    });
    A->OnExecute = [this](TMainAction*) {
        // If the reload fails, the error message is built from the active picture's name and the
        // reader's reason.
        if (HasActive(*this) && !GForm->Image->LoadBitmap(GForm->Image->Filnavn()))
            ShowOpenError(*this, GForm->Image->Filnavn(), GForm->Image->FileError());
    };

    A = AddAction(QStringLiteral("ALoadVimlo"),
        { QStringLiteral("Hent nyt billede..."), QStringLiteral("Hent billede og erstat nuværende") },
        { QStringLiteral("Load new picture..."), QStringLiteral("Load picture from file and replace") });
    A->OnUpdate = EnableBy(*this, Active);
    A->OnExecute = [this](TMainAction*) { LoadIntoActiveCommand(); };
}

// Close one, close all, quit and the picture information.
void TMainform::CreateCloseActions()
{
    using K = QKeySequence;
    TMainAction* A = AddAction(QStringLiteral("ACloseAll"),
        { QStringLiteral("Luk alle billeder"), QStringLiteral("Lukker alle åbne billeder: Ctrl+Alt+L") },
        { QStringLiteral("Close all pictures"), QStringLiteral("All pictures will be closed: Ctrl+Alt+L") },
        { K(Qt::CTRL | Qt::ALT | Qt::Key_L) });
    A->OnUpdate = EnableBy(*this, Active);
    A->OnExecute = [this](TMainAction*) {
        // A copy of the list: closing changes the area's own.
        QList<QPointer<TVimloform>> Windows;
        for (TVimloform* Form : PictureWindows())
            Windows.push_back(Form);
        // Windows are closed from last to first, and each is made the active picture before its
        // own close. A window that is already gone has a null pointer here and is skipped.
        for (auto It = Windows.rbegin(); It != Windows.rend(); ++It) {
            if (!*It)
                continue;
            SetActivePicture(*It);
            if (QWidget* Frame = (*It)->Frame())
                Frame->close();
            else
                (*It)->close();
        }
    };

    A = AddAction(QStringLiteral("ACloseVimlo"),
        { QStringLiteral("Luk billede"), QStringLiteral("Luk aktuelle billede: Ctrl+L") },
        { QStringLiteral("Close picture"), QStringLiteral("Close picture: Ctrl+L") },
        { K(Qt::CTRL | Qt::Key_L) });
    A->OnUpdate = EnableBy(*this, Active);
    // Closes the frame when there is one, otherwise the form itself.
    A->OnExecute = [this](TMainAction*) {
        if (!GForm)
            return;
        if (QWidget* Frame = GForm->Frame())
            Frame->close();
        else
            GForm->close();
    };

    A = AddAction(QStringLiteral("ACloseProg"),
        { QStringLiteral("Luk Vimlo"), QStringLiteral("Luk Vimlo: Ctrl+Q") },
        { QStringLiteral("Close Vimlo"), QStringLiteral("Close the program: Ctrl+Q") },
        { K(Qt::CTRL | Qt::Key_Q) });
    A->OnUpdate = EnableBy(*this, Always);
    // Closes the main window.
    A->OnExecute = [this](TMainAction*) { close(); };

    A = AddAction(QStringLiteral("APicInfo"),
        { QStringLiteral("Billede information..."), QStringLiteral("Billede information") },
        { QStringLiteral("Picture information..."), QStringLiteral("Picture information") });
    A->OnUpdate = EnableBy(*this, Active);
    A->OnExecute = [this](TMainAction*) { PictureInformationCommand(); };

    // Printing: the print dialog prepares, shows and finishes the job.
}

// Printing, the wallpaper and the desktop's recent documents.
void TMainform::CreateDesktopActions()
{
    TMainAction* A = AddAction(QStringLiteral("APrint"),
        { QStringLiteral("Udskriv..."), QStringLiteral("Udskriv aktuelle billede") },
        { QStringLiteral("Print..."), QStringLiteral("Print picture") });
    A->OnUpdate = EnableBy(*this, Active);
    // The active picture is checked again before printing.
    A->OnExecute = [this](TMainAction*) {
        if (HasActive(*this))
            RunPrint(*this, *GForm);
    };
    A = AddAction(QStringLiteral("APrinterProp"),
        { QStringLiteral("Printer..."), QStringLiteral("Printer indstillinger") },
        { QStringLiteral("Printer..."), QStringLiteral("Printer properties") });
    A->OnUpdate = EnableBy(*this, Always);
    A->OnExecute = [this](TMainAction*) { RunPrinterSetup(*this); };

    A = AddAction(QStringLiteral("AWallpaper"),
        { QStringLiteral("Sæt som tapet"), QStringLiteral("Sæt billedet som skrivebordets tapet") },
        { QStringLiteral("Put as wallpaper"), QStringLiteral("Put the picture as the desktop's wallpaper") });
    // Needs a picture saved to a file, since the desktop is given its path.
    A->OnUpdate = EnableBy(*this, Named);
    A->OnExecute = [this](TMainAction*) { WallpaperCommand(); };

    A = AddAction(QStringLiteral("MFjernwall"),
        { QStringLiteral("Fjern tapet"), QStringLiteral("Fjern skrivebordets tapet") },
        { QStringLiteral("Remove wallpaper"), QStringLiteral("Remove the desktop's wallpaper") });
    A->OnUpdate = EnableBy(*this, Always);
    A->OnExecute = [this](TMainAction*) {
        QString Error;
        // An empty path asks the shell service to remove the wallpaper. On failure the service's
        // error text follows the message.
        if (!ShellServices().SetWallpaper(QString(), &Error))
            ShowMessage(
                Tekst(QStringLiteral(
                          "Tapetet kunne ikke fjernes: skrivebordet understøtter det ikke herfra.\n"),
                    QStringLiteral(
                        "The wallpaper was not removed: the desktop does not support it from here.\n"))
                + Error);
    };

    A = AddAction(QStringLiteral("ADoc"),
        { QStringLiteral("Indfør i Seneste filer"),
            QStringLiteral("Indfør billedet i Stifinders Hurtig adgang/Seneste filer") },
        { QStringLiteral("Set as Recent files"), QStringLiteral("Set as Recent files") });
    A->OnUpdate = EnableBy(*this, Named);
    A->OnExecute = [this](TMainAction*) {
        // Adds the active picture's file to the desktop's recent documents.
        if (HasActive(*this))
            ShellServices().AddToRecentDocuments(GForm->Image->Filnavn());
    };

    // Only this program's entries leave the desktop's list of recent documents: other
    // programs' entries are not its own.
    A = AddAction(QStringLiteral("AClearDoc"),
        { QStringLiteral("Fjern Seneste filer"), QStringLiteral("Rens Stifinders Seneste filer") },
        { QStringLiteral("Clear Recent files"), QStringLiteral("Clear Recent files") });
    A->OnUpdate = EnableBy(*this, Always);
    A->OnExecute = [this](TMainAction*) {
        QString Error;
        // On failure, the service's error text ends the message.
        if (!ShellServices().ClearRecentDocuments(&Error))
            ShowMessage(Tekst(QStringLiteral("Listen over seneste filer kunne ikke renses: "),
                            QStringLiteral("The list of recent files could not be cleared: "))
                + Error);
    };
}

// "Nyt billede": the first press only turns the tool book to the "Nyt" sheet; then the
// pictures the sheet asks for are made.
void TMainform::NewPictureCommand()
{
    // When the tool book is missing, the sheet cannot be turned to, and the command goes straight
    // on to read the sheet.
    if (topBog && topBog->currentIndex() != tbNyt) {
        topBog->setCurrentIndex(tbNyt);
        return;
    }
    if (!NewSheet)
        return;
    TNewRequest Request;
    if (!ReadNewRequest(*this, *NewSheet, Request))
        return;
    // The size and indents go into Opt before any window is made, so every picture of this batch
    // gets them.
    Opt.GBredde = Request.Bredde;
    Opt.GHojde = Request.Hojde;
    Opt.GMargenL = Request.MargenL;
    Opt.GMargenV = Request.MargenV;
    // FileType() 2 marks the pictures as Ikon, which get the icon strip and the magnifier.
    const bool Ikon = NewSheet->FileType() == 2;
    // An Antal of 0 makes no window but still maximises the active one. The first window that
    // cannot be made stops the batch.
    for (int I = 0; I < Request.Antal; ++I) {
        NewImage = true;
        QPointer<TVimloform> Form = CreatePictureWindow();
        NewImage = false;
        if (!Form)
            break;
        ShowPictureWindow(*this, Form);
        // Form is a guarded pointer and is checked again after ShowPictureWindow.
        if (Ikon && Form) {
            if (NewSheet->PalChecked() && iconRamme && iconRamme->isHidden()) {
                // The "Ikon palette" entry shows the strip on its side and ticks itself.
                if (TMainAction* Strip = Action(QStringLiteral("MIkonpalette")))
                    Strip->trigger();
                else
                    iconRamme->show();
            }
            MiniPixOn(Form);
        }
    }
    NewImage = false;
    MaximiseActive(*this);
}

// "Indsæt som nyt": the clipboard's picture in a new picture window.
void TMainform::PasteAsNewCommand()
{
    // WhiteToColourBox runs before the window is made.
    WhiteToColourBox();
    NewImage = true;
    QPointer<TVimloform> Form = CreatePictureWindow();
    NewImage = false;
    if (!Form)
        return;
    ShowPictureWindow(*this, Form);
    // The event loop runs here, so the window may close before the paste; Form is checked again.
    ProcessPendingEvents();
    if (!Form)
        return;
    Form->Image->SetTransFarve(clWhite);
    // The window's own ellipse setting is kept and given back after the paste, so PasteAsElipse
    // applies only to this load.
    const bool SomEllipse = Form->Image->SomEllipse();
    Form->Image->SetSomEllipse(PasteAsElipse);
    // Without a bitmap on the clipboard, an empty new window stays.
    if (Form->Image->CBHasBitmap())
        Form->Image->LoadFromCB();
    Form->Image->SetSomEllipse(SomEllipse);
    ProcessPendingEvents();
}

// "Hent nyt billede...": a file read into the active picture window, replacing its picture.
void TMainform::LoadIntoActiveCommand()
{
    // Only one file can be chosen. The active window is read after the dialog, because the event
    // loop may have changed it.
    const QStringList Files = RunOpenDialog(*this, false);
    if (Files.isEmpty())
        return;
    ProcessPendingEvents();
    QPointer<TVimloform> Form = GForm;
    if (!Form || !Form->Image)
        return;
    // On failure the message shows the chosen file, and the tab keeps its old name.
    if (!Form->Image->LoadBitmap(Files.first())) {
        ShowOpenError(*this, Files.first(), Form->Image->FileError());
        return;
    }
    // The tab is removed under the old name before the new name replaces it, then added again
    // under the new one.
    RemoveTab(Form->PNavn);
    Form->SetPNavn(FileNameOnly(Form->Image->Filnavn()));
    AddTab(Form->PNavn);
}

// "Billede information...": the picture's file, size, palette and date in the information box.
void TMainform::PictureInformationCommand()
{
    // Does nothing without an active picture or an information box.
    if (!HasActive(*this) || !InfForm)
        return;
    const TBitmap& Picture = GForm->Image->Picture();
    const QString Filnavn = GForm->Image->Filnavn();
    const QFileInfo Info(Filnavn);
    // Size, date and time are shown only when the picture's file exists on disk. A picture that
    // was never saved, or whose file is gone, leaves them blank.
    const bool Exists = !Filnavn.isEmpty() && Info.isFile();
    const auto& Palette = Picture.FileFormat().Palette;
    const QLocale Locale;
    // The seven values, in order: file name, width, height, palette size, file size, date and
    // time.
    InfForm->SetValue(0, Filnavn.isEmpty() ? QString() : Info.fileName());
    InfForm->SetValue(1, QString::number(Picture.Width()) + QStringLiteral(" Pixels"));
    InfForm->SetValue(2, QString::number(Picture.Height()) + QStringLiteral(" Pixels"));
    // A picture without a palette leaves the count blank instead of showing 0.
    InfForm->SetValue(3, Palette.empty() ? QString() : QString::number(Palette.size()));
    InfForm->SetValue(4, Exists ? SizeText(Info.size()) : QString());
    const QDateTime Time = Exists ? Info.lastModified() : QDateTime();
    InfForm->SetValue(5, Exists ? Locale.toString(Time.date(), QLocale::ShortFormat) : QString());
    InfForm->SetValue(6, Exists ? Locale.toString(Time.time(), QLocale::ShortFormat) : QString());
    InfForm->ShowModal();
}

// "Sæt som tapet": the picture's file as the desktop's wallpaper.
void TMainform::WallpaperCommand()
{
    if (!HasActive(*this))
        return;
    QString Error;
    // On failure the message is followed by the service's own error text.
    if (!ShellServices().SetWallpaper(GForm->Image->Filnavn(), &Error))
        ShowMessage(
            Tekst(QStringLiteral("Tapetet kunne ikke sættes: skrivebordet understøtter det ikke herfra.\n"),
                QStringLiteral("The wallpaper was not set: the desktop does not support it from here.\n"))
            + Error);
}

// Add skips a name with no action behind it, so a missing action leaves no gap in the menu. MFiler
// is made only on the first call, and it goes in front of the first menu already in the menu bar,
// so it becomes the leftmost.
void TMainform::BuildFileMenu()
{
    const auto Add = [this](QMenu* Menu, const char* Name) {
        if (TMainAction* A = Action(QString::fromLatin1(Name)))
            Menu->addAction(A);
    };
    if (!MFiler) {
        MFiler = new QMenu(this);
        MFiler->setObjectName(QStringLiteral("MFiler"));
        const QList<QAction*> Existing = menuBar()->actions();
        menuBar()->insertMenu(Existing.isEmpty() ? nullptr : Existing.first(), MFiler);
    }
    Add(MFiler, "ANewVimlo");
    MFiler->addSeparator();
    Add(MFiler, "AOpenVimlo");
    MReopen = MFiler->addMenu(QString());
    MReopen->setObjectName(QStringLiteral("MReopen"));
    // Two fixed items head the recent files: the header "Filliste" (it does nothing) and a line.
    QAction* Header = MReopen->addAction(CommandIcon(QStringLiteral("Filliste")), QString());
    Header->setObjectName(QStringLiteral("MFilliste"));
    MReopen->addSeparator();
    MFiler->addSeparator();
    Add(MFiler, "ASaveVimlo");
    Add(MFiler, "ASaveVimloAs");
    MFiler->addSeparator();
    Add(MFiler, "APrint");
    Add(MFiler, "APrinterProp");
    MFiler->addSeparator();
    // The options command is made after this menu: the command menus put it between these
    // two separators.
    MFiler->addSeparator();
    Add(MFiler, "ACloseProg");

    MBillede = new QMenu(this);
    MBillede->setObjectName(QStringLiteral("MBillede"));
    // A "-" makes a separator, and every other name is looked up as an action.
    for (const char* Name : { "APicInfo", "-", "ASaveToMem", "ALoadFromMem", "-", "AReloadVimlo",
             "ALoadVimlo", "-", "AWallpaper", "MFjernwall", "-", "ADoc", "AClearDoc" }) {
        if (Name[0] == '-')
            MBillede->addSeparator();
        else
            Add(MBillede, Name);
    }

    // The recent list numbers its entries from 2 and its images from ReopenImageStart;
    // ShowReopenImages reads that image index back.
    if (Reopen) {
        Reopen->SetMenuStartNr(2);
        Reopen->SetImageStartNr(ReopenImageStart);
        Reopen->SetMedMenuStreg(true);
        Reopen->SetMainItem(MReopen);
        // After the list has rebuilt its items (its own handler runs first): each entry shows
        // the numbered picture of its place.
        connect(MReopen, &QMenu::aboutToShow, this, [this] { ShowReopenImages(*MReopen); });
        // The list calls this with an empty name when it has no file to give. A name it does give
        // is opened as a new picture window.
        Reopen->OnKlik = [this](QAction*, const QString& Filnavn) {
            if (Filnavn.isEmpty())
                ShowMessage(
                    Tekst(QStringLiteral("Filen kunne ikke findes!"), QStringLiteral("File not found!")));
            else
                HentPicture(Filnavn);
        };
    }

    // The menus take the language of the actions whenever these switch their texts.
    const auto SetTexts = [this, Header] {
        MFiler->setTitle(Tekst(QStringLiteral("&Fil"), QStringLiteral("&File")));
        MFiler->setStatusTip(Tekst(QStringLiteral("Fil menu"), QStringLiteral("File menu")));
        MReopen->setTitle(Tekst(QStringLiteral("Åben igen"), QStringLiteral("Open again")));
        MReopen->menuAction()->setStatusTip(
            Tekst(QStringLiteral("Liste over seneste åbnede filer"), QStringLiteral("Filelist")));
        Header->setText(Tekst(QStringLiteral("Filliste"), QStringLiteral("Filelist")));
        MBillede->setTitle(Tekst(QStringLiteral("Billede"), QStringLiteral("Picture")));
        MBillede->menuAction()->setStatusTip(
            Tekst(QStringLiteral("Gem og hent mekanismer"), QStringLiteral("Backup and reload")));
        if (Reopen) {
            Reopen->SetDeleteItemCap(Tekst(QStringLiteral("Fjern liste"), QStringLiteral("Remove list")));
            Reopen->SetDeleteItemHint(Tekst(QStringLiteral("Herved påbegyndes en ny liste"),
                QStringLiteral("Prepaire for new list to begin")));
        }
    };
    // SetTexts runs once now, then on every change signal of "ANewVimlo". MFiler is the context of
    // the connection, so the connection ends when that menu is destroyed.
    SetTexts();
    if (TMainAction* New = Action(QStringLiteral("ANewVimlo")))
        connect(New, &QAction::changed, MFiler, SetTexts);
}
