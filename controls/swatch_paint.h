// The double-buffered swatch and gradient painter, and the masked picture blit.
#ifndef TINTWELL_SWATCH_PAINT_H
#define TINTWELL_SWATCH_PAINT_H

#include <windows.h>

const COLORREF TransparentKey = 0xFF00FF;  // magenta marks the see-through pixels of our pictures

// A solid field of `first`, or a gradient from `first` at the left to `second` at the right,
// framed by a sunken edge or, when selected, by the highlight rings; on a scaled screen the
// frame is a whole number of times as thick (the DC's DPI decides).
void DrawSwatch(HDC dc, const RECT* rect, BOOL gradient, BOOL selected, COLORREF first, COLORREF second);

// A 32-bit top-down DIB section of w x h, its pixels at `bits` (blue, green, red, unused
// bytes); the caller deletes it. Null on failure.
HBITMAP CreatePixelSurface(HDC dc, int w, int h, void** bits);

// Draws the whole picture at (x, y) with its key-coloured pixels left transparent. The picture's
// key pixels are whitened, so each bitmap object serves one drawing.
void DrawTransparentBitmap(HDC dc, int x, int y, HBITMAP picture, COLORREF key);

// The picture centred in a field of w x h, moved `offset` pixels down and right (a pressed
// button), drawn as DrawTransparentBitmap draws it.
void DrawCentredPicture(HDC dc, int w, int h, int offset, HBITMAP picture);

// Scaled screens: frames and pictures grow by whole numbers, so they stay crisp. 1 up to
// 143 DPI, 2 from 144, 3 from 240.
int WholeScale(int dpi);

// Which drawing of a picture to show, and how many times as large.
struct ArtFit {
    bool large;  // the drawing for 150 % screens
    int scale;
};

// The largest that fits a room of roomWidth x roomHeight of: the 96-DPI drawing (w x h) grown
// by whole numbers up to the screen's whole scale for the window, and the 150 % drawing
// (largeW x largeH) grown by whole numbers as far as 1.5 times that stays within the screen's
// scale rounded to halves (from 120 DPI). At equal sizes the 150 % drawing, whose pixels are
// finer. When nothing fits, the 96-DPI drawing at its own size.
ArtFit FittingArt(HWND window, int w, int h, int largeW, int largeH, int roomWidth, int roomHeight);

// The picture `id`, or its 150 % drawing `largeId`, as FittingArt chooses for the room, already
// enlarged; the caller deletes it. Null on failure.
HBITMAP LoadFittingPicture(HWND window, HDC dc, int id, int largeId, int roomWidth, int roomHeight);

// The DPI of the window's monitor where the system tells it, else the system's.
int DpiOf(HWND window);

// A copy of the picture `scale` times as large, each pixel repeated (no smoothing, so key
// colours stay exact); the caller deletes it. Null on failure.
HBITMAP EnlargeBitmap(HDC dc, HBITMAP picture, int scale);

#endif
