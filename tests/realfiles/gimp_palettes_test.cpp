// Palettes that nobody here wrote: every GIMP palette shipped in Debian's gimp-data package
// (tools/install-deps.sh installs it) reads with as many colours as the file has rows, under
// its own name, and comes back the same through an export. Native only: the files are found
// with dpkg.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "palettes/palette_files.h"

namespace {

std::vector<std::string> ShippedPalettes()
{
    std::vector<std::string> files;
    FILE* list = popen("dpkg -L gimp-data 2>/dev/null", "r");
    if (!list)
        return files;
    char line[4096];
    while (std::fgets(line, sizeof line, list)) {
        std::string path(line);
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
            path.pop_back();
        size_t folder = path.rfind("/palettes/");
        if (folder != std::string::npos && path.size() > 4 && path.compare(path.size() - 4, 4, ".gpl") == 0 &&
            path.find('/', folder + 10) == std::string::npos)
            files.push_back(path);
    }
    pclose(list);
    return files;
}

// The file's own count, taken with the C library rather than the reader's rules: lines that
// begin (after blanks) with a digit and hold three numbers, and the value of the Name: line.
void CountRows(const std::string& bytes, size_t* rows, std::string* name)
{
    std::istringstream in(bytes);
    std::string line;
    *rows = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        int r, g, b;
        if (first != std::string::npos && line[first] >= '0' && line[first] <= '9' &&
            std::sscanf(line.c_str(), "%d %d %d", &r, &g, &b) == 3) {
            ++*rows;
        } else if (line.compare(0, 5, "Name:") == 0) {
            *name = line.substr(5);
            name->erase(0, name->find_first_not_of(" \t"));
            name->erase(name->find_last_not_of(" \t") + 1);
        }
    }
}

} // namespace

TEST(ShippedGimpPalettes, EachReadsWithItsRowCountAndSurvivesAnExport)
{
    const std::vector<std::string> files = ShippedPalettes();
    ASSERT_FALSE(files.empty()) << "no palettes listed by dpkg -L gimp-data; run tools/install-deps.sh";
    size_t colours = 0;
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t rows = 0;
        std::string name;
        CountRows(bytes, &rows, &name);

        Palette palette;
        std::string why;
        ASSERT_TRUE(ReadPaletteFile(path, bytes, &palette, &why)) << path << ": " << why;
        EXPECT_EQ(rows, palette.colors.size()) << path;
        EXPECT_EQ(name, palette.name) << path;
        EXPECT_EQ(0, palette.skipped) << path;
        colours += palette.colors.size();

        const struct {
            const char* extension;
            std::string bytes;
        } exports[] = {
            {".gpl", WriteGimpPalette(palette.name, palette.colors)},
            {".hex", WriteHexPalette(palette.colors)},
        };
        for (const auto& exported : exports) {
            Palette back;
            ASSERT_TRUE(ReadPaletteFile(std::string("export") + exported.extension, exported.bytes, &back, &why))
                << path << " as " << exported.extension << ": " << why;
            EXPECT_EQ(palette.colors, back.colors) << path << " as " << exported.extension;
        }
    }
    std::printf("%zu shipped palettes, %zu colours\n", files.size(), colours);
}
