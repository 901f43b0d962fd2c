/*
 * Checks colour packing with red in the low byte, the Qt conversions both ways, and how system
 * colours resolve through a table.
 */
#include "platform/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, ChannelsAreRedInTheLowByte)
{
    EXPECT_EQ(RGB(1, 2, 3), 0x030201);
    EXPECT_EQ(GetRValue(0x030201), 1);
    EXPECT_EQ(GetGValue(0x030201), 2);
    EXPECT_EQ(GetBValue(0x030201), 3);
    EXPECT_EQ(ToQRgb(clRed), qRgb(255, 0, 0));
    // The alpha of 17 is dropped, leaving plain blue.
    EXPECT_EQ(FromQRgb(qRgba(0, 0, 255, 17)), clBlue);
    EXPECT_EQ(FromQColor(ToQColor(0x123456)), 0x123456);
}

TEST(Colors, SystemColorsResolveThroughTheTable)
{
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clBtnHighlight), clWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    EXPECT_EQ(ColorToRGB(clInvalid), clInvalid);
    EXPECT_EQ(ColorToRGB(0x12345678), 0x345678); // a high byte that names no system colour is dropped
    EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack); // an index beyond the table
}
