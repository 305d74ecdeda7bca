#include "presets/presets_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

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

namespace {

enum Stage {
    AtStart,     // a byte-order mark may come
    BeforeFirst, // blanks before the first ":"
    InPresets,
    NotPresets,  // the rest of the file is not read
};

// Smallest part of a token that decides its colour: "#", six digits and one more byte.
const size_t TokenBytesKept = 8;

// The colours gathered for the last preset go to it in one allocation of the exact size,
// instead of a run of regrowths per preset.
void EndPreset(PresetsReader* reader)
{
    if (!reader->presets.empty() && !reader->colors.empty())
        reader->presets.back().colors.assign(reader->colors.begin(), reader->colors.end());
    reader->colors.clear();
}

// Reads what is complete in [p, end) and returns where it stopped: at the ":" of a name line
// whose line end has not come yet, at a token whose end has not come, or at the start of the
// file while a byte-order mark could still be forming. At the end of the file everything is
// complete.
const char* ReadSome(PresetsReader* reader, const char* p, const char* const end, bool atEnd)
{
    if (reader->stage == AtStart) {
        if (!atEnd && end - p < 3)
            return p;
        // Editors that save as UTF-8 put a byte-order mark in front, which would otherwise
        // hide the first ":" and with it the whole file.
        if (end - p >= 3 && (unsigned char)p[0] == 0xEF && (unsigned char)p[1] == 0xBB &&
            (unsigned char)p[2] == 0xBF)
            p += 3;
        reader->stage = BeforeFirst;
    }
    if (reader->stage == BeforeFirst) {
        p = SkipBlanks(p, end);
        if (p == end)
            return p;
        reader->stage = *p == ':' ? InPresets : NotPresets;
        reader->notPresets = reader->stage == NotPresets;
    }
    if (reader->stage == NotPresets)
        return end;

    for (;;) {
        p = SkipBlanks(p, end);
        if (p == end)
            return p;
        if (*p == ':') {
            const char* line = p + 1;
            if (line == end)
                return atEnd ? end : p;  // a ":" with nothing after it, not even a line end, is no preset
            // CR LF is a line end and a bare LF is accepted too; any other CR is part of
            // the name. Nothing else in the file cares, as a CR is a blank between tokens.
            const char* lf = (const char*)std::memchr(line, '\n', (size_t)(end - line));
            if (!lf && !atEnd)
                return p;
            const char* nameEnd = lf ? lf : end;
            if (lf && nameEnd != line && nameEnd[-1] == '\r')
                --nameEnd;
            if (const void* nul = std::memchr(line, '\0', (size_t)(nameEnd - line)))
                nameEnd = (const char*)nul;
            EndPreset(reader);
            reader->presets.emplace_back();
            reader->presets.back().name.assign(line, (size_t)(nameEnd - line));
            p = lf ? lf + 1 : end;
            continue;
        }
        // Six digits and a blank are a whole token; anything else is scanned to its end.
        COLORREF color;
        if (end - p > 6 && IsBlank(p[6]) && SixDigits(p, &color)) {
            p += 6;
        } else {
            const char* token = p;
            while (p != end && !IsBlank(*p))
                ++p;
            if (p == end && !atEnd)
                return token;
            color = TokenColor(token, (size_t)(p - token));
        }
        reader->colors.push_back(color);
    }
}

// Moves the start of `bytes` into the pending line or token until that is complete (or the
// bytes run out) and returns where the rest begins. Of a token only the bytes that decide
// its colour are kept, so that a huge run without blanks takes no memory.
const char* AddToPending(PresetsReader* reader, const char* p, const char* end)
{
    std::string& pending = reader->pending;
    if (reader->stage == AtStart) {
        size_t take = std::min((size_t)(end - p), 3 - pending.size());
        pending.append(p, take);
        return p + take;
    }
    if (pending[0] == ':') {
        const char* lf = (const char*)std::memchr(p, '\n', (size_t)(end - p));
        const char* stop = lf ? lf + 1 : end;
        pending.append(p, (size_t)(stop - p));
        return stop;
    }
    const char* blank = p;
    while (blank != end && !IsBlank(*blank))
        ++blank;
    if (pending.size() < TokenBytesKept)
        pending.append(p, std::min((size_t)(blank - p), TokenBytesKept - pending.size()));
    if (blank == end)
        return end;
    pending += *blank;
    return blank + 1;
}

} // namespace

void StartPresetsReader(PresetsReader* reader)
{
    reader->presets.clear();
    reader->notPresets = false;
    reader->stage = AtStart;
    reader->colors.clear();
    reader->pending.clear();
}

void FeedPresetsReader(PresetsReader* reader, const char* bytes, size_t size)
{
    const char* p = bytes;
    const char* const end = bytes + size;
    // First the line or token that the last piece cut off, completed from this one.
    while (!reader->pending.empty()) {
        if (p == end)
            return;
        p = AddToPending(reader, p, end);
        std::string& pending = reader->pending;
        const char* stop = ReadSome(reader, pending.data(), pending.data() + pending.size(), false);
        pending.erase(0, (size_t)(stop - pending.data()));
    }
    const char* stop = ReadSome(reader, p, end, false);
    reader->pending.assign(stop, end);
}

void FinishPresetsReader(PresetsReader* reader)
{
    std::string& pending = reader->pending;
    ReadSome(reader, pending.data(), pending.data() + pending.size(), true);
    pending.clear();
    EndPreset(reader);
}

std::vector<Preset> ReadPresetsText(const std::string& bytes)
{
    PresetsReader reader;
    StartPresetsReader(&reader);
    FeedPresetsReader(&reader, bytes.data(), bytes.size());
    FinishPresetsReader(&reader);
    return std::move(reader.presets);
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
