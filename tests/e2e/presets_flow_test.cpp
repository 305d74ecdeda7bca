// The presets in the real program: a file prepared before start is shown, edits are saved
// with Ctrl+S and at Exit after the question, the next start shows them, and a full disk
// loses nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "res/resource.h"
#include "tests/e2e/program.h"
#include "tests/support/presets_helpers.h"
#include "tests/support/win_helpers.h"

namespace {

const char SaveQuestion[] = "The presets have been modified. Would you like to save changes?";
const char CloseAnywayQuestion[] = "The presets could not be saved. Close anyway and lose the unsaved changes?";
const char TwoPresets[] = ":Warm\r\n FF8000  C04000\r\n\r\n:Cool\r\n 0080FF\r\n\r\n";

struct BoxSearch {
    DWORD processId;
    HWND mainWindow;
    HWND found;
};

BOOL CALLBACK FindBox(HWND window, LPARAM lParam)
{
    BoxSearch* search = (BoxSearch*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (owner == search->processId && window != search->mainWindow && std::string(name) == "#32770" &&
        IsWindowVisible(window) && WindowTextOf(window) == "Tintwell 3.0") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A message box of the program: its window, once it shows, and its text.
HWND WaitForBox(const RunningProgram& program)
{
    for (int i = 0; i < 200; i++) {
        BoxSearch search = {program.process.dwProcessId, program.window, NULL};
        EnumWindows(FindBox, (LPARAM)&search);
        if (search.found)
            return search.found;
        Sleep(50);
    }
    return NULL;
}

std::string BoxText(HWND box)
{
    return WindowTextOf(GetDlgItem(box, 0xFFFF));
}

void PressBoxButton(HWND box, int id)
{
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(box, id));
}

// Answers the next box of the program and returns what it said, or "" if none came.
std::string Answer(const RunningProgram& program, int button)
{
    HWND box = WaitForBox(program);
    if (!box)
        return "";
    std::string text = BoxText(box);
    PressBoxButton(box, button);
    for (int i = 0; i < 100 && IsWindow(box); i++)
        Sleep(20);
    return text;
}

// The colour list draws item i in a column h - 6 wide, h being its client height; a point
// well inside the swatch of item i, in screen coordinates.
POINT SwatchPoint(HWND window, int index)
{
    RECT client = {};
    GetClientRect(GetDlgItem(window, IDC_PRESET_COLORS), &client);
    int h = client.bottom - client.top;
    return ControlPoint(window, IDC_PRESET_COLORS, index * (h - 6) + (h - 8) / 2, (h - 2) / 2);
}

// The screen shows what the program painted once its thread has gone idle.
COLORREF ScreenPixel(POINT at, COLORREF expected)
{
    COLORREF pixel = CLR_INVALID;
    for (int i = 0; i < 60 && pixel != expected; i++) {
        HDC screen = GetDC(NULL);
        pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(NULL, screen);
        if (pixel != expected)
            Sleep(50);
    }
    return pixel;
}

std::string FileBytes(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, &bytes);
    return bytes;
}

// The hex field's text as the presets file writes it.
std::string HexToken(HWND window)
{
    std::string text = ControlText(window, IDC_HEX_FIELD);
    return text.empty() ? text : text.substr(1);
}

class PresetsFlowTest : public ::testing::Test {
protected:
    void SetUp() override { DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell"); }
    void TearDown() override { KillProgram(&program); }

    RunningProgram program;
};

} // namespace

TEST_F(PresetsFlowTest, EditsSavedWithCtrlSAndAtExitAreThereAtTheNextStart)
{
    std::string folder = PrepareProgramFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string presets = folder + "\\presets.txt";
    ASSERT_TRUE(WriteFileBytes(presets, TwoPresets));
    ASSERT_TRUE(StartProgram(folder, &program));
    HWND window = program.window;

    // The file's presets are shown: the first one's name and its colours.
    EXPECT_EQ(2, (int)SendMessageA(GetDlgItem(window, IDC_PRESET_COMBO), CB_GETCOUNT, 0, 0));
    EXPECT_EQ("Warm", ControlText(window, IDC_PRESET_COMBO));
    EXPECT_EQ(2, (int)SendMessageA(GetDlgItem(window, IDC_PRESET_COLORS), LB_GETCOUNT, 0, 0));
    EXPECT_EQ(0x0080FFu, ScreenPixel(SwatchPoint(window, 0), 0x0080FF));
    EXPECT_EQ(0x0040C0u, ScreenPixel(SwatchPoint(window, 1), 0x0040C0));

    // Select the first colour, change it, save.
    POINT first = SwatchPoint(window, 0);
    ClickScreen(first.x, first.y);
    Settle(program);
    EXPECT_EQ("#FF8000", ControlText(window, IDC_HEX_FIELD));
    PressKey(VK_F2);  // Invert
    Settle(program);
    ASSERT_EQ("#007FFF", ControlText(window, IDC_HEX_FIELD));
    EXPECT_EQ(TwoPresets, FileBytes(presets)) << "an edit alone writes nothing";
    PressKey('S', true);
    Settle(program);
    EXPECT_EQ(":Warm\r\n 007FFF  C04000\r\n\r\n:Cool\r\n 0080FF\r\n\r\n", FileBytes(presets));

    // Another edit, then Exit: Cancel keeps the program running, Yes saves and closes.
    PressKey(VK_F3, false, true);  // Darker
    Settle(program);
    std::string darker = HexToken(window);
    ASSERT_NE("007FFF", darker);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(SaveQuestion, Answer(program, IDCANCEL));
    Settle(program);
    EXPECT_TRUE(IsWindow(window));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(SaveQuestion, Answer(program, IDYES));
    ASSERT_EQ(0, WaitForExit(&program, 10000));
    const std::string saved = ":Warm\r\n " + darker + "  C04000\r\n\r\n:Cool\r\n 0080FF\r\n\r\n";
    EXPECT_EQ(saved, FileBytes(presets));
    EXPECT_FALSE(FileExists(presets + ".tmp"));

    // The next start shows the saved colour and closes without a question.
    ASSERT_TRUE(StartProgram(folder, &program));
    window = program.window;
    EXPECT_EQ("Warm", ControlText(window, IDC_PRESET_COMBO));
    first = SwatchPoint(window, 0);
    ClickScreen(first.x, first.y);
    Settle(program);
    EXPECT_EQ(darker, HexToken(window));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(0, WaitForExit(&program, 10000));
    EXPECT_EQ(saved, FileBytes(presets));
}

// Needs a folder on a small filesystem of its own, prepared by ./test.sh where the machine
// allows mounting one; the test fills it up.
TEST_F(PresetsFlowTest, FullDiskKeepsTheOldFileAndTheWindowClosable)
{
    const char* disk = std::getenv("TINTWELL_FULL_DISK_DIR");
    if (!disk || !*disk)
        GTEST_SKIP() << "TINTWELL_FULL_DISK_DIR is not set: no small filesystem could be mounted for the full-disk "
                        "case (./test.sh mounts one when run with the right to mount)";
    std::string folder = disk;
    for (char& c : folder)
        if (c == '/')
            c = '\\';  // as the program will name its presets file
    ASSERT_TRUE(FolderExists(folder)) << folder;
    const char* exe = std::getenv("TINTWELL_EXE");
    std::string programCopy = folder + "\\tintwell.exe";
    std::string presets = folder + "\\presets.txt";
    std::string filler = folder + "\\filler";
    DeleteFileA(filler.c_str());
    DeleteFileA((presets + ".tmp").c_str());
    ASSERT_TRUE(CopyFileA(exe ? exe : "tintwell.exe", programCopy.c_str(), FALSE));
    ASSERT_TRUE(WriteFileBytes(presets, TwoPresets));

    // Fill every byte that is left.
    HANDLE fill = CreateFileA(filler.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, fill);
    static char block[65536];
    for (DWORD size = sizeof block; size > 0; size /= 2) {
        DWORD written = 0;
        while (WriteFile(fill, block, size, &written, NULL) && written == size) {
        }
    }
    CloseHandle(fill);

    ASSERT_TRUE(StartProgram(folder, &program));
    HWND window = program.window;
    POINT first = SwatchPoint(window, 0);
    ClickScreen(first.x, first.y);
    Settle(program);
    PressKey(VK_F2);
    Settle(program);
    ASSERT_EQ("#007FFF", ControlText(window, IDC_HEX_FIELD));

    PressKey('S', true);
    EXPECT_EQ(TemporaryFailureText(presets, ERROR_DISK_FULL), Answer(program, IDOK));
    Settle(program);
    EXPECT_EQ(TwoPresets, FileBytes(presets));
    EXPECT_FALSE(FileExists(presets + ".tmp"));

    PressKey(VK_ESCAPE);
    EXPECT_EQ(SaveQuestion, Answer(program, IDYES));
    EXPECT_EQ(TemporaryFailureText(presets, ERROR_DISK_FULL), Answer(program, IDOK));
    EXPECT_EQ(CloseAnywayQuestion, Answer(program, IDYES));
    EXPECT_EQ(0, WaitForExit(&program, 10000));
    EXPECT_EQ(TwoPresets, FileBytes(presets));
    EXPECT_FALSE(FileExists(presets + ".tmp"));

    DeleteFileA(filler.c_str());
    DeleteFileA(presets.c_str());
    DeleteFileA(programCopy.c_str());
}

// A presets file of over a gigabyte, written by another program or grown over years: the
// program starts, shows its presets, closes, and leaves the file as it was. The whole file
// and its presets did not fit a 32-bit process at once, so reading it whole lost them all.
TEST_F(PresetsFlowTest, AFileOfOverAGigabyteLoads)
{
    const int presetCount = 1600;
    const int coloursPerPreset = 100000;  // 825,000 bytes each: about 1.3 GB in all
    std::string folder = PrepareProgramFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string presets = folder + "\\presets.txt";

    std::string colours;
    for (int i = 0; i < coloursPerPreset; i++) {
        char token[8];
        wsprintfA(token, "%06X", ((unsigned)i * 0x010203u) & 0xFFFFFFu);
        colours += (i % 4 ? "  " : "\r\n ") + std::string(token);
    }
    colours += "\r\n\r\n";
    const ULONGLONG fileSize = (ULONGLONG)presetCount * (colours.size() + 12);
    ULARGE_INTEGER freeBytes = {};
    if (!GetDiskFreeSpaceExA(folder.c_str(), &freeBytes, NULL, NULL) ||
        freeBytes.QuadPart < fileSize + (512ull << 20))
        GTEST_SKIP() << "needs " << (fileSize >> 20) << " MB and some room to spare beside the program, but only "
                     << (freeBytes.QuadPart >> 20) << " MB are free there";

    // The file goes whatever happens below: it must not stay behind in the build tree.
    struct Remover {
        std::string path;
        ~Remover() { DeleteFileA(path.c_str()); }
    } remover = {presets};
    HANDLE file = CreateFileA(presets.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    ULONGLONG written = 0;
    bool complete = true;
    for (int k = 0; k < presetCount && complete; k++) {
        char name[16];
        wsprintfA(name, ":Preset %04d", k);
        std::string block = name + colours;
        DWORD done = 0;
        complete = WriteFile(file, block.data(), (DWORD)block.size(), &done, NULL) && done == block.size();
        written += done;
    }
    CloseHandle(file);
    ASSERT_TRUE(complete) << "could not write the large file";
    ASSERT_GT(written, 1200ull << 20);

    ASSERT_TRUE(StartProgram(folder, &program)) << "no window: the program did not get through loading";
    HWND window = program.window;
    EXPECT_EQ(presetCount, (int)SendMessageA(GetDlgItem(window, IDC_PRESET_COMBO), CB_GETCOUNT, 0, 0));
    EXPECT_EQ("Preset 0000", ControlText(window, IDC_PRESET_COMBO));
    EXPECT_EQ(coloursPerPreset, (int)SendMessageA(GetDlgItem(window, IDC_PRESET_COLORS), LB_GETCOUNT, 0, 0));

    PressKey(VK_ESCAPE);  // nothing changed: no question
    EXPECT_EQ(0, WaitForExit(&program, 30000));
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExA(presets.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(written, ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow);
}
