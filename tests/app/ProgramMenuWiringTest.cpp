// The main window's program menu and project window: the menu's entries and texts, the list
// read at start, the file a started program is handed, and the project window's picture.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "app/projekt.h"
#include "lists/MenuFiler.h"
#include "platform/ImageList.h"
#include "windows/ProgUnit.h"

#include "MainWindowScope.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh main window inside a TMainWindowScope. Main is declared after
// Scope, so it is destroyed first, while the scope still exists.
class ProgramMenuWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Scope.Root.IsValid());
        Make();
    }
    void Make()
    {
        // The old window is destroyed before the new one is built, so the new one reads the
        // program list freshly. TheListIsReadAtStartWithItsIcons relies on this after writing
        // ProgItem.txt.
        Main.reset();
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Main->Opstart = false;
    }
    QString Program(const QString& Name)
    {
        const QString FileName = Main->Dir + u'/' + Name;
        // EXPECT rather than ASSERT, since this helper returns a value; a failed write is reported
        // but the path is still returned.
        EXPECT_TRUE(WriteBytes(FileName, "#!/bin/sh\n"));
        return FileName;
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
};

} // namespace

TEST_F(ProgramMenuWiringTest, TheMenuHoldsTheProgramsASeparatorAndTheDialogEntry)
{
    const QList<QAction*> Entries = Main->PuProg->actions();
    // In order: the MProg submenu that holds the programs, a separator, and the MProgAdm dialog
    // entry.
    ASSERT_EQ(Entries.size(), 3);
    EXPECT_EQ(Entries[0]->menu(), Main->MProg);
    EXPECT_TRUE(Entries[1]->isSeparator());
    EXPECT_EQ(Entries[2], Main->MProgAdm);
    struct TText
    {
        std::function<QString()> Read;
        const char* Dansk;
        const char* English;
    };
    const TText Texts[] = {
        { [&] { return Main->MProg->title(); }, "Programmer", "Programs" },
        { [&] { return Main->MProg->menuAction()->statusTip(); }, "Indførte programmer",
            "Executable programs" },
        { [&] { return Main->MProgAdm->text(); }, "Indfør program...", "Insert program..." },
        { [&] { return Main->MProgAdm->statusTip(); }, "Indfør eller fjern program",
            "Insert or delete program" },
    };
    // Sprog 0 gives the Danish texts and 1 the English ones. After SetSprog the program list and
    // the programs dialog must report the same language.
    for (bool English : { false, true }) {
        Main->Opt.Sprog = English ? 1 : 0;
        Main->SetSprog();
        for (const TText& Text : Texts)
            EXPECT_EQ(Text.Read(), QString::fromUtf8(English ? Text.English : Text.Dansk)) << Text.Dansk;
        EXPECT_EQ(Main->MenuExe->Engelsk(), English);
        EXPECT_EQ(Main->Progform->Engelsk(), English);
    }
    // The start page's "Program menu" button drops the menu down.
    ASSERT_NE(Main->ProgramButton, nullptr);
    EXPECT_EQ(Main->ProgramButton->menu(), Main->PuProg);
    EXPECT_EQ(Main->ProgramButton->text(), QStringLiteral("Program menu"));
    EXPECT_EQ(Main->ProgramButton->popupMode(), QToolButton::MenuButtonPopup);

    // "Indfør program..." opens the programs dialog on the main window's list.
    EXPECT_EQ(Main->Progform->MenuExe(), Main->MenuExe.get());
    bool Shown = false;
    // The zero timer runs only once events are processed, so Shown is true only if the dialog is
    // visible by then. Closing it keeps the dialog from staying open for the rest of the test.
    QTimer::singleShot(0, Main->Progform, [&] {
        Shown = Main->Progform->isVisible();
        Main->Progform->close();
    });
    Main->MProgAdm->trigger();
    EXPECT_TRUE(Shown);
}

TEST_F(ProgramMenuWiringTest, TheListIsReadAtStartWithItsIcons)
{
    const QString View = Program(QStringLiteral("view"));
    // The list names two programs on CRLF lines. The second one's path does not exist, so only
    // "Viser" is kept, giving one menu item and one icon in each image list.
    ASSERT_TRUE(WriteBytes(Main->Dir + QStringLiteral("/ProgItem.txt"),
        "2\r\nViser\r\n" + View.toUtf8() + "\r\nUseParam\r\n1\r\nVæk\r\n/gone/prog\r\n\r\n1\r\n"));
    Make();
    ASSERT_EQ(Main->MenuExe->Filantal(), 1);
    EXPECT_EQ(Main->MenuExe->GetCaption(0), QStringLiteral("Viser"));
    EXPECT_EQ(Main->MenuExe->Itemfile(), Main->Dir + QStringLiteral("/ProgItem.txt"));
    EXPECT_EQ(Main->ImageList16->Count(), 1);
    EXPECT_EQ(Main->ImageList32->Count(), 1);
    EXPECT_EQ(Main->MenuExe->MainItem(), Main->MProg);
    EXPECT_EQ(Main->MenuExe->BreakNr(), 12);
    EXPECT_EQ(Main->MenuExe->Breaktype(), mbBarBreak);
    ASSERT_EQ(Main->MenuExe->MenuItems().size(), 1);
    EXPECT_EQ(Main->MenuExe->MenuItems()[0]->text(), QStringLiteral("Viser"));
}

TEST_F(ProgramMenuWiringTest, AStartedProgramIsHandedTheActivePicturesFile)
{
    const QString View = Program(QStringLiteral("my view"));
    // UseParamMarker makes the item pass the active picture's file when it is started.
    Main->MenuExe->InsertItem(View, QStringLiteral("Viser"), UseParamMarker, 1);

    // No picture window: no argument.
    Main->MenuExe->MenuItems()[0]->trigger();
    // A new picture without a file yet: no argument either.
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    Main->MenuExe->MenuItems()[0]->trigger();
    // A saved picture: its full path, as one argument whatever it holds.
    const QString Picture = Main->Dir + QStringLiteral("/a \"b\"; $(c) d.bmp");
    ASSERT_TRUE(Form->Image->SaveBitmap(Picture));
    Main->MenuExe->MenuItems()[0]->trigger();

    // The scope's shell records each start instead of running it; there is one entry per trigger,
    // in the order above.
    const auto& Started = Scope.Shell->StartedIn;
    ASSERT_EQ(Started.size(), 3u);
    for (const auto& Start : Started) {
        EXPECT_EQ(Start.Program, View);
        EXPECT_EQ(Start.Folder, Main->Dir);
    }
    EXPECT_EQ(Started[0].Arguments, QStringList());
    EXPECT_EQ(Started[1].Arguments, QStringList());
    EXPECT_EQ(Started[2].Arguments, QStringList { Picture });
    // None of the three starts may show a message, not even the two started without a file.
    EXPECT_TRUE(Scope.Messages->Requests.empty());
}

TEST_F(ProgramMenuWiringTest, TheProjectWindowKeepsToThePictureItOpened)
{
    TprojektForm* Project = Main->projektForm;
    EXPECT_FALSE(Project->isVisible());
    Project->lagEdit->setText(QStringLiteral("bund"));
    // With no picture window open, the first layer opens one at 200 x 200.
    Project->lagKnapClick();
    ASSERT_EQ(Main->PictureWindows().size(), 1);
    TVimloform* Form = Main->PictureWindows()[0];
    EXPECT_EQ(Project->Picture(), Form->Image);
    EXPECT_EQ(Form->Image->GetPicture().Width(), 200);
    EXPECT_EQ(Form->Image->GetPicture().Height(), 200);

    // Another picture becomes active: the project still works on its own.
    TVimloform* Other = NewPictureWindow(*Main);
    ASSERT_NE(Other, nullptr);
    // The second layer goes to the picture the project opened, not to the newly active Other.
    Project->lagKnapClick();
    EXPECT_EQ(Project->antalLag(), 2);
    EXPECT_EQ(Project->Picture(), Form->Image);
    EXPECT_EQ(Main->PictureWindows().size(), 2);

    // Its picture window closes: the buttons do nothing.
    delete Form->Frame();
    // Deleting the frame is completed only when pending deletions are processed; after that the
    // project's picture is null.
    ProcessDeletes();
    EXPECT_EQ(Project->Picture(), nullptr);
    Project->lagKnapClick();
    Project->resKnapClick();
    // With its picture gone, both buttons leave the count at 2 and open no new window.
    EXPECT_EQ(Project->antalLag(), 2);
    EXPECT_EQ(Main->PictureWindows().size(), 1);
}
