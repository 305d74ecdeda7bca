// Fuzz target for the presets file. Built with clang++ -fsanitize=fuzzer,address,undefined,
// or with -DPRESETS_FUZZ_REPLAY_MAIN as a plain program that runs the files (or folders of
// files) named on its command line through the same checks.
//
// For each input: the fast reader must agree with a plain byte-at-a-time reader and with
// itself fed in pieces, what it keeps must stay in proportion to the input, and
// write -> read -> write must give the same store and the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "color/hex_text.h"
#include "presets/presets_file.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "presets_fuzz: %s\n", what);
        std::abort();
    }
}

bool IsBlankByte(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// Deliberately naive: line ends are converted first, then the text is walked one byte at
// a time and every token goes through HexToColor, so it shares nothing with the fast
// reader but the rules themselves.
std::vector<Preset> ReadSlowly(const std::string& disk)
{
    std::string text;
    for (size_t i = 0; i < disk.size(); i++) {
        if (disk[i] == '\r' && i + 1 < disk.size() && disk[i + 1] == '\n')
            continue;
        text += disk[i];
    }

    std::vector<Preset> presets;
    size_t i = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    while (i < text.size() && IsBlankByte(text[i]))
        i++;
    while (i < text.size() && text[i] == ':') {
        i++;
        if (i == text.size())
            break;
        Preset preset;
        bool nameEnded = false;
        for (; i < text.size() && text[i] != '\n'; i++) {
            nameEnded = nameEnded || text[i] == '\0';
            if (!nameEnded)
                preset.name += text[i];
        }
        if (i < text.size())
            i++;
        while (i < text.size() && IsBlankByte(text[i]))
            i++;
        while (i < text.size() && text[i] != ':') {
            std::string token;
            while (i < text.size() && !IsBlankByte(text[i]))
                token += text[i++];
            preset.colors.push_back(HexToColor(token));
            while (i < text.size() && IsBlankByte(text[i]))
                i++;
        }
        presets.push_back(preset);
    }
    return presets;
}

// The input fed in pieces whose sizes the input itself chooses, as a file read from disk
// would be cut anywhere.
std::vector<Preset> ReadInPieces(const std::string& input)
{
    PresetsReader reader;
    StartPresetsReader(&reader);
    size_t at = 0;
    for (size_t k = 0; at < input.size(); k++) {
        size_t step = 1 + (unsigned char)input[k % input.size()] % 13;
        step = step < input.size() - at ? step : input.size() - at;
        FeedPresetsReader(&reader, input.data() + at, step);
        at += step;
    }
    FinishPresetsReader(&reader);
    return reader.presets;
}

bool SameStores(const std::vector<Preset>& a, const std::vector<Preset>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); k++)
        if (a[k].name != b[k].name || a[k].colors != b[k].colors)
            return false;
    return true;
}

// Every preset needs at least ":" and one more byte, every name byte comes from the file,
// and every colour from at least one byte plus a blank; so anything much beyond that is
// memory the reader took for nothing.
void CheckInProportion(const std::vector<Preset>& presets, size_t inputSize)
{
    size_t kept = 0;
    for (const Preset& preset : presets)
        kept += preset.name.size() + preset.colors.capacity() * sizeof(COLORREF);
    Check(kept <= 8 * inputSize + 64, "names and colours out of proportion to the input");
    Check(presets.capacity() <= inputSize + 1, "more preset slots than the input can fill");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    const std::vector<Preset> first = ReadPresetsText(input);
    Check(SameStores(first, ReadSlowly(input)), "reader disagrees with the byte-at-a-time reader");
    Check(SameStores(first, ReadInPieces(input)), "reading in pieces disagrees with reading the whole");
    CheckInProportion(first, size);
    for (const Preset& preset : first)
        for (COLORREF color : preset.colors)
            Check((color >> 24) == 0, "a colour read with a high byte");

    const std::string written = WritePresetsText(first);
    // A two-byte colour token comes out as at most nine bytes, a two-byte preset as five.
    Check(written.size() <= 5 * size + 16, "written file out of proportion to the input");

    const std::vector<Preset> second = ReadPresetsText(written);
    Check(SameStores(first, second), "reading back what was written gave another store");
    Check(WritePresetsText(second) == written, "writing the store again gave other bytes");
    return 0;
}

#ifdef PRESETS_FUZZ_REPLAY_MAIN
#define FUZZ_REPLAY_NAME "presets_fuzz"
#include "tests/fuzz/replay_main.h"
#endif
