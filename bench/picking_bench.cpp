// What precise picking costs: one picker step (a move with the capture held, the sample and
// the magnifier's repaint) against the magnifier's own share of it, the screen copy taken at
// each press, and a sample read from the copy against one read from the live screen.
#include <windows.h>

#include <cstdio>

#include "app/app_state.h"
#include "bench/bench_main_window.h"
#include "bench/bench_timer.h"
#include "color/editors.h"
#include "controls/controls.h"
#include "res/resource.h"

namespace {

const int Rounds = 21;

POINT Centre(int id)
{
    RECT rect;
    GetWindowRect(GetDlgItem(MainWindow, id), &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The pointer over the gradient bar, one pixel further at each step, so that every step
// samples and enlarges different pixels.
struct Pointer {
    POINT at;
    int offset;
    POINT Next()
    {
        offset = (offset + 1) % 40;
        return {at.x - 20 + offset, at.y};
    }
};

void ShowScrollBars(bool show)
{
    for (int id : {IDC_RED_BAR, IDC_GREEN_BAR, IDC_BLUE_BAR})
        ShowWindow(GetDlgItem(MainWindow, id), show ? SW_SHOWNA : SW_HIDE);
    UpdateWindow(MainWindow);
}

void MeasureStep(const char* label)
{
    HWND picker = GetDlgItem(MainWindow, IDC_SCREEN_PICKER);
    Pointer pointer = {Centre(IDC_GRADIENT), 0};
    SetCursorPos(pointer.at.x, pointer.at.y);
    UpdateWindow(MainWindow);
    SendMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    UpdateWindow(MainWindow);

    // The whole step: the move, then the repaint, whose paint samples and moves and repaints
    // the magnifier.
    double step = MedianSeconds(Rounds, 50, [&] {
        POINT to = pointer.Next();
        SetCursorPos(to.x, to.y);
        ScreenToClient(picker, &to);
        SendMessageA(picker, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        UpdateWindow(MainWindow);
    });
    // The magnifier's share, on its own: what the step does for it, with the same pointers;
    // then its parts: the same call without a move, a move of the window alone, a repaint alone.
    RECT pointerArea = {-9, -20, 23, 12};
    double magnifier = MedianSeconds(Rounds, 50, [&] {
        POINT to = pointer.Next();
        RECT area = pointerArea;
        OffsetRect(&area, to.x, to.y);
        ShowMagnifier(to, area);
    });
    double still = MedianSeconds(Rounds, 50, [&] {
        RECT area = pointerArea;
        OffsetRect(&area, pointer.at.x, pointer.at.y);
        ShowMagnifier(pointer.at, area);
    });
    HWND magnifierWindow = FindWindowA(MagnifierClass, NULL);
    int dx = 0;
    double moveOnly = MedianSeconds(Rounds, 50, [&] {
        dx = (dx + 1) % 40;
        SetWindowPos(magnifierWindow, NULL, 100 + dx, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    double paintOnly = MedianSeconds(Rounds, 50, [&] {
        RedrawWindow(magnifierWindow, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    });
    SendMessageA(picker, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    UpdateWindow(MainWindow);
    printf("%s: step %8.1f us, magnifier's share %8.1f us, the step without it %8.1f us\n", label, step * 1e6,
           magnifier * 1e6, (step - magnifier) * 1e6);
    printf("  the magnifier's share in parts: shown again in place %8.1f us; its window moved alone %8.1f us; "
           "repainted alone %8.1f us\n",
           still * 1e6, moveOnly * 1e6, paintOnly * 1e6);
}

void MeasureCopyAndSamples()
{
    double copy = MedianSeconds(Rounds, 5, [] { TakeScreenCopy(); });
    POINT at = Centre(IDC_GRADIENT);
    COLORREF pixel = 0;
    double fromCopy = MedianSeconds(Rounds, 1000, [&] { ScreenCopyPixel(at, &pixel); });
    DropScreenCopy();
    double live = MedianSeconds(Rounds, 5, [&] {
        HDC screen = GetDC(NULL);
        pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(NULL, screen);
    });
    printf("screen copy of %d x %d at the press: %8.1f us\n", GetSystemMetrics(SM_CXVIRTUALSCREEN),
           GetSystemMetrics(SM_CYVIRTUALSCREEN), copy * 1e6);
    printf("one pixel: from the copy %8.3f us, from the live screen %8.1f us\n", fromCopy * 1e6, live * 1e6);
}

} // namespace

int main()
{
    if (!StartMainWindow())
        return 1;
    printf("medians of %d rounds\n", Rounds);
    MeasureStep("picker step");
    ShowScrollBars(false);
    MeasureStep("picker step, scroll bars hidden (attribution only)");
    ShowScrollBars(true);
    MeasureCopyAndSamples();
    DestroyWindow(MainWindow);
    return 0;
}
