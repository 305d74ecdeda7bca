// TWL_Magnifier: while a pick is in progress, the pixels round the pointer's hot spot enlarged,
// with a grid, the centre pixel framed and its hex code underneath. It reads the screen copy
// taken at the press, so it never shows itself or the colours the pick is changing.
#include "controls/controls.h"

#include <windowsx.h>

#include <string>

#include "app/app_state.h"
#include "color/color_ref.h"
#include "color/hex_text.h"
#include "controls/swatch_paint.h"

namespace {

const int Zooms[] = {6, 9, 12, 15};  // pixels per screen pixel, changed by the mouse wheel
const int ZoomCount = sizeof Zooms / sizeof Zooms[0];
const int DefaultZoom = 1;
const int Gap = 4;  // between the magnifier and the pointer

HWND MagnifierWindow = NULL;
int ZoomIndex = DefaultZoom;
POINT Centre = {};      // the hot spot shown in the middle
RECT PointerArea = {};  // the pointer's picture, which the magnifier keeps clear of
int StripHeight = 0;    // the hex code's line under the grid
std::string CentreHex;  // also the window's text

int Zoom()
{
    return Zooms[ZoomIndex];
}

int GridSide(int zoom)
{
    return MagnifiedPixels * zoom + 1;
}

bool Fits(const RECT& place, const RECT& monitor)
{
    return place.left >= monitor.left && place.top >= monitor.top && place.right <= monitor.right &&
           place.bottom <= monitor.bottom;
}

// Where low and high cross, low wins: a magnifier wider than the monitor starts at its left.
int Clamp(int value, int low, int high)
{
    return value > high ? (high < low ? low : high) : value < low ? low : value;
}

// Grid lines stand out from the cell they cross: darker on light colours, lighter on dark.
DWORD GridLine(COLORREF c)
{
    int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    if (r * 3 + g * 6 + b >= 128 * 10) {
        r = r * 3 / 4, g = g * 3 / 4, b = b * 3 / 4;
    } else {
        r += (255 - r) / 3, g += (255 - g) / 3, b += (255 - b) / 3;
    }
    return (DWORD)(r << 16 | g << 8 | b);
}

DWORD Pixel(COLORREF c)
{
    return (DWORD)(RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c));
}

// The enlarged pixels with their grid and the centre's two rings (black outside, white inside,
// so that one of them shows on any colour), straight into the surface's rows.
void FillGrid(DWORD* bits, int stride, int zoom)
{
    const int half = MagnifiedPixels / 2;
    const int side = GridSide(zoom);
    DWORD cells[MagnifiedPixels][MagnifiedPixels], lines[MagnifiedPixels][MagnifiedPixels];
    for (int row = 0; row < MagnifiedPixels; row++)
        for (int column = 0; column < MagnifiedPixels; column++) {
            POINT at = {Centre.x - half + column, Centre.y - half + row};
            COLORREF c;
            if (!ScreenCopyPixel(at, &c))
                c = 0;  // off every screen
            cells[row][column] = Pixel(c);
            lines[row][column] = GridLine(c);
        }
    const int ringLow = half * zoom, ringHigh = (half + 1) * zoom;
    for (int y = 0; y < side; y++) {
        DWORD* line = bits + (size_t)y * stride;
        int row = y / zoom < MagnifiedPixels ? y / zoom : MagnifiedPixels - 1;
        bool rowLine = y % zoom == 0;
        for (int x = 0; x < side; x++) {
            int column = x / zoom < MagnifiedPixels ? x / zoom : MagnifiedPixels - 1;
            bool inRing = x >= ringLow && x <= ringHigh && y >= ringLow && y <= ringHigh;
            if (inRing && (x == ringLow || x == ringHigh || y == ringLow || y == ringHigh))
                line[x] = 0x000000;
            else if (inRing && (x == ringLow + 1 || x == ringHigh - 1 || y == ringLow + 1 || y == ringHigh - 1))
                line[x] = 0xFFFFFF;
            else if (rowLine || x % zoom == 0)
                line[x] = lines[row][column];
            else
                line[x] = cells[row][column];
        }
    }
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    int w = client.right, h = client.bottom;
    int zoom = Zoom(), side = GridSide(zoom);
    void* bits = NULL;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP surface = memory && w > 0 && h > 0 ? CreatePixelSurface(dc, w, h, &bits) : NULL;
    if (surface && bits) {
        HGDIOBJ oldBitmap = SelectObject(memory, surface);
        FillRect(memory, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
        RECT strip = {1, 1 + side, w - 1, h - 1};
        FillRect(memory, &strip, GetSysColorBrush(COLOR_BTNFACE));
        GdiFlush();
        if (w >= side + 2 && h >= side + 2)
            FillGrid((DWORD*)bits + w + 1, w, zoom);
        HGDIOBJ oldFont = SelectObject(memory, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(memory, CentreHex.c_str(), -1, &strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(memory, oldFont);
        BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
        SelectObject(memory, oldBitmap);
        DeleteObject(surface);
    }
    if (memory)
        DeleteDC(memory);
    EndPaint(window, &paint);
}

LRESULT GetText(WPARAM size, char* text)
{
    if (!size || !text)
        return 0;
    size_t length = CentreHex.size() < size - 1 ? CentreHex.size() : size - 1;
    CentreHex.copy(text, length);
    text[length] = 0;
    return (LRESULT)length;
}

int MeasureStrip(HWND window)
{
    HDC dc = GetDC(window);
    if (!dc)
        return 16;
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics;
    int height = GetTextMetricsA(dc, &metrics) ? metrics.tmHeight + 4 : 16;
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return height;
}

bool EnsureWindow()
{
    if (MagnifierWindow && IsWindow(MagnifierWindow))
        return true;
    // Owned by the main window, so it goes with it; a tool window, so it has no task bar button.
    MagnifierWindow = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, MagnifierClass, "",
                                      WS_POPUP, 0, 0, 0, 0, MainWindow, NULL, AppInstance, NULL);
    if (!MagnifierWindow)
        return false;
    StripHeight = MeasureStrip(MagnifierWindow);
    return true;
}

RECT MonitorAt(POINT point)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (!monitor || !GetMonitorInfoA(monitor, &info))
        SetRect(&info.rcMonitor, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return info.rcMonitor;
}

// Size, place, repaint at once and show, without taking the activation from the main window.
void Update()
{
    SIZE size = MagnifierSize(Zoom(), StripHeight);
    POINT place = PlaceMagnifier(Centre, size, PointerArea, MonitorAt(Centre));
    COLORREF centre;
    CentreHex = ScreenCopyPixel(Centre, &centre) ? ColorToHex(centre, true) : "";
    if (IsWindowVisible(MagnifierWindow)) {
        // Following the pointer: no restacking, and no copy of the old picture, which the
        // repaint below replaces whole.
        SetWindowPos(MagnifierWindow, NULL, place.x, place.y, size.cx, size.cy,
                     SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOCOPYBITS);
    } else {
        SetWindowPos(MagnifierWindow, HWND_TOPMOST, place.x, place.y, size.cx, size.cy,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    RedrawWindow(MagnifierWindow, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

} // namespace

const char MagnifierClass[] = "TWL_Magnifier";

LRESULT CALLBACK MagnifierProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers everything
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETTEXT:
        return GetText(wParam, (char*)lParam);
    case WM_GETTEXTLENGTH:
        return (LRESULT)CentreHex.size();
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

SIZE MagnifierSize(int zoom, int stripHeight)
{
    SIZE size = {GridSide(zoom) + 2, GridSide(zoom) + stripHeight + 2};
    return size;
}

POINT PlaceMagnifier(POINT hotSpot, SIZE size, RECT pointer, RECT monitor)
{
    // Beside the pointer's picture, right of it or else left of it, with the top at the hot
    // spot or else the bottom there; then below or above the picture; all inside the monitor.
    const int rightX = pointer.right + Gap, leftX = pointer.left - Gap - size.cx;
    const int belowY = hotSpot.y + Gap, aboveY = hotSpot.y - Gap - size.cy;
    const POINT besides[] = {{rightX, belowY}, {leftX, belowY}, {rightX, aboveY}, {leftX, aboveY}};
    for (const POINT& at : besides) {
        RECT place = {at.x, at.y, at.x + size.cx, at.y + size.cy};
        if (Fits(place, monitor))
            return at;
    }
    int centredX = Clamp(hotSpot.x - size.cx / 2, monitor.left, monitor.right - size.cx);
    const POINT overUnder[] = {{centredX, pointer.bottom + Gap}, {centredX, pointer.top - Gap - size.cy}};
    for (const POINT& at : overUnder) {
        RECT place = {at.x, at.y, at.x + size.cx, at.y + size.cy};
        if (Fits(place, monitor))
            return at;
    }
    // A monitor too small for it: inside the monitor, covering what it must.
    POINT at = {Clamp(rightX, monitor.left, monitor.right - size.cx), Clamp(belowY, monitor.top, monitor.bottom - size.cy)};
    return at;
}

void ShowMagnifier(POINT hotSpot, RECT pointer)
{
    if (!EnsureWindow())
        return;
    Centre = hotSpot;
    PointerArea = pointer;
    Update();
}

void ZoomMagnifier(int steps)
{
    ZoomIndex = Clamp(ZoomIndex + steps, 0, ZoomCount - 1);
    if (MagnifierWindow && IsWindowVisible(MagnifierWindow))
        Update();
}

void HideMagnifier()
{
    if (MagnifierWindow && IsWindow(MagnifierWindow))
        ShowWindow(MagnifierWindow, SW_HIDE);
}
