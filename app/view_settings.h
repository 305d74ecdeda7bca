// Per-user view settings: window placement, always-on-top and the two options.
#ifndef TINTWELL_VIEW_SETTINGS_H
#define TINTWELL_VIEW_SETTINGS_H

#include <windows.h>

// 0 off, anything else on; a stored non-zero value is kept as it was until toggled.
extern DWORD LinkScrollbars;
extern DWORD NewColorScreenPick;

extern const char SettingsKey[];  // "Software\Quillbrook\Tintwell" under HKEY_CURRENT_USER

int LoadViewSettings();
int SaveViewSettings();

// Commands 32805 (Link Scrollbars) and 32806 (New Color on Screen Color Pick).
void ToggleOption(int commandId);

#endif
