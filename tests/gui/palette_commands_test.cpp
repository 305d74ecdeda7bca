// Colours in and out: the Copy as forms on the clipboard, palette files imported as presets,
// and the current preset exported.
#include "tests/gui/fixture.h"

#include "app/app_state.h"
#include "color/color_slots.h"
#include "res/resource.h"

namespace {

class PaletteCommandsTest : public MainWindowTest {
protected:
    std::string Copied(int command)
    {
        std::string text = "(nothing)";
        Command(command);
        EXPECT_TRUE(ReadClipboardText(&text)) << command;
        return text;
    }
};

} // namespace

TEST_F(PaletteCommandsTest, CopyAsPutsEachFormOfTheCurrentColourOnTheClipboard)
{
    const struct {
        const char* hex;
        const char* rgb;
        const char* hsl;
        const char* decimal;
    } rows[] = {
        {"#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "0, 0, 0"},
        {"#FFFFFF", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)", "255, 255, 255"},
        {"#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)", "255, 0, 0"},
        {"#00FF00", "rgb(0, 255, 0)", "hsl(120, 100%, 50%)", "0, 255, 0"},
        {"#0000FF", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)", "0, 0, 255"},
        {"#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)", "128, 128, 128"},
        {"#C0C0C0", "rgb(192, 192, 192)", "hsl(0, 0%, 75%)", "192, 192, 192"},
        {"#EE7600", "rgb(238, 118, 0)", "hsl(30, 100%, 47%)", "238, 118, 0"},
        {"#292827", "rgb(41, 40, 39)", "hsl(30, 3%, 16%)", "41, 40, 39"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        SetText(IDC_HEX_FIELD, rows[i].hex);
        ASSERT_EQ(rows[i].hex, Copied(IDM_COPY_HEX)) << "row " << i;
        EXPECT_EQ(rows[i].rgb, Copied(IDM_COPY_AS_RGB)) << "row " << i;
        EXPECT_EQ(rows[i].hsl, Copied(IDM_COPY_AS_HSL)) << "row " << i;
        EXPECT_EQ(rows[i].decimal, Copied(IDM_COPY_AS_DECIMAL)) << "row " << i;
    }
}
