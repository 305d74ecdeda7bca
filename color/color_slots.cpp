#include "color/color_slots.h"

#include "app/app_state.h"
#include "app/toolbar.h"
#include "color/color_ref.h"
#include "color/hex_text.h"
#include "presets/preset_store.h"
#include "res/resource.h"

std::vector<COLORREF> ColorSlots;

namespace {

bool ApplyingColor = false;  // the guard against the editors' own change notifications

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
    if (HasCurrentPreset() && (size_t)selected < CurrentPreset().colors.size())
        CurrentPreset().colors[selected] = color;
    RECT item;
    if (SendMessageA(list, LB_GETITEMRECT, selected, (LPARAM)&item) != LB_ERR)
        InvalidateRect(list, &item, FALSE);
    UpdateCommandStates();
}

} // namespace

void ResetColorSlots()
{
    ColorSlots.clear();
    ColorSlots.push_back(0x000000);
    ColorSlots.push_back(0xFFFFFF);
    ColorSlots.push_back(0x000000);
    ApplyingColor = false;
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
    Invalidate(IDC_GRADIENT_START);
    Invalidate(IDC_GRADIENT_FINISH);
    Invalidate(IDC_CURRENT_COLOR);
    Invalidate(IDC_GRADIENT);

    COLORREF color = GetSlotColor(IDC_CURRENT_COLOR);
    const int channels[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
    const int fields[3] = {IDC_RED_FIELD, IDC_GREEN_FIELD, IDC_BLUE_FIELD};
    const int bars[3] = {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR};

    bool fromField = sourceId == IDC_RED_FIELD || sourceId == IDC_GREEN_FIELD || sourceId == IDC_BLUE_FIELD;
    if (!fromField) {
        for (int k = 0; k < 3; k++)
            SetDlgItemInt(MainWindow, fields[k], channels[k], FALSE);
    }
    for (int k = 0; k < 3; k++)
        SendDlgItemMessageA(MainWindow, bars[k], SBM_SETPOS, channels[k], TRUE);
    if (sourceId != IDC_HEX_FIELD)
        SetDlgItemTextA(MainWindow, IDC_HEX_FIELD, ColorToHex(color, true).c_str());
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
