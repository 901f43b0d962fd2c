// The main window: its data folder and caption, the files read at creation and written at
// close, the tab bar, the layout presets, the language switch, the visual styles, hints and
// the wastebasket service.
#include "app/DataFolders.h"
#include "app/Main.h"
#include "app/NewSheet.h"
#include "app/Options.h"
#include "app/OptionsPage.h"
#include "app/SettingsFiles.h"
#include "app/StartPlatform.h"
#include "app/VimloUnit.h"
#include "app/VisualStyles.h"
#include "controls/ColorPan.h"
#include "lists/MenuFiler.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "windows/FarveBox.h"
#include "windows/SpmBox.h"
#include "windows/ToolWindow.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test builds its main window through Make, inside a scope that gives a fresh root folder,
// scripted messages, a recording shell and the user name anna.
class MainWindowTest : public ::testing::Test
{
protected:
    // The main window is destroyed before the members, while Scope still has its services
    // installed.
    ~MainWindowTest() override { Main.reset(); }

    // User anna's data folder under the root; tests write files there before Make, since the main
    // window reads them at creation.
    QString UserDir() const { return Root.Path(QStringLiteral("Vimlo/anna")); }

    TMainform& Make(const QStringList& Arguments = {})
    {
        Main = std::make_unique<TMainform>(Arguments);
        return *Main;
    }

    // A new white picture window named Navn (its tab renamed with it).
    TVimloform* NewPicture(const QString& Navn)
    {
        // NewImage is set only around the creation, so just this window is made as a new white
        // picture.
        Main->NewImage = true;
        TVimloform* Form = Main->CreatePictureWindow();
        Main->NewImage = false;
        if (Form) {
            // The tab is renamed from the window's old name, so the tab text and PNavn stay alike
            // for the tab tests.
            const QString Old = Form->PNavn;
            Form->SetPNavn(Navn);
            Main->RenameTab(Old, Navn);
        }
        return Form;
    }

    TMainWindowScope Scope;
    // These references and pointers come from Scope, which is declared before them and so is built
    // when they are initialised.
    TRootScope& Root = Scope.Root;
    TScriptedMessageService* Messages = Scope.Messages;
    TRecordingShell* FakeShell = Scope.Shell;
    std::unique_ptr<TMainform> Main;
};

// ---- data folder and caption ----

TEST_F(MainWindowTest, DataFolderAndCaptionFollowTheUserName)
{
    // A user name gives a folder and a caption named after it; an empty name and ".." both give
    // the Programfiler folder and the bare caption, so ".." is treated like no name.
    struct
    {
        QString User;
        QString Folder;
        QString Caption;
    } const Cases[] {
        { QStringLiteral("anna"), QStringLiteral("Vimlo/anna"), QStringLiteral("anna: Vimlo") },
        { QString(), QStringLiteral("Vimlo/Programfiler"), QStringLiteral("Vimlo") },
        { QStringLiteral(".."), QStringLiteral("Vimlo/Programfiler"), QStringLiteral("Vimlo") },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.User.toStdString());
        // The lambda captures the current case by reference, valid while that iteration runs; the
        // scope puts the old ReadUserName back at the end.
        TMainform::ReadUserName = [&Case] { return Case.User; };
        TMainform& M = Make();
        EXPECT_EQ(M.Dir, Root.Path(Case.Folder));
        EXPECT_EQ(M.windowTitle(), Case.Caption);
        // Brugernavn is empty exactly when the caption is the bare program name.
        EXPECT_EQ(M.Brugernavn.isEmpty(), Case.Caption == QLatin1String("Vimlo"));
        EXPECT_EQ(M.KlicheBib, Root.Path(Case.Folder + QStringLiteral("/Cliches")));
        EXPECT_EQ(M.KlipbordBib, Root.Path(Case.Folder + QStringLiteral("/Klipbord")));
        EXPECT_EQ(M.OptFilnavn, Root.Path(Case.Folder + QStringLiteral("/OptionsMDI.opt")));
        EXPECT_EQ(M.StringFilnavn, Root.Path(Case.Folder + QStringLiteral("/Progstring.txt")));
        EXPECT_EQ(M.openFilesFilnavn, Root.Path(Case.Folder + QStringLiteral("/OpenFiles.txt")));
        EXPECT_EQ(M.Reopen->Itemfile(), Root.Path(Case.Folder + QStringLiteral("/MenuItems.txt")));
        // The user's folder and its two picture folders are made when a user name exists.
        EXPECT_EQ(QFileInfo(M.KlipbordBib).isDir(), !M.Brugernavn.isEmpty());
        // Each case's window is destroyed before the next Make, so only one main window exists at
        // a time.
        Main.reset();
    }
}

// An empty clip folder gives -1; three bitmaps with .bmp in either case count and the .txt does
// not, so KlipbordsAntal gives 3 - 1 = 2, and a new main window reads the same 2 at creation.
TEST_F(MainWindowTest, ClipCountIsTheNumberOfBitmapsMinusOne)
{
    TMainform& M = Make();
    EXPECT_EQ(M.KlipbordCount, -1);
    for (const char* Name : { "Klip_0001.bmp", "Klip_0002.BMP", "Klip_0003.bmp", "note.txt" })
        ASSERT_TRUE(WriteBytes(M.KlipbordBib + u'/' + QLatin1String(Name), "x"));
    EXPECT_EQ(M.KlipbordsAntal(), 2);
    Main.reset();
    EXPECT_EQ(Make().KlipbordCount, 2);
}

// ---- reading at creation ----

TEST_F(MainWindowTest, StartWithoutFilesUsesTheDefaults)
{
    TMainform& M = Make();
    // Opstart stays set until the first show.
    EXPECT_TRUE(M.Opstart);
    EXPECT_EQ(M.designName, QStringLiteral("Sky"));
    EXPECT_EQ(M.poNummer, 1);
    EXPECT_EQ(M.Shared.GalBib, MapPath(QStringLiteral("C:\\Vimlomappe\\Billeder")));
    EXPECT_EQ(M.Shared.PalFilnavn, MapPath(QStringLiteral("C:\\Vimlomappe\\Programfiler\\Palet\\Mixed.pal")));
    EXPECT_EQ(M.Shared.fontname1, QStringLiteral("Courier New"));
    EXPECT_EQ(M.Shared.fontsize1, 12);
    EXPECT_EQ(M.Shared.fontsize2, 8);
    EXPECT_FALSE(M.Shared.gemKlip);
    EXPECT_TRUE(M.PicsName.isEmpty());
    EXPECT_EQ(M.Opt.GBredde, 200);
    EXPECT_EQ(M.Opt.Sprog, 0);
    EXPECT_FALSE(M.Opt.ToolDock);
    EXPECT_EQ(M.topBog->currentIndex(), 0);
    EXPECT_TRUE(M.bogLinje->isHidden());
    EXPECT_FALSE(M.topBog->isTabVisible(3)) << "the pictures page shows only with GalDock";
    EXPECT_FALSE(M.TabCon->isHidden());
    EXPECT_FALSE(M.dropbog->isHidden());
    EXPECT_EQ(M.minimumHeight(), 500);
    EXPECT_EQ(M.topBog->height(), 300);
    EXPECT_EQ(M.IconpalTrans->GetColor(0), clWhite);
    EXPECT_EQ(M.Iconpal->GetColor(15), TColorPan::StandardFarve(16));
}

// Every value written here differs from its default, so each check shows it was read rather than
// defaulted; the three files are written before Make because the constructor reads them.
TEST_F(MainWindowTest, StartReadsTheSettingsOpenFilesAndOptions)
{
    TProgSettings S = TProgSettings::Defaults();
    S.DesignName = QStringLiteral("Forest");
    S.GalBib = QStringLiteral("/pictures");
    S.GemKlip = true;
    S.FontSize1 = 20;
    S.ToolBookPage = 4;
    S.ToolBookVisible = false;
    S.ToolLineVisible = true;
    S.ToolLineBottom = true;
    S.ShowClipboard = true;
    S.LayoutPreset = 2;
    QDir().mkpath(UserDir());
    ASSERT_TRUE(WriteProgSettings(UserDir() + QStringLiteral("/Progstring.txt"), S));
    ASSERT_TRUE(WriteOpenFiles(UserDir() + QStringLiteral("/OpenFiles.txt"), { "/a/one.bmp", "/b/two.jpg" }));
    TOptions O;
    O.Sprog = 1;
    O.GBredde = 321;
    O.GalDock = true;
    O.FilBog = false;
    O.PladsRed = 0;
    O.ColDock = false;
    ASSERT_TRUE(WriteOptions(UserDir() + QStringLiteral("/OptionsMDI.opt"), O));

    TMainform& M = Make();
    EXPECT_EQ(M.designName, QStringLiteral("Forest"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
        VisualStylePalette("Forest").color(QPalette::Window));
    EXPECT_EQ(M.Shared.GalBib, QStringLiteral("/pictures"));
    EXPECT_TRUE(M.Shared.gemKlip);
    EXPECT_EQ(M.Shared.fontsize1, 20);
    EXPECT_EQ(M.topBog->currentIndex(), 4);
    EXPECT_TRUE(M.topBog->isHidden());
    EXPECT_FALSE(M.bogLinje->isHidden());
    EXPECT_TRUE(M.Shared.ShowClipboard);
    EXPECT_EQ(M.poNummer, 2);
    EXPECT_EQ(M.PicsName, (QStringList { "/a/one.bmp", "/b/two.jpg" }));
    EXPECT_EQ(M.Opt.Sprog, 1);
    EXPECT_EQ(M.Opt.GBredde, 321);
    EXPECT_TRUE(M.Opt.ColDock) << "reading always docks the colour box";
    EXPECT_TRUE(M.topBog->isTabVisible(3));
    // The tab bar is hidden because FilBog was written false.
    EXPECT_TRUE(M.TabCon->isHidden());
    EXPECT_EQ(M.Opt.PladsRed, 0);
    // What is read comes back unchanged in what the close writes; line 1 names the language.
    EXPECT_TRUE(M.WriteFiles());
    EXPECT_EQ(ReadProgSettings(M.StringFilnavn), S);
    EXPECT_TRUE(ReadBytes(M.StringFilnavn).startsWith("engelsk"));
}

// Zero and negative sizes, a zero JPEG quality and language 7 work as the defaults where they are
// used: 200 by 200 new pictures, quality 100 and Danish texts, while M.Opt still holds the values
// as read.
TEST_F(MainWindowTest, OptionsThatCannotBeUsedWorkAsTheirDefaults)
{
    TOptions O;
    O.GBredde = 0;
    O.GHojde = -3;
    O.JPGkvali = 0;
    O.Sprog = 7;
    QDir().mkpath(UserDir());
    ASSERT_TRUE(WriteOptions(UserDir() + QStringLiteral("/OptionsMDI.opt"), O));

    TMainform& M = Make();
    EXPECT_FALSE(M.Engelsk()) << "an unknown language is Danish";
    ASSERT_NE(M.Action(QStringLiteral("ANewVimlo")), nullptr);
    EXPECT_EQ(M.Action(QStringLiteral("ANewVimlo"))->text(), QStringLiteral("Nyt billede"));
    EXPECT_EQ(M.NewSheet->Edit1->text(), QStringLiteral("200"));
    EXPECT_EQ(M.NewSheet->Edit2->text(), QStringLiteral("200"));
    // The options page is built first so jpgEdit exists to be read.
    M.OptionsPage->EnsureBuilt();
    EXPECT_EQ(M.OptionsPage->jpgEdit->text(), QStringLiteral("100"));
    TVimloform* Form = NewPicture(QStringLiteral("p.bmp"));
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->Image->Picture().Width(), 200);
    EXPECT_EQ(Form->Image->Picture().Height(), 200);
    EXPECT_EQ(Form->Image->Sprog(), stDansk);
    // The record keeps what it was read with.
    EXPECT_EQ(M.Opt.GBredde, 0);
    EXPECT_EQ(M.Opt.JPGkvali, 0);
    EXPECT_EQ(M.Opt.Sprog, 7);
}

TEST_F(MainWindowTest, UnknownStyleNameFallsBackToSky)
{
    TProgSettings S = TProgSettings::Defaults();
    S.DesignName = QStringLiteral("NoSuchStyle");
    QDir().mkpath(UserDir());
    ASSERT_TRUE(WriteProgSettings(UserDir() + QStringLiteral("/Progstring.txt"), S));
    // An unknown style name in the settings file gives the Sky style.
    EXPECT_EQ(Make().designName, QStringLiteral("Sky"));
}

// StartPictures strips quotes wherever they stand, skips missing files and folders, and uses the
// saved list only when no argument was given and HentPics is set; arguments are used even when
// HentPics is off.
TEST(MainStartPictures, ArgumentsOrTheFilesOfTheLastClose)
{
    TRootScope Root;
    const QString A = Root.Path(QStringLiteral("a b.bmp"));
    const QString B = Root.Path(QStringLiteral("b.jpg"));
    ASSERT_TRUE(WriteBytes(A, "x"));
    ASSERT_TRUE(WriteBytes(B, "x"));
    const QStringList Saved { QStringLiteral("/gone.bmp"), B };
    struct
    {
        const char* Name;
        QStringList Arguments;
        bool HentPics;
        QStringList Expected;
    } const Cases[] {
        { "quoted argument", { u'"' + A + u'"' }, true, { A } },
        { "quotes anywhere", { QStringLiteral("\"") + Root.Path(QStringLiteral("b.\"jpg\"")) }, false,
            { B } },
        { "missing and folder skipped", { QStringLiteral("/nope.bmp"), Root.Path(), B }, true, { B } },
        { "arguments win over the last close", { B, A }, true, { B, A } },
        { "only missing arguments: nothing reopened", { QStringLiteral("/nope.bmp") }, true, {} },
        { "no arguments: the last close", {}, true, Saved },
        { "no arguments, reopening off", {}, false, {} },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Saved holds a missing /gone.bmp and still comes back whole, so only the arguments are
        // checked on disk, and arguments that are all missing give an empty list, not Saved.
        EXPECT_EQ(TMainform::StartPictures(Case.Arguments, Case.HentPics, Saved), Case.Expected);
    }
}

// Pictures on disk for the tests that open files: copies of a checked-in bitmap.
QStringList CopyPictures(const TRootScope& Root, const QStringList& Names)
{
    QStringList Paths;
    for (const QString& Name : Names) {
        const QString Path = Root.Path(QStringLiteral("pics/") + Name);
        QDir().mkpath(QFileInfo(Path).absolutePath());
        // Each name gets a copy of the same bitmap fixture under pics/ in the root folder.
        QFile::copy(FixturePath(QStringLiteral("bmp/24bit.bmp")), Path);
        Paths << Path;
    }
    return Paths;
}

QStringList PictureNames(const TMainform& M)
{
    QStringList Names;
    // The windows' names in the order PictureWindows gives them.
    for (const TVimloform* Form : M.PictureWindows())
        Names << Form->PNavn;
    return Names;
}

// Arguments are opened at the first show, not in the constructor: the quoted b.bmp first, the
// missing /none.bmp skipped without a message, then a.bmp; with no arguments the list in
// OpenFiles.txt opens, and a second show opens nothing more.
TEST_F(MainWindowTest, FirstShowOpensTheArgumentsInsteadOfTheLastClose)
{
    const QStringList Paths = CopyPictures(Root, { "a.bmp", "b.bmp", "saved.bmp" });
    QDir().mkpath(UserDir());
    ASSERT_TRUE(WriteOpenFiles(UserDir() + QStringLiteral("/OpenFiles.txt"), { Paths[2] }));
    struct
    {
        const char* Name;
        QStringList Arguments;
        QStringList Expected;
    } const Cases[] {
        { "quoted arguments in order", { u'"' + Paths[1] + u'"', QStringLiteral("/none.bmp"), Paths[0] },
            { "b.bmp", "a.bmp" } },
        { "no arguments", {}, { "saved.bmp" } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TMainform& M = Make(Case.Arguments);
        EXPECT_TRUE(M.PictureWindows().isEmpty()) << "nothing opens before the first show";
        M.show();
        EXPECT_EQ(PictureNames(M), Case.Expected);
        EXPECT_EQ(M.TabTexts(), Case.Expected);
        M.hide();
        M.show();
        EXPECT_EQ(M.PictureWindows().size(), Case.Expected.size()) << "the first show runs once";
        Main.reset();
    }
    EXPECT_TRUE(Messages->Requests.empty());
}

// The local files in the drop open in their order, and the https address is left out.
TEST_F(MainWindowTest, DroppedFilesOpenInOrder)
{
    const QStringList Paths = CopyPictures(Root, { "z.bmp", "y.bmp" });
    TMainform& M = Make();
    M.show();
    QMimeData Data;
    Data.setUrls({ QUrl::fromLocalFile(Paths[0]), QUrl(QStringLiteral("https://example.org/x.bmp")),
        QUrl::fromLocalFile(Paths[1]) });
    QDropEvent Drop(QPointF(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject&>(M).event(&Drop); // straight to the window, as the shell's drop arrives
    EXPECT_TRUE(Drop.isAccepted());
    EXPECT_EQ(PictureNames(M), (QStringList { "z.bmp", "y.bmp" }));
}

// Loaded in order one, two, three, then an unsaved picture, then one made active again: the close
// writes two, three, one, the least recently active first, and the unsaved picture has no file to
// write.
TEST_F(MainWindowTest, CloseWritesTheOpenFilesFromLeastToMostRecentlyActive)
{
    const QStringList Paths = CopyPictures(Root, { "one.bmp", "two.bmp", "three.bmp" });
    TMainform& M = Make();
    M.show();
    for (const QString& Path : Paths)
        M.HentPicture(Path);
    ASSERT_EQ(M.PictureWindows().size(), 3);
    NewPicture(QStringLiteral("unsaved.bmp")); // no file: left out
    M.ActivatePictureWindow(M.PictureWindows()[0]);
    ASSERT_TRUE(M.close());
    EXPECT_EQ(ReadOpenFiles(M.openFilesFilnavn), (QStringList { Paths[1], Paths[2], Paths[0] }));
}

// ---- tab bar ----

TEST_F(MainWindowTest, TabOperationsMatchTheFirstEqualText)
{
    // Tab operations act on the first tab with exactly equal text: focusing a.bmp selects index 0,
    // A.bmp matches nothing, renaming a.bmp changes only the first, and removing an absent name
    // does nothing.
    TMainform& M = Make();
    M.AddTab(QStringLiteral("a.bmp"));
    M.AddTab(QStringLiteral("b.bmp"));
    M.AddTab(QStringLiteral("a.bmp"));
    EXPECT_EQ(M.TabTexts(), (QStringList { "a.bmp", "b.bmp", "a.bmp" }));
    EXPECT_EQ(M.TabCon->currentIndex(), 2) << "a new tab is selected";
    M.TabFocus(QStringLiteral("a.bmp"));
    EXPECT_EQ(M.TabCon->currentIndex(), 0);
    M.TabFocus(QStringLiteral("A.bmp"));
    EXPECT_EQ(M.TabCon->currentIndex(), 0) << "matching is case-sensitive";
    M.RenameTab(QStringLiteral("a.bmp"), QStringLiteral("c.bmp"));
    EXPECT_EQ(M.TabTexts(), (QStringList { "c.bmp", "b.bmp", "a.bmp" }));
    M.RemoveTab(QStringLiteral("b.bmp"));
    M.RemoveTab(QStringLiteral("x.bmp"));
    EXPECT_EQ(M.TabTexts(), (QStringList { "c.bmp", "a.bmp" }));

    // A hidden tab bar takes no part.
    M.Opt.FilBog = false;
    // With FilBog off, adding, removing and renaming all leave the two tabs as they were.
    M.AddTab(QStringLiteral("d.bmp"));
    M.RemoveTab(QStringLiteral("c.bmp"));
    M.RenameTab(QStringLiteral("a.bmp"), QStringLiteral("e.bmp"));
    EXPECT_EQ(M.TabTexts(), (QStringList { "c.bmp", "a.bmp" }));
}

// Sorting puts A.bmp before the two b.bmp tabs and selects the tab of GForm: A at 0, B2 at 1, B1
// at 2.
TEST_F(MainWindowTest, SortingPlacesOneTabPerWindowAndSelectsTheActive)
{
    TMainform& M = Make();
    TVimloform* B1 = NewPicture(QStringLiteral("b.bmp"));
    TVimloform* A = NewPicture(QStringLiteral("A.bmp"));
    TVimloform* B2 = NewPicture(QStringLiteral("b.bmp"));
    ASSERT_TRUE(B1 && A && B2);
    EXPECT_EQ(M.TabTexts(), (QStringList { "b.bmp", "A.bmp", "b.bmp" }));
    struct
    {
        TVimloform* Active;
        int Tab;
    } const Cases[] { { A, 0 }, { B2, 1 }, { B1, 2 } };
    for (const auto& Case : Cases) {
        // GForm is set directly, and SortTabs leaves it as set, as the final check shows.
        M.GForm = Case.Active;
        M.SortTabs();
        EXPECT_EQ(M.TabTexts(), (QStringList { "A.bmp", "b.bmp", "b.bmp" }));
        EXPECT_EQ(M.TabCon->currentIndex(), Case.Tab) << Case.Active->PNavn.toStdString();
    }
    EXPECT_EQ(M.GForm, B1) << "sorting activates nothing";
}

// While Opstart is set a selected tab changes nothing; once it is cleared a tab activates the
// first window with that text, so tab 2, same.bmp, gives First rather than Second.
TEST_F(MainWindowTest, TabClicksActivateTheFirstWindowOfThatNameOnlyAfterTheFirstShow)
{
    TMainform& M = Make();
    TVimloform* First = NewPicture(QStringLiteral("same.bmp"));
    TVimloform* Other = NewPicture(QStringLiteral("other.bmp"));
    TVimloform* Second = NewPicture(QStringLiteral("same.bmp"));
    ASSERT_TRUE(First && Other && Second);
    ASSERT_TRUE(M.Opstart);
    ASSERT_EQ(M.GForm, Second);
    M.TabCon->setCurrentIndex(1); // the user's click
    EXPECT_EQ(M.GForm, Second) << "ignored while Opstart";

    M.Opstart = false;
    M.TabCon->setCurrentIndex(1);
    M.TabCon->setCurrentIndex(0);
    EXPECT_EQ(M.GForm, First);
    M.TabCon->setCurrentIndex(1);
    EXPECT_EQ(M.GForm, Other);
    M.TabCon->setCurrentIndex(2);
    EXPECT_EQ(M.GForm, First) << "a repeated name activates the first window of it";
}

// A modified picture's tab gets an icon that goes again when the picture is unmodified; the tab's
// close button asks the same save question as the close command, so Cancel keeps the window and an
// unmodified one closes without a question.
TEST_F(MainWindowTest, ATabMarksAModifiedPictureAndItsCloseButtonClosesWithTheQuestion)
{
    TMainform& M = Make();
    M.show();
    M.Opstart = false;
    TVimloform* Kept = NewPicture(QStringLiteral("kept.bmp"));
    TVimloform* Closed = NewPicture(QStringLiteral("closed.bmp"));
    ASSERT_TRUE(Kept && Closed);
    EXPECT_TRUE(M.TabCon->tabsClosable());
    EXPECT_TRUE(M.TabCon->tabIcon(0).isNull());
    Kept->Image->SetModified(true);
    EXPECT_FALSE(M.TabCon->tabIcon(0).isNull()) << "a modified picture's tab is marked";
    EXPECT_TRUE(M.TabCon->tabIcon(1).isNull());
    Kept->Image->SetModified(false);
    EXPECT_TRUE(M.TabCon->tabIcon(0).isNull());

    // The close button asks about a modified picture as the close command does.
    Kept->Image->SetModified(true);
    // The answers are used in order; one Cancel covers the single question expected.
    Messages->Answers = { mrCancel };
    Q_EMIT M.TabCon->tabCloseRequested(0);
    // Deferred deletes are run so a window that closed is gone before the windows are counted.
    ProcessDeletes();
    EXPECT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(M.PictureWindows().size(), 2);
    Q_EMIT M.TabCon->tabCloseRequested(1);
    ProcessDeletes();
    EXPECT_EQ(M.PictureWindows(), QList<TVimloform*> { Kept });
    EXPECT_EQ(M.TabTexts(), QStringList { QStringLiteral("kept.bmp") });
    // The picture window shows the program's own icon, not the toolkit's.
    EXPECT_TRUE(Kept->Frame()->windowIcon().availableSizes().contains(QSize(256, 256)));
}

// Each new picture is shown maximised in the MDI area and becomes both the active subwindow and
// GForm; ActivatePictureWindow moves both to the first window and selects its tab 0.
TEST_F(MainWindowTest, PictureWindowsAreShownMaximisedAndActivationFollows)
{
    TMainform& M = Make();
    M.show();
    TVimloform* First = NewPicture(QStringLiteral("one.bmp"));
    TVimloform* Second = NewPicture(QStringLiteral("two.bmp"));
    ASSERT_TRUE(First && Second);
    EXPECT_EQ(M.PictureWindows(), (QList<TVimloform*> { First, Second }));
    EXPECT_EQ(M.PictureCount, 2);
    QApplication::processEvents();
    EXPECT_TRUE(Second->Frame()->isVisible());
    EXPECT_TRUE(Second->Frame()->isMaximized());
    EXPECT_TRUE(Second->isVisible());
    EXPECT_EQ(static_cast<QWidget*>(M.MdiArea()->activeSubWindow()), Second->Frame());
    EXPECT_EQ(M.GForm, Second);
    M.ActivatePictureWindow(First);
    EXPECT_EQ(M.GForm, First);
    EXPECT_EQ(static_cast<QWidget*>(M.MdiArea()->activeSubWindow()), First->Frame());
    EXPECT_EQ(M.TabCon->currentIndex(), 0) << "activation selects the window's tab";
}

// ---- layout presets ----

TEST_F(MainWindowTest, LayoutPresetsSetSizeAndBooks)
{
    TOptions O;
    O.MainW = 900;
    O.MainH = 700;
    QDir().mkpath(UserDir());
    ASSERT_TRUE(WriteOptions(UserDir() + QStringLiteral("/OptionsMDI.opt"), O));
    struct
    {
        int Preset;
        QSize Size;
        bool ToolBook;
        bool ToolLine;
    } const Cases[] {
        { 0, { 900, 700 }, true, false },
        { 1, { 1091, 982 }, true, false },
        { 3, { 1091, 560 }, false, true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Preset);
        TProgSettings S = TProgSettings::Defaults();
        S.LayoutPreset = Case.Preset;
        ASSERT_TRUE(WriteProgSettings(UserDir() + QStringLiteral("/Progstring.txt"), S));
        TMainform& M = Make();
        M.show();
        EXPECT_FALSE(M.Opstart);
        // The first frame is held within the screen (the test platform's is small).
        EXPECT_EQ(M.frameGeometry().size(), Case.Size.boundedTo(M.screen()->availableGeometry().size()));
        EXPECT_EQ(!M.topBog->isHidden(), Case.ToolBook);
        EXPECT_EQ(!M.bogLinje->isHidden(), Case.ToolLine);
        M.UpdateActions();
        // The chosen preset's own command is disabled and the other three are enabled.
        for (int N = 0; N <= 3; ++N)
            EXPECT_EQ(M.Action(QStringLiteral("poAction0%1").arg(N))->isEnabled(), N != Case.Preset) << N;
        Main.reset();
    }
}

TEST_F(MainWindowTest, TheFirstFrameIsHeldWithinTheScreen)
{
    // A frame from the options larger than the screen and partly off it (a monitor gone).
    TOptions O;
    O.MainX = 5000;
    O.MainY = -300;
    O.MainW = 3000;
    O.MainH = 2000;
    QDir().mkpath(UserDir());
    ASSERT_TRUE(WriteOptions(UserDir() + QStringLiteral("/OptionsMDI.opt"), O));
    TMainform& M = Make();
    M.show();
    const QRect Screen = M.screen()->availableGeometry();
    // The check is only meaningful when the screen is narrower than the 3000-pixel frame from the
    // options.
    ASSERT_LT(Screen.width(), 3000);
    EXPECT_TRUE(Screen.contains(M.frameGeometry()))
        << M.frameGeometry().x() << "," << M.frameGeometry().y() << " " << M.frameGeometry().width() << "x"
        << M.frameGeometry().height();
}

// Preset 3 sets 1091 by 560 and hides the tool book; preset 0 then only stores the number and
// keeps that size; preset 2 gives 1091 by 795, sets ToolDock, shows dropbogRed and the tool book
// again, and disables its own command.
TEST_F(MainWindowTest, ChoosingPresetZeroOnlyStoresIt)
{
    TMainform& M = Make();
    M.show();
    M.Action(QStringLiteral("poAction03"))->trigger();
    EXPECT_EQ(M.poNummer, 3);
    EXPECT_EQ(M.frameGeometry().size(), QSize(1091, 560));
    EXPECT_TRUE(M.topBog->isHidden());
    M.Action(QStringLiteral("poAction00"))->trigger();
    EXPECT_EQ(M.poNummer, 0);
    EXPECT_EQ(M.frameGeometry().size(), QSize(1091, 560));
    M.SetLayoutPreset(2);
    EXPECT_EQ(M.frameGeometry().size(), QSize(1091, 795));
    EXPECT_FALSE(M.topBog->isHidden()) << "the tool book comes back with the tool properties docked";
    EXPECT_TRUE(M.Opt.ToolDock);
    EXPECT_FALSE(M.dropbogRed->isHidden());
    EXPECT_FALSE(M.Action(QStringLiteral("poAction02"))->isEnabled());
}

// ---- language ----

TEST_F(MainWindowTest, LanguageSwitchReachesFrameTextsAndActions)
{
    // Each case reads its text when it is checked, so the lambdas see the texts as SetSprog left
    // them; Sprog 1 is English and 0 Danish.
    TMainform& M = Make();
    struct
    {
        std::function<QString()> Text;
        const char* Danish;
        const char* English;
    } const Cases[] {
        { [&] { return M.topBog->tabText(0); }, "Nyt", "New" },
        { [&] { return M.topBog->tabText(2); }, "Andre funktioner", "Other functions" },
        { [&] { return M.topBog->tabText(4); }, "Egenskaber", "Properties" },
        { [&] { return M.bogLinje->tabText(2); }, "Redskabsrealisering og objektmanipulering",
            "Tool realization and object manipulation" },
        { [&] { return M.bogLinje->tabText(4); }, "Farvebehandling", "Color processing" },
        { [&] { return M.Action("MSorter")->text(); }, "Sorter filer alfabetisk", "Sort files" },
        { [&] { return M.Action("poAction01")->text(); }, "Standard med stor farveboks",
            "Standard with large color box" },
        { [&] { return M.Action("poAction00")->statusTip(); },
            "Programmet starter op næste gang med de egenskaber det blev lukket med",
            "The program starts up next time with the properties it was closed with" },
    };
    // English is checked first and Danish second, so the switch back is covered too, and the
    // message language follows each switch.
    for (const std::uint8_t Sprog : { 1, 0 }) {
        M.Opt.Sprog = Sprog;
        M.SetSprog();
        for (const auto& Case : Cases)
            EXPECT_EQ(Case.Text(), QString::fromUtf8(Sprog ? Case.English : Case.Danish));
        EXPECT_EQ(MessageLanguageEnglish(), Sprog == 1);
    }
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hourglass is gone";
}

// Tool windows made before the switch and an open picture both follow SetSprog, in both directions
// for the picture.
TEST_F(MainWindowTest, LanguageSwitchReachesToolWindowsAndPictures)
{
    TMainform& M = Make();
    M.CreateToolWindows();
    TVimloform* Form = NewPicture(QStringLiteral("p.bmp"));
    ASSERT_TRUE(Form);
    M.Opt.Sprog = 1;
    M.SetSprog();
    for (TToolWindow* Window : M.ToolWindows())
        EXPECT_TRUE(Window->Engelsk()) << Window->windowTitle().toStdString();
    EXPECT_EQ(Form->Image->Sprog(), stEngelsk);
    M.Opt.Sprog = 0;
    M.SetSprog();
    EXPECT_EQ(Form->Image->Sprog(), stDansk);
}

// ---- visual styles ----

TEST_F(MainWindowTest, StyleChangeIsRefusedWhilePicturesAreOpen)
{
    // There are six styles with Sky first; with a picture open Carbon is refused, one message asks
    // to close all documents, and the palette stays Sky's.
    TMainform& M = Make();
    const QStringList Names = M.StyleNames();
    ASSERT_EQ(Names.size(), 6);
    EXPECT_EQ(Names.front(), QStringLiteral("Sky"));
    ASSERT_TRUE(NewPicture(QStringLiteral("p.bmp")));
    M.ChooseStyle(QStringLiteral("Carbon"));
    EXPECT_EQ(M.designName, QStringLiteral("Sky"));
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(Messages->Requests[0].Text, QStringLiteral("Luk alle dokumenter og prøv igen!"));
    EXPECT_EQ(
        QApplication::palette().color(QPalette::Window), VisualStylePalette("Sky").color(QPalette::Window));
}

// A known style is applied at once; an unknown name is ignored, leaving Carbon, and no message is
// shown for it.
TEST_F(MainWindowTest, StyleChangeAppliesWithoutPictures)
{
    TMainform& M = Make();
    M.ChooseStyle(QStringLiteral("Carbon"));
    EXPECT_EQ(M.designName, QStringLiteral("Carbon"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
        VisualStylePalette("Carbon").color(QPalette::Window));
    M.ChooseStyle(QStringLiteral("Nonsense"));
    EXPECT_EQ(M.designName, QStringLiteral("Carbon"));
    M.ChooseStyle(QStringLiteral("Sky"));
    EXPECT_EQ(
        QApplication::palette().color(QPalette::Window), VisualStylePalette("Sky").color(QPalette::Window));
    EXPECT_TRUE(Messages->Requests.empty());
}

// The style's sheet sits on the bars alone: on the frame's tab bars and status bar and on the
// tab bars of a docked window, never on a container (its controls would all run through the
// style-sheet style); a window that floats again gives its bars' sheet up.
TEST_F(MainWindowTest, TheStyleSheetColoursTheBarsOfTheFrameAndOfDockedWindowsOnly)
{
    TMainform& M = Make();
    M.CreateToolWindows();
    M.ChooseStyle(QStringLiteral("Carbon"));
    const QString Sheet = VisualStyleSheet(QStringLiteral("Carbon"));
    // Each book keeps no sheet of its own; its direct QTabBar child carries the style's sheet.
    for (QTabWidget* Book : { M.topBog, M.dropbog, M.bogLinje, M.billedBog, M.dropbogRed }) {
        EXPECT_TRUE(Book->styleSheet().isEmpty()) << Book->objectName().toStdString();
        // Only the book's own bar is taken, not the bars of docked windows inside it.
        const auto* Bar = Book->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(Bar, nullptr);
        EXPECT_EQ(Bar->styleSheet(), Sheet) << Book->objectName().toStdString();
    }
    EXPECT_EQ(M.TabCon->styleSheet(), Sheet);
    EXPECT_EQ(M.infoBar->styleSheet(), Sheet);

    TToolWindow* Box = M.Farveform;
    // The colour box's bars are collected once and then checked through docking, floating, docking
    // again and a change of style.
    const QList<QTabBar*> Bars = Box->findChildren<QTabBar*>();
    ASSERT_FALSE(Bars.isEmpty());
    M.DockWindow(Box, TDockPanel::dropbog);
    for (const QTabBar* Bar : Bars)
        EXPECT_EQ(Bar->styleSheet(), Sheet) << "docked";
    M.FloatWindow(Box);
    for (const QTabBar* Bar : Bars)
        EXPECT_TRUE(Bar->styleSheet().isEmpty()) << "floating";
    M.DockWindow(Box, TDockPanel::dropbog);
    M.ChooseStyle(QStringLiteral("Sand"));
    for (const QTabBar* Bar : Bars)
        EXPECT_EQ(Bar->styleSheet(), VisualStyleSheet(QStringLiteral("Sand"))) << "docked, style changed";
}

// Each style's window and highlight colours are combined by XOR into one value, and every pair of
// styles must differ in it; an unknown name gets Sky's palette.
TEST(VisualStyles, EveryStyleHasItsOwnPalette)
{
    const QStringList Names = VisualStyleNames();
    for (qsizetype I = 0; I < Names.size(); ++I)
        for (qsizetype J = I + 1; J < Names.size(); ++J)
            EXPECT_NE(VisualStylePalette(Names[I]).color(QPalette::Window).rgb()
                    ^ VisualStylePalette(Names[I]).color(QPalette::Highlight).rgb(),
                VisualStylePalette(Names[J]).color(QPalette::Window).rgb()
                    ^ VisualStylePalette(Names[J]).color(QPalette::Highlight).rgb())
                << Names[I].toStdString() << " " << Names[J].toStdString();
    EXPECT_EQ(VisualStylePalette("Unknown").color(QPalette::Window),
        VisualStylePalette("Sky").color(QPalette::Window));
}

// ---- close ----

TEST_F(MainWindowTest, CloseWritesEveryFile)
{
    TMainform& M = Make();
    const QString Picture = Root.Path(QStringLiteral("pic.bmp"));
    ASSERT_TRUE(WriteBytes(Picture, "x"));
    M.Reopen->InsertItem(Picture, QStringLiteral("pic.bmp"));
    M.show();
    M.Opt.GBredde = 444;
    M.Shared.gemKlip = true;
    M.bogLinje->show();
    ASSERT_TRUE(M.close());
    EXPECT_TRUE(Messages->Requests.empty());

    const TProgSettings S = ReadProgSettings(M.StringFilnavn);
    EXPECT_TRUE(S.GemKlip);
    EXPECT_TRUE(S.ToolLineVisible);
    EXPECT_EQ(ReadBytes(M.openFilesFilnavn), QByteArray());
    TOptions O;
    // GBredde is set to 0 before reading, so 444 can only come from the file.
    O.GBredde = 0;
    ASSERT_EQ(ReadOptions(M.OptFilnavn, QString(), O), TOptionsSource::User);
    EXPECT_EQ(O.GBredde, 444);
    EXPECT_EQ(O.MainW, M.frameGeometry().width());
    EXPECT_EQ(O.MainH, M.frameGeometry().height());
    TReopenFiler Recent;
    Recent.SetItemfile(M.Reopen->Itemfile());
    ASSERT_TRUE(Recent.HentReopenFiler());
    ASSERT_EQ(Recent.Antal(), 1);
    EXPECT_EQ(Recent.GetFilnavn(0), Picture);
}

// A folder at the options path makes that write fail: WriteFiles returns false, one message names
// the path, and the settings, the open-files list and the recent list are written all the same.
TEST_F(MainWindowTest, AFailedWriteIsReportedAndTheOthersAreStillWritten)
{
    TMainform& M = Make();
    const QString Picture = Root.Path(QStringLiteral("pic.bmp"));
    ASSERT_TRUE(WriteBytes(Picture, "x"));
    M.Reopen->InsertItem(Picture, QStringLiteral("pic.bmp"));
    ASSERT_TRUE(QDir().mkpath(M.OptFilnavn)); // a folder where the options file should be
    EXPECT_FALSE(M.WriteFiles());
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(Messages->Requests[0].Text.startsWith(QStringLiteral("Fejl: Filen kunne ikke gemmes!")));
    EXPECT_TRUE(Messages->Requests[0].Text.contains(M.OptFilnavn));
    EXPECT_TRUE(QFileInfo(M.StringFilnavn).isFile());
    EXPECT_TRUE(QFileInfo(M.openFilesFilnavn).isFile());
    EXPECT_TRUE(QFileInfo(M.Reopen->Itemfile()).isFile()) << "the recent list after the failed options";
}

// Cancel on the save question stops the close before any file is written and keeps the picture; No
// lets the close go on and write.
TEST_F(MainWindowTest, RefusedCloseWritesNothingAndKeepsThePicture)
{
    TMainform& M = Make();
    M.show();
    TVimloform* Form = NewPicture(QStringLiteral("p.bmp"));
    ASSERT_TRUE(Form);
    Form->Image->SetModified(true);
    Messages->Answers.push_back(mrCancel);
    EXPECT_FALSE(M.close());
    EXPECT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(M.PictureWindows().size(), 1);
    for (const QString& File : { M.StringFilnavn, M.openFilesFilnavn, M.OptFilnavn })
        EXPECT_FALSE(QFileInfo::exists(File)) << File.toStdString();

    // No to the question: the close goes on and writes.
    Messages->Answers.push_back(mrNo);
    EXPECT_TRUE(M.close());
    EXPECT_TRUE(QFileInfo::exists(M.OptFilnavn));
}

TEST_F(MainWindowTest, CloseAsksAboutModifiedPicturesFromLastToFirst)
{
    TMainform& M = Make();
    TVimloform* First = NewPicture(QStringLiteral("first.bmp"));
    TVimloform* Clean = NewPicture(QStringLiteral("clean.bmp"));
    TVimloform* Last = NewPicture(QStringLiteral("last.bmp"));
    ASSERT_TRUE(First && Clean && Last);
    First->Image->SetModified(true);
    Last->Image->SetModified(true);
    Messages->Answers = { mrNo, mrCancel };
    EXPECT_FALSE(M.close());
    ASSERT_EQ(Messages->Requests.size(), 2u);
    EXPECT_TRUE(Messages->Requests[0].Text.contains(QStringLiteral("last.bmp")));
    EXPECT_TRUE(Messages->Requests[1].Text.contains(QStringLiteral("first.bmp")));
    EXPECT_EQ(M.GForm, First) << "each asked window becomes the active one";
}

// ---- services ----

TEST_F(MainWindowTest, FileDeleteGoesToTheWastebasket)
{
    TMainform& M = Make();
    const QString File = Root.Path(QStringLiteral("old.bmp"));
    ASSERT_TRUE(WriteBytes(File, "x"));
    struct
    {
        const char* Name;
        QString Path;
        bool ShellResult;
        bool Expected;
        bool Asked;
    } const Cases[] {
        { "existing file", File, true, true, true },
        { "shell refuses", File, false, false, true },
        { "missing file", Root.Path(QStringLiteral("none.bmp")), true, false, false },
        { "a folder", Root.Path(), true, false, false },
        { "empty name", QString(), true, false, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeShell->Trashed.clear();
        FakeShell->TrashResult = Case.ShellResult;
        EXPECT_EQ(M.FileDeleteRB(Case.Path), Case.Expected);
        EXPECT_EQ(FakeShell->Trashed, Case.Asked ? QStringList { Case.Path } : QStringList {});
    }
    EXPECT_TRUE(Messages->Requests.empty()) << "silent";
}

// A status tip from inside the tool book, an action's hover and InfoHint all land in StatusHint;
// SetStatusXY fills the X and Y panels, each 50 pixels wide.
TEST_F(MainWindowTest, HintsReachTheThirdStatusPanel)
{
    TMainform& M = Make();
    M.show();
    QStatusTipEvent Tip(QStringLiteral("a hint"));
    QApplication::sendEvent(M.topBog->widget(2), &Tip);
    EXPECT_EQ(M.StatusHint->text(), QStringLiteral("a hint"));
    M.Action(QStringLiteral("poAction02"))->hover();
    EXPECT_EQ(M.StatusHint->text(), QStringLiteral("Programmet indrettes efter forudbestemte egenskaber"));
    M.InfoHint(QString());
    EXPECT_EQ(M.StatusHint->text(), QString());
    M.SetStatusXY(QStringLiteral("X: 5"), QStringLiteral("Y: 7"));
    EXPECT_EQ(M.StatusX->text(), QStringLiteral("X: 5"));
    EXPECT_EQ(M.StatusX->width(), 50);
    EXPECT_EQ(M.StatusY->width(), 50);
}

// ---- docking ----

TEST_F(MainWindowTest, PanelsAcceptOnlyTheirWindows)
{
    TMainform& M = Make();
    M.CreateToolWindows();
    // The colour box docks into the dock panel at creation, the picture box into the pictures page.
    EXPECT_TRUE(M.ToolWindows()[1]->Docked());
    EXPECT_GE(M.dropbog->indexOf(M.ToolWindows()[1]), 0);
    EXPECT_EQ(M.dropbog->maximumWidth(), 300);
    EXPECT_GE(M.billedBog->indexOf(M.ToolWindows()[3]), 0) << "picture box";
    EXPECT_GE(M.billedBog->indexOf(M.ToolWindows()[5]), 0) << "cliché box";
    TToolWindow* Tool = M.ToolWindows()[6];
    EXPECT_FALSE(Tool->Docked()) << "the tool properties float without ToolDock";
    EXPECT_FALSE(M.DockWindow(Tool, TDockPanel::dropbog));
    EXPECT_FALSE(M.DockWindow(M.ToolWindows()[1], TDockPanel::billedBog));
    EXPECT_FALSE(M.DockWindow(M.ToolWindows()[0], TDockPanel::dropbogRed));
    M.showToolBox(true);
    EXPECT_TRUE(Tool->Docked());
    EXPECT_GE(M.dropbogRed->indexOf(Tool), 0);
    EXPECT_FALSE(M.dropbogRed->isHidden());
    M.showToolBox(false);
    EXPECT_FALSE(Tool->Docked());
    EXPECT_TRUE(Tool->isWindow());
    EXPECT_LT(M.dropbogRed->indexOf(Tool), 0);
    EXPECT_TRUE(M.topBog->isHidden());
}

// With GalDock the box tabs on the pictures page follow hiding and showing even while that page is
// not shown, and showing a box makes it the page's current widget.
TEST_F(MainWindowTest, DockedBoxesOnAPageNotShownKeepTheirTabsInStep)
{
    TMainform& M = Make();
    M.Opt.GalDock = true;
    M.CreateToolWindows();
    M.show();
    QApplication::processEvents();
    ASSERT_NE(M.topBog->currentIndex(), 3) << "the pictures page is not the one shown";
    const auto TabShown
        = [&M](TToolWindow* Box) { return M.billedBog->isTabVisible(M.billedBog->indexOf(Box)); };
    TToolWindow* PictureBox = M.ToolWindows()[3];
    TToolWindow* ClicheBox = M.ToolWindows()[5];
    EXPECT_TRUE(TabShown(PictureBox)) << "the picture box is always shown at start";
    EXPECT_TRUE(TabShown(ClicheBox)) << "the cliché box is always shown at start";
    PictureBox->HideWindow();
    EXPECT_FALSE(TabShown(PictureBox));
    PictureBox->ShowWindow();
    EXPECT_TRUE(TabShown(PictureBox));
    EXPECT_EQ(M.billedBog->currentWidget(), PictureBox);
}

// Side 0 puts the dock panel left of the MDI area and side 1 right; with both the tool book and
// the tool line at the bottom, the tool line sits between the area and the book, and both bottom
// flags are written to the settings.
TEST_F(MainWindowTest, DockPanelSideAndBookEdges)
{
    TMainform& M = Make();
    M.resize(1000, 800);
    M.show();
    M.SetDockPanelSide(0);
    QApplication::processEvents();
    EXPECT_LT(M.dropbog->mapTo(&M, QPoint()).x(), M.MdiArea()->mapTo(&M, QPoint()).x());
    M.SetDockPanelSide(1);
    QApplication::processEvents();
    EXPECT_GT(M.dropbog->mapTo(&M, QPoint()).x(), M.MdiArea()->mapTo(&M, QPoint()).x());
    M.bogLinje->show();
    M.SetToolBookBottom(true);
    M.SetToolLineBottom(false);
    QApplication::processEvents();
    const auto Top = [&M](QWidget* W) { return W->mapTo(&M, QPoint()).y(); };
    EXPECT_GT(Top(M.topBog), Top(M.MdiArea()));
    EXPECT_LT(Top(M.bogLinje), Top(M.MdiArea()));
    M.SetToolLineBottom(true);
    QApplication::processEvents();
    EXPECT_GT(Top(M.bogLinje), Top(M.MdiArea()));
    EXPECT_LT(Top(M.bogLinje), Top(M.topBog)) << "the tool book keeps the outer edge";
    EXPECT_TRUE(M.WriteFiles());
    const TProgSettings S = ReadProgSettings(M.StringFilnavn);
    EXPECT_TRUE(S.ToolBookBottom);
    EXPECT_TRUE(S.ToolLineBottom);
}

// ---- platform choice ----

TEST(StartPlatform, XcbOnlyOnAnXDisplayWithoutTheUsersChoice)
{
    struct
    {
        const char* Name;
        QByteArray Chosen;
        QByteArray Display;
        QStringList Arguments;
        bool Xcb;
        QByteArray Expected;
    } const Cases[] {
        { "X display", "", ":0", {}, true, "xcb" },
        { "no display", "", "", {}, true, "" },
        { "user chose a platform", "wayland", ":0", {}, true, "" },
        { "platform argument", "", ":0", { "-platform", "offscreen" }, true, "" },
        { "platform argument with =", "", ":0", { "--platform=offscreen" }, true, "" },
        { "no xcb plugin", "", ":0", {}, false, "" },
        { "picture argument", "", ":1", { "/tmp/a.bmp" }, true, "xcb" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(ChoosePlatform(Case.Chosen, Case.Display, Case.Arguments, Case.Xcb), Case.Expected);
    }
}

} // namespace
