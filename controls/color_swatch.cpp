// TWL_Color: shows the colour slot of its own id; the active end is framed.
#include "controls/controls.h"

#include <commctrl.h>

#include "color/color_slots.h"
#include "controls/swatch_paint.h"

LRESULT CALLBACK ColorSwatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        int id = GetWindowLongA(window, GWL_ID);
        bool active = (GetWindowLongA(window, GWL_STYLE) & ActiveEndStyle) != 0;
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        DrawSwatch(dc, &client, FALSE, active, GetSlotColor(id), 0);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        NMHDR header = {};
        header.hwndFrom = window;
        header.idFrom = GetWindowLongA(window, GWL_ID);
        header.code = (UINT)NM_CLICK;
        SendMessageA(GetParent(window), WM_NOTIFY, header.idFrom, (LPARAM)&header);
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
