// The pages of the tool properties window, each built alone with a picture and no window:
// the numeric field filters, the multi-colour groups per tool, the special border's ranges
// and its field and shaft that never call each other round, and the previews, which draw
// the tool with the page's settings exactly as a picture control given them draws it.
#include "controls/RammeX.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "windows/toolprops/ArrowPage.h"
#include "windows/toolprops/BorderPage.h"
#include "windows/toolprops/MultiColourPage.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/PolygonPage.h"
#include "windows/toolprops/RoundRectPage.h"
#include "windows/toolprops/SpecialBorderPage.h"
#include "windows/toolprops/SprayPage.h"

#include "../picture/PictureTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class ToolPropPagesTest : public ::testing::Test
{
protected:
    ToolPropPagesTest() { Picture.NewBitmap(100, 80); }

    // Connects a page to the fixture's picture (when UsePicture is set) and counts its
    // changes and preview renewals.
    template <typename T> std::unique_ptr<T> Make()
    {
        auto Page = std::make_unique<T>(Painters);
        Page->OnSource = [this] { return TPreviewSource { UsePicture ? &Picture : nullptr, PenWidth }; };
        Page->OnChange = [this](TPropPage*) { ++Changes; };
        if (TImagePic* Pic = Page->Preview()) // each sample drawn sets the focus first
            Pic->OnFocusEnd = [this](TImageCurs*, const TRect&) { ++Drawn; };
        return Page;
    }

    // The picture a control of the preview's size draws with the preview's first colours
    // (no picture: red fill, black pen) after Setup gives it its tool and settings.
    static bool DrawsLikeAControl(TPropPage& Page, const std::function<void(TImagePic&)>& Setup)
    {
        const TImagePic& Pic = *Page.Preview();
        TImagePic Reference;
        Reference.setFixedSize(Pic.width(), Pic.height());
        Reference.NewBitmap(Pic.width(), Pic.height());
        Reference.SetFocusType(ftInvers);
        Reference.SetBrushColor(clRed);
        Reference.SetPenColor(clBlack);
        Setup(Reference);
        Reference.MakeTool(-1, true);
        return SamePixels(Reference.Picture().Image(), Pic.Picture().Image());
    }

    // The user moves the shaft's knob to Position (a shaft reports once it has been painted).
    static void Move(TRulskakt* Shaft, int Position)
    {
        Shaft->Redraw();
        Shaft->SetPosition(Position);
    }

    static int NonWhite(const TImagePic& Pic)
    {
        int N = 0;
        const QImage& I = Pic.Picture().Image();
        for (int Y = 0; Y < I.height(); ++Y)
            for (int X = 0; X < I.width(); ++X)
                N += (I.pixel(X, Y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        return N;
    }

    // The runs of pen-coloured (black) pixels from (X, Y) by (DX, DY) for Count steps.
    static int BlackRuns(const TImagePic& Pic, int X, int Y, int DX, int DY, int Count)
    {
        int Runs = 0;
        bool In = false;
        for (int I = 0; I < Count; ++I, X += DX, Y += DY) {
            const bool Black = Pic.Picture().Canvas().Pixels(X, Y) == clBlack;
            Runs += Black && !In ? 1 : 0;
            In = Black;
        }
        return Runs;
    }

    TRammeFeltX Felt;
    TRammeFeltX Knap;
    TRammeIndreX Indre;
    TPagePainters Painters { &Felt, &Knap, &Indre };
    TImagePic Picture;
    bool UsePicture = false;
    int PenWidth = 1;
    int Changes = 0;
    int Drawn = 0;
};

// ---- the numeric fields ----

TEST_F(ToolPropPagesTest, FieldsKeepTheirNumbersInRange)
{
    auto Poly = Make<TPolygonPage>();
    auto Border = Make<TBorderPage>();
    auto Special = Make<TSpecialBorderPage>();
    auto Multi = Make<TMultiColourPage>();
    const struct
    {
        const char* Name;
        TNumberEdit* Edit;
        const char* Typed;
        const char* Shown;
    } Cases[] = {
        { "polygon", Poly->PolyEdit(), "150", "99" },
        { "polygon", Poly->PolyEdit(), "07", "7" },
        { "polygon", Poly->PolyEdit(), "", "0" },
        { "border count", Border->CountEdit(), "150", "99" },
        { "border space", Border->SpaceEdit(), "x3", "3" },
        { "number", Multi->EditPAntal, "300", "255" },
        { "frequency", Multi->EditPFrekvens, "012", "12" },
        { "degrees", Multi->EditG1, "-720", "720" },
        { "curve height", Multi->EditFH, "5000", "1000" },
        { "curve width", Multi->EditFB, "5000", "5000" },
        { "border width", Special->Edit(TSpecialBorderPage::Bredde), "99", "44" },
        { "border width", Special->Edit(TSpecialBorderPage::Bredde), "0", "1" },
        { "border width", Special->Edit(TSpecialBorderPage::Bredde), "-9", "1" },
        { "depth", Special->Edit(TSpecialBorderPage::Dybde), "-5", "0" },
        { "depth", Special->Edit(TSpecialBorderPage::Dybde), "99999999999999999999", "10" },
        { "ripple", Special->Edit(TSpecialBorderPage::RifleBredde), "7x", "7" },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + " " + C.Typed);
        C.Edit->setText(QString::fromUtf8(C.Typed));
        EXPECT_EQ(C.Edit->text(), QString::fromUtf8(C.Shown));
        EXPECT_EQ(C.Edit->Value(), QString::fromUtf8(C.Shown).toInt());
        EXPECT_EQ(C.Edit->cursorPosition(), C.Edit->text().size());
    }
    EXPECT_EQ(Poly->VPolyAntal(), 0);
    EXPECT_EQ(Border->VBorderCount(), 99);
    EXPECT_EQ(Special->VRamBredde(), 1);
    EXPECT_EQ(Special->VRamDybde(), 10);
    EXPECT_EQ(Multi->Preview()->FunkHojde(), 1000);
}

TEST_F(ToolPropPagesTest, CentreFieldsKeepTheirPercentWithTheCaretBeforeIt)
{
    auto Multi = Make<TMultiColourPage>();
    TNumberEdit* X = Multi->EditX;
    EXPECT_EQ(X->text(), QStringLiteral("50%"));
    X->setText(QStringLiteral("7"));
    EXPECT_EQ(X->text(), QStringLiteral("7%"));
    EXPECT_EQ(X->cursorPosition(), 1);
    X->setText(QStringLiteral("7%5")); // typed behind the "%"
    EXPECT_EQ(X->text(), QStringLiteral("75%"));
    EXPECT_EQ(X->cursorPosition(), 2);
    X->setText(QStringLiteral("300%"));
    EXPECT_EQ(X->text(), QStringLiteral("255%"));
    EXPECT_EQ(Multi->Preview()->CentrumX(), 255);
    X->ShowValue(40);
    EXPECT_EQ(X->text(), QStringLiteral("40%"));
    EXPECT_EQ(X->cursorPosition(), 2);
}

// ---- the multi-colour groups ----

TEST_F(ToolPropPagesTest, MultiColourControlsFollowTheTool)
{
    auto Page = Make<TMultiColourPage>();
    const struct
    {
        int Tool;
        bool Direction, Centre, Form, MinDim, Degrees, Function;
    } Cases[] = {
        { 62, false, true, true, true, false, false },
        { 65, true, false, true, false, false, true },
        { 80, true, true, false, false, true, false }, // 80 leaves the direction box as 65 left it
        { 50, false, false, true, false, false, false },
        { 80, false, true, false, false, true, false },
        { 71, false, true, false, true, false, false },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Tool);
        Page->ToolShown(C.Tool);
        EXPECT_EQ(Page->BoxRet->isEnabled(), C.Direction);
        EXPECT_EQ(Page->CentrumGroup->isVisibleTo(Page.get()), C.Centre);
        EXPECT_EQ(Page->checkRektangel->isVisibleTo(Page.get()), C.Form);
        EXPECT_EQ(Page->McolCheck->isEnabled(), C.MinDim);
        EXPECT_EQ(Page->GraderGroup->isVisibleTo(Page.get()), C.Degrees);
        EXPECT_EQ(Page->FunkGroup->isVisibleTo(Page.get()), C.Function);
    }
}

TEST_F(ToolPropPagesTest, MultiColourChoicesReachThePreviewAtOnce)
{
    auto Page = Make<TMultiColourPage>();
    // Hidden, a combo box sets the preview without drawing; a field draws at once.
    Page->BoxMetode->setCurrentIndex(0);
    EXPECT_EQ(Page->Preview()->FarveMetode(), fmRandom);
    Page->Funkbox->setCurrentIndex(3);
    EXPECT_EQ(Page->Preview()->Funktion(), ftCotangens);
    EXPECT_EQ(Drawn, 0);
    Page->EditPFrekvens->setText(QStringLiteral("3"));
    EXPECT_EQ(Page->Preview()->Frekvens(), 3);
    EXPECT_EQ(Drawn, 1);
    Page->show();
    Page->BoxRet->setCurrentIndex(int(rrKryds));
    EXPECT_EQ(Page->Preview()->RepRetning(), rrKryds);
    EXPECT_EQ(Drawn, 2);
    Page->EllipseItem->setChecked(true);
    EXPECT_EQ(Page->Preview()->FadeStregType(), ftElipse);
    EXPECT_TRUE(Page->Preview()->SomEllipse());
    Page->McolCheck->setChecked(true);
    EXPECT_TRUE(Page->Preview()->MinColDim());
    EXPECT_EQ(Changes, 6);
}

// ---- the special border ----

TEST_F(ToolPropPagesTest, SpecialBorderFieldAndShaftFollowEachOtherOnce)
{
    auto Page = Make<TSpecialBorderPage>();
    TRulskakt* Shaft = Page->Shaft(TSpecialBorderPage::Bredde);
    TNumberEdit* Edit = Page->Edit(TSpecialBorderPage::Bredde);
    EXPECT_EQ(Edit->text(), QStringLiteral("3"));
    EXPECT_EQ(Shaft->Position(), 3);

    Move(Shaft, 10);
    EXPECT_EQ(Edit->text(), QStringLiteral("10"));
    EXPECT_EQ(Page->VRamBredde(), 10);
    EXPECT_EQ(Drawn, 1);
    EXPECT_EQ(Changes, 1);

    Edit->setText(QStringLiteral("200"));
    EXPECT_EQ(Edit->text(), QStringLiteral("44"));
    EXPECT_EQ(Shaft->Position(), 44);
    EXPECT_EQ(Page->Preview()->RamBredde(), 44);
    EXPECT_EQ(Drawn, 2);
    EXPECT_EQ(Changes, 1); // typing is no change of the window's settings

    // The widest border is drawn, and at once.
    EXPECT_GT(NonWhite(*Page->Preview()), 0);
}

// ---- the previews ----

TEST_F(ToolPropPagesTest, PreviewsDrawWithThePagesSettings)
{
    const auto Same = [](TPropPage& Page, const std::function<void(TImagePic&)>& Setup) {
        return DrawsLikeAControl(Page, Setup);
    };

    auto Round = Make<TRoundRectPage>();
    Move(Round->Shaft(0), 10);
    EXPECT_TRUE(Same(*Round, [](TImagePic& P) {
        P.SetToolNr(6);
        P.SetRoundB(10);
        P.SetRoundH(2);
    }));

    auto Arrow = Make<TArrowPage>();
    Move(Arrow->Shaft(0), 30);
    EXPECT_TRUE(Same(*Arrow, [](TImagePic& P) {
        P.SetToolNr(34);
        P.SetPilBredde(30);
        P.SetPilHojde(16);
        P.SetPilHak(0);
    }));

    auto Special = Make<TSpecialBorderPage>();
    Special->ArtBox()->setCurrentIndex(int(rtRifletInd));
    Special->Edit(TSpecialBorderPage::Bredde)->setText(QStringLiteral("12"));
    EXPECT_TRUE(Same(*Special, [](TImagePic& P) {
        P.SetToolNr(32);
        P.SetRamArt(rtRifletInd);
        P.SetRamBredde(12);
    }));

    auto Multi = Make<TMultiColourPage>();
    const auto FourColours = [](TImagePic& P) {
        P.SetToolNr(65);
        P.SetFarveMetode(fmInterval);
        P.SetProduAntal(4);
    };
    Multi->EditPAntal->setText(QStringLiteral("4"));
    EXPECT_TRUE(Same(*Multi, FourColours));
    Multi->EditFH->setText(QStringLiteral("35"));
    EXPECT_FALSE(Same(*Multi, FourColours));
}

TEST_F(ToolPropPagesTest, BorderPreviewDrawsTheChosenSidesAndLines)
{
    auto Page = Make<TBorderPage>();
    TImagePic& Pic = *Page->Preview();
    Page->CountEdit()->setText(QStringLiteral("3"));
    Page->SpaceEdit()->setText(QStringLiteral("2"));
    // Across the left half at mid height: the three left lines.
    EXPECT_EQ(BlackRuns(Pic, 0, 65, 1, 0, 60), 3);
    Page->SideButton(1)->click(); // the top alone
    EXPECT_EQ(BlackRuns(Pic, 0, 65, 1, 0, 60), 0);
    EXPECT_EQ(BlackRuns(Pic, 65, 0, 0, 1, 60), 3);
    Page->SideButton(15)->click(); // no side
    EXPECT_EQ(NonWhite(Pic), 0);
}

TEST_F(ToolPropPagesTest, PreviewTakesTheColoursAndToolOfThePicture)
{
    auto Page = Make<TRoundRectPage>();
    TImagePic& Pic = *Page->Preview();
    Page->RefreshPreview();
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(65, 67), clRed); // no picture: red fill
    EXPECT_EQ(Pic.ToolNr(), 6);

    UsePicture = true;
    PenWidth = 3;
    Picture.SetBrushColor(clGreen);
    Picture.SetMellemFarve(clYellow);
    Picture.SetToolNr(5);
    Page->RefreshPreview();
    EXPECT_EQ(Pic.ToolNr(), 5);
    EXPECT_EQ(Pic.PenWidth(), 3);
    EXPECT_EQ(Pic.MellemFarve(), clYellow);
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(65, 67), clWhite); // the outline tool
    Picture.SetToolNr(6);
    Page->RefreshPreview();
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(65, 67), clGreen);
    // Another page's tool is never drawn in this preview.
    Picture.SetToolNr(22);
    Page->RefreshPreview();
    EXPECT_EQ(Pic.ToolNr(), 6);

    // "Forny canvas" blanks the preview without drawing.
    Page->ClearPreview();
    EXPECT_EQ(NonWhite(Pic), 0);
}

TEST_F(ToolPropPagesTest, SprayPreviewKeepsToItsDensityAndRadius)
{
    auto Page = Make<TSprayPage>();
    TImagePic& Pic = *Page->Preview();
    Move(Page->Shaft(0), 0);
    EXPECT_EQ(NonWhite(Pic), 0);
    Move(Page->Shaft(0), 100);
    Move(Page->Shaft(1), 6);
    ASSERT_GT(NonWhite(Pic), 0);
    // Every point lies within the radius of the middle of the sample area (5, 10)-(125, 125).
    const QImage& I = Pic.Picture().Image();
    for (int Y = 0; Y < I.height(); ++Y)
        for (int X = 0; X < I.width(); ++X)
            if ((I.pixel(X, Y) & 0xFFFFFF) != 0xFFFFFF) {
                EXPECT_LE(std::abs(X - 65), 7);
                EXPECT_LE(std::abs(Y - 67), 7);
            }
}

// ---- the polygon ----

TEST_F(ToolPropPagesTest, PolygonCounterAndFinalize)
{
    auto Page = Make<TPolygonPage>();
    TImagePic& Pic = *Page->Preview();
    Page->PolyEdit()->setText(QStringLiteral("5"));
    Pic.MouseDown(Qt::LeftButton, {}, 10, 10);
    Pic.MouseUp(Qt::LeftButton, {}, 10, 10);
    Pic.MouseDown(Qt::LeftButton, {}, 60, 20);
    Pic.MouseUp(Qt::LeftButton, {}, 60, 20);
    EXPECT_EQ(Page->polyFelt()->text(), QString::number(Pic.PolyCount()));
    EXPECT_GT(Pic.PolyCount(), 0);

    // "Afslut" finishes the polygon in the preview and in the picture.
    UsePicture = true;
    Picture.SetToolNr(9);
    Picture.SetPolyAntal(20);
    Picture.MouseDown(Qt::LeftButton, {}, 5, 5);
    Picture.MouseUp(Qt::LeftButton, {}, 5, 5);
    ASSERT_GT(Picture.PolyCount(), 0);
    Page->Afslut();
    EXPECT_EQ(Pic.PolyCount(), 0);
    EXPECT_EQ(Picture.PolyCount(), 0);
    EXPECT_GT(NonWhite(Pic), 0);
}

} // namespace
