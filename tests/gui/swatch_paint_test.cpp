// The two drawing routines every coloured surface goes through, checked pixel by pixel in a
// 32-bit DIB section.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "color/color_ref.h"
#include "controls/swatch_paint.h"

namespace {

// A top-down 32-bit surface selected into its own memory DC, with its pixels in reach.
struct Surface {
    Surface(int width, int height, DWORD fill) : w(width), h(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(NULL);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
        old = SelectObject(dc, bitmap);
        for (int i = 0; i < w * h; i++)
            bits[i] = fill;
    }
    ~Surface()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    DWORD Raw(int x, int y) const { return bits[y * w + x]; }
    // The pixel as a COLORREF (the DIB holds blue in the low byte).
    COLORREF At(int x, int y) const
    {
        DWORD p = Raw(x, y);
        return MakeColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    void Draw(BOOL gradient, BOOL selected, COLORREF first, COLORREF second)
    {
        RECT all = {0, 0, w, h};
        DrawSwatch(dc, &all, gradient, selected, first, second);
    }

    int w, h;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    DWORD* bits = nullptr;
};

COLORREF Grey(int level)
{
    return MakeColor(level, level, level);
}

COLORREF System(int index)
{
    return GetSysColor(index) & 0xFFFFFF;
}

} // namespace

// The outermost pixels carry the sunken edge, so the gradient is read inside it; the native
// tests cover the formula at the edge columns too.
TEST(DrawSwatch, GradientColumnsFollowTheTruncatingFormula)
{
    struct Case {
        COLORREF first, second;
        int w;
        std::vector<std::pair<int, COLORREF>> columns;
    } cases[] = {
        {Grey(0), Grey(255), 121, {{1, Grey(2)}, {60, Grey(126)}, {119, Grey(250)}}},
        {MakeColor(255, 0, 0), 0, 10,
         {{1, MakeColor(230, 0, 0)}, {2, MakeColor(204, 0, 0)}, {3, MakeColor(179, 0, 0)},
          {4, MakeColor(153, 0, 0)}, {5, MakeColor(128, 0, 0)}, {6, MakeColor(102, 0, 0)},
          {7, MakeColor(77, 0, 0)}, {8, MakeColor(51, 0, 0)}}},
        {MakeColor(10, 200, 30), MakeColor(250, 20, 30), 7,
         {{1, MakeColor(44, 175, 30)}, {3, MakeColor(112, 123, 30)}, {5, MakeColor(181, 72, 30)}}},
    };
    for (const Case& c : cases) {
        Surface surface(c.w, 6, 0xFF123456);
        surface.Draw(TRUE, FALSE, c.first, c.second);
        for (auto column : c.columns)
            for (int y = 1; y < surface.h - 1; y++)
                EXPECT_EQ(column.second, surface.At(column.first, y)) << "w " << c.w << " column " << column.first;
    }
}

TEST(DrawSwatch, GradientRowsAreEqualAndTheFourthByteIsZero)
{
    Surface surface(40, 9, 0xFFFFFFFF);
    surface.Draw(TRUE, FALSE, MakeColor(3, 90, 200), MakeColor(250, 7, 11));
    for (int y = 1; y < surface.h - 1; y++)
        for (int x = 0; x < surface.w; x++) {
            EXPECT_EQ(surface.Raw(x, 1), surface.Raw(x, y)) << x << "," << y;
            EXPECT_EQ(0u, surface.Raw(x, y) >> 24) << x << "," << y;
        }
}

TEST(DrawSwatch, EqualColoursGiveAUniformField)
{
    Surface surface(50, 8, 0);
    surface.Draw(TRUE, FALSE, MakeColor(17, 34, 51), MakeColor(17, 34, 51));
    for (int y = 1; y < surface.h - 1; y++)
        for (int x = 1; x < surface.w - 1; x++)
            ASSERT_EQ(MakeColor(17, 34, 51), surface.At(x, y)) << x << "," << y;
}

TEST(DrawSwatch, UnselectedFieldHasASunkenEdgeAndTheColourUpToIt)
{
    for (BOOL gradient : {FALSE, TRUE}) {
        Surface surface(20, 12, 0);
        surface.Draw(gradient, FALSE, MakeColor(200, 100, 50), MakeColor(200, 100, 50));
        for (int x = 0; x < surface.w - 1; x++)
            EXPECT_EQ(System(COLOR_BTNSHADOW), surface.At(x, 0)) << "top " << x;
        for (int y = 0; y < surface.h - 1; y++)
            EXPECT_EQ(System(COLOR_BTNSHADOW), surface.At(0, y)) << "left " << y;
        for (int x = 0; x < surface.w; x++)
            EXPECT_EQ(System(COLOR_BTNHIGHLIGHT), surface.At(x, surface.h - 1)) << "bottom " << x;
        for (int y = 1; y < surface.h; y++)
            EXPECT_EQ(System(COLOR_BTNHIGHLIGHT), surface.At(surface.w - 1, y)) << "right " << y;
        for (int y = 1; y < surface.h - 1; y++)
            for (int x = 1; x < surface.w - 1; x++)
                ASSERT_EQ(MakeColor(200, 100, 50), surface.At(x, y)) << x << "," << y;
    }
}

TEST(DrawSwatch, SelectedFieldHasTwoHighlightRingsAndAHighlightTextRing)
{
    const COLORREF color = MakeColor(1, 2, 3);
    for (BOOL gradient : {FALSE, TRUE}) {
        Surface surface(16, 14, 0xFFFFFF);
        surface.Draw(gradient, TRUE, color, color);
        for (int y = 0; y < surface.h; y++)
            for (int x = 0; x < surface.w; x++) {
                int ring = std::min(std::min(x, y), std::min(surface.w - 1 - x, surface.h - 1 - y));
                COLORREF expected = ring < 2 ? System(COLOR_HIGHLIGHT) : ring == 2 ? System(COLOR_HIGHLIGHTTEXT) : color;
                ASSERT_EQ(expected, surface.At(x, y)) << "gradient " << gradient << " at " << x << "," << y;
            }
    }
}

TEST(DrawSwatch, EmptyRectanglesDrawNothing)
{
    Surface surface(8, 8, 0x00ABCDEF);
    RECT empty[] = {{2, 2, 2, 6}, {2, 2, 6, 2}, {6, 6, 2, 2}};
    for (const RECT& rect : empty)
        for (BOOL gradient : {FALSE, TRUE})
            DrawSwatch(surface.dc, &rect, gradient, TRUE, 0, 0xFFFFFF);
    for (int i = 0; i < surface.w * surface.h; i++)
        ASSERT_EQ(0x00ABCDEFu, surface.bits[i]) << i;
}

TEST(DrawSwatch, DrawsAtTheRectangleAndNowhereElse)
{
    Surface surface(30, 20, 0x00ABCDEF);
    RECT rect = {5, 4, 25, 14};
    DrawSwatch(surface.dc, &rect, FALSE, FALSE, MakeColor(9, 9, 9), 0);
    for (int y = 0; y < surface.h; y++)
        for (int x = 0; x < surface.w; x++) {
            bool inside = x >= 5 && x < 25 && y >= 4 && y < 14;
            if (!inside) {
                ASSERT_EQ(0x00ABCDEFu, surface.Raw(x, y)) << x << "," << y;
            } else if (x > 5 && x < 24 && y > 4 && y < 13) {
                ASSERT_EQ(MakeColor(9, 9, 9), surface.At(x, y)) << x << "," << y;
            }
        }
}

// Every object made for a drawing is given back: far more drawings than the process has GDI
// handles still leave the last one drawn in full.
TEST(DrawSwatch, ReleasesEveryObjectItMakes)
{
    Surface surface(12, 10, 0);
    Surface picture(4, 4, 0x00FF00FF);
    SelectObject(picture.dc, picture.old);
    for (int i = 0; i < 70000; i++) {
        surface.Draw(i & 1, (i >> 1) & 1, 0x123456, 0x654321);
        DrawTransparentBitmap(surface.dc, 3, 3, picture.bitmap, TransparentKey);
    }
    surface.Draw(FALSE, TRUE, MakeColor(7, 8, 9), 0);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT) & 0xFFFFFF, surface.At(0, 0));
    EXPECT_EQ(MakeColor(7, 8, 9), surface.At(5, 5));
    HBITMAP fresh = CreateCompatibleBitmap(surface.dc, 4, 4);
    EXPECT_NE(nullptr, fresh);
    DeleteObject(fresh);
    SelectObject(picture.dc, picture.bitmap);
}

TEST(DrawTransparentBitmap, KeyPixelsLeaveTheTargetAndTheRestIsCopied)
{
    // A 4 x 2 picture: key, white, black, grey / red, key, key, blue.
    const COLORREF pictureColors[8] = {TransparentKey, 0xFFFFFF, 0x000000, 0x808080,
                                       0x0000FF,       TransparentKey, TransparentKey, 0xFF0000};
    Surface picture(4, 2, 0);
    for (int i = 0; i < 8; i++) {
        COLORREF c = pictureColors[i];
        picture.bits[i] = (RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c);
    }
    // Deselect it, as the caller's resource bitmap would be.
    SelectObject(picture.dc, picture.old);

    Surface target(8, 6, 0x00336699);
    DrawTransparentBitmap(target.dc, 2, 3, picture.bitmap, TransparentKey);
    for (int y = 0; y < target.h; y++)
        for (int x = 0; x < target.w; x++) {
            bool onPicture = x >= 2 && x < 6 && y >= 3 && y < 5;
            COLORREF pictureColor = onPicture ? pictureColors[(y - 3) * 4 + (x - 2)] : TransparentKey;
            COLORREF expected = pictureColor == TransparentKey ? 0x996633 : pictureColor;
            EXPECT_EQ(expected, target.At(x, y)) << x << "," << y;
        }
    // The picture's own key pixels are white now; the others are as they were.
    for (int i = 0; i < 8; i++) {
        COLORREF expected = pictureColors[i] == TransparentKey ? 0xFFFFFF : pictureColors[i];
        EXPECT_EQ(expected, picture.At(i % 4, i / 4)) << i;
    }
    // Still the caller's: it can be selected and drawn from again.
    EXPECT_NE(nullptr, SelectObject(picture.dc, picture.bitmap));
}
