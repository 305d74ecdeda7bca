#include "app/pin_button.h"

#include "app/app_state.h"
#include "controls/swatch_paint.h"
#include "res/resource.h"

const char TopmostProperty[] = "SET";

bool IsAlwaysOnTop()
{
    return GetPropA(GetDlgItem(MainWindow, IDC_PIN), TopmostProperty) != NULL;
}

namespace {

// The button's edges take two pixels on each side, and a held button shifts its picture by one.
const int PinMargin = 5;

// Under Wine, SetWindowPos(HWND_TOPMOST) first lifts the owned popups that lie above the
// window into the topmost band and then puts the window right after the last of them, which
// leaves it not topmost. The toolbar's tooltip is such a popup once it exists (Wine makes it
// at the first hover), so it is unowned while the window joins the band.
void MakeTopmost()
{
    HWND tip = (HWND)SendDlgItemMessageA(MainWindow, IDC_TOOLBAR, TB_GETTOOLTIPS, 0, 0);
    HWND owner = tip ? GetWindow(tip, GW_OWNER) : NULL;
    if (owner)
        SetWindowLongPtrA(tip, GWLP_HWNDPARENT, 0);
    SetWindowPos(MainWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (owner)
        SetWindowLongPtrA(tip, GWLP_HWNDPARENT, (LONG_PTR)owner);
}

} // namespace

void ToggleAlwaysOnTop()
{
    HWND pin = GetDlgItem(MainWindow, IDC_PIN);
    if (GetPropA(pin, TopmostProperty))
        SetWindowPos(MainWindow, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    else
        MakeTopmost();
    // The pin, and the setting stored from it, show what the window really is.
    if (GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST)
        SetPropA(pin, TopmostProperty, (HANDLE)1);
    else
        RemovePropA(pin, TopmostProperty);
    RedrawWindow(pin, NULL, NULL, RDW_INVALIDATE);
}

void DrawPinButton(const DRAWITEMSTRUCT* item)
{
    int width = item->rcItem.right - item->rcItem.left;
    int height = item->rcItem.bottom - item->rcItem.top;
    bool pressed = (item->itemState & ODS_SELECTED) != 0;
    bool topmost = GetPropA(item->hwndItem, TopmostProperty) != NULL;

    HDC memory = CreateCompatibleDC(item->hDC);
    HBITMAP surface = CreateCompatibleBitmap(item->hDC, width, height);
    if (!memory || !surface) {
        if (surface)
            DeleteObject(surface);
        if (memory)
            DeleteDC(memory);
        return;
    }
    HGDIOBJ oldSurface = SelectObject(memory, surface);

    RECT frame = {0, 0, width, height};
    UINT state = DFCS_BUTTONPUSH;
    if (pressed)
        state |= DFCS_PUSHED;
    if (topmost)
        state |= DFCS_CHECKED;
    DrawFrameControl(memory, &frame, DFC_BUTTON, state);

    // A fresh copy each time: the transparent blit whitens the picture's key colour. On a scaled
    // screen the picture grows, as far as it still fits inside the frame's edges with room for
    // the pressed shift.
    HBITMAP picture = topmost ? LoadFittingPicture(item->hwndItem, memory, IDB_PIN_PRESSED, IDB_PIN_PRESSED_LARGE,
                                                   width - PinMargin, height - PinMargin)
                              : LoadFittingPicture(item->hwndItem, memory, IDB_PIN_SIDE, IDB_PIN_SIDE_LARGE,
                                                   width - PinMargin, height - PinMargin);
    if (picture) {
        DrawCentredPicture(memory, width, height, pressed ? 1 : 0, picture);
        DeleteObject(picture);
    }

    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldSurface);
    DeleteObject(surface);
    DeleteDC(memory);
}
