// View settings in the registry: what a first run writes, and how stored values come back.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "app/view_settings.h"
#include "res/resource.h"

namespace {

const char MainWindowKey[] = "Software\\Quillbrook\\Tintwell\\View\\Main Window";
const char OptionsKey[] = "Software\\Quillbrook\\Tintwell\\View\\Options";

bool ReadValue(const char* keyPath, const char* name, DWORD* type, std::string* data)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char buffer[256];
    DWORD size = sizeof buffer;
    bool ok = RegQueryValueExA(key, name, NULL, type, (BYTE*)buffer, &size) == ERROR_SUCCESS;
    if (ok)
        data->assign(buffer, size);
    RegCloseKey(key);
    return ok;
}

DWORD ReadDword(const char* keyPath, const char* name)
{
    DWORD type = 0;
    std::string data;
    EXPECT_TRUE(ReadValue(keyPath, name, &type, &data)) << name;
    EXPECT_EQ((DWORD)REG_DWORD, type) << name;
    EXPECT_EQ(4u, data.size()) << name;
    DWORD value = 0;
    if (data.size() == 4)
        memcpy(&value, data.data(), 4);
    return value;
}

void WriteValue(const char* keyPath, const char* name, DWORD type, const void* data, DWORD size)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key, name, 0, type, (const BYTE*)data, size));
    RegCloseKey(key);
}

void WriteDword(const char* keyPath, const char* name, DWORD value)
{
    WriteValue(keyPath, name, REG_DWORD, &value, sizeof value);
}

bool MenuChecked(int id)
{
    return (GetMenuState(GetMenu(MainWindow), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool IsTopmost()
{
    return (GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Hovers over a toolbar button until its tooltip shows, as the mouse would.
bool ShowToolbarTooltip(HWND toolbar, int index)
{
    HWND tip = (HWND)SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0);
    RECT button;
    if (!tip || !SendMessageA(toolbar, TB_GETITEMRECT, index, (LPARAM)&button))
        return false;
    POINT at = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    POINT screen = at;
    ClientToScreen(toolbar, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(toolbar, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    for (DWORD end = GetTickCount() + 5000; GetTickCount() < end && !IsWindowVisible(tip);) {
        FlushEvents();
        Sleep(20);
    }
    return IsWindowVisible(tip) != 0;
}

class ViewSettingsTest : public MainWindowTest {};

} // namespace

TEST_F(ViewSettingsTest, FirstRunStartsWithDefaultsAndWritesEveryValueAtExit)
{
    EXPECT_FALSE(IsTopmost());
    EXPECT_FALSE(MenuChecked(IDM_LINK_SCROLLBARS));
    EXPECT_FALSE(MenuChecked(IDM_NEW_COLOR_ON_PICK));
    EXPECT_EQ(0u, LinkScrollbars);
    EXPECT_EQ(0u, NewColorScreenPick);
    HKEY key;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key));

    CloseProgram();
    DWORD type = 0;
    std::string placement;
    ASSERT_TRUE(ReadValue(MainWindowKey, "WindowPlacement", &type, &placement));
    EXPECT_EQ((DWORD)REG_BINARY, type);
    EXPECT_EQ(44u, placement.size());
    EXPECT_EQ(44u, *(const UINT*)placement.data());
    EXPECT_EQ(0u, ReadDword(MainWindowKey, "AlwaysOnTop"));
    EXPECT_EQ(0u, ReadDword(OptionsKey, "LinkScrollbars"));
    EXPECT_EQ(0u, ReadDword(OptionsKey, "NewColorScreenPick"));
}

TEST_F(ViewSettingsTest, OnlyAStoredOneMakesTheWindowTopmost)
{
    struct {
        DWORD stored;
        bool topmost;
        DWORD writtenBack;
    } rows[] = {{1, true, 1}, {2, false, 0}, {0, false, 0}};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        CloseProgram();
        DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKey);
        WriteDword(MainWindowKey, "AlwaysOnTop", rows[i].stored);
        StartProgram();
        EXPECT_EQ(rows[i].topmost, IsTopmost()) << "row " << i;
        EXPECT_EQ(rows[i].topmost, GetPropA(Item(IDC_PIN), "SET") != NULL) << "row " << i;
        CloseProgram();
        EXPECT_EQ(rows[i].writtenBack, ReadDword(MainWindowKey, "AlwaysOnTop")) << "row " << i;
    }
}

TEST_F(ViewSettingsTest, OptionValuesAreKeptAsStoredUntilToggled)
{
    CloseProgram();
    WriteDword(OptionsKey, "LinkScrollbars", 5);
    WriteDword(OptionsKey, "NewColorScreenPick", 7);
    StartProgram();
    EXPECT_TRUE(MenuChecked(IDM_LINK_SCROLLBARS));
    EXPECT_TRUE(MenuChecked(IDM_NEW_COLOR_ON_PICK));
    EXPECT_EQ(5u, LinkScrollbars);
    Command(IDM_NEW_COLOR_ON_PICK);
    EXPECT_FALSE(MenuChecked(IDM_NEW_COLOR_ON_PICK));
    CloseProgram();
    EXPECT_EQ(5u, ReadDword(OptionsKey, "LinkScrollbars"));
    EXPECT_EQ(0u, ReadDword(OptionsKey, "NewColorScreenPick"));
}

TEST_F(ViewSettingsTest, TogglingTwiceRestoresOptionAndCheckMark)
{
    const int commands[] = {IDM_LINK_SCROLLBARS, IDM_NEW_COLOR_ON_PICK};
    for (int command : commands) {
        Command(command);
        EXPECT_TRUE(MenuChecked(command)) << command;
        Command(command);
        EXPECT_FALSE(MenuChecked(command)) << command;
    }
    EXPECT_EQ(0u, LinkScrollbars);
    EXPECT_EQ(0u, NewColorScreenPick);
}

TEST_F(ViewSettingsTest, StoredPlacementComesBackIncludingMinimised)
{
    CloseProgram();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMINIMIZED;
    placement.rcNormalPosition = {100, 120, 100 + 300, 120 + 260};
    WriteValue(MainWindowKey, "WindowPlacement", REG_BINARY, &placement, sizeof placement);
    StartProgram();
    EXPECT_TRUE(IsIconic(MainWindow));
    WINDOWPLACEMENT now = {};
    now.length = sizeof now;
    ASSERT_TRUE(GetWindowPlacement(MainWindow, &now));
    EXPECT_EQ(100, now.rcNormalPosition.left);
    EXPECT_EQ(120, now.rcNormalPosition.top);

    ShowWindow(MainWindow, SW_RESTORE);
    RECT window;
    GetWindowRect(MainWindow, &window);
    EXPECT_EQ(100, window.left);
    EXPECT_EQ(120, window.top);
}

TEST_F(ViewSettingsTest, ValuesOfTheWrongSizeKeepTheDefaults)
{
    CloseProgram();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMINIMIZED;
    placement.rcNormalPosition = {10, 10, 300, 260};
    WriteValue(MainWindowKey, "WindowPlacement", REG_BINARY, &placement, 40);  // too short
    const BYTE eightBytes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    WriteValue(MainWindowKey, "AlwaysOnTop", REG_BINARY, eightBytes, 8);       // too long
    WriteValue(OptionsKey, "LinkScrollbars", REG_BINARY, eightBytes, 8);
    const BYTE oneByte[1] = {3};
    WriteValue(OptionsKey, "NewColorScreenPick", REG_BINARY, oneByte, 1);     // short fills the low byte
    StartProgram();
    EXPECT_FALSE(IsIconic(MainWindow));
    EXPECT_FALSE(IsTopmost());
    EXPECT_EQ(0u, LinkScrollbars);
    EXPECT_FALSE(MenuChecked(IDM_LINK_SCROLLBARS));
    EXPECT_EQ(3u, NewColorScreenPick);
    EXPECT_TRUE(MenuChecked(IDM_NEW_COLOR_ON_PICK));
}

// The toolbar's tooltip is an owned popup that lies above the window once shown; under Wine
// that used to keep the pin from making the window topmost while it claimed it had.
TEST_F(ViewSettingsTest, PinAfterATooltipMakesTheWindowTopmostAndStoresWhatItIs)
{
    HWND pin = Item(IDC_PIN);
    ASSERT_TRUE(ShowToolbarTooltip(Item(IDC_TOOLBAR), 1));
    const bool pinned[] = {true, false, true};
    for (size_t i = 0; i < sizeof pinned / sizeof pinned[0]; i++) {
        Command(IDC_PIN, BN_CLICKED);
        EXPECT_EQ(pinned[i], IsTopmost()) << "click " << i;
        EXPECT_EQ(pinned[i], GetPropA(pin, "SET") != NULL) << "click " << i;
    }
    CloseProgram();
    EXPECT_EQ(1u, ReadDword(MainWindowKey, "AlwaysOnTop"));

    StartProgram();
    EXPECT_TRUE(IsTopmost());
    ASSERT_TRUE(ShowToolbarTooltip(Item(IDC_TOOLBAR), 0));
    Command(IDC_PIN, BN_CLICKED);
    EXPECT_FALSE(IsTopmost());
    EXPECT_TRUE(GetPropA(Item(IDC_PIN), "SET") == NULL);
    CloseProgram();
    EXPECT_EQ(0u, ReadDword(MainWindowKey, "AlwaysOnTop"));
}

namespace {
WNDPROC MainProcBeforeHold = NULL;

// Keeps the window where it is in the z-order, whatever it is asked.
LRESULT CALLBACK HoldZOrder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING)
        ((WINDOWPOS*)lParam)->flags |= SWP_NOZORDER;
    return CallWindowProcA(MainProcBeforeHold, window, message, wParam, lParam);
}
} // namespace

// Whatever keeps the window from going on top, the pin does not claim it, and the next start
// does not come up topmost.
TEST_F(ViewSettingsTest, PinShowsAndStoresTheRealStateWhenTheWindowCannotGoOnTop)
{
    MainProcBeforeHold = (WNDPROC)SetWindowLongPtrA(MainWindow, GWLP_WNDPROC, (LONG_PTR)HoldZOrder);
    Command(IDC_PIN, BN_CLICKED);
    EXPECT_FALSE(IsTopmost());
    EXPECT_TRUE(GetPropA(Item(IDC_PIN), "SET") == NULL);
    CloseProgram();
    EXPECT_EQ(0u, ReadDword(MainWindowKey, "AlwaysOnTop"));
}

// At the end of a session the process may go without the window being destroyed, so the
// settings are written then; a destruction that still follows does not write them again.
TEST_F(ViewSettingsTest, EndOfSessionWritesTheSettingsOnce)
{
    HKEY key;
    SendMessageA(MainWindow, WM_ENDSESSION, FALSE, 0);  // the session goes on
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key));

    Command(IDM_LINK_SCROLLBARS);
    Command(IDC_PIN, BN_CLICKED);
    SendMessageA(MainWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(1u, ReadDword(MainWindowKey, "AlwaysOnTop"));
    EXPECT_EQ(1u, ReadDword(OptionsKey, "LinkScrollbars"));
    EXPECT_EQ(0u, ReadDword(OptionsKey, "NewColorScreenPick"));
    DWORD type = 0;
    std::string placement;
    EXPECT_TRUE(ReadValue(MainWindowKey, "WindowPlacement", &type, &placement));
    EXPECT_EQ(44u, placement.size());

    Command(IDM_LINK_SCROLLBARS);
    Command(IDC_PIN, BN_CLICKED);
    Command(IDM_NEW_COLOR_ON_PICK);
    CloseProgram();
    EXPECT_EQ(1u, ReadDword(MainWindowKey, "AlwaysOnTop"));
    EXPECT_EQ(1u, ReadDword(OptionsKey, "LinkScrollbars"));
    EXPECT_EQ(0u, ReadDword(OptionsKey, "NewColorScreenPick"));

    // The next run writes at its own end again.
    StartProgram();
    Command(IDM_NEW_COLOR_ON_PICK);
    CloseProgram();
    EXPECT_EQ(1u, ReadDword(OptionsKey, "NewColorScreenPick"));
}
