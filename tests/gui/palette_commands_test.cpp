// Colours in and out: the Copy as forms on the clipboard, palette files imported as presets,
// and the current preset exported.
#include "tests/gui/fixture.h"

#include <shlobj.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "color/color_slots.h"
#include "palettes/palette_files.h"
#include "presets/palette_commands.h"
#include "presets/preset_store.h"
#include "presets/presets_file.h"
#include "res/resource.h"
#include "tests/support/presets_helpers.h"

namespace {

const char SaveQuestion[] = "The presets have been modified. Would you like to save changes?";
const char TwoPresets[] = ":A\r\n 110000  120000\r\n\r\n:Warm\r\n 220000\r\n\r\n";

typedef std::vector<COLORREF> Colors;

std::string Scratch(const std::string& name)
{
    return ProgramFolder() + name;
}

// Big-endian words, for a small Photoshop swatches file.
std::string Words(std::initializer_list<unsigned> words)
{
    std::string bytes;
    for (unsigned w : words)
        bytes += std::string{(char)(w >> 8), (char)w};
    return bytes;
}

// A drop of these files as the shell hands it over: DROPFILES, then the paths, each ended
// by a zero, and one more zero.
HGLOBAL MakeDrop(const std::vector<std::string>& paths)
{
    std::string list;
    for (const std::string& path : paths)
        list += path + '\0';
    list += '\0';
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size());
    DROPFILES* drop = (DROPFILES*)GlobalLock(block);
    drop->pFiles = sizeof(DROPFILES);
    memcpy((char*)drop + sizeof(DROPFILES), list.data(), list.size());
    GlobalUnlock(block);
    return block;
}

class PaletteCommandsTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        for (const std::string& path : written_)
            DeleteFileA(path.c_str());
        RemoveDirectoryA((Scratch("export.gpl") + ".tmp").c_str());
    }

    // Writes a file into the scratch folder and gives its full path.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        std::string path = Scratch(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes)) << name;
        written_.push_back(path);
        return path;
    }
    std::string Read(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, &bytes);
        return bytes;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Preset& preset : Presets.presets)
            names.push_back(preset.name);
        return names;
    }
    std::vector<std::string> ComboTexts()
    {
        std::vector<std::string> texts;
        int count = (int)SendMessageA(Item(IDC_PRESET_COMBO), CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; i++) {
            char text[256] = "";
            SendMessageA(Item(IDC_PRESET_COMBO), CB_GETLBTEXT, i, (LPARAM)text);
            texts.push_back(text);
        }
        return texts;
    }
    bool ExportEnabled()
    {
        UINT state = GetMenuState(GetSubMenu(GetMenu(MainWindow), MENU_POS_FILE), IDM_EXPORT_PRESET, MF_BYCOMMAND);
        return state != (UINT)-1 && !(state & MF_GRAYED);
    }
    std::string Refusal(const std::string& path, const std::string& why)
    {
        return "\"" + path + "\" could not be imported.\n" + why;
    }

    std::vector<std::string> written_;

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

TEST_F(PaletteCommandsTest, ImportAddsEachPaletteNamedAndUniqueWritesTheFileAndSelectsTheFirst)
{
    WritePresetsFile(TwoPresets);
    Restart();
    ASSERT_EQ(0, Presets.currentPreset);
    const struct {
        const char* file;
        std::string bytes;
        const char* name;
        Colors colors;
    } rows[] = {
        {"sunset.gpl", "GIMP Palette\r\nName: Sunset\r\nColumns: 2\r\n#\r\n238 118 0\tOrange\r\n  0   0 0\tBlack\r\n", "Sunset",
         {0x0076EE, 0}},
        // No name of its own: the file's name, made unique against "A" already there.
        {"A.hex", "; two\nEE7600\n#0000ff\n", "A (2)", {0x0076EE, 0xFF0000}},
        {"A.txt", "FFFFFF\n", "A (3)", {0xFFFFFF}},
        // Its own name is taken by the preset loaded from presets.txt.
        {"other.gpl", "GIMP Palette\nName: Warm\n1 2 3\n", "Warm (2)", {0x030201}},
        {"swatches.aco", Words({1, 1, 0, 65535, 0, 0, 0}), "swatches", {0x0000FF}},
        {"exchange.ase",
         std::string("ASEF") + Words({1, 0, 0, 1}) + Words({0x0001, 0, 22, 1, 0}) + "Gray" +
             Words({0x3F80, 0, 2}) + std::string(8, '\0'),
         "exchange", {0xFFFFFF}},
        {"  .gpl", "GIMP Palette\n", "Palette", {}},
    };
    std::vector<std::string> paths;
    for (const auto& row : rows)
        paths.push_back(Put(row.file, row.bytes));
    EXPECT_EQ(7, ImportPaletteFiles(paths));

    std::vector<std::string> names = {"A", "Warm"};
    for (const auto& row : rows)
        names.push_back(row.name);
    ASSERT_EQ(names, Names());
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
        EXPECT_EQ(rows[i].colors, Presets.presets[2 + i].colors) << "row " << i;
    EXPECT_EQ(2, Presets.currentPreset);
    EXPECT_EQ(names, ComboTexts());
    EXPECT_EQ(2, SendMessageA(Item(IDC_PRESET_COMBO), CB_GETCURSEL, 0, 0));
    EXPECT_EQ(2, SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCOUNT, 0, 0));
    EXPECT_FALSE(Presets.modified);
    EXPECT_EQ(WritePresetsText(Presets.presets), PresetsFileBytes());
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(PaletteCommandsTest, ImportOfANameInUtf8GivesThePresetItsAnsiForm)
{
    if (GetACP() != 1252) {
        GTEST_SKIP() << "the test prefix's code page is " << GetACP() << ", not 1252";
    }
    ImportPaletteFiles({Put("cafe.gpl", "GIMP Palette\nName: Caf\xC3\xA9 au lait\n1 2 3\n")});
    ASSERT_EQ(1u, Presets.presets.size());
    EXPECT_EQ("Caf\xE9 au lait", Presets.presets[0].name);
    // Back out as UTF-8 again.
    ASSERT_TRUE(ExportCurrentPreset(Put("cafe-out.gpl", ""), ExportGimpPalette));
    EXPECT_EQ("GIMP Palette\nName: Caf\xC3\xA9 au lait\nColumns: 4\n#\n  1   2   3\t#010203\n", Read(Scratch("cafe-out.gpl")));
}

TEST_F(PaletteCommandsTest, AFileThatIsNoPaletteIsRefusedByNameAndAddsNothing)
{
    const struct {
        const char* file;
        bool exists;
        std::string bytes;
        std::string why;
    } rows[] = {
        {"notes.doc", true, "EE7600\n", "It is not a palette file Tintwell knows: GIMP palettes (.gpl), hex lists (.hex, .txt), "
                                  "swatch exchange files (.ase) and Photoshop swatches (.aco)."},
        {"broken.gpl", true, "GIMP Palette\nName: X\n1 2\n", "Line 3 is not a colour: a row needs three numbers from 0 to 255, "
                                                       "then a name if any."},
        {"prose.txt", true, "Dear diary,\n", "Line 1 is not a colour: a line needs six hex digits, as in #EE7600."},
        {"cut.aco", true, Words({1, 2, 0}), "Colour 1 of 2 in the version 1 section is cut short."},
        {"missing.gpl", false, "", SystemReason(ERROR_FILE_NOT_FOUND)},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        WritePresetsFile(TwoPresets);
        Restart();
        std::string path = rows[i].exists ? Put(rows[i].file, rows[i].bytes) : Scratch(rows[i].file);
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDOK);
        EXPECT_EQ(0, ImportPaletteFiles({path})) << "row " << i;
        ASSERT_EQ(1u, boxes.seen.size()) << "row " << i;
        EXPECT_EQ(Refusal(path, rows[i].why), boxes.seen[0].text) << "row " << i;
        EXPECT_EQ(MainCaption, boxes.seen[0].title) << "row " << i;
        EXPECT_EQ((std::vector<std::string>{"A", "Warm"}), Names()) << "row " << i;
        EXPECT_EQ(0, Presets.currentPreset) << "row " << i;
        EXPECT_EQ(TwoPresets, PresetsFileBytes()) << "row " << i;
    }

    // Among good files, a bad one is named and the good ones still come in.
    WritePresetsFile(TwoPresets);
    Restart();
    boxes.seen.clear();
    AnswerMessageBox(boxes, IDOK);
    std::string bad1 = Put("bad1.hex", "nope\n"), bad2 = Put("bad2.ase", "ASEX");
    EXPECT_EQ(1, ImportPaletteFiles({bad1, Put("good.hex", "010203\n"), bad2}));
    ASSERT_EQ(1u, boxes.seen.size());
    EXPECT_EQ(Refusal(bad1, "Line 1 is not a colour: a line needs six hex digits, as in #EE7600.") + "\n\n" +
                  Refusal(bad2, "It is not a swatch exchange file: those begin with \"ASEF\" and a version."),
              boxes.seen[0].text);
    EXPECT_EQ((std::vector<std::string>{"A", "Warm", "good"}), Names());
    EXPECT_EQ(WritePresetsText(Presets.presets), PresetsFileBytes());
}

TEST_F(PaletteCommandsTest, ImportWithUnsavedEditsAsksFirstAsNewPresetDoes)
{
    const int answers[] = {IDCANCEL, IDNO, IDYES};
    for (int answer : answers) {
        WritePresetsFile(TwoPresets);
        Restart();
        SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
        Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
        Command(IDM_INVERT);
        ASSERT_TRUE(Presets.modified);
        const std::vector<Preset> edited = Presets.presets;
        boxes.seen.clear();
        AnswerMessageBox(boxes, answer);
        int added = ImportPaletteFiles({Put("new.hex", "010203\n")});
        ASSERT_EQ(1u, boxes.seen.size()) << answer;
        EXPECT_EQ(SaveQuestion, boxes.seen[0].text) << answer;
        if (answer == IDCANCEL) {
            EXPECT_EQ(0, added);
            EXPECT_EQ(2u, Presets.presets.size());
            EXPECT_TRUE(Presets.modified);
            EXPECT_EQ(TwoPresets, PresetsFileBytes());
            continue;
        }
        // Yes writes the edits with the new preset; No leaves them out, as New Preset does.
        EXPECT_EQ(1, added) << answer;
        std::vector<Preset> expected = answer == IDYES ? edited : ReadPresetsText(TwoPresets);
        expected.push_back(Preset{"new", {0x030201}});
        EXPECT_EQ(WritePresetsText(expected), PresetsFileBytes()) << answer;
        EXPECT_EQ(2, Presets.currentPreset) << answer;
        EXPECT_FALSE(Presets.modified) << answer;
    }
}

TEST_F(PaletteCommandsTest, ColoursWithoutAStandardConversionAreCountedToTheUser)
{
    // A colour-book entry, an RGB entry, another colour-book entry.
    std::string aco = Words({1, 3, 3, 1, 2, 3, 0, 0, 0, 65535, 0, 0, 10, 4, 0, 0, 0});
    AnswerMessageBox(boxes, IDOK);
    EXPECT_EQ(1, ImportPaletteFiles({Put("books.aco", aco)}));
    ASSERT_EQ(1u, boxes.seen.size());
    EXPECT_EQ("2 colours were left out: colour-book entries have no standard conversion to screen colours.",
              boxes.seen[0].text);
    ASSERT_EQ(1u, Presets.presets.size());
    EXPECT_EQ(Colors{0x00FF00}, Presets.presets[0].colors);
}

TEST_F(PaletteCommandsTest, ExportWritesTheCurrentPresetInEachFormatAndReadsBack)
{
    WritePresetsFile(":A\r\n 110000\r\n\r\n:Sunset Sky\r\n EE7600  000000  FFFFFF\r\n\r\n");
    Restart();
    SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, 1, 0);
    Command(IDC_PRESET_COMBO, CBN_SELCHANGE);
    ASSERT_EQ(1, Presets.currentPreset);
    const struct {
        ExportFormat format;
        const char* file;
        std::string bytes;
    } rows[] = {
        {ExportGimpPalette, "export.gpl",
         "GIMP Palette\nName: Sunset Sky\nColumns: 4\n#\n238 118   0\t#EE7600\n  0   0   0\t#000000\n255 255 255\t#FFFFFF\n"},
        {ExportHexList, "export.hex", "ee7600\n000000\nffffff\n"},
        {ExportCssProperties, "export.css",
         ":root {\n  --sunset-sky-1: #ee7600;\n  --sunset-sky-2: #000000;\n  --sunset-sky-3: #ffffff;\n}\n"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string path = Scratch(rows[i].file);
        written_.push_back(path);
        EXPECT_TRUE(ExportCurrentPreset(path, rows[i].format)) << "row " << i;
        EXPECT_EQ(rows[i].bytes, Read(path)) << "row " << i;
        EXPECT_FALSE(FileExists(path + ".tmp")) << "row " << i;
    }
    // Exporting writes nothing into presets.txt and leaves the store alone.
    EXPECT_FALSE(Presets.modified);

    // Back in: the same colours in the same order, under a unique name.
    EXPECT_EQ(2, ImportPaletteFiles({Scratch("export.gpl"), Scratch("export.hex")}));
    ASSERT_EQ(4u, Presets.presets.size());
    EXPECT_EQ("Sunset Sky (2)", Presets.presets[2].name);
    EXPECT_EQ("export", Presets.presets[3].name);
    EXPECT_EQ(Presets.presets[1].colors, Presets.presets[2].colors);
    EXPECT_EQ(Presets.presets[1].colors, Presets.presets[3].colors);
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(PaletteCommandsTest, ExportFailureKeepsTheOldFileAndSaysWhy)
{
    WritePresetsFile(":Sunset\r\n EE7600\r\n\r\n");
    Restart();
    const std::string path = Put("export.gpl", "old bytes");
    const std::string expected = "The preset could not be exported to \"" + path + "\".\n\n" +
                                 SystemReason(ERROR_ACCESS_DENIED) + "\n\nThe file was left as it was.";
    for (int kind = 0; kind < 2; kind++) {
        boxes.seen.clear();
        {
            std::unique_ptr<HeldFile> held;
            if (kind == 0)
                held.reset(new HeldFile(path));  // replacing a file held open is refused
            else
                ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), NULL));  // no temporary file can be made
            AnswerMessageBox(boxes, IDOK);
            EXPECT_FALSE(ExportCurrentPreset(path, ExportGimpPalette)) << kind;
            ASSERT_EQ(1u, boxes.seen.size()) << kind;
            EXPECT_EQ(expected, boxes.seen[0].text) << kind;
            EXPECT_EQ(MainCaption, boxes.seen[0].title) << kind;
        }
        if (kind == 1) {
            EXPECT_TRUE(FolderExists(path + ".tmp")) << "the folder is not ours to remove";
            RemoveDirectoryA((path + ".tmp").c_str());
        } else {
            EXPECT_FALSE(FileExists(path + ".tmp"));
        }
        EXPECT_EQ("old bytes", Read(path)) << kind;
    }
    // With the fault gone the same export goes through.
    EXPECT_TRUE(ExportCurrentPreset(path, ExportHexList));
    EXPECT_EQ("ee7600\n", Read(path));
}

TEST_F(PaletteCommandsTest, ExportIsEnabledOnlyWhileAPresetIsCurrent)
{
    EXPECT_FALSE(HasCurrentPreset());
    EXPECT_FALSE(ExportEnabled());
    EXPECT_FALSE(ExportCurrentPreset(Scratch("nothing.hex"), ExportHexList));
    EXPECT_FALSE(FileExists(Scratch("nothing.hex")));
    // Import is always there.
    EXPECT_FALSE(GetMenuState(GetSubMenu(GetMenu(MainWindow), MENU_POS_FILE), IDM_IMPORT_PALETTE, MF_BYCOMMAND) &
                 MF_GRAYED);

    ImportPaletteFiles({Put("one.hex", "010203\n")});
    EXPECT_TRUE(ExportEnabled());
    SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, 0, 0);
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_DELETE_PRESET);
    EXPECT_FALSE(HasCurrentPreset());
    EXPECT_FALSE(ExportEnabled());
}

TEST_F(PaletteCommandsTest, DroppedFilesAreImported)
{
    WritePresetsFile(TwoPresets);
    Restart();
    HGLOBAL drop = MakeDrop({Put("dropped.gpl", "GIMP Palette\nName: Dropped\n238 118 0\n"), Put("also.hex", "000000\n")});
    SendMessageA(MainWindow, WM_DROPFILES, (WPARAM)drop, 0);
    EXPECT_EQ((std::vector<std::string>{"A", "Warm", "Dropped", "also"}), Names());
    EXPECT_EQ(2, Presets.currentPreset);
    EXPECT_EQ("Dropped", Text(IDC_PRESET_COMBO));
    EXPECT_EQ(WritePresetsText(Presets.presets), PresetsFileBytes());
}
