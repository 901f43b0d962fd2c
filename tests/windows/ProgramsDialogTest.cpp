/*
 * Drives the program-menu dialog TProgform against a TMenuExeFiler whose item file sits in a
 * temporary directory, while a scripted message service records each message instead of showing
 * it. The tests fill the path and menu-text edits and call the dialog's slots directly: the insert
 * click, the open click, and the delete action with its "Ja"/"Nej" answers. They then check the
 * recorded messages, the filer's count and entries, the bytes of the item file and the state of
 * the widgets. The filer is given its item file and both image lists in SetUp before the dialog
 * receives it. The language is switched either through the fake context's English flag or through
 * the dialog's SetSprog.
 */
#include "windows/ProgUnit.h"

#include "lists/MenuFiler.h"
#include "platform/ImageList.h"
#include "platform/Messages.h"

#include "FakeWindowContext.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ProgramsDialogTest : public ::testing::Test
{
protected:
    // The ASSERT on the temporary directory ends the test before anything is written to a path
    // that does not exist.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FMenu.SetItemfile(Path(QStringLiteral("ProgItem.txt")));
        FMenu.SetIconList(&FSmall);
        FMenu.SetIconList32(&FLarge);
        Dialog = std::make_unique<TProgform>(Context);
        Dialog->SetMenuExe(&FMenu);
    }

    // Every file a test writes is joined onto FDir, so it is removed together with the directory.
    QString Path(const QString& Name) const { return FDir.path() + u'/' + Name; }
    // The file only has to exist; its content is a one-line shell script. EXPECT is used instead
    // of ASSERT because gtest's ASSERT macros can only be used in functions returning void.
    QString Program(const QString& Name)
    {
        const QString FileName = Path(Name);
        EXPECT_TRUE(WriteBytes(FileName, "#!/bin/sh\n"));
        return FileName;
    }
    // The static_cast holds because the FMessages member installs a TScriptedMessageService before
    // any test body runs and keeps it for the fixture's lifetime.
    TScriptedMessageService& Messages() const
    {
        return static_cast<TScriptedMessageService&>(MessageService());
    }
    // Keeps the order in which the messages were requested, so a comparison checks both the texts
    // and their sequence.
    QStringList MessageTexts() const
    {
        QStringList Texts;
        for (const TMessageRequest& Request : Messages().Requests)
            Texts << Request.Text;
        return Texts;
    }
    // An empty QString clears the edit, which is how the cases give "no path" or "no menu text".
    void Fill(const QString& Path, const QString& Caption)
    {
        Dialog->FilEdit()->setText(Path);
        Dialog->CapEdit()->setText(Caption);
    }
    // Reads column 0 of every row, which holds each entry's menu text.
    QStringList Rows() const
    {
        QStringList Result;
        for (int Row = 0; Row < Dialog->programListe()->rowCount(); ++Row)
            Result << Dialog->programListe()->item(Row, 0)->text();
        return Result;
    }

    QTemporaryDir FDir;
    TMessageServiceScope FMessages { std::make_unique<TScriptedMessageService>() };
    TImageList FSmall { 16, 16 };
    TImageList FLarge { 32, 32 };
    TMenuExeFiler FMenu;
    TFakeWindowContext Context;
    // Members are destroyed in reverse order of declaration, so Dialog goes first, before the
    // filer, context and image lists it points at.
    std::unique_ptr<TProgform> Dialog;
};

} // namespace

TEST_F(ProgramsDialogTest, TheInsertChecksComeInOrderWithTheirMessages)
{
    const QString View = Program(QStringLiteral("view"));
    const QString Missing = Path(QStringLiteral("missing"));
    struct TCase
    {
        const char* Name;
        QString Path;
        QString Caption;
        QString Message;
        bool Cleared; // the path and the menu text emptied afterwards
    };
    const TCase Cases[] = {
        // An empty path is named before an empty menu text.
        { "empty path", QString(), QString(), QStringLiteral("Der mangler et filnavn!"), false },
        // A missing file is named before an empty menu text, and the fields are emptied.
        { "missing file", Missing, QString(),
            QStringLiteral("Filen: ") + Missing + QStringLiteral("\nkunne ikke findes!"), true },
        { "empty menu text", View, QString(), QStringLiteral("Der mangler en menu tekst!"), false },
    };
    // The requests are cleared per case, so each case must produce exactly one message, namely the
    // first check that fails.
    for (const TCase& Case : Cases) {
        Messages().Requests.clear();
        Fill(Case.Path, Case.Caption);
        Dialog->indKnapClick();
        EXPECT_EQ(MessageTexts(), QStringList { Case.Message }) << Case.Name;
        // The path edit is expected empty either because the case empties it (missing file) or
        // because the path was empty from the start.
        EXPECT_EQ(Dialog->FilEdit()->text().isEmpty(), Case.Cleared || Case.Path.isEmpty()) << Case.Name;
        // None of the cases is accepted, so no entry is stored and the item file is never created.
        EXPECT_EQ(FMenu.Filantal(), 0) << Case.Name;
        EXPECT_FALSE(QFile::exists(FMenu.Itemfile())) << Case.Name;
    }

    // English follows the program's language.
    Context.English = true;
    // Requests are not cleared between these three clicks, so the list shows the English messages
    // in the order of the clicks. The second click has a menu text, so only the missing-file
    // message appears for it.
    Messages().Requests.clear();
    Fill(QString(), QString());
    Dialog->indKnapClick();
    Fill(Missing, QStringLiteral("M"));
    Dialog->indKnapClick();
    Fill(View, QString());
    Dialog->indKnapClick();
    EXPECT_EQ(MessageTexts(),
        (QStringList { QStringLiteral("There is no filename!"),
            QStringLiteral("The file: ") + Missing + QStringLiteral("\ncould not be found!"),
            QStringLiteral("There is no menu text!") }));
}

// The parameter box is unticked for the first insert, so the stored parameter is empty. After a
// successful insert the edits are cleared, addText shows the new menu text and the box is ticked
// again.
TEST_F(ProgramsDialogTest, AddingStoresTheProgramAndADuplicateInOtherCaseIsRefused)
{
    const QString View = Program(QStringLiteral("View"));
    Dialog->useTekstCheck()->setChecked(false);
    Fill(View, QStringLiteral("Viser"));
    Dialog->indKnapClick();
    EXPECT_TRUE(Messages().Requests.empty());
    ASSERT_EQ(FMenu.Filantal(), 1);
    // Record fields as compared here: menu text, path, empty parameter and the value 1 passed in.
    EXPECT_EQ(FMenu.Prog()[0], (TProgRec { QStringLiteral("Viser"), View, QString(), 1 }));
    // One entry gives five CRLF-ended lines: the count "1", then the menu text, the path, an empty
    // parameter and "1".
    EXPECT_EQ(ReadBytes(FMenu.Itemfile()), "1\r\nViser\r\n" + View.toUtf8() + "\r\n\r\n1\r\n");
    EXPECT_EQ(Dialog->addText()->text(), QStringLiteral("Viser"));
    EXPECT_EQ(Dialog->FilEdit()->text(), QString());
    EXPECT_EQ(Dialog->CapEdit()->text(), QString());
    EXPECT_TRUE(Dialog->useTekstCheck()->isChecked());

    // The same path in other letter case (the file system may hold both: the list may not).
    const QString Other = Program(QStringLiteral("VIEW"));
    Fill(Other, QStringLiteral("Igen"));
    Dialog->indKnapClick();
    EXPECT_EQ(MessageTexts(), QStringList { QStringLiteral("Programmet er allerede indført!") });
    EXPECT_EQ(FMenu.Filantal(), 1);
    EXPECT_EQ(Dialog->FilEdit()->text(), QString());
    EXPECT_EQ(Dialog->CapEdit()->text(), QString());
    EXPECT_EQ(Dialog->addText()->text(), QStringLiteral("Viser"));

    // With the box ticked the parameter is stored.
    const QString Conv = Program(QStringLiteral("conv"));
    Fill(Conv, QStringLiteral("Konverter"));
    Dialog->indKnapClick();
    ASSERT_EQ(FMenu.Filantal(), 2);
    EXPECT_EQ(FMenu.Prog()[1].Parameter, UseParamMarker);
}

TEST_F(ProgramsDialogTest, ChoosingAFileEmptiesTheMenuTextAndShowsTheIcon)
{
    const QString View = Program(QStringLiteral("view"));
    QString AskedTitle;
    QStringList AskedFilters;
    // OnOpenExe stands in for the file chooser. It receives the title and filters and returns the
    // chosen path, and an empty string counts as cancelled.
    Dialog->OnOpenExe = [&](TProgform&, const QString& Title, const QStringList& Filters) {
        AskedTitle = Title;
        AskedFilters = Filters;
        return View;
    };
    Dialog->CapEdit()->setText(QStringLiteral("old"));
    Dialog->openKnapClick();
    EXPECT_EQ(AskedTitle, QStringLiteral("Vælg program til menu"));
    EXPECT_EQ(AskedFilters.size(), 2);
    EXPECT_TRUE(AskedFilters[1].contains(QStringLiteral("*.desktop")));
    EXPECT_EQ(Dialog->FilEdit()->text(), View);
    EXPECT_EQ(Dialog->CapEdit()->text(), QString());
    // Choosing a file also loads its icon into IconDis.
    EXPECT_FALSE(Dialog->IconDis()->pixmap().isNull());

    // Cancelled: nothing changes.
    Dialog->OnOpenExe = [](TProgform&, const QString&, const QStringList&) { return QString(); };
    Dialog->CapEdit()->setText(QStringLiteral("kept"));
    Dialog->openKnapClick();
    EXPECT_EQ(Dialog->FilEdit()->text(), View);
    EXPECT_EQ(Dialog->CapEdit()->text(), QStringLiteral("kept"));
}

TEST_F(ProgramsDialogTest, DeletingRowOneOfThreeAsksFirst)
{
    // The entries go straight into the filer and are saved, so the dialog first sees them when its
    // delete page is entered.
    for (const char* Name : { "a", "b", "c" })
        FMenu.InsertItem(Program(QString::fromUtf8(Name)), QString::fromUtf8(Name).toUpper(), QString(), 1);
    ASSERT_TRUE(FMenu.GemProgrammer());
    Dialog->Bog()->setCurrentWidget(Dialog->side2());
    EXPECT_EQ(Rows(), (QStringList { "A", "B", "C" }));
    // SletNr of -1 means no row is chosen; the delete action stays disabled until one is.
    EXPECT_EQ(Dialog->SletNr, -1);
    EXPECT_FALSE(Dialog->ADelprog()->isEnabled());
    EXPECT_FALSE(Dialog->programListe()->item(2, 0)->icon().isNull());

    // Selecting a row sets SletNr to its index (here 1) and shows that entry's menu text in
    // fileText.
    Dialog->programListe()->selectRow(1);
    EXPECT_EQ(Dialog->SletNr, 1);
    EXPECT_EQ(Dialog->fileText()->text(), QStringLiteral("B"));
    EXPECT_TRUE(Dialog->ADelprog()->isEnabled());

    // The question, then "Nej": nothing goes and the choice stays.
    Dialog->ADelprog()->trigger();
    EXPECT_EQ(Dialog->spmLabel()->text(), QStringLiteral("Vil du slette programmet\nB?"));
    EXPECT_FALSE(Dialog->spmLabel()->isHidden());
    EXPECT_FALSE(Dialog->jaKnap()->isHidden());
    EXPECT_FALSE(Dialog->programListe()->isEnabled());
    EXPECT_FALSE(Dialog->ADelprog()->isEnabled());
    // "Nej" hides the question and re-enables the list but keeps SletNr, so the same entry can be
    // asked about again.
    Dialog->nejKnapClick();
    EXPECT_TRUE(Dialog->spmLabel()->isHidden());
    EXPECT_TRUE(Dialog->nejKnap()->isHidden());
    EXPECT_TRUE(Dialog->programListe()->isEnabled());
    EXPECT_EQ(Dialog->SletNr, 1);
    EXPECT_EQ(FMenu.Filantal(), 3);

    // Again, then "Ja": B goes from the list, the file and the menu.
    Dialog->ADelprog()->trigger();
    Dialog->jaKnapClick();
    EXPECT_EQ(Rows(), (QStringList { "A", "C" }));
    EXPECT_EQ(FMenu.Filantal(), 2);
    // Two entries remain: one count line plus four lines per entry gives 1 + 2 × 4 = 9 CRLFs.
    EXPECT_EQ(ReadBytes(FMenu.Itemfile()).count("\r\n"), 9);
    EXPECT_EQ(Dialog->SletNr, -1);
    EXPECT_EQ(Dialog->fileText()->text(), QString());
    EXPECT_TRUE(Dialog->spmLabel()->isHidden());
    EXPECT_TRUE(Dialog->programListe()->isEnabled());
    EXPECT_FALSE(Dialog->ADelprog()->isEnabled());
    // The small image list loses the deleted entry's icon along with the entry.
    EXPECT_EQ(FSmall.Count(), 2);

    // The question is in the dialog's language.
    Dialog->SetSprog(true);
    Dialog->programListe()->selectRow(0);
    Dialog->ADelprog()->trigger();
    EXPECT_EQ(Dialog->spmLabel()->text(), QStringLiteral("Do you want to delete\nA?"));
    // The delete question goes through spmLabel only and never through the message service.
    EXPECT_TRUE(Messages().Requests.empty());
}

// Entering the delete page rebuilds the rows from the filer and drops the earlier choice, so
// SletNr goes back to -1 even though row 0 was chosen before.
TEST_F(ProgramsDialogTest, EnteringTheDeletePageRebuildsTheList)
{
    FMenu.InsertItem(Program(QStringLiteral("a")), QStringLiteral("A"), QString(), 1);
    Dialog->Bog()->setCurrentWidget(Dialog->side2());
    Dialog->programListe()->selectRow(0);
    EXPECT_EQ(Dialog->SletNr, 0);
    Dialog->Bog()->setCurrentWidget(Dialog->side1());
    FMenu.InsertItem(Program(QStringLiteral("b")), QStringLiteral("B"), QString(), 1);
    Dialog->Bog()->setCurrentWidget(Dialog->side2());
    EXPECT_EQ(Rows(), (QStringList { "A", "B" }));
    EXPECT_EQ(Dialog->SletNr, -1);
    EXPECT_EQ(Dialog->fileText()->text(), QString());
    EXPECT_FALSE(Dialog->ADelprog()->isEnabled());
}

TEST_F(ProgramsDialogTest, TextsInBothLanguages)
{
    struct TText
    {
        std::function<QString()> Read;
        const char* Dansk;
        const char* English;
    };
    TProgform& D = *Dialog;
    // Each row reads one text and gives its Danish and English values; Label1 reads "Valgt
    // program" in both languages.
    const TText Texts[] = {
        { [&] { return D.windowTitle(); }, "Programmer", "Programs" },
        { [&] { return D.indKnap()->text(); }, "Indfør som menu", "Add to menu" },
        { [&] { return D.indKnap()->toolTip(); }, "Tilføj valgte program til Program menuen",
            "Add the choosen program to the Program menu" },
        { [&] { return D.openKnap()->text(); }, "Vælg fil", "Browse" },
        { [&] { return D.openKnap()->toolTip(); }, "Vælg fil fra disk", "Choose file from disk" },
        { [&] { return D.sletKnap()->text(); }, "Slet fra menu", "Delete from menu" },
        { [&] { return D.okKnap()->text(); }, "Luk", "Close" },
        { [&] { return D.Bog()->tabText(0); }, "Indfør program", "Insert program" },
        { [&] { return D.Bog()->tabText(1); }, "Slet program", "Delete program" },
        { [&] { return D.FilEditLabel()->text(); }, "Filnavn", "Filename" },
        { [&] { return D.CapEditLabel()->text(); }, "Menu tekst", "Menu text" },
        { [&] { return D.useTekstCheck()->text(); }, "Anvend aktuelle billede som parameter",
            "Use the actual file as parameter" },
        { [&] { return D.jaKnap()->text(); }, "Ja", "Yes" },
        { [&] { return D.nejKnap()->text(); }, "Nej", "No" },
        { [&] { return D.programInsertLabel()->text(); }, "Indført program", "Program included" },
        { [&] { return D.programListe()->horizontalHeaderItem(0)->text(); }, "Programmer", "Programs" },
        { [&] { return D.Label1()->text(); }, "Valgt program", "Valgt program" },
    };
    for (bool English : { false, true }) {
        D.SetSprog(English);
        // Sprog holds the language as 0 for Danish and 1 for English.
        EXPECT_EQ(D.Sprog, English ? 1 : 0);
        for (const TText& Text : Texts)
            EXPECT_EQ(Text.Read(), QString::fromUtf8(English ? Text.English : Text.Dansk)) << Text.Dansk;
    }
    // The information buttons open the page "Insert program" on both pages.
    D.infoKnap()->click();
    D.SpeedButton1()->click();
    EXPECT_EQ(Context.HelpPages, (QStringList { "Insert program", "Insert program" }));
    // Without any other calls, the dialog stays on top, opens on the insert page and has the
    // parameter box ticked.
    EXPECT_TRUE(D.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(D.Bog()->currentWidget(), D.side1());
    EXPECT_TRUE(D.useTekstCheck()->isChecked());
}
