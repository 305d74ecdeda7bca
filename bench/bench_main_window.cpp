#include "bench/bench_main_window.h"

#include <windows.h>

#include <cstdio>

#include "app/startup.h"

bool StartMainWindow()
{
    InitProgram(GetModuleHandleA(NULL));
    if (!CreateMainWindow()) {
        fprintf(stderr, "the main window could not be created\n");
        return false;
    }
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    return true;
}
