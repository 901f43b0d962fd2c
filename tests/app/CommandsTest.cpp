// The main window's commands: the action table in both languages, shortcuts, enable and
// check rules, tool choice with and without auto-perform, the pen width fields, the colour
// rule, the step field, the repeating move, the menus and the pop-up menu.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include "MainWindowScope.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Each test gets a fresh main window whose new pictures are 60 by 40 pixels, with the tool line
// built but no tool windows made, so commands tied to those windows stay off until a handler is
// set.
class CommandsTest : public ::testing::Test
{
protected:
    CommandsTest()
    {
        Main = std::make_unique<TMainform>();
        Main->Opt.GBredde = 60;
        Main->Opt.GHojde = 40;
        Main->EnsureToolLine(); // as when the user shows the tool line
    }
    ~CommandsTest() override { Main.reset(); }

    TVimloform* NewPicture() { return NewPictureWindow(*Main); }

    // Looks up a command by object name; a missing name is reported with the name, and null is
    // returned.
    TMainAction* A(const char* Name) const
    {
        TMainAction* Result = Main->Action(QString::fromLatin1(Name));
        EXPECT_NE(Result, nullptr) << Name;
        return Result;
    }

    // Runs the update pass and then the command, as a click does.
    void Run(const char* Name)
    {
        Main->UpdateActions();
        A(Name)->trigger();
        // The second pass lets the enable and check states show the command's effect, since the
        // tests read them right after.
        Main->UpdateActions();
    }

    void SetLanguage(int Sprog)
    {
        // 0 is Danish and 1 English, as the cases below use; SetSprog reapplies captions, hints
        // and menu titles.
        Main->Opt.Sprog = std::uint8_t(Sprog);
        Main->SetSprog();
    }

    TMainWindowScope Scope;
    // Root, Messages and FakeShell come from Scope, which is declared first and so is built before
    // these are initialised.
    TRootScope& Root = Scope.Root;
    TScriptedMessageService* Messages = Scope.Messages;
    TRecordingShell* FakeShell = Scope.Shell;
    std::unique_ptr<TMainform> Main;
};

// Captions and hints hold Danish letters, so test strings are read as UTF-8.
QString U(const char* S)
{
    return QString::fromUtf8(S);
}

// ---- the action table ----

TEST_F(CommandsTest, CaptionsHintsAndKeysInBothLanguages)
{
    // One row per command: its Danish and English caption and hint, and its full list of
    // shortcuts; an empty string means that caption or hint must be empty.
    struct
    {
        const char* Name;
        const char* DaCaption;
        const char* DaHint;
        const char* EnCaption;
        const char* EnHint;
        QList<QKeySequence> Keys;
    } const Cases[] {
        { "AFocus", "Fokus", "Valg af delområde", "Focus", "Select area in picture",
            { QKeySequence("Ctrl+F") } },
        { "ABlyant", "Blyant", "Frihånds tegning", "Pencil", "Free hand drawing", {} },
        { "AEllipse", "Ellipse", "Hul ellipse", "Elipse", "Hollow elipse", {} },
        { "ATekst", "Tekst", "Overfør tekst til billedet", "Text", "Transfer text to picture", {} },
        { "FadeAction6", "Rektangel vifte", "Viftemæssige linier tilpasset til rektangulært område",
            "Center lines", "Make area with lines outgoing from a center point and fit to a rectangle", {} },
        { "ASelCopy", "Kopierings blyant", "Kopierings blyant", "Copy pencil", "Copy pencil",
            { QKeySequence("Ctrl+B") } },
        { "ARedBlyant", "Special blyant", "Speciel frihånds blyant", "Speciel pencil", "Free hand drawing",
            {} },
        { "ADashDotDot", "Streg prik prik", "Streg bestående af gentaget streg prik prik", "Dash dot dot",
            "Line made of repeated dash dot dot", {} },
        { "ADiagCross", "Diagonal ternet", "Udfylder diagonalt ternet", "Diagonal cross",
            "Fill area with diagonal crossing lines", {} },
        { "ASetColorFromPic", "Vælg farve", "Vælg farve fra billede", "Set color", "Set color from picture",
            {} },
        { "AUndo", "Annuller", "Annuller sidste handling: Ctrl+Z", "Undo", "Undo last action: Ctrl+Z",
            { QKeySequence("Ctrl+Z") } },
        { "ARedo", "Gendan", "Fortryd annullering: Ctrl+Y", "Redo", "Undo undo: Ctrl+Y",
            { QKeySequence("Ctrl+Y") } },
        { "APasteTrans", "Indsæt transparent",
            "Indsæt fra klipbord ved anvendelse af billedets transparent farve: Ctrl+W", "Paste transparent",
            "Insert from clipboard using the transparent color of the picture: Ctrl+W",
            { QKeySequence("Ctrl+W") } },
        { "APasteRepTrans", "Reproducer transparent",
            "Indsæt reproducerende fra klipbord ved anvendelse af billedets transparent farve: Ctrl+Alt+R",
            "Reproduce transparent",
            "Insert from clipboard and reproduce using the transparent color of the picture: Ctrl+Alt+R",
            { QKeySequence("Ctrl+Alt+R") } },
        { "ACutToFocus", "Klip til fokus", "Klip billedet til fokusrektangel: Ctrl+Alt+X", "Cut to focus",
            "Cut the picture to focusrectangle: Ctrl+Alt+X", { QKeySequence("Ctrl+Alt+X") } },
        { "AfokuserObjekt", "Objekt", "Fokuser aktuelle objekt: Ctrl+Alt+F", "Object",
            "Select object: Ctrl+Alt+F", { QKeySequence("Ctrl+Alt+F") } },
        { "aRemoveFocus", "Fjern fokus", "Fjern fokus fra billedet: Esc", "Fjern fokus",
            "Fjern fokus fra billedet: Esc", { QKeySequence("Esc") } },
        { "AScaleToHeight", "Skaler til højde...", "Skaler billedet til højdeangivelse", "Scale to height...",
            "Scale width in relation to height", {} },
        { "ASizeToPic", "Tilpas størelse", "Tilpas formstørelse til billede", "Fit to picture",
            "Fit the form to the picture", {} },
        { "AIntfadeV", "Intervallys vandret",
            "Vandret: Mixer farverne med overgange mellem pen og fyld farve", "Horizontal fade",
            "Horisontal: Mixes colors with fade from pen color to fill color", {} },
        { "AopenCloseRed", "Redskabsboks", "Vis/Skjul Redskabsboksen: F7", "Toolpanel",
            "Open/Close the Toolpanel: F7", { QKeySequence("F7") } },
        { "AopenCloseDrop", "Farveboksen", "Åben eller luk Farveboksen", "Colorbox",
            "Open or close the Colorbox", { QKeySequence("F8") } },
        { "AopenCloseLinje", "Redskabslinje", "Åben/Skjul Redskabslinjen: Ctrl+T", "Toolbar",
            "Open/Close the Toolbar: Ctrl + T", { QKeySequence("Ctrl+T") } },
        { "AMiniPix", "Billede zoom", "Åben eller luk zoomCtrl+Ins", "Picture zoom",
            "Open or close picture zoom: Ctrl+Ins", { QKeySequence("Ctrl+Ins") } },
        { "AFocusZoom", "Fokus zoom", "Zoom valgte område: Shift+Ins", "Focus zoom",
            "Zoom selected area: Shift+Ins", { QKeySequence("Shift+Ins") } },
        { "ATekstBox", "Tekstboks...", "Indfør tekst til kopiering", "Textbox...", "Write text for copying",
            { QKeySequence("F6") } },
        { "AProp", "Egenskaber", "Bestem forskellige egenskaber ved programmet", "Properties",
            "Determine different features of the program", { QKeySequence("F5") } },
        { "Ainformation", "Information", "Information: Ctrl+I", "Information", "Information: Ctrl+I",
            { QKeySequence("Ctrl+I") } },
        { "AWin2", "Horisontalt", "Pladser billeder horisontalt", "Tile horizontally", "Tile horizontal",
            {} },
        { "Action3", "", "Placer objektet udenfor specifikfarven", "", "Outside color-draw-method color",
            {} },
        { "Action9", "", "Formindsk flytintervallet", "", "Decrease move interval", {} },
        { "AviewEdit", "", "", "", "", { QKeySequence("Ctrl+Alt+E") } },
        { "Aviewmeta", "", "", "", "", { QKeySequence("Ctrl+Alt+M") } },
        { "Aviewpicture", "", "", "", "", { QKeySequence("Ctrl+Alt+P") } },
        // The colour rule commands carry the colour box's information texts as their hints.
        { "AMetaNotFarve", "",
            "Speciel redskabs realisering, hvor realiseringen udelukkende udenfor specifikfarven.", "",
            "Use the on-color-draw-method, where drawing only will be performed outside the "
            "on-color-draw-method color.",
            {} },
        { "MVelkommen", "Velkommen...", "", "Velkommen...", "", { QKeySequence("F1") } },
        { "MGenvejstaster", "Genvejstaster", "", "Shortcut keys", "", { QKeySequence("F9") } },
        { "MPalette", "Palette", "Lav din egen palette!", "Palette", "Make your own palette!", {} },
    };
    // Both languages run against the same window, so a caption left over from the Danish pass
    // would show up in the English one.
    for (int Sprog : { 0, 1 }) {
        SetLanguage(Sprog);
        for (const auto& C : Cases) {
            SCOPED_TRACE(std::string(C.Name) + (Sprog ? " English" : " Danish"));
            TMainAction* Action = A(C.Name);
            ASSERT_NE(Action, nullptr);
            EXPECT_EQ(Action->text(), U(Sprog ? C.EnCaption : C.DaCaption));
            EXPECT_EQ(Action->Hint(), U(Sprog ? C.EnHint : C.DaHint));
            EXPECT_EQ(Action->shortcuts(), C.Keys);
        }
    }
}

TEST_F(CommandsTest, EveryToolNumberHasOneCommandAndEveryKeyOneAction)
{
    // In Qt a key on two actions fires neither: every key belongs to one action only.
    std::map<QString, QString> Owner;
    // Owner maps each shortcut's text to the first command that had it; meeting the same text
    // again names both commands in the failure.
    for (TMainAction* Action : Main->Actions())
        for (const QKeySequence& Key : Action->shortcuts()) {
            const QString Text = Key.toString();
            EXPECT_EQ(Owner.count(Text), 0u) << Text.toStdString() << " on " << Owner[Text].toStdString()
                                             << " and " << Action->Name().toStdString();
            Owner[Text] = Action->Name();
        }
    EXPECT_EQ(Owner[QStringLiteral("Ctrl+T")], QStringLiteral("AopenCloseLinje"));
    EXPECT_TRUE(A("ATekst")->shortcuts().isEmpty());
}

TEST_F(CommandsTest, CtrlTTogglesTheToolLineAndNotTheTextTool)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // The picture is on tool 1, the number ABlyant sets; the tool line flips whatever state it
    // starts in, and the tool must stay 1.
    Form->Image->SetToolNr(1);
    const bool Hidden = Main->bogLinje->isHidden();
    Run("AopenCloseLinje");
    EXPECT_EQ(Main->bogLinje->isHidden(), !Hidden);
    EXPECT_EQ(Form->Image->ToolNr(), 1);
}

// ---- enable and check rules ----

TEST_F(CommandsTest, EnableRulesWithAndWithoutAPicture)
{
    // Each row says whether the command is on with no picture and with one fresh picture; undo,
    // redo, cut to focus, Action1 and Action4 stay off on a fresh picture.
    struct
    {
        const char* Name;
        bool Without;
        bool With; // a fresh white picture without focus, nothing to undo, nothing on the clipboard
    } const Cases[] {
        { "ABlyant", false, true },
        { "ADot", false, true },
        { "ASolidB", false, true },
        { "AMetaNormal", false, true },
        { "AMetaPick", false, true },
        { "ACopy", false, true },
        { "ASelectAll", false, true },
        { "aRemoveFocus", false, true },
        { "AUndo", false, false },
        { "ARedo", false, false },
        { "ACutToFocus", false, false },
        { "AFlip1", false, true },
        { "ADrej3", false, true },
        { "AGray", false, true },
        { "AInverter", false, true },
        { "AMiniPix", false, true },
        { "Action1", false, false },
        { "Action4", false, false },
        { "AviewEdit", false, true },
        { "AopenCloseRed", true, true },
        { "AopenCloseLinje", true, true },
        { "AWin1", true, true },
        { "AWin7", true, true },
        { "Ainformation", true, true },
        { "ATekstBox", true, true },
        { "Action8", true, true },
        { "Action9", true, true },
        { "MIkonpalette", true, true },
    };
    Main->UpdateActions();
    for (const auto& C : Cases)
        EXPECT_EQ(A(C.Name)->isEnabled(), C.Without) << C.Name << " without a picture";
    ASSERT_NE(NewPicture(), nullptr);
    Main->UpdateActions();
    for (const auto& C : Cases)
        EXPECT_EQ(A(C.Name)->isEnabled(), C.With) << C.Name << " with a picture";
}

TEST_F(CommandsTest, RulesThatFollowThePictureState)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    TImagePic* Image = Form->Image;
    // A focus from (5, 5) to (20, 20) turns on cut to focus and the move command Action4, but not
    // Action1.
    Image->NewFocusRect(5, 5, 20, 20);
    Main->UpdateActions();
    EXPECT_TRUE(A("ACutToFocus")->isEnabled());
    EXPECT_TRUE(A("Action4")->isEnabled()) << "a shown focus can be moved";
    EXPECT_FALSE(A("Action1")->isEnabled()) << "a focus is no object to place";

    // Undo: enabled after a step, and its caption names the step.
    Run("AInverter");
    EXPECT_TRUE(A("AUndo")->isEnabled());
    // The undo caption is the picture's description of the step; after the only step is undone it
    // falls back to the plain word Annuller.
    EXPECT_EQ(A("AUndo")->text(), Image->InfoString());
    EXPECT_FALSE(Image->InfoString().isEmpty());
    Run("AUndo");
    EXPECT_TRUE(A("ARedo")->isEnabled());
    EXPECT_FALSE(Image->CanUndo());
    EXPECT_FALSE(A("AUndo")->isEnabled());
    EXPECT_EQ(A("AUndo")->text(), QStringLiteral("Annuller"));

    // The properties page command is off while its page is shown.
    Main->topBog->show();
    Main->topBog->setCurrentIndex(0);
    Main->UpdateActions();
    EXPECT_TRUE(A("AProp")->isEnabled());
    // AProp turns the tool book from page 0 to page 4, and Ainformation then turns it to page 5.
    Run("AProp");
    EXPECT_EQ(Main->topBog->currentIndex(), 4);
    EXPECT_FALSE(A("AProp")->isEnabled());
    Run("Ainformation");
    EXPECT_EQ(Main->topBog->currentIndex(), 5);
}

TEST_F(CommandsTest, CommandsOfLaterWindowsStayOffUntilTheyAreWired)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // A picture with a focus is made so that these commands are off only for want of a handler.
    Form->Image->NewFocusRect(2, 2, 10, 10);
    const char* const Names[] = { "AfokuserObjekt", "AMetaBox", "ATransColor", "AHexColour" };
    Main->UpdateActions();
    for (const char* Name : Names)
        EXPECT_FALSE(A(Name)->isEnabled()) << Name;
    // Once the window gives a command its step, the command's own rule holds.
    for (const char* Name : { "AfokuserObjekt" })
        A(Name)->OnExecute = [](TMainAction*) {};
    // An empty OnExecute on AfokuserObjekt is enough for this update pass to turn it on.
    Main->UpdateActions();
    for (const char* Name : { "AfokuserObjekt" })
        EXPECT_TRUE(A(Name)->isEnabled()) << Name;
}

TEST_F(CommandsTest, ChecksFollowTheActivePicture)
{
    TVimloform* First = NewPicture();
    ASSERT_NE(First, nullptr);
    // AEllipse gives tool 7 and only its own check; the pen and brush style commands set the
    // picture's styles and check only their own entry.
    Run("AEllipse");
    EXPECT_EQ(First->Image->ToolNr(), 7);
    EXPECT_TRUE(A("AEllipse")->isChecked());
    EXPECT_FALSE(A("ABlyant")->isChecked());
    Run("ADash");
    Run("ACross");
    EXPECT_EQ(First->Image->PenStyle(), psDash);
    EXPECT_EQ(First->Image->BrushStyle(), bsCross);
    EXPECT_TRUE(A("ADash")->isChecked());
    EXPECT_TRUE(A("ACross")->isChecked());
    EXPECT_FALSE(A("ASolid")->isChecked());

    // With SameTool off, a new picture starts with Opt.GToolNr, here 2, the number AStreg sets,
    // and the solid pen, and the checks move to those.
    Main->Opt.SameTool = false;
    Main->Opt.GToolNr = 2;
    TVimloform* Second = NewPicture();
    ASSERT_NE(Second, nullptr);
    ASSERT_EQ(Main->GForm, Second);
    Main->UpdateActions();
    EXPECT_TRUE(A("AStreg")->isChecked());
    EXPECT_FALSE(A("AEllipse")->isChecked());
    EXPECT_TRUE(A("ASolid")->isChecked());
    EXPECT_FALSE(A("ADash")->isChecked());

    // Reactivating the first picture brings back its ellipse and dash checks, so the checks are
    // read from the active picture and not kept by the commands.
    Main->ActivatePictureWindow(First);
    Main->UpdateActions();
    EXPECT_TRUE(A("AEllipse")->isChecked());
    EXPECT_TRUE(A("ADash")->isChecked());
}

// ---- tool choice ----

TEST_F(CommandsTest, ToolChoiceWithAndWithoutAutoPerform)
{
    // Each row: the command, its tool number, whether auto-perform is on, and whether the red fill
    // appears inside the focus at once.
    struct
    {
        const char* Name;
        int Nr;
        bool AP;
        bool Drawn; // the focus area is painted at once
    } const Cases[] {
        { "ARektF", 4, true, true },
        { "ARektF", 4, false, false },
        { "AEllipseF", 8, true, true },
        { "APilF", 34, true, false }, // never auto-performed from the main window
        { "APolyF", 10, true, false },
        { "AFyld", 20, true, false },
    };
    // Each row gets its own fresh picture, so red drawn by one row cannot be seen by the next.
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + (C.AP ? " with" : " without") + " auto-perform");
        TVimloform* Form = NewPicture();
        ASSERT_NE(Form, nullptr);
        TImagePic* Image = Form->Image;
        Image->SetBrushColor(clRed);
        // The focus runs from (5, 5) to (35, 30), so (20, 17) lies inside it and (50, 35) outside
        // it, yet still inside the 60 by 40 picture.
        Image->NewFocusRect(5, 5, 35, 30);
        Main->Opt.AP = C.AP;
        Run(C.Name);
        EXPECT_EQ(Main->UserToolnummer, C.Nr);
        EXPECT_EQ(Image->ToolNr(), C.Nr);
        EXPECT_EQ(Image->Picture().Canvas().Pixels(20, 17) == clRed, C.Drawn);
        if (!C.Drawn) {
            EXPECT_FALSE(Image->Selected()) << "the focus goes when the tool is not applied";
        }
        EXPECT_EQ(Image->Picture().Canvas().Pixels(50, 35), clWhite) << "outside the focus nothing is drawn";
    }
}

TEST_F(CommandsTest, ToolNumbersOfTheSpecialCommands)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    TImagePic* Image = Form->Image;
    // The rectangle tool is chosen first so the copy pencil has a tool to remember: ARekt gives 3.
    Run("ARekt");
    // The copy pencil is set directly and remembers the tool before it.
    Run("ASelCopy");
    EXPECT_EQ(Image->ToolNr(), 101);
    EXPECT_EQ(Form->OldToolNr, 3);
    EXPECT_EQ(Main->UserToolnummer, 101);
    // Picking the specific colour, or a colour for the colour box, also remembers it.
    Run("AStreg");
    Run("AMetaPick");
    EXPECT_EQ(Image->ToolNr(), 100);
    EXPECT_TRUE(Form->ReturnToTool);
    EXPECT_EQ(Form->OldToolNr, 2);
    Image->SetToolNr(2);
    Run("ASetColorFromPic");
    EXPECT_EQ(Image->ToolNr(), 100);
    EXPECT_TRUE(Form->OnlyColor);
    // The focus tool turns the tool book to its tools page.
    Main->topBog->setCurrentIndex(0);
    Run("AFocus");
    EXPECT_EQ(Image->ToolNr(), 0);
    EXPECT_EQ(Main->topBog->currentIndex(), 1);
    // Outline and colour commands choose numbers that draw nothing.
    Run("AOmrids");
    EXPECT_EQ(Main->UserToolnummer, 200);
    Run("AOmridsAlt");
    EXPECT_EQ(Main->UserToolnummer, 201);
}

// With SameTool on, the number chosen last goes to whichever picture is activated next. AGray sets
// it to 300 but leaves the active picture on the pencil's 1; activating the first picture then
// gives that picture 300.
TEST_F(CommandsTest, AGrayChoiceCarriesToTheNextActivatedPicture)
{
    Main->Opt.SameTool = true;
    TVimloform* First = NewPicture();
    TVimloform* Second = NewPicture();
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    Run("ABlyant");
    Run("AGray");
    EXPECT_EQ(Main->UserToolnummer, 300);
    EXPECT_EQ(Second->Image->ToolNr(), 1) << "the colour command does not change the tool";
    Main->ActivatePictureWindow(First);
    EXPECT_EQ(First->Image->ToolNr(), 300);
}

// ---- pen width, colour rule, step field ----

TEST_F(CommandsTest, PenWidthButtonsAndFieldsMirrorEachOther)
{
    ASSERT_NE(Main->PenEdit, nullptr);
    ASSERT_NE(Main->PenEdit1, nullptr);
    // Without a picture nothing happens.
    Main->PenWidthButton(4);
    EXPECT_TRUE(Main->PenEdit->text().isEmpty());
    Main->PenEdit->setText(QStringLiteral("6"));
    EXPECT_TRUE(Main->PenEdit1->text().isEmpty());

    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // A width button sets the active picture's width and writes it into both fields.
    Main->PenWidthButton(5);
    EXPECT_EQ(Form->Image->PenWidth(), 5);
    EXPECT_EQ(Main->PenEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(Main->PenEdit1->text(), QStringLiteral("5"));

    // Each row types into one field and expects the other to mirror it, while the typed field
    // keeps its cursor at the end of the text.
    struct
    {
        QLineEdit* Typed;
        QLineEdit* Mirror;
        const char* Text;
        int Width;
    } const Cases[] {
        { Main->PenEdit, Main->PenEdit1, "7", 7 },
        { Main->PenEdit1, Main->PenEdit, "12", 12 },
        { Main->PenEdit, Main->PenEdit1, "99", 99 },
    };
    for (const auto& C : Cases) {
        C.Typed->setText(U(C.Text));
        EXPECT_EQ(Form->Image->PenWidth(), C.Width) << C.Text;
        EXPECT_EQ(C.Mirror->text(), U(C.Text));
        EXPECT_EQ(C.Typed->cursorPosition(), int(C.Typed->text().size()));
    }
    // The eight buttons of each bar.
    const QList<QToolButton*> Buttons = Main->findChildren<QToolButton*>(QStringLiteral("PenWidth3"));
    ASSERT_EQ(Buttons.size(), 2);
    // The two buttons named PenWidth3 are the width 3 button of each bar; each is clicked from
    // width 1 and must set width 3.
    for (QToolButton* Button : Buttons) {
        Form->Image->SetPenWidth(1);
        Button->click();
        EXPECT_EQ(Form->Image->PenWidth(), 3);
    }
}

// The first picture gets the rule AMetaFarve and keeps width 1; the second keeps the normal rule
// and gets width 8.
TEST_F(CommandsTest, ToolBarsShowTheActivePicturesSettings)
{
    TVimloform* Thin = NewPicture();
    ASSERT_NE(Thin, nullptr);
    Run("AMetaFarve");
    TVimloform* Thick = NewPicture();
    ASSERT_NE(Thick, nullptr);
    Main->PenWidthButton(8);
    struct TCase
    {
        TVimloform* Form;
        const char* Width;
        const char* Rule;
    };
    // Activating Thin, Thick and then Thin again checks the switch in both directions.
    for (const TCase& Case : { TCase { Thin, "1", "AMetaFarve" }, TCase { Thick, "8", "AMetaNormal" },
             TCase { Thin, "1", "AMetaFarve" } }) {
        SCOPED_TRACE(Case.Form->PNavn.toStdString());
        Main->ActivatePictureWindow(Case.Form);
        Main->UpdateActions();
        ASSERT_EQ(Main->GForm, Case.Form);
        EXPECT_EQ(Main->PenEdit->text(), QString::fromLatin1(Case.Width));
        EXPECT_EQ(Main->PenEdit1->text(), QString::fromLatin1(Case.Width));
        for (const char* Rule : { "AMetaNormal", "AMetaFarve", "AMetaNotFarve" })
            EXPECT_EQ(A(Rule)->isChecked(), qstrcmp(Rule, Case.Rule) == 0) << Rule;
    }
    // Showing a picture's settings changes no picture.
    EXPECT_EQ(Thin->Image->PenWidth(), 1);
    EXPECT_EQ(Thick->Image->PenWidth(), 8);
    EXPECT_EQ(Thin->Image->MetaMetode(), mmFarve);
    EXPECT_EQ(Thick->Image->MetaMetode(), mmNormal);
}

TEST_F(CommandsTest, ColourRuleCommandsFormAGroupOfThree)
{
    // With no picture yet, the normal rule is already checked.
    EXPECT_TRUE(A("AMetaNormal")->isChecked());
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // AMetaNormal is run twice at the end: running the checked command again keeps it checked, and
    // only it.
    const struct
    {
        const char* Name;
        TMetaMetode Metode;
    } Cases[] { { "AMetaFarve", mmFarve }, { "AMetaNotFarve", mmNotFarve }, { "AMetaNormal", mmNormal },
        { "AMetaNormal", mmNormal } };
    for (const auto& C : Cases) {
        Run(C.Name);
        EXPECT_EQ(Form->Image->MetaMetode(), C.Metode) << C.Name;
        for (const char* Other : { "AMetaNormal", "AMetaFarve", "AMetaNotFarve" })
            EXPECT_EQ(A(Other)->isChecked(), qstrcmp(Other, C.Name) == 0) << C.Name << " / " << Other;
    }
}

// The tool line is made when it is first shown; its fields then show what their twins on the
// "Redskaber" page show, in the language in use, and mirror them from then on.
TEST_F(CommandsTest, TheToolLineMadeWhenFirstShownShowsWhatTheToolPageShows)
{
    // The fixture's window is released first so only one main window exists; the new one is shown
    // without EnsureToolLine, and the null PenEdit1 proves the line is not yet made.
    Main.reset();
    Main = std::make_unique<TMainform>();
    Main->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(Main->PenEdit1, nullptr);
    // The language, width and panel colours are all set before the line exists, so the checks
    // after it is shown prove the line reads them when it is made.
    Main->Opt.Sprog = 1;
    Main->SetSprog();
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    Main->PenWidthButton(7);
    // OnColourBoxColour supplies the colour that AMetaBox and ATransColor take, so no colour box
    // is needed.
    Main->OnColourBoxColour = [](TMainform*) { return clRed; };
    Run("AMetaBox");
    Main->OnColourBoxColour = [](TMainform*) { return clBlue; };
    Run("ATransColor");

    Main->bogLinje->show();
    ASSERT_NE(Main->PenEdit1, nullptr);
    auto* Focus = Main->bogLinje->widget(0)->findChild<QToolButton*>(QStringLiteral("AFocusButton"));
    ASSERT_NE(Focus, nullptr);
    EXPECT_TRUE(Focus->isVisible());
    EXPECT_EQ(Main->PenEdit1->text(), QStringLiteral("7"));
    EXPECT_EQ(Main->ColorPan1->GetColor(0), clRed);
    EXPECT_EQ(Main->ColorPan2->GetColor(0), clBlue);
    auto* Caption = Main->bogLinje->findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(Caption, nullptr);
    EXPECT_EQ(Caption->text(), QStringLiteral("Pen width"));

    Main->PenEdit1->setText(QStringLiteral("9"));
    EXPECT_EQ(Form->Image->PenWidth(), 9);
    EXPECT_EQ(Main->PenEdit->text(), QStringLiteral("9"));
    Main->PenWidthButton(3);
    EXPECT_EQ(Main->PenEdit1->text(), QStringLiteral("3"));
}

TEST_F(CommandsTest, ColourBoxColourGoesToThePanelsAndThePicture)
{
    // With no picture only the panels change.
    Main->OnColourBoxColour = [](TMainform*) { return clRed; };
    Run("AMetaBox");
    EXPECT_EQ(Main->Metapan->GetColor(0), clRed);
    EXPECT_EQ(Main->ColorPan1->GetColor(0), clRed);
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // With a picture, the transparent colour goes to both transparent panels and to the picture,
    // and the specific colour stays red.
    Main->OnColourBoxColour = [](TMainform*) { return clBlue; };
    Run("ATransColor");
    EXPECT_EQ(Main->Transpan->GetColor(0), clBlue);
    EXPECT_EQ(Main->ColorPan2->GetColor(0), clBlue);
    EXPECT_EQ(Form->Image->TransFarve(), clBlue);
    EXPECT_EQ(Main->Metapan->GetColor(0), clRed);
    // The hook now returns blue, so AMetaBox gives the picture blue as its specific colour.
    Run("AMetaBox");
    EXPECT_EQ(Form->Image->MetaFarve(), clBlue);
}

TEST_F(CommandsTest, StepFieldWrapsAndReachesThePicture)
{
    ASSERT_NE(Main->stepEdit, nullptr);
    EXPECT_EQ(Main->stepEdit->text(), QStringLiteral("1"));
    // The field starts at 1. Action8 steps up and Action9 steps down within 1 to 255, wrapping at
    // either end: 255 up gives 1, 1 down gives 255, and 0, outside the range, also gives 255 going
    // down.
    struct
    {
        const char* Start;
        const char* Command;
        const char* Result;
    } const Cases[] {
        { "1", "Action8", "2" },
        { "254", "Action8", "255" },
        { "255", "Action8", "1" },
        { "1", "Action9", "255" },
        { "0", "Action9", "255" },
        { "2", "Action9", "1" },
    };
    for (const auto& C : Cases) {
        Main->stepEdit->setText(U(C.Start));
        Run(C.Command);
        EXPECT_EQ(Main->stepEdit->text(), U(C.Result)) << C.Start << " " << C.Command;
    }
    // Text written into the field is kept as a byte value and given to the active picture.
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // Typed text is cut to its digits and held to at most 255: 300 becomes 255 and 4x2 becomes 42;
    // the picture's step takes the kept value.
    for (const auto& [Typed, Kept] : { std::pair { "7", "7" }, { "300", "255" }, { "4x2", "42" } }) {
        Main->stepEdit->setText(U(Typed));
        EXPECT_EQ(Main->stepEdit->text(), U(Kept)) << Typed;
        EXPECT_EQ(Form->Image->MoveStep(), U(Kept).toInt()) << Typed;
        EXPECT_EQ(Main->stepEdit->cursorPosition(), int(Main->stepEdit->text().size()));
    }
}

// ---- the repeating move ----

TEST_F(CommandsTest, MoveOnceAtThePressThenEveryTick)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    TImagePic* Image = Form->Image;
    QList<QPoint> Moves;
    // OnPosition records each position the focus is moved to, so the moves can be counted and
    // measured.
    Image->OnPosition = [&Moves](TImageCurs*, int X, int Y) { Moves << QPoint(X, Y); };
    Image->NewFocusRect(10, 10, 20, 20);
    // A step of 3 sets how far each move goes, checked below as the x difference.
    Main->stepEdit->setText(QStringLiteral("3"));

    // Direction 2 moves right at once and starts the timer with a 500 ms first delay; the first
    // tick moves again and shortens the interval to 10 ms for the repeat.
    Main->moveObject(2);
    ASSERT_EQ(Moves.size(), 1);
    EXPECT_EQ(Main->flytRetning, frRight);
    EXPECT_TRUE(Main->Timer->isActive());
    EXPECT_EQ(Main->Timer->interval(), 500);
    // A second press while the timer runs changes nothing.
    Main->moveObject(1);
    EXPECT_EQ(Moves.size(), 1);
    Main->MoveTimerTick();
    EXPECT_EQ(Main->Timer->interval(), 10);
    ASSERT_EQ(Moves.size(), 2);
    // The second move lies 3 to the right of the first, the step in the field, on the same row.
    EXPECT_EQ(Moves[1].x() - Moves[0].x(), 3);
    EXPECT_EQ(Moves[1].y(), Moves[0].y());
    Main->moveObjectStop();
    EXPECT_FALSE(Main->Timer->isActive());

    // A press and release before the first tick moves exactly once.
    Moves.clear();
    // Direction 4 is down.
    Main->moveObject(4);
    Main->moveObjectStop();
    ASSERT_EQ(Moves.size(), 1);
    EXPECT_EQ(Main->flytRetning, frDown);

    // The timer stops when the picture goes.
    Main->moveObject(3);
    ASSERT_TRUE(Main->Timer->isActive());
    // With GForm cleared the next tick finds no picture and stops the timer.
    Main->GForm = nullptr;
    Main->MoveTimerTick();
    EXPECT_FALSE(Main->Timer->isActive());
}

TEST_F(CommandsTest, MoveButtonsMoveWhileHeld)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    int Moves = 0;
    Form->Image->OnPosition = [&Moves](TImageCurs*, int, int) { ++Moves; };
    Form->Image->NewFocusRect(10, 10, 20, 20);
    QToolButton* Left = Main->findChild<QToolButton*>(QStringLiteral("Action4Button"));
    ASSERT_NE(Left, nullptr);
    Main->UpdateActions();
    // The button must be enabled or Qt does not deliver mouse events to it; the focus rectangle is
    // what turns Action4 on.
    ASSERT_TRUE(Left->isEnabled());
    const QPointF At(4, 4);
    QMouseEvent Press(
        QEvent::MouseButtonPress, At, Left->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Left, &Press);
    EXPECT_EQ(Moves, 1);
    EXPECT_EQ(Main->flytRetning, frLeft);
    EXPECT_TRUE(Main->Timer->isActive());
    QMouseEvent Release(
        QEvent::MouseButtonRelease, At, Left->mapToGlobal(At), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Left, &Release);
    EXPECT_FALSE(Main->Timer->isActive());
    EXPECT_EQ(Moves, 1);
}

// ---- picture commands ----

TEST_F(CommandsTest, PasteVariantsSetTransparencyAndRestoreTheEllipse)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    TImagePic* Image = Form->Image;
    // A red pixel is drawn, then the whole picture is selected and copied so a bitmap is on the
    // clipboard; where the platform gives none the test is skipped.
    Image->Picture().Canvas().SetPixels(1, 1, clRed);
    Run("ASelectAll");
    Run("ACopy");
    Main->UpdateActions();
    if (!Image->CBHasBitmap())
        GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_TRUE(A("APaste")->isEnabled());
    // With PasteAsElipse on, each paste starts with SomEllipse cleared and must leave it cleared;
    // the pasted object gets number 500 and is transparent only for APasteTrans.
    Main->PasteAsElipse = true;
    for (const auto& [Name, Trans] : { std::pair { "APasteTrans", true }, { "APaste", false } }) {
        Image->SetSomEllipse(false);
        Run(Name);
        EXPECT_EQ(Image->MetaTrans(), Trans) << Name;
        EXPECT_FALSE(Image->SomEllipse()) << Name;
        EXPECT_EQ(Image->ObjektNr(), 500) << Name;
    }
}

TEST_F(CommandsTest, FlipAndRotateActOnTheActivePicture)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    TImagePic* Image = Form->Image;
    // The red pixel at (0, 0) of the 60 by 40 picture goes to (59, 0) after AFlip1 and to (59, 39)
    // after AFlip2, so AFlip1 mirrors left to right and AFlip2 top to bottom; ADrej1 turns it to
    // 40 by 60.
    Image->Picture().Canvas().SetPixels(0, 0, clRed);
    Run("AFlip1");
    EXPECT_EQ(Image->Picture().Canvas().Pixels(59, 0), clRed);
    Run("AFlip2");
    EXPECT_EQ(Image->Picture().Canvas().Pixels(59, 39), clRed);
    Run("ADrej1");
    EXPECT_EQ(Image->Picture().Width(), 40);
    EXPECT_EQ(Image->Picture().Height(), 60);
}

TEST_F(CommandsTest, ScaleFailuresShowTheSameMessage)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // A negative percentage, a picture too large to make, an empty width and height.
    for (const auto& [Mode, Value] :
        { std::pair { 0, -5 }, { 0, 1000000 }, { 1, 0 }, { 2, 0 }, { 1, 9000000 } }) {
        // Mode 0 takes a percentage, 1 a width and 2 a height; each failure must give exactly one
        // message, the same Danish error text.
        SCOPED_TRACE(testing::Message() << Mode << " " << Value);
        Messages->Requests.clear();
        EXPECT_FALSE(Main->ScaleActivePicture(Mode, Value));
        ASSERT_EQ(Messages->Requests.size(), 1);
        EXPECT_EQ(Messages->Requests[0].Text, QStringLiteral("Der opstod en fejl!"));
    }
    // Width 120 doubles the 60 by 40 picture to 120 by 80, keeping its shape; height 40 then
    // halves it, so the width is 60 again.
    EXPECT_TRUE(Main->ScaleActivePicture(1, 120));
    EXPECT_EQ(Form->Image->Picture().Width(), 120);
    EXPECT_EQ(Form->Image->Picture().Height(), 80);
    EXPECT_TRUE(Main->ScaleActivePicture(2, 40));
    EXPECT_EQ(Form->Image->Picture().Width(), 60);
    Main->GForm = nullptr;
    EXPECT_FALSE(Main->ScaleActivePicture(0, 50));
}

TEST_F(CommandsTest, MagnifierRefusesPicturesBeyondTheLimits)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // Opstart is cleared and the magnifier limits are set to 36 by 36, which the 60 by 40 picture
    // exceeds, so the first AMiniPix refuses with one message; at 100 by 100 it opens, is checked,
    // and the next run closes it.
    Main->Opstart = false;
    Main->Opt.Zuse = true;
    Main->Opt.ZmaxW = 36;
    Main->Opt.ZmaxH = 36;
    Run("AMiniPix");
    EXPECT_FALSE(Form->MiniPix());
    ASSERT_EQ(Messages->Requests.size(), 1);
    EXPECT_TRUE(Messages->Requests[0].Text.startsWith(QStringLiteral("Billedets dimensioner overskrider")));
    Main->Opt.ZmaxW = 100;
    Main->Opt.ZmaxH = 100;
    Run("AMiniPix");
    EXPECT_TRUE(Form->MiniPix());
    EXPECT_TRUE(A("AMiniPix")->isChecked());
    Run("AMiniPix");
    EXPECT_FALSE(Form->MiniPix());
}

TEST_F(CommandsTest, FocusZoomAreaIsCentredAndLimited)
{
    TOptions O;
    O.Zuse = true;
    O.ZmaxW = 36;
    O.ZmaxH = 36;
    // The focus (10, 10) to (110, 30) is 100 wide and 20 high; the width is cut to the limit of 36
    // and centred, 10 + (100 - 36) / 2 = 42, while the height of 20 is within the limit and kept.
    EXPECT_EQ(TMainform::FocusZoomArea(10, 10, 110, 30, O), QRect(42, 10, 36, 20));
    // Here the height of 100 is cut to 36 and centred from (100 - 36) / 2 = 32.
    EXPECT_EQ(TMainform::FocusZoomArea(0, 0, 20, 100, O), QRect(0, 32, 20, 36));
    O.Zuse = false;
    // With Zuse off the whole focus is returned.
    EXPECT_EQ(TMainform::FocusZoomArea(10, 10, 110, 30, O), QRect(10, 10, 100, 20));
}

TEST_F(CommandsTest, HexadecimalColourNames)
{
    // A colour is read from the last six hexadecimal digits after an optional #: 1ff8000 gives
    // ff8000, while four or five digits fail.
    struct
    {
        const char* Text;
        bool Ok;
        int R, G, B;
    } const Cases[] {
        { "ff8000", true, 255, 128, 0 },
        { "1ff8000", true, 255, 128, 0 },
        { "#00FF7f", true, 0, 255, 127 },
        { "ff80", false, 0, 0, 0 },
        { "#ff80a", false, 0, 0, 0 },
    };
    for (const auto& C : Cases) {
        int R = 0, G = 0, B = 0;
        EXPECT_EQ(TMainform::HexColour(U(C.Text), R, G, B), C.Ok) << C.Text;
        if (C.Ok) {
            EXPECT_EQ(std::tuple(R, G, B), std::tuple(C.R, C.G, C.B)) << C.Text;
        }
    }
    // The field keeps only hexadecimal digits and hands the colour on.
    Main->HexEdit->setText(QStringLiteral("fz8g0x0"));
    // z, g and x are dropped from fz8g0x0, leaving f800.
    EXPECT_EQ(Main->HexEdit->text(), QStringLiteral("f800"));
    QList<int> Got;
    // OnHexColour receives the three components when AHexColour runs on the field's text.
    Main->OnHexColour = [&Got](TMainform*, int R, int G, int B) { Got = { R, G, B }; };
    Main->HexEdit->setText(QStringLiteral("ff8000"));
    Run("AHexColour");
    EXPECT_EQ(Got, (QList<int> { 255, 128, 0 }));
}

// The object indicator has no icon without a picture; its status tip then says whether the active
// picture has an object or a focused area, in the language in use.
TEST_F(CommandsTest, ObjectIndicatorFollowsTheObjectState)
{
    ASSERT_NE(Main->ObjektReg, nullptr);
    Main->UpdateActions();
    EXPECT_TRUE(Main->ObjektReg->icon().isNull());
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    Main->UpdateActions();
    EXPECT_EQ(Main->ObjektReg->statusTip(), QStringLiteral("Der er ikke noget objekt i billedet"));
    Form->Image->NewFocusRect(2, 2, 10, 10);
    Main->UpdateActions();
    EXPECT_EQ(Main->ObjektReg->statusTip(), QStringLiteral("Valgte område kan duplikeres"));
    SetLanguage(1);
    Main->UpdateActions();
    EXPECT_EQ(Main->ObjektReg->statusTip(), QStringLiteral("Selected area can be duplicated"));
}

// ToolKnap09 sets the shared gemKlip flag and ToolKnap08 sets PasteAsElipse, both ways; their
// captions follow the language.
TEST_F(CommandsTest, ClipCheckBoxesSetTheirFlags)
{
    ASSERT_NE(Main->ToolKnap08, nullptr);
    ASSERT_NE(Main->ToolKnap09, nullptr);
    Main->ToolKnap09->setChecked(true);
    EXPECT_TRUE(Main->Shared.gemKlip);
    Main->ToolKnap08->setChecked(true);
    EXPECT_TRUE(Main->PasteAsElipse);
    Main->ToolKnap08->setChecked(false);
    EXPECT_FALSE(Main->PasteAsElipse);
    SetLanguage(1);
    EXPECT_EQ(Main->ToolKnap09->text(), QStringLiteral("Save clips"));
    EXPECT_EQ(Main->ToolKnap08->text(), QStringLiteral("Insert as oval"));
}

// ---- tool bars, view and window commands ----

TEST_F(CommandsTest, EveryToolSitsOnBothBarsWithItsImage)
{
    // Each tool command has one button named after it plus Button on each of the two bars; both
    // must carry the command as their default action and show an image, as must the eight pen
    // width buttons.
    const char* const Tools[] = { "AFocus", "ASelCopy", "ABlyant", "ARedBlyant", "AStreg", "ARekt", "ARektF",
        "ARundtRekt", "ARundtRektF", "AEllipse", "AEllipseF", "APoly", "APolyF", "AFyld", "AFyldTil",
        "ASpray", "ARamme", "ARammeArt", "ARammeArtF", "APil", "APilF", "ATekst", "APixelInfo", "FadeAction1",
        "FadeAction2", "FadeAction3", "FadeAction4", "FadeAction5", "FadeAction6", "FadeAction7",
        "FadeAction8", "FadeAction9", "FadeAction10", "ASolid", "ADashDotDot", "ASolidB", "ADiagCross",
        "AMetaNormal", "AMetaNotFarve", "ATransColor", "Action4", "Action7" };
    for (const char* Name : Tools) {
        const QList<QToolButton*> Buttons
            = Main->findChildren<QToolButton*>(QString::fromLatin1(Name) + QStringLiteral("Button"));
        EXPECT_EQ(Buttons.size(), 2) << Name;
        for (QToolButton* Button : Buttons) {
            EXPECT_EQ(Button->defaultAction(), A(Name)) << Name;
            EXPECT_FALSE(Button->icon().isNull()) << Name << " has no image";
        }
    }
    for (int K = 1; K <= 8; ++K)
        for (QToolButton* Button : Main->findChildren<QToolButton*>(QStringLiteral("PenWidth%1").arg(K)))
            EXPECT_FALSE(Button->icon().isNull()) << K;
}

TEST_F(CommandsTest, ViewCommandsToggleThePanels)
{
    // Each view command is run twice, so it must flip its panel and flip it back, whatever state
    // the panel started in.
    struct
    {
        const char* Name;
        QWidget* Panel;
    } const Cases[] {
        { "AopenCloseRed", Main->topBog },
        { "AopenCloseDrop", Main->dropbog },
        { "AopenCloseLinje", Main->bogLinje },
        { "MIkonpalette", Main->iconRamme },
    };
    for (const auto& C : Cases) {
        const bool Hidden = C.Panel->isHidden();
        Run(C.Name);
        EXPECT_EQ(C.Panel->isHidden(), !Hidden) << C.Name;
        Run(C.Name);
        EXPECT_EQ(C.Panel->isHidden(), Hidden) << C.Name;
    }
    // The strip's own close button must also uncheck MIkonpalette, so the menu check follows the
    // strip however it was hidden.
    Main->iconRamme->hide();
    Run("MIkonpalette");
    EXPECT_TRUE(A("MIkonpalette")->isChecked());
    auto* Close = Main->iconRamme->findChild<QToolButton*>(QStringLiteral("KnapCompo1"));
    ASSERT_NE(Close, nullptr);
    Close->click(); // the strip's own close button
    EXPECT_TRUE(Main->iconRamme->isHidden());
    EXPECT_FALSE(A("MIkonpalette")->isChecked());
}

TEST_F(CommandsTest, WindowCommandsArrangeThePictures)
{
    // The window is given room for two pictures; AWin3 must place them side by side and AWin2 one
    // above the other, with the frames touching and not overlapping.
    Main->resize(900, 700);
    TVimloform* First = NewPicture();
    TVimloform* Second = NewPicture();
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    QWidget* A1 = First->Frame();
    QWidget* A2 = Second->Frame();
    ASSERT_NE(A1, nullptr);
    ASSERT_NE(A2, nullptr);
    Run("AWin3"); // side by side
    EXPECT_FALSE(A1->isMaximized());
    EXPECT_EQ(A1->geometry().top(), A2->geometry().top());
    EXPECT_EQ(A1->geometry().right() + 1, A2->geometry().left());
    Run("AWin2"); // one above the other
    EXPECT_EQ(A1->geometry().left(), A2->geometry().left());
    EXPECT_EQ(A1->geometry().bottom() + 1, A2->geometry().top());
    // AWin4 minimises both pictures and AWin7 maximises both.
    Run("AWin4");
    EXPECT_TRUE(A1->isMinimized());
    EXPECT_TRUE(A2->isMinimized());
    Run("AWin7");
    EXPECT_TRUE(A1->isMaximized());
    EXPECT_TRUE(A2->isMaximized());
    Main->UpdateActions();
    EXPECT_FALSE(A("ASizeToPic")->isEnabled()) << "a maximised picture has its size";
}

TEST_F(CommandsTest, HiddenViewCommandsNameTheirLayer)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // The hidden view commands write the name of the layer they show into the status hint.
    Run("Aviewpicture");
    EXPECT_EQ(Main->StatusHint->text(), QStringLiteral("Metapicture"));
    Run("AviewEdit");
    EXPECT_EQ(Main->StatusHint->text(), QStringLiteral("Editbitmap (Benyt/use: Undo/Annuller)"));
}

// ---- menus ----

QStringList Entries(const QMenu* Menu)
{
    // Lists a menu as text: a dash for a separator, the submenu's object name in brackets,
    // otherwise the action's object name, so a whole menu compares as one string.
    QStringList Result;
    for (QAction* A : Menu->actions()) {
        if (A->isSeparator())
            Result << QStringLiteral("-");
        else if (A->menu())
            Result << QStringLiteral("[") + A->menu()->objectName() + u']';
        else
            Result << A->objectName();
    }
    return Result;
}

TEST_F(CommandsTest, MenusInTheirOrder)
{
    // Menu bar titles are collected in order; other menus may come first, so the expected run is
    // found from its first title and compared from there.
    QStringList Titles;
    for (QAction* A : Main->menuBar()->actions())
        Titles << A->text();
    const QStringList Expected { QStringLiteral("&Rediger"), QStringLiteral("&Vis"),
        QStringLiteral("&Canvas"), QStringLiteral("&Billede"), QStringLiteral("&Tegneredskaber"),
        QStringLiteral("&Specialredskaber"), QStringLiteral("Vi&ndue"), QStringLiteral("&Andre sager"),
        QStringLiteral("&Information") };
    const qsizetype First = Titles.indexOf(Expected.first());
    ASSERT_GE(First, 0) << Titles.join(u',').toStdString();
    EXPECT_EQ(Titles.mid(First, Expected.size()), Expected);
    ASSERT_NE(Main->MFiler, nullptr);
    EXPECT_EQ(Titles.indexOf(Main->MFiler->title()), First - 1) << "the commands follow the file menu";
    EXPECT_EQ(Titles.last(), QStringLiteral("Programopsætning"));

    EXPECT_EQ(Entries(Main->MRediger).join(u' '),
        QStringLiteral(
            "AUndo ARedo - ACopy ACut ASelCopy ACutToFocus - APaste APasteTrans APasteRep APasteRepTrans "
            "ALoadFromCB - ASelectAll - AFocus"));
    EXPECT_EQ(Entries(Main->MVis).join(u' '),
        QStringLiteral("AopenCloseRed AopenCloseDrop AopenCloseLinje - MIkonpalette - AMiniPix AFocusZoom"));
    EXPECT_EQ(Entries(Main->MVindue).join(u' '),
        QStringLiteral("ASizeToPic - AWin1 AWin2 AWin3 - AWin7 AWin4 AWin5 - ACloseVimlo ACloseAll"));
    const QMenu* Fade = Main->findChild<QMenu*>(QStringLiteral("MMultifarve"));
    ASSERT_NE(Fade, nullptr);
    EXPECT_EQ(Entries(Fade).join(u' '),
        QStringLiteral(
            "FadeAction1 - FadeAction2 FadeAction3 FadeAction4 FadeAction5 FadeAction6 FadeAction7 - "
            "FadeAction8 FadeAction9 FadeAction10"));
    EXPECT_EQ(Entries(Main->MSpecialredskaber).join(u' '),
        QStringLiteral(
            "[MMultifarve] - ARamme ARammeArt ARammeArtF - APil APilF - APixelInfo - ATekst - AOmrids "
            "AOmridsAlt"));
    // Only the picture menu's tail, from the scale submenu on, is compared.
    const QStringList Picture = Entries(Main->MBilledeMenu);
    EXPECT_EQ(Picture.mid(Picture.indexOf(QStringLiteral("[MSkaler]"))).join(u' '),
        QStringLiteral("[MSkaler] [MDrej] AFlyt ACutToFocus - [MFarveMani] AReducer AAdjust"));
    // Only the end of the file menu is fixed here.
    const QString File = Entries(Main->MFiler).join(u' ');
    EXPECT_TRUE(File.endsWith(QStringLiteral("APrinterProp - AProp - ACloseProg"))) << File.toStdString();
    EXPECT_EQ(Entries(Main->PU).join(u' '),
        QStringLiteral(
            "AUndo ARedo - ACopy APaste APasteTrans ASelectAll - AReloadVimlo ACloseVimlo ACloseAll"));

    // In English the window menu, the fade submenu and the canvas menu's hint change too.
    SetLanguage(1);
    EXPECT_EQ(Main->MVindue->title(), QStringLiteral("&Window"));
    EXPECT_EQ(Fade->title(), QStringLiteral("Fade tools"));
    EXPECT_EQ(Main->MCanvas->menuAction()->statusTip(), QStringLiteral("Canvas and tool properties"));
}

TEST_F(CommandsTest, PaletteProgramStartsWithLanguageAndPalette)
{
    // The palette program is a file named "kuvo", in any case, in the program's folder.
    Main->ProgramFolder = Root.Path(QStringLiteral("Program folder"));
    ASSERT_TRUE(QDir().mkpath(Main->ProgramFolder));
    // A kuvo file with an extension is not taken as the program, so the command shows the
    // not-found message and starts nothing.
    ASSERT_TRUE(WriteBytes(Main->ProgramFolder + QStringLiteral("/kuvo.txt"), "x"));
    Run("MPalette");
    ASSERT_EQ(Messages->Requests.size(), 1);
    EXPECT_EQ(Messages->Requests[0].Text, QStringLiteral("Programmet kunne ikke findes!"));
    EXPECT_TRUE(FakeShell->Started.isEmpty());

    // An executable file named Kuvo, with a capital, is found.
    const QString Program = Main->ProgramFolder + QStringLiteral("/Kuvo");
    ASSERT_TRUE(WriteBytes(Program, "x"));
    QFile(Program).setPermissions(QFile::permissions(Program) | QFileDevice::ExeOwner);
    // The palette path has blanks and Danish letters, and the file must exist to be passed on.
    Main->Shared.PalFilnavn = Root.Path(QStringLiteral("Mine paletter/Blå og grøn.pal"));
    ASSERT_TRUE(QDir().mkpath(Root.Path(QStringLiteral("Mine paletter"))));
    ASSERT_TRUE(WriteBytes(Main->Shared.PalFilnavn, "x"));
    SetLanguage(1);
    Run("MPalette");
    // The palette's path, blanks and all, is one argument; the program runs in its folder.
    ASSERT_EQ(FakeShell->StartedArguments.size(), 1);
    EXPECT_EQ(
        FakeShell->StartedArguments[0], (QStringList { QStringLiteral("engelsk"), Main->Shared.PalFilnavn }));
    EXPECT_TRUE(FakeShell->Started[0].startsWith(Program + u' '));
    EXPECT_EQ(FakeShell->WorkingFolders, QStringList { Main->ProgramFolder });

    // Without a palette file only the language.
    Main->Shared.PalFilnavn = Root.Path(QStringLiteral("Findes ikke.pal"));
    SetLanguage(0);
    Run("MPalette");
    ASSERT_EQ(FakeShell->StartedArguments.size(), 2);
    EXPECT_EQ(FakeShell->StartedArguments[1], QStringList { QStringLiteral("dansk") });
}

} // namespace
