#include "presets/preset_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "color/color_slots.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

HWND ColorList()
{
    return GetDlgItem(MainWindow, IDC_PRESET_COLORS);
}

// The dialog fills `name`; true on OK. The whole name goes into the field, so that the end
// of a long one can be kept by deleting its start; OK takes at most PresetNameLimit
// characters of it.
bool AskPresetName(std::string* name)
{
    std::vector<char> buffer(std::max(name->size(), (size_t)PresetNameLimit) + 1, '\0');
    name->copy(buffer.data(), name->size());
    if (DialogBoxParamA(AppInstance, MAKEINTRESOURCEA(IDD_PRESET_NAME), NULL, PresetNameDlgProc,
                        (LPARAM)buffer.data()) != IDOK)
        return false;
    *name = buffer.data();
    return true;
}

bool Confirm(const char* question)
{
    return MessageBoxA(MainWindow, question, MainCaption, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void NewPreset()
{
    // No at the question leaves the edits out of the file this command writes.
    if (!SettleUnsavedChanges())
        return;
    std::string name;
    if (!AskPresetName(&name))
        return;
    Preset preset;
    preset.name = name;
    Presets.presets.push_back(preset);
    Presets.modified = true;
    SavePresets(false);
    RefreshPresetControls(true, false, true);
    SelectPreset((int)Presets.presets.size() - 1);
}

void ReloadPresets()
{
    if (!Confirm("Are you sure you want to revert the presets to the preset data file contents?"))
        return;
    int remembered = Presets.currentPreset;
    LoadPresets();
    SelectPreset(remembered);
    RefreshPresetControls(true, true, true);
}

void SavePresetsNow()
{
    SavePresets(false);
    RefreshPresetControls(true, true, true);
}

void RenamePreset()
{
    if (!HasCurrentPreset())
        return;
    if (!SettleUnsavedChanges() || !HasCurrentPreset())
        return;
    // The main window stays usable while the dialog is open, so by the time it closes another
    // preset may be current, or this one gone: name the one the dialog was opened for.
    unsigned renamed = PresetIdentity(Presets.currentPreset);
    std::string name = CurrentPreset().name;
    if (!AskPresetName(&name))
        return;
    int index = FindPreset(renamed);
    if (index < 0)
        return;
    Presets.presets[index].name = name;
    Presets.modified = true;
    SavePresets(false);
    RefreshPresetControls(true, false, true);
}

void DeletePreset()
{
    if (!HasCurrentPreset())
        return;
    if (!Confirm("Are you sure you want to delete the selected preset?\n"
                 "NOTE: This process cannot be undone because the disk file is directly updated."))
        return;
    // Other unsaved changes are settled before the deletion, so that No, which reads the file
    // again, cannot bring the deleted preset back. The deletion stands whatever the answer.
    unsigned doomed = PresetIdentity(Presets.currentPreset);
    bool settled = SettleUnsavedChanges() != 0;
    int deleted = FindPreset(doomed);
    if (deleted < 0)
        return;  // never saved, and thrown away with the other unsaved changes
    Presets.presets.erase(Presets.presets.begin() + deleted);
    // The one before becomes current; when the question was refused the index stays, naming
    // the preset after it (kept in range by the refresh below).
    Presets.currentPreset = settled ? deleted - 1 : deleted;
    Presets.modified = true;
    SavePresets(false);
    ShowCurrentPresetFromStart(true);
}

void NewColor()
{
    if (!HasCurrentPreset())
        return;
    CurrentPreset().colors.push_back(GetSlotColor(IDC_CURRENT_COLOR));
    RefreshPresetControls(false, true, true);
    Presets.modified = true;
    SendMessageA(ColorList(), LB_SETCURSEL, CurrentPreset().colors.size() - 1, 0);
    SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(IDC_PRESET_COLORS, LBN_SELCHANGE), (LPARAM)ColorList());
}

void DeleteColor()
{
    if (!HasCurrentPreset())
        return;
    LRESULT selected = SendMessageA(ColorList(), LB_GETCURSEL, 0, 0);
    if (selected < 0 || (size_t)selected >= CurrentPreset().colors.size())
        return;
    CurrentPreset().colors.erase(CurrentPreset().colors.begin() + selected);
    SendMessageA(ColorList(), LB_SETCURSEL, (WPARAM)-1, 0);
    Presets.modified = true;
    RefreshPresetControls(false, true, true);
}

} // namespace

void OnPresetCommand(int commandId)
{
    switch (commandId) {
    case IDM_NEW_PRESET:
        NewPreset();
        break;
    case IDM_RELOAD_PRESET:
        ReloadPresets();
        break;
    case IDM_SAVE_PRESET:
        SavePresetsNow();
        break;
    case IDM_RENAME_PRESET:
        RenamePreset();
        break;
    case IDM_DELETE_PRESET:
        DeletePreset();
        break;
    case IDM_NEW_COLOR:
        NewColor();
        break;
    case IDM_DELETE_COLOR:
        DeleteColor();
        break;
    }
}

void OnPresetComboChange()
{
    int chosen = (int)SendDlgItemMessageA(MainWindow, IDC_PRESET_COMBO, CB_GETCURSEL, 0, 0);
    if (SelectPreset(chosen))
        return;
    SendDlgItemMessageA(MainWindow, IDC_PRESET_COMBO, CB_SETCURSEL, (WPARAM)Presets.currentPreset, 0);
    RefreshPresetControls(false, false, true);
}

void OnPresetListNotify(int code)
{
    if (code == LBN_SELCHANGE) {
        if (!HasCurrentPreset())
            return;
        LRESULT selected = SendMessageA(ColorList(), LB_GETCURSEL, 0, 0);
        if (selected >= 0 && (size_t)selected < CurrentPreset().colors.size())
            SetCurrentColor(CurrentPreset().colors[selected], true, IDC_PRESET_COLORS);
        RefreshPresetControls(false, false, true);
    } else if (code == LBN_DBLCLK) {
        SendMessageA(ColorList(), LB_SETCURSEL, (WPARAM)-1, 0);
        RefreshPresetControls(false, false, true);
    }
}
