// The custom controls in the real main dialog: swatches, the gradient bar and the screen
// picker, driven with the mouse messages they would get from a user.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "app/view_settings.h"
#include "color/color_ref.h"
#include "color/color_slots.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

class ControlsTest : public MainWindowTest {
protected:
    COLORREF Current() { return GetSlotColor(IDC_CURRENT_COLOR); }
    int GradientWidth()
    {
        RECT client;
        GetClientRect(Item(IDC_GRADIENT), &client);
        return client.right;
    }
    void Mouse(int id, UINT message, int x, int y = 3, WPARAM keys = MK_LBUTTON)
    {
        SendMessageA(Item(id), message, keys, MAKELPARAM(x, y));
    }
    // A press, a move to each x in turn, and a release, as a drag along the bar.
    void Drag(const std::vector<int>& xs)
    {
        auto x = xs.begin();
        Mouse(IDC_GRADIENT, WM_LBUTTONDOWN, *x);
        for (++x; x != xs.end(); ++x)
            Mouse(IDC_GRADIENT, WM_MOUSEMOVE, *x);
        Mouse(IDC_GRADIENT, WM_LBUTTONUP, 0, 3, 0);
    }
    void SetEnds(COLORREF start, COLORREF finish)
    {
        SetSlotColor(IDC_GRADIENT_START, start);
        SetSlotColor(IDC_GRADIENT_FINISH, finish);
        const int shown[] = {IDC_GRADIENT_START, IDC_GRADIENT, IDC_GRADIENT_FINISH};
        for (int id : shown)
            RedrawWindow(Item(id), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    void ResizeGradient(int width)
    {
        RECT bar;
        GetWindowRect(Item(IDC_GRADIENT), &bar);
        MapWindowPoints(NULL, MainWindow, (POINT*)&bar, 2);
        MoveWindow(Item(IDC_GRADIENT), bar.left, bar.top, width, bar.bottom - bar.top, TRUE);
    }
    POINT ScreenCentre(int id)
    {
        RECT rect;
        GetWindowRect(Item(id), &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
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
    // Press on the picker, move the pointer to `to` and release there, with the repaints the
    // system would make in between.
    void PressPicker()
    {
        POINT start = ScreenCentre(IDC_SCREEN_PICKER);
        SetCursorPos(start.x, start.y);
        Mouse(IDC_SCREEN_PICKER, WM_LBUTTONDOWN, 5, 5);
        PaintAll();
    }
    void MovePicker(POINT to)
    {
        SetCursorPos(to.x, to.y);
        POINT client = to;
        ScreenToClient(Item(IDC_SCREEN_PICKER), &client);
        Mouse(IDC_SCREEN_PICKER, WM_MOUSEMOVE, client.x, client.y);
        PaintAll();
    }
    void ReleasePicker()
    {
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(Item(IDC_SCREEN_PICKER), &cursor);
        Mouse(IDC_SCREEN_PICKER, WM_LBUTTONUP, cursor.x, cursor.y, 0);
        PaintAll();
    }
    void PickFromScreen(POINT to)
    {
        PressPicker();
        MovePicker(to);
        ReleasePicker();
    }
};

} // namespace

TEST_F(ControlsTest, SwatchesShowTheirSlotsAndOnlyTheActiveEndIsFramed)
{
    SetCurrentColor(MakeColor(40, 80, 120), true, 0);
    ClickSwatch(IDC_GRADIENT_FINISH);
    SetCurrentColor(MakeColor(200, 10, 90), true, 0);
    struct {
        int id;
        COLORREF color;
        bool framed;
    } rows[] = {
        {IDC_GRADIENT_START, MakeColor(40, 80, 120), false},
        {IDC_GRADIENT_FINISH, MakeColor(200, 10, 90), true},
        {IDC_CURRENT_COLOR, MakeColor(200, 10, 90), false},
    };
    for (const auto& row : rows) {
        RECT client;
        GetClientRect(Item(row.id), &client);
        COLORREF outer = row.framed ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNSHADOW);
        EXPECT_EQ(outer & 0xFFFFFF, ClientPixel(Item(row.id), 0, 0)) << row.id;
        EXPECT_EQ(row.color, ClientPixel(Item(row.id), client.right / 2, client.bottom / 2)) << row.id;
        EXPECT_EQ(row.color, ClientPixel(Item(row.id), 3, 3)) << row.id;
    }
}

TEST_F(ControlsTest, SwatchClicksAnswerPerControl)
{
    SetCurrentColor(MakeColor(9, 8, 7), true, 0);  // the start end takes it
    Drag({GradientWidth() / 2});                   // the current colour now differs from both ends
    COLORREF picked = Current();
    ASSERT_NE(MakeColor(9, 8, 7), picked);

    ClickSwatch(IDC_CURRENT_COLOR);  // nothing
    EXPECT_EQ(picked, Current());
    EXPECT_TRUE(IsActiveEnd(IDC_GRADIENT_START));

    ClickSwatch(IDC_GRADIENT_START);  // the active end again: its colour comes back
    EXPECT_EQ(MakeColor(9, 8, 7), Current());

    // Right presses and the second press of a double-click do nothing.
    Mouse(IDC_GRADIENT_FINISH, WM_RBUTTONDOWN, 2, 2, MK_RBUTTON);
    Mouse(IDC_GRADIENT_FINISH, WM_LBUTTONDBLCLK, 2, 2);
    EXPECT_TRUE(IsActiveEnd(IDC_GRADIENT_START));
    EXPECT_EQ(MakeColor(9, 8, 7), Current());
}

TEST_F(ControlsTest, GradientPicksByXClampedToTheBar)
{
    ResizeGradient(121);
    ASSERT_EQ(121, GradientWidth());
    SetEnds(MakeColor(0, 0, 0), MakeColor(255, 255, 255));
    struct {
        std::vector<int> drag;
        COLORREF picked;
    } rows[] = {
        {{0}, 0x000000},
        {{60}, MakeColor(126, 126, 126)},
        {{1}, MakeColor(2, 2, 2)},
        {{120}, MakeColor(252, 252, 252)},
        {{60, -300}, 0x000000},         // far left while captured
        {{60, 121}, 0xFFFFFF},          // the right edge itself is the finish
        {{60, 5000}, 0xFFFFFF},         // past the right edge
        {{60, -1, 30}, MakeColor(63, 63, 63)},
    };
    for (const auto& row : rows) {
        SetCurrentColor(0x123456, false, 0);
        Drag(row.drag);
        EXPECT_EQ(row.picked, Current()) << "ending at " << *(row.drag.end() - 1);
        EXPECT_EQ(0x000000u, GetSlotColor(IDC_GRADIENT_START));
        EXPECT_EQ(0xFFFFFFu, GetSlotColor(IDC_GRADIENT_FINISH));
        EXPECT_EQ(NULL, GetCapture());
    }
}

TEST_F(ControlsTest, GradientFallingChannelRoundsTowardZero)
{
    ResizeGradient(10);
    SetEnds(MakeColor(255, 0, 0), MakeColor(0, 0, 0));
    Drag({1});
    EXPECT_EQ(MakeColor(230, 0, 0), Current());
}

TEST_F(ControlsTest, GradientMovesPickOnlyWithTheButtonAndTheCapture)
{
    SetCurrentColor(0x123456, false, 0);
    Mouse(IDC_GRADIENT, WM_MOUSEMOVE, 10, 3, 0);  // no button
    Mouse(IDC_GRADIENT, WM_MOUSEMOVE, 10, 3);     // button, but no capture
    EXPECT_EQ(0x123456u, Current());

    Mouse(IDC_GRADIENT, WM_LBUTTONDOWN, 10);
    EXPECT_EQ(Item(IDC_GRADIENT), GetCapture());
    COLORREF pressed = Current();
    EXPECT_NE(0x123456u, pressed);
    ReleaseCapture();  // taken away mid-drag
    Mouse(IDC_GRADIENT, WM_MOUSEMOVE, 90);
    EXPECT_EQ(pressed, Current());
    Mouse(IDC_GRADIENT, WM_LBUTTONUP, 90, 3, 0);

    // The second press of a double-click takes no capture and picks nothing.
    SetCurrentColor(0x123456, false, 0);
    Mouse(IDC_GRADIENT, WM_LBUTTONDBLCLK, 50);
    EXPECT_EQ(NULL, GetCapture());
    Mouse(IDC_GRADIENT, WM_MOUSEMOVE, 60);
    Mouse(IDC_GRADIENT, WM_LBUTTONUP, 60, 3, 0);
    EXPECT_EQ(0x123456u, Current());
}

TEST_F(ControlsTest, GradientOfZeroWidthPicksTheStart)
{
    SetEnds(MakeColor(1, 2, 3), MakeColor(250, 251, 252));
    ResizeGradient(0);
    Drag({0, 7});
    EXPECT_EQ(MakeColor(1, 2, 3), Current());
}

// What the user sees under the pointer is what the pick gives: every column of the real bar,
// read back from its painted pixels (the outermost columns hold the sunken edge).
TEST_F(ControlsTest, GradientPickEqualsThePixelDrawnAtEveryColumn)
{
    SetEnds(MakeColor(250, 3, 77), MakeColor(6, 240, 77));
    int w = GradientWidth();
    ASSERT_GT(w, 50);
    RECT client;
    GetClientRect(Item(IDC_GRADIENT), &client);
    int y = client.bottom / 2;
    std::vector<COLORREF> drawn(w);
    UpdateWindow(Item(IDC_GRADIENT));
    HDC dc = GetDC(Item(IDC_GRADIENT));
    for (int x = 0; x < w; x++)
        drawn[x] = GetPixel(dc, x, y);
    ReleaseDC(Item(IDC_GRADIENT), dc);
    for (int x = 1; x < w - 1; x++) {
        Drag({x});
        ASSERT_EQ(drawn[x], Current()) << "column " << x << " of " << w;
    }
    Drag({0});
    EXPECT_EQ(MakeColor(250, 3, 77), Current());
}

TEST_F(ControlsTest, ScreenPickTakesThePixelUnderThePointer)
{
    ASSERT_TRUE(IsActiveEnd(IDC_GRADIENT_START));
    SetCurrentColor(MakeColor(0x21, 0x43, 0x65), false, 0);
    SetEnds(MakeColor(0x33, 0x66, 0xCC), MakeColor(0xAA, 0x55, 0x10));
    PaintAll();

    // Live: over the finish swatch, each repaint of the picker takes the pixel under the
    // pointer, and the active end and the gradient follow.
    PressPicker();
    MovePicker(ScreenCentre(IDC_GRADIENT_FINISH));
    EXPECT_EQ(MakeColor(0xAA, 0x55, 0x10), Current());
    EXPECT_EQ(MakeColor(0xAA, 0x55, 0x10), GetSlotColor(IDC_GRADIENT_START));
    EXPECT_EQ(MakeColor(0xAA, 0x55, 0x10), ClientPixel(Item(IDC_GRADIENT), 3, 3));
    EXPECT_EQ("#AA5510", Text(IDC_HEX_FIELD));

    // Released over the current-colour swatch: the colour it showed at the press, not the
    // one the pick has put there since; the swatch then shows it again.
    MovePicker(ScreenCentre(IDC_CURRENT_COLOR));
    ReleasePicker();
    EXPECT_EQ(NULL, GetCapture());
    EXPECT_EQ(MakeColor(0x21, 0x43, 0x65), Current());
    RECT swatch;
    GetClientRect(Item(IDC_CURRENT_COLOR), &swatch);
    EXPECT_EQ(ClientPixel(Item(IDC_CURRENT_COLOR), swatch.right / 2, swatch.bottom / 2), Current());
}

TEST_F(ControlsTest, ScreenPickerFaceIsBlankOnlyWhilePicking)
{
    HWND picker = Item(IDC_SCREEN_PICKER);
    RECT client;
    GetClientRect(picker, &client);
    auto pictureSize = [&]() {
        UpdateWindow(picker);
        HDC dc = GetDC(picker);
        int count = 0;
        for (int y = 2; y < client.bottom - 2; y++)
            for (int x = 2; x < client.right - 2; x++)
                count += (GetPixel(dc, x, y) & 0xFFFFFF) != (GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
        ReleaseDC(picker, dc);
        return count;
    };
    SetCurrentColor(0x123456, true, 0);
    EXPECT_GT(pictureSize(), 20);  // the eyedropper
    PressPicker();
    EXPECT_EQ(picker, GetCapture());
    EXPECT_EQ(0, pictureSize());
    // Released where it was pressed: nothing is picked.
    ReleasePicker();
    EXPECT_EQ(0x123456u, Current());
    EXPECT_GT(pictureSize(), 20);
}

TEST_F(ControlsTest, ScreenPickWithNewColorOnAddsOneColourToTheCurrentPreset)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    Restart();
    Command(IDM_NEW_COLOR_ON_PICK);
    ASSERT_TRUE(NewColorScreenPick);
    ASSERT_TRUE(HasCurrentPreset());
    SetEnds(0x000000, MakeColor(0x10, 0x80, 0x40));
    PaintAll();

    PickFromScreen(ScreenCentre(IDC_GRADIENT_FINISH));
    ASSERT_EQ(3u, CurrentPreset().colors.size());
    EXPECT_EQ(0x332211u, CurrentPreset().colors[0]);
    EXPECT_EQ(0x665544u, CurrentPreset().colors[1]);
    EXPECT_EQ(MakeColor(0x10, 0x80, 0x40), CurrentPreset().colors[2]);
    EXPECT_EQ(2, (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCURSEL, 0, 0));
    EXPECT_TRUE(Presets.modified);

    // Off again: the pick overwrites the selected colour instead of adding one.
    Command(IDM_NEW_COLOR_ON_PICK);
    SetEnds(GetSlotColor(IDC_GRADIENT_START), MakeColor(0x90, 0x00, 0xEE));
    PickFromScreen(ScreenCentre(IDC_GRADIENT_FINISH));
    ASSERT_EQ(3u, CurrentPreset().colors.size());
    EXPECT_EQ(MakeColor(0x90, 0x00, 0xEE), CurrentPreset().colors[2]);
}

TEST_F(ControlsTest, ScreenPickWithNewColorOnAndNoPresetOnlyChangesTheColours)
{
    Command(IDM_NEW_COLOR_ON_PICK);
    ASSERT_FALSE(HasCurrentPreset());
    SetEnds(0x000000, MakeColor(0x70, 0x20, 0x90));
    PaintAll();
    PickFromScreen(ScreenCentre(IDC_GRADIENT_FINISH));
    EXPECT_EQ(MakeColor(0x70, 0x20, 0x90), Current());
    EXPECT_FALSE(HasCurrentPreset());
    EXPECT_FALSE(Presets.modified);
}

// A press and release that never leave the picker, and the second click of a double-click
// on it, take nothing: not the colour of the picker's own face into the colours or the
// selected preset colour, and no new preset colour.
TEST_F(ControlsTest, ClicksOnThePickerItselfChangeNothing)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    const bool newColorOn[] = {false, true};
    for (size_t i = 0; i < sizeof newColorOn / sizeof newColorOn[0]; i++) {
        Restart();
        if (newColorOn[i])
            Command(IDM_NEW_COLOR_ON_PICK);
        ASSERT_EQ(newColorOn[i], NewColorScreenPick != 0) << "row " << i;
        SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 1, 0);
        Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
        ASSERT_EQ(0x665544u, Current()) << "row " << i;
        const COLORREF start = GetSlotColor(IDC_GRADIENT_START);
        const COLORREF finish = GetSlotColor(IDC_GRADIENT_FINISH);
        PaintAll();

        RECT picker;
        GetWindowRect(Item(IDC_SCREEN_PICKER), &picker);
        PressPicker();
        MovePicker({picker.left + 1, picker.top + 1});  // on its edge, still inside
        ReleasePicker();
        Mouse(IDC_SCREEN_PICKER, WM_LBUTTONDBLCLK, 5, 5);
        Mouse(IDC_SCREEN_PICKER, WM_LBUTTONUP, 5, 5, 0);
        PaintAll();

        EXPECT_EQ(NULL, GetCapture()) << "row " << i;
        EXPECT_EQ(0x665544u, Current()) << "row " << i;
        EXPECT_EQ(start, GetSlotColor(IDC_GRADIENT_START)) << "row " << i;
        EXPECT_EQ(finish, GetSlotColor(IDC_GRADIENT_FINISH)) << "row " << i;
        EXPECT_EQ((std::vector<COLORREF>{0x332211, 0x665544}), CurrentPreset().colors) << "row " << i;
        EXPECT_EQ(1, (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCURSEL, 0, 0)) << "row " << i;
        EXPECT_FALSE(Presets.modified) << "row " << i;
    }
}

// With New Color on Screen Color Pick, the new colour comes when the pick first samples, as
// the pointer leaves the picker; coming back over the picker then picks its face as it was at
// the press.
TEST_F(ControlsTest, NewColorOnPickArrivesWhenThePointerLeavesThePicker)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    Restart();
    Command(IDM_NEW_COLOR_ON_PICK);
    SetEnds(0x000000, MakeColor(0x10, 0x80, 0x40));
    PaintAll();
    RECT picker;
    GetWindowRect(Item(IDC_SCREEN_PICKER), &picker);
    POINT middle = ScreenCentre(IDC_SCREEN_PICKER);
    HDC screen = GetDC(NULL);
    const COLORREF face = GetPixel(screen, middle.x, middle.y);
    ReleaseDC(NULL, screen);

    PressPicker();
    MovePicker({picker.right - 2, picker.bottom - 2});
    EXPECT_EQ(2u, CurrentPreset().colors.size());
    EXPECT_FALSE(Presets.modified);

    MovePicker(ScreenCentre(IDC_GRADIENT_FINISH));
    ASSERT_EQ(3u, CurrentPreset().colors.size());
    EXPECT_EQ(MakeColor(0x10, 0x80, 0x40), CurrentPreset().colors[2]);
    EXPECT_EQ(MakeColor(0x10, 0x80, 0x40), Current());

    MovePicker(ScreenCentre(IDC_SCREEN_PICKER));
    ReleasePicker();
    ASSERT_EQ(3u, CurrentPreset().colors.size());
    EXPECT_EQ(face, Current());
    EXPECT_EQ(Current(), CurrentPreset().colors[2]);
    EXPECT_EQ(0x332211u, CurrentPreset().colors[0]);
    EXPECT_EQ(0x665544u, CurrentPreset().colors[1]);
}

// The pin shows one picture while the window is not kept on top and another while it is, and
// the picture moves one pixel down and right while the button is held down.
TEST_F(ControlsTest, PinButtonShowsItsPictures)
{
    HWND pin = Item(IDC_PIN);
    RECT client;
    GetClientRect(pin, &client);
    auto grab = [&]() {
        RedrawWindow(pin, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        std::vector<COLORREF> pixels;
        HDC dc = GetDC(pin);
        for (int y = 0; y < client.bottom; y++)
            for (int x = 0; x < client.right; x++)
                pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(pin, dc);
        return pixels;
    };
    std::vector<COLORREF> side = grab();
    SendMessageA(pin, BM_SETSTATE, TRUE, 0);
    std::vector<COLORREF> held = grab();
    SendMessageA(pin, BM_SETSTATE, FALSE, 0);
    Command(IDC_PIN);
    std::vector<COLORREF> pressed = grab();
    Command(IDC_PIN);

    COLORREF face = GetSysColor(COLOR_BTNFACE) & 0xFFFFFF;
    int picture = 0, moved = 0;
    for (int y = 3; y < client.bottom - 4; y++)
        for (int x = 3; x < client.right - 4; x++) {
            COLORREF c = side[y * client.right + x];
            if (c == face)
                continue;
            picture++;
            moved += held[(y + 1) * client.right + x + 1] == c;
        }
    EXPECT_GT(picture, 20);
    EXPECT_EQ(picture, moved);
    EXPECT_NE(side, pressed);
}
