// What the picking tests share: a window of known pixels to pick from, and the magnifier as
// the screen shows it.
#ifndef TINTWELL_TEST_PICKING_HELPERS_H
#define TINTWELL_TEST_PICKING_HELPERS_H

#include <windows.h>

#include <string>
#include <vector>

// A topmost window in which every pixel differs from its neighbours, so that a pick one pixel
// off shows.

const int PatternSide = 48;

// The colour painted at (x, y) of the pattern's client area.
COLORREF PatternColor(int x, int y);

// Shows the pattern with its top-left corner at (left, top) of the screen; null on failure.
HWND ShowPatternWindow(int left, int top);

// "#RRGGBB"
std::string HexOf(COLORREF color);

// The magnifier as the user sees it: read from the screen, not from the window's own surface,
// which paints right even when the window never reaches the screen.
struct MagnifierView {
    HWND window = NULL;
    int zoom = 0;    // pixels per screen pixel, from the grid's size (11 enlarged pixels a side)
    RECT place = {};  // on the screen
    std::vector<COLORREF> pixels;  // the client area, row by row
    int width = 0;

    // The grid's pixel at (x, y); the grid starts inside a one-pixel frame.
    COLORREF Grid(int x, int y) const { return pixels[(size_t)(1 + y) * width + 1 + x]; }
    // A pixel inside the enlarged screen pixel (column, row), counted from the top left.
    COLORREF Cell(int column, int row) const { return Grid(column * zoom + zoom / 2, row * zoom + zoom / 2); }
};

// The visible magnifier of the given process (0: any); window null when there is none.
MagnifierView ReadMagnifier(DWORD processId);

#endif
