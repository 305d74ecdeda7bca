// TWL_Gradient: the bar between the two end swatches; press and drag to pick from it.
#include "controls/controls.h"

#include <windowsx.h>

#include "color/color_slots.h"
#include "color/gradient_math.h"
#include "controls/swatch_paint.h"
#include "res/resource.h"

namespace {

void PickAt(HWND window, LPARAM lParam)
{
    RECT client;
    GetClientRect(window, &client);
    int w = client.right;
    int x = GET_X_LPARAM(lParam);  // negative left of the bar while captured
    if (x < 0)
        x = 0;
    if (x > w)
        x = w;
    COLORREF color = GradientColor(GetSlotColor(IDC_GRADIENT_START), GetSlotColor(IDC_GRADIENT_FINISH), x, w);
    SetCurrentColor(color, false, IDC_GRADIENT);
}

} // namespace

LRESULT CALLBACK GradientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        DrawSwatch(dc, &client, TRUE, FALSE, GetSlotColor(IDC_GRADIENT_START), GetSlotColor(IDC_GRADIENT_FINISH));
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetCapture(window);
        PickAt(window, lParam);
        return 0;
    case WM_MOUSEMOVE:
        if ((wParam & MK_LBUTTON) && GetCapture() == window)
            PickAt(window, lParam);
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
