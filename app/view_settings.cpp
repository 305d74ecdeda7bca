#include "app/view_settings.h"

#include "app/app_state.h"
#include "app/pin_button.h"
#include "res/resource.h"

DWORD LinkScrollbars = 0;
DWORD NewColorScreenPick = 0;

const char SettingsKey[] = "Software\\Quillbrook\\Tintwell";

namespace {

const char MainWindowKey[] = "View\\Main Window";
const char OptionsKey[] = "View\\Options";

struct OptionSetting {
    const char* valueName;
    DWORD* option;
    int commandId;
};

const OptionSetting Options[] = {
    {"LinkScrollbars", &LinkScrollbars, IDM_LINK_SCROLLBARS},
    {"NewColorScreenPick", &NewColorScreenPick, IDM_NEW_COLOR_ON_PICK},
};

void ShowOptionCheck(int commandId, DWORD value)
{
    HMENU options = GetSubMenu(GetMenu(MainWindow), MENU_POS_OPTIONS);
    CheckMenuItem(options, commandId, MF_BYCOMMAND | (value ? MF_CHECKED : MF_UNCHECKED));
}

// Up to four bytes fill the low bytes of a cleared value; longer data fails the read.
bool ReadDword(HKEY key, const char* name, DWORD* value)
{
    *value = 0;
    DWORD size = sizeof *value;
    return RegQueryValueExA(key, name, NULL, NULL, (BYTE*)value, &size) == ERROR_SUCCESS;
}

void WriteDword(HKEY key, const char* name, DWORD value)
{
    RegSetValueExA(key, name, 0, REG_DWORD, (const BYTE*)&value, sizeof value);
}

HKEY CreateKey(HKEY parent, const char* name)
{
    HKEY key = NULL;
    if (RegCreateKeyExA(parent, name, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &key, NULL) != ERROR_SUCCESS)
        return NULL;
    return key;
}

void LoadMainWindowSettings(HKEY base)
{
    HKEY key;
    if (RegOpenKeyExA(base, MainWindowKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    WINDOWPLACEMENT placement = {};
    DWORD size = sizeof placement;
    if (RegQueryValueExA(key, "WindowPlacement", NULL, NULL, (BYTE*)&placement, &size) == ERROR_SUCCESS &&
        size == sizeof placement)
        SetWindowPlacement(MainWindow, &placement);

    DWORD topmost;
    if (ReadDword(key, "AlwaysOnTop", &topmost) && topmost == 1) {
        HWND pin = GetDlgItem(MainWindow, IDC_PIN);
        SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(IDC_PIN, 0), (LPARAM)pin);
    }
    RegCloseKey(key);
}

void LoadOptions(HKEY base)
{
    HKEY key;
    if (RegOpenKeyExA(base, OptionsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (const OptionSetting& setting : Options) {
        DWORD value;
        if (ReadDword(key, setting.valueName, &value)) {
            *setting.option = value;
            ShowOptionCheck(setting.commandId, value);
        }
    }
    RegCloseKey(key);
}

} // namespace

int LoadViewSettings()
{
    for (const OptionSetting& setting : Options)
        *setting.option = 0;

    HKEY base;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &base) != ERROR_SUCCESS)
        return 1;
    LoadMainWindowSettings(base);
    LoadOptions(base);
    RegCloseKey(base);
    return 1;
}

int SaveViewSettings()
{
    HKEY base = CreateKey(HKEY_CURRENT_USER, SettingsKey);
    if (!base)
        return 1;

    HKEY mainWindow = CreateKey(base, MainWindowKey);
    if (mainWindow) {
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        if (GetWindowPlacement(MainWindow, &placement))
            RegSetValueExA(mainWindow, "WindowPlacement", 0, REG_BINARY, (const BYTE*)&placement, sizeof placement);
        WriteDword(mainWindow, "AlwaysOnTop", IsAlwaysOnTop() ? 1 : 0);
        RegCloseKey(mainWindow);
    }

    HKEY options = CreateKey(base, OptionsKey);
    if (options) {
        for (const OptionSetting& setting : Options)
            WriteDword(options, setting.valueName, *setting.option);
        RegCloseKey(options);
    }
    RegCloseKey(base);
    return 1;
}

void ToggleOption(int commandId)
{
    for (const OptionSetting& setting : Options) {
        if (setting.commandId == commandId) {
            *setting.option = *setting.option ? 0 : 1;
            ShowOptionCheck(commandId, *setting.option);
        }
    }
}
