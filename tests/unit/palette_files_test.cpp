// Palette files: each reader on small files written here from the formats' published
// layouts (the odd cases included), the refusals and what they say, each writer's exact
// bytes, and round trips from a preset's colours to a file and back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "palettes/color_spaces.h"
#include "palettes/palette_files.h"

namespace {

typedef std::vector<COLORREF> Colors;

// Big-endian building blocks for the binary formats.
std::string U16(uint32_t value)
{
    return std::string{(char)(value >> 8), (char)value};
}
std::string U32(uint32_t value)
{
    return U16(value >> 16) + U16(value & 0xFFFF);
}
std::string F32(float value)
{
    uint32_t raw;
    std::memcpy(&raw, &value, 4);
    return U32(raw);
}
std::string Utf16(const std::string& ascii)
{
    std::string units;
    for (char ch : ascii)
        units += U16((unsigned char)ch);
    return units + U16(0);
}

// Swatch exchange blocks.
std::string AseColor(const std::string& name, const char* model, std::vector<float> values)
{
    std::string body = U16((uint32_t)name.size() + 1) + Utf16(name) + model;
    for (float v : values)
        body += F32(v);
    body += U16(2);  // a normal swatch
    return U16(0x0001) + U32((uint32_t)body.size()) + body;
}
std::string AseGroupStart(const std::string& name)
{
    std::string body = U16((uint32_t)name.size() + 1) + Utf16(name);
    return U16(0xC001) + U32((uint32_t)body.size()) + body;
}
std::string AseGroupEnd()
{
    return U16(0xC002) + U32(0);
}
std::string AseFile(uint32_t blocks, const std::string& body)
{
    return std::string("ASEF") + U16(1) + U16(0) + U32(blocks) + body;
}

// Photoshop swatch entries.
struct AcoEntry {
    uint32_t space, w, x, y, z;
    const char* name;
};
std::string AcoSection(uint32_t version, const std::vector<AcoEntry>& entries)
{
    std::string bytes = U16(version) + U16((uint32_t)entries.size());
    for (const AcoEntry& e : entries) {
        bytes += U16(e.space) + U16(e.w) + U16(e.x) + U16(e.y) + U16(e.z);
        if (version == 2)
            bytes += U32((uint32_t)std::strlen(e.name) + 1) + Utf16(e.name);
    }
    return bytes;
}

struct ReadCase {
    const char* label;
    std::string bytes;
    bool ok;
    std::string name;
    Colors colors;
    int skipped;
    std::string why;  // the whole sentence when refused
};

void CheckReader(bool (*reader)(const std::string&, Palette*, std::string*), const std::vector<ReadCase>& cases)
{
    for (size_t i = 0; i < cases.size(); i++) {
        const ReadCase& c = cases[i];
        Palette palette;
        palette.name = "left over";
        palette.colors.push_back(0x123456);
        palette.skipped = 9;
        std::string why;
        bool ok = reader(c.bytes, &palette, &why);
        EXPECT_EQ(c.ok, ok) << "case " << i << " (" << c.label << "): " << why;
        EXPECT_EQ(c.name, palette.name) << "case " << i << " (" << c.label << ")";
        EXPECT_EQ(c.colors, palette.colors) << "case " << i << " (" << c.label << ")";
        EXPECT_EQ(c.skipped, palette.skipped) << "case " << i << " (" << c.label << ")";
        if (!c.ok) {
            EXPECT_EQ(c.why, why) << "case " << i << " (" << c.label << ")";
        }
    }
}

const COLORREF Orange = 0x0076EE;  // #EE7600

} // namespace

TEST(PaletteFiles, GimpPaletteReader)
{
    const std::string notARow = " is not a colour: a row needs three numbers from 0 to 255, then a name if any.";
    CheckReader(ReadGimpPalette, {
        {"LF, name, columns, comments", "GIMP Palette\nName: Sunset\nColumns: 4\n#\n238 118   0\tOrange\n  0   0   0\tBlack\n",
         true, "Sunset", {Orange, 0x000000}, 0, ""},
        {"CR LF", "GIMP Palette\r\nName: Sunset\r\nColumns: 4\r\n#\r\n238 118 0\tOrange\r\n255 255 255\tWhite\r\n",
         true, "Sunset", {Orange, 0xFFFFFF}, 0, ""},
        {"lone CR", "GIMP Palette\rName: Old\r1 2 3\r", true, "Old", {0x030201}, 0, ""},
        {"tabs between numbers, names with blanks", "GIMP Palette\nName: Two words\n\t238\t118\t0\tBurnt orange red\n12  34 \t56   dark   slate\n",
         true, "Two words", {Orange, 0x38220C}, 0, ""},
        {"no Columns line, no name", "GIMP Palette\n255 0 0\n0 0 255 Blue\n", true, "", {0x0000FF, 0xFF0000}, 0, ""},
        {"blank lines and comments anywhere, no end at the last line",
         "GIMP Palette\n\n# made by hand\nName: Mixed\n\n 10 20 30 A\n# between\n   \n40 50 60", true, "Mixed",
         {0x1E140A, 0x3C3228}, 0, ""},
        {"byte-order mark", "\xEF\xBB\xBFGIMP Palette\nName: Marked\n1 1 1\n", true, "Marked", {0x010101}, 0, ""},
        {"header only", "GIMP Palette\nName: Empty\nColumns: 0\n", true, "Empty", {}, 0, ""},
        {"leading zeros", "GIMP Palette\n007 000 255\n", true, "", {0xFF0007}, 0, ""},
        {"no header", "Name: Sunset\n238 118 0\n", false, "", {}, 0, "It does not begin with the line \"GIMP Palette\"."},
        {"empty file", "", false, "", {}, 0, "It does not begin with the line \"GIMP Palette\"."},
        {"channel above 255", "GIMP Palette\nName: X\n256 0 0 Too red\n", false, "", {}, 0, "Line 3" + notARow},
        {"two numbers", "GIMP Palette\n1 2 3\n4 5\n", false, "", {}, 0, "Line 3" + notARow},
        {"negative", "GIMP Palette\n-1 2 3\n", false, "", {}, 0, "Line 2" + notARow},
        {"commas", "GIMP Palette\n1,2,3\n", false, "", {}, 0, "Line 2" + notARow},
        {"word stuck to a number", "GIMP Palette\n\n\n1 2 3x name\n", false, "", {}, 0, "Line 4" + notARow},
    });
}

TEST(PaletteFiles, HexListReader)
{
    const std::string notACode = " is not a colour: a line needs six hex digits, as in #EE7600.";
    CheckReader(ReadHexPalette, {
        {"bare and with #, either case", "EE7600\n#ee7600\n#000000\nffffff\n", true, "", {Orange, Orange, 0, 0xFFFFFF}, 0, ""},
        {"CR LF, blanks around, blank lines", "  EE7600\t\r\n\r\n #0000FF \r\n", true, "", {Orange, 0xFF0000}, 0, ""},
        {"; comments, whole lines and after a code", "; my colours\nEE7600 ; orange\n;;\n00FF00\n", true, "",
         {Orange, 0x00FF00}, 0, ""},
        {"alpha first is dropped", "FFEE7600\n80000000\n#00FFFFFF\n", true, "", {Orange, 0, 0xFFFFFF}, 0, ""},
        {"nothing but comments", "; nothing yet\n\n", true, "", {}, 0, ""},
        {"empty", "", true, "", {}, 0, ""},
        {"five digits", "EE7600\nEE760\n", false, "", {}, 0, "Line 2" + notACode},
        {"seven digits", "EE76000\n", false, "", {}, 0, "Line 1" + notACode},
        {"not hex", "GG7600\n", false, "", {}, 0, "Line 1" + notACode},
        {"two # ", "##EE7600\n", false, "", {}, 0, "Line 1" + notACode},
        {"0x prefix", "0xEE7600\n", false, "", {}, 0, "Line 1" + notACode},
        {"two codes on a line", "EE7600 000000\n", false, "", {}, 0, "Line 1" + notACode},
        {"prose", "Shopping list\n", false, "", {}, 0, "Line 1" + notACode},
    });
}

TEST(PaletteFiles, SwatchExchangeReader)
{
    const std::string cut = " is not a whole colour: its name, model or values are cut short or not numbers.";
    const std::string red = AseColor("Red", "RGB ", {1, 0, 0});
    // The block's length says four bytes fewer and the file ends there: the swatch type
    // fits, but blue is missing.
    const std::string shortRed = U16(0x0001) + U32((uint32_t)red.size() - 6 - 4) + red.substr(6, red.size() - 6 - 4);
    CheckReader(ReadSwatchExchange, {
        {"RGB outside any group", AseFile(2, red + AseColor("Orange", "RGB ", {238 / 255.f, 118 / 255.f, 0})), true, "",
         {0x0000FF, Orange}, 0, ""},
        {"groups flatten in file order",
         AseFile(7, AseColor("Before", "RGB ", {0, 0, 1}) + AseGroupStart("Warm") + red +
                        AseColor("Orange", "RGB ", {238 / 255.f, 118 / 255.f, 0}) + AseGroupEnd() + AseGroupStart("Cold") +
                        AseColor("Blue", "RGB ", {0, 0, 1})),
         true, "", {0xFF0000, 0x0000FF, Orange, 0xFF0000}, 0, ""},
        {"CMYK: no ink, cyan, full black, half cyan",
         AseFile(4, AseColor("W", "CMYK", {0, 0, 0, 0}) + AseColor("C", "CMYK", {1, 0, 0, 0}) +
                        AseColor("K", "CMYK", {0, 0, 0, 1}) + AseColor("H", "CMYK", {0.5f, 0, 0, 0})),
         true, "", {0xFFFFFF, 0xFFFF00, 0x000000, 0xFFFF80}, 0, ""},
        {"Lab: white, black, middle grey (lightness kept 0..1)",
         AseFile(3, AseColor("W", "LAB ", {1, 0, 0}) + AseColor("K", "LAB ", {0, 0, 0}) + AseColor("G", "LAB ", {0.5f, 0, 0})),
         true, "", {0xFFFFFF, 0x000000, 0x777777}, 0, ""},
        {"Gray: 0 black, 1 white, a quarter",
         AseFile(3, AseColor("K", "Gray", {0}) + AseColor("W", "Gray", {1}) + AseColor("Q", "Gray", {0.25f})), true, "",
         {0x000000, 0xFFFFFF, 0x404040}, 0, ""},
        {"out of range values are clamped", AseFile(1, AseColor("X", "RGB ", {2, -1, 0.5f})), true, "", {0x8000FF}, 0, ""},
        {"an unknown model is skipped and counted",
         AseFile(3, red + AseColor("Odd", "HSV ", {0.5f, 0.5f, 0.5f}) + AseColor("Z", "RGB ", {0, 1, 0})), true, "",
         {0x0000FF, 0x00FF00}, 1, ""},
        {"unknown block types and extra bytes inside a block are passed over",
         AseFile(3, U16(0x0042) + U32(3) + "abc" + U16(0x0001) + U32((uint32_t)red.size() - 6 + 4) + red.substr(6) +
                        U32(0xDEADBEEF) + red),
         true, "", {0x0000FF, 0x0000FF}, 0, ""},
        {"no blocks", AseFile(0, ""), true, "", {}, 0, ""},
        {"not ASEF", std::string("ASEG") + U16(1) + U16(0) + U32(0), false, "", {}, 0,
         "It is not a swatch exchange file: those begin with \"ASEF\" and a version."},
        {"header cut short", "ASEF" + U16(1), false, "", {}, 0,
         "It is not a swatch exchange file: those begin with \"ASEF\" and a version."},
        {"version 2", std::string("ASEF") + U16(2) + U16(1) + U32(0), false, "", {}, 0,
         "It is a swatch exchange file of version 2.1; only version 1 is known."},
        {"fewer blocks than counted", AseFile(3, red + red), false, "", {}, 0, "Block 3 of 3 runs past the end of the file."},
        {"block longer than the file", AseFile(1, red.substr(0, red.size() - 1)), false, "", {}, 0,
         "Block 1 of 1 runs past the end of the file."},
        {"values missing inside the block", AseFile(1, shortRed), false, "", {}, 0,
         "Block 1" + cut},
        {"name longer than its block", AseFile(1, U16(1) + U32(4) + U16(40) + U16(0)), false, "", {}, 0, "Block 1" + cut},
        {"NaN value", AseFile(2, red + AseColor("N", "RGB ", {0, NAN, 0})), false, "", {}, 0, "Block 2" + cut},
    });
}

TEST(PaletteFiles, PhotoshopSwatchesReader)
{
    const std::vector<AcoEntry> rgb = {
        {0, 65535, 0, 0, 0, "Red"}, {0, 238 * 257, 118 * 257, 0, 0, "Orange"}, {0, 0, 0, 65535, 0, "Blue"}};
    const Colors rgbColors = {0x0000FF, Orange, 0xFF0000};
    const std::vector<AcoEntry> spaces = {
        {1, 0, 65535, 65535, 0, "HSB red"},
        {1, 21845, 65535, 65535, 0, "HSB green"},      // a third of the way round
        {2, 0, 65535, 65535, 65535, "CMYK cyan"},      // 0 is full ink
        {2, 65535, 65535, 65535, 65535, "CMYK none"},
        {7, 10000, 0, 0, 0, "Lab white"},
        {7, 5000, 0, 0, 0, "Lab grey"},
        {8, 0, 0, 0, 0, "Gray no ink"},
        {8, 10000, 0, 0, 0, "Gray full ink"},
        {8, 7500, 0, 0, 0, "Gray three quarters"},
        {9, 0, 10000, 10000, 0, "Wide CMYK red"},
    };
    const Colors spaceColors = {0x0000FF, 0x00FF00, 0xFFFF00, 0xFFFFFF, 0xFFFFFF, 0x777777,
                                0xFFFFFF, 0x000000, 0x404040, 0x0000FF};
    const std::vector<AcoEntry> books = {
        {3, 1, 2, 3, 0, "A colour book"}, {0, 0, 65535, 0, 0, "Green"}, {10, 5, 0, 0, 0, "Another book"}};
    CheckReader(ReadPhotoshopSwatches, {
        {"version 1 only", AcoSection(1, rgb), true, "", rgbColors, 0, ""},
        {"version 1 then 2", AcoSection(1, rgb) + AcoSection(2, rgb), true, "", rgbColors, 0, ""},
        {"version 2 alone", AcoSection(2, rgb), true, "", rgbColors, 0, ""},
        // Both sections should agree; where they do not, the fuller second one wins.
        {"version 2 is the one read", AcoSection(1, rgb) + AcoSection(2, {rgb[1]}), true, "", {Orange}, 0, ""},
        {"each convertible space", AcoSection(1, spaces), true, "", spaceColors, 0, ""},
        {"colour books skipped and counted", AcoSection(1, books) + AcoSection(2, books), true, "", {0x00FF00}, 2, ""},
        {"no colours", AcoSection(1, {}), true, "", {}, 0, ""},
        {"bytes after version 1 that are no section", AcoSection(1, rgb) + "xyz", true, "", rgbColors, 0, ""},
        {"version 0", U16(0) + U16(0), false, "", {}, 0,
         "It is not a Photoshop swatches file: those begin with version 1 or 2 and a colour count."},
        {"too short", U16(1), false, "", {}, 0,
         "It is not a Photoshop swatches file: those begin with version 1 or 2 and a colour count."},
        {"version 1 cut short", AcoSection(1, rgb).substr(0, 4 + 25), false, "", {}, 0,
         "Colour 3 of 3 in the version 1 section is cut short."},
        {"version 2 name cut short", AcoSection(1, rgb) + AcoSection(2, rgb).substr(0, 4 + 10 + 4 + 4), false, "", {}, 0,
         "Colour 1 of 3 in the version 2 section is cut short."},
        {"name length beyond the file", AcoSection(1, {}) + U16(2) + U16(1) + U16(0) + U16(1) + U16(2) + U16(3) + U16(0) +
                                            U32(0x7FFFFFFF),
         false, "", {}, 0, "Colour 1 of 1 in the version 2 section is cut short."},
    });
}

TEST(PaletteFiles, KindComesFromTheSignatureElseTheExtension)
{
    const struct {
        const char* fileName;
        std::string bytes;
        PaletteKind kind;
    } rows[] = {
        {"warm.gpl", "GIMP Palette\n", PaletteGimp},
        {"warm.txt", "GIMP Palette\r\n1 2 3\r\n", PaletteGimp},
        {"C:\\x\\WARM.GPL", "junk", PaletteGimp},
        {"warm.ase", "ASEF", PaletteSwatchExchange},
        {"warm.bin", AseFile(0, ""), PaletteSwatchExchange},
        {"warm.Ase", "junk", PaletteSwatchExchange},
        {"warm.aco", U16(1) + U16(0), PalettePhotoshop},
        {"WARM.ACO", "", PalettePhotoshop},
        {"warm.hex", "EE7600\n", PaletteHexList},
        {"warm.TXT", "EE7600\n", PaletteHexList},
        {"warm.css", "EE7600\n", PaletteUnknown},
        {"warm", "EE7600\n", PaletteUnknown},
        {"C:\\palettes.d\\warm", "EE7600\n", PaletteUnknown},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
        EXPECT_EQ(rows[i].kind, PaletteKindOf(rows[i].fileName, rows[i].bytes)) << "row " << i;

    Palette palette;
    std::string why;
    EXPECT_FALSE(ReadPaletteFile("notes.doc", "EE7600\n", &palette, &why));
    EXPECT_EQ("It is not a palette file Tintwell knows: GIMP palettes (.gpl), hex lists (.hex, .txt), swatch exchange "
              "files (.ase) and Photoshop swatches (.aco).",
              why);
    EXPECT_TRUE(ReadPaletteFile("warm.txt", "GIMP Palette\nName: W\n1 2 3\n", &palette, &why)) << why;
    EXPECT_EQ("W", palette.name);
    EXPECT_EQ(Colors{0x030201}, palette.colors);
}

TEST(PaletteFiles, WritersExactBytes)
{
    const Colors colors = {Orange, 0x000000, 0xFFFFFF, 0x0A0B0C};
    EXPECT_EQ("GIMP Palette\n"
              "Name: Sunset\n"
              "Columns: 4\n"
              "#\n"
              "238 118   0\t#EE7600\n"
              "  0   0   0\t#000000\n"
              "255 255 255\t#FFFFFF\n"
              " 12  11  10\t#0C0B0A\n",
              WriteGimpPalette("Sunset", colors));
    EXPECT_EQ("GIMP Palette\nName: Two lines\nColumns: 4\n#\n", WriteGimpPalette(" Two\nlines\t", {}));
    EXPECT_EQ("GIMP Palette\nName:\nColumns: 4\n#\n", WriteGimpPalette("", {}));
    EXPECT_EQ("ee7600\n000000\nffffff\n0c0b0a\n", WriteHexPalette(colors));
    EXPECT_EQ("", WriteHexPalette({}));
    EXPECT_EQ(":root {\n"
              "  --sunset-1: #ee7600;\n"
              "  --sunset-2: #000000;\n"
              "  --sunset-3: #ffffff;\n"
              "  --sunset-4: #0c0b0a;\n"
              "}\n",
              WriteCssProperties("Sunset", colors));
    EXPECT_EQ(":root {\n}\n", WriteCssProperties("Sunset", {}));
    // The high byte never shows.
    EXPECT_EQ("ee7600\n", WriteHexPalette({0xFF0076EE}));

    const struct {
        const char* name;
        const char* identifier;
    } names[] = {
        {"Sunset", "sunset"}, {"Web Colours 2", "web-colours-2"}, {"  --Odd__name!! ", "odd-name"},
        {"UPPER", "upper"},   {"", "color"},                      {"!!!", "color"},
        {"caf\xc3\xa9 au lait", "caf-au-lait"},
    };
    for (size_t i = 0; i < sizeof names / sizeof names[0]; i++)
        EXPECT_EQ(names[i].identifier, CssIdentifier(names[i].name)) << "row " << i;
}

TEST(PaletteFiles, ExportedColoursReadBackInTheSameOrder)
{
    std::vector<Colors> lists = {{}, {Orange}, {0x000000, 0xFFFFFF, 0x000000}};
    Colors every;
    for (int i = 0; i < 4096; i++)
        every.push_back((COLORREF)(i * 4099u) & 0xFFFFFF);  // spread over the cube, duplicates kept
    lists.push_back(every);
    for (size_t i = 0; i < lists.size(); i++) {
        Palette palette;
        std::string why;
        ASSERT_TRUE(ReadGimpPalette(WriteGimpPalette("Round trip", lists[i]), &palette, &why)) << "list " << i << ": " << why;
        EXPECT_EQ(lists[i], palette.colors) << "list " << i;
        EXPECT_EQ("Round trip", palette.name) << "list " << i;
        ASSERT_TRUE(ReadHexPalette(WriteHexPalette(lists[i]), &palette, &why)) << "list " << i << ": " << why;
        EXPECT_EQ(lists[i], palette.colors) << "list " << i;
    }
}

TEST(PaletteFiles, ColourSpacesMeetTheirKnownPoints)
{
    // sRGB primaries as L*a*b* (D50), as colour references list them: each channel within one step.
    const struct {
        double l, a, b;
        int red, green, blue;
    } lab[] = {
        {54.29, 80.80, 69.89, 255, 0, 0},
        {87.82, -79.29, 80.99, 0, 255, 0},
        {29.57, 68.30, -112.03, 0, 0, 255},
        {100, 0, 0, 255, 255, 255},
        {0, 0, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < sizeof lab / sizeof lab[0]; i++) {
        COLORREF c = LabToColor(lab[i].l, lab[i].a, lab[i].b);
        EXPECT_NEAR(lab[i].red, RedOf(c), 1) << "row " << i;
        EXPECT_NEAR(lab[i].green, GreenOf(c), 1) << "row " << i;
        EXPECT_NEAR(lab[i].blue, BlueOf(c), 1) << "row " << i;
    }
    const struct {
        double h, s, v;
        COLORREF color;
    } hsb[] = {
        {0, 1, 1, 0x0000FF},   {60, 1, 1, 0x00FFFF},  {120, 1, 1, 0x00FF00}, {180, 1, 1, 0xFFFF00},
        {240, 1, 1, 0xFF0000}, {300, 1, 1, 0xFF00FF}, {360, 1, 1, 0x0000FF}, {-60, 1, 1, 0xFF00FF},
        {30, 1, 238 / 255.0, 0x0077EE}, {0, 0, 0.5, 0x808080}, {200, 0, 1, 0xFFFFFF},
    };
    for (size_t i = 0; i < sizeof hsb / sizeof hsb[0]; i++)
        EXPECT_EQ(hsb[i].color, HsbToColor(hsb[i].h, hsb[i].s, hsb[i].v)) << "row " << i;
    EXPECT_EQ(0x0000FFu, CmykToColor(0, 1, 1, 0));
    EXPECT_EQ(0x808080u, CmykToColor(0, 0, 0, 0.5));
    EXPECT_EQ(0u, CmykToColor(1, 1, 1, 0));
    EXPECT_EQ(0x808080u, GrayToColor(0.5));
}
