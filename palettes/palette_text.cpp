#include "palettes/palette_text.h"

std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    size_t i = start;
    while (i < bytes.size()) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            lines.push_back(bytes.substr(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                i++;
            start = i + 1;
        }
        i++;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

std::string TrimBlanks(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first]))
        first++;
    while (last > first && IsBlank(text[last - 1]))
        last--;
    return text.substr(first, last - first);
}

std::string OneLine(const std::string& text)
{
    std::string line = text;
    for (char& ch : line)
        if ((unsigned char)ch < 0x20 || ch == 0x7F)
            ch = ' ';
    return line;
}

std::string LineLabel(size_t index)
{
    return "Line " + std::to_string(index + 1);
}
