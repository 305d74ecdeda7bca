// The preset commands, the combo box and the colour list's notifications, the Preset Name
// dialog, the toolbar and the enabling of the commands on it and in the File menu.
#include "tests/gui/fixture.h"

#include <vector>

#include "app/app_state.h"
#include "app/main_dialog.h"
#include "color/color_slots.h"
#include "presets/preset_commands.h"
#include "presets/preset_store.h"
#include "presets/presets_file.h"
#include "res/resource.h"
#include "tests/support/presets_helpers.h"

namespace {

const char SaveQuestion[] = "The presets have been modified. Would you like to save changes?";
const char ReloadQuestion[] = "Are you sure you want to revert the presets to the preset data file contents?";
const char DeleteQuestion[] =
    "Are you sure you want to delete the selected preset?\n"
    "NOTE: This process cannot be undone because the disk file is directly updated.";

const char ThreePresets[] =
    ":A\r\n 110000  120000\r\n\r\n"
    ":B\r\n 220000\r\n\r\n"
    ":C\r\n 330000  340000  350000\r\n\r\n";

// Which of the commands that can be disabled are enabled; New and Reload always are.
struct Enabled {
    bool save;
    bool preset;  // Rename, Delete Preset, New Color
    bool color;   // Delete Color
};

// Everything a preset command may change.
struct Snapshot {
    std::string store;  // names and colours, as the writer puts them
    int current;
    bool modified;
    bool fileExists;
    std::string file;
    std::vector<std::string> comboItems;
    int comboSelection;
    int listCount;
    int listSelection;
    COLORREF color;

    bool operator==(const Snapshot& other) const
    {
        return store == other.store && current == other.current && modified == other.modified &&
               fileExists == other.fileExists && file == other.file && comboItems == other.comboItems &&
               comboSelection == other.comboSelection && listCount == other.listCount &&
               listSelection == other.listSelection && color == other.color;
    }
};

std::ostream& operator<<(std::ostream& out, const Snapshot& s)
{
    out << "{store \"" << s.store << "\", current " << s.current << ", modified " << s.modified << ", file "
        << (s.fileExists ? "\"" + s.file + "\"" : "missing") << ", combo " << s.comboItems.size() << " items sel "
        << s.comboSelection << ", list " << s.listCount << " items sel " << s.listSelection << ", colour " << std::hex
        << s.color << std::dec << "}";
    return out;
}

class PresetCommandsTest : public MainWindowTest {
protected:
    void StartWith(const std::string& file)
    {
        WritePresetsFile(file);
        Restart();
    }

    // What the user does.
    void ChoosePreset(int index)
    {
        SendMessageA(Item(IDC_PRESET_COMBO), CB_SETCURSEL, index, 0);
        Command(IDC_PRESET_COMBO, CBN_SELCHANGE);
    }
    POINT ItemCentre(int index)
    {
        RECT rect = {};
        SendMessageA(Item(IDC_PRESET_COLORS), LB_GETITEMRECT, index, (LPARAM)&rect);
        POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        return centre;
    }
    // A press and release on a swatch of the list; the list box reports the selection itself.
    void ClickColor(int index)
    {
        POINT at = ItemCentre(index);
        SendMessageA(Item(IDC_PRESET_COLORS), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageA(Item(IDC_PRESET_COLORS), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    void DoubleClickColor(int index)
    {
        POINT at = ItemCentre(index);
        ClickColor(index);
        SendMessageA(Item(IDC_PRESET_COLORS), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageA(Item(IDC_PRESET_COLORS), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    // Selects a colour of the current preset and changes it, so that the store is modified.
    void EditColor(int index)
    {
        ClickColor(index);
        Command(IDM_INVERT);
        ASSERT_TRUE(Presets.modified);
    }
    // The Preset Name dialog answered with `name`; `shown` receives what its field held.
    void AnswerName(const std::string& name, std::string* shown = nullptr)
    {
        AnswerDialog(boxes, [name, shown](HWND dialog) {
            if (shown)
                *shown = ControlText(dialog, IDC_PRESET_NAME);
            SetDlgItemTextA(dialog, IDC_PRESET_NAME, name.c_str());
            ClickDialogButton(dialog, IDOK);
        });
    }
    void CancelName()
    {
        AnswerDialog(boxes, [](HWND dialog) { ClickDialogButton(dialog, IDCANCEL); });
    }

    // What the program shows.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Preset& preset : Presets.presets)
            names.push_back(preset.name);
        return names;
    }
    std::vector<std::string> ComboItems()
    {
        std::vector<std::string> items;
        int count = (int)SendMessageA(Item(IDC_PRESET_COMBO), CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; i++) {
            char text[256] = "";
            SendMessageA(Item(IDC_PRESET_COMBO), CB_GETLBTEXT, i, (LPARAM)text);
            items.push_back(text);
        }
        return items;
    }
    int ComboSelection() { return (int)SendMessageA(Item(IDC_PRESET_COMBO), CB_GETCURSEL, 0, 0); }
    int ListCount() { return (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCOUNT, 0, 0); }
    int ListSelection() { return (int)SendMessageA(Item(IDC_PRESET_COLORS), LB_GETCURSEL, 0, 0); }
    COLORREF Current() { return GetSlotColor(IDC_CURRENT_COLOR); }

    Snapshot Take()
    {
        Snapshot s;
        s.store = WritePresetsText(Presets.presets);
        s.current = Presets.currentPreset;
        s.modified = Presets.modified;
        s.fileExists = FileExists(PresetsPath());
        s.file = PresetsFileBytes();
        s.comboItems = ComboItems();
        s.comboSelection = ComboSelection();
        s.listCount = ListCount();
        s.listSelection = ListSelection();
        s.color = Current();
        return s;
    }

    bool ToolbarEnabled(int id)
    {
        return (SendMessageA(Item(IDC_TOOLBAR), TB_GETSTATE, id, 0) & TBSTATE_ENABLED) != 0;
    }
    bool MenuEnabled(int id)
    {
        UINT state = GetMenuState(GetSubMenu(GetMenu(MainWindow), MENU_POS_FILE), id, MF_BYCOMMAND);
        return state != (UINT)-1 && !(state & MF_GRAYED);
    }
    void ExpectStates(Enabled expected, const std::string& step)
    {
        const struct {
            int id;
            bool enabled;
        } rows[] = {
            {IDM_NEW_PRESET, true},          {IDM_RELOAD_PRESET, true},        {IDM_SAVE_PRESET, expected.save},
            {IDM_RENAME_PRESET, expected.preset}, {IDM_DELETE_PRESET, expected.preset}, {IDM_NEW_COLOR, expected.preset},
            {IDM_DELETE_COLOR, expected.color},
        };
        for (const auto& row : rows) {
            EXPECT_EQ(row.enabled, ToolbarEnabled(row.id)) << step << ": toolbar button " << row.id;
            EXPECT_EQ(row.enabled, MenuEnabled(row.id)) << step << ": menu item " << row.id;
        }
    }
    // The current preset shown in the combo box and as the colour list's items.
    void ExpectShown(int current, const std::string& step)
    {
        EXPECT_EQ(current, Presets.currentPreset) << step;
        EXPECT_EQ(Names(), ComboItems()) << step;
        EXPECT_EQ(current, ComboSelection()) << step;
        int colours = current >= 0 ? (int)Presets.presets[current].colors.size() : 0;
        EXPECT_EQ(colours, ListCount()) << step;
    }
    std::vector<std::string> SeenTexts()
    {
        std::vector<std::string> texts;
        for (const SeenBox& box : boxes.seen)
            texts.push_back(box.isMessageBox ? box.text : "[" + box.title + "]");
        return texts;
    }
};

} // namespace

TEST_F(PresetCommandsTest, ToolbarHasSevenButtonsInThreeGroups)
{
    HWND toolbar = Item(IDC_TOOLBAR);
    const int expected[] = {IDM_NEW_PRESET, IDM_RELOAD_PRESET, IDM_SAVE_PRESET, 0, IDM_RENAME_PRESET,
                            IDM_DELETE_PRESET, 0, IDM_NEW_COLOR, IDM_DELETE_COLOR};
    ASSERT_EQ(9, (int)SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
    int image = 0;
    for (int i = 0; i < 9; i++) {
        TBBUTTON button = {};
        ASSERT_TRUE(SendMessageA(toolbar, TB_GETBUTTON, i, (LPARAM)&button)) << i;
        RECT rect = {};
        SendMessageA(toolbar, TB_GETITEMRECT, i, (LPARAM)&rect);
        if (expected[i] == 0) {
            EXPECT_TRUE(button.fsStyle & TBSTYLE_SEP) << i;
            EXPECT_EQ(6, rect.right - rect.left) << i;
        } else {
            EXPECT_EQ(expected[i], button.idCommand) << i;
            EXPECT_EQ(image++, button.iBitmap) << i;
            EXPECT_EQ(21, rect.right - rect.left) << i;
            EXPECT_EQ(21, rect.bottom - rect.top) << i;
        }
    }
    HIMAGELIST images = (HIMAGELIST)SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0);
    ASSERT_TRUE(images != NULL);
    EXPECT_EQ(7, ImageList_GetImageCount(images));
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(14, width);
    EXPECT_EQ(14, height);
}

TEST_F(PresetCommandsTest, ToolTipsNameEachCommand)
{
    const struct {
        int id;
        const char* text;
    } rows[] = {
        {IDM_NEW_PRESET, "New Preset"},       {IDM_DELETE_PRESET, "Delete Preset"}, {IDM_SAVE_PRESET, "Save Preset"},
        {IDM_NEW_COLOR, "New Color"},         {IDM_DELETE_COLOR, "Delete Color"},   {IDM_RELOAD_PRESET, "Reload Preset"},
        {IDM_RENAME_PRESET, "Rename Preset"}, {4242, ""},  // no such string: an empty tip
    };
    for (const auto& row : rows) {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = Item(IDC_TOOLBAR);
        info.hdr.idFrom = row.id;
        info.hdr.code = TTN_NEEDTEXTA;
        info.hinst = AppInstance;
        lstrcpyA(info.szText, "stale");
        EXPECT_EQ(TRUE, MainDlgProc(MainWindow, WM_NOTIFY, IDC_TOOLBAR, (LPARAM)&info)) << row.id;
        EXPECT_STREQ(row.text, info.szText) << row.id;
        EXPECT_TRUE(info.hinst == NULL) << row.id;
    }

    // The toolbar's own tooltip asks the main window for the second button's text.
    HWND tips = (HWND)SendMessageA(Item(IDC_TOOLBAR), TB_GETTOOLTIPS, 0, 0);
    ASSERT_TRUE(tips != NULL);
    char text[80] = "";
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = Item(IDC_TOOLBAR);
    tool.uId = IDM_RELOAD_PRESET;
    tool.lpszText = text;
    SendMessageA(tips, TTM_GETTEXTA, sizeof text, (LPARAM)&tool);
    EXPECT_STREQ("Reload Preset", text);
}

TEST_F(PresetCommandsTest, CommandStatesFollowTheStoreStepByStep)
{
    ExpectStates({false, false, false}, "no presets");
    EXPECT_EQ(0, ListCount());
    EXPECT_EQ(-1, ComboSelection());

    AnswerName("First");
    Command(IDM_NEW_PRESET);
    ExpectStates({false, true, false}, "new preset");
    Command(IDM_NEW_COLOR);
    ExpectStates({true, true, true}, "new colour");
    DoubleClickColor(0);
    ExpectStates({true, true, false}, "double-click");
    Command(IDM_SAVE_PRESET);
    ExpectStates({false, true, false}, "saved");
    ClickColor(0);
    ExpectStates({false, true, true}, "colour selected");
    Command(IDM_INVERT);
    ExpectStates({true, true, true}, "colour edited");
    Command(IDM_DELETE_COLOR);
    ExpectStates({true, true, false}, "colour deleted");
    Command(IDM_SAVE_PRESET);
    ExpectStates({false, true, false}, "saved again");
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_DELETE_PRESET);
    ExpectStates({false, false, false}, "preset deleted");
    EXPECT_EQ("", PresetsFileBytes());
}

TEST_F(PresetCommandsTest, NewPresetAppendsWritesAndBecomesCurrent)
{
    StartWith(ThreePresets);
    ClickColor(1);
    std::string shown = "unset";
    AnswerName("A", &shown);  // an existing name is allowed
    Command(IDM_NEW_PRESET);

    ASSERT_EQ(1u, boxes.seen.size());
    EXPECT_FALSE(boxes.seen[0].isMessageBox);
    EXPECT_EQ("New Preset", boxes.seen[0].title);
    EXPECT_EQ("", shown);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "A"}), Names());
    EXPECT_TRUE(Presets.presets[3].colors.empty());
    ExpectShown(3, "after New Preset");
    EXPECT_EQ(-1, ListSelection());
    EXPECT_FALSE(Presets.modified);
    EXPECT_EQ(std::string(ThreePresets) + ":A\r\n\r\n", PresetsFileBytes());
    EXPECT_FALSE(FileExists(PresetsPath() + ".tmp"));
    ExpectStates({false, true, false}, "after New Preset");
}

TEST_F(PresetCommandsTest, EditsDeclinedWithNoStayOutOfTheFileTheCommandWrites)
{
    enum Name { Typed, Cancelled };
    const struct {
        const char* label;
        int command;
        Name name;
        std::vector<std::string> seen;
        const char* file;  // after the command
        int shown;
    } rows[] = {
        {"New Preset", IDM_NEW_PRESET, Typed, {SaveQuestion, "[New Preset]"}, ":A\r\n 110000\r\n\r\n:B\r\n\r\n", 1},
        {"New Preset, name cancelled", IDM_NEW_PRESET, Cancelled, {SaveQuestion, "[New Preset]"},
         ":A\r\n 110000\r\n\r\n", 0},
        {"Rename Preset", IDM_RENAME_PRESET, Typed, {SaveQuestion, "[Edit Preset Name]"}, ":B\r\n 110000\r\n\r\n", 0},
    };
    for (const auto& row : rows) {
        StartWith(":A\r\n 110000\r\n\r\n");
        EditColor(0);
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDNO);
        if (row.name == Typed)
            AnswerName("B");
        else
            CancelName();
        Command(row.command);

        EXPECT_EQ(row.seen, SeenTexts()) << row.label;
        EXPECT_EQ(MainCaption, boxes.seen[0].title) << row.label;
        EXPECT_EQ(row.file, PresetsFileBytes()) << row.label;
        // The declined edit is gone from memory too, so no later write can bring it back.
        EXPECT_EQ(row.file, WritePresetsText(Presets.presets)) << row.label;
        ExpectShown(row.shown, row.label);
        EXPECT_FALSE(Presets.modified) << row.label;
    }
}

TEST_F(PresetCommandsTest, CancelAtEachQuestionChangesNothing)
{
    enum Answer { CancelBox, NoBox, CancelNameDialog };
    const struct {
        const char* label;
        bool edited;  // unsaved changes before the command
        int command;
        std::vector<Answer> answers;
        std::vector<std::string> seen;
    } rows[] = {
        {"New Preset, save question", true, IDM_NEW_PRESET, {CancelBox}, {SaveQuestion}},
        {"New Preset, name", false, IDM_NEW_PRESET, {CancelNameDialog}, {"[New Preset]"}},
        {"Rename Preset, save question", true, IDM_RENAME_PRESET, {CancelBox}, {SaveQuestion}},
        {"Rename Preset, name", false, IDM_RENAME_PRESET, {CancelNameDialog}, {"[Edit Preset Name]"}},
        {"Reload Preset", true, IDM_RELOAD_PRESET, {CancelBox}, {ReloadQuestion}},
        {"Delete Preset", true, IDM_DELETE_PRESET, {CancelBox}, {DeleteQuestion}},
        {"Delete Preset, unmodified", false, IDM_DELETE_PRESET, {CancelBox}, {DeleteQuestion}},
    };
    for (const auto& row : rows) {
        StartWith(ThreePresets);
        ChoosePreset(2);
        if (row.edited)
            EditColor(1);
        else
            ClickColor(1);
        Snapshot before = Take();
        boxes.seen.clear();
        for (Answer answer : row.answers) {
            if (answer == CancelNameDialog)
                CancelName();
            else
                AnswerMessageBox(boxes, answer == CancelBox ? IDCANCEL : IDNO);
        }
        Command(row.command);
        ASSERT_EQ(row.seen, SeenTexts()) << row.label;
        EXPECT_EQ(before, Take()) << row.label;
        ExpectStates({row.edited, true, true}, row.label);
    }
}

TEST_F(PresetCommandsTest, ComboSwitchAsksAboutUnsavedEdits)
{
    const std::string edited = ":A\r\n EEFFFF  120000\r\n\r\n:B\r\n 220000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n";
    const struct {
        int answer;
        int current;
        std::string file;
        std::string store;  // No throws the edit away: the store is the file again
    } rows[] = {
        {IDYES, 1, edited, edited},
        {IDNO, 1, ThreePresets, ThreePresets},
        {IDCANCEL, 0, ThreePresets, edited},
    };
    for (const auto& row : rows) {
        StartWith(ThreePresets);
        EditColor(0);
        boxes.seen.clear();
        AnswerMessageBox(boxes, row.answer);
        ChoosePreset(1);

        ASSERT_EQ((std::vector<std::string>{SaveQuestion}), SeenTexts()) << row.answer;
        ExpectShown(row.current, "answer " + std::to_string(row.answer));
        EXPECT_EQ(row.file, PresetsFileBytes()) << row.answer;
        EXPECT_EQ(row.store, WritePresetsText(Presets.presets)) << row.answer;
        if (row.answer == IDCANCEL) {
            EXPECT_TRUE(Presets.modified);
            EXPECT_EQ(0, ListSelection());  // still editing the same colour
            ExpectStates({true, true, true}, "cancelled switch");
        } else {
            EXPECT_FALSE(Presets.modified);
            EXPECT_EQ(-1, ListSelection());
            ExpectStates({false, true, false}, "switched");
        }
        if (row.answer == IDNO) {
            // Nothing counts as modified now: Save writes nothing, and a command that writes
            // does not bring the declined edit back.
            Command(IDM_SAVE_PRESET);
            EXPECT_EQ(ThreePresets, PresetsFileBytes());
            AnswerName("D");
            Command(IDM_NEW_PRESET);
            EXPECT_EQ(std::string(ThreePresets) + ":D\r\n\r\n", PresetsFileBytes());
        }
    }
}

TEST_F(PresetCommandsTest, ReloadRevertsToTheFileAndKeepsTheIndexWhileItExists)
{
    StartWith(ThreePresets);
    ChoosePreset(2);
    EditColor(2);
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_RELOAD_PRESET);
    EXPECT_EQ((std::vector<std::string>{ReloadQuestion}), SeenTexts());
    EXPECT_EQ(ThreePresets, WritePresetsText(Presets.presets));
    ExpectShown(2, "reloaded");
    EXPECT_EQ(-1, ListSelection());
    EXPECT_FALSE(Presets.modified);
    ExpectStates({false, true, false}, "reloaded");

    WritePresetsFile(":Only\r\n 010203\r\n\r\n");  // changed by someone else meanwhile
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_RELOAD_PRESET);
    EXPECT_EQ((std::vector<std::string>{"Only"}), Names());
    ExpectShown(0, "fewer presets");

    DeleteFileA(PresetsPath().c_str());
    AnswerMessageBox(boxes, IDOK);
    Command(IDM_RELOAD_PRESET);
    EXPECT_TRUE(Presets.presets.empty());
    ExpectShown(-1, "no file");
    ExpectStates({false, false, false}, "no file");
    EXPECT_FALSE(FileExists(PresetsPath()));
}

TEST_F(PresetCommandsTest, SaveWritesOnlyWhileModifiedAndKeepsTheSelection)
{
    StartWith(ThreePresets);
    EditColor(1);
    Command(IDM_SAVE_PRESET);
    EXPECT_EQ(":A\r\n 110000  EDFFFF\r\n\r\n:B\r\n 220000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n",
              PresetsFileBytes());
    EXPECT_FALSE(FileExists(PresetsPath() + ".tmp"));
    EXPECT_FALSE(Presets.modified);
    EXPECT_EQ(1, ListSelection());
    ExpectShown(0, "saved");
    ExpectStates({false, true, true}, "saved");

    DeleteFileA(PresetsPath().c_str());
    Command(IDM_SAVE_PRESET);
    EXPECT_FALSE(FileExists(PresetsPath())) << "a second save with nothing modified must not write";
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(PresetCommandsTest, RenameChangesOnlyTheNameOfTheCurrentPreset)
{
    StartWith(ThreePresets);
    ChoosePreset(1);
    ClickColor(0);
    std::string shown;
    AnswerName("Bee", &shown);
    Command(IDM_RENAME_PRESET);

    ASSERT_EQ(1u, boxes.seen.size());
    EXPECT_EQ("Edit Preset Name", boxes.seen[0].title);
    EXPECT_EQ("B", shown);
    EXPECT_EQ((std::vector<std::string>{"A", "Bee", "C"}), Names());
    ExpectShown(1, "renamed");
    EXPECT_EQ(0, ListSelection());
    EXPECT_FALSE(Presets.modified);
    EXPECT_EQ(":A\r\n 110000  120000\r\n\r\n:Bee\r\n 220000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n",
              PresetsFileBytes());
    ExpectStates({false, true, true}, "renamed");
}

// The main window stays usable while the dialog is open; OK names the preset the dialog was
// opened for, wherever it is by then, and nothing at all once it is gone.
TEST_F(PresetCommandsTest, RenameNamesThePresetTheDialogWasOpenedFor)
{
    enum Step { Choose0, Choose2, DeleteCurrent };
    const struct {
        const char* label;
        int openedOn;
        std::vector<Step> meanwhile;
        std::vector<std::string> names;
        int current;
        std::string file;
    } rows[] = {
        {"another preset chosen", 1, {Choose2}, {"A", "Sea", "C"}, 2,
         ":A\r\n 110000  120000\r\n\r\n:Sea\r\n 220000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
        {"a preset before it deleted", 2, {Choose0, DeleteCurrent}, {"B", "Sea"}, 0,
         ":B\r\n 220000\r\n\r\n:Sea\r\n 330000  340000  350000\r\n\r\n"},
        {"the preset itself deleted", 1, {DeleteCurrent}, {"A", "C"}, 0,
         ":A\r\n 110000  120000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
    };
    for (const auto& row : rows) {
        StartWith(ThreePresets);
        ChoosePreset(row.openedOn);
        boxes.seen.clear();
        AnswerDialog(boxes, [this, &row](HWND dialog) {
            for (Step step : row.meanwhile) {
                if (step == DeleteCurrent)
                    Command(IDM_DELETE_PRESET);
                else
                    ChoosePreset(step == Choose0 ? 0 : 2);
            }
            SetDlgItemTextA(dialog, IDC_PRESET_NAME, "Sea");
            ClickDialogButton(dialog, IDOK);
        });
        for (Step step : row.meanwhile)
            if (step == DeleteCurrent)
                AnswerMessageBox(boxes, IDOK);
        Command(IDM_RENAME_PRESET);
        EXPECT_EQ(row.names, Names()) << row.label;
        ExpectShown(row.current, row.label);
        EXPECT_EQ(row.file, PresetsFileBytes()) << row.label;
        EXPECT_FALSE(Presets.modified) << row.label;
    }
}

// The whole of a long name from the file is in the field, so that its end can be kept; OK
// takes at most fifty characters of it.
TEST_F(PresetCommandsTest, RenameShowsAWholeLongNameAndTakesFiftyCharacters)
{
    const std::string longName = "Seventy characters long: " + std::string(20, 'x') + std::string(25, 'y');
    ASSERT_EQ(70u, longName.size());
    const struct {
        const char* label;
        int deletedFromStart;  // characters the user deletes at the start of the field
        std::string kept;
    } rows[] = {
        {"OK unchanged", 0, longName.substr(0, 50)},
        {"start deleted", 20, longName.substr(20)},
    };
    for (const auto& row : rows) {
        StartWith(":" + longName + "\r\n 0A0B0C\r\n\r\n");
        std::string shown;
        AnswerDialog(boxes, [&shown, &row](HWND dialog) {
            shown = ControlText(dialog, IDC_PRESET_NAME);
            if (row.deletedFromStart) {
                HWND field = GetDlgItem(dialog, IDC_PRESET_NAME);
                SendMessageA(field, EM_SETSEL, 0, row.deletedFromStart);
                SendMessageA(field, WM_KEYDOWN, VK_DELETE, 0);
            }
            ClickDialogButton(dialog, IDOK);
        });
        Command(IDM_RENAME_PRESET);
        EXPECT_EQ(longName, shown) << row.label;
        ASSERT_EQ(1u, Presets.presets.size()) << row.label;
        EXPECT_EQ(row.kept, Presets.presets[0].name) << row.label;
        EXPECT_EQ(":" + row.kept + "\r\n 0A0B0C\r\n\r\n", PresetsFileBytes()) << row.label;
    }
}

// Without an owner the dialog would open below a main window that stays on top.
TEST_F(PresetCommandsTest, NameDialogIsTopmostWhileTheMainWindowIs)
{
    for (bool topmost : {false, true}) {
        // Pinned through the pin itself: once the toolbar's tooltip exists, a plain
        // SetWindowPos(HWND_TOPMOST) does not make the window topmost under Wine.
        if (topmost)
            Command(IDC_PIN, BN_CLICKED);
        ASSERT_EQ(topmost, (GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
        bool dialogTopmost = !topmost;
        AnswerDialog(boxes, [&dialogTopmost](HWND dialog) {
            dialogTopmost = (GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            ClickDialogButton(dialog, IDCANCEL);
        });
        Command(IDM_NEW_PRESET);
        EXPECT_EQ(topmost, dialogTopmost) << "main window topmost " << topmost;
    }
    Command(IDC_PIN, BN_CLICKED);
}

TEST_F(PresetCommandsTest, RenameOfAnEmptyNameOpensAsNewPresetAndRefusesAnEmptyAnswer)
{
    StartWith(":\r\n 123456\r\n\r\n");
    HWND nameDialog = NULL;
    std::string shown = "unset";
    AnswerDialog(boxes, [&](HWND dialog) {
        nameDialog = dialog;
        shown = ControlText(dialog, IDC_PRESET_NAME);
        ClickDialogButton(dialog, IDOK);  // nothing entered
    });
    // The warning: closed first, so that the second OK reaches the dialog again.
    boxes.Handle([&](HWND box) {
        ClickDialogButton(box, IDOK);
        SetDlgItemTextA(nameDialog, IDC_PRESET_NAME, "Named");
        ClickDialogButton(nameDialog, IDOK);
    });
    Command(IDM_RENAME_PRESET);

    ASSERT_EQ(2u, boxes.seen.size());
    EXPECT_EQ("New Preset", boxes.seen[0].title);
    EXPECT_EQ("", shown);
    EXPECT_EQ("Please enter a valid preset name.", boxes.seen[1].text);
    EXPECT_EQ(MainCaption, boxes.seen[1].title);
    EXPECT_EQ((std::vector<std::string>{"Named"}), Names());
    EXPECT_EQ(":Named\r\n 123456\r\n\r\n", PresetsFileBytes());
}

TEST_F(PresetCommandsTest, NameDialogTakesAtMostFiftyTypedCharacters)
{
    std::string typed;
    AnswerDialog(boxes, [&typed](HWND dialog) {
        HWND field = GetDlgItem(dialog, IDC_PRESET_NAME);
        for (int i = 0; i < 55; i++)
            SendMessageA(field, WM_CHAR, 'a' + i % 26, 1);
        typed = ControlText(dialog, IDC_PRESET_NAME);
        ClickDialogButton(dialog, IDOK);
    });
    Command(IDM_NEW_PRESET);
    EXPECT_EQ(50u, typed.size());
    ASSERT_EQ(1u, Presets.presets.size());
    EXPECT_EQ(typed, Presets.presets[0].name);
}

TEST_F(PresetCommandsTest, NameDialogWithoutABufferReportsAnInternalError)
{
    AnswerMessageBox(boxes, IDOK);
    INT_PTR result = DialogBoxParamA(AppInstance, MAKEINTRESOURCEA(IDD_PRESET_NAME), NULL, PresetNameDlgProc, 0);
    EXPECT_NE(IDOK, result);
    ASSERT_EQ(1u, boxes.seen.size());
    EXPECT_EQ("Internal error.", boxes.seen[0].text);
}

TEST_F(PresetCommandsTest, DeletePresetMakesItsNeighbourCurrentAndWritesTheFile)
{
    const struct {
        const char* label;
        const char* file;
        int deleted;
        int current;
        const char* written;
    } rows[] = {
        {"first of three", ThreePresets, 0, 0, ":B\r\n 220000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
        {"middle of three", ThreePresets, 1, 0, ":A\r\n 110000  120000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
        {"last of three", ThreePresets, 2, 1, ":A\r\n 110000  120000\r\n\r\n:B\r\n 220000\r\n\r\n"},
        {"only", ":A\r\n 110000\r\n\r\n", 0, -1, ""},
    };
    for (const auto& row : rows) {
        StartWith(row.file);
        ChoosePreset(row.deleted);
        ClickColor(0);
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDOK);
        Command(IDM_DELETE_PRESET);

        ASSERT_EQ((std::vector<std::string>{DeleteQuestion}), SeenTexts()) << row.label;
        EXPECT_EQ(MainCaption, boxes.seen[0].title) << row.label;
        ExpectShown(row.current, row.label);
        EXPECT_EQ(-1, ListSelection()) << row.label;
        EXPECT_FALSE(Presets.modified) << row.label;
        EXPECT_TRUE(FileExists(PresetsPath())) << row.label;
        EXPECT_EQ(row.written, PresetsFileBytes()) << row.label;
        ExpectStates({false, row.current >= 0, false}, row.label);
    }
}

// Whatever the answer, no colour stays selected in the preset that becomes current, so a
// later colour change cannot land in it.
TEST_F(PresetCommandsTest, DeletePresetWithUnsavedEditsAsksTwiceAndTheDeletionStands)
{
    const struct {
        int deleted;
        int answer;
        int current;  // Cancel keeps the index, which now names the preset after the deleted one
        const char* file;
    } rows[] = {
        {1, IDYES, 0, ":A\r\n 110000  120000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
        {1, IDNO, 0, ":A\r\n 110000  120000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
        {1, IDCANCEL, 1, ":A\r\n 110000  120000\r\n\r\n:C\r\n 330000  340000  350000\r\n\r\n"},
        {2, IDCANCEL, 1, ":A\r\n 110000  120000\r\n\r\n:B\r\n 220000\r\n\r\n"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const auto& row = rows[i];
        StartWith(ThreePresets);
        ChoosePreset(row.deleted);
        EditColor(0);
        boxes.seen.clear();
        AnswerMessageBox(boxes, IDOK);
        AnswerMessageBox(boxes, row.answer);
        Command(IDM_DELETE_PRESET);

        ASSERT_EQ((std::vector<std::string>{DeleteQuestion, SaveQuestion}), SeenTexts()) << "row " << i;
        EXPECT_EQ(ReadPresetsText(row.file).size(), Presets.presets.size()) << "row " << i;
        ExpectShown(row.current, "row " + std::to_string(i));
        EXPECT_EQ(-1, ListSelection()) << "row " << i;
        EXPECT_FALSE(Presets.modified) << "row " << i;
        EXPECT_EQ(row.file, PresetsFileBytes()) << "row " << i;

        Command(IDM_RED);
        Command(IDM_SAVE_PRESET);
        EXPECT_EQ(row.file, WritePresetsText(Presets.presets)) << "row " << i;
        EXPECT_EQ(row.file, PresetsFileBytes()) << "row " << i;
    }
}

TEST_F(PresetCommandsTest, NewColorAppendsTheCurrentColourAndSelectsIt)
{
    StartWith(":A\r\n 112233\r\n\r\n");
    Command(IDM_RED);  // start end and current colour red
    // A pick on the gradient changes the current colour but leaves both ends alone.
    RECT bar = {};
    GetClientRect(Item(IDC_GRADIENT), &bar);
    SendMessageA(Item(IDC_GRADIENT), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar.right / 2, 2));
    SendMessageA(Item(IDC_GRADIENT), WM_LBUTTONUP, 0, MAKELPARAM(bar.right / 2, 2));
    COLORREF picked = Current();
    ASSERT_NE(0x0000FFu, picked);
    ASSERT_EQ(0x0000FFu, GetSlotColor(IDC_GRADIENT_START));
    ASSERT_FALSE(Presets.modified);
    const std::string file = PresetsFileBytes();

    Command(IDM_NEW_COLOR);
    ASSERT_EQ(2u, Presets.presets[0].colors.size());
    EXPECT_EQ(picked, Presets.presets[0].colors[1]);
    EXPECT_EQ(2, ListCount());
    EXPECT_EQ(1, ListSelection());
    EXPECT_EQ(picked, Current());
    EXPECT_EQ(picked, GetSlotColor(IDC_GRADIENT_START)) << "the active end takes the new entry's colour";
    EXPECT_TRUE(Presets.modified);
    EXPECT_EQ(file, PresetsFileBytes());
    ExpectStates({true, true, true}, "new colour");

    Command(IDM_INVERT);  // later edits land in the new entry
    EXPECT_EQ(Current(), Presets.presets[0].colors[1]);
    EXPECT_EQ(0x332211u, Presets.presets[0].colors[0]);
}

TEST_F(PresetCommandsTest, NewColorWithoutAPresetDoesNothing)
{
    Command(IDM_RED);
    Command(IDM_NEW_COLOR);
    EXPECT_TRUE(Presets.presets.empty());
    EXPECT_FALSE(Presets.modified);
    EXPECT_EQ(0, ListCount());
    EXPECT_FALSE(FileExists(PresetsPath()));
    ExpectStates({false, false, false}, "no preset");
}

TEST_F(PresetCommandsTest, DeleteColorRemovesOnlyTheSelectedColour)
{
    const struct {
        int selected;  // -1: nothing selected
        const char* left;
    } rows[] = {
        {-1, ":C\r\n 330000  340000  350000\r\n\r\n"},
        {0, ":C\r\n 340000  350000\r\n\r\n"},
        {1, ":C\r\n 330000  350000\r\n\r\n"},
        {2, ":C\r\n 330000  340000\r\n\r\n"},
    };
    for (const auto& row : rows) {
        StartWith(":C\r\n 330000  340000  350000\r\n\r\n");
        if (row.selected >= 0)
            ClickColor(row.selected);
        COLORREF before = Current();
        Command(IDM_DELETE_COLOR);

        std::vector<Preset> expected = ReadPresetsText(row.left);
        EXPECT_EQ(expected[0].colors, Presets.presets[0].colors) << row.selected;
        EXPECT_EQ((int)expected[0].colors.size(), ListCount()) << row.selected;
        EXPECT_EQ(-1, ListSelection()) << row.selected;
        EXPECT_EQ(before, Current()) << row.selected;
        EXPECT_EQ(":C\r\n 330000  340000  350000\r\n\r\n", PresetsFileBytes()) << "never written";
        EXPECT_EQ(row.selected >= 0, Presets.modified) << row.selected;
        ExpectStates({row.selected >= 0, true, false}, "selected " + std::to_string(row.selected));
    }
}

TEST_F(PresetCommandsTest, ComboSwitchCancelledKeepsTheOldPresetShown)
{
    StartWith(ThreePresets);
    ChoosePreset(2);
    EditColor(0);
    AnswerMessageBox(boxes, IDCANCEL);
    ChoosePreset(0);
    ExpectShown(2, "cancelled");
    EXPECT_EQ("C", ControlText(MainWindow, IDC_PRESET_COMBO));
    EXPECT_TRUE(Presets.modified);
    ExpectStates({true, true, true}, "cancelled");
}

TEST_F(PresetCommandsTest, DoubleClickTakesTheColourAndReleasesTheSelection)
{
    StartWith(":A\r\n 112233  445566\r\n\r\n");
    DoubleClickColor(1);
    EXPECT_EQ(0x665544u, Current());
    EXPECT_EQ(0x665544u, GetSlotColor(IDC_GRADIENT_START));
    EXPECT_EQ(-1, ListSelection());
    ExpectStates({false, true, false}, "double-click");

    Command(IDM_INVERT);
    EXPECT_EQ(0x99AABBu, Current());
    EXPECT_EQ(0x665544u, Presets.presets[0].colors[1]);
    EXPECT_FALSE(Presets.modified);
    ExpectStates({false, true, false}, "after Invert");
}
