#include "color/css_text.h"

#include <algorithm>

namespace {

// numerator / denominator rounded half away from zero, both not negative. Integer arithmetic,
// so that the 32-bit build (x87 doubles) and the native one agree to the last digit.
int RoundedQuotient(long numerator, long denominator)
{
    return (int)((2 * numerator + denominator) / (2 * denominator));
}

std::string Channels(COLORREF color)
{
    return std::to_string(RedOf(color)) + ", " + std::to_string(GreenOf(color)) + ", " +
           std::to_string(BlueOf(color));
}

} // namespace

HslValues ColorToHsl(COLORREF color)
{
    const long r = RedOf(color), g = GreenOf(color), b = BlueOf(color);
    const long high = std::max(r, std::max(g, b));
    const long low = std::min(r, std::min(g, b));
    const long sum = high + low;      // lightness is sum / 510
    const long spread = high - low;   // chroma, in 255ths

    HslValues hsl = {0, 0, RoundedQuotient(sum * 100, 510)};
    if (spread == 0)
        return hsl;  // a grey has neither hue nor saturation

    // Saturation is chroma / (1 - |2L - 1|), which in 255ths is spread / (510 - sum) above
    // the middle lightness and spread / sum below it.
    hsl.saturation = RoundedQuotient(spread * 100, sum > 255 ? 510 - sum : sum);

    // Hue in degrees as a fraction over `spread`, moved into 0..360 before rounding.
    long degrees;
    if (high == r)
        degrees = 60 * (g - b) + (g < b ? 360 * spread : 0);
    else if (high == g)
        degrees = 60 * (b - r) + 120 * spread;
    else
        degrees = 60 * (r - g) + 240 * spread;
    hsl.hue = RoundedQuotient(degrees, spread) % 360;
    return hsl;
}

std::string ColorToCssRgb(COLORREF color)
{
    return "rgb(" + Channels(color) + ")";
}

std::string ColorToCssHsl(COLORREF color)
{
    HslValues hsl = ColorToHsl(color);
    return "hsl(" + std::to_string(hsl.hue) + ", " + std::to_string(hsl.saturation) + "%, " +
           std::to_string(hsl.lightness) + "%)";
}

std::string ColorToDecimalText(COLORREF color)
{
    return Channels(color);
}
