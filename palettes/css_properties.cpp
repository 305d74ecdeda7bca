// CSS custom properties: a rule for the document root that names each colour of a preset,
// so that a style sheet can use var(--name-1) and so on.
#include "palettes/palette_files.h"

#include <cstdio>

std::string CssIdentifier(const std::string& name)
{
    std::string identifier;
    bool gap = false;
    for (char ch : name) {
        bool letter = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        if (ch >= 'A' && ch <= 'Z') {
            ch = (char)(ch - 'A' + 'a');
            letter = true;
        }
        if (!letter) {
            gap = true;
            continue;
        }
        if (gap && !identifier.empty())
            identifier += '-';
        gap = false;
        identifier += ch;
    }
    return identifier.empty() ? "color" : identifier;
}

std::string WriteCssProperties(const std::string& name, const std::vector<COLORREF>& colors)
{
    const std::string identifier = CssIdentifier(name);
    std::string text = ":root {\n";
    for (size_t i = 0; i < colors.size(); i++) {
        char value[16];
        std::snprintf(value, sizeof value, "#%02x%02x%02x", RedOf(colors[i]), GreenOf(colors[i]), BlueOf(colors[i]));
        text += "  --" + identifier + "-" + std::to_string(i + 1) + ": " + value + ";\n";
    }
    text += "}\n";
    return text;
}
