// Helpers for the presets tests: the system's words for an error, and the presets file's
// neighbours that a save must leave alone or clean up.
#ifndef TINTWELL_TEST_PRESETS_HELPERS_H
#define TINTWELL_TEST_PRESETS_HELPERS_H

#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/message_boxes.h"

// The system's message for an error code, without its trailing line end.
std::string SystemReason(DWORD error);

// What the program says when it cannot save the presets to `path` for `error`.
std::string SaveFailureText(const std::string& path, DWORD error);
// ... and when the temporary file written before `path` is replaced cannot be written.
std::string TemporaryFailureText(const std::string& path, DWORD error);

// Queue answers that only the expected kind of window takes. When a command goes wrong and
// another kind turns up instead (a message box where the Preset Name dialog was due, or the
// other way round), the test fails and that window is cancelled, rather than pressing OK on
// an empty name dialog, whose warning would then leave it open for ever.
void AnswerMessageBox(BoxAnswerer& boxes, int button);
void AnswerDialog(BoxAnswerer& boxes, std::function<void(HWND dialog)> responder);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Holds a file open for its lifetime, as another program might: by default for reading
// without sharing; an editor holds it for writing and shares everything.
class HeldFile {
public:
    explicit HeldFile(const std::string& path, DWORD access = GENERIC_READ, DWORD sharing = 0);
    ~HeldFile();
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Release();

private:
    HANDLE handle_;
};

#endif
