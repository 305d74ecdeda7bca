#include "palettes/color_spaces.h"

#include <cmath>

namespace {

double Clamp01(double value)
{
    if (!(value > 0))  // NaN too
        return 0;
    return value > 1 ? 1 : value;
}

// The sRGB transfer curve, linear light to the encoded value.
double EncodeSrgb(double linear)
{
    linear = Clamp01(linear);
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

} // namespace

int UnitToChannel(double value)
{
    return (int)std::floor(Clamp01(value) * 255 + 0.5);
}

COLORREF RgbUnitsToColor(double red, double green, double blue)
{
    return MakeColor(UnitToChannel(red), UnitToChannel(green), UnitToChannel(blue));
}

COLORREF CmykToColor(double cyan, double magenta, double yellow, double black)
{
    double paper = 1 - Clamp01(black);
    return RgbUnitsToColor((1 - Clamp01(cyan)) * paper, (1 - Clamp01(magenta)) * paper, (1 - Clamp01(yellow)) * paper);
}

COLORREF LabToColor(double lightness, double a, double b)
{
    // CIE constants: epsilon = 216/24389, kappa = 24389/27.
    const double epsilon = 216.0 / 24389, kappa = 24389.0 / 27;
    const double whiteX = 0.96422, whiteY = 1.0, whiteZ = 0.82521;  // D50

    double fy = (lightness + 16) / 116;
    double fx = fy + a / 500;
    double fz = fy - b / 200;
    double xr = fx * fx * fx > epsilon ? fx * fx * fx : (116 * fx - 16) / kappa;
    double yr = lightness > kappa * epsilon ? fy * fy * fy : lightness / kappa;
    double zr = fz * fz * fz > epsilon ? fz * fz * fz : (116 * fz - 16) / kappa;
    double x = xr * whiteX, y = yr * whiteY, z = zr * whiteZ;

    // XYZ (D50) to linear sRGB, Bradford-adapted.
    double red = 3.1338561 * x - 1.6168667 * y - 0.4906146 * z;
    double green = -0.9787684 * x + 1.9161415 * y + 0.0334540 * z;
    double blue = 0.0719453 * x - 0.2289914 * y + 1.4052427 * z;
    return RgbUnitsToColor(EncodeSrgb(red), EncodeSrgb(green), EncodeSrgb(blue));
}

COLORREF HsbToColor(double hue, double saturation, double brightness)
{
    saturation = Clamp01(saturation);
    brightness = Clamp01(brightness);
    if (!std::isfinite(hue))
        hue = 0;
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360;
    double sector = hue / 60;
    int whole = (int)sector % 6;
    double within = sector - std::floor(sector);
    double p = brightness * (1 - saturation);
    double q = brightness * (1 - saturation * within);
    double t = brightness * (1 - saturation * (1 - within));
    double v = brightness;
    switch (whole) {
    case 0:
        return RgbUnitsToColor(v, t, p);
    case 1:
        return RgbUnitsToColor(q, v, p);
    case 2:
        return RgbUnitsToColor(p, v, t);
    case 3:
        return RgbUnitsToColor(p, q, v);
    case 4:
        return RgbUnitsToColor(t, p, v);
    default:
        return RgbUnitsToColor(v, p, q);
    }
}

COLORREF GrayToColor(double level)
{
    int channel = UnitToChannel(level);
    return MakeColor(channel, channel, channel);
}
