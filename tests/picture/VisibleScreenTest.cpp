// The screen of a large picture in a scroll box, as the picture window shows it: it holds only
// the part that can be seen (with a margin), follows scrolling and a larger or smaller window,
// and whatever is drawn after a scroll lands on the same picture pixels, on the screen and in
// the picture, with bands and the focus marking taken away as cleanly as they were drawn.
#include "PictureTestSupport.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;
constexpr int PicWidth = 2400;
constexpr int PicHeight = 1800;

// A picture in which every pixel differs from its neighbours, so a shifted screen shows.
TBitmap Gradient(int Width, int Height)
{
    TBitmap B = SolidBitmap(Width, Height, clWhite);
    for (int Y = 0; Y < Height; ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(B.Image().scanLine(Y));
        for (int X = 0; X < Width; ++X)
            Row[X] = qRgb(X & 255, Y & 255, ((X >> 8) * 16 + (Y >> 8)) & 255);
    }
    return B;
}

// The picture window's arrangement: a scroll box whose content holds the picture control.
struct TScrolledPicture
{
    explicit TScrolledPicture(QSize BoxSize = QSize(320, 240))
    {
        Box.setWidgetResizable(false);
        auto* Content = new QWidget;
        Pic = new TImagePic(Content);
        Pic->SetAutoDim(true);
        Pic->SetPicture(Gradient(PicWidth, PicHeight));
        Content->resize(Pic->size());
        Box.setWidget(Content);
        Box.resize(BoxSize);
        Box.show();
        Settle();
    }

    void Settle() { QCoreApplication::processEvents(); }

    void ScrollTo(int X, int Y)
    {
        Box.horizontalScrollBar()->setValue(X);
        Box.verticalScrollBar()->setValue(Y);
        Settle();
    }

    // The first pixel of the screen, in picture coordinates, that differs from the picture;
    // "" when the screen shows the picture exactly.
    std::string FirstDifference() const
    {
        const QRect Covered = Pic->ScreenRect() & QRect(0, 0, PicWidth, PicHeight);
        for (int Y = Covered.top(); Y <= Covered.bottom(); ++Y)
            for (int X = Covered.left(); X <= Covered.right(); ++X)
                if (Pic->ScreenPixel(X, Y) != Pic->Picture().Canvas().Pixels(X, Y))
                    return std::to_string(X) + "," + std::to_string(Y);
        return {};
    }

    QScrollArea Box;
    TImagePic* Pic = nullptr;
};

qint64 Area(const QRect& R)
{
    return qint64(R.width()) * R.height();
}

} // namespace

TEST(VisibleScreen, HoldsOnlyWhatCanBeSeenAndFollowsTheScroll)
{
    TScrolledPicture S;
    ASSERT_TRUE(S.Pic->HasScreen());
    const QRect Seen = S.Pic->SeenPart();
    EXPECT_EQ(Seen.size(), S.Box.viewport()->size());
    EXPECT_TRUE(S.Pic->ScreenRect().contains(Seen));
    EXPECT_EQ(S.Pic->Screen().size(), S.Pic->ScreenRect().size());
    EXPECT_LT(Area(S.Pic->ScreenRect()), qint64(PicWidth) * PicHeight / 10) << "not the whole picture";
    EXPECT_EQ(S.FirstDifference(), "");

    // A short scroll stays within the margin; a long one moves the screen.
    const QRect Before = S.Pic->ScreenRect();
    S.ScrollTo(40, 30);
    EXPECT_EQ(S.Pic->ScreenRect(), Before);
    EXPECT_TRUE(S.Pic->ScreenRect().contains(S.Pic->SeenPart()));
    S.ScrollTo(1500, 1100);
    EXPECT_EQ(S.Pic->SeenPart().topLeft(), QPoint(1500, 1100));
    EXPECT_TRUE(S.Pic->ScreenRect().contains(S.Pic->SeenPart()));
    EXPECT_LT(Area(S.Pic->ScreenRect()), qint64(PicWidth) * PicHeight / 10);
    EXPECT_EQ(S.FirstDifference(), "");
    // What the window shows there is the picture.
    const QImage Shown = S.Box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SamePixels(Shown, S.Pic->Picture().Image().copy(QRect(QPoint(1500, 1100), Shown.size()))));
}

TEST(VisibleScreen, FollowsALargerWindowAndGivesMemoryBackToASmallerOne)
{
    TScrolledPicture S(QSize(200, 150));
    S.ScrollTo(600, 500);
    S.Box.resize(900, 700);
    S.Settle();
    S.Pic->FollowSeenPart(); // the paint of the newly seen area does this in the program
    EXPECT_EQ(S.Pic->SeenPart().size(), S.Box.viewport()->size());
    EXPECT_TRUE(S.Pic->ScreenRect().contains(S.Pic->SeenPart()));
    EXPECT_EQ(S.FirstDifference(), "");
    const qint64 Large = Area(S.Pic->ScreenRect());
    S.Box.resize(200, 150);
    S.Settle();
    S.Pic->FollowSeenPart();
    EXPECT_LT(Area(S.Pic->ScreenRect()), Large / 2);
    EXPECT_TRUE(S.Pic->ScreenRect().contains(S.Pic->SeenPart()));
    EXPECT_EQ(S.FirstDifference(), "");
}

TEST(VisibleScreen, DrawingAfterAScrollLandsOnThePicturesPixels)
{
    struct TCase
    {
        int Tool;
        const char* Name;
    };
    const TCase Cases[] = { { 1, "pencil" }, { 2, "line" }, { 3, "rectangle" }, { 8, "filled ellipse" },
        { 30, "special border" } };
    for (const TCase& C : Cases) {
        TScrolledPicture S;
        S.ScrollTo(1700, 1300);
        S.Pic->SetPenColor(clBlack);
        S.Pic->SetToolNr(C.Tool);
        S.Pic->MouseDown(Qt::LeftButton, NoShift, 1730, 1320);
        S.Pic->MouseMove(NoShift, 1800, 1380);
        S.Pic->MouseMove(NoShift, 1850, 1420);
        if (C.Tool != 1) {
            EXPECT_NE(S.FirstDifference(), "") << C.Name << ": the band shows on the screen only";
        }
        S.Pic->MouseUp(Qt::LeftButton, NoShift, 1850, 1420);
        S.Settle();
        EXPECT_EQ(S.FirstDifference(), "") << C.Name;
        // Drawn where the mouse was, in picture coordinates, and nowhere near the top left.
        EXPECT_FALSE(
            AreaIs(S.Pic->Picture(), Rect(1725, 1315, 1856, 1426), S.Pic->Picture().Canvas().Pixels(0, 0)))
            << C.Name;
        const TBitmap Untouched = Gradient(PicWidth, PicHeight);
        bool SameElsewhere = true;
        for (int Y = 0; Y < 1300 && SameElsewhere; Y += 7)
            for (int X = 0; X < PicWidth && SameElsewhere; X += 5)
                SameElsewhere = S.Pic->Picture().Canvas().Pixels(X, Y) == Untouched.Canvas().Pixels(X, Y);
        EXPECT_TRUE(SameElsewhere) << C.Name;
    }
}

// What the viewport shows, against the picture from the scrolled-to point.
bool ViewShowsThePicture(const TScrolledPicture& S, QPoint Scroll)
{
    const QImage Shown = S.Box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return SamePixels(Shown, S.Pic->Picture().Image().copy(QRect(Scroll, Shown.size())));
}

TEST(VisibleScreen, BandsPolygonsAndTheFocusMarkingSurviveScrollsAndLeaveNothingBehind)
{
    TScrolledPicture S;
    S.ScrollTo(1000, 800);
    // A rubber band being drawn while the window scrolls far and back: the screen stays
    // put meanwhile, and what comes into sight is shown from the picture.
    S.Pic->SetToolNr(3);
    S.Pic->MouseDown(Qt::LeftButton, NoShift, 1050, 850);
    S.Pic->MouseMove(NoShift, 1200, 950);
    const QRect During = S.Pic->ScreenRect();
    S.ScrollTo(1700, 1400);
    EXPECT_EQ(S.Pic->ScreenRect(), During);
    EXPECT_TRUE(ViewShowsThePicture(S, QPoint(1700, 1400)));
    S.ScrollTo(1000, 800);
    S.Pic->MouseMove(NoShift, 1250, 990);
    S.Pic->MouseUp(Qt::LeftButton, NoShift, 1250, 990);
    S.Settle();
    EXPECT_EQ(S.FirstDifference(), "") << "the band is gone and the rectangle drawn";

    // A polygon clicked in two places, scrolled far and back, then finished.
    S.Pic->SetToolNr(9);
    S.Pic->MouseDown(Qt::LeftButton, NoShift, 1100, 820);
    S.Pic->MouseUp(Qt::LeftButton, NoShift, 1100, 820);
    S.Pic->MouseDown(Qt::LeftButton, NoShift, 1250, 900);
    S.Pic->MouseUp(Qt::LeftButton, NoShift, 1250, 900);
    S.ScrollTo(100, 100);
    S.Pic->FollowSeenPart();
    S.ScrollTo(1000, 800);
    S.Pic->MouseDown(Qt::LeftButton, NoShift, 1050, 1000);
    S.Pic->MouseUp(Qt::LeftButton, NoShift, 1050, 1000);
    S.Pic->FollowSeenPart();
    S.Settle();
    EXPECT_EQ(S.FirstDifference(), "") << "the polygon's lines are gone and the polygon drawn";

    // A blinking focus, scrolled away and back, then removed: no dots are left.
    S.Pic->SetToolNr(0);
    S.Pic->NewFocusRect(1020, 820, 1200, 960);
    S.Pic->BlinkTick();
    EXPECT_NE(S.FirstDifference(), "");
    S.ScrollTo(0, 0);
    S.ScrollTo(1000, 800);
    S.Pic->FollowSeenPart();
    EXPECT_NE(S.FirstDifference(), "") << "the marking is drawn again where it comes into sight";
    S.Pic->BlinkTick();
    S.Pic->FjernFocus();
    EXPECT_EQ(S.FirstDifference(), "");
}
