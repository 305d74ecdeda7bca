// The current colour as other programs write it: CSS rgb() and hsl(), and plain decimal
// channels. Window-free.
#ifndef TINTWELL_CSS_TEXT_H
#define TINTWELL_CSS_TEXT_H

#include <string>

#include "color/color_ref.h"

// "rgb(238, 118, 0)"
std::string ColorToCssRgb(COLORREF color);

// "hsl(30, 100%, 47%)": hue in whole degrees 0..359, saturation and lightness in whole
// percent, each rounded half away from zero from the exact values.
std::string ColorToCssHsl(COLORREF color);

// "238, 118, 0"
std::string ColorToDecimalText(COLORREF color);

struct HslValues {
    int hue;         // 0..359
    int saturation;  // 0..100
    int lightness;   // 0..100
};
HslValues ColorToHsl(COLORREF color);

#endif
