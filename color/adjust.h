// The Color menu's arithmetic: five adjustments and fourteen common colours. Window-free.
#ifndef TINTWELL_ADJUST_H
#define TINTWELL_ADJUST_H

#include "color/color_ref.h"

int ClampChannel(int value);

// The colour that command `commandId` (32772..32791) makes of `current`. Returns false for an
// id in that range that names no command (32777).
bool ApplyColorCommand(int commandId, COLORREF current, COLORREF* result);

#endif
