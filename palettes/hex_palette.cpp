// Hex lists: one colour a line as "RRGGBB" or "#RRGGBB" in either case; blank lines and
// ";" comments are skipped. Lists that keep an alpha byte first ("AARRGGBB") read too, the
// alpha dropped, as the screen colour is all a preset keeps.
#include "palettes/palette_files.h"

#include <cstdio>

#include "palettes/palette_text.h"

namespace {

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

bool ReadHexCode(const std::string& code, COLORREF* color)
{
    size_t start = !code.empty() && code[0] == '#' ? 1 : 0;
    size_t digits = code.size() - start;
    if (digits != 6 && digits != 8)
        return false;
    unsigned long value = 0;
    for (size_t i = start; i < code.size(); i++) {
        int digit = HexDigit(code[i]);
        if (digit < 0)
            return false;
        value = (value << 4) | (unsigned long)digit;
    }
    // value holds RRGGBB in its low 24 bits, whatever came before them.
    *color = MakeColor((int)((value >> 16) & 0xFF), (int)((value >> 8) & 0xFF), (int)(value & 0xFF));
    return true;
}

} // namespace

bool ReadHexPalette(const std::string& bytes, Palette* palette, std::string* why)
{
    *palette = Palette();
    std::vector<std::string> lines = SplitLines(bytes);
    for (size_t k = 0; k < lines.size(); k++) {
        std::string line = lines[k];
        size_t comment = line.find(';');
        if (comment != std::string::npos)
            line.erase(comment);
        line = TrimBlanks(line);
        if (line.empty())
            continue;
        COLORREF color;
        if (!ReadHexCode(line, &color)) {
            *palette = Palette();
            *why = LineLabel(k) + " is not a colour: a line needs six hex digits, as in #EE7600.";
            return false;
        }
        palette->colors.push_back(color);
    }
    return true;
}

std::string WriteHexPalette(const std::vector<COLORREF>& colors)
{
    std::string text;
    for (COLORREF color : colors) {
        char line[16];
        std::snprintf(line, sizeof line, "%02x%02x%02x\n", RedOf(color), GreenOf(color), BlueOf(color));
        text += line;
    }
    return text;
}
