#include "app/about_dialog.h"

#include "app/app_state.h"
#include "res/resource.h"

INT_PTR CALLBACK AboutDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // Having no owner, the box would open hidden under a main window kept on top.
        if (GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST)
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(window, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void ShowAboutBox()
{
    DialogBoxParamA(AppInstance, MAKEINTRESOURCEA(IDD_ABOUT), NULL, AboutDlgProc, 0);
}
