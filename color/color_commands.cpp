#include "color/color_commands.h"

#include "app/app_state.h"
#include "color/adjust.h"
#include "color/color_slots.h"
#include "res/resource.h"

void OnColorCommand(int commandId)
{
    COLORREF color;
    if (!ApplyColorCommand(commandId, GetSlotColor(IDC_CURRENT_COLOR), &color))
        return;
    NMSETCOLOR notify = {};
    notify.hdr.hwndFrom = GetDlgItem(MainWindow, IDC_CURRENT_COLOR);
    notify.hdr.idFrom = IDC_CURRENT_COLOR;
    notify.hdr.code = (UINT)NM_SETCOLOR;
    notify.color = color;
    SendMessageA(MainWindow, WM_NOTIFY, IDC_CURRENT_COLOR, (LPARAM)&notify);
}
