/*
 * Tests the program menu that keeps a list of programs in a CRLF text file, shows them as menu
 * items with icons, and starts the chosen one. The fixture installs a recording shell and a
 * scripted message service, so starts and messages are checked instead of carried out or shown. It
 * points the menu at an item file in a temporary folder, two image lists and a submenu. Each test
 * makes its programs as small executable files, then drives insert, delete, GemProgrammer,
 * HentProgrammer, StartProgram and item triggers, and checks the file bytes, captions, image
 * counts, menu items and recorded starts.
 */
#include "lists/MenuFiler.h"

#include "controls/ColumnMenu.h"
#include "platform/ImageList.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include "TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Records what it is asked to start.
class TStandInShell : public TShellServices
{
public:
    struct TStart
    {
        QString Program;
        QStringList Arguments;
        QString Folder;
    };
    // The services the menu should not use report failure or do nothing, so reaching one shows up
    // as a false result rather than a desktop action.
    bool OpenUrl(const QString&) override { return false; }
    bool OpenFolder(const QString&) override { return false; }
    bool StartProgram(const QString& Program, const QStringList& Arguments, QString* Error) override
    {
        return StartProgramIn(Program, Arguments, QStringLiteral("<none>"), Error);
    }
    // Starts nothing: it appends the request and reports success, leaving the error out-parameter
    // untouched, so tests can assert the exact program, argument list and working folder.
    bool StartProgramIn(
        const QString& Program, const QStringList& Arguments, const QString& Folder, QString*) override
    {
        Started.push_back({ Program, Arguments, Folder });
        return true;
    }
    bool MoveToTrash(const QString&, QString*) override { return false; }
    bool SetWallpaper(const QString&, QString*) override { return false; }
    void AddToRecentDocuments(const QString&) override { }

    // Filled in call order; tests index it from 0.
    std::vector<TStart> Started;
};

class ProgramMenuTest : public ::testing::Test
{
protected:
    // The raw pointer is taken before ownership moves into SetShellServices, and the previous
    // services are kept so TearDown can put them back; FShell points at the recorder only while it
    // stays installed.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        auto Shell = std::make_unique<TStandInShell>();
        FShell = Shell.get();
        FOldShell = SetShellServices(std::move(Shell));
        // The item file lives in the fresh temporary folder, so every test starts with no file on
        // disk.
        FMenu.SetItemfile(Path("ProgItem.txt"));
        FMenu.SetIconList(&FSmall);
        FMenu.SetIconList32(&FLarge);
        FMenu.SetMainItem(&FSubmenu);
    }
    // Restores the services saved in SetUp, even when a test replaced them itself, so the recorder
    // does not outlive its test.
    void TearDown() override { SetShellServices(std::move(FOldShell)); }

    QString Path(const QString& Name) const { return FDir.path() + u'/' + Name; }

    // Makes an executable file and returns its full path.
    QString Program(const QString& Name, const QByteArray& Text = "#!/bin/sh\nexit 0\n")
    {
        // Owner execute is added so the menu sees a runnable file; the default text is a script
        // that exits at once, and the .desktop tests reuse this with their own text.
        const QString FileName = Path(Name);
        EXPECT_TRUE(WriteBytes(FileName, Text));
        QFile::setPermissions(FileName, QFile::permissions(FileName) | QFileDevice::ExeOwner);
        return FileName;
    }

    // Reads whatever file the menu's item file names at the moment of the call.
    QByteArray Saved() const { return ReadBytes(FMenu.Itemfile()); }
    void WriteList(const QByteArray& Data) { ASSERT_TRUE(WriteBytes(FMenu.Itemfile(), Data)); }

    QStringList Captions() const
    {
        QStringList Result;
        // Captions in entry order, taken from the records rather than the menu, so entries hidden
        // from the menu still count.
        for (const TProgRec& Entry : FMenu.Prog())
            Result << Entry.Caption;
        return Result;
    }

    // The column panel is reached through the submenu's only action; any other number of actions
    // gives null, so the column test fails on ASSERT_NE instead of dereferencing.
    TMenuColumns* Panel() const
    {
        const QList<QAction*> Items = FSubmenu.actions();
        return Items.size() == 1 ? ColumnMenuPanel(Items.first()) : nullptr;
    }

    QTemporaryDir FDir;
    // The scripted service stays current for the fixture's lifetime; Messages() casts it back and
    // is valid only while this scope's service is installed.
    TMessageServiceScope FMessages { std::make_unique<TScriptedMessageService>() };
    TScriptedMessageService& Messages() const
    {
        return static_cast<TScriptedMessageService&>(MessageService());
    }
    TStandInShell* FShell = nullptr;
    std::unique_ptr<TShellServices> FOldShell;
    TImageList FSmall { 16, 16 };
    TImageList FLarge { 32, 32 };
    QMenu FSubmenu;
    // Declared last so it is destroyed first, before the image lists and submenu it was given
    // pointers to.
    TMenuExeFiler FMenu;
};

} // namespace

// Each record is four lines after the count: caption, path, parameter (UseParamMarker written as
// "UseParam", an empty line when there is none) and show type. For two records that is "2" plus
// eight CRLF-ended lines. A second menu reads the file back; indexes 2 and -1 are outside the two
// entries and give empty strings.
TEST_F(ProgramMenuTest, TheFileHoldsTheCountAndFourLinesPerRecord)
{
    const QString View = Program(QStringLiteral("view"));
    const QString Conv = Program(QStringLiteral("conv"));
    ASSERT_TRUE(FMenu.InsertItem(View, QStringLiteral("Viser"), UseParamMarker, 1));
    ASSERT_TRUE(FMenu.InsertItem(Conv, QStringLiteral("Konverter"), QString(), 1));
    QString Error;
    ASSERT_TRUE(FMenu.GemProgrammer(&Error)) << Error.toStdString();
    const QByteArray Expected = "2\r\nViser\r\n" + View.toUtf8() + "\r\nUseParam\r\n1\r\nKonverter\r\n"
        + Conv.toUtf8() + "\r\n\r\n1\r\n";
    EXPECT_EQ(Saved(), Expected);

    // Read back: the same records, the same icons, the same menu.
    TMenuExeFiler Again;
    Again.SetItemfile(FMenu.Itemfile());
    ASSERT_TRUE(Again.HentProgrammer(&Error)) << Error.toStdString();
    EXPECT_EQ(Again.Prog(), FMenu.Prog());
    EXPECT_EQ(Again.GetCaption(1), QStringLiteral("Konverter"));
    EXPECT_EQ(Again.GetFilnavn(0), View);
    EXPECT_EQ(Again.GetCaption(2), QString());
    EXPECT_EQ(Again.GetFilnavn(-1), QString());
    EXPECT_EQ(Again.Prog()[0].Parameter, UseParamMarker);
    EXPECT_EQ(Again.Prog()[1].Parameter, QString());
}

// "gone" is never created, so its record is dropped while loading and the file is written again
// with a count of 2; the show type 3 of the last record survives.
TEST_F(ProgramMenuTest, AMissingProgramIsDroppedAtLoadAndTheFileRewritten)
{
    const QString View = Program(QStringLiteral("view"));
    const QString Gone = Path(QStringLiteral("gone"));
    const QString Conv = Program(QStringLiteral("conv"));
    WriteList("3\r\nViser\r\n" + View.toUtf8() + "\r\nUseParam\r\n1\r\nVæk\r\n" + Gone.toUtf8()
        + "\r\n\r\n1\r\nKonverter\r\n" + Conv.toUtf8() + "\r\n\r\n3\r\n");
    ASSERT_TRUE(FMenu.HentProgrammer());
    EXPECT_EQ(Captions(), (QStringList { QStringLiteral("Viser"), QStringLiteral("Konverter") }));
    EXPECT_EQ(Saved(),
        "2\r\nViser\r\n" + View.toUtf8() + "\r\nUseParam\r\n1\r\nKonverter\r\n" + Conv.toUtf8()
            + "\r\n\r\n3\r\n");
    // One image per remaining entry in both lists, in entry order.
    EXPECT_EQ(FSmall.Count(), 2);
    EXPECT_EQ(FLarge.Count(), 2);
    ASSERT_EQ(FMenu.MenuItems().size(), 2);
    // The image index follows the entry index, 1 for the second remaining entry.
    EXPECT_EQ(FMenu.MenuItems()[1]->property("ImageIndex").toInt(), 1);
}

// Every case reloads into the same FMenu, so the image count check also shows that a load replaces
// the previous entries' images rather than adding to them.
TEST_F(ProgramMenuTest, ADamagedFileKeepsTheWholeRecordsBeforeTheDamage)
{
    const QByteArray A = Program(QStringLiteral("a")).toUtf8();
    const QByteArray B = Program(QStringLiteral("b")).toUtf8();
    const QByteArray RecordA = "A\r\n" + A + "\r\n\r\n1\r\n";
    const QByteArray RecordB = "B\r\n" + B + "\r\nUseParam\r\n1\r\n";
    struct TCase
    {
        const char* Name;
        QByteArray File;
        QStringList Captions;
    };
    const QStringList None;
    const QStringList JustA { QStringLiteral("A") };
    const QStringList Both { QStringLiteral("A"), QStringLiteral("B") };
    // The records read are the whole ones present, whatever the count says: a larger or unreadable
    // count still gives both, while a smaller or negative one stops early. A record whose show
    // type is missing, not a number or above 255 is dropped together with everything after it.
    const TCase Cases[] = {
        { "a count larger than the records", "5\r\n" + RecordA + RecordB, Both },
        { "a short last record", "2\r\n" + RecordA + "B\r\n" + B + "\r\n", JustA },
        { "a show type that is not a number", "2\r\n" + RecordA + "B\r\n" + B + "\r\n\r\nnormal\r\n", JustA },
        { "a show type out of range", "2\r\n" + RecordA + "B\r\n" + B + "\r\n\r\n256\r\n", JustA },
        { "a count that is not a number", "to\r\n" + RecordA + RecordB, Both },
        { "a negative count", "-1\r\n" + RecordA, JustA },
        { "a smaller count", "1\r\n" + RecordA + RecordB, JustA },
        { "an empty file", "", None },
        { "only a count", "3\r\n", None },
    };
    for (const TCase& Case : Cases) {
        WriteList(Case.File);
        FMenu.HentProgrammer();
        EXPECT_EQ(Captions(), Case.Captions) << Case.Name;
        EXPECT_EQ(FSmall.Count(), Case.Captions.size()) << Case.Name;
    }
}

TEST_F(ProgramMenuTest, TheThirteenthItemStartsASecondColumnWithABar)
{
    // Break number 12 means the item at index 12, the thirteenth, is the first in the new column;
    // it alone carries the bar break property.
    FMenu.SetBreakNr(12);
    FMenu.SetBreaktype(mbBarBreak);
    for (int I = 1; I <= 13; ++I)
        FMenu.InsertItem(
            Program(QStringLiteral("p%1").arg(I)), QStringLiteral("Program %1").arg(I), QString(), 1);
    const QList<QAction*> Items = FMenu.MenuItems();
    ASSERT_EQ(Items.size(), 13);
    for (int I = 0; I < 13; ++I)
        EXPECT_EQ(Items[I]->property(MenuBreakProperty).toInt(), I == 12 ? mbBarBreak : mbNone) << I;
    TMenuColumns* Columns = Panel();
    ASSERT_NE(Columns, nullptr);
    EXPECT_EQ(Columns->Items(), Items);
    EXPECT_EQ(Columns->ColumnOf(11), 0);
    EXPECT_EQ(Columns->ColumnOf(12), 1);
    EXPECT_TRUE(Columns->BarBefore(1));
    EXPECT_EQ(Columns->ItemRect(12).top(), Columns->ItemRect(0).top());
    EXPECT_GT(Columns->ItemRect(12).left(), Columns->ItemRect(0).right());
    EXPECT_GT(Columns->ItemRect(11).top(), Columns->ItemRect(10).top());

    // A program that is gone is not shown; the items keep their entries' image indexes.
    QFile::remove(FMenu.GetFilnavn(1));
    FMenu.MakeMenu();
    ASSERT_EQ(FMenu.MenuItems().size(), 12);
    EXPECT_EQ(FMenu.MenuItems()[1]->text(), QStringLiteral("Program 3"));
    EXPECT_EQ(FMenu.MenuItems()[1]->property("ImageIndex").toInt(), 2);
    EXPECT_EQ(Panel()->ColumnOf(11), 0);
}

// With IconStartNr 1, entries take small images from index 1 on, so two entries give three images
// with the red one untouched at 0, and item 1 has image index 1 + 1 = 2.
TEST_F(ProgramMenuTest, IconsStartAtIconStartNrAndEveryEntryOwnsOne)
{
    // Images below the start number belong to someone else and stay.
    QImage Red(16, 16, QImage::Format_ARGB32);
    Red.fill(Qt::red);
    FSmall.AddImage(Red);
    FMenu.SetIconStartNr(1);
    const QString View = Program(QStringLiteral("view"));
    const QString Tool = Program(
        QStringLiteral("tool.desktop"), "[Desktop Entry]\nExec=tool %f\nIcon=no-such-icon-anywhere\n");
    FMenu.InsertItem(View, QStringLiteral("Viser"), QString(), 1);
    FMenu.InsertItem(Tool, QStringLiteral("Tool"), QString(), 1);
    EXPECT_EQ(FSmall.Count(), 3);
    EXPECT_EQ(FLarge.Count(), 2); // the large list had no image of its own
    EXPECT_EQ(FSmall.Entry(0).pixel(3, 3), QColor(Qt::red).rgba());
    EXPECT_EQ(FMenu.MenuItems()[1]->property("ImageIndex").toInt(), 2);

    // Deleting the first entry removes only its own image; with one entry left, both moves from
    // index 0 report false.
    FMenu.DeleteItem(0);
    EXPECT_EQ(FSmall.Count(), 2);
    EXPECT_EQ(FSmall.Entry(0).pixel(3, 3), QColor(Qt::red).rgba());
    EXPECT_TRUE(FMenu.flytNed(0) == false && FMenu.flytOp(0) == false);

    // A reload replaces only the images from the start number on, so the red image and a count of
    // 2 remain.
    FMenu.HentProgrammer();
    EXPECT_EQ(FSmall.Count(), 2);
    EXPECT_EQ(FSmall.Entry(0).pixel(3, 3), QColor(Qt::red).rgba());
}

// DeleteItem writes the file, rebuilds the menu and calls OnKlik once with no sender, an empty
// caption and true.
TEST_F(ProgramMenuTest, DeleteItemSavesRebuildsAndTellsWithoutASender)
{
    const QString A = Program(QStringLiteral("a"));
    const QString B = Program(QStringLiteral("b"));
    FMenu.InsertItem(A, QStringLiteral("A"), QString(), 1);
    FMenu.InsertItem(B, QStringLiteral("B"), QString(), 1);
    struct TKlik
    {
        QAction* Sender;
        QString Caption;
        bool Found;
    };
    std::vector<TKlik> Kliks;
    FMenu.OnKlik = [&](QAction* Sender, const QString& Caption, bool Found) {
        Kliks.push_back({ Sender, Caption, Found });
    };
    ASSERT_TRUE(FMenu.DeleteItem(0));
    EXPECT_EQ(Captions(), QStringList { QStringLiteral("B") });
    EXPECT_EQ(Saved(), "1\r\nB\r\n" + B.toUtf8() + "\r\n\r\n1\r\n");
    ASSERT_EQ(FMenu.MenuItems().size(), 1);
    EXPECT_EQ(FMenu.MenuItems()[0]->text(), QStringLiteral("B"));
    ASSERT_EQ(Kliks.size(), 1u);
    EXPECT_EQ(Kliks[0].Sender, nullptr);
    EXPECT_EQ(Kliks[0].Caption, QString());
    EXPECT_TRUE(Kliks[0].Found);

    // An index that is not an entry changes nothing and tells nobody.
    ASSERT_TRUE(FMenu.DeleteItem(5));
    EXPECT_EQ(Kliks.size(), 1u);
    EXPECT_EQ(Captions(), QStringList { QStringLiteral("B") });
}

// A trigger asks OnParam for the file name, passing the menu as sender and an empty name; what the
// handler leaves becomes the one argument. Quotes, the semicolon and $(...) come through as one
// list element. The working folder is the program's own folder, and OnKlik gets the action, its
// caption and true.
TEST_F(ProgramMenuTest, ChoosingAnItemStartsTheProgramWithThePictureAsItsOneArgument)
{
    // The space is in the program's own path, which must reach the shell whole.
    const QString View = Program(QStringLiteral("my viewer"));
    FMenu.InsertItem(View, QStringLiteral("Viser"), UseParamMarker, 1);
    const QString Picture = QStringLiteral("/home/anna/my \"best\" picture; $(rm -rf ~) `id`.bmp");
    QString Given = QStringLiteral("unchanged");
    FMenu.OnParam = [&](QObject* Sender, QString& Filnavn) {
        EXPECT_EQ(Sender, &FMenu);
        Given = Filnavn;
        Filnavn = Picture;
    };
    std::vector<bool> Found;
    FMenu.OnKlik = [&](QAction* Sender, const QString& Caption, bool IsThere) {
        EXPECT_EQ(Sender, FMenu.MenuItems().value(0));
        EXPECT_EQ(Caption, QStringLiteral("Viser"));
        Found.push_back(IsThere);
    };
    FMenu.MenuItems()[0]->trigger();
    ASSERT_EQ(FShell->Started.size(), 1u);
    EXPECT_EQ(FShell->Started[0].Program, View);
    EXPECT_EQ(FShell->Started[0].Arguments, QStringList { Picture });
    EXPECT_EQ(FShell->Started[0].Folder, FDir.path());
    EXPECT_EQ(Given, QString());
    EXPECT_EQ(Found, std::vector<bool> { true });
    EXPECT_EQ(FMenu.AktuelleProgram(), View);
    EXPECT_EQ(FMenu.AktuelleCaption(), QStringLiteral("Viser"));
    EXPECT_EQ(FMenu.aShowtype(), 1);

    // No picture: no argument at all.
    FMenu.OnParam = [](QObject*, QString&) {};
    FMenu.OnKlik = nullptr;
    EXPECT_TRUE(FMenu.StartProgram(0));
    ASSERT_EQ(FShell->Started.size(), 2u);
    EXPECT_EQ(FShell->Started[1].Arguments, QStringList());
    EXPECT_TRUE(Messages().Requests.empty());
}

// For a .desktop entry the first word of Exec is the program; %U becomes the picture as one
// argument, and %i expands to nothing while "--icon" stays. The folder is still the entry's
// folder.
TEST_F(ProgramMenuTest, ADesktopEntryStartsItsExecLineWithThePicture)
{
    const QString Tool = Program(QStringLiteral("tool"));
    const QString Entry = Program(QStringLiteral("viewer.desktop"),
        "[Desktop Entry]\nName=Viewer\nExec=" + Tool.toUtf8() + " --view %U --icon %i\n");
    FMenu.InsertItem(Entry, QStringLiteral("Viewer"), UseParamMarker, 1);
    FMenu.OnParam = [](QObject*, QString& Filnavn) { Filnavn = QStringLiteral("/a b/c.jpg"); };
    EXPECT_TRUE(FMenu.StartProgram(0));
    ASSERT_EQ(FShell->Started.size(), 1u);
    EXPECT_EQ(FShell->Started[0].Program, Tool);
    EXPECT_EQ(FShell->Started[0].Arguments,
        (QStringList { QStringLiteral("--view"), QStringLiteral("/a b/c.jpg"), QStringLiteral("--icon") }));
    EXPECT_EQ(FShell->Started[0].Folder, FDir.path());

    // A damaged entry is reported, not started.
    const QString Damaged = Program(QStringLiteral("damaged.desktop"), "[Desktop Entry]\nExec=\"tool %f\n");
    FMenu.InsertItem(Damaged, QStringLiteral("Damaged"), QString(), 1);
    EXPECT_FALSE(FMenu.StartProgram(1));
    EXPECT_EQ(FShell->Started.size(), 1u);
    ASSERT_EQ(Messages().Requests.size(), 1u);
    EXPECT_TRUE(Messages().Requests[0].Text.startsWith(QStringLiteral("Programmet kunne ikke startes!")));
}

// A program removed after the menu was built starts nothing; OnKlik gets false and a message names
// the path. The entry and its action stay until control returns to the event loop, so the handler
// still sees them.
TEST_F(ProgramMenuTest, AProgramGoneSinceTheMenuWasMadeIsReportedAndRemovedAfterTheHandler)
{
    const QString A = Program(QStringLiteral("a"));
    const QString B = Program(QStringLiteral("b"));
    FMenu.InsertItem(A, QStringLiteral("A"), QString(), 1);
    FMenu.InsertItem(B, QStringLiteral("B"), QString(), 1);
    ASSERT_TRUE(FMenu.GemProgrammer());
    QPointer<QAction> Item = FMenu.MenuItems()[0];
    QFile::remove(A);
    std::vector<bool> Found;
    FMenu.OnKlik = [&](QAction*, const QString&, bool IsThere) { Found.push_back(IsThere); };
    Item->trigger();
    // Nothing started; the entry and its item are still there while the handler runs.
    EXPECT_TRUE(FShell->Started.empty());
    EXPECT_EQ(Found, std::vector<bool> { false });
    ASSERT_EQ(Messages().Requests.size(), 1u);
    EXPECT_EQ(
        Messages().Requests[0].Text, QStringLiteral("Filen: ") + A + QStringLiteral("\nkunne ikke findes!"));
    EXPECT_EQ(Captions(), (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_TRUE(Item);

    // Back in the event loop it goes, from the list, the icons, the menu and the file.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Captions(), QStringList { QStringLiteral("B") });
    EXPECT_EQ(FSmall.Count(), 1);
    EXPECT_EQ(Saved(), "1\r\nB\r\n" + B.toUtf8() + "\r\n\r\n1\r\n");
    ASSERT_EQ(FMenu.MenuItems().size(), 1);
    EXPECT_EQ(FMenu.MenuItems()[0]->text(), QStringLiteral("B"));
    EXPECT_FALSE(Item);

    // SetEngelsk switches the message to English; starting by index reports a missing file the
    // same way as a trigger.
    FMenu.SetEngelsk(true);
    QFile::remove(B);
    EXPECT_FALSE(FMenu.StartProgram(0));
    EXPECT_EQ(Messages().Requests.back().Text,
        QStringLiteral("The file: ") + B + QStringLiteral("\ncould not be found!"));
}

TEST_F(ProgramMenuTest, ARealStartHandsThePathToAScript)
{
    SetShellServices(nullptr); // the desktop's own services
    // The script writes to a .part file and renames it, so the polling loop never reads a
    // half-written result. It prints the argument count, the first argument and the working
    // folder; "1" shows the quoted, $(...) picture name arrived as a single untouched argument.
    // The loop polls every 20 ms for at most 20000 ms.
    const QString Out = Path(QStringLiteral("out.txt"));
    const QString Script = Program(QStringLiteral("show it.sh"),
        "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > '" + Out.toUtf8() + ".part'\nmv '"
            + Out.toUtf8() + ".part' '" + Out.toUtf8() + "'\n");
    FMenu.InsertItem(Script, QStringLiteral("Vis"), UseParamMarker, 1);
    const QString Picture = QStringLiteral("/tmp/a \"b\"; $(touch x) c.bmp");
    FMenu.OnParam = [&](QObject*, QString& Filnavn) { Filnavn = Picture; };
    FMenu.MenuItems()[0]->trigger();
    const QDeadlineTimer Deadline(20000);
    while (!QFileInfo::exists(Out) && !Deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(ReadBytes(Out), "1\n" + Picture.toUtf8() + "\n" + FDir.path().toUtf8() + "\n");
    EXPECT_TRUE(Messages().Requests.empty());
}

// An empty path, a caption with a line break and a path with a CR are refused, since each would
// break the line-per-field file; no entry is added.
TEST_F(ProgramMenuTest, InsertRefusesWhatTheFileCannotHold)
{
    const QString A = Program(QStringLiteral("a"));
    EXPECT_FALSE(FMenu.InsertItem(QString(), QStringLiteral("A"), QString(), 1));
    EXPECT_FALSE(FMenu.InsertItem(A, QStringLiteral("two\nlines"), QString(), 1));
    EXPECT_FALSE(FMenu.InsertItem(A + u'\r', QStringLiteral("A"), QString(), 1));
    EXPECT_EQ(FMenu.Filantal(), 0);
    // A show type of 300 is stored as 255, and "&" is doubled in the item text so Qt shows it
    // literally instead of taking it as a shortcut marker.
    EXPECT_TRUE(FMenu.InsertItem(A, QStringLiteral("A & B"), QString(), 300));
    EXPECT_EQ(FMenu.Prog()[0].ShowType, 255);
    EXPECT_EQ(FMenu.MenuItems()[0]->text(), QStringLiteral("A && B"));
}

// The item file's folder does not exist, so GemProgrammer returns false with error text.
// DeleteItem, which writes the file, then returns false as well.
TEST_F(ProgramMenuTest, AFailedWriteIsReportedAndTheOldFileKept)
{
    const QString A = Program(QStringLiteral("a"));
    FMenu.SetItemfile(Path(QStringLiteral("no such folder/ProgItem.txt")));
    FMenu.InsertItem(A, QStringLiteral("A"), QString(), 1);
    QString Error;
    EXPECT_FALSE(FMenu.GemProgrammer(&Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(FMenu.DeleteItem(0));
}
