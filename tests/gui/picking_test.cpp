// Precise picking with the screen picker: samples from the screen as it was at the press, and
// the magnifier that shows them enlarged.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "app/startup.h"
#include "color/color_ref.h"
#include "color/color_slots.h"
#include "controls/controls.h"
#include "presets/preset_store.h"
#include "res/resource.h"
#include "tests/support/picking_helpers.h"


namespace {

class PickingTest : public MainWindowTest {
protected:
    COLORREF Current() { return GetSlotColor(IDC_CURRENT_COLOR); }
    POINT ScreenPoint(int id, int x, int y)
    {
        POINT point = {x, y};
        ClientToScreen(Item(id), &point);
        return point;
    }
    POINT ScreenCentre(int id)
    {
        RECT rect;
        GetClientRect(Item(id), &rect);
        return ScreenPoint(id, rect.right / 2, rect.bottom / 2);
    }
    static COLORREF ScreenPixel(POINT at)
    {
        HDC screen = GetDC(NULL);
        COLORREF pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(NULL, screen);
        return pixel;
    }
    // Paints whatever is invalid, as the message loop would between two mouse messages, and
    // gives the system the idle moment in which it puts the painted windows on the screen.
    void PaintAll()
    {
        RedrawWindow(MainWindow, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(60);
        MSG msg;
        PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);
    }
    void Picker(UINT message, POINT screen, WPARAM keys)
    {
        ScreenToClient(Item(IDC_SCREEN_PICKER), &screen);
        SendMessageA(Item(IDC_SCREEN_PICKER), message, keys, MAKELPARAM(screen.x, screen.y));
        PaintAll();
    }
    void Press()
    {
        POINT start = ScreenCentre(IDC_SCREEN_PICKER);
        SetCursorPos(start.x, start.y);
        Picker(WM_LBUTTONDOWN, start, MK_LBUTTON);
    }
    void MoveTo(POINT to)
    {
        SetCursorPos(to.x, to.y);
        Picker(WM_MOUSEMOVE, to, MK_LBUTTON);
    }
    void Release()
    {
        POINT cursor;
        GetCursorPos(&cursor);
        Picker(WM_LBUTTONUP, cursor, 0);
    }
    // A key pressed while the focus is where the dialog put it, through the program's own
    // message loop, with Shift held or not.
    void Key(WORD key, bool shift = false)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        HWND focus = GetFocus() ? GetFocus() : MainWindow;
        PostMessageA(focus, WM_KEYDOWN, key, 1);
        PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
        PostQuitMessage(0);
        HACCEL accelerators = LoadAcceleratorsA(AppInstance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
        RunMessageLoop(accelerators);
        DestroyAcceleratorTable(accelerators);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        PaintAll();
    }
    static POINT Cursor()
    {
        POINT cursor;
        GetCursorPos(&cursor);
        return cursor;
    }
};

} // namespace

// A live sample sets the active end, which the gradient bar shows: read from the live screen,
// samples at one spot of the bar would drift with every repaint. The copy taken at the press
// keeps them at the colour shown there when the pick began, up to the release.
TEST_F(PickingTest, SamplesOverTheOwnGradientKeepTheColourShownAtThePress)
{
    ASSERT_TRUE(IsActiveEnd(IDC_GRADIENT_START));
    PaintAll();
    RECT bar;
    GetClientRect(Item(IDC_GRADIENT), &bar);
    const POINT spot = ScreenPoint(IDC_GRADIENT, bar.right * 6 / 10, bar.bottom / 2);
    const COLORREF shown = ScreenPixel(spot);
    ASSERT_NE(0x000000u, shown);

    Press();
    for (int i = 0; i < 5; i++) {
        MoveTo(spot);
        EXPECT_EQ(shown, Current()) << "sample " << i;
        EXPECT_EQ(shown, GetSlotColor(IDC_GRADIENT_START)) << "sample " << i;
    }
    Release();
    EXPECT_EQ(shown, Current());
    EXPECT_EQ(NULL, GetCapture());
}

namespace {

// The eyedropper's picture: 32 x 32 with the hot spot at (9, 20).
RECT PointerPicture(POINT hot)
{
    RECT picture = {hot.x - 9, hot.y - 20, hot.x + 23, hot.y + 12};
    return picture;
}

const int PatternLeft = 700, PatternTop = 500;

POINT OnPattern(int x, int y)
{
    return {PatternLeft + x, PatternTop + y};
}

} // namespace

// Every enlarged cell shows its screen pixel at nine times, the centre framed black outside
// and white inside, and the window's text is the centre's hex code; the magnifier keeps clear
// of the pointer's picture and goes at the release.
TEST_F(PickingTest, MagnifierShowsThePixelsRoundTheHotSpot)
{
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    ASSERT_TRUE(pattern != NULL);
    PaintAll();
    ASSERT_EQ(PatternColor(20, 20), ScreenPixel(OnPattern(20, 20)));

    Press();
    MoveTo(OnPattern(20, 20));
    MagnifierView view = ReadMagnifier(GetCurrentProcessId());
    ASSERT_TRUE(view.window != NULL);
    ASSERT_EQ(9, view.zoom);
    for (int row = 0; row < MagnifiedPixels; row++)
        for (int column = 0; column < MagnifiedPixels; column++)
            ASSERT_EQ(PatternColor(15 + column, 15 + row), view.Cell(column, row)) << "cell " << column << ", " << row;
    const int ring = 5 * view.zoom;
    EXPECT_EQ(0x000000u, view.Grid(ring, ring + 4));
    EXPECT_EQ(0xFFFFFFu, view.Grid(ring + 1, ring + 4));
    EXPECT_EQ(0x000000u, view.Grid(ring + view.zoom, ring + 4));
    EXPECT_EQ(0xFFFFFFu, view.Grid(ring + view.zoom - 1, ring + 4));
    EXPECT_EQ(HexOf(PatternColor(20, 20)), WindowTextOf(view.window));
    EXPECT_EQ(PatternColor(20, 20), Current());
    RECT covered;
    RECT pointer = PointerPicture(OnPattern(20, 20));
    EXPECT_FALSE(IntersectRect(&covered, &view.place, &pointer));
    EXPECT_EQ(Item(IDC_SCREEN_PICKER), GetCapture());  // showing it took nothing from the pick

    // One pixel on, everything follows.
    MoveTo(OnPattern(21, 20));
    EXPECT_EQ(PatternColor(21, 20), ReadMagnifier(GetCurrentProcessId()).Cell(5, 5));
    EXPECT_EQ(PatternColor(16, 15), ReadMagnifier(GetCurrentProcessId()).Cell(0, 0));
    EXPECT_EQ(HexOf(PatternColor(21, 20)), WindowTextOf(view.window));

    Release();
    EXPECT_FALSE(IsWindowVisible(view.window));
    EXPECT_EQ(PatternColor(21, 20), Current());

    // The next pick shows the same window again.
    Press();
    MoveTo(OnPattern(30, 10));
    EXPECT_EQ(view.window, ReadMagnifier(GetCurrentProcessId()).window);
    EXPECT_EQ(PatternColor(30, 10), ReadMagnifier(GetCurrentProcessId()).Cell(5, 5));
    Release();
    DestroyWindow(pattern);
}

// The magnifier is not in what the pick reads: with the pointer where the magnifier stands,
// the sample and the enlarged pixels are what the screen showed there at the press.
TEST_F(PickingTest, MagnifierNeverSeesItself)
{
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    PaintAll();
    Press();
    MoveTo(OnPattern(2, 2));
    MagnifierView view = ReadMagnifier(GetCurrentProcessId());
    ASSERT_TRUE(view.window != NULL);
    POINT inside = {view.place.left + 5, view.place.top + 5};
    ASSERT_TRUE(PtInRect(&view.place, inside));
    MoveTo(inside);
    ASSERT_TRUE(inside.x < PatternLeft + PatternSide && inside.y < PatternTop + PatternSide);
    const COLORREF expected = PatternColor(inside.x - PatternLeft, inside.y - PatternTop);
    EXPECT_EQ(expected, Current());
    EXPECT_EQ(expected, ReadMagnifier(GetCurrentProcessId()).Cell(5, 5));
    Release();
    EXPECT_EQ(expected, Current());
    DestroyWindow(pattern);
}

// The wheel steps the enlargement up and down between its steps and no further; every step
// still shows the right pixels.
TEST_F(PickingTest, WheelChangesTheEnlargement)
{
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    PaintAll();
    Press();
    MoveTo(OnPattern(24, 24));
    auto wheel = [&](int delta) {
        SendMessageA(Item(IDC_SCREEN_PICKER), WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON, delta), 0);
        PaintAll();
        return ReadMagnifier(GetCurrentProcessId());
    };
    const struct {
        int delta;
        int zoom;
    } steps[] = {{120, 12}, {120, 15}, {120, 15}, {-120, 12}, {-120, 9}, {-120, 6}, {-120, 6}, {120, 9}};
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; i++) {
        MagnifierView view = wheel(steps[i].delta);
        ASSERT_EQ(steps[i].zoom, view.zoom) << "step " << i;
        EXPECT_EQ(PatternColor(24, 24), view.Cell(5, 5)) << "step " << i;
        EXPECT_EQ(PatternColor(19, 29), view.Cell(0, 10)) << "step " << i;
        RECT covered, pointer = PointerPicture(OnPattern(24, 24));
        EXPECT_FALSE(IntersectRect(&covered, &view.place, &pointer)) << "step " << i;
    }
    Release();
    DestroyWindow(pattern);
}

// A pick whose capture is taken away ends there: the magnifier goes, the colours stay.
TEST_F(PickingTest, LosingTheCaptureHidesTheMagnifier)
{
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    PaintAll();
    Press();
    MoveTo(OnPattern(5, 6));
    HWND magnifier = ReadMagnifier(GetCurrentProcessId()).window;
    ASSERT_TRUE(magnifier && IsWindowVisible(magnifier));
    SetCapture(MainWindow);
    ReleaseCapture();
    PaintAll();
    EXPECT_FALSE(IsWindowVisible(magnifier));
    EXPECT_EQ(PatternColor(5, 6), Current());
    DestroyWindow(pattern);
}

// Beside the pointer's picture, on the monitor of the hot spot: right and below it where there
// is room, else left, else above, else over or under the picture; never over the picture
// while the monitor has room.
TEST(MagnifierPlacement, KeepsClearOfThePointerInsideTheMonitor)
{
    const RECT screen = {0, 0, 1280, 1024};
    const SIZE size = {101, 120};
    const struct {
        RECT monitor;
        POINT hot;
        POINT expected;
    } rows[] = {
        {screen, {600, 500}, {627, 504}},                  // room everywhere: right, below
        {screen, {0, 500}, {27, 504}},                     // left edge
        {screen, {600, 0}, {627, 4}},                      // top edge
        {screen, {1250, 500}, {1136, 504}},                // right edge: left of the pointer
        {screen, {600, 1000}, {627, 876}},                 // bottom edge: above the hot spot
        {screen, {1279, 1023}, {1165, 899}},               // bottom right corner
        {{-1920, 0, 0, 1080}, {-5, 500}, {-119, 504}},     // a monitor left of the first, at its right edge
        {{1280, -200, 2560, 824}, {1285, -195}, {1312, -191}},  // a monitor above right, at its top left
        {{0, 0, 200, 1024}, {100, 500}, {50, 516}},        // too narrow for either side: under the pointer
        {{0, 0, 200, 1024}, {100, 1000}, {50, 856}},       // and over it at the bottom
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        RECT pointer = PointerPicture(rows[i].hot);
        POINT at = PlaceMagnifier(rows[i].hot, size, pointer, rows[i].monitor);
        EXPECT_EQ(rows[i].expected.x, at.x) << "row " << i;
        EXPECT_EQ(rows[i].expected.y, at.y) << "row " << i;
        RECT place = {at.x, at.y, at.x + size.cx, at.y + size.cy}, inside, covered;
        IntersectRect(&inside, &place, &rows[i].monitor);
        EXPECT_TRUE(EqualRect(&inside, &place)) << "row " << i;
        EXPECT_FALSE(IntersectRect(&covered, &place, &pointer)) << "row " << i;
    }

    // A monitor smaller than the magnifier: its top left corner, the best there is.
    const RECT tiny = {0, 0, 100, 100};
    POINT at = PlaceMagnifier({50, 50}, size, PointerPicture({50, 50}), tiny);
    EXPECT_EQ(0, at.x);
    EXPECT_EQ(0, at.y);
}

// While the button is held, each arrow key moves the pointer one pixel, ten with Shift, and the
// sample and the magnifier follow; the release takes the pixel stepped to.
TEST_F(PickingTest, ArrowKeysStepThePointer)
{
    HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
    PaintAll();
    Press();
    MoveTo(OnPattern(20, 20));
    const struct {
        WORD key;
        bool shift;
        int x, y;  // on the pattern afterwards
    } steps[] = {
        {VK_RIGHT, false, 21, 20}, {VK_DOWN, false, 21, 21}, {VK_LEFT, false, 20, 21}, {VK_UP, false, 20, 20},
        {VK_RIGHT, true, 30, 20},  {VK_DOWN, true, 30, 30},  {VK_LEFT, true, 20, 30}, {VK_UP, true, 20, 20},
        {VK_LEFT, true, 10, 20},   {VK_DOWN, false, 10, 21},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; i++) {
        Key(steps[i].key, steps[i].shift);
        POINT expected = OnPattern(steps[i].x, steps[i].y);
        ASSERT_EQ(expected.x, Cursor().x) << "step " << i;
        ASSERT_EQ(expected.y, Cursor().y) << "step " << i;
        EXPECT_EQ(PatternColor(steps[i].x, steps[i].y), Current()) << "step " << i;
        MagnifierView view = ReadMagnifier(GetCurrentProcessId());
        ASSERT_TRUE(view.window != NULL) << "step " << i;
        EXPECT_EQ(PatternColor(steps[i].x, steps[i].y), view.Cell(5, 5)) << "step " << i;
        EXPECT_EQ(HexOf(PatternColor(steps[i].x, steps[i].y)), WindowTextOf(view.window)) << "step " << i;
        EXPECT_EQ(Item(IDC_SCREEN_PICKER), GetCapture()) << "step " << i;
    }
    Release();
    EXPECT_EQ(PatternColor(10, 21), Current());
    DestroyWindow(pattern);
}

// Escape through the program's own loop ends the pick and puts back the current colour, both
// ends, the selected preset colour (with the colour the option added taken out again) and
// the modified state; the window stays open and the release that follows picks nothing.
TEST_F(PickingTest, EscapeCancelsThePick)
{
    const struct {
        bool newColorOn;
        bool modifiedBefore;
    } rows[] = {{false, false}, {true, false}, {false, true}};
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        Restart();
        HWND pattern = ShowPatternWindow(PatternLeft, PatternTop);
        if (rows[i].newColorOn)
            Command(IDM_NEW_COLOR_ON_PICK);
        SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 1, 0);
        Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
        Presets.modified = rows[i].modifiedBefore;
        const COLORREF start = GetSlotColor(IDC_GRADIENT_START), finish = GetSlotColor(IDC_GRADIENT_FINISH);
        ASSERT_EQ(0x665544u, Current()) << "row " << i;
        PaintAll();

        Press();
        MoveTo(OnPattern(8, 9));
        MoveTo(OnPattern(30, 31));
        ASSERT_EQ(PatternColor(30, 31), Current()) << "row " << i;
        ASSERT_TRUE(Presets.modified) << "row " << i;
        Key(VK_ESCAPE);

        ASSERT_TRUE(IsWindow(MainWindow)) << "row " << i;
        EXPECT_EQ(NULL, GetCapture()) << "row " << i;
        EXPECT_TRUE(ReadMagnifier(GetCurrentProcessId()).window == NULL) << "row " << i;
        EXPECT_EQ(0x665544u, Current()) << "row " << i;
        EXPECT_EQ("#445566", Text(IDC_HEX_FIELD)) << "row " << i;
        EXPECT_EQ(start, GetSlotColor(IDC_GRADIENT_START)) << "row " << i;
        EXPECT_EQ(finish, GetSlotColor(IDC_GRADIENT_FINISH)) << "row " << i;
        EXPECT_EQ((std::vector<COLORREF>{0x332211, 0x665544}), CurrentPreset().colors) << "row " << i;
        EXPECT_EQ(2, (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCOUNT, 0, 0)) << "row " << i;
        EXPECT_EQ(1, (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCURSEL, 0, 0)) << "row " << i;
        EXPECT_EQ(rows[i].modifiedBefore, Presets.modified) << "row " << i;

        Release();
        EXPECT_EQ(0x665544u, Current()) << "row " << i;
        EXPECT_EQ(rows[i].modifiedBefore, Presets.modified) << "row " << i;
        Presets.modified = false;  // no save question at the close
        DestroyWindow(pattern);
    }
}
