// The folder dialog, the picture and cliché boxes, the file-name dialog, the help window and
// the picture information box make their controls when first needed: after the main window's
// first show (with a picture open) none of them is built, and each command that reaches one
// builds it and works as before. The transparency chosen in one box reaches its twin built
// later.
#include "app/Information.h"
#include "app/Main.h"
#include "app/MainActions.h"
#include "lists/BibPan.h"
#include "lists/Biblio.h"
#include "lists/Filbox.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "picture/ImagePic.h"
#include "windows/PicInfUnit.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace {

class FirstNeedWindowsTest : public ::testing::Test
{
protected:
    // Order matters: both folders and their pictures exist before the main window is made, and
    // GalBib is set before CreateToolWindows, so the picture box finds Remembered. The window is
    // shown before the picture is made, and the 30 and 20 set just before CreatePictureWindow come
    // back as the picture's width and height in the information case.
    FirstNeedWindowsTest()
    {
        // The picture box remembers a folder with one picture, and a second one waits.
        Remembered = Scope.Root.Path(QStringLiteral("remembered"));
        Chosen = Scope.Root.Path(QStringLiteral("chosen"));
        // Each folder gets a.bmp, and Chosen also gets b.bmp below, so Remembered holds one
        // picture and Chosen two; the counts 1 and 2 in the first two cases rest on this.
        for (const QString& Folder : { Remembered, Chosen }) {
            QDir().mkpath(Folder);
            WriteBytes(Folder + QStringLiteral("/a.bmp"), NoiseBitmap(30, 20, 1).SaveToData());
        }
        WriteBytes(Chosen + QStringLiteral("/b.bmp"), NoiseBitmap(8, 8, 2).SaveToData());
        Main = std::make_unique<TMainform>();
        Main->Shared.GalBib = Remembered;
        Main->CreateToolWindows();
        // The cliché folder must exist so the file-name case can write ny.bmp into it.
        QDir().mkpath(Main->WindowContext().Folder(TProgramFolder::Cliches));
        Main->show();
        QApplication::processEvents();
        Main->Opt.GBredde = 30;
        Main->Opt.GHojde = 20;
        Main->NewImage = true;
        Main->CreatePictureWindow();
        Main->NewImage = false;
        QApplication::processEvents();
    }
    // ShowHook is static and its lambda holds a reference to a test's local Rows, so it is cleared
    // before that list is gone; otherwise a later show would call a dangling lambda.
    ~FirstNeedWindowsTest() override
    {
        TInfForm::ShowHook = nullptr;
        if (Main->ActiveImage())
            Main->ActiveImage()->SetModified(false);
        Main.reset();
        ProcessDeletes();
    }

    TMainWindowScope Scope;
    QString Remembered, Chosen;
    std::unique_ptr<TMainform> Main;
};

// The cases share one main window and run in the listed order, so a case may depend on the state
// an earlier one leaves. For example, the picture box first reads Remembered with 1 picture, and
// then the folder dialog switches it to Chosen with 2.
TEST_F(FirstNeedWindowsTest, NotBuiltAtStartAndBuiltByTheCommandThatNeedsThem)
{
    ASSERT_NE(Main->ActiveImage(), nullptr);
    TMainform& M = *Main;
    QStringList Rows;
    const struct
    {
        const char* Name;
        TToolWindow* Window;
        std::function<void()> Command;
        std::function<void()> Check;
    } Cases[] = {
        { "picture box: read the remembered folder", M.GalForm,
            [&] {
                M.GalForm->BibKnapClick();
                M.GalForm->BibPanel->FinishLoading();
            },
            [&] {
                EXPECT_EQ(M.GalForm->BibPanel->Bibliotek(), Remembered);
                EXPECT_EQ(M.GalForm->BibPanel->AntalIalt(), 1);
                EXPECT_EQ(M.GalForm->BibFelt->text(), QDir::toNativeSeparators(Remembered));
            } },
        { "folder dialog: a new folder for the picture box", M.Bibform,
            [&] {
                // Stands in for the modal run: the dialog picks Chosen and accepts, and Accepted
                // is returned as if a user had closed it.
                M.Bibform->OnShowModal = [&](TBibform* Dialog) {
                    Dialog->ChooseFolder(Chosen);
                    Dialog->accept();
                    return int(QDialog::Accepted);
                };
                M.GalForm->NytBibKnapClick();
                M.GalForm->BibPanel->FinishLoading();
            },
            [&] {
                // Chosen holds a.bmp and b.bmp, so both the dialog's list and the picture box
                // count 2.
                EXPECT_EQ(M.Bibform->FilBox()->count(), 2);
                EXPECT_EQ(M.GalForm->BibPanel->AntalIalt(), 2);
                EXPECT_EQ(M.Shared.GalBib, Chosen);
            } },
        { "cliché box: the clips", M.Klicheform, [&] { M.Klicheform->BkKnapClick(); },
            [&] { EXPECT_EQ(M.Klicheform->BibPanel->Bibliotek(), M.KlipbordBib); } },
        { "file-name dialog: the picture saved as a cliché", M.Filform,
            [&] {
                // Types the name "ny" and presses OK, and the dialog's own result is returned. The
                // check below expects the name to become ny.bmp in the cliché folder.
                M.Filform->OnShowModal = [](TFilform* Dialog) {
                    Dialog->Edit()->setText(QStringLiteral("ny"));
                    Dialog->OkClick();
                    return Dialog->result();
                };
                EXPECT_TRUE(M.Klicheform->SaveCliche());
            },
            [&] {
                const QString Saved
                    = M.WindowContext().Folder(TProgramFolder::Cliches) + QStringLiteral("/ny.bmp");
                EXPECT_EQ(M.Filform->Filnavn(), Saved);
                EXPECT_TRUE(QFileInfo::exists(Saved));
            } },
        { "help window: a page", M.informationsForm, [&] { M.HelpInfoNew(QStringLiteral("Nyt")); },
            [&] {
                EXPECT_TRUE(M.informationsForm->Visible());
                EXPECT_EQ(QFileInfo(M.informationsForm->Hjemmeside).fileName(), QStringLiteral("Nyt.html"));
                EXPECT_FALSE(M.informationsForm->Web()->toPlainText().isEmpty());
            } },
        { "picture information", M.InfForm,
            [&] {
                // Records each row as "name=value" when the box shows. Rows 1 and 2 are expected
                // to be the width and height, 30 and 20 pixels.
                TInfForm::ShowHook = [&](TInfForm& Box) {
                    for (int Row = 0; Row < TInfForm::RowCount; ++Row)
                        Rows << Box.RowName(Row) + u'=' + Box.Value(Row);
                };
                // Refreshes the actions' enabled state for the open picture; otherwise the trigger
                // below could hit a disabled action and do nothing.
                M.UpdateActions();
                ASSERT_TRUE(M.Action(QStringLiteral("APicInfo"))->isEnabled());
                M.Action(QStringLiteral("APicInfo"))->trigger();
            },
            [&] {
                ASSERT_EQ(Rows.size(), TInfForm::RowCount);
                EXPECT_EQ(Rows[1], QStringLiteral("Bredde=30 Pixels"));
                EXPECT_EQ(Rows[2], QStringLiteral("Højde=20 Pixels"));
            } },
    };
    // All boxes are checked before any command runs, since a command may build another box as well
    // as its own.
    for (const auto& Case : Cases)
        EXPECT_FALSE(Case.Window->Built()) << Case.Name << ": built at start";
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Case.Command();
        EXPECT_TRUE(Case.Window->Built());
        Case.Check();
    }
}

// The transparency lives in Main->Shared.transInsert. A box built later takes its check from
// there, and unchecking in either box clears both the shared value and the other box's check.
TEST_F(FirstNeedWindowsTest, TheTransparencyChosenInOneBoxReachesTheTwinBuiltLater)
{
    TGalForm& Pictures = *Main->GalForm;
    TKlicheform& Cliches = *Main->Klicheform;
    Pictures.EnsureBuilt();
    Pictures.transCheck->setChecked(true);
    // Checking the box in the picture box does not build the cliché box.
    EXPECT_FALSE(Cliches.Built());
    Cliches.EnsureBuilt();
    EXPECT_TRUE(Cliches.transCheck->isChecked());
    Cliches.transCheck->setChecked(false);
    EXPECT_FALSE(Pictures.transCheck->isChecked());
    EXPECT_FALSE(Main->Shared.transInsert);
}

} // namespace
