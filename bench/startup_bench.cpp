// How long Tintwell takes to start, measured from outside as a user meets it: from
// CreateProcess to its main window being visible, then to its message loop going idle, and its
// working set at that moment, for the exe as shipped (stripped) and as the tests run it (with
// its debugging information); against two floors built beside it in the same build
// (startup_floor.cpp): a bare dialog, and a program with the same kinds of windows as
// Tintwell's main window and none of its logic. The programs start in turn, one start each per
// round, from a folder of their own with no presets file.
//
//   startup_bench [starts]            every program `starts` times (default 44)
//   startup_bench presets <colours>   Tintwell alone, with a presets file of that many colours
// TINTWELL_COMPARE_EXE in the environment names one more exe to start in turn with the others.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_timer.h"
#include "presets/presets_file.h"

namespace {

struct Program {
    const char* name;
    std::string source;  // where the build put it
    std::string file;    // the copy that is started
    std::string arguments;
    std::vector<double> visible, idle, workingSet;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM lParam)
{
    Search* search = (Search*)lParam;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleWindowOf(DWORD process)
{
    Search search = {process, NULL};
    EnumWindows(FindVisibleWindow, (LPARAM)&search);
    return search.found;
}

// One start: the times to the visible window and to the idle loop, and the working set then.
bool StartOnce(Program* program, const std::string& folder)
{
    std::string command = "\"" + program->file + "\" " + program->arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    double start = Seconds();
    if (!CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &process)) {
        fprintf(stderr, "%s could not be started (%lu)\n", program->name, GetLastError());
        return false;
    }
    HWND window = NULL;
    while (!(window = VisibleWindowOf(process.dwProcessId))) {
        if (Seconds() - start > 300 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Sleep(1);
    }
    double visible = Seconds() - start;
    WaitForInputIdle(process.hProcess, 30000);
    double idle = Seconds() - start;
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);

    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!window) {
        fprintf(stderr, "%s showed no window\n", program->name);
        return false;
    }
    program->visible.push_back(visible);
    program->idle.push_back(idle);
    program->workingSet.push_back(memory.WorkingSetSize / 1e6);
    Sleep(100);  // let the closed program's last work settle before the next start
    return true;
}

std::string CurrentFolder()
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    return folder;
}

// Each program is started from a copy in a folder of its own, beside nothing else.
bool Prepare(Program* program)
{
    std::string folder = CurrentFolder() + "\\" + program->name;
    CreateDirectoryA(folder.c_str(), NULL);
    program->file = folder + "\\" + program->source.substr(program->source.find_last_of("/\\") + 1);
    if (!CopyFileA(program->source.c_str(), program->file.c_str(), FALSE)) {
        fprintf(stderr, "%s could not be copied from %s\n", program->name, program->source.c_str());
        return false;
    }
    return true;
}

std::string FolderOf(const Program& program)
{
    return program.file.substr(0, program.file.find_last_of('\\'));
}

void Report(const Program& program, const Program& floor)
{
    printf("%-22s visible %7.1f ms (%.2f x floor)   idle %7.1f ms   working set %5.1f MB (%.2f x floor)   "
           "[%d starts]\n",
           program.name, Median(program.visible) * 1e3, Median(program.visible) / Median(floor.visible),
           Median(program.idle) * 1e3, Median(program.workingSet),
           Median(program.workingSet) / Median(floor.workingSet), (int)program.visible.size());
}

int CompareAll(int starts)
{
    std::vector<Program> programs = {
        {"bare dialog", TINTWELL_FLOOR_EXE, "", "bare", {}, {}, {}},
        {"floor", TINTWELL_FLOOR_EXE, "", "", {}, {}, {}},
        {"tintwell", TINTWELL_RELEASE_EXE, "", "", {}, {}, {}},  // as shipped in the zip
        {"tintwell (debug info)", TINTWELL_EXE, "", "", {}, {}, {}},
    };
    // Another build of the program to set beside them, such as the release exe.
    if (const char* other = getenv("TINTWELL_COMPARE_EXE"))
        programs.push_back({"compared exe", other, "", "", {}, {}, {}});
    for (Program& program : programs) {
        if (!Prepare(&program))
            return 1;
    }
    for (Program& program : programs) {  // once each to warm the file cache, not counted
        StartOnce(&program, FolderOf(program));
        program.visible.clear();
        program.idle.clear();
        program.workingSet.clear();
    }
    for (int i = 0; i < starts; i++) {
        for (Program& program : programs)
            StartOnce(&program, FolderOf(program));
    }
    printf("start-up, medians of %d starts each, the programs in turn:\n", starts);
    for (const Program& program : programs)
        Report(program, programs[1]);
    return 0;
}

// A presets file beside the started exe: one preset of `colors` colours and an empty one.
int StartWithPresets(int colors, int starts)
{
    Program tintwell = {"tintwell-presets", TINTWELL_RELEASE_EXE, "", "", {}, {}, {}};
    if (!Prepare(&tintwell))
        return 1;
    std::vector<Preset> store(2);
    store[0].name = "Many";
    store[0].colors.resize(colors);
    unsigned state = 7;
    for (COLORREF& color : store[0].colors) {
        state = state * 1664525u + 1013904223u;
        color = (state >> 8) & 0xFFFFFF;
    }
    store[1].name = "None";
    std::string text = WritePresetsText(store);
    store.clear();
    std::string path = FolderOf(tintwell) + "\\presets.txt";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written = 0;
    bool ok = file != INVALID_HANDLE_VALUE && WriteFile(file, text.data(), (DWORD)text.size(), &written, NULL) &&
              written == text.size();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!ok) {
        fprintf(stderr, "the presets file could not be written\n");
        return 1;
    }
    for (int i = 0; i < starts; i++) {
        if (!StartOnce(&tintwell, FolderOf(tintwell)))
            return 1;
    }
    printf("tintwell with a presets file of %d colours (%.1f MB): visible %.1f ms, idle %.1f ms, working set %.1f "
           "MB, medians of %d starts\n",
           colors, text.size() / 1e6, Median(tintwell.visible) * 1e3, Median(tintwell.idle) * 1e3,
           Median(tintwell.workingSet), starts);
    DeleteFileA(path.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "presets") == 0)
        return StartWithPresets(atoi(argv[2]), argc > 3 ? atoi(argv[3]) : 5);
    return CompareAll(argc > 1 ? atoi(argv[1]) : 44);
}
