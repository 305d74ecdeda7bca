#include "presets/preset_store.h"

#include <windows.h>

#include <new>
#include <stdexcept>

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
// unreadable (held open by another program, too large for memory) loads as no presets;
// replacing it with whatever the user makes of that empty store would destroy the presets in
// it, so saving is refused until a load succeeds. The same holds for a file that is not a
// presets file at all (another encoding, a heading line): it is kept as it is.
DWORD UnreadableError = ERROR_SUCCESS;
bool NotPresetsFile = false;

unsigned LastIdentity = 0;

// Pieces in which the file is read: a large file never has to be in memory whole.
const DWORD ReadPieceSize = 256 * 1024;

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

// The system's words for running out of memory do not say that the file was the cause.
std::string ReadFailureReason(DWORD error)
{
    if (error == ERROR_NOT_ENOUGH_MEMORY)
        return "The file is too large: there was not enough memory to load its presets.";
    return SystemMessage(error);
}

void ReportSaveFailure(const std::string& path, DWORD error)
{
    std::string text = "The presets could not be saved to \"" + path + "\".\n\n" + SystemMessage(error) +
                       "\n\nThe file was left as it was.";
    MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

void ReportTemporaryFailure(const std::string& temporary, const std::string& path, DWORD error)
{
    std::string text = "The presets could not be saved, because the temporary file \"" + temporary +
                       "\" could not be written.\n\n" + SystemMessage(error) + "\n\n\"" + path +
                       "\" was left as it was.";
    MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

void ReportUnreadFile(const std::string& path)
{
    std::string text;
    if (NotPresetsFile)
        text = "The presets could not be saved to \"" + path + "\", because it is not a presets file: it does not "
               "begin with a preset name line (a line starting with \":\"). It may have been saved in another "
               "encoding, or have a heading line.\n\nThe file was left as it was. Correct or remove it, then "
               "reload the presets.";
    else
        text = "The presets could not be saved to \"" + path + "\", because it could not be read when "
               "the presets were loaded:\n\n" + ReadFailureReason(UnreadableError) +
               "\n\nThe file was left as it was. Reload the presets to read it again.";
    MessageBoxA(MainWindow, text.c_str(), MainCaption, MB_OK | MB_ICONERROR);
}

// Hands the file to `feed` piece by piece, never holding all of it: ERROR_SUCCESS, or why it
// could not be read (running out of memory on the way included). Another program may hold the
// file open, even for writing, as editors and sync tools do.
template <typename Feed>
DWORD ReadInPieces(const std::string& path, Feed feed)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = ERROR_SUCCESS;
    try {
        std::vector<char> piece(ReadPieceSize);
        for (;;) {
            DWORD read = 0;
            if (!ReadFile(file, piece.data(), ReadPieceSize, &read, NULL)) {
                error = GetLastError();
                break;
            }
            if (read == 0)
                break;
            feed(piece.data(), read);
        }
    } catch (const std::bad_alloc&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    } catch (const std::length_error&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    CloseHandle(file);
    return error;
}

// ERROR_SUCCESS with the file's presets in `reader`, or why they could not be read.
DWORD ReadPresetsFile(const std::string& path, PresetsReader* reader)
{
    DWORD error = ERROR_SUCCESS;
    try {
        StartPresetsReader(reader);
        error = ReadInPieces(path, [reader](const char* bytes, DWORD size) { FeedPresetsReader(reader, bytes, size); });
        if (error == ERROR_SUCCESS)
            FinishPresetsReader(reader);
    } catch (const std::bad_alloc&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    } catch (const std::length_error&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    if (error != ERROR_SUCCESS) {
        // Part of a file must not pass for all of it; and give the memory back at once.
        std::vector<Preset>().swap(reader->presets);
        reader->notPresets = false;
    }
    return error;
}

bool IsMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Where a save writes: presets.txt itself, or the file it links to, so that a link stays a
// link and its target gets the presets. Resolving needs a newer system; without it, or for a
// file that is not there yet, the path is used as it is.
std::string SaveTarget(const std::string& path)
{
    typedef DWORD(WINAPI * FinalPathFunction)(HANDLE, LPSTR, DWORD, DWORD);
    FinalPathFunction finalPath =
        (FinalPathFunction)GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetFinalPathNameByHandleA");
    if (!finalPath)
        return path;
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    char target[MAX_PATH + 8];
    DWORD length = finalPath(file, target, sizeof target, 0);
    CloseHandle(file);
    if (length == 0 || length >= sizeof target)
        return path;
    std::string resolved(target, length);
    if (resolved.compare(0, 8, "\\\\?\\UNC\\") == 0)
        resolved.replace(0, 8, "\\\\");
    else if (resolved.compare(0, 4, "\\\\?\\") == 0)
        resolved.erase(0, 4);
    // The same file by another spelling keeps the spelling the user knows.
    if (lstrcmpiA(resolved.c_str(), path.c_str()) == 0)
        return path;
    return resolved;
}

// Writes everything to a temporary file beside the target, then replaces the target in one
// step, so that a failed save leaves the old file exactly as it was. On failure `failed` is
// the file that could not be written: the temporary one or the target.
DWORD ReplaceFileContents(const std::string& path, const std::string& bytes, std::string* failed)
{
    std::string temporary = path + TemporarySuffix;
    *failed = temporary;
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
    if (error == ERROR_SUCCESS) {
        *failed = path;
        if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error = GetLastError();
    }
    if (error != ERROR_SUCCESS)
        DeleteFileA(temporary.c_str());
    return error;
}

// Replaces the store's presets with the file's, or with none when it cannot be read. A
// preset keeps its identity when the file holds one of the same name at the same place, so
// that what the user chose stays chosen across a read. ERROR_SUCCESS when the file was read
// or is missing.
DWORD ReadStore()
{
    struct Known {
        size_t index;
        unsigned identity;
        std::string name;
    };
    std::vector<Known> known;
    for (size_t i = 0; i < Presets.presets.size(); i++)
        if (Presets.presets[i].identity)
            known.push_back({i, Presets.presets[i].identity, Presets.presets[i].name});
    std::vector<Preset>().swap(Presets.presets);  // the memory may be needed for the file's presets

    UnreadableError = ERROR_SUCCESS;
    NotPresetsFile = false;
    std::string path;
    if (!GetPresetsPath(&path))
        return ERROR_FILENAME_EXCED_RANGE;
    PresetsReader reader;
    DWORD error = ReadPresetsFile(path, &reader);
    if (IsMissing(error))
        return ERROR_SUCCESS;
    UnreadableError = error;
    if (error != ERROR_SUCCESS)
        return error;
    NotPresetsFile = reader.notPresets;
    Presets.presets.swap(reader.presets);
    for (const Known& old : known)
        if (old.index < Presets.presets.size() && Presets.presets[old.index].name == old.name)
            Presets.presets[old.index].identity = old.identity;
    return ERROR_SUCCESS;
}

int AskToSave()
{
    return MessageBoxA(MainWindow, "The presets have been modified. Would you like to save changes?", MainCaption,
                       MB_YESNOCANCEL | MB_ICONWARNING);
}

// No at the save question: what the user did not want saved is thrown away by reading the
// file again, so that no later write puts it there after all.
void DiscardUnsavedChanges()
{
    unsigned current = HasCurrentPreset() ? PresetIdentity(Presets.currentPreset) : 0;
    ReadStore();
    Presets.modified = false;
    int index = current ? FindPreset(current) : -1;
    if (index < 0 && !Presets.presets.empty())
        index = 0;
    Presets.currentPreset = index;
    if (MainWindow && IsWindow(MainWindow))
        ShowCurrentPresetFromStart(true);
}

} // namespace

void ResetPresetStore()
{
    Presets.presets.clear();
    Presets.currentPreset = -1;
    Presets.modified = false;
    LastSaveFailed = false;
    UnreadableError = ERROR_SUCCESS;
    NotPresetsFile = false;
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
    if (ReadStore() != ERROR_SUCCESS) {
        Presets.currentPreset = -1;
        return;
    }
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
        int answer = AskToSave();
        if (answer == IDCANCEL)
            return 0;
        if (answer == IDNO)
            return 1;
    }
    std::string path;
    bool havePath = GetPresetsPath(&path);
    if (havePath && (UnreadableError != ERROR_SUCCESS || NotPresetsFile)) {
        LastSaveFailed = true;
        ReportUnreadFile(path);
        return 0;
    }
    if (!havePath) {
        LastSaveFailed = true;
        ReportSaveFailure(PresetsFileName, ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    std::string target = SaveTarget(path);
    std::string failed;
    DWORD error = ReplaceFileContents(target, WritePresetsText(Presets.presets), &failed);
    if (error != ERROR_SUCCESS) {
        LastSaveFailed = true;
        if (failed == target)
            ReportSaveFailure(target, error);
        else
            ReportTemporaryFailure(failed, target, error);
        return 0;
    }
    LastSaveFailed = false;
    Presets.modified = false;
    return 1;
}

int SettleUnsavedChanges()
{
    if (!Presets.modified)
        return 1;
    int answer = AskToSave();
    if (answer == IDCANCEL)
        return 0;
    if (answer == IDYES)
        return SavePresets(false);
    DiscardUnsavedChanges();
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
    unsigned chosen = index >= 0 ? PresetIdentity(index) : 0;
    if (!SettleUnsavedChanges())
        return false;
    if (chosen) {
        index = FindPreset(chosen);
        if (index < 0)
            return false;  // never saved, and thrown away with the other unsaved changes
    }
    Presets.modified = false;
    Presets.currentPreset = index;
    if (MainWindow && IsWindow(MainWindow))
        ShowCurrentPresetFromStart(false);
    return true;
}

void ShowCurrentPresetFromStart(bool refillNames)
{
    HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
    SendMessageA(list, LB_SETCURSEL, (WPARAM)-1, 0);
    RefreshPresetControls(refillNames, true, true);
    SendMessageA(list, LB_SETTOPINDEX, 0, 0);
}

unsigned PresetIdentity(int index)
{
    Preset& preset = Presets.presets[index];
    if (!preset.identity)
        preset.identity = ++LastIdentity;
    return preset.identity;
}

int FindPreset(unsigned identity)
{
    for (size_t i = 0; i < Presets.presets.size(); i++)
        if (Presets.presets[i].identity == identity)
            return (int)i;
    return -1;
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

// For the palette import and export beside the preset commands: the same whole-file read,
// temporary-file write and wording of system errors that the presets file gets.
unsigned long ReadFileWhole(const std::string& path, std::string* bytes)
{
    bytes->clear();
    DWORD error = ReadInPieces(path, [bytes](const char* piece, DWORD size) { bytes->append(piece, size); });
    if (error != ERROR_SUCCESS)
        std::string().swap(*bytes);  // part of a file must not pass for all of it
    return error;
}

unsigned long WriteFileInOneStep(const std::string& path, const std::string& bytes)
{
    std::string failed;
    return ReplaceFileContents(path, bytes, &failed);
}

std::string SystemErrorText(unsigned long error)
{
    return SystemMessage(error);
}
