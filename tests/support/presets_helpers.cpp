#include "tests/support/presets_helpers.h"

#include <gtest/gtest.h>

namespace {

const int MessageBoxTextId = 0xFFFF;

bool IsMessageBox(HWND window)
{
    return GetDlgItem(window, MessageBoxTextId) != NULL;
}

void GiveUp(HWND window)
{
    ClickDialogButton(window, GetDlgItem(window, IDCANCEL) ? IDCANCEL : GetDlgItem(window, IDNO) ? IDNO : IDOK);
}

} // namespace

std::string SystemReason(DWORD error)
{
    char text[1024] = "";
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, text,
                                  sizeof text, NULL);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    if (reason.empty())
        reason = "Error " + std::to_string(error) + ".";
    return reason;
}

std::string SaveFailureText(const std::string& path, DWORD error)
{
    return "The presets could not be saved to \"" + path + "\".\n\n" + SystemReason(error) +
           "\n\nThe file was left as it was.";
}

std::string TemporaryFailureText(const std::string& path, DWORD error)
{
    return "The presets could not be saved, because the temporary file \"" + path + ".tmp\" could not be written.\n\n" +
           SystemReason(error) + "\n\n\"" + path + "\" was left as it was.";
}

void AnswerMessageBox(BoxAnswerer& boxes, int button)
{
    boxes.Handle([button](HWND window) {
        if (IsMessageBox(window)) {
            ClickDialogButton(window, button);
            return;
        }
        ADD_FAILURE() << "a message box was due, but a dialog came";
        GiveUp(window);
    });
}

void AnswerDialog(BoxAnswerer& boxes, std::function<void(HWND dialog)> responder)
{
    boxes.Handle([responder](HWND window) {
        if (!IsMessageBox(window)) {
            responder(window);
            return;
        }
        char text[512] = "";
        GetDlgItemTextA(window, MessageBoxTextId, text, sizeof text);
        ADD_FAILURE() << "a dialog was due, but this message box came: " << text;
        GiveUp(window);
    });
}

bool FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

HeldFile::HeldFile(const std::string& path, DWORD access, DWORD sharing)
    : handle_(CreateFileA(path.c_str(), access, sharing, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL))
{
}

HeldFile::~HeldFile()
{
    Release();
}

void HeldFile::Release()
{
    if (handle_ != INVALID_HANDLE_VALUE)
        CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}
