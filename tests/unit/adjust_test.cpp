// The Color menu's arithmetic: per-channel results, repeated steps, fixed points, common colours.
#include <gtest/gtest.h>

#include "color/adjust.h"
#include "res/resource.h"

namespace {

int Apply(int command, int channel)
{
    COLORREF result = 0xDEADBEEF;
    EXPECT_TRUE(ApplyColorCommand(command, MakeColor(channel, channel, channel), &result));
    EXPECT_EQ(RedOf(result), GreenOf(result));
    EXPECT_EQ(RedOf(result), BlueOf(result));
    EXPECT_EQ(0u, result >> 24);
    return RedOf(result);
}

struct ChannelRow {
    int c, brighter, darker, moreContrast, lessContrast, invert;
};

// At c = 50, 100, 150, 200 and 250 the double product c x 0.86 is a whole number, while the
// exact product of c and the stored 0.86 lies a hair below it: arithmetic carried out in
// more than double precision truncates Darker one too low there.
const ChannelRow ChannelResults[] = {
    {0, 29, 0, 0, 12, 255},       {1, 29, 0, 0, 13, 254},       {12, 39, 10, 0, 23, 243},
    {13, 40, 11, 1, 24, 242},     {50, 74, 43, 42, 57, 205},    {100, 119, 86, 97, 102, 155},
    {127, 143, 109, 126, 127, 128}, {128, 144, 110, 128, 128, 127}, {129, 145, 110, 129, 128, 126},
    {150, 164, 129, 152, 147, 105}, {200, 209, 172, 207, 192, 55}, {243, 247, 208, 254, 231, 12},
    {244, 248, 209, 255, 232, 11}, {250, 254, 215, 255, 237, 5},  {251, 254, 215, 255, 238, 4},
    {252, 255, 216, 255, 239, 3}, {255, 255, 219, 255, 242, 0},
};

// How many steps of `command` take `from` to `to` (or -1 within 100 steps).
int StepsUntil(int command, int from, int to)
{
    int value = from;
    for (int step = 1; step <= 100; step++) {
        value = Apply(command, value);
        if (value == to)
            return step;
    }
    return -1;
}

} // namespace

TEST(Adjust, ClampChannelKeepsZeroTo255)
{
    const int cases[][2] = {{-1000, 0}, {-1, 0}, {0, 0}, {1, 1}, {255, 255}, {256, 255}, {100000, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], ClampChannel(c[0])) << c[0];
}

TEST(Adjust, ChannelResultsAtTellingInputs)
{
    for (size_t i = 0; i < sizeof ChannelResults / sizeof ChannelResults[0]; i++) {
        const ChannelRow& row = ChannelResults[i];
        EXPECT_EQ(row.brighter, Apply(IDM_BRIGHTER, row.c)) << "row " << i << " c=" << row.c;
        EXPECT_EQ(row.darker, Apply(IDM_DARKER, row.c)) << "row " << i << " c=" << row.c;
        EXPECT_EQ(row.moreContrast, Apply(IDM_MORE_CONTRAST, row.c)) << "row " << i << " c=" << row.c;
        EXPECT_EQ(row.lessContrast, Apply(IDM_LESS_CONTRAST, row.c)) << "row " << i << " c=" << row.c;
        EXPECT_EQ(row.invert, Apply(IDM_INVERT, row.c)) << "row " << i << " c=" << row.c;
    }
}

TEST(Adjust, ChannelsAreIndependent)
{
    COLORREF result;
    ASSERT_TRUE(ApplyColorCommand(IDM_BRIGHTER, MakeColor(0, 128, 255), &result));
    EXPECT_EQ(MakeColor(29, 144, 255), result);
    ASSERT_TRUE(ApplyColorCommand(IDM_INVERT, 0xFF123456, &result));
    EXPECT_EQ(0x00EDCBA9u, result);  // the high byte of the input is not carried over
}

TEST(Adjust, RepeatedStepsReachTheirEnds)
{
    EXPECT_EQ(28, StepsUntil(IDM_DARKER, 255, 0));
    EXPECT_EQ(22, StepsUntil(IDM_BRIGHTER, 0, 255));
    EXPECT_EQ(15, StepsUntil(IDM_MORE_CONTRAST, 100, 0));

    const int darkerFromWhite[] = {219, 188, 161, 138, 118, 101, 86};
    int value = 255;
    for (int expected : darkerFromWhite)
        EXPECT_EQ(expected, value = Apply(IDM_DARKER, value));
    const int brighterFromBlack[] = {29, 55, 78, 99, 118, 135, 150};
    value = 0;
    for (int expected : brighterFromBlack)
        EXPECT_EQ(expected, value = Apply(IDM_BRIGHTER, value));
    const int moreContrastFrom140[] = {141, 142, 143};
    value = 140;
    for (int expected : moreContrastFrom140)
        EXPECT_EQ(expected, value = Apply(IDM_MORE_CONTRAST, value));
    // Less Contrast pulls both ends into 119..128 and stops there.
    EXPECT_NE(-1, StepsUntil(IDM_LESS_CONTRAST, 0, 119));
    EXPECT_NE(-1, StepsUntil(IDM_LESS_CONTRAST, 255, 128));
}

TEST(Adjust, RangesAndFixedPointsOverEveryChannelValue)
{
    struct {
        int command, low, high;
    } ranges[] = {{IDM_BRIGHTER, 29, 255}, {IDM_DARKER, 0, 219}, {IDM_MORE_CONTRAST, 0, 255}, {IDM_LESS_CONTRAST, 12, 242}};
    for (auto& r : ranges) {
        int low = 255, high = 0;
        for (int c = 0; c <= 255; c++) {
            int result = Apply(r.command, c);
            low = std::min(low, result);
            high = std::max(high, result);
            bool fixed = result == c;
            bool expectFixed = false;
            switch (r.command) {
            case IDM_BRIGHTER:
                expectFixed = c == 255;
                break;
            case IDM_DARKER:
                expectFixed = c == 0;
                break;
            case IDM_MORE_CONTRAST:
                expectFixed = c == 0 || (c >= 128 && c <= 137) || c == 255;
                if (c <= 12) {
                    EXPECT_EQ(0, result) << c;
                }
                if (c >= 244) {
                    EXPECT_EQ(255, result) << c;
                }
                break;
            case IDM_LESS_CONTRAST:
                expectFixed = c >= 119 && c <= 128;
                break;
            }
            EXPECT_EQ(expectFixed, fixed) << "command " << r.command << " c=" << c;
        }
        EXPECT_EQ(r.low, low) << r.command;
        EXPECT_EQ(r.high, high) << r.command;
    }
    for (int c = 0; c <= 255; c++)
        EXPECT_EQ(c, Apply(IDM_INVERT, Apply(IDM_INVERT, c))) << c;
}

TEST(Adjust, CommonColoursIgnoreTheOldColour)
{
    struct {
        int command;
        COLORREF color;
    } common[] = {
        {IDM_RED, 0x0000FF},   {IDM_ORANGE, 0x0080FF}, {IDM_YELLOW, 0x00FFFF},   {IDM_YELLOW_GREEN, 0x00FFC0},
        {IDM_GREEN, 0x00FF00}, {IDM_TEAL, 0x808000},   {IDM_BLUE, 0xFF0000},     {IDM_DARK_BLUE, 0x800000},
        {IDM_MAGENTA, 0xFF00FF}, {IDM_PURPLE, 0x800080}, {IDM_WHITE, 0xFFFFFF},  {IDM_LIGHT_GRAY, 0xC0C0C0},
        {IDM_GRAY, 0x808080},  {IDM_BLACK, 0x000000},
    };
    for (auto& c : common) {
        COLORREF result = 1;
        ASSERT_TRUE(ApplyColorCommand(c.command, 0x123456, &result)) << c.command;
        EXPECT_EQ(c.color, result) << c.command;
    }
    COLORREF untouched = 7;
    EXPECT_FALSE(ApplyColorCommand(32777, 0x123456, &untouched));
    EXPECT_EQ(7u, untouched);
}
