// The preset commands of the File menu and the toolbar, the combo box and the colour list.
#ifndef TINTWELL_PRESET_COMMANDS_H
#define TINTWELL_PRESET_COMMANDS_H

#include <windows.h>

void OnPresetCommand(int commandId);
void OnPresetComboChange();
void OnPresetListNotify(int code);

// The Preset Name dialog; `buffer` holds the initial name and receives the accepted one.
const int PresetNameLimit = 50;
INT_PTR CALLBACK PresetNameDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
