// The real program under real input: the message loop, the accelerators and closing.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/win_helpers.h"

namespace {

class ProgramTest : public RunningProgramTest {};

} // namespace

TEST_F(ProgramTest, EnterCopiesTheHexCodeEvenWhileAnEditFieldHasTheFocus)
{
    POINT field = ControlPoint(program.window, IDC_HEX_FIELD, 5, 5);
    ClickScreen(field.x, field.y);
    Settle(program);
    PressKey(VK_RETURN);
    Settle(program);
    std::string text;
    ASSERT_TRUE(ReadClipboardText(&text));
    EXPECT_EQ("#000000", text);
    EXPECT_TRUE(IsWindow(program.window)) << "Enter must not close the window";
}

TEST_F(ProgramTest, EscapeClosesWithExitCodeZeroAndASecondStartWorks)
{
    PressKey(VK_ESCAPE);
    EXPECT_EQ(0, WaitForExit(&program, 10000));

    RunningProgram second;
    ASSERT_TRUE(StartProgram(folder, &second));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(0, WaitForExit(&second, 10000));
}

namespace {

std::string HexField(HWND window)
{
    return ControlText(window, IDC_HEX_FIELD);
}

// Menus belong to their process, so the option is observed through what it does: with
// Link Scrollbars on, paging the red bar moves green and blue by the same amount.
bool ScrollbarsLinked(const RunningProgram& program)
{
    HWND red = GetDlgItem(program.window, IDC_RED_BAR);
    SendMessageA(program.window, WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), (LPARAM)red);
    Settle(program);
    bool linked = ControlText(program.window, IDC_GREEN_FIELD) == ControlText(program.window, IDC_RED_FIELD);
    SendMessageA(program.window, WM_HSCROLL, MAKEWPARAM(SB_PAGELEFT, 0), (LPARAM)red);
    Settle(program);
    return linked;
}

DWORD StoredDword(const char* key, const char* name)
{
    DWORD value = 0xDEADBEEF;
    DWORD size = sizeof value;
    RegGetValueA(HKEY_CURRENT_USER, (std::string("Software\\Quillbrook\\Tintwell\\") + key).c_str(), name,
                 RRF_RT_REG_DWORD, NULL, &value, &size);
    return value;
}

} // namespace

TEST_F(ProgramTest, ColourKeysWorkThroughTheRealLoop)
{
    PressKey(VK_F2);
    Settle(program);
    EXPECT_EQ("#FFFFFF", HexField(program.window));
    PressKey(VK_F3, false, true);  // Shift+F3, Darker
    Settle(program);
    EXPECT_EQ("#DBDBDB", HexField(program.window));
}

TEST_F(ProgramTest, SettingsWrittenAtExitAreReadAtTheNextStart)
{
    EXPECT_FALSE(ScrollbarsLinked(program));
    PressKey('L', true);
    Settle(program);
    EXPECT_TRUE(ScrollbarsLinked(program));
    POINT pin = ControlPoint(program.window, IDC_PIN, 6, 6);
    ClickScreen(pin.x, pin.y);
    Settle(program);
    EXPECT_TRUE(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    PressKey(VK_ESCAPE);
    ASSERT_EQ(0, WaitForExit(&program, 10000));
    EXPECT_EQ(1u, StoredDword("View\\Options", "LinkScrollbars"));
    EXPECT_EQ(1u, StoredDword("View\\Main Window", "AlwaysOnTop"));

    ASSERT_TRUE(StartProgram(folder, &program));
    EXPECT_TRUE(ScrollbarsLinked(program));
    EXPECT_TRUE(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    PressKey('L', true);
    ClickScreen(pin.x, pin.y);
    Settle(program);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(0, WaitForExit(&program, 10000));
    EXPECT_EQ(0u, StoredDword("View\\Options", "LinkScrollbars"));
    EXPECT_EQ(0u, StoredDword("View\\Main Window", "AlwaysOnTop"));
}
