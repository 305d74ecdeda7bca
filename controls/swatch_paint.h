// The double-buffered swatch and gradient painter, and the masked picture blit.
#ifndef TINTWELL_SWATCH_PAINT_H
#define TINTWELL_SWATCH_PAINT_H

#include <windows.h>

const COLORREF TransparentKey = 0xFF00FF;  // magenta marks the see-through pixels of our pictures

// A solid field of `first`, or a gradient from `first` at the left to `second` at the right,
// framed by a sunken edge or, when selected, by the highlight rings.
void DrawSwatch(HDC dc, const RECT* rect, BOOL gradient, BOOL selected, COLORREF first, COLORREF second);

// Draws the whole picture at (x, y) with its key-coloured pixels left transparent. The picture's
// key pixels are whitened, so each bitmap object serves one drawing.
void DrawTransparentBitmap(HDC dc, int x, int y, HBITMAP picture, COLORREF key);

#endif
