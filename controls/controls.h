// The control classes, the screen copy of a pick and the drawing of the preset colour list.
#ifndef TINTWELL_CONTROLS_H
#define TINTWELL_CONTROLS_H

#include <windows.h>

LRESULT CALLBACK ColorSwatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GradientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ScreenPickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The whole virtual screen as it was when a pick began; samples and the magnifier read it.
bool TakeScreenCopy();
void DropScreenCopy();
bool HasScreenCopy();
bool ScreenCopyPixel(POINT at, COLORREF* color);  // false off the copy

// The final pick on release: the pixel under the pointer, from the press's screen copy.
void PickReleasedColor();

// The preset colour list, owner-drawn by the main dialog.
void MeasurePresetItem(HWND dialog, MEASUREITEMSTRUCT* item);
void SetPresetListColumnWidth(HWND dialog);
void DrawPresetItem(const DRAWITEMSTRUCT* item);
HBRUSH PresetListColors(HDC dc);

#endif
