// Answers the message boxes and modal dialogs that the code under test opens, and records
// what they said, so that tests can assert the exact words.
#ifndef TINTWELL_TEST_MESSAGE_BOXES_H
#define TINTWELL_TEST_MESSAGE_BOXES_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct SeenBox {
    std::string title;
    std::string text;   // the message of a message box, empty for another dialog
    bool isMessageBox;
};

// Installs a WH_CBT hook on this thread for its lifetime.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();

    // The next message box is answered with this button id (IDYES, IDNO, IDCANCEL, IDOK).
    void Press(int buttonId);
    // The next dialog (not a message box) is handed to this function when it activates.
    void Handle(std::function<void(HWND dialog)> responder);

    std::vector<SeenBox> seen;
    int unexpected = 0;  // boxes that came with nothing queued for them

    // Internal: called by the hook.
    void Activated(HWND window);

private:
    struct Response {
        int button;
        std::function<void(HWND)> responder;
    };
    std::vector<Response> queue_;
    HHOOK hook_;
};

// Clicks a button of a dialog the way the dialog manager reports it.
void ClickDialogButton(HWND dialog, int buttonId);

#endif
