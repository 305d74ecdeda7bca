// One channel of the gradient at column x of w: integer arithmetic, division rounding toward
// zero, shared by the painter and the pick so that the colour under the mouse is the one picked.
// Window-free.
#ifndef TINTWELL_GRADIENT_MATH_H
#define TINTWELL_GRADIENT_MATH_H

#include "color/color_ref.h"

inline int GradientChannel(int first, int second, int x, int w)
{
    return first + (second - first) * x / w;  // C++ division truncates toward zero
}

// w of 0 gives the first colour.
inline COLORREF GradientColor(COLORREF first, COLORREF second, int x, int w)
{
    if (w <= 0)
        return first & 0xFFFFFF;
    return MakeColor(GradientChannel(RedOf(first), RedOf(second), x, w),
                     GradientChannel(GreenOf(first), GreenOf(second), x, w),
                     GradientChannel(BlueOf(first), BlueOf(second), x, w));
}

#endif
