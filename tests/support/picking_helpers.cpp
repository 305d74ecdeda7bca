#include "tests/support/picking_helpers.h"

#include <cstdio>

namespace {

LRESULT CALLBACK PatternProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    std::vector<DWORD> rows(PatternSide * PatternSide);
    for (int y = 0; y < PatternSide; y++)
        for (int x = 0; x < PatternSide; x++) {
            COLORREF c = PatternColor(x, y);
            rows[y * PatternSide + x] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = PatternSide;
    info.bmiHeader.biHeight = -PatternSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, PatternSide, PatternSide, 0, 0, 0, PatternSide, rows.data(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
    return 0;
}

struct MagnifierSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindMagnifier(HWND window, LPARAM lParam)
{
    MagnifierSearch* search = (MagnifierSearch*)lParam;
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (std::string(name) == "TWL_Magnifier" && IsWindowVisible(window) &&
        (!search->processId || owner == search->processId)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

COLORREF PatternColor(int x, int y)
{
    return RGB(16 + 5 * x, 250 - 5 * y, (x * 7 + y * 13) & 0xFF);
}

HWND ShowPatternWindow(int left, int top)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PatternProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.lpszClassName = "TintwellTestPattern";
    RegisterClassA(&windowClass);  // fails harmlessly from the second window on
    // Never the foreground window: the mouse input of a drag must go on to the program under
    // test, which holds the capture.
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "TintwellTestPattern",
                                  "pattern", WS_POPUP, left, top, PatternSide, PatternSide, NULL, NULL,
                                  GetModuleHandleA(NULL), NULL);
    if (window) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
        UpdateWindow(window);
    }
    return window;
}

std::string HexOf(COLORREF color)
{
    char text[8];
    snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

MagnifierView ReadMagnifier(DWORD processId)
{
    MagnifierView view;
    MagnifierSearch search = {processId, NULL};
    EnumWindows(FindMagnifier, (LPARAM)&search);
    view.window = search.found;
    if (!view.window)
        return view;
    RECT client;
    GetClientRect(view.window, &client);
    view.zoom = (client.right - 3) / 11;
    view.width = client.right;
    GetWindowRect(view.window, &view.place);
    POINT origin = {0, 0};
    ClientToScreen(view.window, &origin);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (copy && bits) {
        HGDIOBJ old = SelectObject(memory, copy);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const DWORD* row = (const DWORD*)bits;
        for (int i = 0; i < client.right * client.bottom; i++)
            view.pixels.push_back(RGB(row[i] >> 16 & 0xFF, row[i] >> 8 & 0xFF, row[i] & 0xFF));
        SelectObject(memory, old);
        DeleteObject(copy);
    }
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    if (view.pixels.empty())
        view.window = NULL;
    return view;
}
