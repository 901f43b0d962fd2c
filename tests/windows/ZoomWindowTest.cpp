// The zoom window on a fake context: its cell size for an area, its size and caption when it
// shows an area of the active picture, the picture window told, the position shown while the
// mouse hovers, and closing it in every way letting the picture go.
#include "app/Options.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"
#include "windows/ZoomUnit.h"

#include "../picture/PictureTestSupport.h"
#include "FakeWindowContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class ZoomWindowTest : public ::testing::Test
{
protected:
    ZoomWindowTest()
    {
        Picture = MakePic(60, 40);
        Context.Options.RammeCol = clGreen;
        Context.Options.GridCol = clBlue;
        Zoom = new TZoomform(Context); // the context's dialog parent owns it
    }

    TFakeWindowContext Context;
    std::unique_ptr<TImagePic> Picture;
    TZoomform* Zoom = nullptr;
};

TEST(ZoomWindowCells, CellSizeFollowsTheAreasLargerSide)
{
    const struct
    {
        int B, H, Dim;
    } Cases[] = { { 10, 10, 10 }, { 32, 1, 10 }, { 1, 33, 8 }, { 64, 64, 8 }, { 65, 20, 6 }, { 80, 80, 6 },
        { 81, 2, 4 }, { 128, 128, 4 }, { 3, 129, 2 }, { 400, 300, 2 } };
    for (const auto& Case : Cases)
        EXPECT_EQ(TZoomform::GetMiniDim(Case.B, Case.H), Case.Dim) << Case.B << " x " << Case.H;
}

TEST_F(ZoomWindowTest, ShowsTheAreaOfTheActivePictureSizedAroundItsCells)
{
    EXPECT_EQ(Zoom->windowTitle(), QStringLiteral("Zoom"));
    EXPECT_TRUE(Zoom->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Context.SetActive(Picture.get());
    Picture->SetToolNr(1);
    Zoom->NyGrafik(5, 6, 10, 10);

    EXPECT_TRUE(Zoom->Visible());
    EXPECT_EQ(Zoom->windowTitle(), QStringLiteral("Zoom: UdenNavn1.bmp"));
    EXPECT_EQ(Context.FocusZoom, Picture.get()) << "the picture window is told";
    TPixelPic& Felt = *Zoom->Zoomfelt;
    EXPECT_EQ(Felt.Grafik(), Picture.get());
    EXPECT_EQ(Felt.NulX(), 5);
    EXPECT_EQ(Felt.NulY(), 6);
    EXPECT_EQ(Felt.Felter().FeltDim(), 10);
    EXPECT_EQ(Felt.Felter().RammeFarve(), clGreen);
    EXPECT_EQ(Felt.Felter().GridFarve(), clBlue);
    EXPECT_EQ(Felt.pos(), QPoint(8, 8));
    // 12 cells of 10 with the frame's ring and 8 pixels to it on both sides, and 8 around.
    EXPECT_EQ(Felt.size(), QSize(138, 138));
    EXPECT_EQ(Zoom->size(), QSize(154, 154));
    EXPECT_EQ(Felt.cursor().shape(), ScreenCursor(Picture->Cursor()).shape());

    // The caption keeps the picture's name through a language switch.
    Zoom->SetSprog(true);
    EXPECT_EQ(Zoom->windowTitle(), QStringLiteral("Zoom: UdenNavn1.bmp"));

    // A larger area takes smaller cells.
    Zoom->NyGrafik(0, 0, 60, 40);
    EXPECT_EQ(Felt.Felter().FeltDim(), 8);
    EXPECT_EQ(Zoom->size(), QSize(62 * 8 + 18 + 16, 42 * 8 + 18 + 16));
}

TEST_F(ZoomWindowTest, WithoutAnActivePictureNothingIsShown)
{
    Zoom->NyGrafik(0, 0, 10, 10);
    EXPECT_FALSE(Zoom->Visible());
    EXPECT_EQ(Zoom->Zoomfelt->Grafik(), nullptr);
    EXPECT_EQ(Zoom->windowTitle(), QStringLiteral("Zoom"));
}

TEST_F(ZoomWindowTest, AnAreaLargerThanTheScreenScrollsInsideIt)
{
    auto Large = MakePic(1500, 1200);
    Context.SetActive(Large.get());
    Zoom->NyGrafik(0, 0, 1500, 1200);
    EXPECT_EQ(Zoom->Zoomfelt->size(), QSize(1502 * 2 + 18, 1202 * 2 + 18));
    const QSize Room = Zoom->screen()->availableGeometry().size();
    EXPECT_LE(Zoom->width(), Room.width());
    EXPECT_LE(Zoom->height(), Room.height());
}

TEST_F(ZoomWindowTest, HoverShowsThePicturePosition)
{
    Context.SetActive(Picture.get());
    Zoom->NyGrafik(5, 6, 10, 10);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const TRect Cell = Zoom->Zoomfelt->CellRect(3, 2);
    Zoom->Zoomfelt->MouseMove(Qt::NoModifier, Cell.Left + 1, Cell.Top + 1);
    EXPECT_EQ(Context.Positions, QStringList({ QStringLiteral("X: 7 Y: 7") }));
}

TEST_F(ZoomWindowTest, ClosingLetsThePictureGo)
{
    Context.SetActive(Picture.get());
    for (const bool Escape : { false, true }) {
        SCOPED_TRACE(Escape);
        Zoom->NyGrafik(0, 0, 10, 10);
        ASSERT_EQ(Context.FocusZoom, Picture.get());
        if (Escape)
            Zoom->reject();
        else
            Zoom->close();
        EXPECT_FALSE(Zoom->Visible());
        EXPECT_EQ(Context.FocusZoom, nullptr);
        EXPECT_EQ(Zoom->Zoomfelt->Grafik(), nullptr);
        EXPECT_EQ(Zoom->windowTitle(), QStringLiteral("Zoom"));
    }
}

TEST_F(ZoomWindowTest, ABoundPictureThatGoesLeavesNothingBehind)
{
    Context.SetActive(Picture.get());
    Zoom->NyGrafik(0, 0, 10, 10);
    Context.SetActive(nullptr);
    Picture.reset();
    EXPECT_EQ(Zoom->Zoomfelt->Grafik(), nullptr);
    Zoom->Zoomfelt->Transfer();
    EXPECT_FALSE(Zoom->Zoomfelt->grab().isNull());
}

} // namespace
