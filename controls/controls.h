// The three control classes and the drawing of the preset colour list.
#ifndef TINTWELL_CONTROLS_H
#define TINTWELL_CONTROLS_H

#include <windows.h>

LRESULT CALLBACK ColorSwatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GradientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ScreenPickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The preset colour list, owner-drawn by the main dialog.
void MeasurePresetItem(HWND dialog, MEASUREITEMSTRUCT* item);
void SetPresetListColumnWidth(HWND dialog);
void DrawPresetItem(const DRAWITEMSTRUCT* item);
HBRUSH PresetListColors(HDC dc);

#endif
