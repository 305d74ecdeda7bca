#include "presets/presets_file.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte classes, looked up rather than compared: random hex digits made the compare
// branches mispredict on most bytes of a large file.
enum : signed char { kBlank = -2, kOther = -1 };

struct ByteClasses {
    signed char of[256];
};

constexpr ByteClasses MakeByteClasses()
{
    ByteClasses classes{};
    for (int ch = 0; ch < 256; ch++) {
        signed char value = kOther;
        // A fixed blank set, so the file reads the same whatever the user's locale.
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r')
            value = kBlank;
        else if (ch >= '0' && ch <= '9')
            value = (signed char)(ch - '0');
        else if (ch >= 'A' && ch <= 'F')
            value = (signed char)(ch - 'A' + 10);
        else if (ch >= 'a' && ch <= 'f')
            value = (signed char)(ch - 'a' + 10);
        classes.of[ch] = value;
    }
    return classes;
}

constexpr ByteClasses kClasses = MakeByteClasses();

bool IsBlank(char ch)
{
    return kClasses.of[(unsigned char)ch] == kBlank;
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p != end && IsBlank(*p))
        ++p;
    return p;
}

// HexToColor's reading (one optional "#", six digits, the rest ignored), done in place:
// building a string per token made loading a large file several times slower. Anything
// that does not read gives black, as there.
// The usual token, six hex digits: true and the colour when the six bytes at `p` are digits.
bool SixDigits(const char* p, COLORREF* color)
{
    int value = 0;
    int bad = 0;
    for (int k = 0; k < 6; k++) {
        int digit = kClasses.of[(unsigned char)p[k]];
        bad |= digit;  // negative for a blank or any other byte
        value = value * 16 + (digit & 0xF);
    }
    if (bad < 0)
        return false;
    *color = MakeColor(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}

COLORREF TokenColor(const char* token, size_t length)
{
    if (length != 0 && token[0] == '#') {
        ++token;
        --length;
    }
    if (length < 6)
        return 0;
    int value = 0;
    bool bad = false;
    for (int k = 0; k < 6; k++) {
        int digit = kClasses.of[(unsigned char)token[k]];
        bad |= digit < 0;
        value = value * 16 + (digit & 0xF);
    }
    if (bad)
        return 0;
    return MakeColor(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
}

// Upper-case "RRGGBB" straight into the output, a byte's two digits at a time; a formatted
// print per colour would dominate the time taken to save a large file.
struct HexPairs {
    char of[256][2];
};

constexpr HexPairs MakeHexPairs()
{
    HexPairs pairs{};
    const char digits[] = "0123456789ABCDEF";
    for (int value = 0; value < 256; value++) {
        pairs.of[value][0] = digits[value >> 4];
        pairs.of[value][1] = digits[value & 0xF];
    }
    return pairs;
}

constexpr HexPairs kHexPairs = MakeHexPairs();

char* PutHex(char* out, COLORREF color)
{
    std::memcpy(out, kHexPairs.of[RedOf(color)], 2);
    std::memcpy(out + 2, kHexPairs.of[GreenOf(color)], 2);
    std::memcpy(out + 4, kHexPairs.of[BlueOf(color)], 2);
    return out + 6;
}

// Copies text that may hold line feeds, writing each as CR LF.
char* PutWithCrLf(char* out, const std::string& text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        const char* lf = (const char*)std::memchr(p, '\n', (size_t)(end - p));
        const char* stop = lf ? lf : end;
        std::memcpy(out, p, (size_t)(stop - p));
        out += stop - p;
        if (!lf)
            break;
        *out++ = '\r';
        *out++ = '\n';
        p = lf + 1;
    }
    return out;
}

} // namespace

std::vector<Preset> ReadPresetsText(const std::string& bytes)
{
    std::vector<Preset> presets;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();

    // Editors that save as UTF-8 put a byte-order mark in front, which would otherwise
    // hide the first ":" and with it the whole file.
    if (bytes.size() >= 3 && (unsigned char)p[0] == 0xEF && (unsigned char)p[1] == 0xBB &&
        (unsigned char)p[2] == 0xBF)
        p += 3;
    p = SkipBlanks(p, end);

    // Colours of the preset being read gather here, so each preset gets one allocation
    // of the exact size instead of a run of regrowths.
    std::vector<COLORREF> colors;

    while (p != end && *p == ':') {
        ++p;
        if (p == end)
            break; // a ":" with nothing after it, not even a line end, is no preset

        // CR LF is a line end and a bare LF is accepted too; any other CR is part of
        // the name. Nothing else in the file cares, as a CR is a blank between tokens.
        const char* lf = (const char*)std::memchr(p, '\n', (size_t)(end - p));
        const char* lineEnd = lf ? lf : end;
        const char* nameEnd = lineEnd;
        if (lf && nameEnd != p && nameEnd[-1] == '\r')
            --nameEnd;
        if (const void* nul = std::memchr(p, '\0', (size_t)(nameEnd - p)))
            nameEnd = (const char*)nul;

        presets.emplace_back();
        Preset& preset = presets.back();
        preset.name.assign(p, (size_t)(nameEnd - p));
        p = lf ? lf + 1 : end;

        colors.clear();
        p = SkipBlanks(p, end);
        while (p != end && *p != ':') {
            // Six digits and a blank are a whole token; anything else is scanned to its end.
            COLORREF color;
            if (end - p > 6 && IsBlank(p[6]) && SixDigits(p, &color)) {
                p += 6;
            } else {
                const char* token = p;
                while (p != end && !IsBlank(*p))
                    ++p;
                color = TokenColor(token, (size_t)(p - token));
            }
            colors.push_back(color);
            p = SkipBlanks(p, end);
        }
        preset.colors.assign(colors.begin(), colors.end());
    }
    return presets;
}

std::string WritePresetsText(const std::vector<Preset>& presets)
{
    // Size the result exactly first so the bytes are written once, in place.
    size_t size = 0;
    for (const Preset& preset : presets) {
        size_t count = preset.colors.size();
        size_t lines = (count + 3) / 4;
        size_t nameLineFeeds = (size_t)std::count(preset.name.begin(), preset.name.end(), '\n');
        size += 1 + preset.name.size() + nameLineFeeds;
        size += count * 6 + lines * 3 + (count - lines) * 2 + 4;
    }

    std::string text(size, '\0');
    char* out = &text[0];
    for (const Preset& preset : presets) {
        *out++ = ':';
        out = PutWithCrLf(out, preset.name);
        // A line of up to four colours at a time: "\r\n " before the first, two blanks
        // before each of the others.
        const COLORREF* color = preset.colors.data();
        const COLORREF* const last = color + preset.colors.size();
        while (color != last) {
            std::memcpy(out, "\r\n ", 3);
            out = PutHex(out + 3, *color++);
            for (int k = 1; k < 4 && color != last; k++) {
                std::memcpy(out, "  ", 2);
                out = PutHex(out + 2, *color++);
            }
        }
        std::memcpy(out, "\r\n\r\n", 4);
        out += 4;
    }
    return text;
}
