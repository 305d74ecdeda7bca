// The preset colour list: one row of swatches, one per colour of the current preset.
#include "controls/controls.h"

#include "controls/swatch_paint.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

int ListClientHeight(HWND dialog)
{
    RECT client = {};
    GetClientRect(GetDlgItem(dialog, IDC_PRESET_COLORS), &client);
    return client.bottom - client.top;
}

} // namespace

// Every column holds exactly one item: the list is a single strip that scrolls sideways.
void MeasurePresetItem(HWND dialog, MEASUREITEMSTRUCT* item)
{
    item->itemHeight = ListClientHeight(dialog);
}

void SetPresetListColumnWidth(HWND dialog)
{
    SendDlgItemMessageA(dialog, IDC_PRESET_COLORS, LB_SETCOLUMNWIDTH, ListClientHeight(dialog) - 6, 0);
}

void DrawPresetItem(const DRAWITEMSTRUCT* item)
{
    if (!HasCurrentPreset())
        return;
    const Preset& preset = CurrentPreset();
    if ((unsigned)item->itemID >= preset.colors.size())  // also the -1 of an empty list's focus
        return;
    RECT swatch = item->rcItem;
    swatch.right -= 2;
    swatch.bottom -= 2;
    DrawSwatch(item->hDC, &swatch, FALSE, (item->itemState & ODS_SELECTED) != 0, preset.colors[item->itemID], 0);
}

HBRUSH PresetListColors(HDC dc)
{
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return GetSysColorBrush(COLOR_BTNFACE);
}
