// The real program on scaled screens of 120, 144, 192 and 288 DPI. tests/e2e/run-scaled.sh
// runs these in a prefix of their own per DPI; in the ordinary 96-DPI run they are skipped.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/picking_helpers.h"
#include "tests/support/win_helpers.h"

namespace {

int PrefixDpi()
{
    DWORD dpi = 96, size = sizeof dpi;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        if (RegQueryValueExA(key, "LogPixels", NULL, NULL, (BYTE*)&dpi, &size) != ERROR_SUCCESS)
            dpi = 96;
        RegCloseKey(key);
    }
    return (int)dpi;
}

// This test program sees physical pixels too, like the program under test.
void BecomeDpiAware()
{
    typedef BOOL(WINAPI * SetProcessDpiAwareFunction)();
    SetProcessDpiAwareFunction setAware =
        (SetProcessDpiAwareFunction)GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware");
    if (setAware)
        setAware();
}

COLORREF ScreenPixel(HWND window, int id, int x, int y)
{
    POINT at = ControlPoint(window, id, x, y);
    COLORREF pixel = CLR_INVALID;
    for (int i = 0; i < 20; i++) {  // the screen shows the program's painting once it is idle
        HDC screen = GetDC(NULL);
        pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(NULL, screen);
        if (pixel != CLR_INVALID)
            break;
        Sleep(50);
    }
    return pixel;
}

const int Controls[] = {IDC_PRESET_COMBO, IDC_TOOLBAR,   IDC_PIN,         IDC_GRADIENT_START, IDC_GRADIENT,
                        IDC_GRADIENT_FINISH, IDC_RED_BAR, IDC_RED_FIELD,  IDC_GREEN_BAR,      IDC_GREEN_FIELD,
                        IDC_BLUE_BAR,     IDC_BLUE_FIELD, IDC_SCREEN_PICKER, IDC_CURRENT_COLOR, IDC_HEX_FIELD,
                        IDC_PRESET_COLORS};


// Which drawing of a picture shows, the 96-DPI one or the one drawn for 150 %, and how many
// times as large.
struct Drawing {
    bool large;
    int scale;
};

// What each screen must show: the least size of the client area (the dialog is 184 x 135
// dialog units, under 2 pixels each at 96 DPI), how many times as thick the swatch frames are,
// and how the pin's, the toolbar's and the eyedropper's pictures are drawn. The pictures grow
// only as far as their buttons hold them: at 144 and 192 DPI the dialog font here makes the pin
// 41 x 30 pixels, too low for twice its 16 x 15 art inside the edges, and the toolbar too
// narrow for seven buttons twice as large, so their drawings for 150 % show there, while the
// eyedropper's button holds its 96-DPI art twice as large, which is larger still. At 120 DPI
// only the eyedropper's button holds its drawing for 150 %.
struct ScaledScreen {
    int dpi;
    int minWidth, minHeight;
    int frame;
    Drawing pin, toolbar, eyedropper;
};

const ScaledScreen Screens[] = {
    {120, 184 * 17 / 10, 135 * 18 / 10, 1, {false, 1}, {false, 1}, {true, 1}},
    {144, 184 * 22 / 10, 135 * 21 / 10, 2, {true, 1}, {true, 1}, {false, 2}},
    {192, 184 * 22 / 10, 135 * 21 / 10, 2, {true, 1}, {true, 1}, {false, 2}},
    {288, 184 * 45 / 10, 135 * 45 / 10, 3, {true, 2}, {true, 2}, {true, 2}},
};

// Pixels of a rectangle of the screen, row by row.
struct Shot {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

Shot ReadPixels(HDC source, int left, int top, int width, int height)
{
    Shot shot;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HBITMAP surface = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HDC memory = CreateCompatibleDC(source);
    if (surface && memory) {
        HGDIOBJ old = SelectObject(memory, surface);
        BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
        GdiFlush();
        SelectObject(memory, old);
        shot.width = width;
        shot.height = height;
        for (int i = 0; i < width * height; i++) {
            DWORD bgr = ((const DWORD*)bits)[i];
            shot.pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
        }
    }
    if (memory)
        DeleteDC(memory);
    if (surface)
        DeleteObject(surface);
    return shot;
}

// A control's client area as the screen shows it, once the program has painted it.
Shot ControlShot(const RunningProgram& program, int id)
{
    HWND control = GetDlgItem(program.window, id);
    RECT client;
    GetClientRect(control, &client);
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    Settle(program);
    Sleep(100);
    HDC screen = GetDC(NULL);
    Shot shot = ReadPixels(screen, origin.x, origin.y, client.right, client.bottom);
    ReleaseDC(NULL, screen);
    return shot;
}

// One picture of the program's own file, as it is stored: `width` columns from `left`, or
// all of it for a width of -1.
Shot ArtOf(int id, int left, int width)
{
    Shot art;
    const char* exe = std::getenv("TINTWELL_EXE");
    HMODULE module = exe ? LoadLibraryExA(exe, NULL, LOAD_LIBRARY_AS_DATAFILE) : NULL;
    HBITMAP picture = module ? LoadBitmapA(module, MAKEINTRESOURCEA(id)) : NULL;
    if (picture) {
        BITMAP info;
        GetObjectA(picture, sizeof info, &info);
        if (width < 0)
            width = info.bmWidth;
        HDC screen = GetDC(NULL);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, picture);
        art = ReadPixels(memory, left, 0, width, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight);
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(NULL, screen);
        DeleteObject(picture);
    }
    if (module)
        FreeLibrary(module);
    return art;
}

// Where the art's pixels of one colour show in the shot, each as a scale x scale block, with
// no other pixel of the art's area in that colour: the top-left corner of the art's area,
// or (-1, -1) when it shows nowhere at that scale.
POINT FindArt(const Shot& shot, const Shot& art, COLORREF color, int scale)
{
    for (int top = 0; top + art.height * scale <= shot.height; top++)
        for (int left = 0; left + art.width * scale <= shot.width; left++) {
            bool same = true;
            for (int y = 0; same && y < art.height * scale; y++)
                for (int x = 0; same && x < art.width * scale; x++)
                    same = (art.At(x / scale, y / scale) == color) == (shot.At(left + x, top + y) == color);
            if (same)
                return {left, top};
        }
    return {-1, -1};
}

// The buttons of the toolbar, read from the program's toolbar through memory of its process.
std::vector<RECT> ToolbarButtons(const RunningProgram& program)
{
    std::vector<RECT> buttons;
    HWND toolbar = GetDlgItem(program.window, IDC_TOOLBAR);
    HANDLE process = program.process.hProcess;
    void* remote = VirtualAllocEx(process, NULL, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (!remote)
        return buttons;
    int count = (int)SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        RECT rect = {};
        SendMessageA(toolbar, TB_GETITEMRECT, i, (LPARAM)remote);
        ReadProcessMemory(process, remote, &rect, sizeof rect, NULL);
        buttons.push_back(rect);
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return buttons;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

const ScaledScreen* ScreenOfPrefix()
{
    for (const ScaledScreen& screen : Screens)
        if (screen.dpi == PrefixDpi())
            return &screen;
    return NULL;
}

} // namespace

// On a scaled screen the window and its controls are laid out larger with nothing cut off,
// the swatch frames are a whole number of times as thick, the pin's, the toolbar's and the
// eyedropper's pictures show as drawn for 96 DPI or for 150 %, grown by whole numbers, inside
// their buttons, the list's cells
// fill its height, and a pick reads exactly the physical pixel under the hot spot.
TEST(ScaledScreenTest, LayoutScalesAndAPickIsExact)
{
    const ScaledScreen* row = ScreenOfPrefix();
    if (!row)
        GTEST_SKIP() << "runs at 120, 144, 192 or 288 DPI, in a prefix of tests/e2e/run-scaled.sh";
    SCOPED_TRACE(testing::Message() << row->dpi << " DPI");
    BecomeDpiAware();
    DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
    RunningProgram program;
    std::string folder = PrepareProgramFolder("Scaled");
    ASSERT_TRUE(WriteFileBytes(folder + "\\presets.txt", ":Mine\r\n 112233  445566\r\n\r\n"));
    ASSERT_TRUE(StartProgram(folder, &program));
    HWND window = program.window;

    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(client.right, row->minWidth);
    EXPECT_GE(client.bottom, row->minHeight);
    RECT area = client;
    MapWindowPoints(window, NULL, (POINT*)&area, 2);
    for (size_t i = 0; i < sizeof Controls / sizeof Controls[0]; i++) {
        RECT control;
        GetWindowRect(GetDlgItem(window, Controls[i]), &control);
        EXPECT_TRUE(Inside(control, area)) << "control " << Controls[i];
    }
    RECT list;
    GetClientRect(GetDlgItem(window, IDC_PRESET_COLORS), &list);
    EXPECT_EQ(list.bottom, (int)SendDlgItemMessageA(window, IDC_PRESET_COLORS, LB_GETITEMHEIGHT, 0, 0));

    // The active start swatch: two rings of highlight, then one of highlight text, then black;
    // the finish swatch: a sunken edge round white. Each ring is `frame` pixels wide.
    const int f = row->frame;
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT) & 0xFFFFFF, ScreenPixel(window, IDC_GRADIENT_START, 2 * f - 1, 2 * f - 1));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT) & 0xFFFFFF,
              ScreenPixel(window, IDC_GRADIENT_START, 3 * f - 1, 3 * f - 1));
    EXPECT_EQ(0x000000u, ScreenPixel(window, IDC_GRADIENT_START, 3 * f, 3 * f));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW) & 0xFFFFFF, ScreenPixel(window, IDC_GRADIENT_FINISH, f - 1, f - 1));
    EXPECT_EQ(0xFFFFFFu, ScreenPixel(window, IDC_GRADIENT_FINISH, f, f));

    // The pin's red and the eyedropper's black show as the art's, each pixel a scale x scale
    // block, inside the edges of their buttons.
    const struct {
        int control, art, largeArt;
        Drawing drawing;
        COLORREF color;
        int edge;
    } faces[] = {
        {IDC_PIN, IDB_PIN_SIDE, IDB_PIN_SIDE_LARGE, row->pin, 0x0000FF, 2},
        {IDC_SCREEN_PICKER, IDB_EYEDROPPER, IDB_EYEDROPPER_LARGE, row->eyedropper, 0x000000, 1},
    };
    for (size_t i = 0; i < sizeof faces / sizeof faces[0]; i++) {
        Shot face = ControlShot(program, faces[i].control);
        Shot art = ArtOf(faces[i].drawing.large ? faces[i].largeArt : faces[i].art, 0, -1);
        ASSERT_GT(art.width, 0) << "row " << i;
        int scale = faces[i].drawing.scale;
        POINT at = FindArt(face, art, faces[i].color, scale);
        RECT shown = {at.x, at.y, at.x + art.width * scale, at.y + art.height * scale};
        RECT inner = {faces[i].edge, faces[i].edge, face.width - faces[i].edge, face.height - faces[i].edge};
        EXPECT_TRUE(at.x >= 0 && Inside(shown, inner))
            << "row " << i << ": at " << at.x << ", " << at.y << " in " << face.width << " x " << face.height;
    }

    // The toolbar: every button inside it, and the green arrows of Reload Preset, the
    // yellow spark of New Color, drawn as the row says, inside their buttons.
    HWND toolbar = GetDlgItem(window, IDC_TOOLBAR);
    RECT bar;
    GetClientRect(toolbar, &bar);
    std::vector<RECT> buttons = ToolbarButtons(program);
    ASSERT_EQ(9u, buttons.size());
    for (size_t i = 0; i < buttons.size(); i++)
        EXPECT_TRUE(Inside(buttons[i], bar)) << "button " << i << " right " << buttons[i].right << " bottom "
                                             << buttons[i].bottom << " of " << bar.right << " x " << bar.bottom;
    Shot strip = ControlShot(program, IDC_TOOLBAR);
    const int side = row->toolbar.large ? 21 : 14;
    const int scale = row->toolbar.scale;
    const struct {
        int image, button;
        COLORREF color;
    } pictures[] = {{1, 1, 0x008000}, {5, 7, 0x00FFFF}};
    for (size_t i = 0; i < sizeof pictures / sizeof pictures[0]; i++) {
        Shot art = ArtOf(row->toolbar.large ? IDB_TOOLBAR_LARGE : IDR_TOOLBAR, pictures[i].image * side, side);
        ASSERT_EQ(side, art.height) << "row " << i;
        POINT found = FindArt(strip, art, pictures[i].color, scale);
        RECT shown = {found.x, found.y, found.x + side * scale, found.y + side * scale};
        EXPECT_TRUE(found.x >= 0 && Inside(shown, buttons[pictures[i].button]))
            << "row " << i << ": at " << found.x << ", " << found.y;
    }

    // A pick over known pixels: the exact one under the hot spot, in the magnifier and at the
    // release.
    HWND pattern = ShowPatternWindow(950, 300);
    for (int i = 0; i < 5; i++) {
        FlushEvents();
        Sleep(30);
    }
    SetForegroundWindow(window);  // as the press on the eyedropper would make it
    Settle(program);
    RECT picker;
    GetClientRect(GetDlgItem(window, IDC_SCREEN_PICKER), &picker);
    POINT from = ControlPoint(window, IDC_SCREEN_PICKER, picker.right / 2, picker.bottom / 2);
    POINT to = {950 + 20, 300 + 20};
    PressScreen(from.x, from.y);
    for (int step = 1; step <= 6; step++)
        MoveScreen(from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6);
    // Under Wine the X server's report of an earlier move can come in after a later one and put
    // the pointer back there: give the last position again once the program is idle.
    Settle(program);
    MoveScreen(to.x + 1, to.y);
    MoveScreen(to.x, to.y);
    Settle(program);
    MagnifierView view;
    for (int i = 0; i < 40 && !(view.window && view.Cell(5, 5) == PatternColor(20, 20)); i++) {
        Sleep(50);
        view = ReadMagnifier(program.process.dwProcessId);
    }
    ASSERT_TRUE(view.window != NULL);
    EXPECT_EQ(PatternColor(20, 20), view.Cell(5, 5));
    EXPECT_EQ(PatternColor(19, 21), view.Cell(4, 6));
    ReleaseScreen(to.x, to.y);
    Settle(program);
    EXPECT_EQ(HexOf(PatternColor(20, 20)), ControlText(window, IDC_HEX_FIELD));
    DestroyWindow(pattern);
    KillProgram(&program);
}
