#ifndef TINTWELL_ABOUT_DIALOG_H
#define TINTWELL_ABOUT_DIALOG_H

#include <windows.h>

INT_PTR CALLBACK AboutDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Modal, but without an owner: the main window stays usable while the box is open.
void ShowAboutBox();

#endif
