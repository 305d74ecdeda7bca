#include "color/color_slots.h"

#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "app/toolbar.h"
#include "color/color_ref.h"
#include "color/hex_text.h"
#include "presets/preset_store.h"
#include "res/resource.h"

std::vector<COLORREF> ColorSlots;

namespace {

bool ApplyingColor = false;  // the guard against the editors' own change notifications

// The slot colours the swatches and the gradient bar were last asked to show, so that a change
// repaints only those whose colours moved. Each repaint costs a fixed amount per window.
bool ShownKnown = false;
COLORREF ShownSlots[3];

int SlotIndex(int controlId)
{
    switch (controlId) {
    case IDC_GRADIENT_START:
        return 0;
    case IDC_GRADIENT_FINISH:
        return 1;
    case IDC_CURRENT_COLOR:
        return 2;
    }
    return -1;
}

void Invalidate(int controlId)
{
    RedrawWindow(GetDlgItem(MainWindow, controlId), NULL, NULL, RDW_INVALIDATE);
}

// The selected entry of the preset colour list is the one being edited.
void WriteIntoSelectedPresetColor(COLORREF color)
{
    HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
    if (!list)
        return;
    LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return;
    Presets.modified = true;
    bool changed = true;
    if (HasCurrentPreset() && (size_t)selected < CurrentPreset().colors.size()) {
        changed = CurrentPreset().colors[selected] != color;
        CurrentPreset().colors[selected] = color;
    }
    RECT item;
    if (changed && SendMessageA(list, LB_GETITEMRECT, selected, (LPARAM)&item) != LB_ERR)
        InvalidateRect(list, &item, FALSE);
    UpdateCommandStates();
}

// A field is written only when it shows other text: setting the same text repaints it.
void ShowText(int fieldId, const char* text)
{
    HWND field = GetDlgItem(MainWindow, fieldId);
    char shown[16] = "";
    GetWindowTextA(field, shown, sizeof shown);  // our texts are shorter, so a cut one differs
    if (field && std::strcmp(shown, text) != 0)
        SetWindowTextA(field, text);
}

void ShowPosition(int barId, int position)
{
    HWND bar = GetDlgItem(MainWindow, barId);
    if (bar && SendMessageA(bar, SBM_GETPOS, 0, 0) != position)
        SendMessageA(bar, SBM_SETPOS, position, TRUE);
}

} // namespace

void ResetColorSlots()
{
    ColorSlots.clear();
    ColorSlots.push_back(0x000000);
    ColorSlots.push_back(0xFFFFFF);
    ColorSlots.push_back(0x000000);
    ApplyingColor = false;
    ShownKnown = false;
}

COLORREF GetSlotColor(int controlId)
{
    int index = SlotIndex(controlId);
    return index < 0 || (size_t)index >= ColorSlots.size() ? 0 : ColorSlots[index];
}

void SetSlotColor(int controlId, COLORREF color)
{
    int index = SlotIndex(controlId);
    if (index >= 0 && (size_t)index < ColorSlots.size())
        ColorSlots[index] = color;
}

bool IsActiveEnd(int controlId)
{
    return (GetWindowLongA(GetDlgItem(MainWindow, controlId), GWL_STYLE) & ActiveEndStyle) != 0;
}

void MarkActiveEnd(int controlId, bool on)
{
    HWND swatch = GetDlgItem(MainWindow, controlId);
    LONG style = GetWindowLongA(swatch, GWL_STYLE);
    if (((style & ActiveEndStyle) != 0) == on)
        return;  // already drawn that way
    SetWindowLongA(swatch, GWL_STYLE, on ? (style | ActiveEndStyle) : (style & ~ActiveEndStyle));
    RedrawWindow(swatch, NULL, NULL, RDW_INVALIDATE);
}

void ActivateEnd(bool finish, int sourceId)
{
    int chosen = finish ? IDC_GRADIENT_FINISH : IDC_GRADIENT_START;
    int other = finish ? IDC_GRADIENT_START : IDC_GRADIENT_FINISH;
    MarkActiveEnd(chosen, true);
    MarkActiveEnd(other, false);
    SetCurrentColor(GetSlotColor(chosen), false, sourceId);
}

void SetCurrentColor(COLORREF color, bool alsoActiveEnd, int sourceId)
{
    if (ApplyingColor)
        return;
    ApplyingColor = true;

    SetSlotColor(IDC_CURRENT_COLOR, color);
    if (alsoActiveEnd)
        SetSlotColor(IsActiveEnd(IDC_GRADIENT_START) ? IDC_GRADIENT_START : IDC_GRADIENT_FINISH, color);
    if (sourceId != IDC_PRESET_COLORS)
        WriteIntoSelectedPresetColor(color);
    RefreshEditors(sourceId);

    ApplyingColor = false;
}

void RefreshEditors(int sourceId)
{
    // The swatches and the gradient bar paint from the slots; each is repainted only when a
    // colour it shows has changed since it was last asked to.
    const int swatches[3] = {IDC_GRADIENT_START, IDC_GRADIENT_FINISH, IDC_CURRENT_COLOR};
    bool moved[3];
    for (int k = 0; k < 3; k++) {
        COLORREF slot = GetSlotColor(swatches[k]);
        moved[k] = !ShownKnown || ShownSlots[k] != slot;
        ShownSlots[k] = slot;
    }
    ShownKnown = true;
    for (int k = 0; k < 3; k++) {
        if (moved[k])
            Invalidate(swatches[k]);
    }
    if (moved[0] || moved[1])
        Invalidate(IDC_GRADIENT);

    // The fields and the bars are compared with what they show, so text the user typed that
    // differs from the colour's own form is still replaced, as a full rewrite would.
    COLORREF color = GetSlotColor(IDC_CURRENT_COLOR);
    const int channels[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
    const int fields[3] = {IDC_RED_FIELD, IDC_GREEN_FIELD, IDC_BLUE_FIELD};
    const int bars[3] = {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR};

    bool fromField = sourceId == IDC_RED_FIELD || sourceId == IDC_GREEN_FIELD || sourceId == IDC_BLUE_FIELD;
    if (!fromField) {
        for (int k = 0; k < 3; k++) {
            char number[8];
            std::snprintf(number, sizeof number, "%u", (unsigned)channels[k]);
            ShowText(fields[k], number);
        }
    }
    for (int k = 0; k < 3; k++)
        ShowPosition(bars[k], channels[k]);
    if (sourceId != IDC_HEX_FIELD)
        ShowText(IDC_HEX_FIELD, ColorToHex(color, true).c_str());
}

void SetChannel(int channel, int value, int sourceId)
{
    COLORREF color = GetSlotColor(IDC_CURRENT_COLOR);
    int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
    if (channel == 0)
        red = value;
    else if (channel == 1)
        green = value;
    else if (channel == 2)
        blue = value;
    SetCurrentColor(MakeColor(red, green, blue), true, sourceId);
}
