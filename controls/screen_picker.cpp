// TWL_ScreenPicker: press on the eyedropper and drag anywhere; once the pointer has left the
// picker, the colour under it is taken live at each repaint, and finally by the dialog on
// release. Both read the copy of the screen taken at the press, so a pick over the program's
// own window gives the colour shown there at the press, however the pick has changed it since.
#include "controls/controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include "app/app_state.h"
#include "app/view_settings.h"
#include "color/color_slots.h"
#include "color/editors.h"
#include "controls/swatch_paint.h"
#include "res/resource.h"

namespace {

// A pick samples only once the pointer has left the picker: before that it is over the
// picker's own face, which is no colour the user is after.
bool PointerHasLeft = false;

bool IsOutside(HWND window, LPARAM lParam)
{
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client;
    GetClientRect(window, &client);
    return !PtInRect(&client, point);
}

// The pick really starts; with the option on, it lands in a new preset colour.
void LeavePicker()
{
    if (PointerHasLeft)
        return;
    PointerHasLeft = true;
    if (NewColorScreenPick)
        SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(IDM_NEW_COLOR, 0),
                     (LPARAM)GetDlgItem(MainWindow, IDC_TOOLBAR));
}

// The pixel under the pointer as the screen was at the press; the live screen only if the
// copy could not be made.
void SampleUnderPointer()
{
    POINT cursor;
    COLORREF pixel;
    if (!HasScreenCopy())
        PickScreenColor();
    else if (GetCursorPos(&cursor) && ScreenCopyPixel(cursor, &pixel))
        SetCurrentColor(pixel, true, IDC_SCREEN_PICKER);
}

void DrawIdleFace(HDC memory, int w, int h)
{
    HBITMAP picture = LoadBitmapA(AppInstance, MAKEINTRESOURCEA(IDB_EYEDROPPER));
    if (!picture)
        return;
    BITMAP info;
    if (GetObjectA(picture, sizeof info, &info)) {
        int bh = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        DrawTransparentBitmap(memory, (w - info.bmWidth) / 2, (h - bh) / 2, picture, TransparentKey);
    }
    DeleteObject(picture);
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    int w = client.right, h = client.bottom;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP surface = memory && w > 0 && h > 0 ? CreateCompatibleBitmap(dc, w, h) : NULL;
    bool picking = GetCapture() == window;
    if (surface) {
        HGDIOBJ old = SelectObject(memory, surface);
        FillRect(memory, &client, GetSysColorBrush(COLOR_BTNFACE));
        if (!picking)
            DrawIdleFace(memory, w, h);
        else if (PointerHasLeft)
            SampleUnderPointer();  // the live sample
        DrawEdge(memory, &client, BDR_RAISEDINNER, BF_RECT);
        BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(surface);
    } else if (picking && PointerHasLeft) {
        SampleUnderPointer();  // the live sample
    }
    if (memory)
        DeleteDC(memory);
    EndPaint(window, &paint);
}

void NotifyRelease(HWND window)
{
    NMHDR header = {};
    header.hwndFrom = window;
    header.idFrom = IDC_SCREEN_PICKER;
    header.code = (UINT)NM_CLICK;
    SendMessageA(GetParent(window), WM_NOTIFY, IDC_SCREEN_PICKER, (LPARAM)&header);
}

} // namespace

LRESULT CALLBACK ScreenPickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_LBUTTONDOWN:
        PointerHasLeft = false;
        TakeScreenCopy();
        SetCursor(LoadCursorA(AppInstance, MAKEINTRESOURCEA(IDC_EYEDROPPER_CURSOR)));
        SetCapture(window);
        RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window) {
            if (IsOutside(window, lParam))
                LeavePicker();
            RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
        }
        return 0;
    case WM_LBUTTONUP: {
        // A press and release on the picker itself picks nothing.
        bool picked = GetCapture() == window && (PointerHasLeft || IsOutside(window, lParam));
        if (picked)
            LeavePicker();
        ReleaseCapture();
        RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
        if (picked)
            NotifyRelease(window);
        PointerHasLeft = false;
        DropScreenCopy();
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PickReleasedColor()
{
    SampleUnderPointer();
}
