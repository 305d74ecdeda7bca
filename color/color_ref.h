// A colour as the platform stores it: red in bits 0-7, green in 8-15, blue in 16-23.
// Window-free code uses this header instead of <windows.h>; the typedef matches the
// platform's own, so both may be seen in one translation unit.
#ifndef TINTWELL_COLOR_REF_H
#define TINTWELL_COLOR_REF_H

typedef unsigned long COLORREF;

inline int RedOf(COLORREF c) { return (int)(c & 0xFF); }
inline int GreenOf(COLORREF c) { return (int)((c >> 8) & 0xFF); }
inline int BlueOf(COLORREF c) { return (int)((c >> 16) & 0xFF); }

// Channels are 0..255 here; the high byte of the result is always zero.
inline COLORREF MakeColor(int red, int green, int blue)
{
    return (COLORREF)(red & 0xFF) | ((COLORREF)(green & 0xFF) << 8) | ((COLORREF)(blue & 0xFF) << 16);
}

#endif
