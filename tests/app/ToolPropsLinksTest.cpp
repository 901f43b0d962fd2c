// The tool properties window's links with the main window, end to end: the object command,
// the copies shown on the clipboard page, the colour box's colour on the colours page, the
// command buttons and the zoom page's magnifier.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"
#include "windows/FarveBox.h"
#include "windows/toolprops/ClipboardPage.h"
#include "windows/toolprops/ColoursPage.h"
#include "windows/toolprops/FocusPage.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/ToolPropUnit.h"
#include "windows/toolprops/ZoomPage.h"

#include "MainWindowScope.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolPropsLinksTest : public ::testing::Test
{
protected:
    // Every option is set before CreateToolWindows, and Opstart is cleared only after the tool
    // windows exist. Tp and Form are then taken from the finished main window, so each test starts
    // with one picture window.
    ToolPropsLinksTest()
    {
        Main = std::make_unique<TMainform>();
        Main->Opt.GBredde = 60;
        Main->Opt.GHojde = 40;
        Main->Opt.Zuse = false; // no size limit for the magnifier
        Main->CreateToolWindows();
        Main->Opstart = false;
        Tp = Main->Tpform;
        Form = NewPictureWindow(*Main);
    }
    // Main is destroyed in the destructor body, before any member is, so the main window goes
    // while Scope still exists.
    ~ToolPropsLinksTest() override { Main.reset(); }

    // UpdateActions runs first so that each command's enabled state matches the current picture
    // and tool. A command that is missing or disabled then fails the test under its name instead
    // of being triggered. The ASSERTs here leave only Run, not the calling test.
    void Run(const char* Name)
    {
        Main->UpdateActions();
        TMainAction* A = Main->Action(QString::fromLatin1(Name));
        ASSERT_NE(A, nullptr) << Name;
        ASSERT_TRUE(A->isEnabled()) << Name;
        A->trigger();
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
    TTpform* Tp = nullptr;
    TVimloform* Form = nullptr;
};

TEST_F(ToolPropsLinksTest, ObjectCommandTakesTheFocusIntoTheFocusPage)
{
    ASSERT_NE(Form, nullptr);
    // The focus is set straight on the picture. AfokuserObjekt then copies its four corners into
    // the focus page.
    Form->Image->NewFocusRect(2, 3, 12, 13);
    Run("AfokuserObjekt");
    const TFocusPage& Page = *Tp->FocusPage();
    EXPECT_EQ((std::array { Page.vX1, Page.vY1, Page.vX2, Page.vY2 }), (std::array { 2, 3, 12, 13 }));
    // Edits[2] is the edit that shows vX2, so the corner 12 appears as the text "12".
    EXPECT_EQ(Page.Edits[2]->text(), QStringLiteral("12"));
    // The object box shows the focus page.
    Run("AObjekt");
    EXPECT_EQ(Tp->ActivePage(), TToolPage::Focus);
}

TEST_F(ToolPropsLinksTest, CopiesAppearOnTheClipboardPage)
{
    ASSERT_NE(Form, nullptr);
    // ShowClipboard is on so that the copy also brings the clipboard page to the front.
    Main->Shared.ShowClipboard = true;
    Form->Image->NewFocusRect(0, 0, 20, 10);
    Run("ACopy");
    // A focus of (0, 0) to (20, 10) gives a copy, and so a pixmap, of 20 by 10.
    EXPECT_EQ(Tp->ClipboardPage()->cbImage->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(Tp->ActivePage(), TToolPage::Clipboard);
    // The paste buttons run the main window's commands.
    EXPECT_EQ(Tp->ClipboardPage()->Knapper[4]->defaultAction(), Main->Action(QStringLiteral("APaste")));
    EXPECT_EQ(Tp->FocusPage()->FocusZoomKnap->defaultAction(), Main->Action(QStringLiteral("AFocusZoom")));
}

TEST_F(ToolPropsLinksTest, ColourBoxColourReachesTheColoursPageWhileTheColourPickerIsChosen)
{
    ASSERT_NE(Form, nullptr);
    Form->Image->SetToolNr(100);
    Main->Farveform->SetOutFarve(clLime, true, true);
    EXPECT_EQ(Tp->ColoursPage()->NyPixelFarve(), clLime);
}

TEST_F(ToolPropsLinksTest, ZoomPageWorksOnThePicturesMagnifier)
{
    ASSERT_NE(Form, nullptr);
    // Zuse was cleared in the fixture, so the magnifier is switched on whatever the picture's
    // size.
    Run("AMiniPix");
    ASSERT_TRUE(Form->MiniPix());
    EXPECT_TRUE(Tp->PageShown(TToolPage::Zoom));
    // The zoom page is made current before its edits change and Realiser runs. The result is read
    // back from the magnifier's Felter.
    Tp->TpBog()->setCurrentIndex(int(TToolPage::Zoom));
    Tp->ZoomPage()->PixDimEdit->setText(QStringLiteral("5"));
    Tp->ZoomPage()->GridsCheck->setChecked(false);
    Tp->Realiser();
    EXPECT_EQ(Form->MiniPic->Felter().FeltDim(), 5);
    EXPECT_FALSE(Form->MiniPic->Felter().Grids());
    Tp->ZoomPage()->PredefKnap->click();
    EXPECT_EQ(Tp->ZoomPage()->PixDimEdit->text(), QString::number(Form->GetMiniDim()));
}

} // namespace
