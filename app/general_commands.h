// Copy Hex, the other copy forms and Help Contents.
#ifndef TINTWELL_GENERAL_COMMANDS_H
#define TINTWELL_GENERAL_COMMANDS_H

// Puts "#RRGGBB" of the current colour on the clipboard as CF_TEXT.
void CopyHexToClipboard();

// Copy as RGB, HSL or Decimal (the command's id): "rgb(238, 118, 0)", "hsl(30, 100%, 47%)"
// or "238, 118, 0" of the current colour, as CF_TEXT.
void CopyColorAs(int commandId);

// Opens tintwell.chm beside the executable at its welcome page; silent when the viewer is missing.
void ShowHelpContents();

#endif
