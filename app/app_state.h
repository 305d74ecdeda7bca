// Program-wide handles and text of the application shell.
#ifndef TINTWELL_APP_STATE_H
#define TINTWELL_APP_STATE_H

#include <windows.h>
#include <commctrl.h>

extern HWND MainWindow;              // the main dialog, null until it is created
extern HINSTANCE AppInstance;        // where every resource is loaded from
extern char MainCaption[256];        // "Tintwell 3.0": window title and message box title
extern HIMAGELIST ToolbarImageList;  // built with the toolbar, lives until the process ends

#endif
