// The main window's frame: caption, menu, accelerators, general commands, closing.
#include "tests/gui/fixture.h"

#include <functional>

#include "app/app_state.h"
#include "app/main_dialog.h"
#include "app/startup.h"
#include "color/color_slots.h"
#include "presets/preset_store.h"
#include "res/resource.h"
#include "tests/support/presets_helpers.h"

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

void EmptyTheClipboard()
{
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    CloseClipboard();
}

// Posts a key press to a window and runs the program's own message loop until the quit
// message posted after it.
int RunLoopWithKey(HWND target, WORD key, bool control, HACCEL accelerators)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    PostQuitMessage(7);
    int result = RunMessageLoop(accelerators);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    return result;
}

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

// Under Wine the help viewer runs on the program's own thread, so its keys pass through our
// loop: they must stay its own. The same keys in any control of the main window are shortcuts.
TEST_F(MainWindowTest, ShortcutKeysActOnlyInTheMainWindow)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    Restart();
    SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
    Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
    Command(IDM_INVERT);
    Command(IDM_INVERT);
    ASSERT_EQ(0x332211u, GetSlotColor(IDC_CURRENT_COLOR));
    ASSERT_TRUE(Presets.modified);  // so that Save Preset is enabled
    EmptyTheClipboard();
    HACCEL accelerators = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ASSERT_TRUE(accelerators != NULL);

    struct {
        WORD key;
        bool control;
        std::function<bool()> acted;
    } rows[] = {
        {VK_RETURN, false, [] {
             std::string text;
             return ReadClipboardText(&text) && text == "#112233";
         }},
        {'S', true, [] { return !Presets.modified; }},
        {VK_F2, false, [] { return GetSlotColor(IDC_CURRENT_COLOR) == 0xCCDDEEu; }},
        {VK_DELETE, false, [] { return CurrentPreset().colors.size() == 1; }},
    };
    const size_t count = sizeof rows / sizeof rows[0];

    HWND other = CreateWindowExA(0, "STATIC", "Other window", WS_POPUP | WS_VISIBLE, 10, 10, 100, 60, NULL, NULL,
                                 GetModuleHandleA(NULL), NULL);
    ASSERT_TRUE(other != NULL);
    for (size_t i = 0; i < count; i++) {
        EXPECT_EQ(7, RunLoopWithKey(other, rows[i].key, rows[i].control, accelerators)) << "row " << i;
        EXPECT_FALSE(rows[i].acted()) << "row " << i;
    }
    DestroyWindow(other);

    for (size_t i = 0; i < count; i++) {
        EXPECT_EQ(7, RunLoopWithKey(Item(IDC_HEX_FIELD), rows[i].key, rows[i].control, accelerators))
            << "row " << i;
        EXPECT_TRUE(rows[i].acted()) << "row " << i;
    }
    DestroyAcceleratorTable(accelerators);
}

// The About box has no owner, so nothing keeps it above a main window that is on top: it
// goes on top itself then, and only then.
TEST_F(MainWindowTest, AboutBoxIsOnTopWhenTheMainWindowIs)
{
    const bool pinned[] = {false, true};
    for (size_t i = 0; i < sizeof pinned / sizeof pinned[0]; i++) {
        if (pinned[i])
            Command(IDC_PIN, BN_CLICKED);
        ASSERT_EQ(pinned[i], IsTopmost()) << "row " << i;
        bool aboutOnTop = !pinned[i];
        HWND owner = (HWND)1;
        boxes.Handle([&](HWND dialog) {
            aboutOnTop = (GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            owner = GetWindow(dialog, GW_OWNER);
            ClickDialogButton(dialog, IDOK);
        });
        Command(IDM_ABOUT);
        ASSERT_EQ(1u + i, boxes.seen.size()) << "row " << i;
        EXPECT_EQ("About Tintwell", boxes.seen.back().title) << "row " << i;
        EXPECT_EQ(pinned[i], aboutOnTop) << "row " << i;
        EXPECT_TRUE(owner == NULL) << "row " << i;
    }
}

// Log-off asks the close request's question, and only Cancel (or staying after a save that
// failed) keeps the session from ending. The window stays until the session really ends.
TEST_F(MainWindowTest, LogOffAsksToSaveUnsavedPresets)
{
    const char Presets2[] = ":A\r\n 110000  120000\r\n\r\n";
    const char Edited[] = ":A\r\n EEFFFF  120000\r\n\r\n";
    const char SaveQuestion[] = "The presets have been modified. Would you like to save changes?";
    const char EndAnyway[] = "The presets could not be saved. Close anyway and lose the unsaved changes?";
    const std::string folderAtTemporaryPath = PresetsPath() + ".tmp";
    const std::string failure = TemporaryFailureText(PresetsPath(), ERROR_ACCESS_DENIED);
    struct {
        bool edited;
        bool saveFails;
        std::vector<int> answers;
        std::vector<std::string> texts;
        LRESULT result;
        const char* file;
    } rows[] = {
        {false, false, {}, {}, TRUE, Presets2},
        {true, false, {IDYES}, {SaveQuestion}, TRUE, Edited},
        {true, false, {IDNO}, {SaveQuestion}, TRUE, Presets2},
        {true, false, {IDCANCEL}, {SaveQuestion}, FALSE, Presets2},
        {true, true, {IDYES, IDOK, IDYES}, {SaveQuestion, failure, EndAnyway}, TRUE, Presets2},
        {true, true, {IDYES, IDOK, IDNO}, {SaveQuestion, failure, EndAnyway}, FALSE, Presets2},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        WritePresetsFile(Presets2);
        Restart();
        if (rows[i].edited) {
            SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
            Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
            Command(IDM_INVERT);
            ASSERT_TRUE(Presets.modified) << "row " << i;
        }
        if (rows[i].saveFails) {
            ASSERT_TRUE(CreateDirectoryA(folderAtTemporaryPath.c_str(), NULL)) << "row " << i;
        }
        boxes.seen.clear();
        for (int answer : rows[i].answers)
            AnswerMessageBox(boxes, answer);

        EXPECT_EQ(rows[i].result, SendMessageA(MainWindow, WM_QUERYENDSESSION, 0, 0)) << "row " << i;
        RemoveDirectoryA(folderAtTemporaryPath.c_str());
        std::vector<std::string> texts;
        for (const SeenBox& box : boxes.seen)
            texts.push_back(box.text);
        EXPECT_EQ(rows[i].texts, texts) << "row " << i;
        EXPECT_EQ(rows[i].file, PresetsFileBytes()) << "row " << i;
        EXPECT_EQ(rows[i].file != std::string(Edited) && rows[i].edited, Presets.modified) << "row " << i;
        EXPECT_TRUE(IsWindow(MainWindow)) << "row " << i;
    }
}
