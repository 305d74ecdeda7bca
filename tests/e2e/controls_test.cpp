// The real program's controls as a user sees and works them: pixels read off the screen, and
// drags made with real mouse input.
#include <gtest/gtest.h>

#include <cstdio>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/win_helpers.h"

namespace {

class ScreenTest : public RunningProgramTest {
protected:
    // A pixel of the screen, as a screenshot would show it.
    COLORREF ScreenPixel(int controlId, int x, int y)
    {
        POINT point = ControlPoint(program.window, controlId, x, y);
        HDC screen = GetDC(NULL);
        COLORREF pixel = GetPixel(screen, point.x, point.y);
        ReleaseDC(NULL, screen);
        return pixel;
    }
    RECT Client(int controlId)
    {
        RECT rect;
        GetClientRect(GetDlgItem(program.window, controlId), &rect);
        return rect;
    }
    std::string Hex() { return ControlText(program.window, IDC_HEX_FIELD); }
    static std::string HexOf(COLORREF color)
    {
        char text[8];
        snprintf(text, sizeof text, "#%02X%02X%02X", (unsigned)(color & 0xFF), (unsigned)((color >> 8) & 0xFF),
                 (unsigned)((color >> 16) & 0xFF));
        return text;
    }
};

COLORREF System(int index)
{
    return GetSysColor(index) & 0xFFFFFF;
}

} // namespace

TEST_F(ScreenTest, MainWindowShowsTheActiveEndTheGradientAndTheCurrentColour)
{
    // The start swatch is the active end: two highlight rings, a highlight-text ring, black.
    EXPECT_EQ(System(COLOR_HIGHLIGHT), ScreenPixel(IDC_GRADIENT_START, 0, 0));
    EXPECT_EQ(System(COLOR_HIGHLIGHT), ScreenPixel(IDC_GRADIENT_START, 1, 1));
    EXPECT_EQ(System(COLOR_HIGHLIGHTTEXT), ScreenPixel(IDC_GRADIENT_START, 2, 2));
    EXPECT_EQ(0x000000u, ScreenPixel(IDC_GRADIENT_START, 4, 4));
    // The finish swatch is not: a sunken edge round white.
    EXPECT_EQ(System(COLOR_BTNSHADOW), ScreenPixel(IDC_GRADIENT_FINISH, 0, 0));
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(IDC_GRADIENT_FINISH, 4, 4));

    // The gradient runs from black at the left to one step short of white at the right.
    RECT bar = Client(IDC_GRADIENT);
    int w = bar.right, y = bar.bottom / 2;
    int last = 255 * (w - 2) / w;
    EXPECT_EQ(RGB(255 / w, 255 / w, 255 / w), ScreenPixel(IDC_GRADIENT, 1, y));
    EXPECT_EQ(RGB(last, last, last), ScreenPixel(IDC_GRADIENT, w - 2, y));

    RECT current = Client(IDC_CURRENT_COLOR);
    EXPECT_EQ(0x000000u, ScreenPixel(IDC_CURRENT_COLOR, current.right / 2, current.bottom / 2));
    PressKey(VK_F2);  // Invert
    Settle(program);
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(IDC_CURRENT_COLOR, current.right / 2, current.bottom / 2));
    // The start end followed, so the gradient is white all along now.
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(IDC_GRADIENT, 1, y));
}

TEST_F(ScreenTest, DraggingOnTheGradientPicksThePixelUnderThePointer)
{
    RECT bar = Client(IDC_GRADIENT);
    int y = bar.bottom / 2;
    for (int x : {bar.right / 3, bar.right * 3 / 4}) {
        COLORREF shown = ScreenPixel(IDC_GRADIENT, x, y);
        // Each drag starts somewhere else: a press where the last one was, this soon after it,
        // would be the second press of a double-click, which picks nothing.
        POINT from = ControlPoint(program.window, IDC_GRADIENT, x - 20, y);
        POINT to = ControlPoint(program.window, IDC_GRADIENT, x, y + 30);  // below the bar still picks by x
        DragScreen(from.x, from.y, to.x, to.y);
        Settle(program);
        EXPECT_EQ(HexOf(shown), Hex()) << "x " << x;
    }
    // The ends did not move.
    EXPECT_EQ(0x000000u, ScreenPixel(IDC_GRADIENT_START, 4, 4));
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(IDC_GRADIENT_FINISH, 4, 4));
}

TEST_F(ScreenTest, DraggingTheEyedropperPicksFromTheScreen)
{
    RECT picker = Client(IDC_SCREEN_PICKER);
    POINT from = ControlPoint(program.window, IDC_SCREEN_PICKER, picker.right / 2, picker.bottom / 2);
    POINT to = ControlPoint(program.window, IDC_GRADIENT_FINISH, 5, 5);
    DragScreen(from.x, from.y, to.x, to.y);
    Settle(program);
    EXPECT_EQ("#FFFFFF", Hex());
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(IDC_GRADIENT_START, 4, 4));  // the active end took it

    // Released over the current-colour swatch: it keeps the colour it showed.
    RECT current = Client(IDC_CURRENT_COLOR);
    to = ControlPoint(program.window, IDC_CURRENT_COLOR, current.right / 2, current.bottom / 2);
    DragScreen(from.x, from.y, to.x, to.y);
    Settle(program);
    EXPECT_EQ(HexOf(ScreenPixel(IDC_CURRENT_COLOR, current.right / 2, current.bottom / 2)), Hex());
}
