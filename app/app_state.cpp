#include "app/app_state.h"

HWND MainWindow = NULL;
HINSTANCE AppInstance = NULL;
char MainCaption[256] = "Tintwell";
HIMAGELIST ToolbarImageList = NULL;
