/*
 * Tests the clipping helpers, which work on plain numbers, and the drawing helpers, which draw on
 * off-screen 16-bit surfaces from the platform's DirectDraw layer. The fixture fills each new
 * surface with one background value and turns it into a text picture, one character per pixel, so
 * a whole frame or fill is compared as one string. Fault injection makes GetDC or Blt fail once to
 * show that errors are passed back and the pixels are left as they were. Measuring tests set a
 * primary surface as the global context, and TearDown clears that context before the surfaces are
 * released.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "core/drawing.h"
#include "core/globals.h"
#include "core/platform/direct_draw.h"
#include "core/platform/fault_injection.h"
#include "core/platform/gdi.h"

namespace {

TEST(Clipping, HitTestIncludesEdges) {
    // A point on the right or bottom edge counts as inside; one pixel beyond, or one above the
    // top, does not.
    EXPECT_TRUE(tf_glob_test_v_rect(10, 10, 20, 20, 20, 10));
    EXPECT_TRUE(tf_glob_test_v_rect(10, 10, 20, 20, 10, 20));
    EXPECT_FALSE(tf_glob_test_v_rect(10, 10, 20, 20, 21, 10));
    EXPECT_FALSE(tf_glob_test_v_rect(10, 10, 20, 20, 15, 9));
}

TEST(Clipping, RectToScreen) {
    // Each side beyond the screen is clamped, left and top to 1, right to 801 and bottom to 601,
    // while a rectangle already inside is left unchanged.
    RECT r = {-5, -5, 900, 700};
    tf_glob_Orez_Rect2Screen(&r);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.right, 801);
    EXPECT_EQ(r.bottom, 601);
    RECT inside = {10, 20, 30, 40};
    tf_glob_Orez_Rect2Screen(&inside);
    EXPECT_EQ(inside.left, 10);
    EXPECT_EQ(inside.bottom, 40);
}

TEST(Clipping, CopyToBox) {
    struct Case {
        int x, y;
        RECT src;
        bool visible;
        int outX, outY;
        RECT outSrc;
    };
    // Box: columns 1 .. 799, rows 1 .. 599.
    const Case cases[] = {
        {-9, 50, {21, 11, 60, 30}, true, 1, 50, {31, 11, 60, 30}},     // cut on the left
        {790, 50, {21, 11, 60, 30}, true, 790, 50, {21, 11, 30, 30}},  // cut on the right
        {100, -5, {0, 0, 20, 20}, true, 100, 1, {0, 6, 20, 20}},       // cut at the top
        {100, 590, {0, 0, 20, 20}, true, 100, 590, {0, 0, 20, 9}},     // cut at the bottom
        {-10, -10, {0, 0, 900, 700}, true, 1, 1, {11, 11, 809, 609}},  // larger than the box
        {300, 300, {5, 5, 25, 25}, true, 300, 300, {5, 5, 25, 25}},    // wholly inside
        {-30, 50, {0, 0, 20, 20}, false, -30, 50, {0, 0, 20, 20}},     // left of the box
        {800, 50, {0, 0, 20, 20}, false, 800, 50, {0, 0, 20, 20}},
        {50, -30, {0, 0, 20, 20}, false, 50, -30, {0, 0, 20, 20}},
        {50, 600, {0, 0, 20, 20}, false, 50, 600, {0, 0, 20, 20}},
    };
    // Traced: x = -9 lies 10 columns left of 1, so x becomes 1 and src.left becomes 21 + 10 = 31.
    // At x = 790 a 39-column source keeps only 9 columns, up to src.right 30, so column 798 is the
    // last drawn. y = 590 likewise keeps 9 rows. A source ending before the box, or starting at
    // 800 or 600, returns false and leaves every output untouched.
    for (const Case& k : cases) {
        int x = k.x, y = k.y;
        RECT src = k.src;
        EXPECT_EQ(tf_glob_OREZ_Rect2LPHD(1, 799, 1, 599, &x, &y, &src), k.visible) << k.x << "," << k.y;
        EXPECT_EQ(x, k.outX);
        EXPECT_EQ(y, k.outY);
        EXPECT_EQ(src.left, k.outSrc.left) << k.x << "," << k.y;
        EXPECT_EQ(src.top, k.outSrc.top) << k.x << "," << k.y;
        EXPECT_EQ(src.right, k.outSrc.right) << k.x << "," << k.y;
        EXPECT_EQ(src.bottom, k.outSrc.bottom) << k.x << "," << k.y;
    }
}

// An off-screen surface filled with a background value, and its pixels as a picture.
class DrawingTest : public ::testing::Test {
protected:
    // A raw 16-bit value compared directly with pixels; any pixel still holding it shows as '.'.
    static constexpr WORD kBackground = 0x0841;

    void SetUp() override {
        // Clears any fault left pending by an earlier test, which would otherwise hit this test's
        // first surface call.
        Fault_Reset();
        ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    }
    void TearDown() override {
        Fault_Reset();
        // The global context may still point at one of this test's surfaces, so it is cleared
        // before they are released.
        tf_SET_CONTEXT(nullptr, nullptr, nullptr);
        for (auto* s : surfaces)
            s->Release();
        if (dd)
            dd->Release();
    }

    // A failed creation is recorded and returns null, which callers stop on with ASSERT_TRUE. Each
    // surface is kept so that TearDown can release it.
    IDirectDrawSurface* Surface(int width, int height) {
        DDSURFACEDESC desc = {};
        desc.dwSize = sizeof desc;
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
        desc.dwWidth = DWORD(width);
        desc.dwHeight = DWORD(height);
        IDirectDrawSurface* s = nullptr;
        EXPECT_EQ(dd->CreateSurface(&desc, &s, nullptr), DD_OK);
        if (!s)
            return nullptr;
        surfaces.push_back(s);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                Pixel(s, x, y) = kBackground;
        return s;
    }

    // pitch counts bytes per row, so pitch / 2 is the number of 16-bit pixels per row; with a
    // pitch of 20, pixel (2, 3) is element 3 * 10 + 2 = 32.
    static WORD& Pixel(IDirectDrawSurface* s, int x, int y) { return s->pixels[size_t(y) * size_t(s->pitch / 2) + size_t(x)]; }

    // One character per pixel: '.' background, then the first legend entry whose colour matches, '?' else.
    static std::string Picture(IDirectDrawSurface* s, const std::vector<std::pair<char, COLORREF>>& legend) {
        std::string out;
        for (int y = 0; y < s->height; y++) {
            for (int x = 0; x < s->width; x++) {
                const WORD p = Pixel(s, x, y);
                // The background is tested first, so a legend colour equal to it would never show;
                // among legend entries the first match wins, because c only changes while it is
                // still '?'.
                char c = p == kBackground ? '.' : '?';
                for (const auto& [letter, colour] : legend)
                    if (c == '?' && p == Rgb565FromColorref(colour))
                        c = letter;
                out += c;
            }
            out += '\n';
        }
        return out;
    }

    // Draws with draw() on the surface's context, between GetDC and ReleaseDC.
    template <class F>
    void WithDC(IDirectDrawSurface* s, F draw) {
        HDC dc = nullptr;
        // A failed ASSERT returns from WithDC only, so draw and ReleaseDC are skipped while the
        // test itself goes on.
        ASSERT_EQ(s->GetDC(&dc), DD_OK);
        draw(dc);
        s->ReleaseDC(dc);
    }

    const std::vector<std::pair<char, COLORREF>> kFrameColours = {
        {'W', RGB(255, 255, 255)}, {'K', RGB(0, 0, 0)}, {'S', 0x505050}, {'F', 0xE8A200}, {'D', 0xD8D8D8}};

    IDirectDraw* dd = nullptr;
    std::vector<IDirectDrawSurface*> surfaces;
};

TEST_F(DrawingTest, LevelFrames) {
    // Right and bottom are exclusive, so the frame covers columns 1 to 8 and rows 1 to 6 of the 10
    // by 8 surface.
    const RECT r = {1, 1, 9, 7};
    struct Case {
        int mode;
        bool fill;
        const char* picture;
    };
    // Mode 1 draws W on the outer top and left, K on the outer bottom and right, and S one pixel
    // in at bottom and right. Mode 2 puts S outside and K inside at top and left, with W at bottom
    // and right. Mode 3 draws nothing. The fill variant paints the inside D in mode 1 and paints
    // the whole rectangle D, with no frame, in mode 0.
    const Case cases[] = {
        {1, false,
         "..........\n"
         ".WWWWWWWK.\n"
         ".W.....SK.\n"
         ".W.....SK.\n"
         ".W.....SK.\n"
         ".WSSSSSSK.\n"
         ".KKKKKKKK.\n"
         "..........\n"},
        {2, false,
         "..........\n"
         ".SSSSSSSW.\n"
         ".SKKKKKKW.\n"
         ".SK.....W.\n"
         ".SK.....W.\n"
         ".SK.....W.\n"
         ".SWWWWWWW.\n"
         "..........\n"},
        {3, false,
         "..........\n..........\n..........\n..........\n"
         "..........\n..........\n..........\n..........\n"},
        {1, true,
         "..........\n"
         ".WWWWWWWK.\n"
         ".WDDDDDSK.\n"
         ".WDDDDDSK.\n"
         ".WDDDDDSK.\n"
         ".WSSSSSSK.\n"
         ".KKKKKKKK.\n"
         "..........\n"},
        {0, true,
         "..........\n"
         ".DDDDDDDD.\n"
         ".DDDDDDDD.\n"
         ".DDDDDDDD.\n"
         ".DDDDDDDD.\n"
         ".DDDDDDDD.\n"
         ".DDDDDDDD.\n"
         "..........\n"},
    };
    for (const Case& k : cases) {
        IDirectDrawSurface* s = Surface(10, 8);
        ASSERT_TRUE(s);
        WithDC(s, [&](HDC dc) {
            if (k.fill)
                tf_glob_Level_efekt2_fill(dc, &r, k.mode);
            else
                tf_glob_Level_efekt(dc, &r, k.mode);
        });
        EXPECT_EQ(Picture(s, kFrameColours), k.picture) << "mode " << k.mode << (k.fill ? " filled" : "");
    }
}

TEST_F(DrawingTest, FrameOutlineByMode) {
    const RECT r = {1, 1, 7, 5};
    // Each mode with the letter its outline maps to; mode 4 draws with the black pen selected just
    // before the call.
    const std::pair<int, char> cases[] = {{0, 'W'}, {1, 'F'}, {4, 'K'}};
    for (const auto& [mode, letter] : cases) {
        IDirectDrawSurface* s = Surface(8, 6);
        ASSERT_TRUE(s);
        WithDC(s, [&](HDC dc) {
            SelectObject(dc, GetStockObject(WHITE_BRUSH));  // replaced by the null brush
            SelectObject(dc, GetStockObject(BLACK_PEN));    // kept by modes other than 0 and 1
            tf_glob_Ramik(dc, &r, mode);
        });
        std::string expected = "........\n.LLLLLL.\n.L....L.\n.L....L.\n.LLLLLL.\n........\n";
        for (char& c : expected)
            if (c == 'L')
                c = letter;
        EXPECT_EQ(Picture(s, kFrameColours), expected) << "mode " << mode;
    }
}

TEST_F(DrawingTest, TextKeepsTheCallersTextColour) {
    const COLORREF red = RGB(255, 0, 0);
    // Variant 0 draws without a font, variant 1 with a font at a point, and variant 2 inside a
    // rectangle with DT_CENTER.
    for (int variant = 0; variant < 3; variant++) {
        IDirectDrawSurface* s = Surface(80, 30);
        ASSERT_TRUE(s);
        HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        WithDC(s, [&](HDC dc) {
            // The caller's text colour and opaque mode; the helpers must draw red regardless and
            // leave the colour as it was.
            SetTextColor(dc, RGB(1, 2, 3));
            SetBkMode(dc, OPAQUE);
            RECT r = {2, 2, 78, 28};
            if (variant == 0)
                tf_glob_Text(dc, 2, 2, red, "Hmla");
            else if (variant == 1)
                tf_glob_Text_font(dc, 2, 2, red, font, "Hmla");
            else
                tf_glob_Text_draw_font(dc, &r, DT_CENTER, red, font, "Hmla");
            EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3)) << variant;
        });
        // Drawn in the colour asked, on a transparent background.
        const std::string picture = Picture(s, {{'R', red}});
        EXPECT_NE(picture.find('R'), std::string::npos) << variant;
        // More than half of the 2400 pixels must stay background.
        EXPECT_GT(std::count(picture.begin(), picture.end(), '.'), 80 * 30 / 2) << variant;
        DeleteObject(font);
    }
}

TEST_F(DrawingTest, TextOnSurfaceReportsGetDC) {
    IDirectDrawSurface* s = Surface(60, 20);
    ASSERT_TRUE(s);
    // Only the next GetDC fails; tf_glob_Text_srf returns that error unchanged and no pixel leaves
    // the background.
    Fault_Inject(FAULT_GETDC, 1, DDERR_SURFACELOST);
    EXPECT_EQ(tf_glob_Text_srf(s, 1, 1, RGB(255, 255, 255), "Nic"), DDERR_SURFACELOST);
    EXPECT_EQ(Picture(s, {}).find('?'), std::string::npos);
    EXPECT_EQ(tf_glob_Text_srf(s, 1, 1, RGB(255, 255, 255), "Text"), DD_OK);
    EXPECT_NE(Picture(s, {{'W', RGB(255, 255, 255)}}).find('W'), std::string::npos);
    EXPECT_EQ(s->dc, nullptr);  // released
}

TEST_F(DrawingTest, MeasuringFallsBackWithoutAPrimary) {
    int w = 0, h = 0;
    // With no primary surface set, the size falls back to 100 by 20.
    tf_SET_CONTEXT(nullptr, nullptr, nullptr);
    tf_glob_ZISTI_ROZMER_TEXTU("akakolvek text", nullptr, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 20);

    IDirectDrawSurface* primary = Surface(100, 100);
    tf_SET_CONTEXT(dd, primary, nullptr);
    // With a primary set but its GetDC failing once, the same 100 by 20 comes back.
    Fault_Inject(FAULT_GETDC, 1, DDERR_SURFACELOST);
    w = h = 0;
    tf_glob_ZISTI_ROZMER_TEXTU("", nullptr, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 20);
}

TEST_F(DrawingTest, MeasuringOnThePrimary) {
    IDirectDrawSurface* primary = Surface(100, 100);
    tf_SET_CONTEXT(dd, primary, nullptr);
    int oneW, oneH, fourW, fourH, twoLinesW, twoLinesH, bigW, bigH;
    tf_glob_ZISTI_ROZMER_TEXTU("M", nullptr, &oneW, &oneH);
    tf_glob_ZISTI_ROZMER_TEXTU("MMMM", nullptr, &fourW, &fourH);
    tf_glob_ZISTI_ROZMER_TEXTU("MMMM\nM", nullptr, &twoLinesW, &twoLinesH);
    HFONT big = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    tf_glob_ZISTI_ROZMER_TEXTU("M", big, &bigW, &bigH);
    DeleteObject(big);

    EXPECT_GT(oneW, 1);
    EXPECT_GT(oneH, 8);
    EXPECT_LT(oneH, 30);
    EXPECT_EQ(fourH, oneH);
    EXPECT_NEAR(fourW - 1, 4 * (oneW - 1), 3);  // the +1 is added once; advances may round
    // Two lines measure as wide as the widest line, MMMM, and as tall as twice one line.
    EXPECT_EQ(twoLinesW, fourW);
    EXPECT_EQ(twoLinesH, 2 * oneH);
    EXPECT_GT(bigH, 2 * oneH);
    EXPECT_GT(bigW, oneW);
}

TEST_F(DrawingTest, ClearFillsWithTheRawValue) {
    IDirectDrawSurface* s = Surface(7, 3);
    ASSERT_TRUE(s);
    // The value is written as the raw pixel rather than converted from a COLORREF, so each pixel
    // reads back 0xF81F.
    EXPECT_EQ(DDSURFACE_ZMAZ(s, 0xF81F), DD_OK);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 7; x++)
            EXPECT_EQ(Pixel(s, x, y), 0xF81F);
    // A failing Blt is returned and leaves the earlier fill in place; a null surface gives E_FAIL.
    Fault_Inject(FAULT_BLT, 1, DDERR_SURFACELOST);
    EXPECT_EQ(DDSURFACE_ZMAZ(s, 0x0000), DDERR_SURFACELOST);
    EXPECT_EQ(Pixel(s, 3, 1), 0xF81F);
    EXPECT_EQ(DDSURFACE_ZMAZ(nullptr, 0), E_FAIL);
}

TEST_F(DrawingTest, MenuBrushesKeepTheirColours) {
    // tf_glob_GDI hands out one shared object, so two calls give the same address.
    const tf_TGLOB_GDI& tools = tf_glob_GDI();
    EXPECT_EQ(&tools, &tf_glob_GDI());
    IDirectDrawSurface* s = Surface(3, 1);
    ASSERT_TRUE(s);
    WithDC(s, [&](HDC dc) {
        const HBRUSH brushes[] = {tools.blueBrush, tools.redBrush, tools.yellowBrush};
        for (int i = 0; i < 3; i++) {
            const RECT r = {i, 0, i + 1, 1};
            FillRect(dc, &r, brushes[i]);
        }
    });
    EXPECT_EQ(Picture(s, {{'B', 0xFF3C3C}, {'R', 0x3C3CFF}, {'Y', 0x3CFFFF}}), "BRY\n");
}

}  // namespace
