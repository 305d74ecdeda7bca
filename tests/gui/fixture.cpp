#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "app/startup.h"
#include "app/view_settings.h"

void MainWindowTest::SetUp()
{
    DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKey);
    DeleteFileA(PresetsPath().c_str());
    DeleteFileA((PresetsPath() + ".tmp").c_str());
    StartProgram();
}

void MainWindowTest::TearDown()
{
    CloseProgram();
    EXPECT_EQ(0, boxes.unexpected);
}

void MainWindowTest::StartProgram()
{
    InitProgram(GetModuleHandleA(NULL));
    ASSERT_TRUE(CreateMainWindow());
    FlushEvents();
}

void MainWindowTest::CloseProgram()
{
    if (MainWindow && IsWindow(MainWindow))
        DestroyWindow(MainWindow);
    FlushEvents();
}

void MainWindowTest::Restart()
{
    CloseProgram();
    StartProgram();
}

HWND MainWindowTest::Item(int id) const
{
    return GetDlgItem(MainWindow, id);
}

LRESULT MainWindowTest::Command(int id, int code)
{
    return SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)GetDlgItem(MainWindow, id));
}

void MainWindowTest::SetText(int id, const char* text)
{
    SetDlgItemTextA(MainWindow, id, text);
}

std::string MainWindowTest::Text(int id) const
{
    return ControlText(MainWindow, id);
}

void MainWindowTest::ClickSwatch(int id)
{
    SendMessageA(Item(id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(Item(id), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

std::string MainWindowTest::PresetsPath()
{
    return ProgramFolder() + "presets.txt";
}

std::string MainWindowTest::PresetsFileBytes()
{
    std::string bytes;
    ReadFileBytes(PresetsPath(), &bytes);
    return bytes;
}

void MainWindowTest::WritePresetsFile(const std::string& bytes)
{
    ASSERT_TRUE(WriteFileBytes(PresetsPath(), bytes));
}
