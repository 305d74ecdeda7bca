// TWL_ScreenPicker: press on the eyedropper and drag anywhere; once the pointer has left the
// picker, the colour under it is taken live at each repaint, and finally by the dialog on
// release. Both read the copy of the screen taken at the press, so a pick over the program's
// own window gives the colour shown there at the press, however the pick has changed it since.
// The magnifier shows that copy round the hot spot while the button is held; the arrow keys
// move the pointer a pixel at a time (ten with Shift), and Escape puts every colour back.
#include "controls/controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include <vector>

#include "app/app_state.h"
#include "app/view_settings.h"
#include "color/color_slots.h"
#include "color/editors.h"
#include "controls/swatch_paint.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

// A pick samples only once the pointer has left the picker: before that it is over the
// picker's own face, which is no colour the user is after.
bool PointerHasLeft = false;

bool Releasing = false;  // the capture goes because the button came up, not taken away

// The eyedropper's picture round its hot spot, which the magnifier keeps clear of.
RECT PointerOffsets = {};

void MeasurePointer(HCURSOR cursor)
{
    SetRect(&PointerOffsets, -16, -16, 16, 16);
    ICONINFO info;
    if (!cursor || !GetIconInfo(cursor, &info))
        return;
    BITMAP mask;
    if (GetObjectA(info.hbmMask, sizeof mask, &mask)) {
        int height = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;  // AND and XOR masks
        SetRect(&PointerOffsets, -(int)info.xHotspot, -(int)info.yHotspot, mask.bmWidth - (int)info.xHotspot,
                height - (int)info.yHotspot);
    }
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
}

void FollowPointer()
{
    POINT cursor;
    if (!GetCursorPos(&cursor))
        return;
    RECT pointer = PointerOffsets;
    OffsetRect(&pointer, cursor.x, cursor.y);
    ShowMagnifier(cursor, pointer);
}

// What Escape puts back: the colours as they were before the press.
struct ColoursBefore {
    COLORREF current, start, finish;
    int preset;
    std::vector<COLORREF> presetColors;
    int selected;
    bool modified;
};
ColoursBefore Before;

HWND PresetColorList()
{
    return GetDlgItem(MainWindow, IDC_PRESET_COLORS);
}

void RememberColours()
{
    Before.current = GetSlotColor(IDC_CURRENT_COLOR);
    Before.start = GetSlotColor(IDC_GRADIENT_START);
    Before.finish = GetSlotColor(IDC_GRADIENT_FINISH);
    Before.preset = Presets.currentPreset;
    Before.presetColors = HasCurrentPreset() ? CurrentPreset().colors : std::vector<COLORREF>();
    Before.selected = (int)SendMessageA(PresetColorList(), LB_GETCURSEL, 0, 0);
    Before.modified = Presets.modified;
}

void RestoreColours()
{
    SetSlotColor(IDC_GRADIENT_START, Before.start);
    SetSlotColor(IDC_GRADIENT_FINISH, Before.finish);
    // This also writes into the selected preset colour, which is put back whole just after.
    SetCurrentColor(Before.current, false, IDC_SCREEN_PICKER);
    if (HasCurrentPreset() && Presets.currentPreset == Before.preset)
        CurrentPreset().colors = Before.presetColors;  // without the colour a pick may have added
    Presets.modified = Before.modified;
    RefreshPresetControls(false, true, true);
    SendMessageA(PresetColorList(), LB_SETCURSEL, (WPARAM)Before.selected, 0);
}

// Whatever way the pick ends, the magnifier and the copy go with it.
void EndPick()
{
    HideMagnifier();
    DropScreenCopy();
    PointerHasLeft = false;
}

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

// The eyedropper, as large as the screen's scale asks while it still fits inside the raised edge.
void DrawIdleFace(HWND window, HDC memory, int w, int h)
{
    HBITMAP picture = LoadFittingPicture(window, memory, IDB_EYEDROPPER, IDB_EYEDROPPER_LARGE, w - 2, h - 2);
    if (!picture)
        return;
    DrawCentredPicture(memory, w, h, 0, picture);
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
            DrawIdleFace(window, memory, w, h);
        else if (PointerHasLeft)
            SampleUnderPointer();  // the live sample
        if (picking)
            FollowPointer();
        DrawEdge(memory, &client, BDR_RAISEDINNER, BF_RECT);
        BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(surface);
    } else if (picking) {
        if (PointerHasLeft)
            SampleUnderPointer();  // the live sample
        FollowPointer();
    }
    if (memory)
        DeleteDC(memory);
    EndPaint(window, &paint);
}

// The pointer is over `client` (the picker's coordinates) during a pick.
void PointerMoved(HWND window, POINT client)
{
    RECT area;
    GetClientRect(window, &area);
    if (!PtInRect(&area, client))
        LeavePicker();
    RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
}

void StepPointer(HWND window, int dx, int dy)
{
    int step = GetKeyState(VK_SHIFT) < 0 ? 10 : 1;
    POINT cursor;
    if (!GetCursorPos(&cursor))
        return;
    SetCursorPos(cursor.x + dx * step, cursor.y + dy * step);
    // Not every system follows SetCursorPos with a mouse move; do what a move does.
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    PointerMoved(window, cursor);
}

void CancelPick(HWND window)
{
    RestoreColours();
    ReleaseCapture();  // ends the pick without a final pick
    RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
}

void OnPickKey(HWND window, WPARAM key)
{
    switch (key) {
    case VK_LEFT:
        StepPointer(window, -1, 0);
        break;
    case VK_RIGHT:
        StepPointer(window, 1, 0);
        break;
    case VK_UP:
        StepPointer(window, 0, -1);
        break;
    case VK_DOWN:
        StepPointer(window, 0, 1);
        break;
    case VK_ESCAPE:
        CancelPick(window);
        break;
    }
}

bool IsPickKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_ESCAPE;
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
    case WM_LBUTTONDOWN: {
        PointerHasLeft = false;
        RememberColours();  // before the option's new preset colour
        TakeScreenCopy();  // before the face goes blank and the magnifier appears
        HCURSOR eyedropper = LoadCursorA(AppInstance, MAKEINTRESOURCEA(IDC_EYEDROPPER_CURSOR));
        MeasurePointer(eyedropper);
        SetCursor(eyedropper);
        SetCapture(window);
        RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (GetCapture() == window) {
            POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            PointerMoved(window, point);
        }
        return 0;
    case WM_LBUTTONUP: {
        // A press and release on the picker itself picks nothing.
        bool picked = GetCapture() == window && (PointerHasLeft || IsOutside(window, lParam));
        if (picked)
            LeavePicker();
        Releasing = true;
        ReleaseCapture();
        Releasing = false;
        HideMagnifier();
        RedrawWindow(window, NULL, NULL, RDW_INVALIDATE);
        if (picked)
            NotifyRelease(window);  // the dialog's final pick still reads the copy
        EndPick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Taken away (another program, a menu): the colours sampled so far stay.
        if (!Releasing)
            EndPick();
        return 0;
    case WM_MOUSEWHEEL:
        if (GetCapture() == window)
            ZoomMagnifier(GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? 1 : -1);
        return 0;
    case WM_KEYDOWN:
        if (GetCapture() == window)
            OnPickKey(window, wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool PickerTakesMessage(const MSG* msg)
{
    HWND picker = GetDlgItem(MainWindow, IDC_SCREEN_PICKER);
    if (!picker || GetCapture() != picker)
        return false;
    bool pickKey = msg->message == WM_KEYDOWN && IsPickKey(msg->wParam);
    if (!pickKey && msg->message != WM_MOUSEWHEEL)
        return false;
    SendMessageA(picker, msg->message, msg->wParam, msg->lParam);
    return true;
}

void PickReleasedColor()
{
    SampleUnderPointer();
}
