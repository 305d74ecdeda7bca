// The gradient's integer arithmetic, shared by the painter and the pick.
#include <gtest/gtest.h>

#include "color/gradient_math.h"

TEST(GradientMath, RoundsTowardZeroInBothDirections)
{
    const int blackToWhite[][2] = {{0, 0}, {1, 2}, {60, 126}, {120, 252}, {121, 255}};
    for (const auto& c : blackToWhite)
        EXPECT_EQ(c[1], GradientChannel(0, 255, c[0], 121)) << "x=" << c[0];

    const int falling[] = {255, 230, 204, 179, 153, 128, 102, 77, 51, 26};
    for (int x = 0; x < 10; x++)
        EXPECT_EQ(falling[x], GradientChannel(255, 0, x, 10)) << "x=" << x;
}

TEST(GradientMath, ColoursPerChannelAndZeroWidthGivesTheStart)
{
    EXPECT_EQ(MakeColor(126, 126, 126), GradientColor(0x000000, 0xFFFFFF, 60, 121));
    EXPECT_EQ(MakeColor(230, 0, 25), GradientColor(MakeColor(255, 0, 0), MakeColor(0, 0, 255), 1, 10));
    EXPECT_EQ(0x123456u, GradientColor(0xFF123456, 0xFFFFFF, 5, 0));
    for (int x = 0; x <= 10; x++)
        EXPECT_EQ(0x336699u, GradientColor(0x336699, 0x336699, x, 10)) << "x=" << x;
}
