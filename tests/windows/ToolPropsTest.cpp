// The tool properties window on a fake context: the rule that shows the current tool's pages
// (paired tools, the copy pencil, the text tool's three pages, no picture), the tool image
// and help topic maps, when "Hent" and "Realiser" can run and what they move both ways for
// each page, the dirty flag, the hints and the language switch.
#include "app/Options.h"
#include "controls/ColorPan.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "windows/toolprops/ArrowPage.h"
#include "windows/toolprops/BorderPage.h"
#include "windows/toolprops/ColoursPage.h"
#include "windows/toolprops/MultiColourPage.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/PolygonPage.h"
#include "windows/toolprops/RoundRectPage.h"
#include "windows/toolprops/SpecialBorderPage.h"
#include "windows/toolprops/SprayPage.h"
#include "windows/toolprops/ToolPropUnit.h"

#include "FakeWindowContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fixture: every test starts with its own fake context, a picture holding a 100 by 80 bitmap, and
// a tool properties window built on that context. The picture stays inactive until a test calls
// Context.SetActive, so the window begins with no picture.
class ToolPropsTest : public ::testing::Test
{
protected:
    ToolPropsTest()
    {
        Picture.NewBitmap(100, 80);
        Window = std::make_unique<TTpform>(Context);
    }

    // The active picture takes tool Nr and the window follows, as a tool command does.
    void Choose(int Nr)
    {
        // The picture's tool is set before ShowProp so that anything reading the tool from the
        // active picture agrees with the number the window is told. The information button test
        // later depends on this.
        Picture.SetToolNr(Nr);
        // The caption is deliberately non-empty. WithoutACaptionOnlyTheToolImageFollows shows that
        // an empty caption makes ShowProp update only the tool image.
        Window->ShowProp(Nr, QStringLiteral("Billede1.bmp"));
    }

    // The tool pages shown (every page but the clipboard page, which is always there).
    std::vector<int> ShownToolPages() const
    {
        std::vector<int> Shown;
        // Counting starts at 1 because index 0 is the clipboard page. PageCount covers all tabs,
        // which is 14 according to the language test's tab list.
        for (int I = 1; I < TTpform::PageCount; ++I)
            if (Window->TpBog()->isTabVisible(I))
                Shown.push_back(I);
        return Shown;
    }

    // The user moves the shaft's knob to Position (a shaft reports once it has been painted).
    static void Move(TRulskakt* Shaft, int Position)
    {
        // Without this paint, SetPosition would go unreported, and the later checks on the dirty
        // flag and the fields would see no change.
        Shaft->Redraw();
        Shaft->SetPosition(Position);
    }

    // Gives the index of the current tab in the page book, so it can be compared directly with the
    // page numbers in the cases.
    int Current() const { return Window->TpBog()->currentIndex(); }

    TFakeWindowContext Context;
    TImagePic Picture;
    // Declared after Context and Picture, so it is destroyed first, while the context it was built
    // on still exists.
    std::unique_ptr<TTpform> Window;
};

// ---- the page rule ----

TEST_F(ToolPropsTest, EachToolShowsItsOwnPages)
{
    // Each case holds a tool number, the tool pages expected to be visible (in tab order), and the
    // page expected to be current afterwards. For example, tool 40 shows pages 10, 11 and 12
    // (Font, Text and Ekstra) but turns to 11.
    const struct
    {
        int Tool;
        std::vector<int> Pages;
        int Active;
    } Cases[] = {
        { 5, { 1 }, 1 },
        { 6, { 1 }, 1 },
        { 22, { 2 }, 2 },
        { 9, { 3 }, 3 },
        { 10, { 3 }, 3 },
        { 33, { 4 }, 4 },
        { 34, { 4 }, 4 },
        { 30, { 5 }, 5 },
        { 0, { 6 }, 6 },
        { 100, { 7 }, 7 },
        { 31, { 8 }, 8 },
        { 32, { 8 }, 8 },
        { 50, { 9 }, 9 },
        { 60, { 9 }, 9 },
        { 65, { 9 }, 9 },
        { 71, { 9 }, 9 },
        { 80, { 9 }, 9 },
        { 40, { 10, 11, 12 }, 11 },
        // Tools without a page turn to the clipboard page.
        { 1, {}, 0 },
        { 2, {}, 0 },
        { 4, {}, 0 },
        { 7, {}, 0 },
        { 8, {}, 0 },
        { 20, {}, 0 },
        { 21, {}, 0 },
        { 102, {}, 0 },
        { 200, {}, 0 },
        { 300, {}, 0 },
        { 999, {}, 0 },
    };
    Context.SetActive(&Picture);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Tool);
        // Forgetting the last tool and returning to the clipboard page keeps each case
        // independent. Without this, a paired tool following its partner (6 after 5) would keep
        // the page, and the Active check would fail.
        Window->OldToolNr = -1;
        Window->TpBog()->setCurrentIndex(0);
        Choose(C.Tool);
        EXPECT_EQ(ShownToolPages(), C.Pages);
        EXPECT_EQ(Current(), C.Active);
        EXPECT_TRUE(Window->TpBog()->isTabVisible(0));
        // OldToolNr records the tool whose pages were shown last; the paired and same-tool checks
        // compare against it.
        EXPECT_EQ(Window->OldToolNr, C.Tool);
        EXPECT_FALSE(Window->GoToToolPage);
    }
}

TEST_F(ToolPropsTest, PairedToolsKeepThePageAndOnlyChangeThePreviewTool)
{
    Context.SetActive(&Picture);
    // Pic is fetched only once. The later checks therefore show that the page keeps the same
    // preview picture and only its tool number changes.
    TImagePic* Pic = Window->RoundRectPage()->Preview();
    Choose(5);
    Window->TpBog()->setCurrentIndex(0); // the user turns to the clipboard page
    Choose(6);
    EXPECT_EQ(Current(), 0); // the page is left as it is
    EXPECT_EQ(ShownToolPages(), std::vector<int> { 1 });
    EXPECT_EQ(Pic->ToolNr(), 6);
    EXPECT_EQ(Window->OldToolNr, 6);
    Choose(5);
    EXPECT_EQ(Pic->ToolNr(), 5);

    // The same tool again does nothing.
    Window->TpBog()->setCurrentIndex(0);
    // Choosing tool 5 again while it is already OldToolNr must not turn away from the clipboard
    // page the user picked.
    Choose(5);
    EXPECT_EQ(Current(), 0);

    // Two multi-colour tools that are no pair rebuild the page for the new tool.
    TMultiColourPage* Multi = Window->MultiColourPage();
    // Tools 60 and 62 share the multi-colour page but differ in the centre group: 60 hides it and
    // 62 shows it. The page must therefore be rebuilt for each tool.
    Choose(60);
    EXPECT_FALSE(Multi->CentrumGroup->isVisibleTo(Multi));
    Choose(61);
    EXPECT_EQ(Multi->Preview()->ToolNr(), 61);
    Choose(62);
    EXPECT_TRUE(Multi->CentrumGroup->isVisibleTo(Multi));

    // The ellipses are a pair without a page.
    Choose(7);
    Choose(8);
    EXPECT_EQ(Window->OldToolNr, 8);
    EXPECT_EQ(Current(), 0);
}

TEST_F(ToolPropsTest, CopyPencilHidesEveryToolPage)
{
    Context.SetActive(&Picture);
    // Tool 1 has no page, so the clipboard page is current before the copy pencil is chosen.
    Choose(1);
    ASSERT_EQ(Current(), 0);
    Choose(101);
    EXPECT_TRUE(ShownToolPages().empty());
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Window->OldToolNr, 101);
    // Repeating the copy pencil after tool 30 checks that it also hides a tool page that was
    // visible just before.
    Choose(30);
    Choose(101);
    EXPECT_TRUE(ShownToolPages().empty());
    // Back to the tool before the copy: its page comes back.
    Choose(30);
    EXPECT_EQ(ShownToolPages(), std::vector<int> { 5 });
}

TEST_F(ToolPropsTest, WithoutAPictureEveryToolPageIsHidden)
{
    // With no active picture, ShowProp leaves OldToolNr at -1. The later Choose(5) is therefore
    // not mistaken for the same tool again, and its page appears.
    Window->ShowProp(5, QStringLiteral("Billede1.bmp"));
    EXPECT_TRUE(ShownToolPages().empty());
    EXPECT_EQ(Window->OldToolNr, -1);

    Context.SetActive(&Picture);
    Choose(5);
    EXPECT_EQ(ShownToolPages(), std::vector<int> { 1 });
    // The picture closes: the window is told and hides the pages, zoom page included.
    Window->TpBog()->setTabVisible(int(TToolPage::Zoom), true);
    Context.SetActive(nullptr);
    EXPECT_TRUE(ShownToolPages().empty());
    // The next picture with the same tool gets its page again.
    Context.SetActive(&Picture);
    Choose(5);
    EXPECT_EQ(ShownToolPages(), std::vector<int> { 1 });
}

TEST_F(ToolPropsTest, ZoomPageFollowsTheZoomOfThePicture)
{
    Window->ShowZoomPage(true, false);
    EXPECT_FALSE(Window->PageShown(TToolPage::Zoom)); // no picture
    Context.SetActive(&Picture);
    // In these calls the second argument decides whether the zoom page shows. The first picks the
    // zoom type: false gives type 1 here, and true gives type 0 on the next call.
    Window->ShowZoomPage(false, true);
    EXPECT_TRUE(Window->PageShown(TToolPage::Zoom));
    EXPECT_EQ(Window->ZoomType(), 1);
    Window->ShowZoomPage(true, true);
    EXPECT_EQ(Window->ZoomType(), 0);
    // A new tool's pages leave the zoom page as it is.
    Choose(22);
    // ShownToolPages counts every tab past 0, so the zoom page appears next to tool 22's page 2.
    EXPECT_EQ(ShownToolPages(), std::vector<int>({ 2, int(TToolPage::Zoom) }));
    Window->ShowZoomPage(false, false);
    EXPECT_EQ(ShownToolPages(), std::vector<int> { 2 });
}

// The pages are made when the window is first shown; what it was told before then reaches them.
TEST_F(ToolPropsTest, WhatTheWindowIsToldBeforeItsPagesAreMadeReachesThemWhenMade)
{
    Context.SetActive(&Picture);
    Choose(5);
    Choose(9);
    Window->ShowZoomPage(false, true);
    Window->SetPixelFarve(clRed);
    Window->SetNyPixelFarve(clBlue);
    Window->ShowPolyCount(7);
    Window->SetEleModified(true);
    // Nothing is built yet, so every call above must be kept and applied when show() builds the
    // pages.
    EXPECT_FALSE(Window->Built());

    Window->show();
    ASSERT_TRUE(Window->Built());
    // Only tool 9's polygon page and the zoom page are left; tool 5's page from the first Choose
    // is gone.
    EXPECT_EQ(ShownToolPages(), (std::vector<int> { int(TToolPage::Polygon), int(TToolPage::Zoom) }));
    EXPECT_EQ(Window->ActivePage(), TToolPage::Polygon);
    EXPECT_EQ(Window->ZoomType(), 1);
    EXPECT_EQ(Window->ToolImage(), 9);
    EXPECT_EQ(Window->ColoursPage()->PixelFarve(), clRed);
    EXPECT_EQ(Window->ColoursPage()->NyPixelFarve(), clBlue);
    EXPECT_EQ(Window->PolygonPage()->polyFelt()->text(), QStringLiteral("7"));
    EXPECT_TRUE(Window->HentKnap()->isEnabled());

    // A window whose picture was closed before it was shown shows no tool page.
    TTpform Later(Context);
    Later.ShowProp(5, QStringLiteral("Billede1.bmp"));
    Context.SetActive(nullptr);
    Later.show();
    ASSERT_TRUE(Later.Built());
    for (int I = 1; I < TTpform::PageCount; ++I)
        EXPECT_FALSE(Later.PageShown(TToolPage(I))) << I;
    // The clipboard button needs a picture too, so it stays disabled in a window shown without
    // one.
    EXPECT_FALSE(Later.KlipbordKnap()->isEnabled());
}

TEST_F(ToolPropsTest, WithoutACaptionOnlyTheToolImageFollows)
{
    Context.SetActive(&Picture);
    Choose(5);
    Picture.SetToolNr(22);
    // An empty caption moves the image to tool 22's index 13 but leaves the pages and OldToolNr on
    // tool 5.
    Window->ShowProp(22, QString());
    EXPECT_EQ(ShownToolPages(), std::vector<int> { 1 });
    EXPECT_EQ(Window->ToolImage(), 13);
    EXPECT_EQ(Window->OldToolNr, 5);
}

TEST_F(ToolPropsTest, ToolImagesAndHelpTopics)
{
    // Each case holds a tool number, an image index (-1 for none) and a help topic. Tools 30 and
    // 32 share the topic "Ramme" but have different images (16 and 18). Unknown numbers such as 11
    // and -1 fall back to "Vimlo information".
    const struct
    {
        int Tool;
        int Image;
        const char* Topic;
    } Cases[] = {
        { 0, 0, "Fokus" },
        { 4, 4, "Rektangel" },
        { 10, 10, "Polygon" },
        { 20, 11, "Fyld" },
        { 22, 13, "Spray" },
        { 33, 14, "Pil" },
        { 30, 16, "Ramme" },
        { 32, 18, "Ramme" },
        { 100, 19, "Farvevælger" },
        { 40, 20, "Tekst" },
        { 50, 21, "Farvestreg" },
        { 65, 27, "Funktioner" },
        { 80, 30, "Cirkel vifte" },
        { 101, 31, "Kopierings blyant" },
        { 102, 32, "Special blyant" },
        { 200, -1, "Specifikfarveomrids" },
        { 201, -1, "Farveomrids" },
        { 300, -1, "Farve manipulationer" },
        { 11, -1, "Vimlo information" },
        { -1, -1, "Vimlo information" },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Tool);
        EXPECT_EQ(TTpform::ToolImageIndex(C.Tool), C.Image);
        EXPECT_EQ(TTpform::InfoTopic(C.Tool), QString::fromUtf8(C.Topic));
    }
    // A number without an image leaves the image as it was.
    Window->ShowTool(65);
    Window->ShowTool(300);
    EXPECT_EQ(Window->ToolImage(), 27);

    // The information button opens the topic of the active picture's tool.
    Window->InfoKnap()->click();
    Context.SetActive(&Picture);
    Choose(34);
    Window->InfoKnap()->click();
    EXPECT_EQ(Context.HelpPages, QStringList({ QStringLiteral("Vimlo information"), QStringLiteral("Pil") }));
}

// ---- get and apply ----

TEST_F(ToolPropsTest, GetAndApplyRunOnlyWithAPictureAndUnappliedSettings)
{
    // A fresh window has no picture, so Hent, Realiser and the clipboard button all start
    // disabled.
    EXPECT_FALSE(Window->HentKnap()->isEnabled());
    EXPECT_FALSE(Window->RealiserKnap()->isEnabled());
    EXPECT_FALSE(Window->KlipbordKnap()->isEnabled());
    Window->SetEleModified(true);
    EXPECT_FALSE(Window->HentKnap()->isEnabled()); // no picture
    // Without a picture both do nothing.
    Window->Hent();
    Window->Realiser();
    // The dirty flag survives both calls, which shows that neither one ran without a picture.
    EXPECT_TRUE(Window->eleModified());

    Context.SetActive(&Picture);
    Choose(30);
    EXPECT_TRUE(Window->HentKnap()->isEnabled());
    EXPECT_TRUE(Window->RealiserKnap()->isEnabled());
    EXPECT_TRUE(Window->KlipbordKnap()->isEnabled());
    // Clearing the flag disables Hent and Realiser; the clipboard button's state does not depend
    // on it.
    Window->SetEleModified(false);
    EXPECT_FALSE(Window->HentKnap()->isEnabled());
    EXPECT_FALSE(Window->RealiserKnap()->isEnabled());

    // The colours page has nothing to apply, also when the window is dirty.
    Choose(100);
    Window->SetEleModified(true);
    EXPECT_TRUE(Window->HentKnap()->isEnabled());
    EXPECT_FALSE(Window->RealiserKnap()->isEnabled());
    Window->Realiser();
    EXPECT_TRUE(Window->eleModified());

    // The picture closes while the window is open: nothing runs and nothing breaks.
    Choose(30);
    // This leaves an unapplied border count of 7. After the picture closes, Realiser must not
    // write it, so BorderCount keeps the picture's starting value of 1.
    Window->BorderPage()->CountEdit()->setText(QStringLiteral("7"));
    Context.SetActive(nullptr);
    EXPECT_FALSE(Window->HentKnap()->isEnabled());
    EXPECT_FALSE(Window->RealiserKnap()->isEnabled());
    Window->Realiser();
    Window->Hent();
    EXPECT_EQ(Picture.BorderCount(), 1);
    EXPECT_TRUE(Window->eleModified());
}

TEST_F(ToolPropsTest, RoundedRectangleSprayAndArrowMoveTheirNumbersBothWays)
{
    Context.SetActive(&Picture);
    Picture.SetRoundB(7);
    Picture.SetRoundH(4);
    Picture.SetSprayProcent(40);
    Picture.SetSprayRadius(25);
    Picture.SetPilBredde(12);
    Picture.SetPilHojde(30);
    Picture.SetPilHak(5);
    // Each setting gets a distinct value, so the checks after Hent show which field and shaft
    // carries which setting.
    Picture.SetPenWidth(5);

    Choose(5);
    Window->SetEleModified(true);
    // Hent also copies the picture's pen width into the window's VPenWidth and clears the dirty
    // flag.
    Window->Hent();
    TRoundRectPage* Round = Window->RoundRectPage();
    EXPECT_EQ(Round->VRoundB(), 7);
    EXPECT_EQ(Round->VRoundH(), 4);
    EXPECT_EQ(Round->Shaft(0)->Position(), 7);
    EXPECT_FALSE(Window->eleModified());
    EXPECT_EQ(Window->VPenWidth, 5);
    // Shaft 1 carries RoundH: the 9 set here ends up in Picture.RoundH, while RoundB keeps 7.
    Move(Round->Shaft(1), 9);
    EXPECT_TRUE(Window->eleModified());
    Window->Realiser();
    EXPECT_EQ(Picture.RoundH(), 9);
    EXPECT_EQ(Picture.RoundB(), 7);
    EXPECT_FALSE(Window->eleModified());

    Choose(22);
    Window->Hent();
    TSprayPage* Spray = Window->SprayPage();
    EXPECT_EQ(Spray->VSprayProcent(), 40);
    EXPECT_EQ(Spray->Field(0)->text(), QStringLiteral("40"));
    EXPECT_EQ(Spray->Field(1)->text(), QStringLiteral("25"));
    // The field follows its shaft immediately, before Realiser is called.
    Move(Spray->Shaft(0), 100);
    EXPECT_EQ(Spray->Field(0)->text(), QStringLiteral("100"));
    Window->Realiser();
    EXPECT_EQ(Picture.SprayProcent(), 100);
    EXPECT_EQ(Picture.SprayRadius(), 25);

    // The arrow page writes the head and never the pen width.
    Choose(33);
    Window->Hent();
    TArrowPage* Arrow = Window->ArrowPage();
    EXPECT_EQ(Arrow->VPilBredde(), 12);
    EXPECT_EQ(Arrow->VPilHojde(), 30);
    EXPECT_EQ(Arrow->VPilHak(), 5);
    Move(Arrow->Shaft(2), 50);
    // VPenWidth is changed to show that Realiser on the arrow page leaves the picture's pen width
    // at 5.
    Window->VPenWidth = 9;
    Window->Realiser();
    EXPECT_EQ(Picture.PilHak(), 50);
    EXPECT_EQ(Picture.PenWidth(), 5);
}

TEST_F(ToolPropsTest, PolygonAndBorderMoveTheirSettingsBothWays)
{
    Context.SetActive(&Picture);
    Picture.SetPolyAntal(12);
    Picture.SetBorderCount(4);
    Picture.SetBorderSpace(2);
    // The border lines are a bit mask with one bit per bl side; this one has top and left set.
    Picture.SetBorderLines((1u << blTop) | (1u << blLeft));

    Choose(9);
    Window->Hent();
    TPolygonPage* Poly = Window->PolygonPage();
    EXPECT_EQ(Poly->VPolyAntal(), 12);
    EXPECT_EQ(Poly->PolyEdit()->text(), QStringLiteral("12"));
    // Button "7" writes its number into the field, which applies it as typed.
    auto Buttons = Poly->Buttons()->findChildren<QAbstractButton*>();
    ASSERT_EQ(Buttons.size(), 18);
    Buttons[4]->click();
    EXPECT_EQ(Poly->VPolyAntal(), 7);
    EXPECT_EQ(Poly->Preview()->PolyAntal(), 7);
    EXPECT_TRUE(Window->eleModified());
    Window->Realiser();
    EXPECT_EQ(Picture.PolyAntal(), 7);

    Choose(30);
    Window->Hent();
    TBorderPage* Border = Window->BorderPage();
    EXPECT_EQ(Border->VBorderCount(), 4);
    EXPECT_EQ(Border->CountEdit()->text(), QStringLiteral("4"));
    EXPECT_EQ(Border->SpaceEdit()->text(), QStringLiteral("2"));
    EXPECT_TRUE(Border->SideButton(7)->isChecked()); // top and left
    Border->SideButton(12)->click(); // bottom, left and right
    // A space of 0 is accepted and written back. The count field is left untouched, so the count
    // stays 4.
    Border->SpaceEdit()->setText(QStringLiteral("0"));
    Window->Realiser();
    EXPECT_EQ(Picture.BorderLines(), (1u << blBottom) | (1u << blLeft) | (1u << blRight));
    EXPECT_EQ(Picture.BorderSpace(), 0);
    EXPECT_EQ(Picture.BorderCount(), 4);
}

TEST_F(ToolPropsTest, SpecialBorderMovesItsSettingsBothWays)
{
    Context.SetActive(&Picture);
    // Hent clamps 60 to 44. Realiser then writes 44 back, so the out-of-range value is replaced in
    // the picture.
    Picture.SetRamBredde(60); // beyond the page's range
    Picture.SetRamDybde(5);
    Picture.SetRamRifleBredde(2);
    Picture.SetRamArt(rtRifletInd);
    Picture.SetRamFarveLys(clYellow);
    Picture.SetRamFarveSkygge(clNavy);

    Choose(31);
    Window->Hent();
    TSpecialBorderPage* Page = Window->SpecialBorderPage();
    EXPECT_EQ(Page->VRamBredde(), 44);
    EXPECT_EQ(Page->Edit(TSpecialBorderPage::Bredde)->text(), QStringLiteral("44"));
    EXPECT_EQ(Page->Shaft(TSpecialBorderPage::Dybde)->Position(), 5);
    EXPECT_EQ(Page->ArtBox()->currentIndex(), int(rtRifletInd));
    // Field 0 of the shadow panel holds the light colour and field 1 the dark one, as set by
    // SetRamFarveLys and SetRamFarveSkygge.
    EXPECT_EQ(Page->SkyggePan()->GetColor(0), clYellow);
    EXPECT_EQ(Page->SkyggePan()->GetColor(1), clNavy);
    EXPECT_FALSE(Window->eleModified());

    Page->ArtBox()->setCurrentIndex(int(rtUd));
    EXPECT_TRUE(Window->eleModified());
    // With a colour set in the context's colour box, TakeShadowColour(1) takes clRed into field 1
    // and into VRamFarveSkygge.
    Context.BoxColour = clRed;
    Page->TakeShadowColour(1);
    EXPECT_EQ(Page->VRamFarveSkygge(), clRed);
    EXPECT_EQ(Page->SkyggePan()->GetColor(1), clRed);
    Window->Realiser();
    EXPECT_EQ(Picture.RamBredde(), 44);
    EXPECT_EQ(Picture.RamDybde(), 5);
    EXPECT_EQ(Picture.RamRifleBredde(), 2);
    EXPECT_EQ(Picture.RamArt(), rtUd);
    EXPECT_EQ(Picture.RamFarveLys(), clYellow);
    EXPECT_EQ(Picture.RamFarveSkygge(), clRed);

    // Without a colour box a click on a shadow field changes nothing.
    Context.BoxColour.reset();
    Page->TakeShadowColour(0);
    EXPECT_EQ(Page->VRamFarveLys(), clYellow);
    EXPECT_FALSE(Window->eleModified());
    // Both requests reach the colour box, including the one that got no colour. The flag stays
    // clear because Realiser cleared it and the second request changed nothing.
    EXPECT_EQ(Context.ColourBoxAsked, 2);
}

TEST_F(ToolPropsTest, MultiColoursMoveTheirSettingsAndTheDirectionOnlyForItsTools)
{
    Context.SetActive(&Picture);
    Picture.SetRepRetning(rrDia2);
    Picture.SetFarveMetode(fmCol);
    Picture.SetProduAntal(3);
    Picture.SetFrekvens(4);
    Picture.SetUseMellem(true);
    Picture.SetMinColDim(true);
    Picture.SetCentrumX(20);
    Picture.SetCentrumY(70);
    Picture.SetFadeStregType(ftElipse);
    Picture.SetGrader(360);
    Picture.SetStartGrad(10);
    Picture.SetSlutGrad(200);
    Picture.SetFunktion(ftTangens);
    Picture.SetFunkBredde(30);
    // Every multi-colour setting gets a value distinct from what the page would show by default.
    Picture.SetFunkHojde(15);

    // Tool 62 takes no direction from the picture and gives none back.
    Choose(62);
    Window->Hent();
    TMultiColourPage* Page = Window->MultiColourPage();
    // Tool 62 shows rrVandret instead of the picture's rrDia2.
    EXPECT_EQ(Page->BoxRet->currentIndex(), int(rrVandret));
    EXPECT_EQ(Page->BoxMetode->currentIndex(), int(fmCol));
    EXPECT_EQ(Page->EditPAntal->text(), QStringLiteral("3"));
    EXPECT_EQ(Page->EditPFrekvens->text(), QStringLiteral("4"));
    EXPECT_TRUE(Page->MelCheck->isChecked());
    EXPECT_TRUE(Page->McolCheck->isChecked());
    // The centre fields show percentages, so 20 appears as "20%".
    EXPECT_EQ(Page->EditX->text(), QStringLiteral("20%"));
    EXPECT_EQ(Page->EditY->text(), QStringLiteral("70%"));
    EXPECT_TRUE(Page->EllipseItem->isChecked());
    EXPECT_EQ(Page->EditG1->text(), QStringLiteral("360"));
    EXPECT_EQ(Page->EditG3->text(), QStringLiteral("200"));
    EXPECT_EQ(Page->Funkbox->currentIndex(), int(ftTangens));
    EXPECT_EQ(Page->EditFH->text(), QStringLiteral("15"));
    EXPECT_FALSE(Window->eleModified());

    Page->RektangelItem->setChecked(true);
    Page->EditPAntal->setText(QStringLiteral("9"));
    Page->BoxRet->setCurrentIndex(int(rrKryds));
    Window->Realiser();
    // Realiser for tool 62 leaves the direction at rrDia2 even though the box says rrKryds.
    // Unedited settings such as CentrumX, StartGrad, Funktion and FunkBredde are written back
    // unchanged. Choosing the rectangle item makes SomEllipse false.
    EXPECT_EQ(Picture.RepRetning(), rrDia2);
    EXPECT_EQ(Picture.ProduAntal(), 9);
    EXPECT_EQ(Picture.FadeStregType(), ftRektangel);
    EXPECT_FALSE(Picture.SomEllipse());
    EXPECT_EQ(Picture.CentrumX(), 20);
    EXPECT_EQ(Picture.StartGrad(), 10);
    EXPECT_EQ(Picture.Funktion(), ftTangens);
    EXPECT_EQ(Picture.FunkBredde(), 30);

    // Tool 60 takes the direction both ways.
    Choose(60);
    Window->Hent();
    EXPECT_EQ(Page->BoxRet->currentIndex(), int(rrDia2));
    Page->BoxRet->setCurrentIndex(int(rrLodret));
    Window->Realiser();
    EXPECT_EQ(Picture.RepRetning(), rrLodret);
}

// ---- the dirty flag, hints and language ----

TEST_F(ToolPropsTest, UserChangesMarkTheWindowDirty)
{
    Context.SetActive(&Picture);
    Choose(31);
    TSpecialBorderPage* Special = Window->SpecialBorderPage();
    // Typing into a special-border field leaves the flag alone; its shaft sets it.
    Special->Edit(TSpecialBorderPage::Dybde)->setText(QStringLiteral("4"));
    EXPECT_FALSE(Window->eleModified());
    Move(Special->Shaft(TSpecialBorderPage::Dybde), 6);
    EXPECT_TRUE(Window->eleModified());

    // Each entry clears the flag and then makes one change expected to set it again. The pages are
    // reached through Window even though tool 31's page is the one shown.
    const struct
    {
        const char* Name;
        std::function<void()> Change;
    } Changes[] = {
        { "shaft", [&] { Move(Window->ArrowPage()->Shaft(1), 40); } },
        { "border side", [&] { Window->BorderPage()->SideButton(3)->click(); } },
        { "polygon field", [&] { Window->PolygonPage()->PolyEdit()->setText(QStringLiteral("5")); } },
        { "method", [&] { Window->MultiColourPage()->BoxMetode->setCurrentIndex(0); } },
        { "middle colour", [&] { Window->MultiColourPage()->MelCheck->setChecked(true); } },
        { "centre", [&] { Window->MultiColourPage()->EditY->setText(QStringLiteral("30%")); } },
    };
    for (const auto& C : Changes) {
        SCOPED_TRACE(C.Name);
        Window->SetEleModified(false);
        C.Change();
        EXPECT_TRUE(Window->eleModified());
    }
}

TEST_F(ToolPropsTest, HintsFollowTheMouseInTheLanguage)
{
    QPushButton* Afslut = Window->PolygonPage()->AfslutKnap();
    QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent Leave(QEvent::Leave);
    // The enter and leave events on the finish button record the Danish hint and then an empty
    // hint. After SetSprog(true), the same button and the information button record English hints.
    // Context.Hints keeps them in order.
    QApplication::sendEvent(Afslut, &Enter);
    QApplication::sendEvent(Afslut, &Leave);
    Window->SetSprog(true);
    QApplication::sendEvent(Afslut, &Enter);
    QApplication::sendEvent(Window->InfoKnap(), &Enter);
    // The shadow colour fields carry one hint each.
    TColorPan* Pan = Window->SpecialBorderPage()->SkyggePan();
    // Field 0 gives the light-colour hint and field 1 the dark-colour hint.
    Pan->OnMusOver(Pan, 0);
    Pan->OnMusOver(Pan, 1);
    EXPECT_EQ(Context.Hints,
        QStringList({ QString::fromUtf8("Afslut polygonen med nuværende punktantal"), QString(),
            QStringLiteral("Finalize the polygon with current number of points"),
            QStringLiteral("Information"), QStringLiteral("Set the light shadow color of the border"),
            QStringLiteral("Set the dark shadow color of the border") }));
}

TEST_F(ToolPropsTest, LanguageSwitchKeepsTheChoices)
{
    // The window starts in Danish.
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Redskabers egenskaber"));
    EXPECT_EQ(Window->TpBog()->tabText(9), QStringLiteral("Multifarver"));
    EXPECT_EQ(Window->HentKnap()->text(), QStringLiteral("Hent"));
    TMultiColourPage* Multi = Window->MultiColourPage();
    // These choices are made before the switch and must survive it: method index 2 and art
    // rtRifletUd.
    Multi->BoxMetode->setCurrentIndex(2);
    TSpecialBorderPage* Special = Window->SpecialBorderPage();
    Special->ArtBox()->setCurrentIndex(int(rtRifletUd));
    EXPECT_EQ(Special->ArtBox()->currentText(), QStringLiteral("Riflet ud"));

    Window->SetSprog(true);
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Tools properties"));
    // SetSprog(true) stores 1 in Sprog.
    EXPECT_EQ(Window->Sprog, 1);
    const QStringList Tabs = { "Clipboard", "Rounded rectangle", "Spray", "Polygon", "Arrow", "Border",
        "Focus", "Colors", "Special border", "Multicolors", "Font", "Text", "Ekstra", "Zoom" };
    for (int I = 0; I < TTpform::PageCount; ++I)
        EXPECT_EQ(Window->TpBog()->tabText(I), Tabs[I]);
    EXPECT_EQ(Window->HentKnap()->text(), QStringLiteral("Get"));
    EXPECT_EQ(Window->RealiserKnap()->text(), QStringLiteral("Apply"));
    EXPECT_EQ(Window->KlipbordKnap()->text(), QStringLiteral("Update Clipboard"));
    EXPECT_EQ(Multi->BoxMetode->currentIndex(), 2);
    EXPECT_EQ(Multi->BoxMetode->currentText(), QStringLiteral("Random fade"));
    // After the items are relabelled, the combo's index still matches VRamArt.
    EXPECT_EQ(Special->ArtBox()->currentIndex(), int(Special->VRamArt()));
    EXPECT_EQ(Special->ArtBox()->currentText(), QStringLiteral("Waved out"));
    EXPECT_EQ(Window->PolygonPage()->AfslutKnap()->text(), QStringLiteral("Finalize"));
}

TEST_F(ToolPropsTest, WindowIsFixedWidthAndDocksAsTheOptionsSay)
{
    // The minimum and maximum width are both WindowWidth, so the width cannot change.
    EXPECT_EQ(Window->minimumWidth(), TTpform::WindowWidth);
    EXPECT_EQ(Window->maximumWidth(), TTpform::WindowWidth);
    Context.Options.ToolDock = true;
    // With ToolDock set, setDrop asks the context to dock exactly once, into the dropbogRed panel.
    Window->setDrop();
    ASSERT_EQ(Context.Docked.size(), 1u);
    EXPECT_EQ(Context.Docked[0].Panel, TDockPanel::dropbogRed);
}

} // namespace
