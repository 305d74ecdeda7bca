// Fuzz target for one palette reader, chosen at build time with -DPALETTE_FUZZ_READER=<the
// reader's function name>. Built with clang++ -fsanitize=fuzzer,address,undefined, or with
// -DPALETTE_FUZZ_REPLAY_MAIN as a plain program that runs the files (or folders of files)
// named on its command line through the same checks.
//
// For each input: the reader either refuses with a reason and an empty palette or gives
// colours in proportion to the input; and what it gives survives being written as a GIMP
// palette and as a hex list and read back, with the same bytes when written again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "palettes/palette_files.h"

#ifndef PALETTE_FUZZ_READER
#error "define PALETTE_FUZZ_READER as the reader to fuzz, e.g. ReadGimpPalette"
#endif

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "palette_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    Palette palette;
    std::string why;
    if (!PALETTE_FUZZ_READER(input, &palette, &why)) {
        Check(!why.empty(), "a refusal without a reason");
        Check(palette.colors.empty() && palette.name.empty() && palette.skipped == 0, "a refusal that kept a part");
        return 0;
    }
    // The smallest entry of any of the formats takes five bytes ("0 0 0" as a last line).
    Check(palette.colors.size() + (size_t)palette.skipped <= size / 5 + 1, "more colours than the input can hold");
    Check(palette.name.size() <= size, "a name longer than the input");
    for (COLORREF color : palette.colors)
        Check((color >> 24) == 0, "a colour read with a high byte");

    const std::string gimp = WriteGimpPalette(palette.name, palette.colors);
    Palette again;
    Check(ReadGimpPalette(gimp, &again, &why), "a written GIMP palette was refused");
    Check(again.colors == palette.colors, "a GIMP palette read back with other colours");
    Check(WriteGimpPalette(again.name, again.colors) == gimp, "a GIMP palette written again gave other bytes");

    const std::string hex = WriteHexPalette(palette.colors);
    Check(ReadHexPalette(hex, &again, &why), "a written hex list was refused");
    Check(again.colors == palette.colors, "a hex list read back with other colours");

    const std::string css = WriteCssProperties(palette.name, palette.colors);
    Check(css.compare(0, 8, ":root {\n") == 0 && css.size() >= 10 && css.compare(css.size() - 2, 2, "}\n") == 0,
          "CSS properties without their rule");
    return 0;
}

#ifdef PALETTE_FUZZ_REPLAY_MAIN
#define FUZZ_REPLAY_NAME "palette_fuzz"
#include "tests/fuzz/replay_main.h"
#endif
