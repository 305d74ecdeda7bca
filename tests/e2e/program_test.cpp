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
