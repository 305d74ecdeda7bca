// Copy Hex and Help Contents.
#ifndef TINTWELL_GENERAL_COMMANDS_H
#define TINTWELL_GENERAL_COMMANDS_H

// Puts "#RRGGBB" of the current colour on the clipboard as CF_TEXT.
void CopyHexToClipboard();

// Opens tintwell.chm beside the executable at its welcome page; silent when the viewer is missing.
void ShowHelpContents();

#endif
