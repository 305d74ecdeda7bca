#include "controls/swatch_paint.h"

#include "app/app_state.h"
#include "color/color_ref.h"

namespace {

// Row 0 is computed once and copied to the others: every row of the gradient is the same.
void FillGradient(BYTE* pixels, int w, int h, COLORREF first, COLORREF second)
{
    const int start[3] = {BlueOf(first), GreenOf(first), RedOf(first)};
    const int step[3] = {BlueOf(second) - start[0], GreenOf(second) - start[1], RedOf(second) - start[2]};
    int sum[3] = {0, 0, 0};
    BYTE* row = pixels;
    for (int i = 0; i < w; i++) {
        BYTE* pixel = row + 4 * i;
        for (int k = 0; k < 3; k++) {
            pixel[k] = (BYTE)(start[k] + sum[k] / w);  // division truncates toward zero
            sum[k] += step[k];
        }
        pixel[3] = 0;
    }
    for (int y = 1; y < h; y++)
        CopyMemory(pixels + (size_t)y * w * 4, row, (size_t)w * 4);
}

HBITMAP CreateGradientSurface(HDC memory, int w, int h, COLORREF first, COLORREF second)
{
    void* bits = NULL;
    HBITMAP surface = CreatePixelSurface(memory, w, h, &bits);
    if (surface && bits)
        FillGradient((BYTE*)bits, w, h, first, second);
    return surface;
}

HBITMAP CreateSolidSurface(HDC target, HDC memory, int w, int h, COLORREF color)
{
    HBITMAP surface = CreateCompatibleBitmap(target, w, h);
    if (!surface)
        return NULL;
    HGDIOBJ old = SelectObject(memory, surface);
    HBRUSH brush = CreateSolidBrush(color & 0xFFFFFF);
    if (brush) {
        RECT field = {0, 0, w, h};
        FillRect(memory, &field, brush);
        DeleteObject(brush);
    }
    SelectObject(memory, old);
    return surface;
}

// Rings of `scale` pixels each: two of highlight round the edge, one of highlight text inside.
void DrawSelectedFrame(HDC memory, int w, int h, int scale)
{
    LOGBRUSH hollow = {BS_NULL, 0, 0};
    HBRUSH brush = CreateBrushIndirect(&hollow);
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_HIGHLIGHT));
    HPEN highlightText = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_HIGHLIGHTTEXT));
    if (brush && highlight && highlightText) {
        HGDIOBJ oldBrush = SelectObject(memory, brush);
        HGDIOBJ oldPen = SelectObject(memory, highlight);
        for (int i = 0; i < 3 * scale; i++) {
            if (i == 2 * scale)
                SelectObject(memory, highlightText);
            Rectangle(memory, i, i, w - i, h - i);
        }
        SelectObject(memory, oldPen);
        SelectObject(memory, oldBrush);
    }
    if (highlightText)
        DeleteObject(highlightText);
    if (highlight)
        DeleteObject(highlight);
    if (brush)
        DeleteObject(brush);
}

} // namespace

HBITMAP CreatePixelSurface(HDC dc, int w, int h, void** bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    *bits = NULL;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, NULL, 0);
}

void DrawSwatch(HDC dc, const RECT* rect, BOOL gradient, BOOL selected, COLORREF first, COLORREF second)
{
    int w = rect->right - rect->left;
    int h = rect->bottom - rect->top;
    if (w <= 0 || h <= 0)
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    HBITMAP surface = gradient ? CreateGradientSurface(memory, w, h, first, second)
                               : CreateSolidSurface(dc, memory, w, h, first);
    if (surface) {
        HGDIOBJ old = SelectObject(memory, surface);
        int scale = WholeScale(GetDeviceCaps(dc, LOGPIXELSY));
        if (selected) {
            DrawSelectedFrame(memory, w, h, scale);
        } else {
            for (int i = 0; i < scale; i++) {
                RECT edge = {i, i, w - i, h - i};
                DrawEdge(memory, &edge, BDR_SUNKENOUTER, BF_RECT);
            }
        }
        BitBlt(dc, rect->left, rect->top, w, h, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(surface);
    }
    DeleteDC(memory);
}

void DrawTransparentBitmap(HDC dc, int x, int y, HBITMAP picture, COLORREF key)
{
    BITMAP info;
    if (!GetObjectA(picture, sizeof info, &info))
        return;
    int bw = info.bmWidth;
    int bh = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;

    HDC colorDc = CreateCompatibleDC(dc);
    HDC maskDc = CreateCompatibleDC(dc);
    HBITMAP mask = CreateBitmap(bw, bh, 1, 1, NULL);
    if (colorDc && maskDc && mask) {
        HGDIOBJ oldPicture = SelectObject(colorDc, picture);
        HGDIOBJ oldMask = SelectObject(maskDc, mask);

        // Mask: white where the picture has the key colour, black elsewhere.
        SetBkColor(colorDc, key);
        BitBlt(maskDc, 0, 0, bw, bh, colorDc, 0, 0, SRCCOPY);
        // The picture's key pixels become white.
        SetBkColor(colorDc, 0xFFFFFF);
        BitBlt(colorDc, 0, 0, bw, bh, maskDc, 0, 0, SRCPAINT);
        // Mask now black on the key area: whiten the picture's area of the target, then AND
        // the picture in, which leaves the key area of the target as it was.
        RECT all = {0, 0, bw, bh};
        InvertRect(maskDc, &all);
        BitBlt(dc, x, y, bw, bh, maskDc, 0, 0, SRCPAINT);
        BitBlt(dc, x, y, bw, bh, colorDc, 0, 0, SRCAND);

        SelectObject(maskDc, oldMask);
        SelectObject(colorDc, oldPicture);
    }
    if (mask)
        DeleteObject(mask);
    if (maskDc)
        DeleteDC(maskDc);
    if (colorDc)
        DeleteDC(colorDc);
}

void DrawCentredPicture(HDC dc, int w, int h, int offset, HBITMAP picture)
{
    BITMAP info;
    if (!GetObjectA(picture, sizeof info, &info))
        return;
    int pictureHeight = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    DrawTransparentBitmap(dc, (w - info.bmWidth) / 2 + offset, (h - pictureHeight) / 2 + offset, picture,
                          TransparentKey);
}

int WholeScale(int dpi)
{
    int scale = (dpi + 48) / 96;
    return scale < 1 ? 1 : scale;
}

namespace {

// The largest whole number up to `most` by which w x h still fits the room; 0 if none does.
int LargestFit(int most, int w, int h, int roomWidth, int roomHeight)
{
    int scale = most;
    while (scale > 0 && (w * scale > roomWidth || h * scale > roomHeight))
        scale--;
    return scale;
}

SIZE PictureSize(HBITMAP picture)
{
    BITMAP info;
    SIZE size = {0, 0};
    if (picture && GetObjectA(picture, sizeof info, &info)) {
        size.cx = info.bmWidth;
        size.cy = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    }
    return size;
}

} // namespace

ArtFit FittingArt(HWND window, int w, int h, int largeW, int largeH, int roomWidth, int roomHeight)
{
    int dpi = DpiOf(window);
    ArtFit fit = {false, LargestFit(WholeScale(dpi), w, h, roomWidth, roomHeight)};
    if (fit.scale < 1)
        fit.scale = 1;
    int halves = (dpi + 24) / 48;  // the screen's scale in halves, rounded
    int large = largeW > 0 && largeH > 0 ? LargestFit(halves / 3, largeW, largeH, roomWidth, roomHeight) : 0;
    if (large > 0 && largeW * large * largeH * large >= w * fit.scale * h * fit.scale) {
        fit.large = true;
        fit.scale = large;
    }
    return fit;
}

HBITMAP LoadFittingPicture(HWND window, HDC dc, int id, int largeId, int roomWidth, int roomHeight)
{
    HBITMAP picture = LoadBitmapA(AppInstance, MAKEINTRESOURCEA(id));
    HBITMAP large = LoadBitmapA(AppInstance, MAKEINTRESOURCEA(largeId));
    SIZE size = PictureSize(picture), largeSize = PictureSize(large);
    ArtFit fit = FittingArt(window, size.cx, size.cy, largeSize.cx, largeSize.cy, roomWidth, roomHeight);
    HBITMAP chosen = fit.large ? large : picture;
    HBITMAP other = fit.large ? picture : large;
    if (other)
        DeleteObject(other);
    if (chosen && fit.scale > 1) {
        HBITMAP enlarged = EnlargeBitmap(dc, chosen, fit.scale);
        DeleteObject(chosen);
        chosen = enlarged;
    }
    return chosen;
}

int DpiOf(HWND window)
{
    typedef UINT(WINAPI * GetDpiForWindowFunction)(HWND);
    static GetDpiForWindowFunction getDpiForWindow =
        (GetDpiForWindowFunction)GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    if (dpi)
        return (int)dpi;
    HDC screen = GetDC(NULL);
    int systemDpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(NULL, screen);
    return systemDpi > 0 ? systemDpi : 96;
}

HBITMAP EnlargeBitmap(HDC dc, HBITMAP picture, int scale)
{
    BITMAP info;
    if (!GetObjectA(picture, sizeof info, &info))
        return NULL;
    int w = info.bmWidth, h = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    HBITMAP large = CreateCompatibleBitmap(dc, w * scale, h * scale);
    HDC from = CreateCompatibleDC(dc), to = CreateCompatibleDC(dc);
    if (large && from && to) {
        HGDIOBJ oldFrom = SelectObject(from, picture);
        HGDIOBJ oldTo = SelectObject(to, large);
        SetStretchBltMode(to, COLORONCOLOR);  // every pixel copied whole, no blending
        StretchBlt(to, 0, 0, w * scale, h * scale, from, 0, 0, w, h, SRCCOPY);
        SelectObject(to, oldTo);
        SelectObject(from, oldFrom);
    }
    if (to)
        DeleteDC(to);
    if (from)
        DeleteDC(from);
    return large;
}
