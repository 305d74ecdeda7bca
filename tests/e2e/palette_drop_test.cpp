// Palette files dropped on the real program's window from another process: the new preset
// is shown and written.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/win_helpers.h"

namespace {

// A drop as the shell hands it over: DROPFILES, then each path ended by a zero, and one more
// zero. Wine does not carry a drop's memory to another process with the message, so the
// block is written into the program's own memory, where its DragQueryFileA finds it as a
// fixed block.
HDROP MakeDropIn(HANDLE process, const std::vector<std::string>& paths)
{
    std::string list;
    for (const std::string& path : paths)
        list += path + '\0';
    list += '\0';
    std::string block(sizeof(DROPFILES), '\0');
    DROPFILES header = {};
    header.pFiles = sizeof(DROPFILES);
    memcpy(&block[0], &header, sizeof header);
    block += list;
    void* remote = VirtualAllocEx(process, NULL, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote || !WriteProcessMemory(process, remote, block.data(), block.size(), NULL))
        return NULL;
    return (HDROP)remote;
}

typedef RunningProgramTest PaletteDropTest;

} // namespace

TEST_F(PaletteDropTest, ADroppedGimpPaletteBecomesTheCurrentPreset)
{
    const std::string palette = folder + "\\Sunset.gpl";
    ASSERT_TRUE(WriteFileBytes(palette, "GIMP Palette\nName: Evening\nColumns: 2\n#\n238 118   0\tOrange\n  0   0 128\tNavy\n"));
    HWND combo = GetDlgItem(program.window, IDC_PRESET_COMBO);
    ASSERT_EQ(0, (int)SendMessageA(combo, CB_GETCOUNT, 0, 0));

    HDROP drop = MakeDropIn(program.process.hProcess, {palette});
    ASSERT_TRUE(drop != NULL) << GetLastError();
    ASSERT_TRUE(PostMessageA(program.window, WM_DROPFILES, (WPARAM)drop, 0));
    Settle(program);

    EXPECT_EQ(1, (int)SendMessageA(combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ("Evening", ControlText(program.window, IDC_PRESET_COMBO));
    EXPECT_EQ(2, (int)SendMessageA(GetDlgItem(program.window, IDC_PRESET_COLORS), LB_GETCOUNT, 0, 0));
    std::string presets;
    ASSERT_TRUE(ReadFileBytes(folder + "\\presets.txt", &presets));
    EXPECT_EQ(":Evening\r\n EE7600  000080\r\n\r\n", presets);
}
