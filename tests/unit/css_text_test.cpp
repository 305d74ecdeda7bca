// The colour's CSS and decimal text forms: a table worked out by hand, ties that must round
// away from zero, the hue's wrap at 360, and a sweep that turns each hsl() text back into a
// colour to catch a swapped channel or branch anywhere in the cube.
#include <gtest/gtest.h>

#include <cmath>

#include "color/css_text.h"

namespace {

struct FormCase {
    COLORREF color;
    const char* rgb;
    const char* hsl;
    const char* decimal;
};

const FormCase FormCases[] = {
    {0x000000, "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "0, 0, 0"},
    {0xFFFFFF, "rgb(255, 255, 255)", "hsl(0, 0%, 100%)", "255, 255, 255"},
    {0x0000FF, "rgb(255, 0, 0)", "hsl(0, 100%, 50%)", "255, 0, 0"},
    {0x00FFFF, "rgb(255, 255, 0)", "hsl(60, 100%, 50%)", "255, 255, 0"},
    {0x00FF00, "rgb(0, 255, 0)", "hsl(120, 100%, 50%)", "0, 255, 0"},
    {0xFFFF00, "rgb(0, 255, 255)", "hsl(180, 100%, 50%)", "0, 255, 255"},
    {0xFF0000, "rgb(0, 0, 255)", "hsl(240, 100%, 50%)", "0, 0, 255"},
    {0xFF00FF, "rgb(255, 0, 255)", "hsl(300, 100%, 50%)", "255, 0, 255"},
    {0x808080, "rgb(128, 128, 128)", "hsl(0, 0%, 50%)", "128, 128, 128"},
    {0x7F7F7F, "rgb(127, 127, 127)", "hsl(0, 0%, 50%)", "127, 127, 127"},
    {0xC0C0C0, "rgb(192, 192, 192)", "hsl(0, 0%, 75%)", "192, 192, 192"},
    {0x0076EE, "rgb(238, 118, 0)", "hsl(30, 100%, 47%)", "238, 118, 0"},
    // Red is highest and blue above green: the hue is negative until 360 is added.
    {0x8000FF, "rgb(255, 0, 128)", "hsl(330, 100%, 50%)", "255, 0, 128"},
    {0x00FF80, "rgb(128, 255, 0)", "hsl(90, 100%, 50%)", "128, 255, 0"},
    {0xFF0080, "rgb(128, 0, 255)", "hsl(270, 100%, 50%)", "128, 0, 255"},
    // 359.76 degrees rounds to 360, which is 0.
    {0x0100FF, "rgb(255, 0, 1)", "hsl(0, 100%, 50%)", "255, 0, 1"},
    // Lighter than the middle: saturation over 510 - (max + min).
    {0xC0C0FF, "rgb(255, 192, 192)", "hsl(0, 100%, 88%)", "255, 192, 192"},
    // Exact halves round away from zero: saturation 2.5 -> 3, hue 0.5 -> 1.
    {0x272829, "rgb(41, 40, 39)", "hsl(30, 3%, 16%)", "41, 40, 39"},
    {0x000178, "rgb(120, 1, 0)", "hsl(1, 100%, 24%)", "120, 1, 0"},
    // The high byte never shows.
    {0xFF0076EE, "rgb(238, 118, 0)", "hsl(30, 100%, 47%)", "238, 118, 0"},
};

// The CSS way back from hsl() to channels, in doubles.
double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

void HslToRgb(const HslValues& hsl, double rgb[3])
{
    double h = hsl.hue / 360.0, s = hsl.saturation / 100.0, l = hsl.lightness / 100.0;
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    rgb[0] = 255 * HueToChannel(p, q, h + 1.0 / 3);
    rgb[1] = 255 * HueToChannel(p, q, h);
    rgb[2] = 255 * HueToChannel(p, q, h - 1.0 / 3);
}

} // namespace

TEST(CssText, EachFormOfATableOfColours)
{
    for (size_t i = 0; i < sizeof FormCases / sizeof FormCases[0]; i++) {
        const FormCase& c = FormCases[i];
        EXPECT_EQ(c.rgb, ColorToCssRgb(c.color)) << "case " << i;
        EXPECT_EQ(c.hsl, ColorToCssHsl(c.color)) << "case " << i;
        EXPECT_EQ(c.decimal, ColorToDecimalText(c.color)) << "case " << i;
    }
}

TEST(CssText, HslLeadsBackToTheColourEverywhereInTheCube)
{
    // Rounding each value by at most half a unit moves a channel by a few steps at most; a
    // wrong branch or a swapped channel moves it by far more.
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 7) {
                COLORREF color = MakeColor(r, g, b);
                HslValues hsl = ColorToHsl(color);
                ASSERT_TRUE(hsl.hue >= 0 && hsl.hue < 360) << r << "," << g << "," << b;
                ASSERT_TRUE(hsl.saturation >= 0 && hsl.saturation <= 100) << r << "," << g << "," << b;
                ASSERT_TRUE(hsl.lightness >= 0 && hsl.lightness <= 100) << r << "," << g << "," << b;
                double back[3];
                HslToRgb(hsl, back);
                const int channels[3] = {r, g, b};
                for (int k = 0; k < 3; k++) {
                    int off = (int)std::lround(std::fabs(back[k] - channels[k]));
                    ASSERT_LE(off, 5) << "channel " << k << " of " << r << "," << g << "," << b << " came back as "
                                      << back[k] << " from " << ColorToCssHsl(color);
                }
            }
}
