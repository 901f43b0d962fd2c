// The options page: its fields and their limits, the language switch and the look of the
// colour panels.
#include "app/OptionsPage.h"
#include "app/Main.h"
#include "app/NewSheet.h"
#include "controls/ColorPan.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "windows/FarveBox.h"
#include "windows/toolprops/ToolPropUnit.h"

#include "MainWindowScope.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a QString in a failed EXPECT_EQ as its UTF-8 text in quotes, so a failure
// message shows the two strings that differ.
void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

namespace {

// Each test gets a fresh main form whose tool windows are created and whose options page is
// already built. Scope is declared before FRoot, Messages and Main, so it is built first and
// destroyed last, and FRoot can bind to Scope.Root.
class OptionsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.IsValid());
        Main = std::make_unique<TMainform>();
        // The page pointer is read only after CreateToolWindows, and the next line checks that it
        // is not null.
        Main->CreateToolWindows();
        Page = Main->OptionsPage;
        ASSERT_NE(Page, nullptr);
        Page->EnsureBuilt(); // as when the user first turns to the page
    }

    void TearDown() override
    {
        // The form goes first. Then objects queued with deleteLater are flushed, so none of them
        // outlives the scope or reaches the next test.
        Main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types Text into Field as a user would, one character at a time.
    static void Type(QLineEdit* Field, const QString& Text)
    {
        // Focusing, selecting all and deleting clears the old text through the editing path. Each
        // character is then inserted on its own, so any validator or length limit on the field
        // checks it as typing would.
        Field->setFocus();
        Field->selectAll();
        Field->del();
        for (const QChar C : Text)
            Field->insert(C);
    }

    static QRadioButton* Radio(QGroupBox* Group, int Index)
    {
        // Buttons come in the order findChildren returns them, and the tests take that order as
        // item order. An index past the count gives nullptr.
        const QList<QRadioButton*> Buttons = Group->findChildren<QRadioButton*>();
        return Index < Buttons.size() ? Buttons[Index] : nullptr;
    }

    TMainWindowScope Scope;
    TRootScope& FRoot = Scope.Root;
    TScriptedMessageService* Messages = Scope.Messages;
    std::unique_ptr<TMainform> Main;
    TOptionsPage* Page = nullptr;
};

// The controls are made when the page is first turned to; they show the options as they stand
// then, in the language then in use, with the lists the main window's first show fills.
TEST_F(OptionsPageTest, TheControlsAreMadeWhenThePageIsFirstShownFromTheOptionsAsTheyStand)
{
    // The form SetUp made already has a built page, so this test makes a new one to see the page
    // before it is built.
    Main.reset();
    Main = std::make_unique<TMainform>();
    Main->CreateToolWindows();
    Page = Main->OptionsPage;
    Main->show();
    // Showing the window and running the event loop is not enough: the page stays unbuilt and
    // jpgEdit stays null.
    QCoreApplication::processEvents();
    ASSERT_FALSE(Page->Built());
    EXPECT_EQ(Page->jpgEdit, nullptr);

    // The option, the language and SetSprog are set before the page is turned to. The controls
    // made then must show 55, the English button text and radio 1.
    Main->Opt.JPGkvali = 55;
    Main->Opt.Sprog = 1;
    Main->SetSprog();
    Main->topBog->setCurrentIndex(tbEgenskaber);
    ASSERT_TRUE(Page->Built());
    EXPECT_TRUE(Page->jpgEdit->isVisible());
    EXPECT_EQ(Page->jpgEdit->text(), QStringLiteral("55"));
    EXPECT_EQ(Page->jpgKnap->text(), QStringLiteral("Apply"));
    EXPECT_TRUE(Radio(Page->sprogBox, 1)->isChecked());
    // The style list is already filled, from the window's first show.
    EXPECT_GT(Page->designBox->count(), 0);
    EXPECT_EQ(Page->designBox->currentText(), Main->designName);
    EXPECT_EQ(Page->Button9->defaultAction(), Main->Action(QStringLiteral("ACloseAll")));
}

TEST_F(OptionsPageTest, JpegQualityIsLimitedToOneToHundred)
{
    struct TCase
    {
        const char* Typed;
        int Stored;
    };
    // Worked cases: "300" is stored as 100, "0" and an empty field as 1, and values from 1 to 100
    // are kept as typed.
    for (const TCase& Case : { TCase { "300", 100 }, TCase { "0", 1 }, TCase { "", 1 }, TCase { "55", 55 },
             TCase { "100", 100 }, TCase { "1", 1 } }) {
        SCOPED_TRACE(Case.Typed);
        // The option is reset to 42 each round, so a value left by the previous case cannot pass.
        Main->Opt.JPGkvali = 42;
        Type(Page->jpgEdit, QString::fromLatin1(Case.Typed));
        EXPECT_EQ(Main->Opt.JPGkvali, 42) << "stored only by Anvend";
        Page->jpgKnap->click();
        EXPECT_EQ(Main->Opt.JPGkvali, Case.Stored);
        // After Anvend the field is rewritten to the stored number, with the cursor at its end.
        EXPECT_EQ(Page->jpgEdit->text(), QString::number(Case.Stored));
        EXPECT_EQ(Page->jpgEdit->cursorPosition(), Page->jpgEdit->text().size());
    }
}

TEST_F(OptionsPageTest, JpegFieldTakesThreeDigitsAtMost)
{
    // The "x" is refused and only three digits are kept, so "1x2345" ends as "123".
    Type(Page->jpgEdit, QStringLiteral("1x2345"));
    EXPECT_EQ(Page->jpgEdit->text(), QStringLiteral("123"));
}

TEST_F(OptionsPageTest, MaximumDimensionsAreRewrittenAsBytes)
{
    struct TCase
    {
        const char* Typed;
        const char* Shown;
    };
    // Both size fields follow the same rules: above 255 is shown as 255, and a leading zero is
    // dropped ("040" becomes "40").
    for (QLineEdit* Field : { Page->EditW, Page->EditH }) {
        for (const TCase& Case :
            { TCase { "999", "255" }, TCase { "256", "255" }, TCase { "040", "40" }, TCase { "12", "12" } }) {
            SCOPED_TRACE(Field->objectName().toStdString() + " " + Case.Typed);
            Type(Field, QString::fromLatin1(Case.Typed));
            EXPECT_EQ(Field->text(), QString::fromLatin1(Case.Shown));
            EXPECT_EQ(Field->cursorPosition(), Field->text().size());
        }
    }
    // "300" is shown as 255 in EditW. The option keeps its starting 36 until anvendButton is
    // clicked, and then stores 255 and 17.
    Type(Page->EditW, QStringLiteral("300"));
    Type(Page->EditH, QStringLiteral("17"));
    EXPECT_EQ(Main->Opt.ZmaxW, 36) << "stored only by Anvend";
    Page->anvendButton->click();
    EXPECT_EQ(Main->Opt.ZmaxW, 255);
    EXPECT_EQ(Main->Opt.ZmaxH, 17);
}

TEST_F(OptionsPageTest, LoadFromOptionsFillsTheControls)
{
    // Each option is set against the controls' state, so every check box and field must change for
    // the test to pass.
    Main->Opt.HentPics = false;
    Main->Opt.AP = false;
    Main->Opt.SameColors = true;
    Main->Opt.SameTool = false;
    Main->Opt.AutoDec = true;
    Main->Opt.Zuse = false;
    Main->Opt.ZmaxW = 50;
    Main->Opt.ZmaxH = 60;
    Main->Opt.JPGkvali = 77;
    Main->Opt.GridCol = clBlue;
    Main->Opt.RammeCol = clLime;
    Page->LoadFromOptions();
    EXPECT_FALSE(Page->opstartCheck->isChecked());
    EXPECT_FALSE(Page->text6Check->isChecked());
    EXPECT_TRUE(Page->text15Check->isChecked());
    EXPECT_FALSE(Page->text14Check->isChecked());
    EXPECT_TRUE(Page->text13Check->isChecked());
    EXPECT_FALSE(Page->text11Check->isChecked());
    EXPECT_EQ(Page->EditW->text(), QStringLiteral("50"));
    EXPECT_EQ(Page->EditH->text(), QStringLiteral("60"));
    EXPECT_EQ(Page->jpgEdit->text(), QStringLiteral("77"));
    // Cell 0 of PixPal shows GridCol and cell 1 shows RammeCol.
    EXPECT_EQ(Page->PixPal->GetColor(0), clBlue);
    EXPECT_EQ(Page->PixPal->GetColor(1), clLime);
    // Loading wrote nothing back.
    EXPECT_FALSE(Main->Opt.AP);
    EXPECT_FALSE(Main->Opt.SameTool);
}

TEST_F(OptionsPageTest, CheckBoxesWriteTheirOptions)
{
    struct TCase
    {
        QCheckBox* Check;
        // A pointer to the TBoolByte member lets one loop check each box against its own field in
        // TOptions.
        TBoolByte TOptions::*Field;
    };
    const TCase Cases[] = {
        { Page->text6Check, &TOptions::AP },
        { Page->text15Check, &TOptions::SameColors },
        { Page->text14Check, &TOptions::SameTool },
        { Page->text13Check, &TOptions::AutoDec },
        { Page->text11Check, &TOptions::Zuse },
        { Page->opstartCheck, &TOptions::HentPics },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Check->text().toStdString());
        // Both turning a box on and turning it off must write the option at once, with no Anvend.
        for (const bool On : { false, true, false }) {
            Case.Check->setChecked(On);
            EXPECT_EQ(bool(Main->Opt.*Case.Field), On);
        }
    }
    // This box writes Main->Shared, not Opt.
    Page->textShowCheck->setChecked(true);
    EXPECT_TRUE(Main->Shared.ShowClipboard);
}

TEST_F(OptionsPageTest, ZoomColoursComeFromTheChooserAndReset)
{
    // ChooseColour sets the chooser, and PixPalClick(n) copies it into panel cell n and its
    // option: 1 is RammeCol, 0 is GridCol.
    TOptionsPage::ChooseColour(Page->ColorBox, clFuchsia);
    Page->PixPalClick(1);
    EXPECT_EQ(Page->PixPal->GetColor(1), clFuchsia);
    EXPECT_EQ(Main->Opt.RammeCol, clFuchsia);
    TOptionsPage::ChooseColour(Page->ColorBox, clNavy);
    Page->PixPalClick(0);
    EXPECT_EQ(Main->Opt.GridCol, clNavy);
    // aKnap resets both cells and both options, to clGray for GridCol and clRed for RammeCol.
    Page->aKnap->click();
    EXPECT_EQ(Main->Opt.GridCol, clGray);
    EXPECT_EQ(Main->Opt.RammeCol, clRed);
    EXPECT_EQ(Page->PixPal->GetColor(0), clGray);
    EXPECT_EQ(Page->PixPal->GetColor(1), clRed);
}

TEST_F(OptionsPageTest, LanguageRadioSwitchesTheWholeProgram)
{
    ASSERT_EQ(Main->Opt.Sprog, 0);
    EXPECT_EQ(Page->jpgLabel->text(), QStringLiteral("Jpg kvalitet"));
    Radio(Page->sprogBox, 1)->click();
    EXPECT_EQ(Main->Opt.Sprog, 1);
    EXPECT_EQ(Page->jpgLabel->text(), QStringLiteral("Jpg Quality"));
    EXPECT_EQ(Page->sprogBox->title(), QStringLiteral("Sprog"));
    // Switching language also reaches the new-sheet page, the actions and the message service, not
    // just this page.
    EXPECT_EQ(Main->NewSheet->NewGroup->title(), QStringLiteral("New image properties"));
    ASSERT_NE(Main->Action(QStringLiteral("ANewVimlo")), nullptr);
    EXPECT_EQ(Main->Action(QStringLiteral("ANewVimlo"))->text(), QStringLiteral("New picture"));
    EXPECT_TRUE(MessageLanguageEnglish());
    Radio(Page->sprogBox, 0)->click();
    EXPECT_EQ(Main->Opt.Sprog, 0);
    EXPECT_EQ(Page->jpgLabel->text(), QStringLiteral("Jpg kvalitet"));
    EXPECT_EQ(Main->Action(QStringLiteral("ANewVimlo"))->text(), QStringLiteral("Nyt billede"));
}

TEST_F(OptionsPageTest, LookPreviewAndApply)
{
    struct TCase
    {
        // Art and Ro are list indexes, Style and Reaction are the expected frame looks, and
        // StoredArt and StoredRo are the expected option values.
        int Art;
        int Ro;
        TColor Over;
        TRammeXType Style;
        TRammeXType Reaction;
        std::uint8_t StoredArt;
        std::uint8_t StoredRo;
    };
    // The list order differs from the stored numbers. ArtBox item 0 stores 2 (rtInd), item 1
    // stores 0 (rtIngen) and item 2 stores 1 (rtUd). RObox item 0 stores 1 (rtUd) and item 1
    // stores 0 (rtIngen).
    const TCase Cases[] = {
        { 0, 0, clRed, rtInd, rtUd, 2, 1 },
        { 1, 1, clBlue, rtIngen, rtIngen, 0, 0 },
        { 2, 0, clLime, rtUd, rtUd, 1, 1 },
    };
    // FirstShow fills the look lists before the tests pick items in them.
    Page->FirstShow();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Art);
        // Captured before the lists change, so the test can show that choosing alone leaves
        // Framme1 and the options untouched.
        const TRammeXType StyleBefore = Main->Framme1.Art();
        const std::uint8_t ArtBefore = Main->Opt.ColRArt;
        Page->ArtBox->setCurrentIndex(Case.Art);
        Page->RObox->setCurrentIndex(Case.Ro);
        TOptionsPage::ChooseColour(Page->ColorBox2, Case.Over);
        // The preview follows at once; the options and the panels' painter only on Anvend.
        EXPECT_EQ(Main->FrammeProp.Art(), Case.Style);
        EXPECT_EQ(Main->FrammeProp.ReaktionOver(), Case.Reaction);
        EXPECT_EQ(Main->FrammeProp.FarveOver(), Case.Over);
        EXPECT_EQ(Main->Framme1.Art(), StyleBefore);
        EXPECT_EQ(Main->Opt.ColRArt, ArtBefore);
        // Anvend copies the preview into the options and into Framme1.
        Page->anvendButton1->click();
        EXPECT_EQ(Main->Opt.ColRArt, Case.StoredArt);
        EXPECT_EQ(Main->Opt.ColRRo, Case.StoredRo);
        EXPECT_EQ(Main->Opt.PalSelFarve, Case.Over);
        EXPECT_EQ(Main->Framme1.Art(), Case.Style);
        EXPECT_EQ(Main->Framme1.ReaktionOver(), Case.Reaction);
        EXPECT_EQ(Main->Framme1.FarveOver(), Case.Over);
    }
}

TEST_F(OptionsPageTest, ApplyShowsVisibleToolWindowsAgainAndLeavesHiddenOnesHidden)
{
    ASSERT_NE(Main->Farveform, nullptr);
    ASSERT_NE(Main->Tpform, nullptr);
    // The cast gives access to TToolWindow's ShowWindow, HideWindow and Visible.
    auto* Colours = static_cast<TToolWindow*>(Main->Farveform);
    auto* Tools = static_cast<TToolWindow*>(Main->Tpform);
    Colours->ShowWindow();
    Tools->HideWindow();
    // After Anvend each tool window must keep the visibility it had before.
    Page->anvendButton1->click();
    EXPECT_TRUE(Colours->Visible());
    EXPECT_FALSE(Tools->Visible());
}

TEST_F(OptionsPageTest, FirstShowSetsTheLookListsBackFromTheOptions)
{
    struct TCase
    {
        std::uint8_t Art;
        std::uint8_t Ro;
        int ArtItem;
        int RoItem;
    };
    // This is the mapping from LookPreviewAndApply read backwards: ColRArt 2, 0 and 1 select items
    // 0, 1 and 2, and ColRRo 1 and 0 select items 0 and 1.
    for (const TCase& Case : { TCase { 2, 1, 0, 0 }, TCase { 0, 0, 1, 1 }, TCase { 1, 1, 2, 0 } }) {
        Main->Opt.ColRArt = Case.Art;
        Main->Opt.ColRRo = Case.Ro;
        Main->Opt.PalSelFarve = clTeal;
        Page->FirstShow();
        EXPECT_EQ(Page->ArtBox->currentIndex(), Case.ArtItem) << int(Case.Art);
        EXPECT_EQ(Page->RObox->currentIndex(), Case.RoItem) << int(Case.Ro);
        EXPECT_EQ(TOptionsPage::ChosenColour(Page->ColorBox2), clTeal);
    }
    // Cells are offset by one: PrePal cell 0 holds StandardColour(1), up to cell 15 holding
    // StandardColour(16).
    for (int Nr = 0; Nr < 16; ++Nr)
        EXPECT_EQ(Page->PrePal->GetColor(Nr), StandardColour(Nr + 1)) << Nr;
    EXPECT_EQ(Page->designBox->count(), Main->StyleNames().size());
    EXPECT_EQ(Page->designBox->currentText(), Main->designName);
}

TEST_F(OptionsPageTest, PlacementGroupsMoveThePanelsAndShowWhereTheyAre)
{
    struct TCase
    {
        QGroupBox* Group;
        std::function<bool()> Placed; // true for item 1: right side, bottom
    };
    // Each group is paired with the main-form query that tells whether its item 1 is in effect.
    const TCase Cases[] = {
        { Page->redskabsPladsRadio, [this] { return Main->DockPanelRight(); } },
        { Page->redGroup, [this] { return Main->ToolBookBottom(); } },
        { Page->linjeGroup, [this] { return Main->ToolLineBottom(); } },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Group->title().toStdString());
        // The order 1, 0, 1 checks a move each way and back again.
        for (const int Item : { 1, 0, 1 }) {
            Radio(Case.Group, Item)->click();
            EXPECT_EQ(Case.Placed(), Item == 1);
        }
    }
    // Every group last chose item 1, and PladsRed now reads 1.
    EXPECT_EQ(Main->Opt.PladsRed, 1);
    // Moved elsewhere (a layout preset), the page shows the new places when loaded again.
    Main->SetDockPanelSide(0);
    // The line group is left where the loop put it, so its item 1 must stay checked after the
    // reload.
    Main->SetToolBookBottom(false);
    Page->LoadFromOptions();
    EXPECT_TRUE(Radio(Page->redskabsPladsRadio, 0)->isChecked());
    EXPECT_TRUE(Radio(Page->redGroup, 0)->isChecked());
    EXPECT_TRUE(Radio(Page->linjeGroup, 1)->isChecked());
}

TEST_F(OptionsPageTest, SomeTextsStayDanishInEnglish)
{
    struct TCase
    {
        QGroupBox* Group;
        QString Title; // in English
        QStringList Items;
    };
    const QStringList Places { QStringLiteral("Oppe"), QStringLiteral("Nede") };
    // With the language set to English, the titles of sprogBox and linjeGroup and the radio texts
    // of the three placement groups keep their Danish wording.
    const TCase Cases[] = {
        { Page->sprogBox, QStringLiteral("Sprog"), { QStringLiteral("Danish"), QStringLiteral("English") } },
        { Page->redskabsPladsRadio, QStringLiteral("Color box placement"),
            { QStringLiteral("Venstre side"), QStringLiteral("Højre side") } },
        { Page->redGroup, QStringLiteral("Toolbook placement"), Places },
        { Page->linjeGroup, QStringLiteral("Redskabslinje placering"), Places },
    };
    Main->Opt.Sprog = 1;
    Main->SetSprog();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Title.toStdString());
        EXPECT_EQ(Case.Group->title(), Case.Title);
        // Only the first two radio buttons of each group are compared.
        EXPECT_EQ(QStringList({ Radio(Case.Group, 0)->text(), Radio(Case.Group, 1)->text() }), Case.Items);
    }
}

TEST_F(OptionsPageTest, RefusedStyleLeavesTheListAtTheStyleInUse)
{
    Page->FirstShow();
    ASSERT_EQ(Page->designBox->currentText(), QStringLiteral("Sky"));
    // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand, as a user's
    // pick would emit it.
    const auto Choose = [this](const QString& Name) {
        const int Index = Page->designBox->findText(Name);
        ASSERT_GE(Index, 0);
        Page->designBox->setCurrentIndex(Index);
        Q_EMIT Page->designBox->activated(Index);
    };
    // While a picture window is open, the style change is refused. That shows one scripted message
    // and leaves both designName and the list at "Sky".
    NewPictureWindow(*Main);
    Choose(QStringLiteral("Carbon"));
    EXPECT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(Main->designName, QStringLiteral("Sky"));
    EXPECT_EQ(Page->designBox->currentText(), QStringLiteral("Sky"));

    // The actions are refreshed before ACloseAll is triggered, and deferred deletes are flushed,
    // so no picture window remains and the same pick then goes through.
    Main->UpdateActions();
    Main->Action(QStringLiteral("ACloseAll"))->trigger();
    ProcessDeletes();
    ASSERT_TRUE(Main->PictureWindows().isEmpty());
    Choose(QStringLiteral("Carbon"));
    EXPECT_EQ(Main->designName, QStringLiteral("Carbon"));
    EXPECT_EQ(Page->designBox->currentText(), QStringLiteral("Carbon"));
    // This switches back to "Sky", the style this test expects at its start.
    Choose(QStringLiteral("Sky"));
}

TEST_F(OptionsPageTest, CloseAllButtonRunsTheAction)
{
    // The same binding as in the first test, checked here on the page SetUp built.
    EXPECT_EQ(Page->Button9->defaultAction(), Main->Action(QStringLiteral("ACloseAll")));
}

} // namespace
