// How fast the coloured surfaces repaint: the gradient painter against the floor of filling and
// blitting a plain DIB of the same size, one drag step on the gradient bar, one live sample of
// the screen picker, and colour changes of one channel and of all three, each with the repaint
// it causes and against the cost of redrawing just the windows that change.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "app/main_dialog.h"
#include "app/startup.h"
#include "bench/bench_main_window.h"
#include "bench/bench_timer.h"
#include "color/color_ref.h"
#include "color/color_slots.h"
#include "color/hex_text.h"
#include "controls/swatch_paint.h"
#include "res/resource.h"

namespace {

const int Rounds = 21;
const int StepCount = 801;

// Fills a 32-bit DIB of w x h with one colour and copies it to the target: what any painter of
// that surface has to do at least.
void PlainFill(HDC target, int w, int h, DWORD pixel)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC memory = CreateCompatibleDC(target);
    DWORD* bits = NULL;
    HBITMAP surface = CreateDIBSection(memory, &info, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    HGDIOBJ old = SelectObject(memory, surface);
    for (int i = 0; i < w * h; i++)
        bits[i] = pixel;
    BitBlt(target, 0, 0, w, h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(surface);
    DeleteDC(memory);
}

void MeasurePainter(const char* what, HDC target, int w, int h)
{
    RECT rect = {0, 0, w, h};
    int repeats = 2000000 / (w * h) + 1;
    double painter = MedianSeconds(Rounds, repeats, [&] { DrawSwatch(target, &rect, TRUE, FALSE, 0x0000FF, 0xFF8000); });
    double floor = MedianSeconds(Rounds, repeats, [&] { PlainFill(target, w, h, 0x00123456); });
    double pixels = (double)w * h;
    printf("%-34s %5d x %-3d  DrawSwatch %7.2f ns/pixel (%8.1f us)  plain DIB %7.2f ns/pixel (%8.1f us)  ratio %.2f\n",
           what, w, h, painter * 1e9 / pixels, painter * 1e6, floor * 1e9 / pixels, floor * 1e6, painter / floor);
}

void MeasurePainters()
{
    HWND bar = GetDlgItem(MainWindow, IDC_GRADIENT);
    RECT client;
    GetClientRect(bar, &client);
    HDC barDc = GetDC(bar);
    MeasurePainter("gradient, real control, window DC", barDc, client.right, client.bottom);

    // A wide bar, drawn into a screen-compatible bitmap (the screen here is narrower).
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP wide = CreateCompatibleBitmap(screen, 1920, 40);
    HGDIOBJ old = SelectObject(memory, wide);
    MeasurePainter("gradient, 1920 x 40, memory DC", memory, 1920, 40);
    MeasurePainter("gradient, real size, memory DC", memory, client.right, client.bottom);
    SelectObject(memory, old);
    DeleteObject(wide);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    ReleaseDC(bar, barDc);
}

// A message to a control followed by the repaint of everything it invalidated.
void Step(HWND control, UINT message, WPARAM wParam, int x, int y)
{
    SendMessageA(control, message, wParam, MAKELPARAM(x, y));
    UpdateWindow(MainWindow);
}

void MeasureGradientDrag()
{
    HWND bar = GetDlgItem(MainWindow, IDC_GRADIENT);
    RECT client;
    GetClientRect(bar, &client);
    UpdateWindow(MainWindow);
    Step(bar, WM_LBUTTONDOWN, MK_LBUTTON, 1, 3);
    int x = 0;
    double step = MedianSeconds(Rounds, 50, [&] {
        x = (x + 7) % client.right;  // every step picks a different colour
        Step(bar, WM_MOUSEMOVE, MK_LBUTTON, x, 3);
    });
    Step(bar, WM_LBUTTONUP, 0, x, 3);
    printf("gradient drag step (move + repaint): %8.1f us\n", step * 1e6);
}

void MeasureLiveSample()
{
    HWND picker = GetDlgItem(MainWindow, IDC_SCREEN_PICKER);
    HWND finish = GetDlgItem(MainWindow, IDC_GRADIENT_FINISH);
    RECT rect;
    GetWindowRect(finish, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    UpdateWindow(MainWindow);
    Step(picker, WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
    double step = MedianSeconds(Rounds, 50, [&] { Step(picker, WM_MOUSEMOVE, MK_LBUTTON, 5, 5); });
    ReleaseCapture();
    printf("screen picker live sample (move + repaint with sample): %8.1f us\n", step * 1e6);
}

// For attributing the step's time: the scroll bars are the only controls the program redraws
// at once (SBM_SETPOS with redraw) rather than by invalidating them.
void ShowScrollBars(bool show)
{
    for (int id : {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR})
        ShowWindow(GetDlgItem(MainWindow, id), show ? SW_SHOWNA : SW_HIDE);
    UpdateWindow(MainWindow);
}

// The system's own cost of one scroll bar position change with redraw, on a scroll bar that is
// not ours at all.
void MeasureLoneScrollBar()
{
    HWND lone = CreateWindowA("SCROLLBAR", "", WS_POPUP | WS_VISIBLE | SBS_HORZ, 0, 0, 212, 17, NULL, NULL, NULL, NULL);
    SetScrollRange(lone, SB_CTL, 0, 255, TRUE);
    UpdateWindow(lone);
    int n = 0;
    double redraw = MedianSeconds(Rounds, 20, [&] { SendMessageA(lone, SBM_SETPOS, ++n & 255, TRUE); });
    double quiet = MedianSeconds(Rounds, 20, [&] { SendMessageA(lone, SBM_SETPOS, ++n & 255, FALSE); });
    printf("a system scroll bar alone, SBM_SETPOS: with redraw %8.1f us, without %8.1f us\n", redraw * 1e6,
           quiet * 1e6);
    DestroyWindow(lone);
}

// The program's dialog procedure with its logic taken out: the windows still paint as they do
// in the program, but nothing answers a field's change, a notification or a scroll.
INT_PTR CALLBACK PaintOnlyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
        return FALSE;
    }
    return MainDlgProc(window, message, wParam, lParam);
}

// What the colour commands send: a new colour for the current swatch and the active end.
void SendSetColor(COLORREF color)
{
    NMSETCOLOR notify = {};
    notify.hdr.hwndFrom = GetDlgItem(MainWindow, IDC_CURRENT_COLOR);
    notify.hdr.idFrom = IDC_CURRENT_COLOR;
    notify.hdr.code = (UINT)NM_SETCOLOR;
    notify.color = color;
    SendMessageA(MainWindow, WM_NOTIFY, IDC_CURRENT_COLOR, (LPARAM)&notify);
}

// The least a change of the current colour (with the start as the active end) from `from` to
// `to` must redraw, done straight to the windows with the program's logic switched off: the
// field and the bar of each channel that changed, the hex field, the current swatch, the start
// swatch and the gradient bar, each once.
void FloorStep(COLORREF from, COLORREF to)
{
    LONG_PTR program = SetWindowLongPtrA(MainWindow, DWLP_DLGPROC, (LONG_PTR)PaintOnlyProc);
    SetSlotColor(IDC_CURRENT_COLOR, to);
    SetSlotColor(IDC_GRADIENT_START, to);
    const int fields[3] = {IDC_RED_FIELD, IDC_GREEN_FIELD, IDC_BLUE_FIELD};
    const int bars[3] = {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR};
    const int before[3] = {RedOf(from), GreenOf(from), BlueOf(from)};
    const int after[3] = {RedOf(to), GreenOf(to), BlueOf(to)};
    for (int k = 0; k < 3; k++) {
        if (before[k] == after[k])
            continue;
        SetDlgItemInt(MainWindow, fields[k], after[k], FALSE);
        SendDlgItemMessageA(MainWindow, bars[k], SBM_SETPOS, after[k], TRUE);
    }
    SetDlgItemTextA(MainWindow, IDC_HEX_FIELD, ColorToHex(to, true).c_str());
    for (int id : {IDC_GRADIENT_START, IDC_CURRENT_COLOR, IDC_GRADIENT})
        RedrawWindow(GetDlgItem(MainWindow, id), NULL, NULL, RDW_INVALIDATE);
    UpdateWindow(MainWindow);
    SetWindowLongPtrA(MainWindow, DWLP_DLGPROC, program);
}

// Steps between two colours, back and forth, through the program and through the floor in
// turn, each step timed on its own.
void MeasureColorStep(const char* what, COLORREF a, COLORREF b, double* step, double* floor)
{
    ActivateEnd(false, 0);
    SendSetColor(a);
    UpdateWindow(MainWindow);
    bool atA = true;
    bool floorAtA = true;
    std::vector<double> medians = InterleavedStepMedians(StepCount, {
        [&] {
            SendSetColor(atA ? b : a);
            UpdateWindow(MainWindow);
            atA = !atA;
        },
        [&] {
            FloorStep(floorAtA ? a : b, floorAtA ? b : a);
            floorAtA = !floorAtA;
        },
    });
    *step = medians[0];
    *floor = medians[1];
    printf("%-52s %8.1f us   floor %8.1f us   ratio %.2f\n", what, *step * 1e6, *floor * 1e6, *step / *floor);
}

// The same red-only change as the user makes it, by dragging the red bar's thumb.
void MeasureRedBarStep(COLORREF a, COLORREF b)
{
    HWND bar = GetDlgItem(MainWindow, IDC_RED_BAR);
    ActivateEnd(false, 0);
    SendSetColor(a);
    UpdateWindow(MainWindow);
    bool atA = true;
    bool floorAtA = true;
    std::vector<double> medians = InterleavedStepMedians(StepCount, {
        [&] {
            SendMessageA(MainWindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, RedOf(atA ? b : a)), (LPARAM)bar);
            UpdateWindow(MainWindow);
            atA = !atA;
        },
        [&] {
            FloorStep(floorAtA ? a : b, floorAtA ? b : a);
            floorAtA = !floorAtA;
        },
    });
    printf("%-52s %8.1f us   floor %8.1f us   ratio %.2f\n", "red bar thumb drag step (red only) + repaint",
           medians[0] * 1e6, medians[1] * 1e6, medians[0] / medians[1]);
}

void MeasureColorSteps()
{
    const COLORREF a = MakeColor(0x60, 0x40, 0x20);
    double redStep, redFloor, fullStep, fullFloor;
    MeasureColorStep("colour step, red only (NM_SETCOLOR) + repaint", a, MakeColor(0xA0, 0x40, 0x20), &redStep,
                     &redFloor);
    MeasureColorStep("colour step, all three channels + repaint", a, MakeColor(0xA0, 0xC0, 0xE0), &fullStep,
                     &fullFloor);
    MeasureRedBarStep(a, MakeColor(0xA0, 0x40, 0x20));
    printf("red-only step / full step: %.2f\n", redStep / fullStep);
}

} // namespace

int main()
{
    if (!StartMainWindow())
        return 1;
    printf("medians of %d rounds\n", Rounds);
    MeasurePainters();
    MeasureColorSteps();
    MeasureGradientDrag();
    MeasureLiveSample();
    printf("the same two with the three scroll bars hidden (attribution only):\n");
    ShowScrollBars(false);
    MeasureGradientDrag();
    MeasureLiveSample();
    ShowScrollBars(true);
    MeasureLoneScrollBar();
    DestroyWindow(MainWindow);
    return 0;
}
