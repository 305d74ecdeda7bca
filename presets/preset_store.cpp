#include "presets/preset_store.h"

#include <windows.h>

#include "app/app_state.h"
#include "app/toolbar.h"
#include "presets/presets_file.h"
#include "res/resource.h"

PresetStore Presets = {{}, -1, false};

namespace {

const char PresetsFileName[] = "presets.txt";
const char TemporarySuffix[] = ".tmp";

bool LastSaveFailed = false;  // the close request asks differently after a failed write

// Why the presets file could not be read at the last load, or 0. A file that is there but
// unreadable (held open by another program, say) loads as no presets; replacing it with
// whatever the user makes of that empty store would destroy the presets in it, so saving is
// refused until a load succeeds.
DWORD UnreadableError = ERROR_SUCCESS;

std::string SystemMessage(DWORD error)
{
    char* text = NULL;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  NULL, error, 0, (LPSTR)&text, 0, NULL);
    std::string message;
    if (length && text) {
        message.assign(text, length);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
            message.pop_back();
    }
    if (text)
        LocalFree(text);
    if (message.empty())
        message = "Error " + std::to_string(error) + ".";
    return message;
}

void ReportSaveFailure(const std::string& path, DWORD error)
{
    std::string text = "The presets could not be saved to \"" + path + "\".\n\n" + SystemMessage(error) +
                       "\n\nThe file was left as it was.";
    MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

void ReportUnreadFile(const std::string& path, DWORD error)
{
    std::string text = "The presets could not be saved to \"" + path + "\", because it could not be read when "
                       "the presets were loaded:\n\n" + SystemMessage(error) +
                       "\n\nThe file was left as it was. Reload the presets to read it again.";
    MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

// ERROR_SUCCESS with the whole file in `bytes`, or why it could not be read.
DWORD ReadWholeFile(const std::string& path, std::string* bytes)
{
    bytes->clear();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = ERROR_SUCCESS;
    DWORD high = 0;
    DWORD size = GetFileSize(file, &high);
    if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        error = GetLastError();
    else if (high != 0 || size > bytes->max_size())
        error = ERROR_FILE_TOO_LARGE;
    if (error == ERROR_SUCCESS) {
        bytes->resize(size);
        DWORD done = 0;
        while (done < size) {
            DWORD read = 0;
            if (!ReadFile(file, &(*bytes)[done], size - done, &read, NULL)) {
                error = GetLastError();
                break;
            }
            if (read == 0)
                break;
            done += read;
        }
        bytes->resize(done);
    }
    CloseHandle(file);
    if (error != ERROR_SUCCESS)
        bytes->clear();  // part of a file must not pass for all of it
    return error;
}

bool IsMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Writes everything to a temporary file beside the target, then replaces the target in one
// step, so that a failed save leaves the old file exactly as it was.
DWORD ReplaceFileContents(const std::string& path, const std::string& bytes)
{
    std::string temporary = path + TemporarySuffix;
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = ERROR_SUCCESS;
    size_t done = 0;
    while (done < bytes.size() && error == ERROR_SUCCESS) {
        DWORD chunk = (DWORD)(bytes.size() - done > (1u << 20) ? (1u << 20) : bytes.size() - done);
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, NULL))
            error = GetLastError();
        else if (written != chunk)
            error = ERROR_DISK_FULL;
        done += written;
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    if (error == ERROR_SUCCESS &&
        !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileA(temporary.c_str());
    return error;
}

} // namespace

void ResetPresetStore()
{
    Presets.presets.clear();
    Presets.currentPreset = -1;
    Presets.modified = false;
    LastSaveFailed = false;
    UnreadableError = ERROR_SUCCESS;
}

bool HasCurrentPreset()
{
    return Presets.currentPreset >= 0 && (size_t)Presets.currentPreset < Presets.presets.size();
}

Preset& CurrentPreset()
{
    return Presets.presets[Presets.currentPreset];
}

bool GetPresetsPath(std::string* path)
{
    char module[MAX_PATH];
    DWORD length = GetModuleFileNameA(NULL, module, sizeof module);
    if (length == 0 || length >= sizeof module)
        return false;  // a cut path would name another file
    path->assign(module, length);
    size_t slash = path->find_last_of('\\');
    path->erase(slash == std::string::npos ? 0 : slash + 1);
    *path += PresetsFileName;
    return true;
}

void LoadPresets()
{
    Presets.presets.clear();
    std::string path, bytes;
    if (!GetPresetsPath(&path)) {
        Presets.currentPreset = -1;
        return;
    }
    DWORD error = ReadWholeFile(path, &bytes);
    UnreadableError = IsMissing(error) ? ERROR_SUCCESS : error;
    if (error != ERROR_SUCCESS) {
        Presets.currentPreset = -1;
        return;
    }
    Presets.presets = ReadPresetsText(bytes);
    Presets.modified = false;
    if (!Presets.presets.empty())
        SelectPreset(0);
    else
        Presets.currentPreset = -1;
}

int SavePresets(bool askFirst)
{
    if (!Presets.modified)
        return 1;
    if (askFirst) {
        int answer = MessageBoxA(MainWindow, "The presets have been modified. Would you like to save changes?",
                                 MainCaption, MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDCANCEL)
            return 0;
        if (answer == IDNO)
            return 1;
    }
    std::string path;
    bool havePath = GetPresetsPath(&path);
    if (havePath && UnreadableError != ERROR_SUCCESS) {
        LastSaveFailed = true;
        ReportUnreadFile(path, UnreadableError);
        return 0;
    }
    DWORD error = havePath ? ReplaceFileContents(path, WritePresetsText(Presets.presets))
                           : (DWORD)ERROR_FILENAME_EXCED_RANGE;
    if (error != ERROR_SUCCESS) {
        LastSaveFailed = true;
        ReportSaveFailure(path.empty() ? PresetsFileName : path, error);
        return 0;
    }
    LastSaveFailed = false;
    Presets.modified = false;
    return 1;
}

int SavePresetsBeforeClose()
{
    LastSaveFailed = false;
    if (SavePresets(true))
        return 1;
    if (!LastSaveFailed)
        return 0;  // the user cancelled
    int answer = MessageBoxA(MainWindow, "The presets could not be saved. Close anyway and lose the unsaved changes?",
                             MainCaption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    return answer == IDYES ? 1 : 0;
}

bool SelectPreset(int index)
{
    if (index < -1 || index >= (int)Presets.presets.size())
        return false;
    if (!SavePresets(true))
        return false;
    Presets.modified = false;
    Presets.currentPreset = index;
    if (MainWindow && IsWindow(MainWindow)) {
        SendDlgItemMessageA(MainWindow, IDC_PRESET_COLORS, LB_SETCURSEL, (WPARAM)-1, 0);
        RefreshPresetControls(false, true, true);
    }
    return true;
}

void RefreshPresetControls(bool refillNames, bool resizeColorList, bool updateCommands)
{
    HWND combo = GetDlgItem(MainWindow, IDC_PRESET_COMBO);
    if (refillNames) {
        SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        for (const Preset& preset : Presets.presets)
            SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)preset.name.c_str());
        if (!Presets.presets.empty()) {
            if (Presets.currentPreset < 0)
                Presets.currentPreset = 0;
            if (Presets.currentPreset > (int)Presets.presets.size() - 1)
                Presets.currentPreset = (int)Presets.presets.size() - 1;
        }
    }
    SendMessageA(combo, CB_SETCURSEL, (WPARAM)Presets.currentPreset, 0);

    if (resizeColorList) {
        HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
        int wanted = HasCurrentPreset() ? (int)CurrentPreset().colors.size() : 0;
        // The list holds no items of its own (LBS_NODATA): item i is drawn from colour i, so
        // one count sets its length whatever it is.
        if ((int)SendMessageA(list, LB_GETCOUNT, 0, 0) != wanted)
            SendMessageA(list, LB_SETCOUNT, wanted, 0);
        RedrawWindow(list, NULL, NULL, RDW_INVALIDATE);
    }
    if (updateCommands)
        UpdateCommandStates();
}
