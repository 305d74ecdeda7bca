// The Preset Name dialog: "New Preset" with an empty field, "Edit Preset Name" with the old name.
#include "presets/preset_commands.h"

#include "app/app_state.h"
#include "res/resource.h"

INT_PTR CALLBACK PresetNameDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        char* buffer = (char*)lParam;
        SetWindowLongPtrA(window, GWLP_USERDATA, (LONG_PTR)buffer);
        if (!buffer) {
            MessageBoxA(MainWindow, "Internal error.", NULL, MB_ICONERROR);
            DestroyWindow(window);
            return FALSE;
        }
        // Without an owner the dialog would open behind a main window that stays on top.
        if (GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST)
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SendDlgItemMessageA(window, IDC_PRESET_NAME, EM_LIMITTEXT, PresetNameLimit, 0);
        if (buffer[0]) {
            SetWindowTextA(window, "Edit Preset Name");
            SetDlgItemTextA(window, IDC_PRESET_NAME, buffer);
        } else {
            SetWindowTextA(window, "New Preset");
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char* buffer = (char*)GetWindowLongPtrA(window, GWLP_USERDATA);
            char name[PresetNameLimit + 1] = "";
            if (GetDlgItemTextA(window, IDC_PRESET_NAME, name, sizeof name) > 0) {
                lstrcpynA(buffer, name, PresetNameLimit + 1);
                EndDialog(window, IDOK);
            } else {
                MessageBoxA(window, "Please enter a valid preset name.", MainCaption, MB_ICONWARNING | MB_OK);
                SetFocus(GetDlgItem(window, IDC_PRESET_NAME));
            }
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(window, IDCANCEL);
        }
        return TRUE;
    }
    return FALSE;
}
