#include "palettes/palette_files.h"

#include "palettes/palette_text.h"

namespace {

std::string LowerExtension(const std::string& fileName)
{
    size_t dot = fileName.find_last_of('.');
    size_t slash = fileName.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string extension = fileName.substr(dot + 1);
    for (char& ch : extension)
        if (ch >= 'A' && ch <= 'Z')
            ch = (char)(ch - 'A' + 'a');
    return extension;
}

} // namespace

PaletteKind PaletteKindOf(const std::string& fileName, const std::string& bytes)
{
    if (bytes.compare(0, 4, "ASEF") == 0)
        return PaletteSwatchExchange;
    std::vector<std::string> first = SplitLines(bytes.substr(0, 64));
    if (!first.empty() && TrimBlanks(first[0]) == "GIMP Palette")
        return PaletteGimp;
    const std::string extension = LowerExtension(fileName);
    if (extension == "gpl")
        return PaletteGimp;  // its reader says what is wrong with the first line
    if (extension == "ase")
        return PaletteSwatchExchange;
    if (extension == "aco")
        return PalettePhotoshop;
    if (extension == "hex" || extension == "txt")
        return PaletteHexList;
    return PaletteUnknown;
}

bool ReadPaletteFile(const std::string& fileName, const std::string& bytes, Palette* palette, std::string* why)
{
    switch (PaletteKindOf(fileName, bytes)) {
    case PaletteGimp:
        return ReadGimpPalette(bytes, palette, why);
    case PaletteHexList:
        return ReadHexPalette(bytes, palette, why);
    case PaletteSwatchExchange:
        return ReadSwatchExchange(bytes, palette, why);
    case PalettePhotoshop:
        return ReadPhotoshopSwatches(bytes, palette, why);
    default:
        *palette = Palette();
        *why = "It is not a palette file Tintwell knows: GIMP palettes (.gpl), hex lists (.hex, .txt), "
               "swatch exchange files (.ase) and Photoshop swatches (.aco).";
        return false;
    }
}
