// The control classes, the magnifier and the drawing of the preset colour list.
#ifndef TINTWELL_CONTROLS_H
#define TINTWELL_CONTROLS_H

#include <windows.h>

LRESULT CALLBACK ColorSwatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GradientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ScreenPickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MagnifierProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
extern const char MagnifierClass[];

// The whole virtual screen as it was when a pick began; samples and the magnifier read it.
bool TakeScreenCopy();
void DropScreenCopy();
bool HasScreenCopy();
bool ScreenCopyPixel(POINT at, COLORREF* color);  // false off the copy

// The magnifier shows MagnifiedPixels x MagnifiedPixels pixels round the hot spot, beside the
// pointer's picture (screen rectangle `pointer`), on the monitor under the hot spot.
const int MagnifiedPixels = 11;
void ShowMagnifier(POINT hotSpot, RECT pointer);
void ZoomMagnifier(int steps);  // +1 enlarges one step, -1 shrinks
void HideMagnifier();
SIZE MagnifierSize(int zoom, int stripHeight);
// Top-left corner for a magnifier of `size`: inside `monitor`, clear of `pointer` when it can be.
POINT PlaceMagnifier(POINT hotSpot, SIZE size, RECT pointer, RECT monitor);

// While a pick holds the capture, its keys (arrows, Escape) and the mouse wheel go to the
// picker before shortcuts and the dialog manager see them; true when the picker took `msg`.
bool PickerTakesMessage(const MSG* msg);

// The final pick on release: the pixel under the pointer, from the press's screen copy.
void PickReleasedColor();

// The preset colour list, owner-drawn by the main dialog.
void MeasurePresetItem(HWND dialog, MEASUREITEMSTRUCT* item);
void SetPresetListColumnWidth(HWND dialog);
void DrawPresetItem(const DRAWITEMSTRUCT* item);
HBRUSH PresetListColors(HDC dc);

#endif
