#include "presets/palette_commands.h"

#include <commdlg.h>

#include "app/app_state.h"
#include "palettes/palette_files.h"
#include "presets/preset_commands.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

const char ImportFilter[] =
    "Palette files (*.gpl;*.hex;*.txt;*.ase;*.aco)\0*.gpl;*.hex;*.txt;*.ase;*.aco\0"
    "GIMP palettes (*.gpl)\0*.gpl\0"
    "Hex lists (*.hex;*.txt)\0*.hex;*.txt\0"
    "Swatch exchange files (*.ase)\0*.ase\0"
    "Photoshop swatches (*.aco)\0*.aco\0"
    "All files (*.*)\0*.*\0";

// In the order of ExportFormat; the dialog's type list decides the format.
const struct {
    const char* extension;
} ExportTypes[] = {{"gpl"}, {"hex"}, {"css"}};
const char ExportFilter[] =
    "GIMP palette (*.gpl)\0*.gpl\0"
    "Hex list (*.hex)\0*.hex\0"
    "CSS custom properties (*.css)\0*.css\0";

// Palette files keep names in UTF-8, presets in the ANSI code page.
std::string Recode(const std::string& text, UINT from, UINT to, DWORD strictness)
{
    if (text.empty())
        return text;
    int wide = MultiByteToWideChar(from, strictness, text.data(), (int)text.size(), NULL, 0);
    if (wide <= 0)
        return text;  // not valid in `from`: keep the bytes as they are
    std::wstring units(wide, L'\0');
    MultiByteToWideChar(from, strictness, text.data(), (int)text.size(), &units[0], wide);
    int narrow = WideCharToMultiByte(to, 0, units.data(), wide, NULL, 0, NULL, NULL);
    if (narrow <= 0)
        return text;
    std::string result(narrow, '\0');
    WideCharToMultiByte(to, 0, units.data(), wide, &result[0], narrow, NULL, NULL);
    return result;
}

std::string FileTitle(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = title.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        title.erase(dot);
    return title;
}

std::string Trimmed(std::string text)
{
    for (char& ch : text)
        if ((unsigned char)ch < 0x20)
            ch = ' ';  // a name stays on its line in presets.txt
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool NameTaken(const std::string& name, const std::vector<Preset>& added)
{
    for (const Preset& preset : Presets.presets)
        if (preset.name == name)
            return true;
    for (const Preset& preset : added)
        if (preset.name == name)
            return true;
    return false;
}

// The palette's own name, else its file's; cut to what the Preset Name dialog holds, then
// made unique among the presets and those added before it.
std::string PresetNameFor(const Palette& palette, const std::string& path, const std::vector<Preset>& added)
{
    std::string name = Trimmed(Recode(palette.name, CP_UTF8, CP_ACP, MB_ERR_INVALID_CHARS));
    if (name.empty())
        name = Trimmed(FileTitle(path));
    if (name.empty())
        name = "Palette";
    if (name.size() > (size_t)PresetNameLimit)
        name = Trimmed(name.substr(0, PresetNameLimit));
    std::string unique = name;
    for (int n = 2; NameTaken(unique, added); n++)
        unique = name + " (" + std::to_string(n) + ")";
    return unique;
}

void ShowError(const std::string& text)
{
    MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

void ImportWithDialog()
{
    std::vector<char> buffer(32768, '\0');
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = MainWindow;
    dialog.lpstrFilter = ImportFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = &buffer[0];
    dialog.nMaxFile = (DWORD)buffer.size();
    dialog.lpstrTitle = "Import Palette";
    dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&dialog))
        return;
    // One file: its full path. Several: the folder, then each name, each ended by a zero.
    std::vector<std::string> paths;
    const char* folder = &buffer[0];
    const char* name = folder + lstrlenA(folder) + 1;
    if (*name == 0) {
        paths.push_back(folder);
    } else {
        std::string prefix = folder;
        if (!prefix.empty() && prefix[prefix.size() - 1] != '\\')
            prefix += '\\';
        for (; *name; name += lstrlenA(name) + 1)
            paths.push_back(prefix + name);
    }
    ImportPaletteFiles(paths);
}

void ExportWithDialog()
{
    if (!HasCurrentPreset())
        return;
    char path[MAX_PATH] = "";
    std::string suggested = Trimmed(CurrentPreset().name);
    for (char& ch : suggested)
        if (std::string("\\/:*?\"<>|").find(ch) != std::string::npos)
            ch = '_';
    lstrcpynA(path, suggested.c_str(), sizeof path);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = MainWindow;
    dialog.lpstrFilter = ExportFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrTitle = "Export Preset";
    dialog.lpstrDefExt = ExportTypes[0].extension;
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameA(&dialog))
        return;
    int type = (int)dialog.nFilterIndex - 1;
    if (type < 0 || type >= (int)(sizeof ExportTypes / sizeof ExportTypes[0]))
        type = 0;
    std::string target = path;
    // A name typed without an extension gets the one of the chosen type.
    size_t slash = target.find_last_of('\\');
    if (target.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos)
        target += std::string(".") + ExportTypes[type].extension;
    ExportCurrentPreset(target, (ExportFormat)type);
}

} // namespace

int ImportPaletteFiles(const std::vector<std::string>& paths)
{
    std::vector<Preset> added;
    std::string refusals;
    int skipped = 0;
    for (const std::string& path : paths) {
        std::string bytes, why;
        Palette palette;
        unsigned long error = ReadFileWhole(path, &bytes);
        if (error != ERROR_SUCCESS)
            why = SystemErrorText(error);
        else if (!ReadPaletteFile(path, bytes, &palette, &why))
            palette = Palette();
        if (!why.empty()) {
            refusals += (refusals.empty() ? "" : "\n\n") + std::string("\"") + path + "\" could not be imported.\n" + why;
            continue;
        }
        Preset preset;
        preset.name = PresetNameFor(palette, path, added);
        preset.colors = palette.colors;
        added.push_back(preset);
        skipped += palette.skipped;
    }
    if (!refusals.empty())
        ShowError(refusals);
    if (added.empty())
        return 0;
    if (!SettleUnsavedChanges())
        return 0;
    int first = (int)Presets.presets.size();
    Presets.presets.insert(Presets.presets.end(), added.begin(), added.end());
    Presets.modified = true;
    SavePresets(false);
    RefreshPresetControls(true, false, true);
    SelectPreset(first);
    if (skipped > 0) {
        std::string text = std::to_string(skipped) + (skipped == 1 ? " colour was" : " colours were") +
                           " left out: colour-book entries have no standard conversion to screen colours.";
        MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONINFORMATION);
    }
    return (int)added.size();
}

bool ExportCurrentPreset(const std::string& path, ExportFormat format)
{
    if (!HasCurrentPreset())
        return false;
    const Preset& preset = CurrentPreset();
    std::string bytes;
    switch (format) {
    case ExportGimpPalette:
        bytes = WriteGimpPalette(Recode(preset.name, CP_ACP, CP_UTF8, 0), preset.colors);
        break;
    case ExportHexList:
        bytes = WriteHexPalette(preset.colors);
        break;
    case ExportCssProperties:
        bytes = WriteCssProperties(preset.name, preset.colors);
        break;
    }
    unsigned long error = WriteFileInOneStep(path, bytes);
    if (error != ERROR_SUCCESS) {
        ShowError("The preset could not be exported to \"" + path + "\".\n\n" + SystemErrorText(error) +
                  "\n\nThe file was left as it was.");
        return false;
    }
    return true;
}

void OnPaletteCommand(int commandId)
{
    switch (commandId) {
    case IDM_IMPORT_PALETTE:
        ImportWithDialog();
        break;
    case IDM_EXPORT_PRESET:
        ExportWithDialog();
        break;
    }
}

void OnDropFiles(HDROP drop)
{
    std::vector<std::string> paths;
    UINT count = DragQueryFileA(drop, 0xFFFFFFFF, NULL, 0);
    for (UINT i = 0; i < count; i++) {
        UINT length = DragQueryFileA(drop, i, NULL, 0);
        std::vector<char> path(length + 1, '\0');
        if (DragQueryFileA(drop, i, &path[0], length + 1))
            paths.push_back(&path[0]);
    }
    DragFinish(drop);
    if (!paths.empty())
        ImportPaletteFiles(paths);
}
