// The three colour slots and the one operation through which every colour change passes.
#ifndef TINTWELL_COLOR_SLOTS_H
#define TINTWELL_COLOR_SLOTS_H

#include <windows.h>
#include <commctrl.h>

#include <vector>

// Gradient start, gradient finish, current colour, addressed by the ids of their swatches.
extern std::vector<COLORREF> ColorSlots;

// The program's own WM_NOTIFY: the dialog applies the colour as if it came from swatch 1003.
struct NMSETCOLOR {
    NMHDR hdr;
    COLORREF color;
};

// Black, white, black.
void ResetColorSlots();

COLORREF GetSlotColor(int controlId);
void SetSlotColor(int controlId, COLORREF color);

// The active end carries bit 0x0001 in its window style.
const LONG ActiveEndStyle = 0x0001;
bool IsActiveEnd(int controlId);
void MarkActiveEnd(int controlId, bool on);
void ActivateEnd(bool finish, int sourceId);

// Stores the colour, lets the active end and the selected preset colour follow, and rewrites
// every editor but the source. A call made while another is running is dropped.
void SetCurrentColor(COLORREF color, bool alsoActiveEnd, int sourceId);
void RefreshEditors(int sourceId);

// channel 0 red, 1 green, 2 blue
void SetChannel(int channel, int value, int sourceId);

#endif
