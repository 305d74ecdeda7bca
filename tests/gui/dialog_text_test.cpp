// Every static text of every dialog fits its rectangle in the dialog's own font, measured as
// the static control draws it. A face that is not installed falls back to a wider one, so the
// font each dialog asks for must be the one that draws, or the measure means nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "res/resource.h"
#include "tests/support/win_helpers.h"

namespace {

const int Dialogs[] = {IDD_ABOUT, IDD_MAIN, IDD_PRESET_NAME};

INT_PTR CALLBACK PlainDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Hidden and without the program's handlers: only what the template itself puts up.
HWND CreateFromTemplate(int id)
{
    return CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(id), NULL, PlainDlgProc, 0);
}

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> Children(HWND dialog)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The DrawText flags a static control of this style paints its text with; false for a
// static that shows no text (an icon, a frame).
bool StaticTextFlags(LONG style, UINT* flags)
{
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
        *flags = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK;
        break;
    case SS_CENTER:
        *flags = DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        *flags = DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        *flags = DT_LEFT | DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        *flags = DT_LEFT | DT_EXPANDTABS;
        break;
    default:
        return false;
    }
    if (style & SS_NOPREFIX)
        *flags |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE)
        *flags = (*flags & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    return true;
}

class DialogTextTest : public ::testing::Test {
protected:
    void SetUp() override { InitProgram(GetModuleHandleA(NULL)); }  // the control classes
};

} // namespace

TEST_F(DialogTextTest, EveryStaticTextFitsItsRectangleInTheDialogFont)
{
    for (size_t row = 0; row < sizeof Dialogs / sizeof Dialogs[0]; row++) {
        HWND dialog = CreateFromTemplate(Dialogs[row]);
        ASSERT_TRUE(dialog != NULL) << "row " << row << ": dialog " << Dialogs[row];
        EXPECT_FALSE(IsWindowVisible(dialog)) << "row " << row;
        HFONT font = (HFONT)SendMessageA(dialog, WM_GETFONT, 0, 0);
        ASSERT_TRUE(font != NULL) << "row " << row << ": the template names no font";
        LOGFONTA asked = {};
        ASSERT_NE(0, GetObjectA(font, sizeof asked, &asked)) << "row " << row;

        HDC dc = GetDC(dialog);
        HGDIOBJ oldFont = SelectObject(dc, font);
        char drawn[LF_FACESIZE] = "";
        GetTextFaceA(dc, sizeof drawn, drawn);
        EXPECT_STREQ(asked.lfFaceName, drawn)
            << "row " << row << ": the dialog's font is not installed and another face stands in for it";

        int statics = 0;
        for (HWND child : Children(dialog)) {
            UINT flags = 0;
            if (ClassOf(child) != "Static" || !StaticTextFlags(GetWindowLongA(child, GWL_STYLE), &flags))
                continue;
            statics++;
            std::string text = WindowTextOf(child);
            RECT client;
            GetClientRect(child, &client);
            RECT needed = client;
            needed.bottom = needed.top;  // DT_CALCRECT grows it to the lines the text takes
            DrawTextA(dc, text.c_str(), -1, &needed, flags | DT_CALCRECT);
            EXPECT_LE(needed.right, client.right)
                << "row " << row << ": \"" << text << "\" is " << needed.right << " pixels wide in a static of "
                << client.right;
            EXPECT_LE(needed.bottom, client.bottom)
                << "row " << row << ": \"" << text << "\" needs " << needed.bottom << " pixels of height (more than one "
                << "line?) in a static of " << client.bottom;
        }
        EXPECT_LT(0, statics) << "row " << row << ": no static text found";

        SelectObject(dc, oldFont);
        ReleaseDC(dialog, dc);
        DestroyWindow(dialog);
        FlushEvents();
    }
}
