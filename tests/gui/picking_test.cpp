// Precise picking with the screen picker: samples from the screen as it was at the press.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "color/color_ref.h"
#include "color/color_slots.h"
#include "controls/controls.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

class PickingTest : public MainWindowTest {
protected:
    COLORREF Current() { return GetSlotColor(IDC_CURRENT_COLOR); }
    POINT ScreenPoint(int id, int x, int y)
    {
        POINT point = {x, y};
        ClientToScreen(Item(id), &point);
        return point;
    }
    POINT ScreenCentre(int id)
    {
        RECT rect;
        GetClientRect(Item(id), &rect);
        return ScreenPoint(id, rect.right / 2, rect.bottom / 2);
    }
    static COLORREF ScreenPixel(POINT at)
    {
        HDC screen = GetDC(NULL);
        COLORREF pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(NULL, screen);
        return pixel;
    }
    // Paints whatever is invalid, as the message loop would between two mouse messages, and
    // gives the system the idle moment in which it puts the painted windows on the screen.
    void PaintAll()
    {
        RedrawWindow(MainWindow, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(60);
        MSG msg;
        PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);
    }
    void Picker(UINT message, POINT screen, WPARAM keys)
    {
        ScreenToClient(Item(IDC_SCREEN_PICKER), &screen);
        SendMessageA(Item(IDC_SCREEN_PICKER), message, keys, MAKELPARAM(screen.x, screen.y));
        PaintAll();
    }
    void Press()
    {
        POINT start = ScreenCentre(IDC_SCREEN_PICKER);
        SetCursorPos(start.x, start.y);
        Picker(WM_LBUTTONDOWN, start, MK_LBUTTON);
    }
    void MoveTo(POINT to)
    {
        SetCursorPos(to.x, to.y);
        Picker(WM_MOUSEMOVE, to, MK_LBUTTON);
    }
    void Release()
    {
        POINT cursor;
        GetCursorPos(&cursor);
        Picker(WM_LBUTTONUP, cursor, 0);
    }
};

} // namespace

// A live sample sets the active end, which the gradient bar shows: read from the live screen,
// samples at one spot of the bar would drift with every repaint. The copy taken at the press
// keeps them at the colour shown there when the pick began, up to the release.
TEST_F(PickingTest, SamplesOverTheOwnGradientKeepTheColourShownAtThePress)
{
    ASSERT_TRUE(IsActiveEnd(IDC_GRADIENT_START));
    PaintAll();
    RECT bar;
    GetClientRect(Item(IDC_GRADIENT), &bar);
    const POINT spot = ScreenPoint(IDC_GRADIENT, bar.right * 6 / 10, bar.bottom / 2);
    const COLORREF shown = ScreenPixel(spot);
    ASSERT_NE(0x000000u, shown);

    Press();
    for (int i = 0; i < 5; i++) {
        MoveTo(spot);
        EXPECT_EQ(shown, Current()) << "sample " << i;
        EXPECT_EQ(shown, GetSlotColor(IDC_GRADIENT_START)) << "sample " << i;
    }
    Release();
    EXPECT_EQ(shown, Current());
    EXPECT_EQ(NULL, GetCapture());
}
