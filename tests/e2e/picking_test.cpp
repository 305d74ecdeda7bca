// Precise picking in the real program, with real mouse and keys: the magnifier over a window
// of known pixels, one-pixel steps, Escape, and picks over the program's own window.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/picking_helpers.h"
#include "tests/support/win_helpers.h"

namespace {

// Right of where the main window starts, so that neither covers the other.
const int PatternLeft = 950, PatternTop = 300;

POINT OnPattern(int x, int y)
{
    return {PatternLeft + x, PatternTop + y};
}

// Lets our own pattern window reach the screen, and the program be the foreground window
// again, as the press on the eyedropper would make it.
void ShowOwnWindows(const RunningProgram& program)
{
    for (int i = 0; i < 5; i++) {
        FlushEvents();
        Sleep(30);
    }
    SetForegroundWindow(program.window);
    Settle(program);
}

COLORREF ScreenPixel(POINT at)
{
    HDC screen = GetDC(NULL);
    COLORREF pixel = GetPixel(screen, at.x, at.y);
    ReleaseDC(NULL, screen);
    return pixel;
}

// The program's magnifier once the screen shows `centre` in its middle cell (or as it is after
// two seconds).
MagnifierView WaitForMagnifier(const RunningProgram& program, COLORREF centre)
{
    MagnifierView view;
    for (int i = 0; i < 40; i++) {
        view = ReadMagnifier(program.process.dwProcessId);
        if (view.window && view.zoom > 0 && view.Cell(5, 5) == centre)
            break;
        Sleep(50);
    }
    return view;
}

POINT Cursor()
{
    POINT cursor;
    GetCursorPos(&cursor);
    return cursor;
}

POINT PickerCentre(HWND window)
{
    RECT picker;
    GetClientRect(GetDlgItem(window, IDC_SCREEN_PICKER), &picker);
    return ControlPoint(window, IDC_SCREEN_PICKER, picker.right / 2, picker.bottom / 2);
}

// From the eyedropper to `to` with the button held, in a few moves as a hand would. Under
// Wine the X server's report of an earlier move can come in after a later one and put the
// pointer back there, so the last position is given again once the program is idle.
void DragAndHold(const RunningProgram& program, POINT to)
{
    POINT from = PickerCentre(program.window);
    PressScreen(from.x, from.y);
    for (int step = 1; step <= 6; step++)
        MoveScreen(from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6);
    Settle(program);
    MoveScreen(to.x + 1, to.y);
    MoveScreen(to.x, to.y);
    Settle(program);
}

std::string Hex(const RunningProgram& program)
{
    return ControlText(program.window, IDC_HEX_FIELD);
}

struct BoxSearch {
    DWORD processId;
    HWND mainWindow;
    bool found;
};

BOOL CALLBACK FindBox(HWND window, LPARAM lParam)
{
    BoxSearch* search = (BoxSearch*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (owner == search->processId && window != search->mainWindow && std::string(name) == "#32770" &&
        IsWindowVisible(window))
        search->found = true;
    return !search->found;
}

// A box of the program is showing, such as the save question of a close.
bool HasMessageBox(const RunningProgram& program)
{
    BoxSearch search = {program.process.dwProcessId, program.window, false};
    EnumWindows(FindBox, (LPARAM)&search);
    return search.found;
}

bool SaveEnabled(const RunningProgram& program)
{
    return SendMessageA(GetDlgItem(program.window, IDC_TOOLBAR), TB_ISBUTTONENABLED, IDM_SAVE_PRESET, 0) != 0;
}

} // namespace

// Dragged from the eyedropper over known pixels, the magnifier shows them round the pointer
// with the centre's hex code; arrow keys step the pointer one pixel, ten with Shift, and the
// release takes the pixel stepped to.
TEST_F(RunningProgramTest, MagnifierAndArrowKeysPickTheExactPixel)
{
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    ASSERT_TRUE(pattern != NULL);
    ShowOwnWindows(program);
    ASSERT_EQ(PatternColor(20, 20), ScreenPixel(OnPattern(20, 20)));

    DragAndHold(program, OnPattern(20, 20));
    Settle(program);
    MagnifierView view = WaitForMagnifier(program, PatternColor(20, 20));
    ASSERT_TRUE(view.window != NULL) << "no magnifier on the screen";
    EXPECT_EQ(9, view.zoom);
    for (int row = 0; row < 11; row++)
        for (int column = 0; column < 11; column++)
            EXPECT_EQ(PatternColor(15 + column, 15 + row), view.Cell(column, row)) << "cell " << column << ", " << row;
    EXPECT_EQ(HexOf(PatternColor(20, 20)), WindowTextOf(view.window));
    EXPECT_EQ(HexOf(PatternColor(20, 20)), Hex(program));
    // Clear of the pointer's picture (32 x 32, hot spot at 9, 20).
    RECT pointer = {OnPattern(20, 20).x - 9, OnPattern(20, 20).y - 20, OnPattern(20, 20).x + 23, OnPattern(20, 20).y + 12};
    RECT covered;
    EXPECT_FALSE(IntersectRect(&covered, &view.place, &pointer));

    const struct {
        WORD key;
        bool shift;
        int x, y;
    } steps[] = {{VK_RIGHT, false, 21, 20}, {VK_DOWN, true, 21, 30}, {VK_UP, false, 21, 29}, {VK_LEFT, true, 11, 29}};
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; i++) {
        PressKey(steps[i].key, false, steps[i].shift);
        Settle(program);
        POINT expected = OnPattern(steps[i].x, steps[i].y);
        EXPECT_EQ(expected.x, Cursor().x) << "step " << i;
        EXPECT_EQ(expected.y, Cursor().y) << "step " << i;
        view = WaitForMagnifier(program, PatternColor(steps[i].x, steps[i].y));
        ASSERT_TRUE(view.window != NULL) << "step " << i;
        EXPECT_EQ(PatternColor(steps[i].x, steps[i].y), view.Cell(5, 5)) << "step " << i;
        EXPECT_EQ(HexOf(PatternColor(steps[i].x, steps[i].y)), WindowTextOf(view.window)) << "step " << i;
        EXPECT_EQ(HexOf(PatternColor(steps[i].x, steps[i].y)), Hex(program)) << "step " << i;
    }

    ReleaseScreen(Cursor().x, Cursor().y);
    Settle(program);
    EXPECT_EQ(HexOf(PatternColor(11, 29)), Hex(program));
    EXPECT_FALSE(IsWindowVisible(view.window));
    DestroyWindow(pattern);
}

// Escape in the middle of a pick puts back the colours, the selected preset colour and the
// unmodified state, and never reaches the dialog's Cancel: the window stays, with no question.
TEST(PickingProgramTest, EscapeCancelsThePickAndKeepsTheWindow)
{
    DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
    std::string folder = PrepareProgramFolder("EscapeCancelsThePick");
    ASSERT_TRUE(WriteFileBytes(folder + "\\presets.txt", ":Mine\r\n 112233  445566\r\n\r\n"));
    RunningProgram program;
    ASSERT_TRUE(StartProgram(folder, &program));
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    ShowOwnWindows(program);

    RECT list;
    GetClientRect(GetDlgItem(program.window, IDC_PRESET_COLORS), &list);
    int h = list.bottom;
    POINT second = ControlPoint(program.window, IDC_PRESET_COLORS, (h - 6) + (h - 8) / 2, (h - 2) / 2);
    ClickScreen(second.x, second.y);
    Settle(program);
    ASSERT_EQ("#445566", Hex(program));
    ASSERT_EQ(1, (int)SendDlgItemMessageA(program.window, IDC_PRESET_COLORS, LB_GETCURSEL, 0, 0));
    ASSERT_FALSE(SaveEnabled(program));

    DragAndHold(program, OnPattern(30, 12));
    Settle(program);
    ASSERT_EQ(HexOf(PatternColor(30, 12)), Hex(program));
    ASSERT_TRUE(SaveEnabled(program));

    PressKey(VK_ESCAPE);
    Settle(program);
    EXPECT_FALSE(HasMessageBox(program));
    EXPECT_TRUE(IsWindow(program.window) && IsWindowVisible(program.window));
    EXPECT_EQ("#445566", Hex(program));
    EXPECT_EQ(1, (int)SendDlgItemMessageA(program.window, IDC_PRESET_COLORS, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(2, (int)SendDlgItemMessageA(program.window, IDC_PRESET_COLORS, LB_GETCOUNT, 0, 0));
    EXPECT_FALSE(SaveEnabled(program));
    EXPECT_TRUE(ReadMagnifier(program.process.dwProcessId).window == NULL);

    // The release that follows picks nothing.
    ReleaseScreen(Cursor().x, Cursor().y);
    Settle(program);
    EXPECT_EQ("#445566", Hex(program));
    EXPECT_FALSE(SaveEnabled(program));
    DestroyWindow(pattern);
    KillProgram(&program);
}

// Samples over the program's own gradient set the active end, which repaints the bar under
// the pointer; the pick still gives the colour the bar showed there at the press.
TEST_F(RunningProgramTest, PickOverTheOwnGradientGivesTheColourShownAtThePress)
{
    RECT bar;
    GetClientRect(GetDlgItem(program.window, IDC_GRADIENT), &bar);
    POINT spot = ControlPoint(program.window, IDC_GRADIENT, bar.right * 3 / 5, bar.bottom / 2);
    const COLORREF shown = ScreenPixel(spot);
    ASSERT_NE(0x000000u, shown);

    DragAndHold(program, spot);
    for (int i = 0; i < 4; i++) {
        Settle(program);
        MoveScreen(spot.x, spot.y + (i % 2 ? 0 : 1));  // a row of the bar is the same colour all down
    }
    MoveScreen(spot.x, spot.y);
    Settle(program);
    EXPECT_EQ(HexOf(shown), Hex(program));
    ReleaseScreen(spot.x, spot.y);
    Settle(program);
    EXPECT_EQ(HexOf(shown), Hex(program));
}
