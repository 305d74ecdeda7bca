// Swatch exchange files: "ASEF", version 1.x, a block count, then blocks of a 16-bit type
// and a 32-bit length, all big-endian. A colour block (type 1) holds a name (a 16-bit count
// of UTF-16 units, the units), a four-letter model ("RGB ", "CMYK", "LAB ", "Gray"), one
// 32-bit float per component and a 16-bit swatch type. Group start (0xC001) and group end
// (0xC002) blocks only frame colours, so the groups flatten into one list.
#include "palettes/palette_files.h"

#include <cmath>

#include "palettes/byte_reader.h"
#include "palettes/color_spaces.h"

namespace {

const uint32_t ColorBlock = 0x0001;

struct Model {
    const char* tag;
    int components;
};
const Model Models[] = {{"RGB ", 3}, {"CMYK", 4}, {"LAB ", 3}, {"Gray", 1}};

COLORREF Convert(int model, const float* v)
{
    switch (model) {
    case 0:
        return RgbUnitsToColor(v[0], v[1], v[2]);
    case 1:
        return CmykToColor(v[0], v[1], v[2], v[3]);
    case 2:
        return LabToColor(v[0] * 100.0, v[1], v[2]);  // lightness is kept as 0..1
    default:
        return GrayToColor(v[0]);
    }
}

std::string BlockLabel(uint32_t index)
{
    return "Block " + std::to_string(index + 1);
}

} // namespace

bool ReadSwatchExchange(const std::string& bytes, Palette* palette, std::string* why)
{
    *palette = Palette();
    ByteReader in(bytes);
    uint32_t major, minor, count;
    if (bytes.compare(0, 4, "ASEF") != 0 || !in.Skip(4) || !in.U16(&major) || !in.U16(&minor) || !in.U32(&count)) {
        *why = "It is not a swatch exchange file: those begin with \"ASEF\" and a version.";
        return false;
    }
    if (major != 1) {
        *why = "It is a swatch exchange file of version " + std::to_string(major) + "." + std::to_string(minor) +
               "; only version 1 is known.";
        return false;
    }
    for (uint32_t k = 0; k < count; k++) {
        uint32_t type, length;
        if (!in.U16(&type) || !in.U32(&length) || length > in.Left()) {
            *palette = Palette();
            *why = BlockLabel(k) + " of " + std::to_string(count) + " runs past the end of the file.";
            return false;
        }
        size_t next = in.at + length;
        if (type == ColorBlock) {
            in.end = next;
            uint32_t nameUnits;
            char tag[5] = "";
            bool ok = in.U16(&nameUnits) && in.Skip(2ull * nameUnits) && in.Left() >= 4;
            if (ok) {
                bytes.copy(tag, 4, in.at);
                in.Skip(4);
            }
            int model = -1;
            for (int m = 0; ok && m < (int)(sizeof Models / sizeof Models[0]); m++)
                if (std::string(tag) == Models[m].tag)
                    model = m;
            float values[4] = {0, 0, 0, 0};
            for (int c = 0; ok && model >= 0 && c < Models[model].components; c++)
                ok = in.Float(&values[c]) && std::isfinite(values[c]);
            in.end = bytes.size();
            if (!ok) {
                *palette = Palette();
                *why = BlockLabel(k) + " is not a whole colour: its name, model or values are cut short or not numbers.";
                return false;
            }
            if (model < 0)
                palette->skipped++;  // a model this reader does not know
            else
                palette->colors.push_back(Convert(model, values));
        }
        in.at = next;  // the swatch type and anything after it belong to the block
    }
    return true;
}
