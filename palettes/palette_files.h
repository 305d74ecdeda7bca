// Palette files of other programs, as bytes: GIMP palettes (.gpl), hex lists (.hex, .txt),
// swatch exchange files (.ase) and Photoshop swatches (.aco) are read; GIMP palettes, hex
// lists and CSS custom properties (.css) are written. Window-free; the caller does the file
// I/O and hands over (or takes) the bytes exactly as they are on disk.
#ifndef TINTWELL_PALETTE_FILES_H
#define TINTWELL_PALETTE_FILES_H

#include <string>
#include <vector>

#include "color/color_ref.h"

struct Palette {
    std::string name;              // the file's own name for it (UTF-8); empty when it has none
    std::vector<COLORREF> colors;  // in file order, groups flattened; high byte zero
    int skipped;                   // entries in colour spaces without a standard conversion
};

enum PaletteKind {
    PaletteUnknown,
    PaletteGimp,
    PaletteHexList,
    PaletteSwatchExchange,
    PalettePhotoshop,
};

// Which reader takes a file: its signature where the format has one ("GIMP Palette",
// "ASEF"), else its extension (.aco, .hex, .txt), compared without regard to case.
PaletteKind PaletteKindOf(const std::string& fileName, const std::string& bytes);

// Each reader gives true and the palette, or false and in `why` one sentence for the user
// about what is wrong; nothing in between. `palette` is cleared either way.
bool ReadGimpPalette(const std::string& bytes, Palette* palette, std::string* why);
bool ReadHexPalette(const std::string& bytes, Palette* palette, std::string* why);
bool ReadSwatchExchange(const std::string& bytes, Palette* palette, std::string* why);
bool ReadPhotoshopSwatches(const std::string& bytes, Palette* palette, std::string* why);

// PaletteKindOf, then that kind's reader; a file of no known kind is refused with the list
// of the kinds that are.
bool ReadPaletteFile(const std::string& fileName, const std::string& bytes, Palette* palette, std::string* why);

// "GIMP Palette", "Name: ", "Columns: 4", "#", then a row "R G B<tab>#RRGGBB" a colour,
// LF line ends. Line breaks and other control bytes in the name become blanks.
std::string WriteGimpPalette(const std::string& name, const std::vector<COLORREF>& colors);

// One lower-case "rrggbb" a line, LF line ends.
std::string WriteHexPalette(const std::vector<COLORREF>& colors);

// ":root {", then "  --name-1: #rrggbb;" a colour, then "}", LF line ends. The name is made
// into an identifier: lower case, each run of other than letters and digits one "-".
std::string WriteCssProperties(const std::string& name, const std::vector<COLORREF>& colors);

// The identifier WriteCssProperties uses for `name`; "color" when nothing of it is left.
std::string CssIdentifier(const std::string& name);

#endif
