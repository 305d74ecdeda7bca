// Colours of the print and measurement spaces that palette files carry, turned into the
// screen's RGB by the standard formulas. Window-free. Values outside their range are
// clamped; the caller keeps NaN and infinities away.
#ifndef TINTWELL_COLOR_SPACES_H
#define TINTWELL_COLOR_SPACES_H

#include "color/color_ref.h"

// 0..1 to 0..255, rounded half away from zero.
int UnitToChannel(double value);

COLORREF RgbUnitsToColor(double red, double green, double blue);  // each 0..1

// Ink coverage 0..1 each, without a profile: (1 - ink) (1 - black) of each channel.
COLORREF CmykToColor(double cyan, double magenta, double yellow, double black);

// CIE L*a*b* under D50 (L 0..100), as the print programs keep it, to sRGB through the
// Bradford-adapted matrix.
COLORREF LabToColor(double lightness, double a, double b);

// Hue in degrees (any value, taken modulo 360), saturation and brightness 0..1.
COLORREF HsbToColor(double hue, double saturation, double brightness);

// Grey level 0 (black) .. 1 (white).
COLORREF GrayToColor(double level);

#endif
