/*
 * Tests TReopenFiler, a recent-files list that is saved to a text file and mirrored as actions in
 * a QMenu. The saved file is CRLF lines: the capacity, the count, then a caption and a path for
 * each entry, newest first. RecentListTest gives each test a fresh temporary folder holding the
 * list file, plus helpers to make picture files, read the captions, and save or write the list
 * file. RecentMenuTest adds a menu with two fixed items and sets the list to place its entries
 * after them. The list is changed through InsertItem, DeleteItem and HentReopenFiler, the menu is
 * built by MakeMenu or the menu's aboutToShow, and triggered actions reach OnKlik.
 */
#include "lists/MenuFiler.h"

#include "platform/Graphics.h"
#include "platform/ImageList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecentListTest : public ::testing::Test
{
protected:
    // The list file is set before each test, so Saved and WriteList work on the same file in the
    // new folder.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FList.SetItemfile(Path("MenuItems.txt"));
    }

    QString Path(const QString& Name) const { return FDir.path() + u'/' + Name; }
    QString Path(const char* Name) const { return Path(QString::fromUtf8(Name)); }

    // Makes a picture file and returns its full path.
    QString Picture(const char* Name)
    {
        // The file holds only two bytes. Inserting checks only that a path exists, as the
        // "gone.bmp" case shows, so this is enough.
        const QString FileName = Path(Name);
        QFile File(FileName);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("BM");
        return FileName;
    }

    // The name serves both as the file in the temporary folder and as the entry's caption.
    void Insert(const char* Name) { FList.InsertItem(Picture(Name), QString::fromUtf8(Name)); }

    // The captions, top first.
    QStringList Captions() const
    {
        QStringList Result;
        for (const TReopenRec& Entry : FList.Ropen())
            Result.append(Entry.Caption);
        return Result;
    }

    QByteArray Saved()
    {
        QString Error;
        // Saves through GemReopenFiler and reads the file back. A failed save reports its error
        // text. "<missing>" makes a later comparison fail visibly if the file cannot be read.
        EXPECT_TRUE(FList.GemReopenFiler(&Error)) << Error.toStdString();
        QFile File(FList.Itemfile());
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
    }

    // Replaces the list file with raw bytes, so that HentReopenFiler can be fed any content.
    void WriteList(const QByteArray& Data)
    {
        QFile File(FList.Itemfile());
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }

    QTemporaryDir FDir;
    TReopenFiler FList;
};

QStringList Split(const char* Text)
{
    // An empty text gives an empty list rather than one empty string, which is what QString::split
    // would give; that lets the result match an empty Captions().
    return Text[0] ? QString::fromUtf8(Text).split(u',') : QStringList();
}

} // namespace

TEST_F(RecentListTest, TheNewestFileIsOnTopAndTheFileHoldsCapacityCountAndPairs)
{
    Insert("a.bmp");
    Insert("b.bmp");
    const QString D = FDir.path();
    // The default capacity is 10 and the count is 2. b.bmp, inserted last, comes first, each
    // caption followed by its full path.
    EXPECT_EQ(Saved(), ("10\r\n2\r\nb.bmp\r\n" + D + "/b.bmp\r\na.bmp\r\n" + D + "/a.bmp\r\n").toUtf8());

    // The same path again moves up without changing the count.
    Insert("a.bmp");
    EXPECT_EQ(Captions(), Split("a.bmp,b.bmp"));
    // Moving an entry up changes the saved order as well.
    EXPECT_EQ(Saved(), ("10\r\n2\r\na.bmp\r\n" + D + "/a.bmp\r\nb.bmp\r\n" + D + "/b.bmp\r\n").toUtf8());

    // A file that is not there is ignored, and so is a path that would break the file.
    FList.InsertItem(Path("gone.bmp"), QStringLiteral("gone.bmp"));
    // A file name with a line break, and then a caption with a carriage return, are both refused,
    // so the count stays at 2.
    FList.InsertItem(Picture("ny\nlinje.bmp"), QStringLiteral("ny linje.bmp"));
    FList.InsertItem(Picture("c.bmp"), QStringLiteral("c\r.bmp"));
    EXPECT_EQ(FList.Antal(), 2);
}

TEST_F(RecentListTest, AFullListDropsItsOldestEntry)
{
    // Eleven inserts into a capacity of 10 push out 1.bmp, the oldest.
    for (const char* Name : { "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp", "8.bmp", "9.bmp",
             "10.bmp", "11.bmp" })
        Insert(Name);
    EXPECT_EQ(FList.Antal(), 10);
    EXPECT_EQ(Captions().first(), QStringLiteral("11.bmp"));
    EXPECT_EQ(Captions().last(), QStringLiteral("2.bmp"));

    // Moving an entry of a full list up keeps all ten.
    Insert("5.bmp");
    EXPECT_EQ(FList.Antal(), 10);
    // 5.bmp jumps to the top and the entries that were above it shift down one place. Since
    // nothing is dropped, 2.bmp stays last.
    EXPECT_EQ(Captions().mid(0, 3), Split("5.bmp,11.bmp,10.bmp"));
    EXPECT_EQ(Captions().last(), QStringLiteral("2.bmp"));
}

TEST_F(RecentListTest, PathsMatchWithTheirCase)
{
    // Differently cased names are separate entries, and deleting by "A.BMP" matches neither of
    // them.
    Insert("a.bmp");
    Insert("A.bmp");
    EXPECT_EQ(FList.Antal(), 2);
    FList.DeleteItem(Path("A.BMP"));
    EXPECT_EQ(FList.Antal(), 2);
    FList.DeleteItem(Path("A.bmp"));
    EXPECT_EQ(Captions(), Split("a.bmp"));
}

TEST_F(RecentListTest, OtherEntriesAreNeitherCheckedNorMerged)
{
    // itAndet entries are not checked on disk, so a web address is accepted, and the same one
    // twice gives two entries.
    FList.SetItemtype(itAndet);
    FList.InsertItem(QStringLiteral("https://example.org"), QStringLiteral("Net"));
    FList.InsertItem(QStringLiteral("https://example.org"), QStringLiteral("Net"));
    EXPECT_EQ(FList.Antal(), 2);
}

TEST_F(RecentListTest, ACapacityOfZeroKeepsTheListEmpty)
{
    // The capacity is 0 and the count is 0.
    WriteList("0\r\n0\r\n");
    ASSERT_TRUE(FList.HentReopenFiler());
    EXPECT_EQ(FList.Filantal(), 0);
    Insert("a.bmp");
    Insert("b.bmp");
    // Every insert is dropped, and saving writes back the same two lines.
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(Saved(), QByteArray("0\r\n0\r\n"));
}

TEST_F(RecentListTest, DeletingByPathCaptionAndIndex)
{
    for (const char* Name : { "a.bmp", "b.bmp", "c.bmp", "d.bmp" })
        Insert(Name);
    // TCapNavn makes DeleteItem match by caption instead of by path.
    FList.DeleteItem(TCapNavn { QStringLiteral("C.BMP") }); // captions match with their case too
    EXPECT_EQ(FList.Antal(), 4);
    FList.DeleteItem(TCapNavn { QStringLiteral("c.bmp") });
    EXPECT_EQ(Captions(), Split("d.bmp,b.bmp,a.bmp"));
    // After one deletion three entries remain, so −1, 3 and 1000 are all out of range and are
    // ignored.
    for (const int Index : { -1, 3, 1000 })
        FList.DeleteItem(Index);
    EXPECT_EQ(FList.Antal(), 3);
    // Index 2 is a.bmp in the order d, b, a. Deleting d.bmp by path then leaves only b.bmp.
    FList.DeleteItem(2);
    FList.DeleteItem(Path("d.bmp"));
    EXPECT_EQ(Captions(), Split("b.bmp"));
    const QString D = FDir.path();
    EXPECT_EQ(Saved(), ("10\r\n1\r\nb.bmp\r\n" + D + "/b.bmp\r\n").toUtf8());
    FList.DeleteAllItems();
    // Emptying the list keeps the capacity and writes a count of 0.
    EXPECT_EQ(Saved(), QByteArray("10\r\n0\r\n"));
}

TEST_F(RecentListTest, LoadingReadsTheCompleteEntriesTheFileHolds)
{
    // Each case gives the file's bytes, the capacity expected after loading, and the captions
    // expected, comma-separated.
    const struct
    {
        const char* Name;
        QByteArray Data;
        int Filantal;
        const char* Captions;
    } Cases[] = {
        { "a whole file", "5\r\n2\r\nx\r\n/x\r\ny\r\n/y\r\n", 5, "x,y" },
        { "LF and a mark",
            "\xEF\xBB\xBF"
            "5\n1\nx\n/x\n",
            5, "x" },
        { "empty", "", 10, "" },
        { "one line", "5\r\n", 10, "" },
        { "capacity no number", "fem\r\n1\r\nx\r\n/x\r\n", 10, "" },
        { "negative capacity", "-3\r\n1\r\nx\r\n/x\r\n", 10, "" },
        { "count no number", "5\r\nen\r\nx\r\n/x\r\n", 5, "" },
        { "negative count", "5\r\n-1\r\nx\r\n/x\r\n", 5, "" },
        { "a path missing", "5\r\n3\r\nx\r\n/x\r\ny\r\n/y\r\nz\r\n", 5, "x,y" },
        { "a count far too large", "5\r\n2000000000\r\nx\r\n/x\r\n", 5, "x" },
        { "more than the capacity", "2\r\n3\r\nx\r\n/x\r\ny\r\n/y\r\nz\r\n/z\r\n", 2, "x,y" },
    };
    for (const auto& Case : Cases) {
        WriteList(Case.Data);
        // The capacity is set to 7 before each load. A case expecting 10 therefore shows that an
        // unreadable or negative capacity resets it to 10 instead of keeping 7. A bad or negative
        // count keeps the capacity read but loads no entries. Loading stops at the last complete
        // pair or at the capacity, whichever comes first.
        FList.SetFilantal(7);
        EXPECT_TRUE(FList.HentReopenFiler()) << Case.Name;
        EXPECT_EQ(FList.Filantal(), Case.Filantal) << Case.Name;
        EXPECT_EQ(Captions(), Split(Case.Captions)) << Case.Name;
    }
    WriteList("5\r\n2\r\nx\r\n/x\r\ny\r\n/y\r\n");
    ASSERT_TRUE(FList.HentReopenFiler());
    // Entries are indexed from 0 in file order. Indexes outside 0 to 1 give an empty string.
    EXPECT_EQ(FList.GetCaption(1), QStringLiteral("y"));
    EXPECT_EQ(FList.GetFilnavn(1), QStringLiteral("/y"));
    EXPECT_EQ(FList.GetCaption(2), QString());
    EXPECT_EQ(FList.GetCaption(-1), QString());

    // Without a file the list is empty and keeps its capacity.
    QFile::remove(FList.Itemfile());
    // Setting 7 first shows that a missing file leaves the capacity untouched.
    FList.SetFilantal(7);
    EXPECT_TRUE(FList.HentReopenFiler());
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(FList.Filantal(), 7);
}

TEST_F(RecentListTest, SavingFailuresAndTheListFile)
{
    Insert("a.bmp");
    // The folder "none" does not exist, so the save fails and fills Error.
    FList.SetItemfile(Path("none/MenuItems.txt"));
    QString Error;
    EXPECT_FALSE(FList.GemReopenFiler(&Error));
    EXPECT_FALSE(Error.isEmpty());

    // Without a file name nothing is written, and that is no failure.
    FList.SetItemfile(QString());
    EXPECT_TRUE(FList.GemReopenFiler(&Error));

    FList.SetItemfile(Path("MenuItems.txt"));
    // The file is written first, so that DeleteItemFile has a file to remove. Deleting it also
    // empties the list and clears the file name.
    Saved();
    EXPECT_TRUE(FList.DeleteItemFile());
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_TRUE(FList.Itemfile().isEmpty());
    EXPECT_FALSE(QFile::exists(Path("MenuItems.txt")));
}

// The menu starts with "Filliste" and a separator. MenuStartNr 2 puts the entries after those two
// items. Image indexes count from 100. A separator and the "Fjern liste" item with its hint follow
// the entries.
class RecentMenuTest : public RecentListTest
{
protected:
    void SetUp() override
    {
        RecentListTest::SetUp();
        FMenu.addAction(QStringLiteral("Filliste"));
        FMenu.addSeparator();
        FList.SetMainItem(&FMenu);
        FList.SetMenuStartNr(2);
        FList.SetImageStartNr(100);
        FList.SetMedMenuStreg(true);
        FList.SetDeleteItemCap(QStringLiteral("Fjern liste"));
        FList.SetDeleteItemHint(QStringLiteral("Herved påbegyndes en ny liste"));
    }

    // The menu's items: a caption, or "-" for a separator.
    QStringList Items() const
    {
        QStringList Result;
        for (QAction* Item : FMenu.actions())
            Result.append(Item->isSeparator() ? QStringLiteral("-") : Item->text());
        return Result;
    }

    // Reads a dynamic property that MakeMenu sets on the action at Position, such as "ImageIndex"
    // or "Break".
    QVariant Property(int Position, const char* Name) const
    {
        return FMenu.actions()[Position]->property(Name);
    }

    QMenu FMenu;
};

TEST_F(RecentMenuTest, TheSubmenuListsTheEntriesAfterItsFixedItems)
{
    Insert("a.bmp");
    Insert("Tom&Jerry.bmp");
    FList.MakeMenu(-1);
    FList.MakeMenu(-1); // a rebuild replaces, never adds
    // The two fixed items come first, then the entries newest first, then the separator and the
    // delete item. The & in the caption is doubled so it shows as text rather than marking a
    // shortcut key.
    EXPECT_EQ(Items(), Split("Filliste,-,Tom&&Jerry.bmp,a.bmp,-,Fjern liste"));
    // An entry's status tip is its full path. Its image index is ImageStartNr plus its place in
    // the list: 100, then 101.
    EXPECT_EQ(FMenu.actions()[2]->statusTip(), Path("Tom&Jerry.bmp"));
    EXPECT_EQ(FMenu.actions()[5]->statusTip(), QStringLiteral("Herved påbegyndes en ny liste"));
    EXPECT_EQ(Property(2, "ImageIndex").toInt(), 100);
    EXPECT_EQ(Property(3, "ImageIndex").toInt(), 101);

    // With one image index set, every entry gets ImageStartNr, 100. A MakeMenu argument other than
    // −1, here 7, replaces it for every entry.
    FList.SetOnlyOneImageIndex(true);
    FList.MakeMenu(-1);
    EXPECT_EQ(Property(3, "ImageIndex").toInt(), 100);
    FList.MakeMenu(7);
    EXPECT_EQ(Property(2, "ImageIndex").toInt(), 7);
    EXPECT_EQ(Property(3, "ImageIndex").toInt(), 7);
}

TEST_F(RecentMenuTest, AnEmptyListShowsOnlyTheFixedItems)
{
    Insert("a.bmp");
    FList.MakeMenu(-1);
    // DeleteAllItems removes the entry items by itself, without a new MakeMenu.
    FList.DeleteAllItems();
    EXPECT_EQ(Items(), Split("Filliste,-"));
    FList.MakeMenu(-1);
    EXPECT_EQ(Items(), Split("Filliste,-"));
}

TEST_F(RecentMenuTest, TheMenuIsRebuiltWhenItOpensAndStopsAtADeadEntry)
{
    // The second entry has an empty path. Loading does not touch the menu; aboutToShow builds it
    // and stops at that entry, so z never appears.
    WriteList("10\r\n3\r\nx\r\n/x\r\ndead\r\n\r\nz\r\n/z\r\n");
    ASSERT_TRUE(FList.HentReopenFiler());
    EXPECT_EQ(Items(), Split("Filliste,-"));
    Q_EMIT FMenu.aboutToShow();
    EXPECT_EQ(Items(), Split("Filliste,-,x,-,Fjern liste"));

    // Without the separator and the delete item only the entries follow.
    FList.SetMedMenuStreg(false);
    FList.SetDeleteItemCap(QString());
    Q_EMIT FMenu.aboutToShow();
    EXPECT_EQ(Items(), Split("Filliste,-,x"));
}

TEST_F(RecentMenuTest, ColumnsBreakEveryBreakNrItems)
{
    FList.SetMenuStartNr(0);
    FMenu.clear();
    // With BreakNr 2, items 2 and 4 each have a multiple of two items before them and get
    // mbBarBreak. The separator at 3 gets none.
    FList.SetBreakNr(2);
    FList.SetBreaktype(mbBarBreak);
    for (const char* Name : { "a.bmp", "b.bmp", "c.bmp" })
        Insert(Name);
    FList.MakeMenu(-1);
    // Items: c, b, a, separator, delete item; a break wherever two items stand before.
    ASSERT_EQ(FMenu.actions().size(), 5);
    const int Expected[] = { mbNone, mbNone, mbBarBreak, mbNone, mbBarBreak };
    for (int I = 0; I < 5; ++I)
        EXPECT_EQ(Property(I, "Break").toInt(), Expected[I]) << I;
}

TEST_F(RecentMenuTest, ItemsTakeTheirIconsFromTheImageList)
{
    // Two red images fill indexes 0 and 1. With ImageStartNr 1, b.bmp (on top) gets image 1 and
    // a.bmp gets image 2, which the list does not have.
    TImageList Images(4, 4);
    TBitmap Red(4, 4);
    Red.Canvas().Brush().SetColor(clRed);
    Red.Canvas().FillRect(Rect(0, 0, 4, 4));
    for (int I = 0; I < 2; ++I)
        Images.Add(Red);
    FList.SetImages(&Images);
    FList.SetImageStartNr(1);
    Insert("a.bmp");
    Insert("b.bmp");
    FList.MakeMenu(-1);
    const QImage Icon = FMenu.actions()[2]->icon().pixmap(4, 4).toImage();
    ASSERT_FALSE(Icon.isNull());
    EXPECT_EQ(FromQRgb(Icon.pixel(1, 1)), clRed);
    EXPECT_TRUE(FMenu.actions()[3]->icon().isNull()); // image 2 is not in the list
}

TEST_F(RecentMenuTest, ChoosingAnEntryHandsOnItsPathAndDropsADeadOne)
{
    Insert("a.bmp");
    Insert("b.bmp");
    QStringList Received;
    FList.OnKlik = [&](QAction* Sender, const QString& Filnavn) {
        EXPECT_NE(Sender, nullptr);
        Received.append(Filnavn);
    };
    Q_EMIT FMenu.aboutToShow();
    // Action 2 is b.bmp and action 3 is a.bmp. Choosing a live entry hands its path to OnKlik and
    // leaves the list unchanged.
    FMenu.actions()[3]->trigger(); // a.bmp
    EXPECT_EQ(Received, QStringList { Path("a.bmp") });
    EXPECT_EQ(FList.Antal(), 2);

    ASSERT_TRUE(QFile::remove(Path("b.bmp")));
    // b.bmp is now missing from disk, so choosing it hands OnKlik an empty path and removes the
    // entry.
    FMenu.actions()[2]->trigger();
    EXPECT_EQ(Received.last(), QString());
    EXPECT_EQ(Captions(), Split("a.bmp"));

    // The delete item empties the list and its menu.
    Q_EMIT FMenu.aboutToShow();
    EXPECT_EQ(Items(), Split("Filliste,-,a.bmp,-,Fjern liste"));
    // Action 2 is a.bmp, 3 the separator and 4 the "Fjern liste" item.
    FMenu.actions()[4]->trigger();
    EXPECT_EQ(FList.Antal(), 0);
    EXPECT_EQ(Items(), Split("Filliste,-"));
}

TEST_F(RecentMenuTest, AHandlerThatChangesTheListIsSafe)
{
    Insert("a.bmp");
    Insert("b.bmp");
    // Action 3 is a.bmp, whose file is now gone, so triggering it meets a dead entry and reaches a
    // handler that clears the list while the menu is still in use.
    ASSERT_TRUE(QFile::remove(Path("a.bmp")));
    // The handler empties the list, as "Fjern liste" from elsewhere would.
    FList.OnKlik = [&](QAction*, const QString&) { FList.DeleteAllItems(); };
    Q_EMIT FMenu.aboutToShow();
    QAction* Item = FMenu.actions()[3];
    Item->trigger();
    EXPECT_EQ(FList.Antal(), 0);
    // An item that outlived its entry does nothing.
    Item->trigger();
    EXPECT_EQ(FList.Antal(), 0);
}
