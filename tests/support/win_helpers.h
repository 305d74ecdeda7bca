// Small helpers shared by the GUI and whole-program tests.
#ifndef TINTWELL_TEST_WIN_HELPERS_H
#define TINTWELL_TEST_WIN_HELPERS_H

#include <windows.h>

#include <string>

// Dispatches everything queued for this thread (WM_QUIT included, which is dropped).
void FlushEvents();

std::string WindowTextOf(HWND window);
std::string ControlText(HWND dialog, int id);

// The text on the clipboard as CF_TEXT, and whether there was any.
bool ReadClipboardText(std::string* text);

// Removes a registry key with everything under it; true when it is gone.
bool DeleteRegistryTree(HKEY parent, const char* path);

// The folder of this test program, ending in a backslash.
std::string ProgramFolder();

bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool ReadFileBytes(const std::string& path, std::string* bytes);

// A pixel of a window's client area as painted (after UpdateWindow).
COLORREF ClientPixel(HWND window, int x, int y);

#endif
