// The always-on-top pin. The window property "SET" on the pin button is the only record of
// the topmost state.
#ifndef TINTWELL_PIN_BUTTON_H
#define TINTWELL_PIN_BUTTON_H

#include <windows.h>

extern const char TopmostProperty[];  // "SET"

void ToggleAlwaysOnTop();
bool IsAlwaysOnTop();
void DrawPinButton(const DRAWITEMSTRUCT* item);

#endif
