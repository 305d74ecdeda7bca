#include "app/general_commands.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "color/color_slots.h"
#include "color/css_text.h"
#include "color/hex_text.h"
#include "res/resource.h"

namespace {

void CopyTextToClipboard(const std::string& text)
{
    if (!OpenClipboard(MainWindow))
        return;
    if (!EmptyClipboard()) {
        CloseClipboard();
        return;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* memory = block ? (char*)GlobalLock(block) : NULL;
    if (memory) {
        std::memcpy(memory, text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        if (!SetClipboardData(CF_TEXT, block))
            GlobalFree(block);
    } else if (block) {
        GlobalFree(block);
    }
    CloseClipboard();
}

} // namespace

void CopyHexToClipboard()
{
    CopyTextToClipboard(ColorToHex(GetSlotColor(IDC_CURRENT_COLOR), true));
}

void CopyColorAs(int commandId)
{
    COLORREF color = GetSlotColor(IDC_CURRENT_COLOR);
    switch (commandId) {
    case IDM_COPY_AS_RGB:
        CopyTextToClipboard(ColorToCssRgb(color));
        break;
    case IDM_COPY_AS_HSL:
        CopyTextToClipboard(ColorToCssHsl(color));
        break;
    case IDM_COPY_AS_DECIMAL:
        CopyTextToClipboard(ColorToDecimalText(color));
        break;
    }
}

namespace {

typedef HWND(WINAPI* HtmlHelpFunction)(HWND, LPCSTR, UINT, DWORD_PTR);

const UINT HelpDisplayContents = 1;  // HH_DISPLAY_TOC
const WORD HtmlHelpOrdinal = 14;     // HtmlHelpA in the viewer library

// Where the HTML Help control is registered; the plain library name is the fallback.
HMODULE LoadHelpLibrary()
{
    HMODULE library = NULL;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32", 0,
                      KEY_READ, &key) == ERROR_SUCCESS) {
        char path[MAX_PATH] = "";
        DWORD size = sizeof path - 1;
        DWORD type = 0;
        if (RegQueryValueExA(key, NULL, NULL, &type, (BYTE*)path, &size) == ERROR_SUCCESS) {
            path[size < sizeof path ? size : sizeof path - 1] = 0;
            char expanded[MAX_PATH];
            if (type == REG_EXPAND_SZ && ExpandEnvironmentStringsA(path, expanded, sizeof expanded) - 1 < sizeof expanded)
                library = LoadLibraryA(expanded);
            else
                library = LoadLibraryA(path);
        }
        RegCloseKey(key);
    }
    if (!library)
        library = LoadLibraryA("hhctrl.ocx");
    return library;
}

HtmlHelpFunction FindHtmlHelp()
{
    static bool looked = false;
    static HtmlHelpFunction function = NULL;
    if (!looked) {
        looked = true;
        HMODULE library = LoadHelpLibrary();
        if (library)
            function = (HtmlHelpFunction)(void*)GetProcAddress(library, MAKEINTRESOURCEA(HtmlHelpOrdinal));
    }
    return function;
}

} // namespace

void ShowHelpContents()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(NULL, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return;  // a cut path would open the wrong file
    std::string topic(path, length);
    size_t slash = topic.find_last_of('\\');
    topic.erase(slash == std::string::npos ? 0 : slash + 1);
    topic += "tintwell.chm::/welcome.html";

    HtmlHelpFunction htmlHelp = FindHtmlHelp();
    if (htmlHelp)
        htmlHelp(NULL, topic.c_str(), HelpDisplayContents, 0);
}
