// How long the presets take: loading and saving a large presets file (20,000 presets of 100
// colours) against one plain read and one plain write of the same bytes, switching the current
// preset between one of 100,000 colours and an empty one, with the colour list's resize and
// repaint, and bringing up the main window with a presets file of 1 and of 14 million colours.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "bench/bench_main_window.h"
#include "bench/bench_timer.h"
#include "presets/preset_store.h"
#include "presets/presets_file.h"
#include "res/resource.h"

namespace {

const int FileRounds = 15;
const int SwitchRounds = 11;

// A fixed pseudo-random sequence, so every run measures the same file.
unsigned Next(unsigned* state)
{
    *state = *state * 1664525u + 1013904223u;
    return *state >> 8;
}

std::vector<Preset> LargeStore(int presets, int colors)
{
    unsigned state = 12345;
    std::vector<Preset> store(presets);
    for (int i = 0; i < presets; i++) {
        store[i].name = "Preset " + std::to_string(i) + " " + std::string(Next(&state) % 60, 'a' + i % 26);
        store[i].colors.resize(colors);
        for (COLORREF& color : store[i].colors)
            color = Next(&state) & 0xFFFFFF;
    }
    return store;
}

bool PlainWrite(const std::string& path, const std::string& bytes, bool flush)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL) && written == bytes.size();
    if (flush)
        ok = FlushFileBuffers(file) && ok;
    return CloseHandle(file) && ok;
}

bool PlainRead(const std::string& path, std::string* bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD size = GetFileSize(file, NULL);
    bytes->resize(size);
    DWORD read = 0;
    bool ok = ReadFile(file, &(*bytes)[0], size, &read, NULL) && read == size;
    CloseHandle(file);
    return ok;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Every measurement is taken once in each round, in turn, so that whatever the file system
// does in the background weighs on each of them alike.
void MeasureFile()
{
    std::string path;
    if (!GetPresetsPath(&path)) {
        fprintf(stderr, "no presets path\n");
        return;
    }
    const std::string plainPath = path + ".plain";
    const std::vector<Preset> store = LargeStore(20000, 100);
    const std::string bytes = WritePresetsText(store);
    PlainWrite(path, bytes, false);
    PlainWrite(plainPath, bytes, false);

    std::string readBack;
    std::vector<double> plainRead, load, plainWrite, save, plainWriteFlushed;
    bool loaded = true, saved = true;
    for (int round = 0; round < FileRounds; round++) {
        double start = Seconds();
        PlainRead(path, &readBack);
        plainRead.push_back(Seconds() - start);

        start = Seconds();
        LoadPresets();
        load.push_back(Seconds() - start);
        loaded = loaded && Presets.presets.size() == store.size() && Presets.presets.back().colors == store.back().colors;

        start = Seconds();
        PlainWrite(plainPath, bytes, false);
        plainWrite.push_back(Seconds() - start);

        start = Seconds();
        Presets.modified = true;
        SavePresets(false);
        save.push_back(Seconds() - start);

        start = Seconds();
        PlainWrite(plainPath, bytes, true);
        plainWriteFlushed.push_back(Seconds() - start);
    }
    PlainRead(path, &readBack);
    saved = readBack == bytes;
    DeleteFileA(plainPath.c_str());

    // The two halves of the work that is not file input and output.
    std::vector<Preset> parsed;
    double parse = MedianSeconds(FileRounds, 1, [&] { parsed = ReadPresetsText(readBack); });
    double format = MedianSeconds(FileRounds, 1, [&] { WritePresetsText(parsed); });
    double freshRead = MedianSeconds(FileRounds, 1, [&] {
        std::string fresh;
        PlainRead(path, &fresh);
    });
    std::vector<double> drops;
    for (int round = 0; round < FileRounds; round++) {
        std::vector<Preset> copy = parsed;
        double start = Seconds();
        copy.clear();
        drops.push_back(Seconds() - start);
    }

    double r = Median(plainRead), l = Median(load), w = Median(plainWrite), s = Median(save);
    printf("presets file: %d presets of %d colours, %.1f MB, medians of %d rounds%s%s\n", (int)store.size(),
           (int)store[0].colors.size(), bytes.size() / 1e6, FileRounds, loaded ? "" : " (LOAD GAVE OTHER PRESETS)",
           saved ? "" : " (SAVE WROTE OTHER BYTES)");
    printf("  plain ReadFile        %8.1f ms\n", r * 1e3);
    printf("  LoadPresets           %8.1f ms   %5.1f x the plain read (parsing alone %.1f ms)\n", l * 1e3, l / r,
           parse * 1e3);
    printf("  plain WriteFile       %8.1f ms   (with FlushFileBuffers %.1f ms)\n", w * 1e3,
           Median(plainWriteFlushed) * 1e3);
    printf("  SavePresets           %8.1f ms   %5.1f x the plain write (formatting alone %.1f ms)\n", s * 1e3, s / w,
           format * 1e3);
    printf("  load + save           %8.1f ms   %5.1f x the plain read + write\n", (l + s) * 1e3, (l + s) / (r + w));
    printf("  within the load: reading into a new buffer %.1f ms, freeing the loaded store %.1f ms\n",
           freshRead * 1e3, Median(drops) * 1e3);
    DeleteFileA(path.c_str());
}

void Repaint(HWND list)
{
    UpdateWindow(list);
    GdiFlush();
}

// One switch: what choosing the preset in the combo box does, then the repaint it asked for.
double TimeSwitch(int to)
{
    HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
    double start = Seconds();
    SelectPreset(to);
    Repaint(list);
    return Seconds() - start;
}

void MeasureSwitch(int bigColors, int smallColors)
{
    unsigned state = 99;
    Preset big, small;
    big.name = "Big";
    small.name = "Small";
    big.colors.resize(bigColors);
    for (COLORREF& color : big.colors)
        color = Next(&state) & 0xFFFFFF;
    small.colors.assign(smallColors, 0x00FF00);
    Presets.presets = {big, small};
    Presets.currentPreset = 0;
    Presets.modified = false;
    RefreshPresetControls(true, true, true);
    Repaint(GetDlgItem(MainWindow, IDC_PRESET_COLORS));

    std::vector<double> away, back;
    for (int round = 0; round < SwitchRounds; round++) {
        away.push_back(TimeSwitch(1));
        back.push_back(TimeSwitch(0));
    }
    std::sort(away.begin(), away.end());
    std::sort(back.begin(), back.end());
    int items = (int)SendDlgItemMessageA(MainWindow, IDC_PRESET_COLORS, LB_GETCOUNT, 0, 0);
    printf("switch %d colours -> %d colours: %8.2f ms, back: %8.2f ms   (list now holds %d items)\n", bigColors,
           smallColors, away[away.size() / 2] * 1e3, back[back.size() / 2] * 1e3, items);
}

// A list box as the colour list was before it held no items: the program's style with
// LBS_SORT instead of LBS_NODATA, at the same place, its items added one by one. Its owner is
// the main dialog, which gets its WM_DELETEITEM notifications.
HWND CreateItemList()
{
    HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
    RECT rect;
    GetWindowRect(list, &rect);
    MapWindowPoints(NULL, MainWindow, (POINT*)&rect, 2);
    LONG style = (GetWindowLongA(list, GWL_STYLE) & ~LBS_NODATA) | LBS_SORT;
    return CreateWindowA("LISTBOX", "", style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         MainWindow, NULL, NULL, NULL);
}

// Where a switch's time goes: the program's list against one that holds items, and the
// notifications the latter sends.
void MeasureListParts(int count)
{
    HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
    Presets.currentPreset = -1;
    RefreshPresetControls(false, true, false);
    HWND itemList = CreateItemList();
    ShowWindow(list, SW_HIDE);

    std::vector<double> fill, reset, notify, paint;
    for (int round = 0; round < SwitchRounds; round++) {
        double start = Seconds();
        SendMessageA(itemList, WM_SETREDRAW, FALSE, 0);
        SendMessageA(itemList, LB_INITSTORAGE, count, 0);
        for (int i = 0; i < count; i++)
            SendMessageA(itemList, LB_INSERTSTRING, (WPARAM)-1, 0);
        SendMessageA(itemList, WM_SETREDRAW, TRUE, 0);
        fill.push_back(Seconds() - start);

        start = Seconds();
        RedrawWindow(itemList, NULL, NULL, RDW_INVALIDATE);
        Repaint(itemList);
        paint.push_back(Seconds() - start);

        start = Seconds();
        SendMessageA(itemList, WM_SETREDRAW, FALSE, 0);
        SendMessageA(itemList, LB_RESETCONTENT, 0, 0);
        SendMessageA(itemList, WM_SETREDRAW, TRUE, 0);
        reset.push_back(Seconds() - start);

        // What the reset sends for each owner-drawn item it removes.
        DELETEITEMSTRUCT item = {ODT_LISTBOX, IDC_PRESET_COLORS, 0, itemList, 0};
        start = Seconds();
        for (int i = 0; i < count; i++) {
            item.itemID = i;
            SendMessageW(MainWindow, WM_DELETEITEM, IDC_PRESET_COLORS, (LPARAM)&item);
        }
        notify.push_back(Seconds() - start);
    }
    // The floor: the same messages to a window that only passes them to the default procedure.
    HWND plain = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    DELETEITEMSTRUCT item = {ODT_LISTBOX, IDC_PRESET_COLORS, 0, itemList, 0};
    double floor = MedianSeconds(SwitchRounds, 1, [&] {
        for (int i = 0; i < count; i++)
            SendMessageW(plain, WM_DELETEITEM, IDC_PRESET_COLORS, (LPARAM)&item);
    });
    DestroyWindow(plain);
    DestroyWindow(itemList);
    ShowWindow(list, SW_SHOW);

    // The program's list: its length is one count, and it sends nothing per item.
    std::vector<double> countFill, countEmpty;
    for (int round = 0; round < SwitchRounds; round++) {
        double start = Seconds();
        SendMessageA(list, LB_SETCOUNT, count, 0);
        Repaint(list);
        countFill.push_back(Seconds() - start);
        start = Seconds();
        SendMessageA(list, LB_SETCOUNT, 0, 0);
        Repaint(list);
        countEmpty.push_back(Seconds() - start);
    }

    for (std::vector<double>* times : {&fill, &reset, &notify, &paint})
        std::sort(times->begin(), times->end());
    int m = SwitchRounds / 2;
    printf("a list box holding %d items (as before): filling %.1f ms, repaint %.2f ms, LB_RESETCONTENT %.1f ms; "
           "the %d WM_DELETEITEM it sends, sent alone: %.1f ms (to a plain window: %.1f ms)\n",
           count, fill[m] * 1e3, paint[m] * 1e3, reset[m] * 1e3, count, notify[m] * 1e3, floor * 1e3);
    printf("the program's list (LBS_NODATA), LB_SETCOUNT: %d items %.2f ms, none %.2f ms, repaint included\n", count,
           Median(countFill) * 1e3, Median(countEmpty) * 1e3);
    RefreshPresetControls(false, true, true);
}

// For comparison only: emptying a list that holds items by deleting the item at index 0 one at
// a time, with the list redrawing itself after each deletion or with its redrawing off.
void MeasureDeletingAtTheFront(int count, bool redraw)
{
    HWND list = GetDlgItem(MainWindow, IDC_PRESET_COLORS);
    HWND itemList = CreateItemList();
    ShowWindow(list, SW_HIDE);
    SendMessageA(itemList, WM_SETREDRAW, FALSE, 0);  // filling with redrawing on costs as much again
    for (int i = 0; i < count; i++)
        SendMessageA(itemList, LB_INSERTSTRING, (WPARAM)-1, 0);
    SendMessageA(itemList, WM_SETREDRAW, TRUE, 0);
    Repaint(itemList);
    double start = Seconds();
    if (!redraw)
        SendMessageA(itemList, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < count; i++)
        SendMessageA(itemList, LB_DELETESTRING, 0, 0);
    if (!redraw)
        SendMessageA(itemList, WM_SETREDRAW, TRUE, 0);
    Repaint(itemList);
    printf("for comparison, a list holding %d items emptied at index 0 one at a time, redrawing %s: %8.1f ms\n",
           count, redraw ? "on " : "off", (Seconds() - start) * 1e3);
    DestroyWindow(itemList);
    ShowWindow(list, SW_SHOW);
}

// A presets file of one preset of `colors` colours and an empty one, as the writer puts it.
bool WriteLargeFile(int colors)
{
    std::string path;
    if (!GetPresetsPath(&path))
        return false;
    std::vector<Preset> store(2);
    store[0].name = "Many";
    store[0].colors.resize(colors);
    unsigned state = 7;
    for (COLORREF& color : store[0].colors)
        color = Next(&state) & 0xFFFFFF;
    store[1].name = "None";
    return PlainWrite(path, WritePresetsText(store), false);
}

// From the start of the program's own start-up to its main window painted, with a presets
// file of one preset of `colors` colours: the load, the list's length and the first paint.
void MeasureLargeStart(int colors, int rounds)
{
    if (!WriteLargeFile(colors)) {
        fprintf(stderr, "the presets file could not be written\n");
        return;
    }
    std::vector<double> times;
    int items = 0;
    for (int round = 0; round < rounds; round++) {
        double start = Seconds();
        if (!StartMainWindow())
            return;
        GdiFlush();
        times.push_back(Seconds() - start);
        items = (int)SendDlgItemMessageA(MainWindow, IDC_PRESET_COLORS, LB_GETCOUNT, 0, 0);
        DestroyWindow(MainWindow);
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    std::string path;
    GetPresetsPath(&path);
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    printf("start-up to the painted window with %d colours (%.1f MB): %8.1f ms, median of %d (list holds %d items)\n",
           colors, data.nFileSizeLow / 1e6, Median(times) * 1e3, rounds, items);
    DeleteFileA(path.c_str());
}

} // namespace

// With no argument everything is measured; "file", "switch", "parts" or "start" picks one group.
int main(int argc, char** argv)
{
    std::string only = argc > 1 ? argv[1] : "";
    if (only.empty() || only == "file")
        MeasureFile();
    if (only.empty() || only == "start") {
        MeasureLargeStart(1000000, 7);
        MeasureLargeStart(14000000, 3);
    }
    if (only == "file" || only == "start")
        return 0;

    if (!StartMainWindow())
        return 1;
    if (only.empty() || only == "switch") {
        printf("preset switches, medians of %d rounds each way, list resize and repaint included:\n", SwitchRounds);
        MeasureSwitch(100000, 0);
        MeasureSwitch(100000, 1);
        MeasureSwitch(100000, 50000);
        MeasureSwitch(14000000, 0);
    }
    if (only.empty() || only == "parts") {
        MeasureListParts(100000);
        MeasureDeletingAtTheFront(1000, true);
        MeasureDeletingAtTheFront(2000, true);
        MeasureDeletingAtTheFront(100000, false);
    }
    DestroyWindow(MainWindow);
    return 0;
}
