// The preset colour list: one row of swatches in preset order, a column each, the gaps in the
// button face colour, only the selected swatch framed, and a scroll bar that is enabled only
// when the swatches do not fit.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

class PresetListTest : public MainWindowTest {
protected:
    HWND List() { return Item(IDC_PRESET_COLORS); }
    int ClientHeight()
    {
        RECT client;
        GetClientRect(List(), &client);
        return client.bottom;
    }
    RECT ItemRect(int index)
    {
        RECT rect = {};
        SendMessageA(List(), LB_GETITEMRECT, index, (LPARAM)&rect);
        return rect;
    }
    COLORREF Pixel(int x, int y) { return ClientPixel(List(), x, y); }
    COLORREF SwatchCentre(int index)
    {
        RECT rect = ItemRect(index);
        return Pixel((rect.left + rect.right - 2) / 2, (rect.top + rect.bottom - 2) / 2);
    }
    bool ScrollBarEnabled()
    {
        SCROLLBARINFO info = {};
        info.cbSize = sizeof info;
        GetScrollBarInfo(List(), OBJID_HSCROLL, &info);
        return !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    }
    // A file with one preset of `count` colours, each with a red channel of its own.
    void StartWithColours(int count)
    {
        std::string file = ":Many";
        for (int i = 0; i < count; i++) {
            char token[8];
            wsprintfA(token, "%02X2040", i + 1);
            file += (i % 4 ? "  " : "\r\n ") + std::string(token);
        }
        WritePresetsFile(file + "\r\n\r\n");
        Restart();
        ASSERT_EQ(count, (int)SendMessageA(List(), LB_GETCOUNT, 0, 0));
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
};

} // namespace

TEST_F(PresetListTest, EachColourIsAColumnWithButtonFaceGaps)
{
    WritePresetsFile(":Row\r\n FF0000  00FF00  0000FF\r\n\r\n");
    Restart();
    const int h = ClientHeight();
    ASSERT_GT(h, 10);
    EXPECT_EQ(h, (int)SendMessageA(List(), LB_GETITEMHEIGHT, 0, 0));
    const COLORREF colours[] = {0x0000FF, 0x00FF00, 0xFF0000};  // in preset order, left to right
    for (int i = 0; i < 3; i++) {
        RECT rect = ItemRect(i);
        EXPECT_EQ(i * (h - 6), rect.left) << i;
        EXPECT_EQ(h - 6, rect.right - rect.left) << i;
        EXPECT_EQ(colours[i], SwatchCentre(i)) << i;
        // The swatch ends 2 pixels before the cell's right and bottom edges.
        EXPECT_NE(face, Pixel(rect.right - 3, h / 2)) << i;
        EXPECT_EQ(face, Pixel(rect.right - 2, h / 2)) << i;
        EXPECT_EQ(face, Pixel(rect.right - 1, h / 2)) << i;
        EXPECT_NE(face, Pixel(rect.left + 4, h - 3)) << i;
        EXPECT_EQ(face, Pixel(rect.left + 4, h - 2)) << i;
        EXPECT_EQ(face, Pixel(rect.left + 4, h - 1)) << i;
    }
    EXPECT_EQ(face, Pixel(3 * (h - 6) + 3, h / 2));  // nothing after the last colour
    EXPECT_FALSE(ScrollBarEnabled());
}

TEST_F(PresetListTest, OnlyTheSelectedSwatchIsFramedAndNoFocusRectangleIsDrawn)
{
    WritePresetsFile(":Row\r\n FF0000  00FF00  0000FF\r\n\r\n");
    Restart();
    SetFocus(List());
    SendMessageA(List(), LB_SETCURSEL, 1, 0);
    Command(IDC_PRESET_COLORS, LBN_SELCHANGE);

    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    RECT selected = ItemRect(1);
    EXPECT_EQ(highlight, Pixel(selected.left, selected.top));
    EXPECT_EQ(highlight, Pixel(selected.left + 1, selected.top + 1));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), Pixel(selected.left + 2, selected.top + 2));
    EXPECT_EQ(0x00FF00u, SwatchCentre(1));
    // The focused item's gaps stay plain: a focus rectangle would run round the whole cell.
    EXPECT_EQ(face, Pixel(selected.right - 1, selected.top));
    EXPECT_EQ(face, Pixel(selected.left + 4, selected.bottom - 1));
    for (int other : {0, 2}) {
        RECT rect = ItemRect(other);
        EXPECT_NE(highlight, Pixel(rect.left, rect.top)) << other;
        EXPECT_NE(highlight, Pixel(rect.left + 1, rect.top + 1)) << other;
    }
}

TEST_F(PresetListTest, ScrollBarIsEnabledOnlyWhenTheSwatchesDoNotFit)
{
    WritePresetsFile(":Empty\r\n\r\n");
    Restart();
    ASSERT_TRUE(HasCurrentPreset());
    EXPECT_EQ(0, (int)SendMessageA(List(), LB_GETCOUNT, 0, 0));
    EXPECT_EQ(face, Pixel(4, 4));
    EXPECT_FALSE(ScrollBarEnabled());

    StartWithColours(40);
    RECT client;
    GetClientRect(List(), &client);
    ASSERT_GT(40 * (ClientHeight() - 6), client.right) << "the list is wider than 40 swatches";
    EXPECT_TRUE(ScrollBarEnabled());
    EXPECT_EQ(MakeColor(0x01, 0x20, 0x40), SwatchCentre(0));

    // One step right shows the second colour in the first column.
    SendMessageA(List(), WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_EQ(1, (int)SendMessageA(List(), LB_GETTOPINDEX, 0, 0));
    int h = ClientHeight();
    EXPECT_EQ(MakeColor(0x02, 0x20, 0x40), Pixel((h - 8) / 2, (h - 2) / 2));
}

// A preset that becomes current shows from its first colour, however far the list was
// scrolled before; a shorter one would otherwise look as if it had lost colours.
TEST_F(PresetListTest, ANewCurrentPresetShowsFromItsFirstColour)
{
    enum Change { Switch, Reload, Delete, New };
    const struct {
        const char* label;
        Change change;
        int current;  // afterwards
        int colours;
    } rows[] = {
        {"switch to a shorter preset", Switch, 1, 3},
        {"reload", Reload, 0, 40},
        {"delete", Delete, 0, 3},
        {"new", New, 2, 0},
    };
    std::string file = ":Long";
    for (int i = 0; i < 40; i++) {
        char token[8];
        wsprintfA(token, "%02X2040", i + 1);
        file += (i % 4 ? "  " : "\r\n ") + std::string(token);
    }
    file += "\r\n\r\n:Short\r\n 0000FF  00FF00  FF0000\r\n\r\n";
    for (const auto& row : rows) {
        // Deleting the long preset leaves the short one current when it comes first.
        WritePresetsFile(row.change == Delete ? ":Short\r\n 0000FF  00FF00  FF0000\r\n\r\n" + file.substr(0, file.find(":Short")) : file);
        Restart();
        int longIndex = row.change == Delete ? 1 : 0;
        SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, longIndex, 0);
        Command(IDC_PRESET_COMBO, CBN_SELCHANGE);
        SendMessageA(List(), WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), 0);
        ASSERT_GT((int)SendMessageA(List(), LB_GETTOPINDEX, 0, 0), 20) << row.label;

        switch (row.change) {
        case Switch:
            SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, 1, 0);
            Command(IDC_PRESET_COMBO, CBN_SELCHANGE);
            break;
        case Reload:
            boxes.Press(IDOK);
            Command(IDM_RELOAD_PRESET);
            break;
        case Delete:
            boxes.Press(IDOK);
            Command(IDM_DELETE_PRESET);
            break;
        case New:
            boxes.Handle([](HWND dialog) {
                SetDlgItemTextA(dialog, IDC_PRESET_NAME, "Empty");
                ClickDialogButton(dialog, IDOK);
            });
            Command(IDM_NEW_PRESET);
            break;
        }
        ASSERT_EQ(row.current, Presets.currentPreset) << row.label;
        ASSERT_EQ(row.colours, (int)SendMessageA(List(), LB_GETCOUNT, 0, 0)) << row.label;
        EXPECT_EQ(0, (int)SendMessageA(List(), LB_GETTOPINDEX, 0, 0)) << row.label;
        if (row.colours > 0) {
            UpdateWindow(List());
            EXPECT_EQ(CurrentPreset().colors[0], SwatchCentre(0)) << row.label;
        }
    }
}
