// Windows are held within the screens' available areas.
#include "platform/Screens.h"

#include <gtest/gtest.h>

TEST(ScreensTest, FitWithinMovesAndShrinksAFrame)
{
    const QRect Laptop(0, 0, 1280, 800);
    const struct
    {
        QRect Frame, Expected;
    } Cases[] = {
        { { 10, 10, 1100, 1000 }, { 10, 0, 1100, 800 } }, // the default frame on a laptop
        { { 100, 50, 300, 200 }, { 100, 50, 300, 200 } }, // inside: unchanged
        { { 1200, 700, 300, 200 }, { 980, 600, 300, 200 } }, // over the right and bottom edges
        { { -500, -40, 2000, 900 }, { 0, 0, 1280, 800 } }, // larger every way
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(FitWithin(Case.Frame, Laptop), Case.Expected) << Case.Frame.x() << "," << Case.Frame.y();
}

TEST(ScreensTest, AFrameOnAMonitorThatIsGoneComesBackToTheFirst)
{
    const QList<QRect> Areas { { 0, 0, 1920, 1040 }, { 1920, 0, 1280, 1024 } };
    EXPECT_EQ(AreaFor({ 2000, 100, 400, 300 }, Areas), Areas[1]);
    EXPECT_EQ(AreaFor({ 1800, 100, 400, 300 }, Areas), Areas[1]); // the larger share wins
    EXPECT_EQ(AreaFor({ 5000, 3000, 400, 300 }, Areas), Areas[0]);
    EXPECT_EQ(FitWithin({ 5000, 3000, 400, 300 }, AreaFor({ 5000, 3000, 400, 300 }, Areas)),
        QRect(1520, 740, 400, 300));
    EXPECT_TRUE(AreaFor({ 0, 0, 10, 10 }, {}).isNull());
}
