// Hex text: both forms, the reader's rules, the complete-code check, and the round trip.
#include <gtest/gtest.h>

#include "color/hex_text.h"

namespace {

struct ReadCase {
    const char* text;
    bool complete;    // what the checked parse says
    COLORREF color;   // what both readers give (0 when incomplete)
};

const ReadCase ReadCases[] = {
    {"#FF8000", true, 0x0080FF},
    {"FF8000", true, 0x0080FF},
    {"#ff8000", true, 0x0080FF},
    {"ff8000", true, 0x0080FF},
    {"FF8000ZZ", true, 0x0080FF},
    {"#FF80001", true, 0x0080FF},
    {"#aBcDeF", true, 0xEFCDAB},
    {"#000000", true, 0x000000},
    {"000000", true, 0x000000},
    {"", false, 0},
    {"#", false, 0},
    {"#FF800", false, 0},
    {"FF800", false, 0},
    {"##FF8000", false, 0},
    {" FF8000", false, 0},
    {"#GG0000", false, 0},
    {"0xFF8000", false, 0},
    {"#12", false, 0},
    {"#12345", false, 0},
    {"FF80 00", false, 0},
    {"FF80-0", false, 0},
};

} // namespace

TEST(HexText, WritesUpperCaseRedFirstInBothForms)
{
    struct {
        COLORREF color;
        const char* withHash;
        const char* bare;
    } cases[] = {
        {0x0080FF, "#FF8000", "FF8000"},
        {0x000000, "#000000", "000000"},
        {0xFFFFFF, "#FFFFFF", "FFFFFF"},
        {0xABCDEF, "#EFCDAB", "EFCDAB"},
        {0xFF0080FF, "#FF8000", "FF8000"},  // the high byte never shows
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        EXPECT_EQ(cases[i].withHash, ColorToHex(cases[i].color, true)) << "case " << i;
        EXPECT_EQ(cases[i].bare, ColorToHex(cases[i].color, false)) << "case " << i;
    }
}

TEST(HexText, ReadsEitherFormAndSaysWhetherTheCodeWasComplete)
{
    for (size_t i = 0; i < sizeof ReadCases / sizeof ReadCases[0]; i++) {
        const ReadCase& c = ReadCases[i];
        EXPECT_EQ(c.color, HexToColor(c.text)) << "case " << i << " \"" << c.text << "\"";
        COLORREF parsed = 0x12345678;
        EXPECT_EQ(c.complete, ParseHexColor(c.text, &parsed)) << "case " << i << " \"" << c.text << "\"";
        if (c.complete)
            EXPECT_EQ(c.color, parsed) << "case " << i;
        else
            EXPECT_EQ(0x12345678u, parsed) << "case " << i << ": an incomplete code must leave the colour alone";
    }
}

TEST(HexText, NoByteOtherThanHexDigitsCounts)
{
    // Every byte value in every digit position: only 0-9, A-F and a-f read.
    for (int position = 0; position < 6; position++) {
        for (int byte = 1; byte < 256; byte++) {
            std::string text = "#000000";
            text[1 + position] = (char)byte;
            bool isDigit = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') || (byte >= 'a' && byte <= 'f');
            COLORREF color;
            EXPECT_EQ(isDigit, ParseHexColor(text, &color)) << "position " << position << " byte " << byte;
        }
    }
}

TEST(HexText, EveryColourSurvivesTheRoundTripInBothForms)
{
    for (COLORREF color = 0; color < 0x1000000; color++) {
        COLORREF withHash = HexToColor(ColorToHex(color, true));
        COLORREF bare = HexToColor(ColorToHex(color, false));
        if (withHash != color || bare != color) {
            FAIL() << "colour " << std::hex << color << " came back as " << withHash << " and " << bare;
        }
    }
}
