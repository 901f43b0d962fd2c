/*
 * Exercises TReopenFilerX as a favourite-folder or favourite-file list linked to a TFavListBox and
 * an optional menu. Entries are caption/path pairs, newest first, kept in memory and written to an
 * item file as alternating caption and path lines ended by CRLF. Inserting and moving change only
 * memory, while deleting saves and refills the list box unless told not to. Each test gets a fresh
 * temporary folder for the item file and its folders, plus a scripted message service that records
 * each message and answers questions from a queue. The free functions FavoriteFolder and
 * FavoriteFolderCaption are checked on their own at the end.
 */
#include "lists/FavDirUnit.h"

#include "platform/Messages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FavouritesTest : public ::testing::Test
{
protected:
    // ASSERT inside SetUp ends the test before any step would write outside a valid temporary
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        auto Service = std::make_unique<TScriptedMessageService>();
        // The raw pointer is taken before the move, since Service is empty afterwards and the
        // scope becomes the owner.
        FMessages = Service.get();
        FScope = std::make_unique<TMessageServiceScope>(std::move(Service));
        FList.SetItemfile(Path("favoritmapper.txt"));
        FList.SetListeBoks(&FBox);
        FBox.resize(150, 100);
    }

    QString Path(const QString& Name) const { return FDir.path() + u'/' + Name; }
    QString Path(const char* Name) const { return Path(QString::fromUtf8(Name)); }

    // EXPECT is used because gtest's ASSERT macros can only be used in functions returning void.
    QString Folder(const char* Name)
    {
        EXPECT_TRUE(QDir().mkpath(Path(Name)));
        return Path(Name);
    }
    // Opening for writing creates an empty file, which is closed when F goes out of scope.
    QString File(const char* Name)
    {
        QFile F(Path(Name));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        return Path(Name);
    }

    // A missing file returns a marker, so "never saved" can be told apart from "saved empty".
    QByteArray ListFile() const
    {
        QFile F(FList.Itemfile());
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
    }
    void WriteListFile(const QByteArray& Data)
    {
        QFile F(FList.Itemfile());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Data);
    }

    // The expected bytes of the file for caption/path pairs of this test's folder.
    QByteArray Pairs(std::initializer_list<const char*> Names) const
    {
        QByteArray Data;
        for (const char* Name : Names)
            Data += QByteArray(Name) + "\r\n" + Path(Name).toUtf8() + "\r\n";
        return Data;
    }

    QStringList Captions() const
    {
        QStringList Result;
        for (const TReopenRec& Entry : FList.Ropen())
            Result.append(Entry.Caption);
        return Result;
    }

    // The click lands 20 by 5 pixels inside the row's rectangle. A double click is sent as a press
    // followed by a double-click event, so callers should expect a single click first.
    void ClickRow(int Row, bool Double = false)
    {
        const TRect R = FBox.ItemRect(Row);
        const QPointF At(R.Left + 20, R.Top + 5);
        QMouseEvent Press(QEvent::MouseButtonPress, At, At, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&FBox, &Press);
        if (Double) {
            QMouseEvent Again(
                QEvent::MouseButtonDblClick, At, At, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&FBox, &Again);
        }
    }

    // FDir is declared first, so it is removed last. FList is declared after FBox, so the list is
    // destroyed before the box it was given.
    QTemporaryDir FDir;
    TScriptedMessageService* FMessages = nullptr;
    std::unique_ptr<TMessageServiceScope> FScope;
    TFavListBox FBox;
    TReopenFilerX FList;
};

void Add(TReopenFilerX& List, const QString& Path, const char* Caption)
{
    List.InsertItem(Path, QString::fromUtf8(Caption));
}

} // namespace

TEST_F(FavouritesTest, TheConstructorSetsTheFolderListsSettings)
{
    // A list made here has no item file, unlike the fixture's list, so the last check shows the
    // constructor's own default.
    const TReopenFilerX List;
    EXPECT_EQ(List.Filantal(), 24);
    EXPECT_EQ(List.Itemtype(), itBibliotek);
    EXPECT_EQ(List.Breaktype(), mbBarBreak);
    EXPECT_EQ(List.BreakNr(), 16);
    EXPECT_EQ(List.DeleteItemCap(), QStringLiteral("Slet alle favorit mapper"));
    EXPECT_EQ(List.DeleteItemHint(), QStringLiteral("Sletter alle aktuelle mapper fra listen"));
    EXPECT_EQ(List.MenuStartNr(), 2);
    EXPECT_TRUE(List.MedMenuStreg());
    EXPECT_TRUE(List.OnlyOneImageIndex());
    EXPECT_TRUE(List.Itemfile().isEmpty());
}

TEST_F(FavouritesTest, InsertsMatchPathsWithoutCaseAndHaveNoCap)
{
    Add(FList, Folder("Ferie"), "Ferie");
    Add(FList, Folder("Sommer"), "Sommer");
    // Path("FERIE") is never created, yet it matches "Ferie" without regard to case. It replaces
    // that entry's caption and moves it to the top, so two entries remain.
    Add(FList, Path("FERIE"), "FERIE"); // the same folder in other letters moves up
    EXPECT_EQ(Captions(), (QStringList { QStringLiteral("FERIE"), QStringLiteral("Sommer") }));
    EXPECT_EQ(FBox.Items(), Captions());

    for (int I = 0; I < 30; ++I)
        FList.InsertItem(Path(QStringLiteral("m%1").arg(I)), "m");
    // Two entries plus thirty gives 32, past Filantal's 24, so inserting enforces no limit.
    EXPECT_EQ(FList.Antal(), 32);
    // Inserting does not save.
    EXPECT_EQ(ListFile(), QByteArray("<missing>"));
}

// In a file list, a missing path, a folder and a name containing a line break are each refused. A
// line break would split the pair in the item file.
TEST_F(FavouritesTest, AFileListTakesOnlyExistingFilesAndNoLineBreaks)
{
    FList.SetItemtype(itFil);
    Add(FList, Path("gone.bmp"), "gone.bmp");
    Add(FList, Folder("mappe"), "mappe");
    Add(FList, File("a\nb.bmp"), "a b.bmp");
    EXPECT_EQ(FList.Antal(), 0);
    Add(FList, File("hus.bmp"), "hus.bmp");
    EXPECT_EQ(Captions(), QStringList { QStringLiteral("hus.bmp") });
}

TEST_F(FavouritesTest, TheFileAfterMovesAndDeletes)
{
    for (const char* Name : { "a", "b", "c", "d" })
        Add(FList, Folder(Name), Name);
    ASSERT_TRUE(FList.GemReopenFiler());
    // Inserting puts the newest first, so the saved order is the reverse of insertion.
    EXPECT_EQ(ListFile(), Pairs({ "d", "c", "b", "a" }));

    // Index 0 cannot move up and index 3 cannot move down. Indexes 4 and -1 are outside the list;
    // all four return false and change nothing.
    EXPECT_FALSE(FList.flytOp(0));
    EXPECT_FALSE(FList.flytOp(4));
    EXPECT_FALSE(FList.flytNed(3));
    EXPECT_FALSE(FList.flytNed(-1));
    // d,c,b,a becomes d,b,c,a. Moving index 0 down then gives b,d,c,a.
    EXPECT_TRUE(FList.flytOp(2)); // b above c
    EXPECT_TRUE(FList.flytNed(0)); // d below b
    // Moves neither save nor refill.
    EXPECT_EQ(ListFile(), Pairs({ "d", "c", "b", "a" }));
    EXPECT_EQ(FBox.Item(0), QStringLiteral("d"));
    ASSERT_TRUE(FList.GemReopenFiler());
    EXPECT_EQ(ListFile(), Pairs({ "b", "d", "c", "a" }));

    // Each delete saves and refills at once.
    FList.DeleteItem(Path("C"));
    EXPECT_EQ(ListFile(), Pairs({ "b", "d", "a" }));
    FList.DeleteItem(TCapNavn { QStringLiteral("D") });
    EXPECT_EQ(ListFile(), Pairs({ "b", "a" }));
    EXPECT_EQ(FBox.Items(), Captions());
    FList.DeleteItem(1);
    EXPECT_EQ(ListFile(), Pairs({ "b" }));

    // Without a match or a valid index nothing changes, not even the file.
    WriteListFile("untouched");
    for (const int Index : { -1, 1, 99 })
        FList.DeleteItem(Index);
    FList.DeleteItem(Path("x"));
    FList.DeleteItem(TCapNavn { QStringLiteral("x") });
    EXPECT_EQ(ListFile(), QByteArray("untouched"));
    EXPECT_EQ(FList.Antal(), 1);

    // Opdater False removes without saving or refilling.
    FList.DeleteItem(Path("b"), false);
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(ListFile(), QByteArray("untouched"));
    // The list box still shows one row, because nothing refilled it.
    EXPECT_EQ(FBox.Count(), 1);

    // An empty list is an empty file.
    FList.DeleteAlleItems();
    EXPECT_EQ(ListFile(), QByteArray());
    EXPECT_EQ(FBox.Count(), 0);
}

TEST_F(FavouritesTest, ClearingAllAsksFirst)
{
    Add(FList, Folder("a"), "a");
    ASSERT_TRUE(FList.GemReopenFiler());
    // Answers are consumed in order. The first call gets Cancel and keeps the list; the second
    // gets Ok and clears it.
    FMessages->Answers = { mrCancel, mrOk };
    FList.SletAlleItems();
    EXPECT_EQ(FList.Antal(), 1);
    EXPECT_EQ(ListFile(), Pairs({ "a" }));
    ASSERT_EQ(FMessages->Requests.size(), 1u);
    EXPECT_EQ(
        FMessages->Requests[0].Text, QStringLiteral("\nSkal alle indførte elementer i listen slettes?"));
    EXPECT_EQ(FMessages->Requests[0].Buttons, mbOkCancel);

    FList.SletAlleItems();
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(ListFile(), QByteArray());
    EXPECT_EQ(FBox.Count(), 0);
}

TEST_F(FavouritesTest, LoadingPairsTheLinesAndFillsTheListBox)
{
    // The odd number of lines leaves "Sommer" without a path line, so it is loaded with an empty
    // path rather than dropped.
    WriteListFile("Ferie\r\n" + Path("Ferie").toUtf8() + "\r\nSommer\r\n");
    ASSERT_TRUE(FList.HentReopenFiler());
    ASSERT_EQ(FList.Antal(), 2);
    EXPECT_EQ(FList.GetFilnavn(0), Path("Ferie"));
    EXPECT_EQ(FList.GetCaption(1), QStringLiteral("Sommer"));
    EXPECT_EQ(FList.GetFilnavn(1), QString());
    EXPECT_EQ(FBox.Items(), Captions());
    // Folder lists mark in clMoneyGreen; the file-list test below expects clSkyBlue.
    EXPECT_EQ(FBox.MarkColor(), clMoneyGreen);

    // A missing file empties the list and the list box.
    QFile::remove(FList.Itemfile());
    // A missing item file still counts as a successful load, of an empty list.
    ASSERT_TRUE(FList.HentReopenFiler());
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(FBox.Count(), 0);
}

TEST_F(FavouritesTest, ClickingARowReportsAMissingFolderAndKeepsTheEntry)
{
    // "here" is added last, so it sits in row 0 and "gone" in row 1. A folder list, unlike a file
    // list, accepts the missing "gone".
    Add(FList, Path("gone"), "gone");
    Add(FList, Folder("here"), "here");
    QStringList Clicks;
    FList.OnListeKlik = [&](TReopenFilerX* Sender, const QString& Cap, const QString& Path) {
        EXPECT_EQ(Sender, &FList);
        Clicks.append(QStringLiteral("klik ") + Cap + u' ' + Path);
    };
    FList.OnDblListeKlik = [&](TReopenFilerX*, const QString& Cap, const QString&) {
        Clicks.append(QStringLiteral("dobbelt ") + Cap);
    };
    ClickRow(0);
    // The double click produces a click from its press and then the double-click callback, giving
    // three entries in all.
    ClickRow(0, true);
    EXPECT_EQ(Clicks,
        (QStringList { QStringLiteral("klik here ") + Path("here"),
            QStringLiteral("klik here ") + Path("here"), QStringLiteral("dobbelt here") }));
    EXPECT_TRUE(FMessages->Requests.empty());

    Clicks.clear();
    ClickRow(1);
    EXPECT_TRUE(Clicks.isEmpty());
    ASSERT_EQ(FMessages->Requests.size(), 1u);
    EXPECT_EQ(FMessages->Requests[0].Text,
        QStringLiteral("Mappen blev ikke fundet.\nSlet eventuelt elementet fra listen."));
    EXPECT_EQ(FMessages->Requests[0].Kind, mkInformation);
    // A missing folder only produces a message; the entry stays, and the message tells the user to
    // delete it.
    EXPECT_EQ(FList.Antal(), 2);
}

TEST_F(FavouritesTest, AFileEntryWithoutAPathReportsTheMissingFile)
{
    FList.SetItemtype(itFil);
    FList.SetItemfile(Path("favoritfiler.txt"));
    // "halv.bmp" has no path line, so its row reports a missing file rather than calling
    // OnListeKlik.
    WriteListFile("hus.bmp\r\n" + File("hus.bmp").toUtf8() + "\r\nhalv.bmp\r\n");
    ASSERT_TRUE(FList.HentReopenFiler());
    EXPECT_EQ(FBox.MarkColor(), clSkyBlue);
    QStringList Clicks;
    FList.OnListeKlik = [&](TReopenFilerX*, const QString& Cap, const QString&) { Clicks.append(Cap); };
    ClickRow(1);
    ClickRow(0);
    EXPECT_EQ(Clicks, QStringList { QStringLiteral("hus.bmp") });
    ASSERT_EQ(FMessages->Requests.size(), 1u);
    EXPECT_EQ(FMessages->Requests[0].Text,
        QStringLiteral("Filen blev ikke fundet.\nSlet eventuelt elementet fra listen."));
}

TEST_F(FavouritesTest, AFailedSaveIsReported)
{
    Add(FList, Folder("a"), "a");
    // The subfolder "none" does not exist, so every save fails. DeleteItem saves at once and
    // reports the failure with the item file's path.
    FList.SetItemfile(Path("none/favoritmapper.txt"));
    FList.DeleteItem(0);
    ASSERT_EQ(FMessages->Requests.size(), 1u);
    EXPECT_TRUE(FMessages->Requests[0].Text.contains(QStringLiteral("none/favoritmapper.txt")));
    QString Error;
    // With an error pointer, the failure comes back as a false result and text, and the test
    // expects no second message.
    EXPECT_FALSE(FList.GemReopenFiler(&Error));
    EXPECT_FALSE(Error.isEmpty());
}

TEST_F(FavouritesTest, TheSubmenuOpensExistingFoldersOnly)
{
    QMenu Menu;
    Menu.addAction(QStringLiteral("Favoritter"));
    Menu.addSeparator();
    FList.SetMainItem(&Menu);
    Add(FList, Path("gone"), "gone");
    Add(FList, Folder("here"), "here");
    FList.MakeMenu();
    // The two existing actions come first, and entries start at MenuStartNr 2. Then come the
    // separator (MedMenuStreg) at 4 and the delete item at 5, so there are 6 actions.
    ASSERT_EQ(Menu.actions().size(), 6);
    EXPECT_EQ(Menu.actions()[5]->text(), QStringLiteral("Slet alle favorit mapper"));
    // OnlyOneImageIndex gives every entry image 0.
    EXPECT_EQ(Menu.actions()[2]->property("ImageIndex").toInt(), 0);
    EXPECT_EQ(Menu.actions()[3]->property("ImageIndex").toInt(), 0);

    QStringList Chosen;
    FList.OnKlik = [&](QAction* Sender, const QString& Cap, const QString& Path) {
        EXPECT_EQ(Sender, Menu.actions()[2]);
        Chosen.append(Cap + u' ' + Path);
    };
    Menu.actions()[2]->trigger();
    // The missing folder's action shows a message and does not call OnKlik, so only "here" is
    // chosen.
    Menu.actions()[3]->trigger();
    EXPECT_EQ(Chosen, QStringList { QStringLiteral("here ") + Path("here") });
    ASSERT_EQ(FMessages->Requests.size(), 1u);
    EXPECT_EQ(FMessages->Requests[0].Text, QStringLiteral("Mappen kunne ikke findes."));

    // Its delete item asks before it clears.
    FMessages->Answers = { mrOk };
    // The delete item asks the same question as SletAlleItems, which adds a second request; the
    // answer Ok clears the list.
    Menu.actions()[5]->trigger();
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(FMessages->Requests.size(), 2u);
}

TEST(FavoriteFolders, TheFolderAndItsCaption)
{
    const struct
    {
        const char* Picture;
        const char* Folder;
        const char* Caption;
    } Cases[] = {
        { "D:\\Ferie\\Sommer\\strand.jpg", "D:\\Ferie\\Sommer", "Sommer" },
        { "D:\\strand.jpg", "D:\\", "D:" },
        { "/home/anna/Billeder/hus.bmp", "/home/anna/Billeder", "Billeder" },
        { "/home/anna//hus.bmp", "/home/anna", "anna" },
        { "/ab/hus.bmp", "/ab", "ab" },
        { "/hus.bmp", "/", "/" },
    };
    for (const auto& Case : Cases) {
        const QString Folder = FavoriteFolder(QString::fromUtf8(Case.Picture));
        EXPECT_EQ(Folder, QString::fromUtf8(Case.Folder)) << Case.Picture;
        EXPECT_EQ(FavoriteFolderCaption(Folder), QString::fromUtf8(Case.Caption)) << Case.Picture;
    }
}
