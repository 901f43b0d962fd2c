/*
 * Checks TFavListBox by drawing it, reading pixels from its Screen() image, and sending it mouse
 * and key events through QApplication. At and Holds read the picture. Press builds a left-button
 * event. Each row is 19 pixels tall: 18 pixels of square and caption, then one silver line, so the
 * rows start at y = 0, 19, 38 and so on. The tests cover row painting, the selection highlight,
 * choosing rows with the mouse, and scrolling a list longer than the box.
 */
#include "lists/FavListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Reads the box's Screen() image at the moment of the call, so each check sees whatever the box
// has drawn by then.
TColor At(const TFavListBox& Box, int X, int Y)
{
    return FromQRgb(Box.Screen().pixel(X, Y));
}

// Whether any pixel of the rectangle has the colour.
bool Holds(const TFavListBox& Box, const TRect& R, TColor Color)
{
    // The rectangle is half-open: Right and Bottom are excluded, so Rect(0, 38, 120, 50) scans
    // rows 38 to 49. An empty rectangle gives false.
    for (int Y = R.Top; Y < R.Bottom; ++Y) {
        for (int X = R.Left; X < R.Right; ++X) {
            if (At(Box, X, Y) == Color)
                return true;
        }
    }
    return false;
}

// The point is passed as both the local and the scene position. sendEvent delivers it at once, so
// its effects are visible when Press returns. Type lets the same helper send a double click.
void Press(TFavListBox& Box, int X, int Y, QEvent::Type Type = QEvent::MouseButtonPress)
{
    const QPointF P(X, Y);
    QMouseEvent Event(Type, P, P, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Box, &Event);
}

} // namespace

TEST(FavListBox, EachRowHasItsSquareCaptionAndBottomLine)
{
    TFavListBox Box;
    Box.resize(120, 50);
    Box.SetMarkColor(clMoneyGreen);
    Box.AddItem(QStringLiteral("WWW"));
    Box.AddItem(QStringLiteral("Mappe"));
    ASSERT_EQ(Box.Screen().size(), QSize(120, 50));
    const TColor Back = ColorToRGB(clWindow);
    const TColor Green = clMoneyGreen;

    // The tops are 0 and 19: one row of 18 pixels plus its line, then the next row.
    for (const int Top : { 0, 19 }) {
        // The square covers (2, top + 5) to (11, top + 14) and no pixel more.
        for (int Y = Top; Y < Top + 18; ++Y) {
            for (int X = 0; X < 14; ++X) {
                // For Top = 19 the square fills x 2 to 11 and y 24 to 33; every other pixel in the
                // first 14 columns is the background.
                const bool Inside = X >= 2 && X < 12 && Y >= Top + 5 && Y < Top + 15;
                EXPECT_EQ(At(Box, X, Y), Inside ? Green : Back) << X << "," << Y;
            }
        }
        // The silver line runs along the whole bottom row.
        for (int X = 0; X < 120; ++X)
            EXPECT_EQ(At(Box, X, Top + 18), clSilver) << X << "," << Top + 18;
        // The caption is black, from x = 14 and y = top + 1, above the line.
        EXPECT_TRUE(Holds(Box, Rect(14, Top + 1, 120, Top + 18), clBlack)) << Top;
        // The caption begins at top + 1, so the first pixel row of each row holds no black.
        EXPECT_FALSE(Holds(Box, Rect(0, Top, 120, Top + 1), clBlack)) << Top;
    }
    // Below the last row there is only the background.
    EXPECT_FALSE(Holds(Box, Rect(0, 38, 120, 50), Green));
    EXPECT_FALSE(Holds(Box, Rect(0, 38, 120, 50), clSilver));
    EXPECT_FALSE(Holds(Box, Rect(0, 38, 120, 50), clBlack));
}

TEST(FavListBox, TheSelectedRowIsHighlighted)
{
    TFavListBox Box;
    Box.resize(100, 40);
    Box.AddItem(QStringLiteral("WWW"));
    Box.AddItem(QStringLiteral("WWW"));
    Box.SetItemIndex(1);
    const TColor Highlight = ColorToRGB(clHighlight);
    // Row 1 is highlighted from y = 19 across the full width. Its square at (5, 27) is sky blue
    // even though no mark colour was set, and its bottom line at y = 37 stays silver.
    EXPECT_EQ(At(Box, 0, 19), Highlight);
    EXPECT_EQ(At(Box, 99, 30), Highlight);
    EXPECT_EQ(At(Box, 5, 27), clSkyBlue);
    EXPECT_EQ(At(Box, 50, 37), clSilver);
    EXPECT_TRUE(Holds(Box, Rect(14, 20, 100, 37), ColorToRGB(clHighlightText)));
    EXPECT_NE(At(Box, 0, 0), Highlight);

    // With two rows the only valid indexes are 0 and 1.
    Box.SetItemIndex(2); // not a row: no selection
    EXPECT_EQ(Box.ItemIndex(), -1);
    EXPECT_NE(At(Box, 0, 19), Highlight);
}

TEST(FavListBox, TheMouseChoosesRows)
{
    TFavListBox Box;
    Box.resize(100, 60);
    Box.AddItem(QStringLiteral("a"));
    Box.AddItem(QStringLiteral("b"));
    int Clicks = 0;
    int Doubles = 0;
    Box.OnClick = [&](TFavListBox* Sender) {
        EXPECT_EQ(Sender, &Box);
        ++Clicks;
    };
    Box.OnDblClick = [&](TFavListBox*) { ++Doubles; };

    // y = 18 is row 0's silver line, so it still belongs to row 0. y = 45 lies below row 1's last
    // pixel at 37.
    Press(Box, 50, 20); // row 1 starts at y = 19
    EXPECT_EQ(Box.ItemIndex(), 1);
    EXPECT_EQ(Clicks, 1);
    Press(Box, 50, 18);
    EXPECT_EQ(Box.ItemIndex(), 0);
    Press(Box, 50, 45); // below the rows: nothing
    EXPECT_EQ(Box.ItemIndex(), 0);
    // Only two of the three presses count as clicks.
    EXPECT_EQ(Clicks, 2);
    // A double click below the rows fires nothing; one inside row 1 fires OnDblClick once.
    Press(Box, 50, 45, QEvent::MouseButtonDblClick);
    EXPECT_EQ(Doubles, 0);
    Press(Box, 50, 25, QEvent::MouseButtonDblClick);
    EXPECT_EQ(Doubles, 1);
    EXPECT_EQ(Box.ItemIndex(), 1);
}

TEST(FavListBox, ALongListScrollsToTheSelectedRow)
{
    TFavListBox Box;
    // 3 × 19 = 57 pixels, leaving 3 spare pixels.
    Box.resize(100, 60); // three whole rows
    for (int I = 0; I < 10; ++I)
        Box.AddItem(QString::number(I));
    // The scroll bar takes the right edge; the rows are narrower.
    EXPECT_LT(Box.Screen().width(), 100);
    EXPECT_EQ(Box.ItemRect(0).Right, Box.Screen().width());

    Box.SetItemIndex(9);
    // Row 9 becomes the last whole row: rows 7, 8 and 9 start at y = 0, 19 and 38.
    EXPECT_EQ(Box.TopIndex(), 7);
    EXPECT_EQ(Box.ItemRect(9).Top, 38);
    EXPECT_EQ(At(Box, 0, 38), ColorToRGB(clHighlight));
    // y = 40 falls in 38 to 56, the third visible row, which is row 9.
    EXPECT_EQ(Box.ItemAtPos(5, 40), 9);

    QKeyEvent Home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    int Clicks = 0;
    Box.OnClick = [&](TFavListBox*) { ++Clicks; };
    QApplication::sendEvent(&Box, &Home);
    EXPECT_EQ(Box.ItemIndex(), 0);
    EXPECT_EQ(Box.TopIndex(), 0);
    EXPECT_EQ(Clicks, 1);
    QKeyEvent Down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&Box, &Down);
    EXPECT_EQ(Box.ItemIndex(), 1);

    // The top index is clamped to 10 − 3 = 7, so that the last page stays full.
    Box.SetTopIndex(100);
    EXPECT_EQ(Box.TopIndex(), 7);
    Box.Clear();
    EXPECT_EQ(Box.TopIndex(), 0);
    EXPECT_EQ(Box.ItemIndex(), -1);
    // The scroll bar is gone, so the rows get the full 100 pixels again.
    EXPECT_EQ(Box.Screen().width(), 100);
}
