// GIMP palettes: the line "GIMP Palette", then "Name:" and "Columns:" lines, "#" comments
// and blank lines in any number, and a row "R G B name" per colour, the three numbers 0..255
// separated by any blanks, the name (which may hold blanks) optional.
#include "palettes/palette_files.h"

#include <cstdio>

#include "palettes/palette_text.h"

namespace {

const char Signature[] = "GIMP Palette";
const int ExportColumns = 4;  // as the presets file lays out its colours

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A decimal number 0..255 at `*at`, moving past it; leading zeros are fine.
bool ReadChannel(const std::string& line, size_t* at, int* value)
{
    size_t i = *at;
    while (i < line.size() && IsBlank(line[i]))
        i++;
    size_t first = i;
    int number = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        number = number * 10 + (line[i] - '0');
        if (number > 255)
            return false;
        i++;
    }
    if (i == first || (i < line.size() && !IsBlank(line[i])))
        return false;  // no digits, or "12x"
    *at = i;
    *value = number;
    return true;
}

} // namespace

bool ReadGimpPalette(const std::string& bytes, Palette* palette, std::string* why)
{
    *palette = Palette();
    std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty() || TrimBlanks(lines[0]) != Signature) {
        *why = "It does not begin with the line \"GIMP Palette\".";
        return false;
    }
    for (size_t k = 1; k < lines.size(); k++) {
        const std::string& line = lines[k];
        std::string trimmed = TrimBlanks(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        if (StartsWith(trimmed, "Name:")) {
            palette->name = TrimBlanks(trimmed.substr(5));
            continue;
        }
        if (StartsWith(trimmed, "Columns:"))
            continue;  // a layout hint for the palette's own program
        size_t at = 0;
        int red, green, blue;
        if (!ReadChannel(line, &at, &red) || !ReadChannel(line, &at, &green) || !ReadChannel(line, &at, &blue)) {
            *palette = Palette();
            *why = LineLabel(k) + " is not a colour: a row needs three numbers from 0 to 255, then a name if any.";
            return false;
        }
        palette->colors.push_back(MakeColor(red, green, blue));
    }
    return true;
}

std::string WriteGimpPalette(const std::string& name, const std::vector<COLORREF>& colors)
{
    std::string oneLine = TrimBlanks(OneLine(name));
    std::string text = std::string(Signature) + "\nName:" + (oneLine.empty() ? "" : " " + oneLine) + "\nColumns: " +
                       std::to_string(ExportColumns) + "\n#\n";
    for (COLORREF color : colors) {
        char row[32];
        std::snprintf(row, sizeof row, "%3d %3d %3d\t#%02X%02X%02X\n", RedOf(color), GreenOf(color), BlueOf(color),
                      RedOf(color), GreenOf(color), BlueOf(color));
        text += row;
    }
    return text;
}
