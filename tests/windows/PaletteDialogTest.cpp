// The palette dialog: the folder list, the name reduced to a file in the palette folder,
// the messages of a missing name or file, "Slet" sending the listed file to the trash, the
// choosing and saving modes, and its texts in both languages.
#include "controls/ColorPan.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "windows/Palbox.h"
#include "windows/SpmBox.h"

#include "../app/MainWindowScope.h"
#include "FakeWindowContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PaletteDialogTest : public ::testing::Test
{
protected:
    // The scripted messages and the recording shell are installed before the dialog is built. The
    // previous shell is kept so it can be restored.
    PaletteDialogTest()
    {
        auto Service = std::make_unique<TScriptedMessageService>();
        Messages = Service.get();
        FMessages = std::make_unique<TMessageServiceScope>(std::move(Service));
        auto NewShell = std::make_unique<TRecordingShell>();
        Shell = NewShell.get();
        FOldShell = SetShellServices(std::move(NewShell));
        Dialog = std::make_unique<TPalform>(Context);
        Folder = Context.Folder(TProgramFolder::Palettes);
        // Two palettes and one file that is not a palette give the list and the name rules
        // something to meet.
        EXPECT_TRUE(WriteBytes(Path("Mixed.pal"), PaletteFileBytes({ clRed, clLime, clBlue })));
        EXPECT_TRUE(WriteBytes(Path("Graa.pal"), PaletteFileBytes({ clBlack, clGray, clSilver, clWhite })));
        EXPECT_TRUE(WriteBytes(Path("notes.txt"), "x"));
    }
    // The dialog goes before the previous shell is put back, so it never runs against a shell that
    // is gone.
    ~PaletteDialogTest() override
    {
        TSpmform::AnswerHook = nullptr;
        Dialog.reset();
        SetShellServices(std::move(FOldShell));
    }

    QString Path(const char* Name) const { return QDir(Folder).filePath(QString::fromUtf8(Name)); }

    // Shows the dialog in a mode, as the user: types Name and presses OK.
    int Choose(bool HentBox, const QString& Name)
    {
        // The mode is set before the dialog shows. The hook then types Name and presses OK, as the
        // user would.
        Dialog->SetHentBox(HentBox);
        Dialog->OnShowModal = [Name](TPalform* Sender) {
            Sender->NavnEdit()->setText(Name);
            Sender->OkKnap()->click();
            return Sender->result();
        };
        // Presetting Rejected makes a name that OK refuses return Rejected, not the result of an
        // earlier call.
        Dialog->setResult(QDialog::Rejected);
        return Dialog->ShowModal();
    }

    QStringList Listed() const
    {
        QStringList Names;
        for (int I = 0; I < Dialog->FilListe()->count(); ++I)
            Names << Dialog->FilListe()->item(I)->text();
        return Names;
    }

    QStringList MessageTexts() const
    {
        QStringList Texts;
        for (const TMessageRequest& R : Messages->Requests)
            Texts << R.Text;
        return Texts;
    }

    TFakeWindowContext Context;
    TScriptedMessageService* Messages = nullptr;
    TRecordingShell* Shell = nullptr;
    std::unique_ptr<TPalform> Dialog;
    QString Folder;

private:
    std::unique_ptr<TMessageServiceScope> FMessages;
    std::unique_ptr<TShellServices> FOldShell;
};

TEST_F(PaletteDialogTest, ListsEveryFileOfThePaletteFolder)
{
    Dialog->OnShowModal = [](TPalform*) { return int(QDialog::Rejected); };
    // Showing the dialog fills the list. notes.txt appears too, so every file is listed, not only
    // .pal files.
    Dialog->ShowModal();
    EXPECT_EQ(Listed(), (QStringList { "Graa.pal", "Mixed.pal", "notes.txt" }));
}

TEST_F(PaletteDialogTest, TypedNamesEndInThePaletteFolderAsPal)
{
    const struct
    {
        const char* Typed;
        const char* File;
    } Cases[] = {
        { "Mixed", "Mixed.pal" },
        { "Mixed.pal", "Mixed.pal" },
        { "Mixed.bmp", "Mixed.pal" }, // another extension: the same name ending in .pal
        { "../Mixed", "Mixed.pal" }, // only the file-name part: nothing leaves the folder
        { "a/b/Mixed.pal", "Mixed.pal" },
        { "..\\..\\Mixed", "Mixed.pal" },
        { "/etc/Mixed", "Mixed.pal" },
        { "  Graa  ", "Graa.pal" },
    };
    // Each typed name keeps only its file-name part, with blanks trimmed and the extension made
    // .pal. For example, "../Mixed" becomes Mixed.pal in the palette folder.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        ASSERT_EQ(Choose(true, QString::fromUtf8(C.Typed)), QDialog::Accepted);
        EXPECT_EQ(Dialog->Filnavn(), Path(C.File));
    }
    // Saving names a new file the same way.
    ASSERT_EQ(Choose(false, QStringLiteral("../../Ny.palet.bmp")), QDialog::Accepted);
    EXPECT_EQ(Dialog->Filnavn(), Path("Ny.palet.pal"));
    EXPECT_TRUE(Messages->Requests.empty());
}

TEST_F(PaletteDialogTest, MissingNameOrFileKeepsTheDialogOpen)
{
    const struct
    {
        bool HentBox;
        const char* Typed;
        const char* Danish;
    } Cases[] = {
        { true, "", "Der mangler et filnavn" }, { false, "", "Der mangler et filnavn" },
        { true, "../", "Der mangler et filnavn" }, { true, "a/..", "Der mangler et filnavn" },
        { false, ".pal", "Der mangler et filnavn" }, { true, "Findes", "Filen kunne ikke findes!" },
        { true, "notes", "Filen kunne ikke findes!" }, // notes.txt is there, notes.pal is not
    };
    // Names with no file-name part, and a bare ".pal", count as missing. A name whose .pal file is
    // absent counts as not found. Both cases return Rejected with exactly one message.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Messages->Requests.clear();
        EXPECT_EQ(Choose(C.HentBox, QString::fromUtf8(C.Typed)), QDialog::Rejected);
        EXPECT_EQ(MessageTexts(), QStringList { QString::fromUtf8(C.Danish) });
    }
    // The messages follow the context's language.
    Context.English = true;
    Messages->Requests.clear();
    Choose(true, QString());
    Choose(true, QStringLiteral("Findes"));
    EXPECT_EQ(MessageTexts(), (QStringList { "There is no filename", "The file was not found!" }));
}

TEST_F(PaletteDialogTest, CancelLeavesNoFileName)
{
    // A name is accepted first, so the check below shows that Cancel empties it.
    ASSERT_EQ(Choose(true, QStringLiteral("Mixed")), QDialog::Accepted);
    Dialog->AnnullerKnap()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(Dialog->Filnavn().isEmpty());
}

TEST_F(PaletteDialogTest, ClickingAFileShowsItAndInChoosingModeLoadsThePreview)
{
    Dialog->SetHentBox(true);
    // The click puts the name in the edit box. In choosing mode it also loads the preview: Graa
    // has 4 colours, with gray at index 1.
    Dialog->FileClicked(QStringLiteral("Graa.pal"));
    EXPECT_EQ(Dialog->NavnEdit()->text(), QStringLiteral("Graa.pal"));
    EXPECT_EQ(Dialog->Palet()->AntalIalt(), 4);
    EXPECT_EQ(Dialog->Palet()->GetColor(1), clGray);

    // In save mode the preview keeps the palette being saved.
    Dialog->SetHentBox(false);
    Dialog->FileClicked(QStringLiteral("Mixed.pal"));
    EXPECT_EQ(Dialog->NavnEdit()->text(), QStringLiteral("Mixed.pal"));
    // Still Graa's 4 colours, not Mixed's 3.
    EXPECT_EQ(Dialog->Palet()->AntalIalt(), 4);

    // A double click chooses in choosing mode only.
    Dialog->SetHentBox(true);
    Dialog->setResult(QDialog::Rejected);
    // Fills the list so the item can be found. The result is preset to Rejected, so Accepted can
    // only come from the double click.
    Dialog->Opdater();
    QListWidgetItem* Item
        = Dialog->FilListe()->findItems(QStringLiteral("Mixed.pal"), Qt::MatchExactly).value(0);
    ASSERT_NE(Item, nullptr);
    Q_EMIT Dialog->FilListe()->itemDoubleClicked(Item);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Dialog->Filnavn(), Path("Mixed.pal"));
}

TEST_F(PaletteDialogTest, SletRefusesAMissingNameOrFileAndDeletesNothing)
{
    const struct
    {
        const char* Typed;
        const char* Danish;
    } Cases[] = {
        { "", "Der mangler et filnavn!" },
        { "Findes.pal", "Filen kunne ikke findes!" },
        { "Mixed", "Filen kunne ikke findes!" }, // "Slet" takes the name as it stands
        { "../Palet/Nope.pal", "Filen kunne ikke findes!" },
    };
    // Any question fails the test, because each case must be refused before anything is asked.
    TSpmform::AnswerHook = [](TSpmform&) {
        ADD_FAILURE() << "no question for a missing file";
        return mrYes;
    };
    // Slet uses the name as typed: "Mixed" without .pal is not found, and neither is a path to a
    // missing file.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Messages->Requests.clear();
        Dialog->NavnEdit()->setText(QString::fromUtf8(C.Typed));
        Dialog->SletKnap()->click();
        EXPECT_EQ(MessageTexts(), QStringList { QString::fromUtf8(C.Danish) });
    }
    EXPECT_TRUE(Shell->Trashed.isEmpty());
}

TEST_F(PaletteDialogTest, SletAsksAndSendsTheListedFileToTheTrash)
{
    QStringList Asked;
    int Answer = mrNo;
    // Records each question as its title and text joined by "|", then answers with Answer.
    TSpmform::AnswerHook = [&](TSpmform& Box) {
        Asked << Box.windowTitle() + u'|' + Box.Text();
        return Answer;
    };
    Dialog->OnShowModal = [](TPalform*) { return int(QDialog::Rejected); };
    // Shows the dialog so the list is filled.
    Dialog->ShowModal();
    Dialog->FileClicked(QStringLiteral("Graa.pal"));

    // No: nothing happens.
    Dialog->SletKnap()->click();
    EXPECT_TRUE(Shell->Trashed.isEmpty());
    EXPECT_EQ(Dialog->NavnEdit()->text(), QStringLiteral("Graa.pal"));

    // Yes: the file named in the folder goes to the trash (the recording shell leaves it where
    // it is); the list is read again and the name and the preview are emptied.
    Answer = mrYes;
    // Removing notes.txt makes a fresh read of the folder visible in the list below.
    QFile::remove(Path("notes.txt")); // the list shows the folder as it is now
    // A typed path is cut to its file name, so Graa.pal in the palette folder is the file trashed.
    Dialog->NavnEdit()->setText(QStringLiteral("sub/../Graa.pal"));
    Dialog->SletKnap()->click();
    EXPECT_EQ(Shell->Trashed, QStringList { Path("Graa.pal") });
    EXPECT_EQ(Listed(), (QStringList { "Graa.pal", "Mixed.pal" }));
    EXPECT_TRUE(Dialog->NavnEdit()->text().isEmpty());
    EXPECT_EQ(Dialog->Palet()->FarvePal(), cpIngen);
    // Two questions were asked, one for the No and one for the Yes. Both name Graa.pal, even
    // though the second was typed as a path.
    EXPECT_EQ(Asked,
        (QStringList { QStringLiteral("Spørgsmål|Vil du slette filen:\nGraa.pal\ntil papirkurven?"),
            QStringLiteral("Spørgsmål|Vil du slette filen:\nGraa.pal\ntil papirkurven?") }));

    // The question box speaks the dialog's language.
    Asked.clear();
    Dialog->SetSprog(true);
    Dialog->NavnEdit()->setText(QStringLiteral("Mixed.pal"));
    Dialog->SletKnap()->click();
    EXPECT_EQ(Asked,
        QStringList { QStringLiteral("Question|Do you want to delete:\nMixed.pal\nto the Recycle Bin?") });
}

TEST_F(PaletteDialogTest, AFailedMoveToTheTrashIsReportedAndChangesNothing)
{
    TSpmform::AnswerHook = [](TSpmform&) { return mrYes; };
    // The recording shell reports that moving the file to the trash failed.
    Shell->TrashResult = false;
    Dialog->OnShowModal = [](TPalform*) { return int(QDialog::Rejected); };
    Dialog->ShowModal();
    Dialog->FileClicked(QStringLiteral("Mixed.pal"));
    // notes.txt is removed, so a list that still shows it proves the folder was not read again.
    QFile::remove(Path("notes.txt"));
    Dialog->SletKnap()->click();
    EXPECT_EQ(Shell->Trashed, QStringList { Path("Mixed.pal") });
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(
        Messages->Requests[0].Text.startsWith(QStringLiteral("Filen kunne ikke flyttes til papirkurven!")));
    EXPECT_TRUE(Messages->Requests[0].Text.contains(QStringLiteral("refused")));
    EXPECT_EQ(Dialog->NavnEdit()->text(), QStringLiteral("Mixed.pal"));
    EXPECT_EQ(Dialog->Palet()->AntalIalt(), 3) << "the preview stays";
    EXPECT_TRUE(Listed().contains(QStringLiteral("notes.txt"))) << "the list is not read again";
}

TEST_F(PaletteDialogTest, TextsByModeAndLanguageAndTheHelpPages)
{
    const struct
    {
        bool Engelsk, HentBox;
        const char* Ok;
        const char* Cancel;
        const char* Delete;
        const char* Label;
    } Cases[] = {
        { false, true, "Hent", "Annuller", "Slet", "Filnavn" },
        { false, false, "Gem", "Annuller", "Slet", "Filnavn" },
        { true, true, "Load", "Cancel", "Delete", "Filename" },
        { true, false, "Save", "Cancel", "Delete", "Filename" },
    };
    // Each language is tried in each mode. The title stays "Palette" throughout.
    for (const auto& C : Cases) {
        Dialog->SetSprog(C.Engelsk);
        Dialog->SetHentBox(C.HentBox);
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Palette"));
        EXPECT_EQ(Dialog->OkKnap()->text(), QString::fromUtf8(C.Ok));
        EXPECT_EQ(Dialog->AnnullerKnap()->text(), QString::fromUtf8(C.Cancel));
        EXPECT_EQ(Dialog->SletKnap()->text(), QString::fromUtf8(C.Delete));
        EXPECT_EQ(Dialog->FilnavnLabel()->text(), QString::fromUtf8(C.Label));
        // The help page depends on the mode: "Paletter" when choosing and "Paletteboks" when
        // saving.
        Dialog->InfoClick();
    }
    EXPECT_EQ(Context.HelpPages, (QStringList { "Paletter", "Paletteboks", "Paletter", "Paletteboks" }));
}

TEST_F(PaletteDialogTest, PlacedFromTheOptions)
{
    Context.Options.PalX = 321;
    Context.Options.PalY = 123;
    TPalform Placed(Context);
    EXPECT_EQ(Placed.Left(), 321);
    EXPECT_EQ(Placed.Top(), 123);
    // The dialog is moved, and StorePlace copies its new place into the options.
    Placed.SetLeftTop(40, 50);
    Placed.StorePlace();
    EXPECT_EQ(Context.Options.PalX, Placed.Left());
    EXPECT_EQ(Context.Options.PalY, Placed.Top());
}

} // namespace
