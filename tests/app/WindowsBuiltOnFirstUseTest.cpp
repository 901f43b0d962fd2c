// Tool windows nobody sees at start make their controls when first used: after the main window's
// first show they are not built (so neither font list nor palette folder is read for them), and
// the command or member that first reaches one builds it, in the language in use, with what
// the main window handed it before (the adjust dialog's command, the palette box's tool
// colours, the palette dialog's mode).
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "lists/MenuFiler.h"
#include "picture/ImagePic.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/JustUnit.h"
#include "windows/Palbox.h"
#include "windows/PrintUnit.h"
#include "windows/ProgUnit.h"
#include "windows/ReguUnit.h"
#include "windows/SorterUnit.h"
#include "windows/Spm.h"
#include "windows/SpmBox.h"
#include "windows/TekstUnit.h"
#include "windows/font.h"

#include "MainWindowScope.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The language is set before the tool windows are created, and SetSprog applies it. Show plus
// processEvents completes the first show, so the tests start from the state after it.
class WindowsBuiltOnFirstUseTest : public ::testing::Test
{
protected:
    WindowsBuiltOnFirstUseTest()
    {
        Main = std::make_unique<TMainform>();
        Main->Opt.Sprog = 1; // English: a window built later speaks the language in use
        Main->CreateToolWindows();
        Main->SetSprog();
        Main->show();
        QApplication::processEvents();
        NewPictureWindow(*Main);
    }
    ~WindowsBuiltOnFirstUseTest() override { Main.reset(); }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
};

using TWindowOf = std::function<TToolWindow*(const TMainform&)>;
// The lambda reads the member on every call. A pointer to a window built or replaced by a case's
// first use is therefore fetched afresh for the checks.
#define WINDOW(Field) [](const TMainform& M) -> TToolWindow* { return M.Field; }

// The palette box was open at the last close, docked behind the colour box: its tab is back,
// the colour box stays in front, and the palette box is built when its page is turned to.
TEST_F(WindowsBuiltOnFirstUseTest, ADockedWindowShownBehindThePageInFrontIsBuiltWhenTurnedTo)
{
    TColform* Box = Main->Colform;
    // The palette box is docked and was visible at the last close, so its tab is back while the
    // colour box, Farveform, stays current.
    ASSERT_TRUE(Box->Docked());
    ASSERT_TRUE(Main->Opt.CBoxVis);
    EXPECT_TRUE(Box->Visible());
    const int Index = Main->dropbog->indexOf(Box);
    EXPECT_TRUE(Main->dropbog->isTabVisible(Index));
    EXPECT_EQ(Main->dropbog->currentWidget(), Main->Farveform);
    // Having a visible tab does not build the window; only turning to its page does.
    EXPECT_FALSE(Box->Built());

    // Turning the tab is the first use, and Built must be true right after it.
    Main->dropbog->setCurrentIndex(Index);
    ASSERT_TRUE(Box->Built());
    EXPECT_TRUE(Box->LavKnap()->isVisible());
    // The English caption shows that a window built late takes the language set in the fixture.
    EXPECT_EQ(Box->LavKnap()->text(), QStringLiteral("Create palette"));
}

TEST_F(WindowsBuiltOnFirstUseTest, NotBuiltAtStartAndWholeAfterTheirFirstUse)
{
    // Each case holds a name, a getter for its window, a first use and the checks that only a
    // built window passes.
    const struct
    {
        const char* Name;
        TWindowOf Window;
        std::function<void(TMainform&)> Use;
        std::function<void(TMainform&)> Check;
    } Cases[] = {
        { "text box", WINDOW(Tekstform), [](TMainform& M) { RunCommand(M, "ATekstBox"); },
            [](TMainform& M) {
                EXPECT_TRUE(M.Tekstform->isVisible());
                EXPECT_EQ(M.Tekstform->Status()[0]->text(), QStringLiteral("Line count"));
            } },
        { "font box", WINDOW(fontform),
            [](TMainform& M) {
                // The font is handed in before the font box exists; the preview text and the
                // button caption are checked after building.
                TFont Font;
                Font.SetName(QStringLiteral("Arial"));
                Font.SetSize(12);
                M.fontform->ShowFont(Font, QStringLiteral("Hej"));
            },
            [](TMainform& M) {
                EXPECT_TRUE(M.fontform->isVisible());
                EXPECT_EQ(M.fontform->Preview()->toPlainText(), QStringLiteral("Hej"));
                EXPECT_EQ(M.fontform->TekstKnap()->text(), QStringLiteral("Text font"));
            } },
        { "adjust dialog", WINDOW(Justform), [](TMainform& M) { RunCommand(M, "AAdjust"); },
            [](TMainform& M) {
                EXPECT_TRUE(M.Justform->isVisible());
                EXPECT_EQ(M.Justform->ApplyKnap()->defaultAction(), M.Action(QStringLiteral("AJuster")));
                EXPECT_EQ(M.Justform->MaxGroup()->title(), QStringLiteral("Maximum of red, green and blue"));
            } },
        { "palette box", WINDOW(Colform), [](TMainform& M) { M.Farveform->PenFyldFarver(mbMiddle, clTeal); },
            [](TMainform& M) {
                // The colour given to PenFyldFarver with mbMiddle before the box is built must be
                // in slot 1 of PFpal once it is.
                EXPECT_EQ(M.Colform->PFpal()->GetColor(1), clTeal);
                EXPECT_EQ(M.Colform->LavKnap()->text(), QStringLiteral("Create palette"));
            } },
        { "palette dialog", WINDOW(Palform), [](TMainform& M) { M.Palform->SetHentBox(false); },
            [](TMainform& M) { EXPECT_EQ(M.Palform->OkKnap()->text(), QStringLiteral("Save")); } },
        { "print dialog", WINDOW(Printform), [](TMainform& M) { M.Printform->SetflytInterval(100); },
            [](TMainform& M) {
                // An interval of 100 must check step button 2 and leave button 1 unchecked, so
                // exactly one choice is taken over.
                EXPECT_TRUE(M.Printform->StepButtons()[2]->isChecked());
                EXPECT_FALSE(M.Printform->StepButtons()[1]->isChecked());
                EXPECT_EQ(M.Printform->okKnap()->text(), QStringLiteral("Print"));
            } },
        { "colour reduction dialog", WINDOW(Reguform), [](TMainform& M) { RunCommand(M, "AReducer"); },
            [](TMainform& M) {
                EXPECT_TRUE(M.Reguform->isVisible());
                EXPECT_EQ(M.Reguform->ReduKnap()->defaultAction(), M.Action(QStringLiteral("ARedu")));
                // The reduction dialog must be built with Red at 4.
                EXPECT_EQ(M.Reguform->Red(), 4);
            } },
        { "sort dialog", WINDOW(Sortform), [](TMainform& M) { M.Sortform->Reset(); },
            [](TMainform& M) {
                // Reset must leave weight 1 at 16 on the newly built controls.
                EXPECT_EQ(M.Sortform->Weights()[1]->Position(), 16);
                EXPECT_EQ(M.Sortform->RealiserKnap()->text(), QStringLiteral("Sort"));
            } },
        { "programs dialog", WINDOW(Progform), [](TMainform& M) { M.Progform->FillDeleteList(); },
            [](TMainform& M) {
                // The list must hold one row for each file in MenuExe.
                EXPECT_EQ(M.Progform->programListe()->rowCount(), M.MenuExe->Filantal());
                EXPECT_EQ(M.Progform->indKnap()->text(), QStringLiteral("Add to menu"));
            } },
        { "question box", WINDOW(Spmform), [](TMainform& M) { M.Spmform->Tekst(1, QStringLiteral("Ja?")); },
            [](TMainform& M) {
                EXPECT_EQ(M.Spmform->Text(), QStringLiteral("Ja?"));
                EXPECT_EQ(M.Spmform->jaKnap()->text(), QStringLiteral("Yes"));
            } },
        { "second question box", WINDOW(spmFormen), [](TMainform&) {},
            [](TMainform& M) { EXPECT_EQ(M.spmFormen->okButton()->text(), QStringLiteral("Ja")); } },
    };
    // Every window is checked as unbuilt before any case runs, because a later case's use could
    // build a window of an earlier one.
    for (const auto& C : Cases)
        EXPECT_FALSE(C.Window(*Main)->Built()) << C.Name;
    // SCOPED_TRACE tags each failure with the case name. The checks run first, then Built is
    // checked.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Use(*Main);
        C.Check(*Main);
        EXPECT_TRUE(C.Window(*Main)->Built());
    }
}

} // namespace
