// The preset colour list at any length: a preset of a million colours is listed whole, drawn
// by index to its last colour, and a switch to or from it is as quick as one of a few colours.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "color/color_slots.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

const int Many = 1000000;

double Seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

// Colour i of the long preset: every index gives another colour.
COLORREF ManyColor(int i)
{
    return MakeColor(i & 0xFF, (i >> 8) & 0xFF, (i >> 16) & 0xFF);
}

class PresetListSizeTest : public MainWindowTest {
protected:
    HWND List() { return Item(IDC_PRESET_COLORS); }
    int Count() { return (int)SendMessageA(List(), LB_GETCOUNT, 0, 0); }
    void Choose(int preset)
    {
        SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, preset, 0);
        Command(IDC_PRESET_COMBO, CBN_SELCHANGE);
        UpdateWindow(List());
    }
    // The centre of item i's swatch, scrolled into view.
    COLORREF SwatchOf(int i)
    {
        SendMessageA(List(), LB_SETTOPINDEX, i, 0);
        RECT rect = {};
        SendMessageA(List(), LB_GETITEMRECT, i, (LPARAM)&rect);
        return ClientPixel(List(), (rect.left + rect.right - 2) / 2, (rect.top + rect.bottom - 2) / 2);
    }
    // Presets "Many" (a million colours), "None" (no colours) and "Few" (three).
    void StartWithLongPreset()
    {
        std::string file = ":Many";
        file.reserve(Many * 8 + 100);
        for (int i = 0; i < Many; i++) {
            char token[8];
            wsprintfA(token, "%06X", (unsigned)(((i & 0xFF) << 16) | (i & 0xFF00) | ((i >> 16) & 0xFF)));
            file += (i % 4 ? "  " : "\r\n ") + std::string(token);
        }
        file += "\r\n\r\n:None\r\n\r\n:Few\r\n 0000FF  00FF00  FF0000\r\n\r\n";
        WritePresetsFile(file);
        Restart();
    }
};

} // namespace

TEST_F(PresetListSizeTest, AMillionColoursAreListedWholeAndDrawnByIndex)
{
    StartWithLongPreset();
    ASSERT_EQ(Many, Count());
    const int indexes[] = {0, 1, 255, 65536, Many / 2, Many - 1};
    for (int i : indexes)
        EXPECT_EQ(ManyColor(i), SwatchOf(i)) << "item " << i;

    // The last item can be selected, and takes the current colour.
    SendMessageA(List(), LB_SETCURSEL, Many - 1, 0);
    Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
    EXPECT_EQ(Many - 1, (int)SendMessageA(List(), LB_GETCURSEL, 0, 0));
    EXPECT_EQ(ManyColor(Many - 1), GetSlotColor(IDC_CURRENT_COLOR));
}

TEST_F(PresetListSizeTest, SwitchesToAndFromAMillionColoursKeepTheListInStep)
{
    StartWithLongPreset();
    struct {
        int preset;
        int count;
        COLORREF first;
    } rows[] = {
        {1, 0, 0}, {0, Many, ManyColor(0)}, {2, 3, 0xFF0000}, {0, Many, ManyColor(0)}, {1, 0, 0}, {2, 3, 0xFF0000},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // From somewhere along the list, with an item selected.
        if (Count() > 2) {
            SendMessageA(List(), LB_SETCURSEL, Count() - 1, 0);
            SendMessageA(List(), LB_SETTOPINDEX, Count() - 1, 0);
        }
        double start = Seconds();
        Choose(rows[i].preset);
        double took = Seconds() - start;
        EXPECT_EQ(rows[i].count, Count()) << "row " << i;
        EXPECT_EQ(LB_ERR, SendMessageA(List(), LB_GETCURSEL, 0, 0)) << "row " << i;
        if (rows[i].count)
            EXPECT_EQ(rows[i].first, SwatchOf(0)) << "row " << i;
        else
            EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ClientPixel(List(), 4, 4)) << "row " << i;
        // One frame is 16 ms; an item-by-item list took over a second here.
        EXPECT_LT(took, 0.25) << "row " << i;
    }
}
