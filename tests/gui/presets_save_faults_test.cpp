// A save that fails never touches the presets file, says why, keeps the changes marked as
// unsaved, and still lets the window close; and a file that could not be read is never
// replaced. Faults are injected in ways that bite under Wine as root: the file held open
// without sharing, a folder where the temporary file goes, and allocations made to fail. (The full disk is a
// whole-program test, as the program must run from that disk.)
#include "tests/gui/fixture.h"

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "presets/preset_store.h"
#include "presets/presets_file.h"
#include "res/resource.h"
#include "tests/gui/presets_failing_allocations.h"
#include "tests/support/presets_helpers.h"

namespace {

const char SaveQuestion[] = "The presets have been modified. Would you like to save changes?";
const char DeleteQuestion[] =
    "Are you sure you want to delete the selected preset?\n"
    "NOTE: This process cannot be undone because the disk file is directly updated.";
const char CloseAnywayQuestion[] = "The presets could not be saved. Close anyway and lose the unsaved changes?";

const char TwoPresets[] = ":A\r\n 110000  120000\r\n\r\n:B\r\n 220000\r\n\r\n";

std::string TemporaryPath()
{
    return ProgramFolder() + "presets.txt.tmp";
}

// Whether the file `link` in the program's folder resolves to `target` there.
bool LinksTo(const std::string& link, const std::string& target)
{
    typedef DWORD(WINAPI * FinalPathFunction)(HANDLE, LPSTR, DWORD, DWORD);
    FinalPathFunction finalPath =
        (FinalPathFunction)GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetFinalPathNameByHandleA");
    HANDLE file = CreateFileA((ProgramFolder() + link).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (!finalPath || file == INVALID_HANDLE_VALUE) {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        return false;
    }
    char path[MAX_PATH + 8] = "";
    DWORD length = finalPath(file, path, sizeof path, 0);
    CloseHandle(file);
    std::string resolved(path, length < sizeof path ? length : 0);
    return resolved.size() > target.size() && resolved.compare(resolved.size() - target.size(), target.size(), target) == 0 &&
           resolved[resolved.size() - target.size() - 1] == '\\';
}

// One way of making the replacement of presets.txt fail, set up after the program started.
class Fault {
public:
    virtual ~Fault() {}
    virtual const char* Name() const = 0;
    virtual std::string Text() const = 0;  // what the user is told
};

class FileHeldOpen : public Fault {
public:
    FileHeldOpen() : held_(ProgramFolder() + "presets.txt") { EXPECT_TRUE(held_.held()); }
    const char* Name() const override { return "file held open without sharing"; }
    // Replacing a file that is open without delete sharing is refused as access denied.
    std::string Text() const override { return SaveFailureText(ProgramFolder() + "presets.txt", ERROR_ACCESS_DENIED); }

private:
    HeldFile held_;
};

class FolderAtTemporaryPath : public Fault {
public:
    FolderAtTemporaryPath() { EXPECT_TRUE(CreateDirectoryA(TemporaryPath().c_str(), NULL)); }
    ~FolderAtTemporaryPath() override { RemoveDirectoryA(TemporaryPath().c_str()); }
    const char* Name() const override { return "folder at the temporary file's path"; }
    // The file that could not be written is the temporary one, and presets.txt is unchanged.
    std::string Text() const override
    {
        return TemporaryFailureText(ProgramFolder() + "presets.txt", ERROR_ACCESS_DENIED);
    }
};

std::unique_ptr<Fault> MakeFault(int kind)
{
    if (kind == 0)
        return std::unique_ptr<Fault>(new FileHeldOpen);
    return std::unique_ptr<Fault>(new FolderAtTemporaryPath);
}
const int FaultKinds = 2;

class PresetSaveFaultsTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        RemoveDirectoryA(TemporaryPath().c_str());
    }

    // Two presets, the first current, its first colour edited and not yet saved.
    void StartEdited()
    {
        WritePresetsFile(TwoPresets);
        Restart();
        ASSERT_TRUE(HasCurrentPreset());
        SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
        Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
        Command(IDM_INVERT);
        ASSERT_TRUE(Presets.modified);
    }
    std::string Failure(const Fault& fault) { return fault.Text(); }
    std::vector<std::string> SeenTexts()
    {
        std::vector<std::string> texts;
        for (const SeenBox& box : boxes.seen)
            texts.push_back(box.isMessageBox ? box.text : "[" + box.title + "]");
        return texts;
    }
    bool SaveEnabled()
    {
        UINT menu = GetMenuState(GetSubMenu(GetMenu(MainWindow), MENU_POS_FILE), IDM_SAVE_PRESET, MF_BYCOMMAND);
        bool button = (SendMessageA(Item(IDC_TOOLBAR), TB_GETSTATE, IDM_SAVE_PRESET, 0) & TBSTATE_ENABLED) != 0;
        EXPECT_EQ(button, !(menu & MF_GRAYED));
        return button;
    }
    // What every failed save must leave: no temporary file, unsaved changes still marked as
    // such, and (checked once the fault is gone, as a held file cannot be read) the old bytes.
    void ExpectChangesKept(const std::string& label)
    {
        EXPECT_TRUE(Presets.modified) << label;
        EXPECT_TRUE(SaveEnabled()) << label;
        EXPECT_FALSE(FileExists(TemporaryPath())) << label;
    }
    bool ViewSettingsWritten()
    {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell\\View\\Main Window", 0, KEY_READ, &key))
            return false;
        bool found = RegQueryValueExA(key, "WindowPlacement", NULL, NULL, NULL, NULL) == ERROR_SUCCESS;
        RegCloseKey(key);
        return found;
    }
};

} // namespace

TEST_F(PresetSaveFaultsTest, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    for (int kind = 0; kind < FaultKinds; kind++) {
        StartEdited();
        const std::string edited = WritePresetsText(Presets.presets);
        boxes.seen.clear();
        {
            std::unique_ptr<Fault> fault = MakeFault(kind);
            AnswerMessageBox(boxes, IDOK);
            Command(IDM_SAVE_PRESET);
            ASSERT_EQ(1u, boxes.seen.size()) << fault->Name();
            EXPECT_EQ(Failure(*fault), boxes.seen[0].text) << fault->Name();
            EXPECT_EQ(MainCaption, boxes.seen[0].title) << fault->Name();
            EXPECT_EQ(edited, WritePresetsText(Presets.presets)) << fault->Name();
            ExpectChangesKept(fault->Name());
            if (kind == 1) {
                EXPECT_TRUE(FolderExists(TemporaryPath())) << "the folder is not ours to remove";
            }
        }
        EXPECT_EQ(TwoPresets, PresetsFileBytes()) << kind;
        // Once the fault is gone the same changes save normally.
        Command(IDM_SAVE_PRESET);
        EXPECT_EQ(edited, PresetsFileBytes()) << kind;
        EXPECT_FALSE(Presets.modified) << kind;
        EXPECT_FALSE(FileExists(TemporaryPath())) << kind;
    }
}

TEST_F(PresetSaveFaultsTest, EveryCallerStopsWhenTheSaveFails)
{
    enum Step { Yes, Ok, NameNew };
    const struct {
        const char* label;
        bool edited;
        int command;  // the combo box stands for choosing the second preset there
        std::vector<Step> answers;
        int current;
        std::vector<std::string> names;
    } rows[] = {
        {"New Preset asks first", true, IDM_NEW_PRESET, {Yes, Ok}, 0, {"A", "B"}},  // no name dialog
        {"Rename Preset asks first", true, IDM_RENAME_PRESET, {Yes, Ok}, 0, {"A", "B"}},
        {"combo switch", true, IDC_PRESET_COMBO, {Yes, Ok}, 0, {"A", "B"}},
        // The new preset stands, but selecting it asks to save again and is refused.
        {"New Preset writes", false, IDM_NEW_PRESET, {NameNew, Ok, Yes, Ok}, 0, {"A", "B", "New"}},
        {"Delete Preset writes", false, IDM_DELETE_PRESET, {Ok, Ok}, 0, {"B"}},
    };
    for (int kind = 0; kind < FaultKinds; kind++) {
        for (const auto& row : rows) {
            if (row.edited) {
                StartEdited();
            } else {
                WritePresetsFile(TwoPresets);
                Restart();
            }
            std::unique_ptr<Fault> fault = MakeFault(kind);
            const std::string label = std::string(row.label) + ", " + fault->Name();
            std::vector<std::string> expected;
            boxes.seen.clear();
            for (Step step : row.answers) {
                if (step == NameNew) {
                    AnswerDialog(boxes, [](HWND dialog) {
                        SetDlgItemTextA(dialog, IDC_PRESET_NAME, "New");
                        ClickDialogButton(dialog, IDOK);
                    });
                    expected.push_back("[New Preset]");
                } else {
                    AnswerMessageBox(boxes, step == Yes ? IDYES : IDOK);
                    expected.push_back(step == Yes ? SaveQuestion : Failure(*fault));
                }
            }
            if (row.label == std::string("Delete Preset writes"))
                expected[0] = DeleteQuestion;
            if (row.command == IDC_PRESET_COMBO) {
                SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, 1, 0);
                Command(IDC_PRESET_COMBO, CBN_SELCHANGE);
            } else {
                Command(row.command);
            }

            ASSERT_EQ(expected, SeenTexts()) << label;
            EXPECT_EQ(row.current, Presets.currentPreset) << label;
            EXPECT_EQ(row.current, (int)SendMessageA(Item(IDC_PRESET_COMBO), CB_GETCURSEL, 0, 0)) << label;
            std::vector<std::string> names;
            for (const Preset& preset : Presets.presets)
                names.push_back(preset.name);
            EXPECT_EQ(row.names, names) << label;
            ExpectChangesKept(label);
            fault.reset();
            EXPECT_EQ(TwoPresets, PresetsFileBytes()) << label;
        }
    }
}

TEST_F(PresetSaveFaultsTest, CloseAfterAFailedSaveAsksWhetherToCloseAnyway)
{
    for (int kind = 0; kind < FaultKinds; kind++) {
        StartEdited();
        std::unique_ptr<Fault> fault = MakeFault(kind);
        DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Quillbrook\\Tintwell");
        HWND window = MainWindow;

        // Cancel at the first question: nothing more is asked and the window stays.
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDCANCEL);
        Command(IDM_EXIT);
        ASSERT_EQ((std::vector<std::string>{SaveQuestion}), SeenTexts()) << fault->Name();
        EXPECT_TRUE(IsWindow(window)) << fault->Name();

        // No to closing without saving keeps the window and the changes.
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDYES);
        AnswerMessageBox(boxes, IDOK);
        AnswerMessageBox(boxes, IDNO);
        Command(IDM_EXIT);
        ASSERT_EQ((std::vector<std::string>{SaveQuestion, Failure(*fault), CloseAnywayQuestion}), SeenTexts())
            << fault->Name();
        EXPECT_TRUE(IsWindow(window)) << fault->Name();
        ExpectChangesKept(fault->Name());

        // Yes closes; the view settings are still written.
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDYES);
        AnswerMessageBox(boxes, IDOK);
        AnswerMessageBox(boxes, IDYES);
        Command(IDM_EXIT);
        EXPECT_EQ((std::vector<std::string>{SaveQuestion, Failure(*fault), CloseAnywayQuestion}), SeenTexts())
            << fault->Name();
        EXPECT_FALSE(IsWindow(window)) << fault->Name();
        EXPECT_TRUE(ViewSettingsWritten()) << fault->Name();
        EXPECT_FALSE(FileExists(TemporaryPath())) << fault->Name();
        fault.reset();
        EXPECT_EQ(TwoPresets, PresetsFileBytes()) << kind;
        FlushEvents();  // the quit message
    }
}

// A file that could not be read whole, or that is not a presets file, loads as no presets
// and is kept byte for byte: every save is refused, saying why, until it reads again.
TEST_F(PresetSaveFaultsTest, AFileThatCouldNotBeReadIsNeverReplaced)
{
    // One preset of 200,000 colours: its colours need more than the allocation limit below.
    std::string large = ":Large";
    for (int i = 0; i < 200000; i++)
        large += i % 4 ? "  123456" : "\r\n 123456";
    large += "\r\n\r\n";

    const std::string unread = "The presets could not be saved to \"" + PresetsPath() +
                               "\", because it could not be read when the presets were loaded:\n\n";
    const std::string reloadAdvice = "\n\nThe file was left as it was. Reload the presets to read it again.";
    const std::string notPresets =
        "The presets could not be saved to \"" + PresetsPath() +
        "\", because it is not a presets file: it does not begin with a preset name line (a line starting with "
        "\":\"). It may have been saved in another encoding, or have a heading line.\n\nThe file was left as it "
        "was. Correct or remove it, then reload the presets.";
    enum Cause { HeldWithoutSharing, OutOfMemory, AsItIs };
    const struct {
        const char* label;
        std::string file;
        Cause cause;
        std::string refused;
    } rows[] = {
        {"held open by another program", TwoPresets, HeldWithoutSharing,
         unread + SystemReason(ERROR_SHARING_VIOLATION) + reloadAdvice},
        {"too large for memory", large, OutOfMemory,
         unread + "The file is too large: there was not enough memory to load its presets." + reloadAdvice},
        {"UTF-16", std::string("\xFF\xFE:\0A\0\r\0\n\0 \0" "1\0" "1\0" "0\0" "0\0" "0\0" "0\0\r\0\n\0", 28), AsItIs,
         notPresets},
        {"a heading line", std::string("My presets (edited by hand)\r\n") + TwoPresets, AsItIs, notPresets},
    };
    for (const auto& row : rows) {
        WritePresetsFile(row.file);
        {
            std::unique_ptr<HeldFile> held;
            std::unique_ptr<FailingAllocations> failing;
            if (row.cause == HeldWithoutSharing) {
                held.reset(new HeldFile(PresetsPath()));
                ASSERT_TRUE(held->held()) << row.label;
            }
            if (row.cause == OutOfMemory)
                failing.reset(new FailingAllocations(512 * 1024));
            Restart();
            if (failing) {
                EXPECT_GT(failing->failed(), 0) << row.label;
            }
        }
        ASSERT_TRUE(MainWindow && IsWindow(MainWindow)) << row.label;
        EXPECT_TRUE(Presets.presets.empty()) << row.label;
        EXPECT_FALSE(HasCurrentPreset()) << row.label;

        // Saving what was made of the empty store would destroy the presets in the file.
        boxes.seen.clear();
        AnswerDialog(boxes, [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_PRESET_NAME, "New");
            ClickDialogButton(dialog, IDOK);
        });
        AnswerMessageBox(boxes, IDOK);
        AnswerMessageBox(boxes, IDYES);
        AnswerMessageBox(boxes, IDOK);
        Command(IDM_NEW_PRESET);
        ASSERT_EQ((std::vector<std::string>{"[New Preset]", row.refused, SaveQuestion, row.refused}), SeenTexts())
            << row.label;
        ASSERT_EQ(1u, Presets.presets.size()) << row.label;
        EXPECT_EQ("New", Presets.presets[0].name) << row.label;
        ExpectChangesKept(row.label);
        EXPECT_TRUE(PresetsFileBytes() == row.file) << row.label;

        boxes.seen.clear();
        AnswerMessageBox(boxes, IDYES);
        AnswerMessageBox(boxes, IDOK);
        AnswerMessageBox(boxes, IDNO);
        Command(IDM_EXIT);
        ASSERT_EQ((std::vector<std::string>{SaveQuestion, row.refused, CloseAnywayQuestion}), SeenTexts())
            << row.label;
        EXPECT_TRUE(IsWindow(MainWindow)) << row.label;
        EXPECT_TRUE(PresetsFileBytes() == row.file) << row.label;

        // Once the file reads as presets again, so do the presets, and saving works as before.
        if (row.cause == AsItIs)
            WritePresetsFile(TwoPresets);  // the user put it right
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDOK);
        Command(IDM_RELOAD_PRESET);
        ASSERT_FALSE(Presets.presets.empty()) << row.label;
        EXPECT_FALSE(Presets.modified) << row.label;
        const std::string before = PresetsFileBytes();
        SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
        Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
        Command(IDM_INVERT);
        Command(IDM_SAVE_PRESET);
        EXPECT_EQ(WritePresetsText(Presets.presets), PresetsFileBytes()) << row.label;
        EXPECT_NE(before.substr(0, 64), PresetsFileBytes().substr(0, 64)) << row.label;
        EXPECT_FALSE(Presets.modified) << row.label;
    }
}

// Editors and sync tools keep the file open for writing while sharing it; that must not stop
// the presets from loading. (Whether the file can then be replaced is the system's matter:
// Wine refuses, and the save says so and keeps the file.)
TEST_F(PresetSaveFaultsTest, AFileHeldOpenWithFullSharingLoads)
{
    WritePresetsFile(TwoPresets);
    HeldFile held(PresetsPath(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(held.held());
    Restart();
    ASSERT_EQ(2u, Presets.presets.size());
    EXPECT_EQ(TwoPresets, WritePresetsText(Presets.presets));
    EXPECT_TRUE(HasCurrentPreset());
}

namespace {

// Makes `link` in the program's folder a symbolic link to `target`: under Wine with the
// system's ln, elsewhere with the platform's call. False when neither makes one here.
bool MakeSymbolicLink(const std::string& link, const std::string& target)
{
    std::string command = "/bin/ln -s " + target + " " + link;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, ProgramFolder().c_str(), &startup, &process)) {
        // A process of the host system cannot be waited for through its handle here.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        for (int i = 0; i < 100 && !LinksTo(link, target); i++)
            Sleep(50);
    } else {
        typedef BOOLEAN(WINAPI * LinkFunction)(LPCSTR, LPCSTR, DWORD);
        LinkFunction makeLink =
            (LinkFunction)GetProcAddress(GetModuleHandleA("kernel32.dll"), "CreateSymbolicLinkA");
        if (makeLink)
            makeLink((ProgramFolder() + link).c_str(), target.c_str(), 0);
    }
    return LinksTo(link, target);
}

} // namespace

TEST_F(PresetSaveFaultsTest, SavingThroughALinkWritesItsTargetAndKeepsTheLink)
{
    const std::string target = ProgramFolder() + "kept-elsewhere.txt";
    DeleteFileA(target.c_str());
    ASSERT_TRUE(WriteFileBytes(target, TwoPresets));
    if (!MakeSymbolicLink("presets.txt", "kept-elsewhere.txt")) {
        DeleteFileA(target.c_str());
        GTEST_SKIP() << "no symbolic link could be made here (neither /bin/ln under Wine nor CreateSymbolicLinkA)";
    }
    Restart();
    ASSERT_EQ(2u, Presets.presets.size());
    SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
    Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
    Command(IDM_INVERT);
    Command(IDM_SAVE_PRESET);
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_FALSE(Presets.modified);

    const std::string saved = ":A\r\n EEFFFF  120000\r\n\r\n:B\r\n 220000\r\n\r\n";
    EXPECT_TRUE(LinksTo("presets.txt", "kept-elsewhere.txt")) << "the link was replaced by a plain file";
    std::string bytes;
    ReadFileBytes(target, &bytes);
    EXPECT_EQ(saved, bytes);
    EXPECT_EQ(saved, PresetsFileBytes());
    EXPECT_FALSE(FileExists(TemporaryPath()));
    EXPECT_FALSE(FileExists(target + ".tmp"));
    DeleteFileA(PresetsPath().c_str());
    DeleteFileA(target.c_str());
}
