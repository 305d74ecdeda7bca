#include "color/hex_text.h"

#include <cstdio>

namespace {

int HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'z')
        ch = (char)(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

} // namespace

std::string ColorToHex(COLORREF color, bool withHash)
{
    char text[8];
    std::snprintf(text, sizeof text, "%s%02X%02X%02X", withHash ? "#" : "", RedOf(color), GreenOf(color),
                  BlueOf(color));
    return text;
}

bool ParseHexColor(const std::string& text, COLORREF* color)
{
    size_t start = (!text.empty() && text[0] == '#') ? 1 : 0;
    if (text.size() < start + 6)
        return false;
    int bytes[3];
    for (int k = 0; k < 3; k++) {
        int high = HexDigitValue(text[start + 2 * k]);
        int low = HexDigitValue(text[start + 2 * k + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[k] = high * 16 + low;
    }
    *color = MakeColor(bytes[0], bytes[1], bytes[2]);
    return true;
}

COLORREF HexToColor(const std::string& text)
{
    COLORREF color = 0;
    return ParseHexColor(text, &color) ? color : 0;
}
