// The start page: the web search's addresses, the help topic lists and their drawing, the
// "Information" buttons, the help menu entries and the favourites' commands.
#include "app/Information.h"
#include "app/Main.h"
#include "app/OptionsPage.h"
#include "app/VimloUnit.h"
#include "lists/FavDirUnit.h"
#include "lists/FavListBox.h"
#include "picture/ImagePic.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Makes QStrings from the UTF-8 literals, so Danish letters such as ø and å reach Qt intact.
QString U(const char* S)
{
    return QString::fromUtf8(S);
}

// The text becomes one percent-encoded query value: space is %20, + is %2B, & is %26, # is %23 and
// = is %3D, and ø becomes its UTF-8 bytes %C3%B8. Empty text still gives "q=".
TEST(SearchUrl, TheTextIsOneEncodedQueryValue)
{
    const struct
    {
        const char* Text;
        const char* Google;
    } Cases[] = {
        { "røde roser", "https://www.google.com/search?q=r%C3%B8de%20roser" },
        { "C++ R&D #1", "https://www.google.com/search?q=C%2B%2B%20R%26D%20%231" },
        { "a=b", "https://www.google.com/search?q=a%3Db" },
        { "", "https://www.google.com/search?q=" },
    };
    for (const auto& Case : Cases) {
        const QUrl Google = TMainform::SearchUrl(TMainform::ssGoogle, U(Case.Text));
        EXPECT_EQ(Google.toString(QUrl::FullyEncoded), U(Case.Google)) << Case.Text;
        // The service reads back exactly what was typed.
        EXPECT_EQ(QUrlQuery(Google).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), U(Case.Text));
        // For YouTube the test checks only the host, the path and the decoded search_query value.
        const QUrl YouTube = TMainform::SearchUrl(TMainform::ssYouTube, U(Case.Text));
        EXPECT_EQ(YouTube.host(), QStringLiteral("www.youtube.com"));
        EXPECT_EQ(YouTube.path(), QStringLiteral("/results"));
        EXPECT_EQ(QUrlQuery(YouTube).queryItemValue(QStringLiteral("search_query"), QUrl::FullyDecoded),
            U(Case.Text));
    }
}

class StartPageTest : public ::testing::Test
{
protected:
    StartPageTest()
    {
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
    }
    ~StartPageTest() override { Main.reset(); }

    // UpdateActions also runs after the trigger, so tests that read isEnabled next see the state
    // the command left.
    void Run(const char* Name)
    {
        Main->UpdateActions();
        TMainAction* A = Main->Action(U(Name));
        ASSERT_NE(A, nullptr) << Name;
        ASSERT_TRUE(A->isEnabled()) << Name;
        A->trigger();
        Main->UpdateActions();
    }
    bool Enabled(const char* Name)
    {
        Main->UpdateActions();
        return Main->Action(U(Name))->isEnabled();
    }
    // The page the information window was asked for last.
    QString Requested() const { return QFileInfo(Main->informationsForm->Hjemmeside).fileName(); }
    // Reads a pixel of the list's drawn image as a TColor, so it can be compared with the colour
    // constants.
    TColor At(const TFavListBox* Box, int X, int Y) const { return FromQRgb(Box->Screen().pixel(X, Y)); }
    // Sets the row and then calls the click handler directly, as a user's click would after
    // selecting.
    void Click(TFavListBox* Box, int Row)
    {
        Box->SetItemIndex(Row);
        Box->OnClick(Box);
    }

    TMainWindowScope Scope;
    // Scope is declared before Shell, so Scope is already built when this initializer reads
    // Scope.Shell.
    TRecordingShell* Shell = Scope.Shell;
    std::unique_ptr<TMainform> Main;
};

// Both search buttons take their text from findEdit. The recording shell keeps the addresses in
// the order they were opened.
TEST_F(StartPageTest, TheSearchButtonsOpenTheAddressOfTheText)
{
    Main->findEdit->setText(U("C++ R&D #1"));
    Run("googleUrl");
    Run("youtubeUrl");
    EXPECT_EQ(Shell->Urls,
        (QStringList { U("https://www.google.com/search?q=C%2B%2B%20R%26D%20%231"),
            U("https://www.youtube.com/results?search_query=C%2B%2B%20R%26D%20%231") }));
}

// The help list has 13 rows. Row 9 opens its page and fills five subtopics, and each subtopic
// opens the page with its own name plus ".html".
TEST_F(StartPageTest, HelpTopicsOpenTheirPageAndFillTheSubTopics)
{
    ASSERT_EQ(Main->menuBox->Count(), 13);
    Click(Main->menuBox, 9);
    EXPECT_EQ(Requested(), U("Lidt om farver.html"));
    EXPECT_EQ(Main->itemBox->Items(),
        (QStringList { U("Lidt om RGB"), U("Hexadecimal notation"), U("Palette 17"), U("Palette grå"),
            U("Farveovergangs palette") }));
    EXPECT_TRUE(Main->informationsForm->Visible());

    Click(Main->itemBox, 3);
    EXPECT_EQ(Requested(), U("Palette grå.html"));

    // The empty row changes nothing.
    Click(Main->menuBox, 3);
    EXPECT_EQ(Requested(), U("Palette grå.html"));
    EXPECT_EQ(Main->itemBox->Count(), 5);
    EXPECT_EQ(Main->menuBox->ItemIndex(), 9);
}

// Each button selects its row in the help list and shows that row's subtopics. Only "Andre
// funktioner" has any, three of them.
TEST_F(StartPageTest, InformationButtonsOpenTheirTopic)
{
    Main->setItemBox(0);
    ASSERT_EQ(Main->itemBox->Count(), 12);
    const struct
    {
        const char* Button;
        const char* Page;
        int Row;
        int SubTopics;
    } Cases[] = {
        { "infoButton3", "Egenskaber.html", 7, 0 },
        { "infoButton", "Nyt.html", 4, 0 },
        { "infoButton2", "Andre funktioner.html", 5, 3 },
    };
    Main->OptionsPage->EnsureBuilt(); // its button exists once the page has been turned to
    for (const auto& Case : Cases) {
        auto* Button = Main->findChild<QPushButton*>(U(Case.Button));
        ASSERT_NE(Button, nullptr) << Case.Button;
        EXPECT_TRUE(Button->isEnabled()) << Case.Button;
        Button->click();
        EXPECT_EQ(Requested(), U(Case.Page));
        EXPECT_EQ(Main->menuBox->ItemIndex(), Case.Row);
        EXPECT_EQ(Main->itemBox->Count(), Case.SubTopics);
    }
}

// Rows are 19 pixels high. A help row's marker fills x 2 to 17 and y 5 to 14, and the pixels just
// outside it stay background. A silver line runs across the full width on each row's last pixel
// line. The selections are cleared so no highlight covers the colours.
TEST_F(StartPageTest, HelpListsDrawMarkersAndLines)
{
    Main->setItemBox(12);
    Main->menuBox->SetItemIndex(-1);
    Main->itemBox->SetItemIndex(-1);
    const TFavListBox* Menu = Main->menuBox;
    const TColor Back = ColorToRGB(clWindow);
    const struct
    {
        int Row;
        TColor Marker; // the background: none
    } Rows[] = { { 0, clBlue }, { 3, Back }, { 4, clGreen }, { 7, clGreen }, { 8, Back }, { 9, clFuchsia },
        { 12, clFuchsia } };
    for (const auto& R : Rows) {
        const int Top = R.Row * 19;
        EXPECT_EQ(At(Menu, 2, Top + 5), R.Marker) << R.Row;
        EXPECT_EQ(At(Menu, 17, Top + 14), R.Marker) << R.Row;
        EXPECT_EQ(At(Menu, 18, Top + 10), Back) << R.Row;
        EXPECT_EQ(At(Menu, 1, Top + 10), Back) << R.Row;
        EXPECT_EQ(At(Menu, 10, Top + 4), Back) << R.Row;
        EXPECT_EQ(At(Menu, 10, Top + 15), Back) << R.Row;
        EXPECT_EQ(At(Menu, 0, Top + 18), clSilver) << R.Row;
        EXPECT_EQ(At(Menu, Menu->width() - 1, Top + 18), clSilver) << R.Row;
    }
    // setItemBox(12) gives four subtopics. Their red markers are narrower, x 2 to 9, and are drawn
    // under the same silver lines.
    const TFavListBox* Items = Main->itemBox;
    ASSERT_EQ(Items->Count(), 4);
    EXPECT_EQ(At(Items, 2, 5), clRed);
    EXPECT_EQ(At(Items, 9, 14), clRed);
    EXPECT_EQ(At(Items, 10, 10), Back);
    EXPECT_EQ(At(Items, 2, 19 + 5), clRed);
    EXPECT_EQ(At(Items, 5, 18), clSilver);
}

TEST_F(StartPageTest, HelpMenuEntriesOpenTheirPages)
{
    const struct
    {
        const char* Action;
        const char* Page;
    } Cases[] = { { "MVelkommen", "Velkommen.html" }, { "MGenvejstaster", "Genvejstaster.html" },
        { "MPaletteInfo", "Palette.html" } };
    for (const auto& Case : Cases) {
        Run(Case.Action);
        EXPECT_EQ(Requested(), U(Case.Page));
    }
    // The welcome page is on F1 and the shortcut page on F9.
    EXPECT_EQ(Main->Action(U("MVelkommen"))->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Main->Action(U("MGenvejstaster"))->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(StartPageTest, ProgramButtonDropsDownTheProgramMenu)
{
    ASSERT_NE(Main->ProgramButton, nullptr);
    EXPECT_EQ(Main->ProgramButton->menu(), Main->PuProg);
    EXPECT_EQ(Main->ProgramButton->text(), U("Program menu"));
}

// Adding a file favourite needs an active picture that has a file name. Saving the picture gives
// it one, so the command becomes enabled.
TEST_F(StartPageTest, FavouritesTakeTheActivePicturesFileAndFolder)
{
    const QString Folder = Scope.Root.Path(U("Ferie/Sommer"));
    ASSERT_TRUE(QDir().mkpath(Folder));
    EXPECT_FALSE(Enabled("aFavFilInsert"));
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    EXPECT_FALSE(Enabled("aFavFilInsert")) << "a picture without a file";
    const QStringList Files { Folder + U("/strand.bmp"), Folder + U("/hav.bmp") };
    for (const QString& File : Files) {
        ASSERT_TRUE(Form->Image->SaveBitmap(File));
        ASSERT_EQ(Form->Image->Filnavn(), File);
        Run("aFavFilInsert");
    }
    Run("aFavMappeInsert");
    // Favourites show only the file name, with the latest addition first, and only the folder's
    // last part, "Sommer".
    EXPECT_EQ(Main->favfilerListe->Items(), (QStringList { U("hav.bmp"), U("strand.bmp") }));
    EXPECT_EQ(Main->favoritliste->Items(), QStringList { U("Sommer") });

    // Moving down and up keeps the row selected and the file written.
    EXPECT_FALSE(Enabled("aFavFilFlytOp"));
    // The first row cannot move up. Moving it down keeps the moved row selected, now at 1, and the
    // last row cannot move down.
    Main->favfilerListe->SetItemIndex(0);
    EXPECT_FALSE(Enabled("aFavFilFlytOp"));
    Run("aFavFilFlytNed");
    EXPECT_EQ(Main->favfilerListe->Items(), (QStringList { U("strand.bmp"), U("hav.bmp") }));
    EXPECT_EQ(Main->favfilerListe->ItemIndex(), 1);
    EXPECT_FALSE(Enabled("aFavFilFlytNed"));
    // A second reader of the item file finds the new order on disk, stored as full paths.
    TReopenFilerX Reread;
    Reread.SetItemfile(Main->favFiler->Itemfile());
    Reread.HentReopenFiler();
    EXPECT_EQ(Reread.GetFilnavn(0), Files[0]);

    // Open: the file as a picture, the folder in the file manager.
    const int Before = int(Main->PictureWindows().size());
    // Opening a file favourite adds a picture window. Opening a folder favourite passes the folder
    // to the shell's file manager.
    Run("aFavFilOpen");
    EXPECT_EQ(Main->PictureWindows().size(), Before + 1);
    Main->favoritliste->SetItemIndex(0);
    Run("aFavMappeOpen");
    EXPECT_EQ(Shell->Folders, QStringList { Folder });

    // Deleting the only folder empties the list, which disables "delete all".
    Run("aFavMappeDelete");
    EXPECT_EQ(Main->favoritliste->Count(), 0);
    EXPECT_FALSE(Enabled("aFavMappeDelAll"));
}

} // namespace
