// The floor of the start-up benchmark: a program with none of Tintwell's logic that shows the
// same kinds of windows. With no argument it creates the main dialog from Tintwell's own
// template 130 (menu, combo box, toolbar with tooltips and the same buttons and pictures, scroll
// bars, edits, the owner-drawn multi-column list) with the three custom classes registered on
// DefWindowProcA and a dialog procedure that answers nothing. With the argument "bare" it shows
// a captioned dialog with no controls, built in memory: the cost of any window at all.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "res/resource.h"

namespace {

INT_PTR CALLBACK FloorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return TRUE;
    }
    return FALSE;
}

// The toolbar's buttons and pictures, as many as Tintwell shows.
void FillToolbar(HWND toolbar, HINSTANCE instance)
{
    static const int commands[] = {IDM_NEW_PRESET,    IDM_RELOAD_PRESET, IDM_SAVE_PRESET, 0, IDM_RENAME_PRESET,
                                   IDM_DELETE_PRESET, 0,                 IDM_NEW_COLOR,   IDM_DELETE_COLOR};
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    int image = 0;
    for (int command : commands) {
        TBBUTTON button = {};
        button.idCommand = command;
        button.fsState = TBSTATE_ENABLED;
        button.iString = -1;
        button.fsStyle = command ? TBSTYLE_BUTTON : TBSTYLE_SEP;
        button.iBitmap = command ? image++ : 6;
        SendMessageA(toolbar, TB_ADDBUTTONS, 1, (LPARAM)&button);
    }
    SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(14, 14));
    SendMessageA(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(21, 21));
    HIMAGELIST images = ImageList_Create(14, 14, ILC_MASK, 4, 4);
    HBITMAP strip = LoadBitmapA(instance, MAKEINTRESOURCEA(IDR_TOOLBAR));
    ImageList_AddMasked(images, strip, 0xC0C0C0);
    DeleteObject(strip);
    SendMessageA(toolbar, TB_SETIMAGELIST, 0, (LPARAM)images);
}

HWND CreateFloorWindow(HINSTANCE instance)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const char* classes[] = {"TWL_Color", "TWL_ScreenPicker", "TWL_Gradient"};
    for (const char* name : classes) {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassA(&windowClass);
    }
    HWND window = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), NULL, FloorDlgProc, 0);
    if (window)
        FillToolbar(GetDlgItem(window, IDC_TOOLBAR), instance);
    return window;
}

HWND CreateBareWindow(HINSTANCE instance)
{
    // DLGTEMPLATE, then no menu, the default class and the title; no controls.
    static WORD words[64];
    DLGTEMPLATE* dialog = (DLGTEMPLATE*)words;
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
    dialog->cdit = 0;
    dialog->cx = 184;
    dialog->cy = 135;
    WORD* tail = (WORD*)(dialog + 1);
    *tail++ = 0;
    *tail++ = 0;
    for (const char* title = "Bare"; *title; title++)
        *tail++ = (WORD)*title;
    *tail++ = 0;
    return CreateDialogIndirectParamA(instance, dialog, NULL, FloorDlgProc, 0);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    HWND window = std::strcmp(commandLine, "bare") == 0 ? CreateBareWindow(instance) : CreateFloorWindow(instance);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (IsDialogMessageA(window, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
