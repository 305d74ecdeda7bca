// A colour change redraws only the editors whose shown value changes: each editor control is
// subclassed to record the messages that redraw it, and every step lists the ones it may touch.
#include "tests/gui/fixture.h"

#include <functional>
#include <map>
#include <set>

#include "app/app_state.h"
#include "color/color_slots.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

const int Editors[] = {IDC_GRADIENT_START, IDC_GRADIENT,    IDC_GRADIENT_FINISH, IDC_CURRENT_COLOR,
                       IDC_RED_FIELD,      IDC_GREEN_FIELD, IDC_BLUE_FIELD,      IDC_PRESET_COLORS,
                       IDC_RED_BAR,        IDC_GREEN_BAR,   IDC_BLUE_BAR,        IDC_HEX_FIELD};

std::map<HWND, WNDPROC> OriginalProcs;
std::set<int> Touched;  // ids of the editors redrawn or rewritten since the last clear

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
    case WM_SETTEXT:
        Touched.insert(GetDlgCtrlID(window));
        break;
    case SBM_SETPOS:
    case SBM_SETSCROLLINFO:
        if (wParam)  // with redraw
            Touched.insert(GetDlgCtrlID(window));
        break;
    }
    return CallWindowProcA(OriginalProcs[window], window, message, wParam, lParam);
}

std::string Names(const std::set<int>& ids)
{
    std::string names;
    for (int id : ids)
        names += std::to_string(id) + " ";
    return names;
}

class RepaintTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        for (auto& subclassed : OriginalProcs) {
            if (IsWindow(subclassed.first))
                SetWindowLongPtrA(subclassed.first, GWLP_WNDPROC, (LONG_PTR)subclassed.second);
        }
        OriginalProcs.clear();
        MainWindowTest::TearDown();
    }
    void Record()
    {
        for (int id : Editors) {
            HWND control = Item(id);
            OriginalProcs[control] = (WNDPROC)SetWindowLongPtrA(control, GWLP_WNDPROC, (LONG_PTR)RecordingProc);
        }
        UpdateWindow(MainWindow);
        Touched.clear();
    }
    // What one change redrew, once everything it invalidated has been painted.
    std::set<int> TouchedBy(const std::function<void()>& change)
    {
        UpdateWindow(MainWindow);  // what came before is not this change's
        Touched.clear();
        change();
        UpdateWindow(MainWindow);
        return Touched;
    }
};

struct Step {
    COLORREF color;
    bool alsoActiveEnd;
    int sourceId;
    std::set<int> touched;
};

const int Start = IDC_GRADIENT_START, Current = IDC_CURRENT_COLOR, Bar = IDC_GRADIENT;
const int RedF = IDC_RED_FIELD, GreenF = IDC_GREEN_FIELD, BlueF = IDC_BLUE_FIELD, Hex = IDC_HEX_FIELD;
const int RedB = IDC_RED_BAR, GreenB = IDC_GREEN_BAR, BlueB = IDC_BLUE_BAR;

// Applied in order from the start-up state: black current colour, the start (black) active.
const Step Steps[] = {
    {0x000080, true, 0, {Start, Bar, Current, RedF, RedB, Hex}},
    {0x000080, true, 0, {}},                                          // the same colour again
    {0x008080, false, IDC_GRADIENT, {Current, GreenF, GreenB, Hex}},  // a gradient pick leaves the ends
    {0x008080, true, 0, {Start, Bar}},                                // only the start catches up
    {0xFF8080, true, IDC_HEX_FIELD, {Start, Bar, Current, BlueF, BlueB}},
    {0xFF8081, true, IDC_RED_FIELD, {Start, Bar, Current, RedB, Hex}},
    {0x000000, true, IDC_CURRENT_COLOR, {Start, Bar, Current, RedF, GreenF, BlueF, RedB, GreenB, BlueB, Hex}},
};

} // namespace

TEST_F(RepaintTest, ColourChangesRedrawOnlyTheEditorsWhoseValueChanges)
{
    Record();
    for (size_t i = 0; i < sizeof Steps / sizeof Steps[0]; i++) {
        const Step& step = Steps[i];
        std::set<int> touched = TouchedBy([&] { SetCurrentColor(step.color, step.alsoActiveEnd, step.sourceId); });
        EXPECT_EQ(Names(step.touched), Names(touched)) << "row " << i;
        EXPECT_EQ(step.color, GetSlotColor(IDC_CURRENT_COLOR)) << "row " << i;
    }
}

TEST_F(RepaintTest, TextTypedDifferentlyFromTheValueIsStillReplaced)
{
    // Each field shows the colour's value, but in another form than the program writes it.
    struct {
        int field;
        const char* typed;
        const char* written;
    } rows[] = {
        {IDC_RED_FIELD, "018", "18"},
        {IDC_HEX_FIELD, "#12ab00", "#12AB00"},
    };
    Record();
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        SetText(rows[i].field, rows[i].typed);
        COLORREF typed = GetSlotColor(IDC_CURRENT_COLOR);
        std::set<int> touched = TouchedBy([&] { SetCurrentColor(typed, true, 0); });
        EXPECT_EQ(Names({rows[i].field}), Names(touched)) << "row " << i;
        EXPECT_EQ(rows[i].written, Text(rows[i].field)) << "row " << i;
    }
}

TEST_F(RepaintTest, EndSwatchClicksRedrawOnlyWhatTheyChange)
{
    Record();
    EXPECT_EQ(Names({}), Names(TouchedBy([&] { ClickSwatch(IDC_GRADIENT_START); })));  // already active
    EXPECT_EQ(Names({Start, IDC_GRADIENT_FINISH, Current, RedF, GreenF, BlueF, RedB, GreenB, BlueB, Hex}),
              Names(TouchedBy([&] { ClickSwatch(IDC_GRADIENT_FINISH); })));
}

TEST_F(RepaintTest, ScrollActionsRedrawOnlyTheBarsThatMove)
{
    Record();
    auto scroll = [&](int bar, int code, int thumb) {
        return TouchedBy(
            [&] { SendMessageA(MainWindow, WM_HSCROLL, MAKEWPARAM(code, thumb), (LPARAM)Item(bar)); });
    };
    const std::set<int> greenOnly = {Start, Bar, Current, GreenF, GreenB, Hex};
    EXPECT_EQ(Names(greenOnly), Names(scroll(GreenB, SB_THUMBTRACK, 40)));
    EXPECT_EQ(Names({}), Names(scroll(GreenB, SB_ENDSCROLL, 0)));

    Command(IDM_LINK_SCROLLBARS);
    // Red and blue are held at 0, so only green moves.
    EXPECT_EQ(Names(greenOnly), Names(scroll(GreenB, SB_LINELEFT, 0)));
    EXPECT_EQ(Names({Start, Bar, Current, RedF, GreenF, BlueF, RedB, GreenB, BlueB, Hex}),
              Names(scroll(BlueB, SB_PAGERIGHT, 0)));
    EXPECT_EQ(MakeColor(15, 54, 15), GetSlotColor(IDC_CURRENT_COLOR));
}

TEST_F(RepaintTest, ASelectedPresetColourRedrawsOnlyWhenItChanges)
{
    WritePresetsFile(":Mine\r\n 112233  445566\r\n\r\n");
    Restart();
    SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 1, 0);
    Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
    Record();
    EXPECT_EQ(Names({}), Names(TouchedBy([] { SetCurrentColor(0x665544, true, 0); })));
    EXPECT_TRUE(Presets.modified);  // an edit all the same, as before
    std::set<int> touched = TouchedBy([] { SetCurrentColor(0x665543, true, 0); });
    EXPECT_EQ(1u, touched.count(IDC_PRESET_COLORS));
    EXPECT_EQ(0x665543u, Presets.presets[0].colors[1]);
}
