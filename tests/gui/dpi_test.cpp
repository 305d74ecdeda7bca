// Scaled screens: the manifest that makes the program see physical pixels, and the relayout
// when the window moves to a monitor of another DPI.
#include "tests/gui/fixture.h"

#include <commctrl.h>

#include <string>

#include "app/app_state.h"
#include "res/resource.h"

namespace {

std::string ManifestText()
{
    HRSRC found = FindResourceA(NULL, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    HGLOBAL loaded = found ? LoadResource(NULL, found) : NULL;
    const char* text = loaded ? (const char*)LockResource(loaded) : NULL;
    return text ? std::string(text, SizeofResource(NULL, found)) : std::string();
}

} // namespace

// The manifest asks for per-monitor awareness (V2, then V1, then system-wide on systems that
// know neither), runs as the invoking user and names the supported systems.
TEST(Manifest, DeclaresDpiAwarenessTheInvokerAndTheSupportedSystems)
{
    const std::string manifest = ManifestText();
    ASSERT_FALSE(manifest.empty());
    const char* required[] = {
        ">PerMonitorV2, PerMonitor</dpiAwareness>",
        ">true/pm</dpiAware>",
        "level=\"asInvoker\"",
        "uiAccess=\"false\"",
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
    };
    for (size_t i = 0; i < sizeof required / sizeof required[0]; i++)
        EXPECT_NE(std::string::npos, manifest.find(required[i])) << "row " << i << ": " << required[i];
}

// A move to a monitor of another DPI: the window takes the suggested rectangle, and the preset
// list's cells follow its client height as at creation.
TEST_F(MainWindowTest, DpiChangeTakesTheSuggestedRectangleAndRelaysTheList)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    Restart();
    RECT before;
    GetWindowRect(MainWindow, &before);
    RECT suggested = {before.left + 30, before.top + 20, before.left + 30 + (before.right - before.left) * 3 / 2,
                      before.top + 20 + (before.bottom - before.top) * 3 / 2};
    SendMessageA(MainWindow, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144), (LPARAM)&suggested);
    FlushEvents();

    RECT after;
    GetWindowRect(MainWindow, &after);
    EXPECT_TRUE(EqualRect(&suggested, &after));
    RECT list;
    GetClientRect(Item(IDC_PRESET_COLORS), &list);
    EXPECT_EQ(list.bottom, (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETITEMHEIGHT, 0, 0));
    RECT second;
    ASSERT_NE(LB_ERR, SendMessageA(Item(IDC_PRESET_COLORS), LB_GETITEMRECT, 1, (LPARAM)&second));
    EXPECT_EQ(list.bottom - 6, second.left);
}

// A move to a monitor of another DPI makes the toolbar's pictures again for its scale; the
// buttons keep the states the presets give them, and the pictures stay whole.
TEST_F(MainWindowTest, DpiChangeRebuildsTheToolbarWithItsStates)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    Restart();
    RECT window;
    GetWindowRect(MainWindow, &window);
    SendMessageA(MainWindow, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(96, 96), (LPARAM)&window);
    FlushEvents();

    HWND toolbar = Item(IDC_TOOLBAR);
    ASSERT_EQ(9, (int)SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
    const struct {
        int id;
        bool enabled;
    } rows[] = {
        {IDM_NEW_PRESET, true},     {IDM_RELOAD_PRESET, true}, {IDM_SAVE_PRESET, false}, {IDM_RENAME_PRESET, true},
        {IDM_DELETE_PRESET, true},  {IDM_NEW_COLOR, true},     {IDM_DELETE_COLOR, false},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
        EXPECT_EQ(rows[i].enabled, (SendMessageA(toolbar, TB_GETSTATE, rows[i].id, 0) & TBSTATE_ENABLED) != 0)
            << "row " << i;
    HIMAGELIST images = (HIMAGELIST)SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0);
    ASSERT_TRUE(images != NULL);
    EXPECT_EQ(7, ImageList_GetImageCount(images));
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(14, width);
    EXPECT_EQ(14, height);
}
