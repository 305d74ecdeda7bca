// The real tintwell.exe, started in a folder of its own and driven with real input.
#ifndef TINTWELL_E2E_PROGRAM_H
#define TINTWELL_E2E_PROGRAM_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

struct RunningProgram {
    PROCESS_INFORMATION process = {};
    HWND window = NULL;
    std::string folder;  // holds tintwell.exe and its presets.txt
};

// A fresh folder for one test, with a copy of the program in it.
std::string PrepareProgramFolder(const std::string& name);

// Starts the program and waits for its main window; false if it never appears.
bool StartProgram(const std::string& folder, RunningProgram* program);

// Waits for the process to end; returns its exit code, or -1 after the timeout.
int WaitForExit(RunningProgram* program, DWORD milliseconds);
void KillProgram(RunningProgram* program);

// Real input through the system's input queue.
void PressKey(WORD key, bool control = false, bool shift = false);
void ClickScreen(int x, int y);
void DragScreen(int fromX, int fromY, int toX, int toY);
// The parts of a drag, for what happens while the button is held.
void PressScreen(int x, int y);
void MoveScreen(int x, int y);
void ReleaseScreen(int x, int y);
// The screen position of a point inside a control of the main window.
POINT ControlPoint(HWND window, int controlId, int x, int y);

// Lets the program handle what it was sent: waits until its thread is idle.
void Settle(const RunningProgram& program);

// A fresh start for each test: no settings in the registry, a folder of its own, and the
// program running in it; killed afterwards if a test left it running.
class RunningProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { KillProgram(&program); }

    std::string folder;
    RunningProgram program;
};

#endif
