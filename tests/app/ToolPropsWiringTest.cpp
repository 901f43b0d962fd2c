// The tool properties window inside the program: it follows every tool command, the copy
// pencil and its return, the activation of a picture window and its close, and shows the
// point count of the polygon being drawn in the active picture.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "windows/toolprops/PolygonPage.h"
#include "windows/toolprops/ToolPropUnit.h"

#include "MainWindowScope.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolPropsWiringTest : public ::testing::Test
{
protected:
    ToolPropsWiringTest()
    {
        Main = std::make_unique<TMainform>();
        Main->Opt.GBredde = 60;
        Main->Opt.GHojde = 40;
        Main->CreateToolWindows();
        Main->EnsureToolLine();
        Main->Opstart = false; // as after the first show: the magnifier may be switched on
        Tools = Main->Tpform;
    }
    ~ToolPropsWiringTest() override { Main.reset(); }

    void Run(const char* Name)
    {
        Main->UpdateActions();
        TMainAction* A = Main->Action(QString::fromLatin1(Name));
        ASSERT_NE(A, nullptr) << Name;
        A->trigger();
        Main->UpdateActions();
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
    TTpform* Tools = nullptr;
};

TEST_F(ToolPropsWiringTest, FollowsToolCommandsPicturesAndTheCopyPencil)
{
    ASSERT_NE(Tools, nullptr);
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    // The activated picture makes the window ready to get its settings.
    EXPECT_TRUE(Tools->eleModified());
    EXPECT_TRUE(Tools->HentKnap()->isEnabled());

    Run("ARundtRekt");
    EXPECT_TRUE(Tools->PageShown(TToolPage::RoundRect));
    EXPECT_EQ(Tools->ActivePage(), TToolPage::RoundRect);
    Run("FadeAction10");
    EXPECT_FALSE(Tools->PageShown(TToolPage::RoundRect));
    EXPECT_EQ(Tools->ActivePage(), TToolPage::Multicolours);
    EXPECT_EQ(Tools->ToolImage(), 30);

    // The copy pencil hides the tool pages; after the copy the tool before it comes back.
    Run("ASelCopy");
    EXPECT_FALSE(Tools->PageShown(TToolPage::Multicolours));
    EXPECT_EQ(Tools->OldToolNr, 101);
    // A lasso around (20, 20), one pixel a step as a mouse moves.
    TImagePic& Pic = *Form->Image;
    const int R = 10;
    Pic.MouseDown(Qt::LeftButton, {}, 20, 20 - R);
    for (int I = 1; I <= R; ++I)
        Pic.MouseMove({}, 20 + I, 20 - R + I);
    for (int I = 1; I <= R; ++I)
        Pic.MouseMove({}, 20 + R - I, 20 + I);
    for (int I = 1; I <= R; ++I)
        Pic.MouseMove({}, 20 - I, 20 + R - I);
    for (int I = 1; I < R; ++I)
        Pic.MouseMove({}, 20 - R + I, 20 - I);
    Pic.MouseUp(Qt::LeftButton, {}, 19, 20 - R + 1);
    EXPECT_EQ(Form->Image->ToolNr(), 80);
    EXPECT_EQ(Tools->ActivePage(), TToolPage::Multicolours);

    // The magnifier brings the zoom page (the picture is within the magnifier's limits).
    Main->Opt.ZmaxW = 100;
    Main->Opt.ZmaxH = 100;
    Run("AMiniPix");
    ASSERT_TRUE(Form->MiniPix());
    EXPECT_TRUE(Tools->PageShown(TToolPage::Zoom));
    EXPECT_EQ(Tools->ZoomType(), 0);
    Run("AMiniPix");
    EXPECT_FALSE(Tools->PageShown(TToolPage::Zoom));
    Form->SetFocusZoom(true);
    EXPECT_TRUE(Tools->PageShown(TToolPage::Zoom));
    EXPECT_EQ(Tools->ZoomType(), 1);
    Form->SetFocusZoom(false);
    EXPECT_FALSE(Tools->PageShown(TToolPage::Zoom));

    // The point count of the polygon drawn in the picture.
    Run("APoly");
    EXPECT_EQ(Tools->ActivePage(), TToolPage::Polygon);
    Form->Image->MouseDown(Qt::LeftButton, {}, 10, 10);
    Form->Image->MouseUp(Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(Tools->PolygonPage()->polyFelt()->text(), QString::number(Form->Image->PolyCount()));
    EXPECT_NE(Form->Image->PolyCount(), 0);
}

TEST_F(ToolPropsWiringTest, ClosingTheLastPictureHidesTheToolPages)
{
    TVimloform* First = NewPictureWindow(*Main);
    TVimloform* Second = NewPictureWindow(*Main);
    ASSERT_TRUE(First && Second);
    Run("ASpray");
    EXPECT_TRUE(Tools->PageShown(TToolPage::Spray));

    Second->Frame()->close();
    ProcessDeletes();
    // The other picture is active again and shows its tool's page.
    Main->ActivatePictureWindow(First);
    ASSERT_EQ(Main->ActiveImage(), First->Image);
    EXPECT_TRUE(Tools->PageShown(TToolPage::Spray));

    First->Frame()->close();
    ProcessDeletes();
    EXPECT_EQ(Main->ActiveImage(), nullptr);
    EXPECT_FALSE(Tools->PageShown(TToolPage::Spray));
    EXPECT_FALSE(Tools->HentKnap()->isEnabled());
    Tools->Hent();
    Tools->Realiser();
}

TEST_F(ToolPropsWiringTest, ActivatedPictureShowsItsColourRule)
{
    // Each picture keeps its own colours and rule (with the same colours for all pictures a
    // picture takes the panels' instead).
    Main->Opt.SameColors = false;
    TVimloform* First = NewPictureWindow(*Main);
    ASSERT_NE(First, nullptr);
    First->Image->SetMetaFarve(clRed);
    First->Image->SetTransFarve(clBlue);
    First->Image->SetMetaMetode(mmNotFarve);
    TVimloform* Second = NewPictureWindow(*Main);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Main->Metapan->GetColor(0), clWhite);
    EXPECT_TRUE(Main->Action(QStringLiteral("AMetaNormal"))->isChecked());

    Main->ActivatePictureWindow(First);
    Main->UpdateActions();
    for (TColorPan* Pan : { Main->Metapan, Main->ColorPan1 })
        EXPECT_EQ(Pan->GetColor(0), clRed);
    for (TColorPan* Pan : { Main->Transpan, Main->ColorPan2 })
        EXPECT_EQ(Pan->GetColor(0), clBlue);
    EXPECT_TRUE(Main->Action(QStringLiteral("AMetaNotFarve"))->isChecked());
    EXPECT_FALSE(Main->Action(QStringLiteral("AMetaNormal"))->isChecked());
}

} // namespace
