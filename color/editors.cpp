#include "color/editors.h"

#include "app/app_state.h"
#include "app/view_settings.h"
#include "color/adjust.h"
#include "color/color_ref.h"
#include "color/color_slots.h"
#include "color/hex_text.h"
#include "res/resource.h"

namespace {

int ChannelValue(COLORREF color, int channel)
{
    return channel == 0 ? RedOf(color) : channel == 1 ? GreenOf(color) : BlueOf(color);
}

int NewScrollPosition(int old, int request)
{
    switch (LOWORD(request)) {
    case SB_LINELEFT:
        return old - 1;
    case SB_LINERIGHT:
        return old + 1;
    case SB_PAGELEFT:
        return old - 15;
    case SB_PAGERIGHT:
        return old + 15;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return HIWORD(request);
    case SB_LEFT:
        return 0;
    case SB_RIGHT:
        return 255;
    }
    return old;  // SB_ENDSCROLL and anything unknown
}

} // namespace

void OnChannelScroll(HWND scrollBar, int request)
{
    COLORREF old = GetSlotColor(IDC_CURRENT_COLOR);
    static const int bars[3] = {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR};
    int moved = -1;
    for (int k = 0; k < 3; k++) {
        if (scrollBar == GetDlgItem(MainWindow, bars[k]))
            moved = k;
    }
    if (moved < 0)
        return;

    int oldValue = ChannelValue(old, moved);
    int position = ClampChannel(NewScrollPosition(oldValue, request));
    if (position != GetScrollPos(scrollBar, SB_CTL))  // a bar redraw is costly; skip it when nothing moves
        SetScrollPos(scrollBar, SB_CTL, position, TRUE);

    int id = GetDlgCtrlID(scrollBar);
    SetChannel(id - IDC_RED_BAR, position, id);

    // Linked bars move by the same amount, each stopping at 0 or 255 on its own.
    if (LinkScrollbars) {
        int delta = position - oldValue;
        for (int k = 0; k < 3; k++) {
            if (k != moved)
                SetChannel(k, ClampChannel(ChannelValue(old, k) + delta), id);
        }
    }
}

void OnDecimalFieldChange(int fieldId)
{
    BOOL isNumber = FALSE;
    UINT value = GetDlgItemInt(MainWindow, fieldId, &isNumber, FALSE);
    if (!isNumber)
        return;
    if (value > 255)
        value = 255;
    SetChannel(fieldId - IDC_RED_FIELD, (int)value, fieldId);
}

void OnHexFieldChange()
{
    char text[10] = "";
    GetDlgItemTextA(MainWindow, IDC_HEX_FIELD, text, sizeof text);
    COLORREF color;
    if (ParseHexColor(text, &color))
        SetCurrentColor(color, true, IDC_HEX_FIELD);
}

void PickScreenColor()
{
    POINT cursor;
    if (!GetCursorPos(&cursor))
        return;
    HDC screen = GetDC(NULL);
    if (!screen)
        return;
    COLORREF pixel = GetPixel(screen, cursor.x, cursor.y);
    ReleaseDC(NULL, screen);
    if (pixel != CLR_INVALID)
        SetCurrentColor(pixel, true, IDC_SCREEN_PICKER);
}
