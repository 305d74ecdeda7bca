#ifndef TINTWELL_COLOR_COMMANDS_H
#define TINTWELL_COLOR_COMMANDS_H

// A command of the Color menu: the new colour reaches the dialog as NM_SETCOLOR from swatch 1003.
void OnColorCommand(int commandId);

#endif
