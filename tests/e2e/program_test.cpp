// The real program under real input: the message loop, the accelerators and closing.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/win_helpers.h"

namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
        folder = PrepareProgramFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(StartProgram(folder, &program)) << "no window titled \"Tintwell 3.0\"";
    }
    void TearDown() override { KillProgram(&program); }

    std::string folder;
    RunningProgram program;
};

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

bool OptionChecked(HWND window, int id)
{
    return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

std::string HexField(HWND window)
{
    return ControlText(window, IDC_HEX_FIELD);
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
    EXPECT_FALSE(OptionChecked(program.window, IDM_LINK_SCROLLBARS));
    PressKey('L', true);
    Settle(program);
    EXPECT_TRUE(OptionChecked(program.window, IDM_LINK_SCROLLBARS));
    POINT pin = ControlPoint(program.window, IDC_PIN, 6, 6);
    ClickScreen(pin.x, pin.y);
    Settle(program);
    EXPECT_TRUE(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    PressKey(VK_ESCAPE);
    ASSERT_EQ(0, WaitForExit(&program, 10000));

    ASSERT_TRUE(StartProgram(folder, &program));
    EXPECT_TRUE(OptionChecked(program.window, IDM_LINK_SCROLLBARS));
    EXPECT_TRUE(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    PressKey('L', true);
    ClickScreen(pin.x, pin.y);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(0, WaitForExit(&program, 10000));
    DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
}
