#include "tests/e2e/program.h"

#include "tests/support/win_helpers.h"

#include <cstdlib>
#include <vector>

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam)
{
    WindowSearch* search = (WindowSearch*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char title[64] = "";
    GetWindowTextA(window, title, sizeof title);
    if (owner == search->processId && std::string(title) == "Tintwell 3.0" && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string ProgramPath()
{
    const char* path = std::getenv("TINTWELL_EXE");
    return path ? path : "tintwell.exe";
}

void SendKey(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

void SendMouse(int x, int y, DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x * 65536 / GetSystemMetrics(SM_CXSCREEN) + 1;
    input.mi.dy = y * 65536 / GetSystemMetrics(SM_CYSCREEN) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
    Sleep(30);
}

} // namespace

std::string PrepareProgramFolder(const std::string& name)
{
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    std::string folder = std::string(current) + "\\" + name;
    CreateDirectoryA(folder.c_str(), NULL);
    DeleteFileA((folder + "\\presets.txt").c_str());
    CopyFileA(ProgramPath().c_str(), (folder + "\\tintwell.exe").c_str(), FALSE);
    return folder;
}

bool StartProgram(const std::string& folder, RunningProgram* program)
{
    std::string exe = folder + "\\tintwell.exe";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::vector<char> commandLine(exe.begin(), exe.end());
    commandLine.push_back(0);
    if (!CreateProcessA(exe.c_str(), commandLine.data(), NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup,
                        &program->process))
        return false;
    program->folder = folder;
    program->window = NULL;
    WaitForInputIdle(program->process.hProcess, 20000);
    for (int i = 0; i < 400 && !program->window; i++) {
        WindowSearch search = {program->process.dwProcessId, NULL};
        EnumWindows(FindMainWindow, (LPARAM)&search);
        program->window = search.found;
        if (!program->window)
            Sleep(50);
    }
    if (program->window) {
        SetForegroundWindow(program->window);
        Settle(*program);
    }
    return program->window != NULL;
}

int WaitForExit(RunningProgram* program, DWORD milliseconds)
{
    if (!program->process.hProcess)
        return -1;
    if (WaitForSingleObject(program->process.hProcess, milliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(program->process.hProcess, &code);
    CloseHandle(program->process.hProcess);
    CloseHandle(program->process.hThread);
    program->process = PROCESS_INFORMATION();
    program->window = NULL;
    return (int)code;
}

void KillProgram(RunningProgram* program)
{
    if (!program->process.hProcess)
        return;
    TerminateProcess(program->process.hProcess, 99);
    WaitForExit(program, 5000);
}

void PressKey(WORD key, bool control, bool shift)
{
    if (control)
        SendKey(VK_CONTROL, false);
    if (shift)
        SendKey(VK_SHIFT, false);
    SendKey(key, false);
    SendKey(key, true);
    if (shift)
        SendKey(VK_SHIFT, true);
    if (control)
        SendKey(VK_CONTROL, true);
    Sleep(50);
}

void ClickScreen(int x, int y)
{
    SendMouse(x, y, 0);
    SendMouse(x, y, MOUSEEVENTF_LEFTDOWN);
    SendMouse(x, y, MOUSEEVENTF_LEFTUP);
}

void DragScreen(int fromX, int fromY, int toX, int toY)
{
    SendMouse(fromX, fromY, 0);
    SendMouse(fromX, fromY, MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 8; step++)
        SendMouse(fromX + (toX - fromX) * step / 8, fromY + (toY - fromY) * step / 8, 0);
    SendMouse(toX, toY, MOUSEEVENTF_LEFTUP);
}

void PressScreen(int x, int y)
{
    SendMouse(x, y, 0);
    SendMouse(x, y, MOUSEEVENTF_LEFTDOWN);
}

void MoveScreen(int x, int y)
{
    SendMouse(x, y, 0);
}

void ReleaseScreen(int x, int y)
{
    SendMouse(x, y, MOUSEEVENTF_LEFTUP);
}

POINT ControlPoint(HWND window, int controlId, int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(GetDlgItem(window, controlId), &point);
    return point;
}

void Settle(const RunningProgram& program)
{
    // Round trips through the program's queue: when a sent message comes back, everything
    // posted before it has been handled.
    for (int i = 0; i < 3; i++) {
        DWORD_PTR result;
        SendMessageTimeoutA(program.window, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
        Sleep(30);
    }
}

void RunningProgramTest::SetUp()
{
    DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
    folder = PrepareProgramFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(StartProgram(folder, &program)) << "no window titled \"Tintwell 3.0\"";
}
