// Start-up and the message loop. WinMain is only these calls in order, so that the tests can
// bring the program up through the very same functions.
#ifndef TINTWELL_STARTUP_H
#define TINTWELL_STARTUP_H

#include <windows.h>

// Caption, colour slots, preset store (loaded from the presets file), common controls and the
// control classes: everything up to the main window. Also puts that state back to its start-up
// form when called again.
void InitProgram(HINSTANCE instance);

int RegisterControlClasses();
int CreateMainWindow();

// Runs until WM_QUIT and returns its wParam.
int RunMessageLoop(HACCEL accelerators);

#endif
