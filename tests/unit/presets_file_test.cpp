#include "presets/presets_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Escapes everything outside printable ASCII so a failure shows exactly which byte differs.
std::string Visible(const std::string& bytes)
{
    std::string out;
    for (unsigned char ch : bytes) {
        if (ch >= 0x20 && ch < 0x7F && ch != '\\') {
            out += (char)ch;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", ch);
            out += escape;
        }
    }
    return out;
}

// One line per preset, colours in full (high byte included), so stores compare as text
// and a mismatch reads at a glance.
std::string Describe(const std::vector<Preset>& presets)
{
    std::string out;
    for (const Preset& preset : presets) {
        out += "[" + Visible(preset.name) + "]";
        for (COLORREF color : preset.colors) {
            char hex[16];
            std::snprintf(hex, sizeof hex, " %08lX", color);
            out += hex;
        }
        out += "\n";
    }
    return out;
}

std::vector<Preset> WithoutHighBytes(std::vector<Preset> presets)
{
    for (Preset& preset : presets)
        for (COLORREF& color : preset.colors)
            color &= 0xFFFFFF;
    return presets;
}

struct ReadCase {
    const char* what;
    std::string bytes;
    std::vector<Preset> expected;
};

// The file fed to the reader in pieces: cut once at `cut`, then in pieces of `step` bytes.
std::vector<Preset> ReadInPieces(const std::string& bytes, size_t cut, size_t step)
{
    PresetsReader reader;
    StartPresetsReader(&reader);
    FeedPresetsReader(&reader, bytes.data(), cut);
    for (size_t at = cut; at < bytes.size(); at += step)
        FeedPresetsReader(&reader, bytes.data() + at, std::min(step, bytes.size() - at));
    FinishPresetsReader(&reader);
    return reader.presets;
}

// Every file is also read in pieces, as a file on disk is: cut in two at every place, and
// a byte or two at a time, which must read exactly as the whole.
void CheckReads(const std::vector<ReadCase>& cases)
{
    for (size_t row = 0; row < cases.size(); row++) {
        const ReadCase& c = cases[row];
        const std::string expected = Describe(c.expected);
        EXPECT_EQ(Describe(ReadPresetsText(c.bytes)), expected)
            << "row " << row << " (" << c.what << "), file: " << Visible(c.bytes);
        for (size_t cut = 0; cut <= c.bytes.size(); cut++)
            for (size_t step : {c.bytes.size() + 1, (size_t)1, (size_t)2}) {
                EXPECT_EQ(Describe(ReadInPieces(c.bytes, cut, step)), expected)
                    << "row " << row << " (" << c.what << ") cut at " << cut << " then pieces of " << step
                    << ", file: " << Visible(c.bytes);
            }
    }
}

const COLORREF kRed = 0x0000FF;
const COLORREF kGreen = 0x00FF00;
const COLORREF kBlue = 0xFF0000;

} // namespace

TEST(PresetsRead, WhereTheStoreStartsAndEnds)
{
    CheckReads({
        {"empty file", "", {}},
        {"only blanks", " \r\n\t\v\f\r\n", {}},
        {"a lone colon", ":", {}},
        {"a colon at the end after a preset", ":A\r\n FF0000\r\n:", {{"A", {kRed}}}},
        {"a colon at the end on a colour line", ":A\r\n FF0000 :", {{"A", {kRed}}}},
        {"first byte is not a colon", "A\r\n:B\r\n", {}},
        {"first non-blank byte is not a colon", "\r\n  x :B\r\n", {}},
        {"blank lines before the first preset", "\r\n\r\n \t\n:A\r\n", {{"A", {}}}},
        {"byte-order mark", "\xEF\xBB\xBF:A\r\n FF0000\r\n", {{"A", {kRed}}}},
        {"byte-order mark then blank lines", "\xEF\xBB\xBF\r\n \r\n:A\r\n", {{"A", {}}}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"byte-order mark then a colon only", "\xEF\xBB\xBF:", {}},
        {"byte-order mark then text", "\xEF\xBB\xBFx\r\n:A\r\n", {}},
        {"byte-order mark after a blank", " \xEF\xBB\xBF:A\r\n", {}},
        {"half a byte-order mark", "\xEF\xBB:A\r\n", {}},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF:A\r\n", {}},
        {"ends after blanks", ":A\r\n FF0000 \r\n  ", {{"A", {kRed}}}},
        {"ends right after a token", ":A\r\n FF0000 00FF00", {{"A", {kRed, kGreen}}}},
        {"ends in the middle of a token", ":A\r\n FF0000 00FF", {{"A", {kRed, 0}}}},
    });
}

TEST(PresetsRead, NameLines)
{
    CheckReads({
        {"name without a line feed", ":Warm tones", {{"Warm tones", {}}}},
        {"colon alone on a line", ":\r\n", {{"", {}}}},
        {"empty name with colours", ":\r\n FF0000\r\n", {{"", {kRed}}}},
        {"two empty names", ":\r\n:\r\n", {{"", {}}, {"", {}}}},
        {"blanks kept at both ends", ":  Two \t\r\n", {{"  Two \t", {}}}},
        {"colon inside a name", ":a:b:\r\n", {{"a:b:", {}}}},
        {"name that is a colon", "::\r\n", {{":", {}}}},
        {"name that looks like colours", ":FF0000 00FF00\r\n", {{"FF0000 00FF00", {}}}},
        {"duplicate names both kept",
         ":Same\r\n FF0000\r\n:Same\r\n 00FF00\r\n",
         {{"Same", {kRed}}, {"Same", {kGreen}}}},
        {"NUL ends the name and drops the rest of the line",
         ":Ab\0cd FF0000\r\n 00FF00\r\n"s,
         {{"Ab", {kGreen}}}},
        {"NUL first in the name", ":\0x\r\n:B\r\n"s, {{"", {}}, {"B", {}}}},
        {"NUL in a name at the end of the file", ":Ab\0cd"s, {{"Ab", {}}}},
        {"bytes above 0x7F kept", ":Gr\xC3\xBCn\r\n", {{"Gr\xC3\xBCn", {}}}},
    });
}

TEST(PresetsRead, LineEnds)
{
    CheckReads({
        {"CR LF", ":A\r\n FF0000\r\n:B\r\n", {{"A", {kRed}}, {"B", {}}}},
        {"bare LF", ":A\n FF0000\n:B\n", {{"A", {kRed}}, {"B", {}}}},
        {"mixed", ":A\n FF0000\r\n:B\n 00FF00", {{"A", {kRed}}, {"B", {kGreen}}}},
        {"bare CR inside a name", ":A\rB\r\n", {{"A\rB", {}}}},
        {"CR before CR LF", ":A\r\r\n", {{"A\r", {}}}},
        {"CR at the end of the file", ":A\r", {{"A\r", {}}}},
        {"a colon then a lone CR", ":\r", {{"\r", {}}}},
        {"bare CR between tokens", ":A\r\nFF0000\r00FF00", {{"A", {kRed, kGreen}}}},
        {"CR LF in the middle of blanks", ":A\r\n FF0000 \r\n\r\n 00FF00", {{"A", {kRed, kGreen}}}},
        {"0x1A inside a name", ":A\x1A" "B\r\n FF0000\r\n", {{"A\x1A" "B", {kRed}}}},
        {"0x1A between tokens is a token",
         ":A\r\n FF0000 \x1A 00FF00\r\n:B\r\n",
         {{"A", {kRed, 0, kGreen}}, {"B", {}}}},
        {"0x1A at the end of a token", ":A\r\n FF0000\x1A 00FF00", {{"A", {kRed, kGreen}}}},
    });
}

TEST(PresetsRead, ColourTokens)
{
    CheckReads({
        {"upper case", ":A\r\n FF8000", {{"A", {0x0080FF}}}},
        {"lower case with hash", ":A\r\n #ff8000", {{"A", {0x0080FF}}}},
        {"trailing junk ignored", ":A\r\n FF8000xyz", {{"A", {0x0080FF}}}},
        {"channel order", ":A\r\n 123456 #aBcDeF", {{"A", {0x563412, 0xEFCDAB}}}},
        {"short forms are black", ":A\r\n F80 #F80 00FF00", {{"A", {0, 0, kGreen}}}},
        {"not hex is black", ":A\r\n GGGGGG 00FF00", {{"A", {0, kGreen}}}},
        {"bad digit last is black", ":A\r\n FFFFFG", {{"A", {0}}}},
        {"two hashes are black", ":A\r\n ##FF8000", {{"A", {0}}}},
        {"hash alone is black", ":A\r\n # 00FF00", {{"A", {0, kGreen}}}},
        {"high bytes are not hex", ":A\r\n FF\xC6\xB1" "00", {{"A", {0}}}},
        {"NUL in a token", ":A\r\n FF\0" "000 00FF00"s, {{"A", {0, kGreen}}}},
        {"colon inside a token", ":A\r\n FF0000:Blue 00FF00", {{"A", {kRed, kGreen}}}},
        {"colon at the end of a token", ":A\r\n FF0000: 00FF00", {{"A", {kRed, kGreen}}}},
        {"tab, VT and FF separate",
         ":A\r\nFF0000\t00FF00\v0000FF\f000000",
         {{"A", {kRed, kGreen, kBlue, 0}}}},
        {"colours on the name line's next line without indent", ":A\r\nFF0000", {{"A", {kRed}}}},
    });
}

TEST(PresetsRead, ColonStartingAToken)
{
    CheckReads({
        {"colon after blank on the colour line",
         ":A\r\n FF0000 :Blue\r\n 0000FF\r\n",
         {{"A", {kRed}}, {"Blue", {kBlue}}}},
        {"rest of the line is the new name",
         ":A\r\n FF0000 :Blue 0000FF\r\n 00FF00",
         {{"A", {kRed}}, {"Blue 0000FF", {kGreen}}}},
        {"colon starting the line after colours",
         ":A\r\n FF0000\r\n:B\r\n",
         {{"A", {kRed}}, {"B", {}}}},
        {"colon right after a name line", ":A\r\n:B\r\n:C", {{"A", {}}, {"B", {}}, {"C", {}}}},
        {"colon after blanks following a name line", ":A\r\n   \t:B\r\n", {{"A", {}}, {"B", {}}}},
    });
}

// A file that holds something other than presets is told apart from one that holds none, so
// that the program can keep it instead of replacing it with an empty store.
TEST(PresetsRead, FilesThatAreNotPresetsFiles)
{
    const struct {
        const char* what;
        std::string bytes;
        bool notPresets;
    } rows[] = {
        {"empty", "", false},
        {"blanks only", " \r\n\t", false},
        {"byte-order mark only", "\xEF\xBB\xBF", false},
        {"a lone colon", ":", false},
        {"presets", ":A\r\n FF0000\r\n", false},
        {"blanks then presets", "\r\n :A\r\n", false},
        {"a heading line", "My presets (edited by hand)\r\n:A\r\n FF0000\r\n", true},
        {"UTF-16 with its byte-order mark", "\xFF\xFE:\0A\0\r\0\n\0"s, true},
        {"UTF-16 big-endian", "\xFE\xFF\0:\0A"s, true},
        {"byte-order mark then a heading", "\xEF\xBB\xBFPresets\r\n:A\r\n", true},
        {"one stray byte", "x", true},
    };
    for (size_t row = 0; row < sizeof rows / sizeof rows[0]; row++) {
        const std::string& bytes = rows[row].bytes;
        for (size_t step : {bytes.size() + 1, (size_t)1}) {
            PresetsReader reader;
            StartPresetsReader(&reader);
            for (size_t at = 0; at < bytes.size(); at += step)
                FeedPresetsReader(&reader, bytes.data() + at, std::min(step, bytes.size() - at));
            FinishPresetsReader(&reader);
            EXPECT_EQ(reader.notPresets, rows[row].notPresets) << "row " << row << " (" << rows[row].what << ")";
            if (rows[row].notPresets) {
                EXPECT_TRUE(reader.presets.empty()) << "row " << row;
            }
        }
    }
}

// Names used to stop at 999 bytes, and a longer one ended loading there.
TEST(PresetsRead, LongNamesLoadWhole)
{
    const size_t lengths[] = {998, 999, 1000, 1001, 5000, 70000};
    for (size_t row = 0; row < sizeof lengths / sizeof lengths[0]; row++) {
        std::string name;
        for (size_t k = 0; k < lengths[row]; k++)
            name += (char)('a' + k % 26);
        name[0] = ' ';
        name[lengths[row] / 2] = ':';
        std::string file = ":" + name + "\r\n FF0000\r\n\r\n:After\r\n 00FF00\r\n\r\n";

        // Sizes first and plain equality after, so a failure does not print the names.
        std::vector<Preset> read = ReadPresetsText(file);
        ASSERT_EQ(read.size(), 2u) << "row " << row;
        EXPECT_EQ(read[0].name.size(), name.size()) << "row " << row;
        EXPECT_TRUE(read[0].name == name) << "row " << row;
        EXPECT_EQ(read[0].colors, std::vector<COLORREF>{kRed}) << "row " << row;
        EXPECT_EQ(read[1].name, "After") << "row " << row;
        EXPECT_EQ(read[1].colors, std::vector<COLORREF>{kGreen}) << "row " << row;
        std::string written = WritePresetsText(read);
        EXPECT_EQ(written.size(), file.size()) << "row " << row;
        EXPECT_TRUE(written == file) << "row " << row;
    }
}

TEST(PresetsWrite, ExactBytes)
{
    struct Case {
        const char* what;
        std::vector<Preset> presets;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty store", {}, ""},
        {"the example",
         {{"Web colours", {kRed, kGreen, kBlue, 0xFFFFFF, 0}}, {"Spare", {}}},
         ":Web colours\r\n FF0000  00FF00  0000FF  FFFFFF\r\n 000000\r\n\r\n:Spare\r\n\r\n"},
        {"empty name", {{"", {}}}, ":\r\n\r\n"},
        {"empty name with a colour", {{"", {kRed}}}, ":\r\n FF0000\r\n\r\n"},
        {"one colour", {{"P", {0x010203}}}, ":P\r\n 030201\r\n\r\n"},
        {"four colours fill one line",
         {{"P", {1 << 16, 2 << 16, 3 << 16, 4 << 16}}},
         ":P\r\n 000001  000002  000003  000004\r\n\r\n"},
        {"a fifth colour starts another line",
         {{"P", {1 << 16, 2 << 16, 3 << 16, 4 << 16, 5 << 16}}},
         ":P\r\n 000001  000002  000003  000004\r\n 000005\r\n\r\n"},
        {"eight colours, two full lines",
         {{"P", {1 << 16, 2 << 16, 3 << 16, 4 << 16, 5 << 16, 6 << 16, 7 << 16, 8 << 16}}},
         ":P\r\n 000001  000002  000003  000004\r\n 000005  000006  000007  000008\r\n\r\n"},
        {"nine colours",
         {{"P", {1 << 16, 2 << 16, 3 << 16, 4 << 16, 5 << 16, 6 << 16, 7 << 16, 8 << 16, 9 << 16}}},
         ":P\r\n 000001  000002  000003  000004\r\n 000005  000006  000007  000008\r\n 000009\r\n\r\n"},
        {"upper-case digits, red first", {{"P", {0xABCDEF}}}, ":P\r\n EFCDAB\r\n\r\n"},
        {"high byte not written", {{"P", {0xFF0000FF, 0x01ABCDEF}}}, ":P\r\n FF0000  EFCDAB\r\n\r\n"},
        {"name bytes as they are", {{" a:b\r\t\x1A\xFF ", {}}}, ": a:b\r\t\x1A\xFF \r\n\r\n"},
        {"line feed in a name goes out as CR LF", {{"a\nb\n", {}}}, ":a\r\nb\r\n\r\n\r\n"},
    };
    for (size_t row = 0; row < cases.size(); row++)
        EXPECT_EQ(Visible(WritePresetsText(cases[row].presets)), Visible(cases[row].bytes))
            << "row " << row << " (" << cases[row].what << ")";
}

// What the program saves it must load again unchanged, bar the colours' high bytes.
TEST(PresetsRoundTrip, StoresSurviveWriteThenRead)
{
    std::vector<COLORREF> many;
    for (COLORREF k = 0; k < 37; k++)
        many.push_back(k * 0x0070B3 + 0x01000000 * (k % 3));
    const std::vector<std::vector<Preset>> stores = {
        {},
        {{"", {}}},
        {{"", {kRed, kGreen}}, {"", {}}},
        {{"Web colours", {kRed, kGreen, kBlue, 0xFFFFFF, 0}}, {"Spare", {}}},
        {{"  blanks  ", {0xFF123456}}, {"\t", {0}}},
        {{":", {}}, {"::x", {kRed}}, {"#FF0000", {}}},
        {{"a\rb", {}}, {"ends in CR\r", {kRed}}, {"\r", {}}, {"\r\r", {}}},
        {{"\x1A", {kBlue}}, {"\xEF\xBB\xBF", {}}, {"\x80\xFE\xFF", {kGreen}}},
        {{"Same", {1}}, {"Same", {1}}},
        {{"many", many}, {"after", {2}}},
    };
    for (size_t row = 0; row < stores.size(); row++) {
        std::string written = WritePresetsText(stores[row]);
        std::vector<Preset> read = ReadPresetsText(written);
        EXPECT_EQ(Describe(read), Describe(WithoutHighBytes(stores[row]))) << "row " << row;
        EXPECT_EQ(Visible(WritePresetsText(read)), Visible(written)) << "row " << row;
    }
}

// Hand-made files settle into the written layout after one save and stay there.
TEST(PresetsRoundTrip, FilesSettleAfterOneSave)
{
    const std::vector<std::string> files = {
        "",
        "junk",
        ":",
        ":A",
        "\xEF\xBB\xBF\r\n:A\n#ff8000 F80 GGGGGG FF0000:Blue :B 0000FF\n 00FF00",
        ":Ab\0cd\r\n 0000FF"s,
        ":A\r\r\n\x1A \x1A\r:",
        ":\n:\n\n\n:x\r\n\t\v\f",
    };
    for (size_t row = 0; row < files.size(); row++) {
        std::vector<Preset> first = ReadPresetsText(files[row]);
        std::string written = WritePresetsText(first);
        std::vector<Preset> second = ReadPresetsText(written);
        EXPECT_EQ(Describe(second), Describe(first)) << "row " << row;
        EXPECT_EQ(Visible(WritePresetsText(second)), Visible(written)) << "row " << row;
    }
}
