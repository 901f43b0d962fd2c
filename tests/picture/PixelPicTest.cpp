// The pixel magnifier: its size and cells, the pixels of a cell with and without grid lines,
// the hit test with the ring, drawing through it with a tool (also from the ring, outside the
// picture), Transfer repainting only what changed, and the cell settings' rules.
#include "picture/PixelPic.h"

#include "PictureTestSupport.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shift state passed to the direct MouseDown, MouseMove and MouseUp calls, which take it as their
// second argument.
constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// The frame of the zoom window's magnifier: one ring, 8 pixels to the cells both ways.
struct TZoomFrame
{
    TZoomFrame()
    {
        // An indented ring with 8 pixels of distance each way. Measured in
        // SizeCountsTheRingAndTheFrame, it adds 9 pixels per side, so the cells start at (9, 9).
        Ramme.SetArt(rtInd);
        Ramme.SetFarveOmrids(clBlack);
        Ramme.SetAfstandLodret(8);
        Ramme.SetAfstandVandret(8);
    }
    // The tests pass this to SetRamme by address. Each test declares the frame before the
    // magnifier, so the frame is destroyed after it.
    TRammeIndreX Ramme;
};

// A magnifier over Pic showing Columns x Rows pixels from (NulX, NulY) in cells of Dim.
std::unique_ptr<TPixelPic> Magnifier(
    TImagePic* Pic, int Columns, int Rows, int Dim, int NulX = 0, int NulY = 0)
{
    // The control is sized from the cell settings as (Columns + 2) x (Rows + 2) cells, because of
    // the ring. For example, 4 x 3 cells of 8 give 48 x 40 pixels.
    auto Mini = std::make_unique<TPixelPic>();
    Mini->Felter().SetAntalV(Columns);
    Mini->Felter().SetAntalL(Rows);
    Mini->Felter().SetFeltDim(Dim);
    Mini->SetNulX(NulX);
    Mini->SetNulY(NulY);
    // A null Pic leaves a magnifier with no picture, whose cells show the cell colour.
    Mini->SetGrafik(Pic);
    return Mini;
}

// What the magnifier paints.
QImage Painted(TPrePixelPic& Mini)
{
    // grab() also renders a widget that is not shown. Converting to RGB32 gives one pixel format
    // for every comparison.
    return Mini.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TColor At(const QImage& Image, int X, int Y)
{
    // Converts the pixel back to a TColor so tests can compare it with the cl constants.
    return FromQRgb(Image.pixel(X, Y));
}

// Shows a widget and lets its first paint happen.
void ShowAndPaint(QWidget& Widget)
{
    // The second processEvents also delivers events posted while the first one ran.
    Widget.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Records the regions a widget paints.
class TPaintLog : public QObject
{
public:
    // A paint log is created only after ShowAndPaint, so the first paint is not counted. Tests
    // reset it by assigning an empty QRegion.
    explicit TPaintLog(QWidget& Widget) { Widget.installEventFilter(this); }
    QRegion Painted;

protected:
    // Only paint events are recorded, and their regions are added up.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(Event)->region();
        // Returning false lets every event, paints included, still reach the widget.
        return false;
    }
};

QRect ToQRect(const TRect& R)
{
    // TRect's right and bottom are exclusive, so (9, 9, 15, 15) becomes a 6 x 6 QRect at (9, 9).
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

} // namespace

// ---- size and cells ----

TEST(PixelPic, SizeCountsTheRingAndTheFrame)
{
    TZoomFrame Frame;
    auto Mini = Magnifier(nullptr, 10, 10, 10);
    EXPECT_EQ(Mini->size(), QSize(120, 120)) << "without a frame: (10 + 2) cells of 10";
    Mini->SetRamme(&Frame.Ramme);
    // The 18 extra pixels are the frame's 9 on each side.
    EXPECT_EQ(Mini->GetWidth(), 12 * 10 + 18);
    EXPECT_EQ(Mini->GetHeight(), 138);
    EXPECT_EQ(Mini->size(), QSize(138, 138));
    // FeltRekt runs from 9 to 9 + 12 * 10 = 129.
    EXPECT_EQ(Mini->FeltRekt(), Rect(9, 9, 129, 129));

    // Cells abut, from the frame's origin on.
    EXPECT_EQ(Mini->CellRect(0, 0), Rect(9, 9, 19, 19));
    // Each cell's exclusive right edge is the next cell's left.
    EXPECT_EQ(Mini->CellRect(1, 0).Left, Mini->CellRect(0, 0).Right);
    // Index 11 is the far ring cell, because cells 0 and 11 are the ring around the 10 inner ones.
    EXPECT_EQ(Mini->CellRect(11, 11), Rect(119, 119, 129, 129));

    Mini->Felter().SetAntalV(3);
    Mini->Felter().SetAntalL(1);
    // 3 + 2 columns and 1 + 2 rows of 10, plus the frame's 18, give 68 x 48.
    EXPECT_EQ(Mini->size(), QSize(5 * 10 + 18, 3 * 10 + 18)) << "a cell setting lays the cells out again";
}

TEST(PixelPic, NonPositiveCountsAndCellSizesAreHeldToOne)
{
    // 0 columns, -4 rows and a cell size of 0 are each raised to 1, giving (1 + 2) x 1 = 3 pixels
    // per side.
    auto Mini = Magnifier(nullptr, 0, -4, 0);
    EXPECT_EQ(Mini->Felter().AntalV(), 1);
    EXPECT_EQ(Mini->Felter().AntalL(), 1);
    EXPECT_EQ(Mini->Felter().FeltDim(), 1);
    EXPECT_EQ(Mini->size(), QSize(3, 3));
    EXPECT_FALSE(Painted(*Mini).isNull());
    Mini->SetFeltDim(-7);
    EXPECT_EQ(Mini->Felter().FeltDim(), 1);
    // A huge cell size is capped at MaxFeltDim rather than sizing the widget from it.
    Mini->SetFeltDim(1 << 30);
    EXPECT_EQ(Mini->Felter().FeltDim(), TPixFelt::MaxFeltDim);
}

TEST(PixelPic, CellPixelsWithAndWithoutGrid)
{
    auto Pic = MakePic(4, 3);
    Pic->Picture().Canvas().SetPixels(0, 0, clBlue);
    auto Mini = Magnifier(Pic.get(), 4, 3, 8);
    // 4 + 2 columns and 3 + 2 rows of 8 pixels.
    ASSERT_EQ(Mini->size(), QSize(6 * 8, 5 * 8));

    // Cell (1, 1) shows pixel (0, 0): its outline is grid, its inside the pixel's colour.
    QImage Image = Painted(*Mini);
    // Cell (1, 1) spans 8 to 15. Its grid outline takes x and y 8 and 15, leaving 9 to 14 inside.
    EXPECT_EQ(Mini->InnerRect(1, 1), Rect(9, 9, 15, 15));
    for (const QPoint& Grid : { QPoint(8, 8), QPoint(15, 8), QPoint(8, 15), QPoint(15, 15), QPoint(11, 8) })
        EXPECT_EQ(At(Image, Grid.x(), Grid.y()), clGray) << Grid.x() << "," << Grid.y();
    EXPECT_EQ(At(Image, 9, 9), clBlue);
    EXPECT_EQ(At(Image, 14, 14), clBlue);
    EXPECT_EQ(At(Image, 17, 9), clWhite) << "pixel (1, 0)";
    // (47, 39) is the control's last pixel, inside the bottom right ring cell.
    EXPECT_EQ(At(Image, 0, 0), clRed) << "the ring";
    EXPECT_EQ(At(Image, 47, 39), clRed);
    EXPECT_EQ(At(Image, 4, 12), clRed) << "the ring beside the cells, one cell thick";

    // Without grid lines the cells touch: the whole cell is the pixel's colour.
    Mini->Felter().SetGrids(false);
    Image = Painted(*Mini);
    EXPECT_EQ(Mini->InnerRect(1, 1), Mini->CellRect(1, 1));
    EXPECT_EQ(At(Image, 8, 8), clBlue);
    EXPECT_EQ(At(Image, 15, 15), clBlue);
    EXPECT_EQ(At(Image, 16, 8), clWhite);

    // Cells too small for a colour inside grid lines show their colour whole.
    Mini->Felter().SetGrids(true);
    // With cells of 2, the grid outline would leave nothing inside, so cell (1, 1), spanning 2 to
    // 3, is all blue. x = 4 starts cell (2, 1), which shows white pixel (1, 0).
    Mini->SetFeltDim(2);
    Image = Painted(*Mini);
    EXPECT_EQ(At(Image, 2, 2), clBlue);
    EXPECT_EQ(At(Image, 3, 3), clBlue);
    EXPECT_EQ(At(Image, 4, 2), clWhite);
}

TEST(PixelPic, CellsOutsideThePictureOrWithoutOneShowTheCellColour)
{
    auto Pic = MakePic(2, 2, clBlack);
    // The origin is (1, 1), so cell 1, at x 4 to 7, shows pixel 1 and cell 2, at x 8 to 11, shows
    // pixel 2.
    auto Mini = Magnifier(Pic.get(), 3, 3, 4, 1, 1);
    Mini->Felter().SetGrids(false);
    Mini->Felter().SetFarve(clYellow);
    QImage Image = Painted(*Mini);
    EXPECT_EQ(At(Image, 4, 4), clBlack) << "pixel (1, 1)";
    EXPECT_EQ(At(Image, 8, 4), clYellow) << "pixel (2, 1) is outside the picture";

    // Without a picture, every inner cell takes the cell colour.
    Mini->SetGrafik(nullptr);
    Image = Painted(*Mini);
    EXPECT_EQ(At(Image, 4, 4), clYellow);
}

TEST(PixelPic, FrameIsDrawnAroundTheControl)
{
    TZoomFrame Frame;
    Frame.Ramme.SetFarveFelt(clSilver);
    auto Pic = MakePic(2, 2, clBlack);
    auto Mini = Magnifier(Pic.get(), 2, 2, 5);
    Mini->SetRamme(&Frame.Ramme);
    const QImage Image = Painted(*Mini);
    // Compared as raw QRgb, not through At.
    EXPECT_EQ(Image.pixel(0, 0), ToQRgb(clBtnShadow)) << "the sunken ring's shadow side";
    // (5, 5) lies in the 8 pixels of distance between the outline and the cells.
    EXPECT_EQ(At(Image, 5, 5), clSilver) << "the distance between frame and cells";
    EXPECT_EQ(At(Image, 9, 9), clRed) << "the first ring cell";
}

// ---- hit test ----

TEST(PixelPic, HitTestFollowsTheCellEdgesAndTheRing)
{
    TZoomFrame Frame;
    // 4 x 3 inner cells of 10 from origin (5, 7), so with the ring the cells cover x 9 to 69 and y
    // 9 to 59.
    auto Mini = Magnifier(nullptr, 4, 3, 10, 5, 7);
    Mini->SetRamme(&Frame.Ramme); // cells from (9, 9) on
    const struct
    {
        int X, Y;
        bool Hit;
        int PixelX, PixelY;
        const char* What;
    } Cases[] = {
        { 10, 10, true, 4, 6, "the ring's top left cell: one pixel outside the shown area" },
        { 9, 20, false, 0, 0, "the cells' left edge belongs to no cell" },
        { 9, 9, false, 0, 0, "the dead corner" },
        { 19, 19, true, 4, 6, "a cell's right and bottom edge are its own" },
        { 20, 20, true, 5, 7, "the first inner cell" },
        { 29, 20, true, 5, 7, "on the left edge of the next cell: the cell to the left" },
        { 30, 20, true, 6, 7, "" },
        { 65, 55, true, 9, 10, "the ring's bottom right cell" },
        { 69, 59, true, 9, 10, "the last point of the cells" },
        { 70, 30, false, 0, 0, "beside the cells" },
        { 30, 60, false, 0, 0, "below the cells" },
        { -5, 30, false, 0, 0, "left of the control" },
    };
    for (const auto& Case : Cases) {
        // These are read only when CellAt reports a hit.
        int V = -1;
        int L = -1;
        EXPECT_EQ(Mini->CellAt(Case.X, Case.Y, V, L), Case.Hit) << Case.What;
        if (Case.Hit) {
            EXPECT_EQ(Mini->PixelOf(V, L), Point(Case.PixelX, Case.PixelY)) << Case.What;
        }
    }
}

TEST(PixelPic, PressesReachThePictureAtTheCellsPixelRingIncluded)
{
    auto Pic = MakePic(10, 10);
    // Tool 1 sets one black pixel per point, as the pencil stroke in the Transfer test shows.
    Pic->SetToolNr(1);
    TEventLog Log;
    Log.Attach(*Pic);
    auto Mini = Magnifier(Pic.get(), 4, 4, 10, 3, 2);
    int Reported = 0;
    Mini->OnMus = [&Reported](TPixelPic*, int, int) { ++Reported; };

    Mini->MouseDown(Qt::LeftButton, NoShift, 0, 0); // the dead corner: nothing happens
    Mini->MouseUp(Qt::LeftButton, NoShift, 0, 0);
    // Ring column 0 stands for x = NulX - 1 = 2, and row 1 for y = NulY = 2, so the press lands on
    // pixel (2, 2).
    Mini->MouseDown(Qt::LeftButton, NoShift, 5, 15); // ring cell (0, 1)
    Mini->MouseMove(NoShift, 15, 15);
    Mini->MouseUp(Qt::LeftButton, NoShift, 15, 15);
    // The press at (0, 0) adds no line. The press reports Objekt and Position, the move MusPos at
    // pixel (3, 2), and the release Position 0 0.
    EXPECT_EQ(Log.Text().toStdString(), "Objekt 1 1|Position 2 2|MusPos 3 2|Position 0 0")
        << "the press at x = NulX - 1, the move at NulX";
    // OnMus is not called for the press or the release.
    EXPECT_EQ(Reported, 1) << "the move with the button down";
    // The press from the ring cell drew on pixel (2, 2) of the picture.
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(2, 2), clBlack);
}

// ---- drawing through the magnifier ----

TEST(PixelPic, ToolsDrawIntoThePictureAndTheCellsFollow)
{
    auto Pic = MakePic(20, 20);
    Pic->SetToolNr(1);
    Pic->show();
    auto Mini = Magnifier(Pic.get(), 10, 10, 6, 5, 5);
    ShowAndPaint(*Mini);
    // The middle of a cell stays clear of the edges that CellAt gives to the neighbouring cells.
    auto Centre = [&Mini](int V, int L) {
        const TRect R = Mini->CellRect(V, L);
        return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    };
    // Through the Qt mouse events, as a user draws.
    auto Send = [&Mini](QEvent::Type Type, QPoint P, Qt::MouseButtons Buttons) {
        // Moves carry no button of their own, only the held Buttons state. sendEvent delivers the
        // event at once, through the widget's Qt mouse handlers.
        QMouseEvent Event(Type, QPointF(P), Mini->mapToGlobal(QPointF(P)),
            Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Mini.get(), &Event);
    };
    Send(QEvent::MouseButtonPress, Centre(2, 3), Qt::LeftButton);
    Send(QEvent::MouseMove, Centre(5, 3), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Centre(5, 3), Qt::NoButton);

    // Cell (2, 3) is pixel (5 + 2 - 1, 5 + 3 - 1) = (6, 7), and cell (5, 3) is pixel (9, 7). The
    // stroke therefore covers x 6 to 9, but not 10.
    for (int X = 6; X <= 9; ++X)
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(X, 7), clBlack) << X;
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(10, 7), clWhite);
    QCoreApplication::processEvents();
    const QImage Image = Painted(*Mini);
    EXPECT_EQ(At(Image, Centre(2, 3).x(), Centre(2, 3).y()), clBlack);
    // Cell (2, 4) is pixel (6, 8), below the stroke.
    EXPECT_EQ(At(Image, Centre(2, 4).x(), Centre(2, 4).y()), clWhite);
}

TEST(PixelPic, RubberBandShowsInTheCellsWhileTheButtonIsDown)
{
    auto Pic = MakePic(12, 12);
    Pic->SetToolNr(3);
    Pic->show();
    auto Mini = Magnifier(Pic.get(), 12, 12, 4);
    Mini->Felter().SetGrids(false);
    ShowAndPaint(*Mini);
    // With origin 0, cell (X + 1, Y + 1) shows pixel (X, Y). The +1 inside the cell passes its
    // left and top edge, which belongs to the previous cell.
    const auto CellPoint = [&Mini](int X, int Y) {
        const TRect R = Mini->CellRect(X + 1, Y + 1);
        return QPoint(R.Left + 1, R.Top + 1);
    };
    Mini->MouseDown(Qt::LeftButton, NoShift, CellPoint(1, 1).x(), CellPoint(1, 1).y());
    Mini->MouseMove(NoShift, CellPoint(6, 6).x(), CellPoint(6, 6).y());
    QCoreApplication::processEvents();
    // While the button is down, the picture keeps its pixels, yet the magnifier already shows the
    // band over pixel (1, 1).
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(1, 1), clWhite) << "only the screen shows the band";
    EXPECT_NE(At(Painted(*Mini), CellPoint(1, 1).x(), CellPoint(1, 1).y()), clWhite);

    // A release beside the cells still ends the stroke.
    Mini->MouseUp(Qt::LeftButton, NoShift, 1000, 1000);
    // The release at (1000, 1000) hits no cell, but the band is still committed to the picture.
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(1, 1), clBlack);
    const QString Before = RenderGrid(Pic->Picture(), { { clWhite, '.' }, { clBlack, '#' } });
    // A later move on the control itself changes no pixel, since the stroke has ended.
    Pic->MouseMove(NoShift, 3, 9);
    EXPECT_EQ(RenderGrid(Pic->Picture(), { { clWhite, '.' }, { clBlack, '#' } }), Before);
}

TEST(PixelPic, EveryToolIsSafeFromTheRingOutsideThePicture)
{
    const int Tools[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 22, 30, 31, 32, 33, 34, 40, 50, 60, 61,
        62, 63, 64, 65, 70, 71, 80, 100, 101, 102 };
    for (const int Tool : Tools) {
        SCOPED_TRACE(Tool);
        auto Pic = MakePic(6, 5);
        Pic->show();
        Pic->SetToolNr(Tool);
        // The whole picture shown: the ring stands for x = -1, x = 6, y = -1 and y = 5.
        auto Mini = Magnifier(Pic.get(), 6, 5, 4);
        ShowAndPaint(*Mini);
        // CellRect(0, 0) and CellRect(7, 6) are the ring's corner cells, standing for pixels (-1,
        // -1) and (6, 5). Each drag runs along the top ring and then down the right ring.
        const TRect First = Mini->CellRect(0, 0);
        const TRect Last = Mini->CellRect(7, 6);
        for (const Qt::MouseButton Button : { Qt::LeftButton, Qt::RightButton }) {
            Mini->MouseDown(Button, NoShift, First.Left + 1, First.Top + 1);
            Mini->MouseMove(NoShift, Last.Left + 1, First.Top + 1);
            Mini->MouseMove(NoShift, Last.Left + 1, Last.Top + 1);
            Mini->MouseUp(Button, NoShift, Last.Left + 1, Last.Top + 1);
        }
        // After every tool and both buttons, the picture still has its 6 x 5 size.
        EXPECT_EQ(Pic->Picture().Width(), 6);
        EXPECT_EQ(Pic->Picture().Height(), 5);
    }
}

// ---- Transfer ----

TEST(PixelPic, TransferRepaintsOnlyTheCellsThatChanged)
{
    auto Pic = MakePic(30, 30);
    Pic->SetToolNr(1);
    Pic->show();
    auto Mini = Magnifier(Pic.get(), 30, 30, 8);
    ShowAndPaint(*Mini);
    // The log starts after the first paint, so only paints caused by Transfer count.
    TPaintLog Log(*Mini);

    // A Transfer after no change repaints nothing.
    Mini->Transfer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Log.Painted.isEmpty()) << "nothing changed";

    // A one-pixel pencil stroke in the picture itself.
    Pic->MouseDown(Qt::LeftButton, NoShift, 12, 17);
    Pic->MouseUp(Qt::LeftButton, NoShift, 12, 17);
    // Here control and picture coordinates coincide, so the press at (12, 17) sets pixel (12, 17).
    ASSERT_EQ(Pic->Picture().Canvas().Pixels(12, 17), clBlack);
    Mini->Transfer();
    QCoreApplication::processEvents();
    // Only the inside of cell (13, 18), which is pixel (12, 17) plus the ring offset, is
    // repainted, not its grid lines.
    EXPECT_EQ(Log.Painted, QRegion(ToQRect(Mini->InnerRect(13, 18))));
    EXPECT_EQ(At(Painted(*Mini), Mini->InnerRect(13, 18).Left, Mini->InnerRect(13, 18).Top), clBlack);

    // A Transfer of an area reads only that area.
    Log.Painted = QRegion();
    Pic->MouseDown(Qt::LeftButton, NoShift, 3, 4);
    Pic->MouseUp(Qt::LeftButton, NoShift, 3, 4);
    // Pixel (3, 4) changed but lies outside this area, so nothing is repainted.
    Mini->Transfer(Rect(10, 10, 20, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Log.Painted.isEmpty());
    // The one-pixel rectangle at (3, 4) repaints only cell (4, 5).
    Mini->Transfer(Rect(3, 4, 4, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(Log.Painted, QRegion(ToQRect(Mini->InnerRect(4, 5))));
}

TEST(PixelPic, ANewOriginShowsTheNewAreaAndTheSameOriginDoesNothing)
{
    auto Pic = MakePic(10, 10);
    Pic->Picture().Canvas().SetPixels(4, 4, clRed);
    Pic->Invalidate();
    Pic->show();
    // Cell (3, 3) shows pixel (2 + 3 - 1, 2 + 3 - 1) = (4, 4), the red one.
    auto Mini = Magnifier(Pic.get(), 3, 3, 8, 2, 2);
    ShowAndPaint(*Mini);
    const QPoint Centre(Mini->InnerRect(3, 3).Left + 2, Mini->InnerRect(3, 3).Top + 2);
    EXPECT_EQ(At(Painted(*Mini), Centre.x(), Centre.y()), clRed);

    TPaintLog Log(*Mini);
    // Setting the origin it already has causes no paint.
    Mini->SetNulX(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Log.Painted.isEmpty());

    Mini->SetNulX(3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Log.Painted.isEmpty());
    const QImage Image = Painted(*Mini);
    // With NulX 3, cell 3 shows pixel 5, which is white, and the red pixel 4 moves one cell left,
    // to cell 2.
    EXPECT_EQ(At(Image, Centre.x(), Centre.y()), clWhite);
    EXPECT_EQ(At(Image, Mini->InnerRect(2, 3).Left + 2, Centre.y()), clRed);
}

TEST(PixelPic, RingAndGridColoursWithoutALayout)
{
    auto Pic = MakePic(3, 3);
    auto Mini = Magnifier(Pic.get(), 3, 3, 6);
    ShowAndPaint(*Mini);
    TPaintLog Log(*Mini);
    // FornyRamme sets the ring colour and repaints the ring without the centre cell (2, 2).
    Mini->FornyRamme(clGreen);
    QCoreApplication::processEvents();
    EXPECT_EQ(Mini->Felter().RammeFarve(), clGreen);
    EXPECT_FALSE(Log.Painted.intersects(ToQRect(Mini->CellRect(2, 2)))) << "only the ring is repainted";
    QImage Image = Painted(*Mini);
    EXPECT_EQ(At(Image, 1, 1), clGreen);

    Mini->Felter().SetGrids(false);
    // With the grid off, FornyGrid leaves the grid colour at gray.
    Mini->FornyGrid(clBlue);
    EXPECT_EQ(Mini->Felter().GridFarve(), clGray) << "no grid, no new grid colour";
    Mini->Felter().SetGrids(true);
    Mini->FornyGrid(clBlue);
    Image = Painted(*Mini);
    // The cell's top left corner is on its grid outline, so it takes the new colour.
    EXPECT_EQ(At(Image, Mini->CellRect(1, 1).Left, Mini->CellRect(1, 1).Top), clBlue);
}

TEST(PixelPic, HoverIsReportedOnceTheCellsArePainted)
{
    auto Pic = MakePic(5, 5);
    // 5 x 5 cells of 10 from origin (1, 1).
    auto Mini = Magnifier(Pic.get(), 5, 5, 10, 1, 1);
    QStringList Reports;
    Mini->OnMus = [&Reports](TPixelPic*, int X, int Y) { Reports << QStringLiteral("%1 %2").arg(X).arg(Y); };
    // Moves before the first paint are not reported.
    Mini->MouseMove(NoShift, 25, 25);
    EXPECT_TRUE(Reports.isEmpty()) << "not painted yet";
    ShowAndPaint(*Mini);
    // (25, 25) lies in cell (2, 2), which is pixel (1 + 2 - 1, 1 + 2 - 1) = (2, 2). (5, 5) is ring
    // cell (0, 0), which is pixel (0, 0).
    Mini->MouseMove(NoShift, 25, 25);
    Mini->MouseMove(NoShift, 5, 5);
    // A move beside the cells is not reported.
    Mini->MouseMove(NoShift, 500, 5);
    EXPECT_EQ(Reports, QStringList({ QStringLiteral("2 2"), QStringLiteral("0 0") }));
    // After FreeDim, moves over the cells are no longer reported.
    Mini->FreeDim();
    Mini->MouseMove(NoShift, 25, 25);
    EXPECT_EQ(Reports.size(), 2);
}
