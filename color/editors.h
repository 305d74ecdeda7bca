// The channel scroll bars, the decimal fields, the hex field and the final screen pick.
#ifndef TINTWELL_EDITORS_H
#define TINTWELL_EDITORS_H

#include <windows.h>

// WM_HSCROLL from a channel bar; request is the message's wParam.
void OnChannelScroll(HWND scrollBar, int request);

// EN_CHANGE of 1005..1007: the field keeps what was typed, above 255 applies 255.
void OnDecimalFieldChange(int fieldId);

// EN_CHANGE of the hex field: only a complete code is applied.
void OnHexFieldChange();

// The pixel under the mouse cursor becomes the current colour (release of the screen picker).
void PickScreenColor();

#endif
