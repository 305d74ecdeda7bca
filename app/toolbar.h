// The toolbar of preset commands, and the enabling of those commands on it and in the File menu.
#ifndef TINTWELL_TOOLBAR_H
#define TINTWELL_TOOLBAR_H

#include <windows.h>
#include <commctrl.h>

// Fills the toolbar from the toolbar resource and button bitmap of the same id.
int BuildToolbar(HWND toolbar, int resourceId);

// Moved to a monitor of another DPI: the buttons and pictures are made again at its scale,
// with their states.
void RebuildToolbar();

// Builds the toolbar the first time, then enables each preset command as the store allows.
void UpdateCommandStates();

// TTN_NEEDTEXTA: the tooltip is the string whose id is the button's command.
void OnToolTipText(NMTTDISPINFOA* info);

#endif
