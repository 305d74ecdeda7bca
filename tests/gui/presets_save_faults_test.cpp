// A save that fails never touches the presets file, says why, keeps the changes marked as
// unsaved, and still lets the window close; and a file that could not be read is never
// replaced. Faults are injected in ways that bite under Wine as root: the file held open
// without sharing, and a folder where the temporary file goes. (The full disk is a
// whole-program test, as the program must run from that disk.)
#include "tests/gui/fixture.h"

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "presets/preset_store.h"
#include "presets/presets_file.h"
#include "res/resource.h"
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

// One way of making the replacement of presets.txt fail, set up after the program started.
class Fault {
public:
    virtual ~Fault() {}
    virtual const char* Name() const = 0;
    virtual DWORD Error() const = 0;  // the error the user is told about
};

class FileHeldOpen : public Fault {
public:
    FileHeldOpen() : held_(ProgramFolder() + "presets.txt") { EXPECT_TRUE(held_.held()); }
    const char* Name() const override { return "file held open without sharing"; }
    // Replacing a file that is open without delete sharing is refused as access denied.
    DWORD Error() const override { return ERROR_ACCESS_DENIED; }

private:
    HeldFile held_;
};

class FolderAtTemporaryPath : public Fault {
public:
    FolderAtTemporaryPath() { EXPECT_TRUE(CreateDirectoryA(TemporaryPath().c_str(), NULL)); }
    ~FolderAtTemporaryPath() override { RemoveDirectoryA(TemporaryPath().c_str()); }
    const char* Name() const override { return "folder at the temporary file's path"; }
    DWORD Error() const override { return ERROR_ACCESS_DENIED; }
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
    std::string Failure(const Fault& fault) { return SaveFailureText(PresetsPath(), fault.Error()); }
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
            if (kind == 1)
                EXPECT_TRUE(FolderExists(TemporaryPath())) << "the folder is not ours to remove";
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

TEST_F(PresetSaveFaultsTest, AFileThatCouldNotBeReadIsNeverReplaced)
{
    // Held open by another program while the presets load: nothing is read, silently.
    WritePresetsFile(TwoPresets);
    {
        HeldFile held(PresetsPath());
        ASSERT_TRUE(held.held());
        Restart();
    }
    EXPECT_TRUE(Presets.presets.empty());
    EXPECT_FALSE(HasCurrentPreset());
    const std::string refused = "The presets could not be saved to \"" + PresetsPath() +
                                "\", because it could not be read when the presets were loaded:\n\n" +
                                SystemReason(ERROR_SHARING_VIOLATION) +
                                "\n\nThe file was left as it was. Reload the presets to read it again.";

    // Saving what was made of the empty store would destroy the presets in the file.
    AnswerDialog(boxes, [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PRESET_NAME, "New");
        ClickDialogButton(dialog, IDOK);
    });
    AnswerMessageBox(boxes, IDOK);
    AnswerMessageBox(boxes, IDYES);
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_NEW_PRESET);
    ASSERT_EQ((std::vector<std::string>{"[New Preset]", refused, SaveQuestion, refused}), SeenTexts());
    ASSERT_EQ(1u, Presets.presets.size());
    EXPECT_EQ("New", Presets.presets[0].name);
    ExpectChangesKept("after New Preset");
    EXPECT_EQ(TwoPresets, PresetsFileBytes());

    boxes.seen.clear();
    AnswerMessageBox(boxes, IDYES);
    AnswerMessageBox(boxes, IDOK);
    AnswerMessageBox(boxes, IDNO);
    Command(IDM_EXIT);
    ASSERT_EQ((std::vector<std::string>{SaveQuestion, refused, CloseAnywayQuestion}), SeenTexts());
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_EQ(TwoPresets, PresetsFileBytes());

    // Once the file reads again, so do the presets, and saving works as before.
    boxes.seen.clear();
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_RELOAD_PRESET);
    ASSERT_EQ(2u, Presets.presets.size());
    EXPECT_FALSE(Presets.modified);
    SendMessageA(Item(IDC_PRESET_COLORS), LB_SETCURSEL, 0, 0);
    Command(IDC_PRESET_COLORS, LBN_SELCHANGE);
    Command(IDM_INVERT);
    Command(IDM_SAVE_PRESET);
    EXPECT_EQ(":A\r\n EEFFFF  120000\r\n\r\n:B\r\n 220000\r\n\r\n", PresetsFileBytes());
    EXPECT_FALSE(Presets.modified);
}
