#include "app/main_dialog.h"

#include "app/about_dialog.h"
#include "app/app_state.h"
#include "app/general_commands.h"
#include "app/pin_button.h"
#include "app/toolbar.h"
#include "app/view_settings.h"
#include "color/color_commands.h"
#include "color/color_slots.h"
#include "color/editors.h"
#include "controls/controls.h"
#include "presets/palette_commands.h"
#include "presets/preset_commands.h"
#include "presets/preset_store.h"
#include "res/resource.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0  // newer than the headers this program is built against
#endif

namespace {

bool ViewSettingsWritten = false;

// Once per run: at the end of the session, or else when the window is destroyed.
void SaveViewSettingsOnce()
{
    if (ViewSettingsWritten)
        return;
    ViewSettingsWritten = true;
    SaveViewSettings();
}

void SetIcons(HWND window)
{
    HICON big = LoadIconA(AppInstance, MAKEINTRESOURCEA(IDI_TINTWELL));
    SendMessageA(window, WM_SETICON, ICON_BIG, (LPARAM)big);
    HICON small = (HICON)LoadImageA(AppInstance, MAKEINTRESOURCEA(IDI_TINTWELL), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageA(window, WM_SETICON, ICON_SMALL, (LPARAM)small);
}

void SetUpChannelBars(HWND window)
{
    static const int bars[] = {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR};
    for (int id : bars) {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = 255;
        SendDlgItemMessageA(window, id, SBM_SETSCROLLINFO, FALSE, (LPARAM)&info);
    }
}

BOOL OnInitDialog(HWND window)
{
    MainWindow = window;
    ViewSettingsWritten = false;
    LoadViewSettings();
    SetIcons(window);
    ActivateEnd(false, 0);
    SetCurrentColor(GetSlotColor(IDC_CURRENT_COLOR), true, 0);
    RefreshPresetControls(true, true, true);
    SetUpChannelBars(window);
    SetPresetListColumnWidth(window);
    SetWindowTextA(window, MainCaption);
    DragAcceptFiles(window, TRUE);  // palette files dropped on the window are imported
    return TRUE;
}

// Etched lines under the menu bar and under the toolbar.
void PaintSeparators(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    RECT toolbar = {};
    GetWindowRect(GetDlgItem(window, IDC_TOOLBAR), &toolbar);
    MapWindowPoints(NULL, window, (POINT*)&toolbar, 2);

    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP);
    client.top = toolbar.bottom + 1;
    DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP);
    EndPaint(window, &paint);
}

// Moved to a monitor of another DPI: take the rectangle the system suggests, size the preset
// list's cells to its client height again, as at creation, and make the toolbar's pictures
// for the new scale.
void OnDpiChanged(HWND window, const RECT* suggested)
{
    SetWindowPos(window, NULL, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND list = GetDlgItem(window, IDC_PRESET_COLORS);
    RECT client;
    if (list && GetClientRect(list, &client))
        SendMessageA(list, LB_SETITEMHEIGHT, 0, client.bottom - client.top);
    SetPresetListColumnWidth(window);
    RebuildToolbar();
    RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL OnNotify(NMHDR* header)
{
    if (header->code == TTN_NEEDTEXTA) {
        OnToolTipText((NMTTDISPINFOA*)header);
        return TRUE;
    }
    switch (header->idFrom) {
    case IDC_GRADIENT_START:
        if (header->code == (UINT)NM_CLICK)
            ActivateEnd(false, IDC_GRADIENT_START);
        break;
    case IDC_GRADIENT_FINISH:
        if (header->code == (UINT)NM_CLICK)
            ActivateEnd(true, IDC_GRADIENT_FINISH);
        break;
    case IDC_CURRENT_COLOR:
        if (header->code == (UINT)NM_SETCOLOR)
            SetCurrentColor(((NMSETCOLOR*)header)->color, true, IDC_CURRENT_COLOR);
        break;
    case IDC_SCREEN_PICKER:
        if (header->code == (UINT)NM_CLICK)
            PickReleasedColor();
        break;
    }
    return TRUE;
}

BOOL OnCommand(HWND window, int id, int code)
{
    if (id >= IDM_FIRST_COLOR_COMMAND && id <= IDM_LAST_COLOR_COMMAND) {
        OnColorCommand(id);
        return TRUE;
    }
    switch (id) {
    case IDM_EXIT:
    case IDCANCEL:
        SendMessageA(window, WM_CLOSE, 0, 0);
        break;
    case IDC_RED_FIELD:
    case IDC_GREEN_FIELD:
    case IDC_BLUE_FIELD:
        if (code == EN_CHANGE)
            OnDecimalFieldChange(id);
        break;
    case IDC_HEX_FIELD:
        if (code == EN_CHANGE)
            OnHexFieldChange();
        break;
    case IDC_PRESET_COLORS:
        OnPresetListNotify(code);
        break;
    case IDC_PRESET_COMBO:
        if (code == CBN_SELCHANGE)
            OnPresetComboChange();
        break;
    case IDC_PIN:
        ToggleAlwaysOnTop();
        break;
    case IDM_COPY_HEX:
        CopyHexToClipboard();
        break;
    case IDM_COPY_AS_RGB:
    case IDM_COPY_AS_HSL:
    case IDM_COPY_AS_DECIMAL:
        CopyColorAs(id);
        break;
    case IDM_NEW_PRESET:
    case IDM_RELOAD_PRESET:
    case IDM_SAVE_PRESET:
    case IDM_RENAME_PRESET:
    case IDM_DELETE_PRESET:
    case IDM_NEW_COLOR:
    case IDM_DELETE_COLOR:
        OnPresetCommand(id);
        break;
    case IDM_IMPORT_PALETTE:
    case IDM_EXPORT_PRESET:
        OnPaletteCommand(id);
        break;
    case IDM_HELP_CONTENTS:
        ShowHelpContents();
        break;
    case IDM_LINK_SCROLLBARS:
    case IDM_NEW_COLOR_ON_PICK:
        ToggleOption(id);
        break;
    case IDM_ABOUT:
        ShowAboutBox();
        break;
    }
    return FALSE;
}

} // namespace

void OnCloseRequest(HWND window)
{
    if (SavePresetsBeforeClose())
        DestroyWindow(window);
}

INT_PTR CALLBACK MainDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(window);
    case WM_PAINT:
        PaintSeparators(window);
        return TRUE;
    case WM_CLOSE:
        OnCloseRequest(window);
        return TRUE;
    case WM_QUERYENDSESSION:
        // Log-off asks the close request's question; Cancel keeps the session going.
        SetWindowLongPtrA(window, DWLP_MSGRESULT, SavePresetsBeforeClose() ? TRUE : FALSE);
        return TRUE;
    case WM_ENDSESSION:
        // The process may end without the window being destroyed.
        if (wParam)
            SaveViewSettingsOnce();
        SetWindowLongPtrA(window, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_DESTROY:
        SaveViewSettingsOnce();
        PostQuitMessage(0);
        return TRUE;
    case WM_DRAWITEM: {
        DRAWITEMSTRUCT* item = (DRAWITEMSTRUCT*)lParam;
        if (item->CtlID == IDC_PRESET_COLORS) {
            DrawPresetItem(item);
            return TRUE;
        }
        if (item->CtlID == IDC_PIN) {
            DrawPinButton(item);
            return TRUE;
        }
        return FALSE;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* item = (MEASUREITEMSTRUCT*)lParam;
        if (item->CtlID == IDC_PRESET_COLORS)
            MeasurePresetItem(window, item);
        return TRUE;
    }
    case WM_NOTIFY:
        return OnNotify((NMHDR*)lParam);
    case WM_DROPFILES:
        OnDropFiles((HDROP)wParam);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(window, LOWORD(wParam), HIWORD(wParam));
    case WM_HSCROLL:
        if (lParam)
            OnChannelScroll((HWND)lParam, (int)wParam);
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(window, (const RECT*)lParam);
        return TRUE;
    case WM_CTLCOLORLISTBOX:
        if ((HWND)lParam == GetDlgItem(window, IDC_PRESET_COLORS))
            return (INT_PTR)PresetListColors((HDC)wParam);
        return FALSE;
    }
    return FALSE;
}
