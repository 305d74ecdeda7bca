// Help > Contents: the help file beside the program opens in the HTML Help viewer with its
// navigation pane showing the Contents, Index and Search tabs and the contents tree.
#include "tests/gui/fixture.h"

#include <commctrl.h>

#include "res/resource.h"

namespace {

const std::string ExpectedTabs[] = {"Contents", "Index", "Search"};

struct Search {
    const char* className;
    HWND found;
};

BOOL CALLBACK FindByClass(HWND window, LPARAM lParam)
{
    Search* search = (Search*)lParam;
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, search->className) != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

// The viewer runs on the calling thread, so its window is one of this thread's.
HWND FindHelpViewer()
{
    Search search = {"HH Parent", NULL};
    EnumThreadWindows(GetCurrentThreadId(), FindByClass, (LPARAM)&search);
    return search.found;
}

HWND FindDescendant(HWND parent, const char* className)
{
    Search search = {className, NULL};
    EnumChildWindows(parent, FindByClass, (LPARAM)&search);
    return search.found;
}

std::string WithoutMnemonic(const char* text)
{
    std::string plain;
    for (; *text; text++)
        if (*text != '&')
            plain += *text;
    return plain;
}

// Whether `inner` lies wholly inside `outer` on the screen and has an area.
bool ShownInside(HWND inner, HWND outer)
{
    RECT in, out, both;
    GetWindowRect(inner, &in);
    GetWindowRect(outer, &out);
    return IsWindowVisible(inner) && !IsRectEmpty(&in) && IntersectRect(&both, &in, &out) && EqualRect(&both, &in);
}

} // namespace

TEST_F(MainWindowTest, HelpContentsShowsTheNavigationTabs)
{
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((ProgramFolder() + "tintwell.chm").c_str()))
        << "tintwell.chm is not beside the test program";
    Command(IDM_HELP_CONTENTS);
    FlushEvents();
    HWND viewer = FindHelpViewer();
    ASSERT_TRUE(viewer != NULL) << "no help viewer window opened";
    EXPECT_EQ("Tintwell Help", WindowTextOf(viewer));

    HWND tabs = FindDescendant(viewer, WC_TABCONTROLA);
    ASSERT_TRUE(tabs != NULL) << "the viewer has no navigation tabs";
    EXPECT_TRUE(ShownInside(tabs, viewer)) << "the navigation pane is not shown";
    RECT client;
    GetClientRect(tabs, &client);
    const int count = (int)SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
    EXPECT_EQ(3, count);
    for (int i = 0; i < count && i < 3; i++) {
        char text[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, i, (LPARAM)&item);
        EXPECT_EQ(ExpectedTabs[i], WithoutMnemonic(text)) << "tab " << i;
        RECT header;
        SendMessageA(tabs, TCM_GETITEMRECT, i, (LPARAM)&header);
        EXPECT_TRUE(header.left >= 0 && header.right <= client.right && header.bottom <= client.bottom)
            << "tab " << i << " reaches " << header.right << " in a pane " << client.right << " pixels wide";
    }

    HWND tree = FindDescendant(viewer, WC_TREEVIEWA);
    ASSERT_TRUE(tree != NULL) << "no contents tree";
    EXPECT_TRUE(ShownInside(tree, tabs)) << "the contents tree is not shown in the navigation pane";
    EXPECT_LT(0, (int)SendMessageA(tree, TVM_GETCOUNT, 0, 0)) << "the contents tree is empty";

    SendMessageA(viewer, WM_CLOSE, 0, 0);
    FlushEvents();
    EXPECT_TRUE(FindHelpViewer() == NULL) << "the viewer did not close";
}
