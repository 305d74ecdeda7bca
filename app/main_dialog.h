// The main window: a modeless dialog whose procedure routes every message to its owner.
#ifndef TINTWELL_MAIN_DIALOG_H
#define TINTWELL_MAIN_DIALOG_H

#include <windows.h>

INT_PTR CALLBACK MainDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The close request of Exit, Escape and the close box: asks to save, then destroys the window.
void OnCloseRequest(HWND window);

#endif
