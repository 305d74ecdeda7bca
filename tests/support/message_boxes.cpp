#include "tests/support/message_boxes.h"

#include <gtest/gtest.h>

namespace {

BoxAnswerer* Active = NULL;
const int MessageBoxTextId = 0xFFFF;

std::string WindowText(HWND window)
{
    char text[4096] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Message boxes and the program's small dialogs; the main window is a dialog too, but it is
// the only one with a menu.
bool IsDialog(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return std::string(name) == "#32770" && GetMenu(window) == NULL;
}

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && Active && IsDialog((HWND)wParam))
        Active->Activated((HWND)wParam);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

} // namespace

void ClickDialogButton(HWND dialog, int buttonId)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), (LPARAM)GetDlgItem(dialog, buttonId));
}

BoxAnswerer::BoxAnswerer()
{
    Active = this;
    hook_ = SetWindowsHookExA(WH_CBT, CbtHook, NULL, GetCurrentThreadId());
}

BoxAnswerer::~BoxAnswerer()
{
    UnhookWindowsHookEx(hook_);
    if (Active == this)
        Active = NULL;
}

void BoxAnswerer::Press(int buttonId)
{
    queue_.push_back({buttonId, nullptr});
}

void BoxAnswerer::Handle(std::function<void(HWND dialog)> responder)
{
    queue_.push_back({0, responder});
}

void BoxAnswerer::Activated(HWND window)
{
    // A dialog is activated again when focus comes back to it; answer each one once.
    if (GetPropA(window, "TintwellTestSeen"))
        return;
    SetPropA(window, "TintwellTestSeen", (HANDLE)1);

    HWND textControl = GetDlgItem(window, MessageBoxTextId);
    SeenBox box = {WindowText(window), textControl ? WindowText(textControl) : "", textControl != NULL};
    seen.push_back(box);

    if (queue_.empty()) {
        unexpected++;
        ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text;
        // Close it with whatever gives up: Cancel, else No, else OK.
        int button = GetDlgItem(window, IDCANCEL) ? IDCANCEL : GetDlgItem(window, IDNO) ? IDNO : IDOK;
        ClickDialogButton(window, button);
        return;
    }
    Response response = queue_.front();
    queue_.erase(queue_.begin());
    if (response.responder)
        response.responder(window);
    else
        ClickDialogButton(window, response.button);
}
