#include "app/toolbar.h"

#include "app/app_state.h"
#include "controls/swatch_paint.h"
#include "presets/preset_store.h"
#include "res/resource.h"

namespace {

const COLORREF TransparentGrey = 0xC0C0C0;

// The button bitmap's greys follow the system's 3D colours.
COLORMAP ButtonColorMap[] = {
    {0x000000, 0},
    {0x808080, 0},
    {0xE9E9E9, 0},
    {0xFFFFFF, 0},
};

void MapButtonColors()
{
    ButtonColorMap[0].to = GetSysColor(COLOR_3DDKSHADOW);
    ButtonColorMap[1].to = GetSysColor(COLOR_BTNSHADOW);
    ButtonColorMap[2].to = GetSysColor(COLOR_3DLIGHT);
    ButtonColorMap[3].to = GetSysColor(COLOR_BTNHIGHLIGHT);
}

struct CommandState {
    int commandId;
    bool enabled;
};

void ApplyToToolbar(HWND toolbar, const CommandState& state)
{
    SendMessageA(toolbar, TB_SETSTATE, state.commandId, MAKELPARAM(state.enabled ? TBSTATE_ENABLED : 0, 0));
}

void ApplyToMenu(HMENU fileMenu, const CommandState& state)
{
    EnableMenuItem(fileMenu, state.commandId, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
}

// Around each button's picture.
const int ButtonPadding = 7;

// On a scaled screen the pictures and gaps grow, by whole numbers or to the strip drawn for
// 150 %, as far as the row of buttons still fits the toolbar. The large strip's pictures are
// `largeSize` square.
ArtFit ButtonScale(HWND toolbar, const WORD* items, int itemCount, int imageWidth, int imageHeight, int largeSize,
                   int separatorWidth)
{
    int buttons = 0;
    for (int i = 0; i < itemCount; i++)
        buttons += items[i] != 0;
    int separators = itemCount - buttons;
    int artWidth = buttons * imageWidth + separators * separatorWidth;
    int largeWidth = buttons * largeSize + separators * (separatorWidth * 3 / 2);
    RECT room = {};
    GetClientRect(toolbar, &room);
    return FittingArt(toolbar, artWidth, imageHeight, largeWidth, largeSize, room.right - buttons * ButtonPadding,
                      room.bottom - ButtonPadding);
}

// The strip of button pictures in the system's 3D colours, as the fit chose it.
HBITMAP LoadStrip(int resourceId, ArtFit fit)
{
    MapButtonColors();
    HBITMAP strip = CreateMappedBitmap(AppInstance, fit.large ? IDB_TOOLBAR_LARGE : resourceId, 0, ButtonColorMap, 4);
    if (strip && fit.scale > 1) {
        HDC screen = GetDC(NULL);
        HBITMAP large = screen ? EnlargeBitmap(screen, strip, fit.scale) : NULL;
        if (screen)
            ReleaseDC(NULL, screen);
        DeleteObject(strip);
        strip = large;
    }
    return strip;
}

} // namespace

int BuildToolbar(HWND toolbar, int resourceId)
{
    HRSRC found = FindResourceA(AppInstance, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(RT_TOOLBAR_RESOURCE));
    HGLOBAL loaded = found ? LoadResource(AppInstance, found) : NULL;
    const WORD* words = loaded ? (const WORD*)LockResource(loaded) : NULL;
    if (!words || words[0] != 1)
        return 0;
    int imageWidth = words[1];
    int imageHeight = words[2];
    int itemCount = words[3];
    const WORD* items = words + 4;

    int existing = (int)SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0);
    for (int i = 0; i < existing; i++)
        SendMessageA(toolbar, TB_DELETEBUTTON, 0, 0);
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);

    bool flat = (GetWindowLongA(toolbar, GWL_STYLE) & TBSTYLE_FLAT) != 0;
    int separatorWidth = flat ? 6 : 8;
    HBITMAP largeStrip = LoadBitmapA(AppInstance, MAKEINTRESOURCEA(IDB_TOOLBAR_LARGE));
    BITMAP largeInfo = {};
    if (largeStrip) {
        GetObjectA(largeStrip, sizeof largeInfo, &largeInfo);
        DeleteObject(largeStrip);
    }
    int largeSize = largeInfo.bmHeight < 0 ? -largeInfo.bmHeight : largeInfo.bmHeight;
    ArtFit fit = ButtonScale(toolbar, items, itemCount, imageWidth, imageHeight, largeSize, separatorWidth);
    if (fit.large) {
        imageWidth = imageHeight = largeSize;
        separatorWidth = separatorWidth * 3 / 2;
    }
    int image = 0;
    for (int i = 0; i < itemCount; i++) {
        TBBUTTON button = {};
        button.idCommand = items[i];
        button.fsState = TBSTATE_ENABLED;
        button.iString = -1;
        if (items[i] != 0) {
            button.iBitmap = image++;
            button.fsStyle = TBSTYLE_BUTTON;
        } else {
            button.iBitmap = separatorWidth * fit.scale;  // the separator's width
            button.fsStyle = TBSTYLE_SEP;
        }
        if (!SendMessageA(toolbar, TB_ADDBUTTONS, 1, (LPARAM)&button))
            return 0;
    }
    imageWidth *= fit.scale;
    imageHeight *= fit.scale;
    SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(imageWidth, imageHeight));
    SendMessageA(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(imageWidth + ButtonPadding, imageHeight + ButtonPadding));

    HBITMAP strip = LoadStrip(resourceId, fit);
    int result = 1;
    ToolbarImageList = ImageList_Create(imageWidth, imageHeight, ILC_MASK, 4, 4);
    if (!ToolbarImageList)
        result = 0;
    if (strip) {
        if (ToolbarImageList)
            ImageList_AddMasked(ToolbarImageList, strip, TransparentGrey);
        DeleteObject(strip);
    }
    SendMessageA(toolbar, TB_SETIMAGELIST, 0, (LPARAM)ToolbarImageList);
    return result;
}

void RebuildToolbar()
{
    HIMAGELIST old = ToolbarImageList;
    BuildToolbar(GetDlgItem(MainWindow, IDC_TOOLBAR), IDR_TOOLBAR);
    if (old && old != ToolbarImageList)
        ImageList_Destroy(old);  // the toolbar holds the new one now
    UpdateCommandStates();
}

void UpdateCommandStates()
{
    HMENU fileMenu = GetSubMenu(GetMenu(MainWindow), MENU_POS_FILE);
    HWND toolbar = GetDlgItem(MainWindow, IDC_TOOLBAR);
    HWND colorList = GetDlgItem(MainWindow, IDC_PRESET_COLORS);

    if (SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0) == 0 || !ToolbarImageList)
        BuildToolbar(toolbar, IDR_TOOLBAR);

    bool hasPreset = HasCurrentPreset();
    bool hasColor = false;
    if (hasPreset && colorList) {
        LRESULT selected = SendMessageA(colorList, LB_GETCURSEL, 0, 0);
        hasColor = selected >= 0 && (size_t)selected < CurrentPreset().colors.size();
    }

    CommandState save = {IDM_SAVE_PRESET, Presets.modified};
    ApplyToToolbar(toolbar, save);
    ApplyToMenu(fileMenu, save);

    const CommandState presetCommands[] = {
        {IDM_RENAME_PRESET, hasPreset},
        {IDM_DELETE_PRESET, hasPreset},
        {IDM_NEW_COLOR, hasPreset},
    };
    for (const CommandState& state : presetCommands)
        ApplyToToolbar(toolbar, state);
    for (const CommandState& state : presetCommands)
        ApplyToMenu(fileMenu, state);

    CommandState deleteColor = {IDM_DELETE_COLOR, hasColor};
    ApplyToToolbar(toolbar, deleteColor);
    ApplyToMenu(fileMenu, deleteColor);

    ApplyToMenu(fileMenu, {IDM_EXPORT_PRESET, hasPreset});  // a menu item only
}

void OnToolTipText(NMTTDISPINFOA* info)
{
    info->hinst = NULL;
    info->szText[0] = 0;
    LoadStringA(AppInstance, (UINT)info->hdr.idFrom, info->szText, sizeof info->szText);
}
