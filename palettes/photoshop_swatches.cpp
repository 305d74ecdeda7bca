// Photoshop swatches: one or two sections of big-endian 16-bit words. A section is a version
// (1 or 2), a colour count, and per colour a colour space and four values; version 2 adds
// each colour's name as a 32-bit count of UTF-16 units and the units. Writers put a version 1
// section first and a version 2 one after it, or the version 2 section alone; the last whole
// section is the one that counts.
#include "palettes/palette_files.h"

#include "palettes/byte_reader.h"
#include "palettes/color_spaces.h"

namespace {

enum Space { Rgb = 0, Hsb = 1, Cmyk = 2, Lab = 7, Grayscale = 8, WideCmyk = 9 };

// False for the spaces of colour books and any other without a standard formula.
bool Convert(uint32_t space, const uint32_t* v, COLORREF* color)
{
    switch (space) {
    case Rgb:
        *color = MakeColor((int)((v[0] * 255 + 32767) / 65535), (int)((v[1] * 255 + 32767) / 65535),
                           (int)((v[2] * 255 + 32767) / 65535));
        return true;
    case Hsb:
        *color = HsbToColor(v[0] * 360.0 / 65536, v[1] / 65535.0, v[2] / 65535.0);
        return true;
    case Cmyk:  // 0 is full ink, 65535 none
        *color = CmykToColor(1 - v[0] / 65535.0, 1 - v[1] / 65535.0, 1 - v[2] / 65535.0, 1 - v[3] / 65535.0);
        return true;
    case Lab:  // lightness 0..10000, a and b signed hundredths
        *color = LabToColor(v[0] / 100.0, (int16_t)(uint16_t)v[1] / 100.0, (int16_t)(uint16_t)v[2] / 100.0);
        return true;
    case Grayscale:  // black ink 0..10000, so 0 is white
        *color = GrayToColor(1 - v[0] / 10000.0);
        return true;
    case WideCmyk:  // ink 0..10000
        *color = CmykToColor(v[0] / 10000.0, v[1] / 10000.0, v[2] / 10000.0, v[3] / 10000.0);
        return true;
    }
    return false;
}

// One section, from its version word on; false with `why` when it is cut short.
bool ReadSection(ByteReader& in, Palette* palette, std::string* why)
{
    uint32_t version, count;
    if (!in.U16(&version) || !in.U16(&count)) {
        *why = "It ends inside a section header.";
        return false;
    }
    palette->colors.clear();
    palette->skipped = 0;
    for (uint32_t k = 0; k < count; k++) {
        uint32_t space, values[4];
        bool ok = in.U16(&space);
        for (int c = 0; ok && c < 4; c++)
            ok = in.U16(&values[c]);
        uint32_t nameUnits = 0;
        if (ok && version == 2)
            ok = in.U32(&nameUnits) && in.Skip(2ull * nameUnits);
        if (!ok) {
            *why = "Colour " + std::to_string(k + 1) + " of " + std::to_string(count) + " in the version " +
                   std::to_string(version) + " section is cut short.";
            return false;
        }
        COLORREF color;
        if (Convert(space, values, &color))
            palette->colors.push_back(color);
        else
            palette->skipped++;
    }
    return true;
}

uint32_t NextVersion(const ByteReader& in)
{
    ByteReader peek = in;
    uint32_t version = 0;
    peek.U16(&version);
    return version;
}

} // namespace

bool ReadPhotoshopSwatches(const std::string& bytes, Palette* palette, std::string* why)
{
    *palette = Palette();
    ByteReader in(bytes);
    uint32_t version = NextVersion(in);
    if (bytes.size() < 4 || (version != 1 && version != 2)) {
        *why = "It is not a Photoshop swatches file: those begin with version 1 or 2 and a colour count.";
        return false;
    }
    bool ok = ReadSection(in, palette, why);
    if (ok && version == 1 && in.Left() >= 4 && NextVersion(in) == 2)
        ok = ReadSection(in, palette, why);
    if (!ok)
        *palette = Palette();
    return ok;
}
