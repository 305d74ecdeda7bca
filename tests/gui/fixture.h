// The real main dialog, brought up through the program's own start-up functions, with the
// settings key and the presets file beside this test program removed first.
#ifndef TINTWELL_TEST_FIXTURE_H
#define TINTWELL_TEST_FIXTURE_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/message_boxes.h"
#include "tests/support/win_helpers.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the window (if open) and starts again from the start-up functions, keeping the
    // registry and the presets file as they are now.
    void Restart();
    void StartProgram();
    void CloseProgram();

    HWND Item(int id) const;
    // WM_COMMAND as the menu, an accelerator or a control would send it.
    LRESULT Command(int id, int code = 0);
    void SetText(int id, const char* text);  // the control sends EN_CHANGE as typing would
    std::string Text(int id) const;
    void ClickSwatch(int id);                // a left press on a TWL_Color control

    static std::string PresetsPath();
    static std::string PresetsFileBytes();
    static void WritePresetsFile(const std::string& bytes);

    BoxAnswerer boxes;
};

#endif
