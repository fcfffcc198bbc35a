// Device contexts: pixels through 5-6-5, objects and their selection, memory contexts
// with bitmaps, stretch copies between surfaces and bitmaps, and the context's state.
#include <climits>

#include "draw_fixture.h"

namespace {

using ContextTest = DrawTest;

struct PixelCase {
    // asked is the colour passed in, raw the 5-6-5 value stored, and readBack the colour that
    // stored value reads as.
    COLORREF asked;
    WORD raw;
    COLORREF readBack;
};

TEST_F(ContextTest, PixelsGoThroughFiveSixFive) {
    IDirectDrawSurface* s = NewTestSurface(4, 3, 0);
    HDC dc = nullptr;
    ASSERT_EQ(s->GetDC(&dc), DD_OK);
    const PixelCase cases[] = {
        {RGB(255, 255, 255), 0xFFFF, RGB(255, 255, 255)},
        {RGB(0, 0, 0), 0x0000, RGB(0, 0, 0)},
        {RGB(255, 0, 0), 0xF800, RGB(255, 0, 0)},
        {RGB(0, 255, 0), 0x07E0, RGB(0, 255, 0)},
        {RGB(0, 0, 255), 0x001F, RGB(0, 0, 255)},
        {RGB(200, 100, 0), 0xCB20, RGB(206, 101, 0)},
    };
    for (const PixelCase& c : cases) {
        // SetPixel answers the colour actually stored, not the one asked for.
        EXPECT_EQ(SetPixel(dc, 2, 1, c.asked), c.readBack);
        EXPECT_EQ(PixelAt(s, 2, 1), c.raw);
        EXPECT_EQ(GetPixel(dc, 2, 1), c.readBack);
    }
    // Off the drawable area: nothing is read or written.
    std::vector<WORD> before = Snapshot(s);
    // Each point lies one step past a different edge of the 4 x 3 surface; INT_MIN and INT_MAX
    // probe overflow in the bounds check.
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(GetPixel(dc, x, y), CLR_INVALID);
        EXPECT_EQ(SetPixel(dc, x, y, RGB(1, 2, 3)), (COLORREF)-1);
    }
    EXPECT_EQ(Snapshot(s), before);
    s->ReleaseDC(dc);
    s->Release();
}

TEST_F(ContextTest, ASurfaceHandsOutOneContextAtATime) {
    IDirectDrawSurface* s = NewTestSurface(2, 2, 0);
    HDC first = nullptr, second = nullptr;
    ASSERT_EQ(s->GetDC(&first), DD_OK);
    // A second GetDC fails while the first context is still out.
    EXPECT_TRUE(FAILED(s->GetDC(&second)));
    HDC memory = CreateCompatibleDC(nullptr);
    // ReleaseDC refuses a context the surface did not hand out.
    EXPECT_TRUE(FAILED(s->ReleaseDC(memory)));
    EXPECT_FALSE(DeleteDC(first));  // a surface's context goes back through ReleaseDC
    EXPECT_EQ(s->ReleaseDC(first), DD_OK);
    ASSERT_EQ(s->GetDC(&second), DD_OK);
    EXPECT_EQ(s->ReleaseDC(second), DD_OK);
    DeleteDC(memory);
    s->Release();
}

TEST_F(ContextTest, SelectObjectReturnsThePreviousOfItsKind) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    // A new memory context starts with the black stock pen and the white stock brush selected.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), pen);
    EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
    EXPECT_EQ(GetStockObject(9999), nullptr);

    // Objects still selected somewhere are not deleted; stock objects never are.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_PEN)));
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(((GdiPen*)GetStockObject(WHITE_PEN))->colour, RGB(255, 255, 255));
    EXPECT_FALSE(DeleteObject(nullptr));
    DeleteDC(dc);
}

TEST_F(ContextTest, MemoryContextStartsWithAOnePixelBitmap) {
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(a, 3, 2);
    ASSERT_NE(bitmap, nullptr);
    // The first bitmap selected displaces the 1 x 1 bitmap every memory context starts with.
    HGDIOBJ initial = SelectObject(a, bitmap);
    BITMAP info = {};
    ASSERT_EQ(GetObjectA(initial, sizeof info, &info), (int)sizeof info);
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), (int)sizeof info);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    // The bitmap is 32 bits per pixel even though the context it was made for was created from
    // nullptr.
    EXPECT_EQ(info.bmBitsPixel, 32);
    EXPECT_EQ(GetObjectA(bitmap, 4, &info), 0);

    // A bitmap lives in one context at a time and is not deleted while selected.
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));
    // Deleting a frees the bitmap selected in it, so b can now take it and answers its own initial
    // bitmap.
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_NE(SelectObject(b, bitmap), nullptr);
    EXPECT_EQ(SelectObject(b, initial), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(b));
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
    // A zero width is refused, and so is a height of 1 << 20.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 5, 1 << 20), nullptr);
}

TEST_F(ContextTest, StretchBltCopiesBetweenBitmapsAndSurfaces) {
    const COLORREF a = RGB(255, 0, 0), b = RGB(0, 255, 0), c = RGB(0, 0, 255), d = RGB(255, 255, 255);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 2, 2);
    HGDIOBJ initial = SelectObject(memory, bitmap);
    SetPixel(memory, 0, 0, a);
    SetPixel(memory, 1, 0, b);
    SetPixel(memory, 0, 1, c);
    SetPixel(memory, 1, 1, d);
    EXPECT_EQ(GetPixel(memory, 1, 0), b);

    IDirectDrawSurface* s = NewTestSurface(4, 4, 0x0001);
    HDC dc = nullptr;
    ASSERT_EQ(s->GetDC(&dc), DD_OK);
    // Doubling both ways turns each bitmap pixel into a 2 x 2 block, converted to 5-6-5 as it
    // lands.
    ASSERT_TRUE(StretchBlt(dc, 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(Snapshot(s), (std::vector<WORD>{0xF800, 0xF800, 0x07E0, 0x07E0,
                                               0xF800, 0xF800, 0x07E0, 0x07E0,
                                               0x001F, 0x001F, 0xFFFF, 0xFFFF,
                                               0x001F, 0x001F, 0xFFFF, 0xFFFF}));
    // Back from the surface into a bitmap, 16 bits to 32.
    HDC other = CreateCompatibleDC(nullptr);
    HBITMAP copy = CreateCompatibleBitmap(other, 4, 4);
    HGDIOBJ otherInitial = SelectObject(other, copy);
    ASSERT_TRUE(BitBlt(other, 0, 0, 4, 4, dc, 0, 0, SRCCOPY));
    // Pure channels (0 or 255) survive the 5-6-5 round trip exactly, so the 32-bit copy reads back
    // the original colours.
    EXPECT_EQ(GetPixel(other, 3, 3), d);
    EXPECT_EQ(GetPixel(other, 0, 3), c);

    // Clipped at the destination, and pixels whose source lies off the bitmap left alone.
    DDBLTFX fill = {};
    s->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fill);
    // The 4 x 4 destination at (2, 2) runs past the surface; only its top-left 2 x 2, all from
    // bitmap pixel (0, 0), is written.
    ASSERT_TRUE(StretchBlt(dc, 2, 2, 4, 4, memory, 0, 0, 2, 2, SRCCOPY));
    // At a scale of 2, destination x -1 and 0 come from bitmap column 1 (green), and x 1 and 2
    // from column 2. Column 2 lies off the 2-wide bitmap, so they are left alone, and x -1 is
    // clipped. Only pixel (0, 0) changes.
    ASSERT_TRUE(StretchBlt(dc, -1, 0, 4, 1, memory, 1, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(Snapshot(s), (std::vector<WORD>{0x07E0, 0, 0, 0,
                                               0, 0, 0, 0,
                                               0, 0, 0xF800, 0xF800,
                                               0, 0, 0xF800, 0xF800}));
    EXPECT_FALSE(StretchBlt(dc, 0, 0, 4, 4, memory, 0, 0, 2, 2, 0));
    // A raster operation of 0, or a negative destination width, makes StretchBlt fail.
    EXPECT_FALSE(StretchBlt(dc, 0, 0, -4, 4, memory, 0, 0, 2, 2, SRCCOPY));

    s->ReleaseDC(dc);
    s->Release();
    SelectObject(other, otherInitial);
    SelectObject(memory, initial);
    DeleteObject(copy);
    DeleteObject(bitmap);
    DeleteDC(other);
    DeleteDC(memory);
}

TEST_F(ContextTest, TextStateCallsAnswerThePreviousValue) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // An unknown mode answers 0 and leaves the mode at TRANSPARENT, as the next line checks.
    EXPECT_EQ(SetBkMode(dc, 77), 0);
    EXPECT_EQ(dc->bkMode, TRANSPARENT);
    // Defaults are black text on a white background.
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, RGB(9, 9, 9)), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(nullptr), CLR_INVALID);
    DeleteDC(dc);
}

TEST_F(ContextTest, BlendAndSpanHelpersStayOnTheTarget) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 1);
    HGDIOBJ initial = SelectObject(dc, bitmap);
    GdiTarget t = dc->Target();
    ASSERT_EQ(t.bitsPerPixel, 32);
    // The span's end is exclusive and clipped to the bitmap: -10 to 2 fills pixels 0 and 1 only, 3
    // to 100 fills pixel 3 only, and pixel 2 stays black.
    Gdi_FillSpan(t, -10, 2, 0, RGB(10, 20, 30));
    Gdi_FillSpan(t, 3, 100, 0, RGB(40, 50, 60));
    Gdi_FillSpan(t, 0, 4, 1, RGB(1, 1, 1));  // row off the bitmap
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3, 0), RGB(40, 50, 60));
    Gdi_BlendPixel(t, 2, 0, RGB(255, 255, 255), 0);
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 0, 0));
    // 255 * 128 / 255 = 128 over black gives 128 in each channel.
    Gdi_BlendPixel(t, 2, 0, RGB(255, 255, 255), 128);
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(128, 128, 128));
    Gdi_BlendPixel(t, 2, 0, RGB(255, 0, 0), 255);
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 0, 0));
    Gdi_BlendPixel(t, 4, 0, RGB(255, 0, 0), 255);  // off the bitmap: nothing happens
    SelectObject(dc, initial);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// A glyph row over both kinds of target: clipped left and right, the row past the
// target's width (the guard column) and the next row left alone, zero coverage skipped,
// full coverage written as is, the rest mixed per channel.
TEST_F(ContextTest, BlendSpanClipsAndMixesARow) {
    const uint8_t coverage[] = {200, 0, 255, 128, 51, 77, 99};
    const COLORREF under = RGB(100, 50, 0);
    const COLORREF expected[] = {under, RGB(255, 255, 255), RGB(178, 153, 128), RGB(131, 91, 51)};

    uint32_t xrgb[2][5];  // 4 pixels wide, a guard column, two rows
    const uint32_t underXrgb = 0x00643200;
    for (auto& row : xrgb)
        for (uint32_t& p : row) p = underXrgb;
    // The pitch is a whole row of five values, so the fifth column is memory the blend must not
    // touch.
    const GdiTarget t32 = {(uint8_t*)xrgb, 4, 2, (int)sizeof xrgb[0], 32};
    // Starting at x -1, coverage[0] is clipped. Pixel 0 gets 0 and is skipped, and pixel 1 gets
    // 255 and becomes white. Pixel 2 at 128 gives 100 + 155 * 128 / 255, about 178 for red. Pixel
    // 3 at 51 gives 100 + 155 * 51 / 255 = 131. The last two coverages fall past the width.
    Gdi_BlendSpan(t32, -1, 0, RGB(255, 255, 255), coverage, 7);
    // Rows -1 and 2 are off the two-row target, and x 4 and INT_MIN leave no pixel inside, so
    // these four calls change nothing.
    Gdi_BlendSpan(t32, 0, -1, RGB(255, 255, 255), coverage, 7);
    Gdi_BlendSpan(t32, 0, 2, RGB(255, 255, 255), coverage, 7);
    Gdi_BlendSpan(t32, 4, 0, RGB(255, 255, 255), coverage, 7);
    Gdi_BlendSpan(t32, INT_MIN, 0, RGB(255, 255, 255), coverage, 7);
    for (int x = 0; x < 4; x++) EXPECT_EQ(Gdi_GetPixel(t32, x, 0), expected[x]) << x;
    EXPECT_EQ(xrgb[0][4], underXrgb);
    for (uint32_t p : xrgb[1]) EXPECT_EQ(p, underXrgb);

    WORD rgb565[2][5];
    const WORD black = 0;
    for (auto& row : rgb565)
        for (WORD& p : row) p = black;
    const GdiTarget t16 = {(uint8_t*)rgb565, 4, 2, (int)sizeof rgb565[0], 16};
    // Pixel 1 takes coverage 200: red 255 * 200 / 255 = 200 and blue 200 * 200 / 255, about 157.
    // Pixel 2 takes 0 and stays black, and pixel 3 takes 255, the colour as is. Coverage 128 would
    // fall on the guard column and is not written.
    Gdi_BlendSpan(t16, 1, 0, RGB(255, 0, 200), coverage, 7);
    // Starting at INT_MAX, the span must not wrap round into the row.
    Gdi_BlendSpan(t16, INT_MAX, 0, RGB(255, 0, 200), coverage, 7);
    EXPECT_EQ(rgb565[0][0], black);
    EXPECT_EQ(rgb565[0][1], Rgb565FromColorref(RGB(200, 0, 157)));
    EXPECT_EQ(rgb565[0][2], black);
    EXPECT_EQ(rgb565[0][3], Rgb565FromColorref(RGB(255, 0, 200)));
    EXPECT_EQ(rgb565[0][4], black);
    for (WORD p : rgb565[1]) EXPECT_EQ(p, black);
}

}  // namespace
