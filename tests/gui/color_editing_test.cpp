// One current colour in every editor: slots, active end, scroll bars, fields, hex field,
// colour commands, and the write-back into a selected preset colour.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "app/view_settings.h"
#include "color/color_slots.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

class ColorEditingTest : public MainWindowTest {
protected:
    void Scroll(int barId, int code, int thumb = 0)
    {
        SendMessageA(MainWindow, WM_HSCROLL, MAKEWPARAM(code, thumb), (LPARAM)Item(barId));
    }
    int BarPosition(int barId) { return (int)SendMessageA(Item(barId), SBM_GETPOS, 0, 0); }
    COLORREF Current() { return GetSlotColor(IDC_CURRENT_COLOR); }
    void SetCurrent(COLORREF color) { SetCurrentColor(color, true, 0); }

    // A preset with three colours, the second selected in the list.
    void SelectSecondColorOfAPreset()
    {
        WritePresetsFile(":Mine\r\n 112233  445566  778899\r\n\r\n");
        Restart();
        ASSERT_TRUE(HasCurrentPreset());
        SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 1, 0);
        Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
        ASSERT_EQ(0x665544u, Current());
        ASSERT_FALSE(Presets.modified);
    }
    COLORREF PresetColor(int index) { return Presets.presets[0].colors[index]; }
};

} // namespace

TEST_F(ColorEditingTest, StartUpStateShowsBlackWithTheStartEndActive)
{
    EXPECT_TRUE(IsActiveEnd(IDC_GRADIENT_START));
    EXPECT_FALSE(IsActiveEnd(IDC_GRADIENT_FINISH));
    EXPECT_FALSE(IsActiveEnd(IDC_CURRENT_COLOR));
    EXPECT_EQ(0x000000u, GetSlotColor(IDC_GRADIENT_START));
    EXPECT_EQ(0xFFFFFFu, GetSlotColor(IDC_GRADIENT_FINISH));
    EXPECT_EQ(0x000000u, Current());
    const int fields[] = {IDC_RED_FIELD, IDC_GREEN_FIELD, IDC_BLUE_FIELD};
    const int bars[] = {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ("0", Text(fields[k])) << k;
        EXPECT_EQ(0, BarPosition(bars[k])) << k;
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        GetScrollInfo(Item(bars[k]), SB_CTL, &info);
        EXPECT_EQ(0, info.nMin) << k;
        EXPECT_EQ(255, info.nMax) << k;
        EXPECT_EQ(0u, info.nPage) << k;
    }
    EXPECT_EQ("#000000", Text(IDC_HEX_FIELD));
}

TEST_F(ColorEditingTest, EndSwatchClicksMoveTheActiveEndAndTakeItsColour)
{
    ClickSwatch(IDC_GRADIENT_FINISH);
    EXPECT_TRUE(IsActiveEnd(IDC_GRADIENT_FINISH));
    EXPECT_FALSE(IsActiveEnd(IDC_GRADIENT_START));
    EXPECT_EQ(0xFFFFFFu, Current());
    EXPECT_EQ("#FFFFFF", Text(IDC_HEX_FIELD));
    EXPECT_EQ(0x000000u, GetSlotColor(IDC_GRADIENT_START));
    EXPECT_EQ(0xFFFFFFu, GetSlotColor(IDC_GRADIENT_FINISH));

    ClickSwatch(IDC_CURRENT_COLOR);  // does nothing
    EXPECT_TRUE(IsActiveEnd(IDC_GRADIENT_FINISH));
    EXPECT_EQ(0xFFFFFFu, Current());

    ClickSwatch(IDC_GRADIENT_START);
    EXPECT_TRUE(IsActiveEnd(IDC_GRADIENT_START));
    EXPECT_EQ(0x000000u, Current());
}

TEST_F(ColorEditingTest, ChannelEditsWriteTheActiveEndOnly)
{
    ClickSwatch(IDC_GRADIENT_FINISH);
    Scroll(IDC_RED_BAR, SB_THUMBPOSITION, 200);
    EXPECT_EQ(MakeColor(200, 255, 255), Current());
    EXPECT_EQ(MakeColor(200, 255, 255), GetSlotColor(IDC_GRADIENT_FINISH));
    EXPECT_EQ(0x000000u, GetSlotColor(IDC_GRADIENT_START));
    EXPECT_EQ("200", Text(IDC_RED_FIELD));
    EXPECT_EQ("#C8FFFF", Text(IDC_HEX_FIELD));
}

TEST_F(ColorEditingTest, ScrollRequestsMoveTheChannel)
{
    struct {
        int code;
        int thumb;
        int from0, from1, from250, from255;  // resulting channel value for each start value
    } rows[] = {
        {SB_LINELEFT, 0, 0, 0, 249, 254},
        {SB_LINERIGHT, 0, 1, 2, 251, 255},
        {SB_PAGELEFT, 0, 0, 0, 235, 240},
        {SB_PAGERIGHT, 0, 15, 16, 255, 255},
        {SB_THUMBPOSITION, 77, 77, 77, 77, 77},
        {SB_THUMBTRACK, 300, 255, 255, 255, 255},
        {SB_LEFT, 0, 0, 0, 0, 0},
        {SB_RIGHT, 0, 255, 255, 255, 255},
        {SB_ENDSCROLL, 0, 0, 1, 250, 255},
        {9, 0, 0, 1, 250, 255},
    };
    const int starts[] = {0, 1, 250, 255};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const int expected[] = {rows[i].from0, rows[i].from1, rows[i].from250, rows[i].from255};
        for (int s = 0; s < 4; s++) {
            SetCurrent(MakeColor(10, starts[s], 20));
            Scroll(IDC_GREEN_BAR, rows[i].code, rows[i].thumb);
            EXPECT_EQ(MakeColor(10, expected[s], 20), Current()) << "row " << i << " from " << starts[s];
            EXPECT_EQ(expected[s], BarPosition(IDC_GREEN_BAR)) << "row " << i << " from " << starts[s];
            EXPECT_EQ(std::to_string(expected[s]), Text(IDC_GREEN_FIELD)) << "row " << i;
        }
    }
}

TEST_F(ColorEditingTest, EndScrollAppliesTheUnchangedValueAgain)
{
    SelectSecondColorOfAPreset();
    Scroll(IDC_BLUE_BAR, SB_ENDSCROLL);
    EXPECT_EQ(0x665544u, Current());
    EXPECT_TRUE(Presets.modified);  // applied once more, so the selected preset colour counts as edited
}

TEST_F(ColorEditingTest, LinkedScrollbarsMoveByTheSameAmountAndStopOnTheirOwn)
{
    Command(IDM_LINK_SCROLLBARS);
    ASSERT_NE(0u, LinkScrollbars);
    SetCurrent(MakeColor(250, 100, 0));
    Scroll(IDC_GREEN_BAR, SB_PAGERIGHT);
    EXPECT_EQ(MakeColor(255, 115, 15), Current());
    Scroll(IDC_GREEN_BAR, SB_PAGELEFT);
    EXPECT_EQ(MakeColor(240, 100, 0), Current());
    EXPECT_EQ(240, BarPosition(IDC_RED_BAR));
    EXPECT_EQ(0, BarPosition(IDC_BLUE_BAR));

    Command(IDM_LINK_SCROLLBARS);
    Scroll(IDC_GREEN_BAR, SB_PAGERIGHT);
    EXPECT_EQ(MakeColor(240, 115, 0), Current());
}

TEST_F(ColorEditingTest, DecimalFieldsKeepWhatWasTyped)
{
    SetText(IDC_GREEN_FIELD, "300");
    EXPECT_EQ(MakeColor(0, 255, 0), Current());
    EXPECT_EQ("300", Text(IDC_GREEN_FIELD));
    EXPECT_EQ(255, BarPosition(IDC_GREEN_BAR));
    EXPECT_EQ("#00FF00", Text(IDC_HEX_FIELD));

    SetText(IDC_RED_FIELD, "18");
    EXPECT_EQ(MakeColor(18, 255, 0), Current());

    SetText(IDC_RED_FIELD, "");
    EXPECT_EQ(MakeColor(18, 255, 0), Current());
    EXPECT_EQ("", Text(IDC_RED_FIELD));
    EXPECT_EQ(18, BarPosition(IDC_RED_BAR));
}

TEST_F(ColorEditingTest, HexFieldAppliesOnlyCompleteCodes)
{
    SelectSecondColorOfAPreset();
    SetText(IDC_HEX_FIELD, "");
    SetText(IDC_HEX_FIELD, "#12");
    EXPECT_EQ(0x665544u, Current());
    EXPECT_EQ(0x665544u, PresetColor(1));
    EXPECT_FALSE(Presets.modified);
    EXPECT_EQ("#12", Text(IDC_HEX_FIELD));

    SetText(IDC_HEX_FIELD, "#12345");
    EXPECT_EQ(0x665544u, PresetColor(1));
    SetText(IDC_HEX_FIELD, "#123456");
    EXPECT_EQ(0x563412u, Current());
    EXPECT_EQ(0x563412u, PresetColor(1));
    EXPECT_EQ(0x563412u, GetSlotColor(IDC_GRADIENT_START));
    EXPECT_TRUE(Presets.modified);
    EXPECT_EQ("#123456", Text(IDC_HEX_FIELD));
    EXPECT_EQ("18", Text(IDC_RED_FIELD));

    SetText(IDC_HEX_FIELD, "abcdef and more");
    EXPECT_EQ(0xEFCDABu, Current());
    EXPECT_EQ("abcdef and more", Text(IDC_HEX_FIELD));
}

TEST_F(ColorEditingTest, RefreshDoesNotFeedBackThroughTheFields)
{
    // A nested change from inside a change is dropped: the fields' own EN_CHANGE during the
    // refresh would otherwise re-apply a half-written value.
    SetText(IDC_HEX_FIELD, "#0A0B0C");
    EXPECT_EQ("#0A0B0C", Text(IDC_HEX_FIELD));
    EXPECT_EQ("10", Text(IDC_RED_FIELD));
    EXPECT_EQ("11", Text(IDC_GREEN_FIELD));
    EXPECT_EQ("12", Text(IDC_BLUE_FIELD));
    EXPECT_EQ(MakeColor(10, 11, 12), Current());

    SetText(IDC_HEX_FIELD, "#0a0b0c");  // same colour, other case: the field is not rewritten
    EXPECT_EQ("#0a0b0c", Text(IDC_HEX_FIELD));

    SetCurrent(MakeColor(1, 2, 3));
    EXPECT_EQ(MakeColor(1, 2, 3), Current());
    EXPECT_EQ("#010203", Text(IDC_HEX_FIELD));
}

TEST_F(ColorEditingTest, ColourCommandsMoveTheCurrentColourAndTheActiveEnd)
{
    struct {
        int command;
        COLORREF before, after;
    } rows[] = {
        {IDM_INVERT, 0x000000, 0xFFFFFF},
        {IDM_BRIGHTER, 0x000000, 0x1D1D1D},
        {IDM_DARKER, 0xFFFFFF, 0xDBDBDB},
        {IDM_MORE_CONTRAST, MakeColor(100, 128, 255), MakeColor(97, 128, 255)},
        {IDM_LESS_CONTRAST, MakeColor(0, 128, 255), MakeColor(12, 128, 242)},
        {IDM_ORANGE, 0x123456, 0x0080FF},
        {IDM_TEAL, 0x123456, 0x808000},
    };
    ClickSwatch(IDC_GRADIENT_FINISH);
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        SetCurrent(rows[i].before);
        Command(rows[i].command);
        EXPECT_EQ(rows[i].after, Current()) << "row " << i;
        EXPECT_EQ(rows[i].after, GetSlotColor(IDC_GRADIENT_FINISH)) << "row " << i;
        EXPECT_EQ(0x000000u, GetSlotColor(IDC_GRADIENT_START)) << "row " << i;
    }
}

TEST_F(ColorEditingTest, ColourCommandsReplaceTheSelectedPresetColour)
{
    const int commands[] = {IDM_INVERT, IDM_BRIGHTER, IDM_DARKER, IDM_MORE_CONTRAST, IDM_LESS_CONTRAST, IDM_PURPLE};
    for (int command : commands) {
        SelectSecondColorOfAPreset();
        Command(command);
        EXPECT_NE(0x665544u, Current()) << command;
        EXPECT_EQ(Current(), PresetColor(1)) << command;
        EXPECT_EQ(0x332211u, PresetColor(0)) << command;
        EXPECT_TRUE(Presets.modified) << command;
        EXPECT_EQ(0u, GetMenuState(GetMenu(MainWindow), IDM_SAVE_PRESET, MF_BYCOMMAND) & MF_GRAYED) << command;
    }
}

TEST_F(ColorEditingTest, ReleasedSelectionLeavesThePresetAlone)
{
    SelectSecondColorOfAPreset();
    Command(IDC_PRESET_COLORS, LBN_DBLCLK);
    Command(IDM_INVERT);
    EXPECT_EQ(0x99AABBu, Current());
    EXPECT_EQ(0x665544u, PresetColor(1));
    EXPECT_FALSE(Presets.modified);
}
