// The two magnifiers from the main window's commands: the picture magnifier beside the
// picture ("Billede zoom") and the zoom window on the focus ("Fokus zoom"), drawn through,
// following the picture, and let go when their window or picture goes.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "picture/PixelPic.h"
#include "windows/ZoomUnit.h"

#include "MainWindowScope.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The mouse calls in these tests carry no modifier keys.
constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// Each test runs a shown 1000 by 800 main window with its tool windows, a 30 by 20 new-picture
// size, a zoom limit of 36 by 36, a green frame and a blue grid; the cell counts and sizes checked
// below follow from these numbers.
class MagnifierTest : public ::testing::Test
{
protected:
    MagnifierTest()
    {
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Main->Opt.GBredde = 30;
        Main->Opt.GHojde = 20;
        Main->Opt.Zuse = true;
        Main->Opt.ZmaxW = 36;
        Main->Opt.ZmaxH = 36;
        Main->Opt.RammeCol = clGreen;
        Main->Opt.GridCol = clBlue;
        Main->resize(1000, 800);
        Main->show();
        // Opstart is cleared after the show, so the window has left its start-up state before any
        // command runs.
        Main->Opstart = false;
        QCoreApplication::processEvents();
    }
    ~MagnifierTest() override
    {
        // The main window is destroyed first, then the windows it closed with deleteLater, all
        // before the scope restores the services.
        Main.reset();
        ProcessDeletes();
    }

    // Actions are updated before the trigger so the command's enabled state is current, and again
    // after so its checked state can be read.
    void Run(const char* Name)
    {
        Main->UpdateActions();
        Main->Action(QString::fromLatin1(Name))->trigger();
        Main->UpdateActions();
    }
    bool Checked(const char* Name) const { return Main->Action(QString::fromLatin1(Name))->isChecked(); }

    // Lets the repaints happen.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Presses and releases in the cell that shows picture pixel (X, Y).
    static void ClickPixel(TPixelPic& Mini, int X, int Y)
    {
        // Cells are counted from 1 relative to the magnifier's origin: picture pixel (4, 5) with
        // origin (0, 0) is cell (5, 6); pressing 2 pixels inside the cell's rectangle lands in it
        // rather than on its edge.
        const TRect R = Mini.CellRect(X - Mini.NulX() + 1, Y - Mini.NulY() + 1);
        Mini.MouseDown(Qt::LeftButton, NoShift, R.Left + 2, R.Top + 2);
        Mini.MouseUp(Qt::LeftButton, NoShift, R.Left + 2, R.Top + 2);
    }

    // The colour the magnifier paints for picture pixel (X, Y).
    static TColor CellColour(TPixelPic& Mini, int X, int Y)
    {
        // The colour is read one pixel inside the cell's InnerRect in a grab of the magnifier
        // widget, so the grab must follow a Settle for the latest drawing to show.
        const TRect R = Mini.InnerRect(X - Mini.NulX() + 1, Y - Mini.NulY() + 1);
        return FromQRgb(Mini.grab().toImage().pixel(R.Left + 1, R.Top + 1));
    }

    // The pencil draws through the magnifier at picture pixel Through, and in the picture
    // itself at Direct: both dots are in the picture and both show in the magnifier.
    void ExpectDrawingBothWays(TPixelPic& Mini, TImagePic& Image, TPoint Through, TPoint Direct)
    {
        // Tool 1 is chosen for both dots; each is expected to be black in the picture's canvas
        // afterwards.
        Main->ChooseTool(1);
        ClickPixel(Mini, Through.X, Through.Y);
        EXPECT_EQ(Image.Picture().Canvas().Pixels(Through.X, Through.Y), clBlack);
        // The second dot is drawn on the picture itself in picture coordinates, so the magnifier
        // must show a change made outside it.
        Image.MouseDown(Qt::LeftButton, NoShift, Direct.X, Direct.Y);
        Image.MouseUp(Qt::LeftButton, NoShift, Direct.X, Direct.Y);
        Settle();
        EXPECT_EQ(CellColour(Mini, Through.X, Through.Y), clBlack);
        EXPECT_EQ(CellColour(Mini, Direct.X, Direct.Y), clBlack) << "the picture's own change shows";
    }

    // The status bar's position panels after the mouse moved over cell (V, L).
    QString HoverStatus(TPixelPic& Mini, int V, int L)
    {
        // Moves the mouse one pixel into cell (V, L) and returns the X and Y panels joined by a
        // space.
        const TRect Cell = Mini.CellRect(V, L);
        Mini.MouseMove(NoShift, Cell.Left + 1, Cell.Top + 1);
        return Main->StatusX->text() + u' ' + Main->StatusY->text();
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
};

// The picture magnifier takes the 30 by 20 picture: its larger side, 30, gives a cell size of 10,
// and it is placed at twice the left margin plus the picture's width 30, at the top margin.
TEST_F(MagnifierTest, PictureZoomShowsThePictureBesideItAndDrawsInIt)
{
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    Run("AMiniPix");
    ASSERT_TRUE(Form->MiniPix());
    EXPECT_TRUE(Checked("AMiniPix"));
    TPixelPic& Mini = *Form->MiniPic;
    EXPECT_TRUE(Mini.isVisible());
    EXPECT_EQ(Mini.Grafik(), Form->Image);
    EXPECT_EQ(Mini.Felter().AntalV(), 30);
    EXPECT_EQ(Mini.Felter().AntalL(), 20);
    EXPECT_EQ(Mini.Felter().FeltDim(), 10) << "the larger side is 30";
    EXPECT_EQ(Mini.Felter().RammeFarve(), clGreen);
    EXPECT_EQ(Mini.Felter().GridFarve(), clBlue);
    EXPECT_EQ(Mini.pos(), QPoint(2 * Main->Opt.GMargenL + 30, Main->Opt.GMargenV));
    Settle();
    ExpectDrawingBothWays(Mini, *Form->Image, Point(4, 5), Point(20, 10));
    // Cell (8, 3) with the origin at (0, 0) is picture pixel (8 - 1, 3 - 1) = (7, 2).
    EXPECT_EQ(HoverStatus(Mini, 8, 3), QStringLiteral("X: 7 Y: 2"));

    // Running the command a second time turns the magnifier off, hides it and unchecks the action.
    Run("AMiniPix");
    EXPECT_FALSE(Form->MiniPix());
    EXPECT_FALSE(Mini.isVisible());
    EXPECT_FALSE(Checked("AMiniPix"));
}

TEST_F(MagnifierTest, FocusZoomShowsTheFocusInTheZoomWindow)
{
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    Main->UpdateActions();
    // Without a focus rectangle on the picture the command is disabled.
    EXPECT_FALSE(Main->Action(QStringLiteral("AFocusZoom"))->isEnabled()) << "no focus shown";
    // The focus from (4, 6) to (14, 16) spans 10 by 10 pixels, so the zoom field starts at (4, 6)
    // with 10 columns and 10 rows, in a 154 by 154 window.
    Form->Image->NewFocusRect(4, 6, 14, 16);
    Run("AFocusZoom");

    TZoomform& Zoom = *Main->Zoomform;
    TPixelPic& Felt = *Zoom.Zoomfelt;
    EXPECT_TRUE(Zoom.Visible());
    EXPECT_EQ(Zoom.windowTitle(), QStringLiteral("Zoom: ") + Form->PNavn);
    EXPECT_EQ(Felt.Grafik(), Form->Image);
    EXPECT_EQ(Felt.NulX(), 4);
    EXPECT_EQ(Felt.NulY(), 6);
    EXPECT_EQ(Felt.Felter().AntalV(), 10);
    EXPECT_EQ(Felt.Felter().AntalL(), 10);
    EXPECT_EQ(Zoom.size(), QSize(154, 154));
    EXPECT_FALSE(Form->Image->Selected()) << "the focus is removed";
    EXPECT_TRUE(Form->FocusZoom());
    EXPECT_TRUE(Checked("AFocusZoom"));
    Settle();
    ExpectDrawingBothWays(Felt, *Form->Image, Point(5, 7), Point(12, 14));
    // Cell (2, 1) with the origin at (4, 6) is picture pixel (4 + 2 - 1, 6 + 1 - 1) = (5, 6).
    EXPECT_EQ(HoverStatus(Felt, 2, 1), QStringLiteral("X: 5 Y: 6"));

    // Closing the zoom window turns the focus zoom off.
    Zoom.close();
    // Closing the zoom window clears FocusZoom on the picture and detaches the field from its
    // image; the action is unchecked once the actions are updated.
    EXPECT_FALSE(Form->FocusZoom());
    EXPECT_EQ(Felt.Grafik(), nullptr);
    Main->UpdateActions();
    EXPECT_FALSE(Checked("AFocusZoom"));
}

TEST_F(MagnifierTest, ALargeFocusIsCentredAndLimited)
{
    Main->Opt.GBredde = 200;
    Main->Opt.GHojde = 100;
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    // The focus is 100 by 20 pixels, wider than ZmaxW 36: 36 columns are shown, centred at 10 +
    // (100 - 36) / 2 = 42, while all 20 rows fit, with a cell size of 8.
    Form->Image->NewFocusRect(10, 10, 110, 30);
    Run("AFocusZoom");
    const TPixelPic& Felt = *Main->Zoomform->Zoomfelt;
    EXPECT_EQ(Felt.NulX(), 42);
    EXPECT_EQ(Felt.Felter().AntalV(), 36);
    EXPECT_EQ(Felt.Felter().AntalL(), 20);
    EXPECT_EQ(Felt.Felter().FeltDim(), 8);
}

TEST_F(MagnifierTest, ClosingThePictureClosesItsZoomWindow)
{
    TVimloform* First = NewPictureWindow(*Main);
    TVimloform* Second = NewPictureWindow(*Main);
    ASSERT_TRUE(First && Second);
    // Only the second picture has a focus, so the zoom window opens on it and FocusZoom is set on
    // it alone.
    Second->Image->NewFocusRect(0, 0, 5, 5);
    Run("AFocusZoom");
    ASSERT_TRUE(Second->FocusZoom());
    EXPECT_FALSE(First->FocusZoom());

    // Another picture's focus moves the zoom window there.
    Main->ActivatePictureWindow(First);
    First->Image->NewFocusRect(1, 1, 6, 6);
    // With the first picture active and its own focus set, the same command moves the zoom window
    // to it and clears FocusZoom on the second.
    Run("AFocusZoom");
    EXPECT_TRUE(First->FocusZoom());
    EXPECT_FALSE(Second->FocusZoom());
    EXPECT_EQ(Main->Zoomform->Zoomfelt->Grafik(), First->Image);

    // Once the closed frame is deleted the zoom window is hidden and its field no longer points at
    // the gone picture.
    First->Frame()->close();
    ProcessDeletes();
    EXPECT_FALSE(Main->Zoomform->Visible());
    EXPECT_EQ(Main->Zoomform->Zoomfelt->Grafik(), nullptr);
}

TEST_F(MagnifierTest, ANewPictureSizeSwitchesTheMagnifiersOff)
{
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    Run("AMiniPix");
    Form->Image->NewFocusRect(0, 0, 8, 8);
    Run("AFocusZoom");
    ASSERT_TRUE(Form->MiniPix() && Form->FocusZoom());
    // A successful ScaleActivePicture switches both magnifiers off: the picture magnifier is
    // hidden and the zoom window too.
    ASSERT_TRUE(Main->ScaleActivePicture(0, 50));
    EXPECT_FALSE(Form->MiniPix());
    EXPECT_FALSE(Form->MiniPic->isVisible());
    EXPECT_FALSE(Form->FocusZoom());
    EXPECT_FALSE(Main->Zoomform->Visible());
}

} // namespace
