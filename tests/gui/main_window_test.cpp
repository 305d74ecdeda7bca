// The main window's frame: caption, menu, accelerators, general commands, closing.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "app/main_dialog.h"
#include "color/color_slots.h"
#include "res/resource.h"

namespace {

struct MenuRow {
    int depth;
    const char* text;  // as in the resource; a separator is ""
    int id;            // 0 for a submenu or a separator
};

const MenuRow ExpectedMenu[] = {
    {0, "&File", 0},
    {1, "&New Preset...\tCtrl+N", 32793},
    {1, "&Reload Preset...\tCtrl+O", 32800},
    {1, "&Import Palette...", IDM_IMPORT_PALETTE},
    {1, "&Save Preset\tCtrl+S", 32795},
    {1, "&Export Preset...", IDM_EXPORT_PRESET},
    {1, "", 0},
    {1, "&Rename Preset...", 32801},
    {1, "&Delete Preset...\tCtrl+Del", 32794},
    {1, "", 0},
    {1, "&New Color\tCtrl+Shift+N", 32796},
    {1, "&Delete Color\tDel", 32797},
    {1, "", 0},
    {1, "&Exit", 1},
    {0, "&Edit", 0},
    {1, "Copy &Hex\tEnter", 32792},
    {1, "", 0},
    {1, "Copy as &RGB", IDM_COPY_AS_RGB},
    {1, "Copy as HS&L", IDM_COPY_AS_HSL},
    {1, "Copy as &Decimal", IDM_COPY_AS_DECIMAL},
    {0, "&Color", 0},
    {1, "&Common", 0},
    {2, "&Red", 32778},
    {2, "&Orange", 32783},
    {2, "&Yellow", 32779},
    {2, "&Yellow-Green", 32790},
    {2, "&Green", 32780},
    {2, "&Teal", 32788},
    {2, "&Blue", 32781},
    {2, "&Dark Blue", 32791},
    {2, "&Magenta", 32789},
    {2, "&Purple", 32782},
    {2, "&White", 32785},
    {2, "&Light Gray", 32787},
    {2, "&Gray", 32786},
    {2, "&Black", 32784},
    {1, "&Manipulate", 0},
    {2, "&Invert\tF2", 32772},
    {2, "", 0},
    {2, "&Brighter\tF3", 32773},
    {2, "&Darker\tShift+F3", 32774},
    {2, "", 0},
    {2, "&More Contrast\tF4", 32775},
    {2, "&Less Contrast\tShift+F4", 32776},
    {0, "&Options", 0},
    {1, "&Link Scrollbars\tCtrl+L", 32805},
    {1, "&New Color on Screen Color Pick", 32806},
    {0, "&Help", 0},
    {1, "&Contents\tF1", 32803},
    {1, "&About Tintwell...", 32807},
};

void ReadMenu(HMENU menu, int depth, std::vector<MenuRow>* rows, std::vector<std::string>* texts)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        char text[128] = "";
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_STATE;
        info.dwTypeData = text;
        info.cch = sizeof text;
        ASSERT_TRUE(GetMenuItemInfoA(menu, i, TRUE, &info));
        texts->push_back(info.fType & MFT_SEPARATOR ? "" : text);
        rows->push_back({depth, NULL, info.hSubMenu ? 0 : (int)info.wID});
        EXPECT_EQ(0u, info.fState & MFS_CHECKED) << text;
        if (info.hSubMenu)
            ReadMenu(info.hSubMenu, depth + 1, rows, texts);
    }
}

struct AcceleratorRow {
    BYTE flags;
    WORD key;
    WORD command;
};

const AcceleratorRow ExpectedAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'L', 32805},
    {FVIRTKEY | FCONTROL, 'N', 32793},
    {FVIRTKEY | FCONTROL | FSHIFT, 'N', 32796},
    {FVIRTKEY | FCONTROL, 'O', 32800},
    {FVIRTKEY | FCONTROL, 'S', 32795},
    {FVIRTKEY, VK_DELETE, 32797},
    {FVIRTKEY | FCONTROL, VK_DELETE, 32794},
    {FVIRTKEY, VK_F2, 32772},
    {FVIRTKEY, VK_F3, 32773},
    {FVIRTKEY | FSHIFT, VK_F3, 32774},
    {FVIRTKEY, VK_F4, 32775},
    {FVIRTKEY | FSHIFT, VK_F4, 32776},
    {FVIRTKEY | FSHIFT, VK_F4, 32776},
    {FVIRTKEY, VK_RETURN, 32792},
};

bool IsTopmost()
{
    return (GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

} // namespace

TEST_F(MainWindowTest, CaptionComesFromTheVersionResource)
{
    EXPECT_EQ("Tintwell 3.0", WindowTextOf(MainWindow));
    EXPECT_STREQ("Tintwell 3.0", MainCaption);
    EXPECT_TRUE(IsWindowVisible(MainWindow));
}

TEST_F(MainWindowTest, MenuHasEveryItemWithItsTextAndId)
{
    std::vector<MenuRow> rows;
    std::vector<std::string> texts;
    ReadMenu(GetMenu(MainWindow), 0, &rows, &texts);
    ASSERT_EQ(sizeof ExpectedMenu / sizeof ExpectedMenu[0], rows.size());
    for (size_t i = 0; i < rows.size(); i++) {
        EXPECT_EQ(ExpectedMenu[i].depth, rows[i].depth) << "row " << i;
        EXPECT_EQ(ExpectedMenu[i].text, texts[i]) << "row " << i;
        if (ExpectedMenu[i].id) {
            EXPECT_EQ(ExpectedMenu[i].id, rows[i].id) << "row " << i;
        }
    }
}

TEST_F(MainWindowTest, AcceleratorTableHasFourteenEntries)
{
    HACCEL table = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ASSERT_TRUE(table != NULL);
    ACCEL entries[32];
    int count = CopyAcceleratorTableA(table, entries, 32);
    ASSERT_EQ(14, count);
    for (int i = 0; i < count; i++) {
        EXPECT_EQ(ExpectedAccelerators[i].flags, entries[i].fVirt & ~0x80) << "entry " << i;
        EXPECT_EQ(ExpectedAccelerators[i].key, entries[i].key) << "entry " << i;
        EXPECT_EQ(ExpectedAccelerators[i].command, entries[i].cmd) << "entry " << i;
    }
    DestroyAcceleratorTable(table);
}

TEST_F(MainWindowTest, CopyHexPutsExactlySevenCharactersOnTheClipboard)
{
    Command(IDM_COPY_HEX);
    std::string text;
    ASSERT_TRUE(ReadClipboardText(&text));
    EXPECT_EQ("#000000", text);

    Command(IDM_RED);
    Command(IDM_COPY_HEX);
    ASSERT_TRUE(ReadClipboardText(&text));
    EXPECT_EQ("#FF0000", text);
}

TEST_F(MainWindowTest, PinTogglesTopmostAndTheSetProperty)
{
    HWND pin = Item(IDC_PIN);
    EXPECT_FALSE(IsTopmost());
    EXPECT_TRUE(GetPropA(pin, "SET") == NULL);

    Command(IDC_PIN, BN_CLICKED);
    EXPECT_TRUE(IsTopmost());
    EXPECT_EQ((HANDLE)1, GetPropA(pin, "SET"));

    Command(IDC_PIN, BN_CLICKED);
    EXPECT_FALSE(IsTopmost());
    EXPECT_TRUE(GetPropA(pin, "SET") == NULL);
}

TEST_F(MainWindowTest, EveryNotificationIsAnsweredTrue)
{
    const int senders[] = {IDC_GRADIENT, IDC_CURRENT_COLOR, 4242};
    for (int sender : senders) {
        NMHDR header = {Item(sender), (UINT_PTR)sender, (UINT)NM_CLICK};
        EXPECT_EQ(TRUE, MainDlgProc(MainWindow, WM_NOTIFY, sender, (LPARAM)&header)) << sender;
    }
    EXPECT_EQ(0x000000u, GetSlotColor(IDC_CURRENT_COLOR));
}

TEST_F(MainWindowTest, ExitAndEscapeCloseTheWindowAndPostQuitZero)
{
    const int commands[] = {IDM_EXIT, IDCANCEL};
    for (int command : commands) {
        Restart();
        HWND window = MainWindow;
        Command(command);
        EXPECT_FALSE(IsWindow(window)) << command;
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << command;
        EXPECT_EQ(0u, msg.wParam) << command;
    }
}
