// Colours as hex text: "#RRGGBB" for the hex field and the clipboard, bare "RRGGBB" in the
// presets file. Window-free.
#ifndef TINTWELL_HEX_TEXT_H
#define TINTWELL_HEX_TEXT_H

#include <string>
#include "color/color_ref.h"

// Upper-case digits, red first; the high byte of the colour never appears.
std::string ColorToHex(COLORREF color, bool withHash);

// Reads an optional single "#" then six hex digits of either case; whatever follows is
// ignored. Text that does not read gives 0, which the presets reader relies on.
COLORREF HexToColor(const std::string& text);

// The same reading, but says whether the text held a complete code, so that the hex field
// can leave the colour alone while the user is still typing.
bool ParseHexColor(const std::string& text, COLORREF* color);

#endif
