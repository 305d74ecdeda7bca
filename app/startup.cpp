#include "app/startup.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/main_dialog.h"
#include "color/color_slots.h"
#include "controls/controls.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

// "Tintwell" plus " major.minor" of the product version of our own executable.
void BuildCaption()
{
    std::strcpy(MainCaption, "Tintwell");

    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(NULL, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return;
    std::vector<char> block(size);
    VS_FIXEDFILEINFO* info = NULL;
    UINT infoSize = 0;
    if (GetFileVersionInfoA(path, 0, size, block.data()) &&
        VerQueryValueA(block.data(), "\\", (void**)&info, &infoSize) && info) {
        char version[32];
        std::snprintf(version, sizeof version, " %u.%u", (unsigned)HIWORD(info->dwProductVersionMS),
                      (unsigned)LOWORD(info->dwProductVersionMS));
        std::strcat(MainCaption, version);
    }
}

struct ControlClass {
    const char* name;
    WNDPROC procedure;
    LPCSTR cursor;
};

const ControlClass ControlClasses[] = {
    {"TWL_Color", ColorSwatchProc, IDC_ARROW},
    {"TWL_ScreenPicker", ScreenPickerProc, IDC_ARROW},
    {"TWL_Gradient", GradientProc, IDC_CROSS},
    {MagnifierClass, MagnifierProc, IDC_ARROW},
};

} // namespace

int RegisterControlClasses()
{
    for (const ControlClass& control : ControlClasses) {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = control.procedure;
        windowClass.hInstance = AppInstance;
        windowClass.hCursor = LoadCursorA(NULL, control.cursor);
        windowClass.lpszClassName = control.name;
        if (!RegisterClassA(&windowClass))
            return 0;
    }
    return 1;
}

void InitProgram(HINSTANCE instance)
{
    BuildCaption();
    MainWindow = NULL;
    AppInstance = instance;
    ToolbarImageList = NULL;
    ResetColorSlots();
    ResetPresetStore();
    LoadPresets();

    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterControlClasses();
}

int CreateMainWindow()
{
    MainWindow = CreateDialogParamA(AppInstance, MAKEINTRESOURCEA(IDD_MAIN), NULL, MainDlgProc, 0);
    if (!MainWindow)
        return 0;
    ShowWindow(MainWindow, SW_SHOW);
    UpdateWindow(MainWindow);
    return 1;
}

int RunMessageLoop(HACCEL accelerators)
{
    MSG msg;
    for (;;) {
        BOOL result = GetMessageA(&msg, NULL, 0, 0);
        if (result == 0)
            break;
        if (result == -1)
            continue;
        if (!IsWindow(MainWindow)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        // During a pick its keys (Escape above all, which the dialog manager would turn into
        // a close) and the wheel go to the picker first.
        if (PickerTakesMessage(&msg))
            continue;
        // Shortcuts belong to the main window alone: other windows of this thread (the help
        // viewer runs here under Wine) keep their keys.
        bool forMainWindow = msg.hwnd == MainWindow || IsChild(MainWindow, msg.hwnd);
        if (forMainWindow && TranslateAcceleratorA(MainWindow, accelerators, &msg))
            continue;
        if (IsDialogMessageA(MainWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
