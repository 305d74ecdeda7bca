// The real program on a screen of 144 DPI. tests/e2e/run-scaled.sh runs these in a prefix of
// their own; in the ordinary 96-DPI run they are skipped.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/picking_helpers.h"
#include "tests/support/win_helpers.h"

namespace {

int PrefixDpi()
{
    DWORD dpi = 96, size = sizeof dpi;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        if (RegQueryValueExA(key, "LogPixels", NULL, NULL, (BYTE*)&dpi, &size) != ERROR_SUCCESS)
            dpi = 96;
        RegCloseKey(key);
    }
    return (int)dpi;
}

// This test program sees physical pixels too, like the program under test.
void BecomeDpiAware()
{
    typedef BOOL(WINAPI * SetProcessDpiAwareFunction)();
    SetProcessDpiAwareFunction setAware =
        (SetProcessDpiAwareFunction)GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware");
    if (setAware)
        setAware();
}

COLORREF ScreenPixel(HWND window, int id, int x, int y)
{
    POINT at = ControlPoint(window, id, x, y);
    COLORREF pixel = CLR_INVALID;
    for (int i = 0; i < 20; i++) {  // the screen shows the program's painting once it is idle
        HDC screen = GetDC(NULL);
        pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(NULL, screen);
        if (pixel != CLR_INVALID)
            break;
        Sleep(50);
    }
    return pixel;
}

const int Controls[] = {IDC_PRESET_COMBO, IDC_TOOLBAR,   IDC_PIN,         IDC_GRADIENT_START, IDC_GRADIENT,
                        IDC_GRADIENT_FINISH, IDC_RED_BAR, IDC_RED_FIELD,  IDC_GREEN_BAR,      IDC_GREEN_FIELD,
                        IDC_BLUE_BAR,     IDC_BLUE_FIELD, IDC_SCREEN_PICKER, IDC_CURRENT_COLOR, IDC_HEX_FIELD,
                        IDC_PRESET_COLORS};

} // namespace

// At 144 DPI the window and its controls are laid out larger with nothing cut off, the
// swatch frames are twice as thick, the list's cells fill its height, and a pick reads
// exactly the physical pixel under the hot spot.
TEST(ScaledScreenTest, LayoutScalesAndAPickIsExact)
{
    if (PrefixDpi() != 144)
        GTEST_SKIP() << "runs at 144 DPI, in the prefix of tests/e2e/run-scaled.sh";
    BecomeDpiAware();
    DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
    RunningProgram program;
    ASSERT_TRUE(StartProgram(PrepareProgramFolder("Scaled"), &program));
    HWND window = program.window;

    // The dialog is 184 x 135 dialog units; at 96 DPI a unit is under 2 pixels wide and high.
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GT(client.right, 184 * 2.2);
    EXPECT_GT(client.bottom, 135 * 2.1);
    RECT area = client;
    MapWindowPoints(window, NULL, (POINT*)&area, 2);
    for (size_t i = 0; i < sizeof Controls / sizeof Controls[0]; i++) {
        RECT control, inside;
        GetWindowRect(GetDlgItem(window, Controls[i]), &control);
        IntersectRect(&inside, &control, &area);
        EXPECT_TRUE(EqualRect(&inside, &control)) << "control " << Controls[i];
    }
    RECT list;
    GetClientRect(GetDlgItem(window, IDC_PRESET_COLORS), &list);
    EXPECT_EQ(list.bottom, (int)SendDlgItemMessageA(window, IDC_PRESET_COLORS, LB_GETITEMHEIGHT, 0, 0));

    // The active start swatch: highlight rings of 4 pixels, then 2 of highlight text, then black;
    // the finish swatch: a sunken edge of 2 pixels round white.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT) & 0xFFFFFF;
    EXPECT_EQ(highlight, ScreenPixel(window, IDC_GRADIENT_START, 3, 3));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT) & 0xFFFFFF, ScreenPixel(window, IDC_GRADIENT_START, 5, 5));
    EXPECT_EQ(0x000000u, ScreenPixel(window, IDC_GRADIENT_START, 6, 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW) & 0xFFFFFF, ScreenPixel(window, IDC_GRADIENT_FINISH, 1, 1));
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(window, IDC_GRADIENT_FINISH, 2, 2));

    // A pick over known pixels: the exact one under the hot spot, in the magnifier and at the
    // release.
    HWND pattern = ShowPatternWindow(950, 300);
    for (int i = 0; i < 5; i++) {
        FlushEvents();
        Sleep(30);
    }
    SetForegroundWindow(window);  // as the press on the eyedropper would make it
    Settle(program);
    RECT picker;
    GetClientRect(GetDlgItem(window, IDC_SCREEN_PICKER), &picker);
    POINT from = ControlPoint(window, IDC_SCREEN_PICKER, picker.right / 2, picker.bottom / 2);
    POINT to = {950 + 20, 300 + 20};
    PressScreen(from.x, from.y);
    for (int step = 1; step <= 6; step++)
        MoveScreen(from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6);
    // Under Wine the X server's report of an earlier move can come in after a later one and put
    // the pointer back there: give the last position again once the program is idle.
    Settle(program);
    MoveScreen(to.x + 1, to.y);
    MoveScreen(to.x, to.y);
    Settle(program);
    MagnifierView view;
    for (int i = 0; i < 40 && !(view.window && view.Cell(5, 5) == PatternColor(20, 20)); i++) {
        Sleep(50);
        view = ReadMagnifier(program.process.dwProcessId);
    }
    ASSERT_TRUE(view.window != NULL);
    EXPECT_EQ(PatternColor(20, 20), view.Cell(5, 5));
    EXPECT_EQ(PatternColor(19, 21), view.Cell(4, 6));
    ReleaseScreen(to.x, to.y);
    Settle(program);
    EXPECT_EQ(HexOf(PatternColor(20, 20)), ControlText(window, IDC_HEX_FIELD));
    DestroyWindow(pattern);
    KillProgram(&program);
}
