// One copy of the whole virtual screen, taken when a pick begins. Samples and the magnifier
// read the copy, so that what the pick itself changes on the screen (the program's own
// swatches and gradient, the magnifier) never feeds back into the colour picked.
#include "controls/controls.h"
#include "controls/swatch_paint.h"

namespace {

HDC CopyDC = NULL;
HBITMAP CopyBitmap = NULL;
HGDIOBJ CopyOldBitmap = NULL;
const DWORD* CopyBits = NULL;  // top-down rows of 0x00RRGGBB
RECT CopyArea = {};            // the virtual screen in screen coordinates

} // namespace

bool TakeScreenCopy()
{
    DropScreenCopy();
    int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (w <= 0 || h <= 0)
        return false;
    HDC screen = GetDC(NULL);
    if (!screen)
        return false;
    void* bits = NULL;
    CopyDC = CreateCompatibleDC(screen);
    CopyBitmap = CopyDC ? CreatePixelSurface(screen, w, h, &bits) : NULL;
    bool copied = false;
    if (CopyBitmap && bits) {
        CopyOldBitmap = SelectObject(CopyDC, CopyBitmap);
        copied = BitBlt(CopyDC, 0, 0, w, h, screen, x, y, SRCCOPY | CAPTUREBLT) != 0;
        GdiFlush();
    }
    ReleaseDC(NULL, screen);
    if (!copied) {
        DropScreenCopy();
        return false;
    }
    CopyBits = (const DWORD*)bits;
    SetRect(&CopyArea, x, y, x + w, y + h);
    return true;
}

void DropScreenCopy()
{
    if (CopyOldBitmap)
        SelectObject(CopyDC, CopyOldBitmap);
    if (CopyBitmap)
        DeleteObject(CopyBitmap);
    if (CopyDC)
        DeleteDC(CopyDC);
    CopyDC = NULL;
    CopyBitmap = NULL;
    CopyOldBitmap = NULL;
    CopyBits = NULL;
    SetRectEmpty(&CopyArea);
}

bool HasScreenCopy()
{
    return CopyBits != NULL;
}

bool ScreenCopyPixel(POINT at, COLORREF* color)
{
    if (!CopyBits || !PtInRect(&CopyArea, at))
        return false;
    DWORD pixel = CopyBits[(size_t)(at.y - CopyArea.top) * (CopyArea.right - CopyArea.left) + (at.x - CopyArea.left)];
    *color = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    return true;
}
