// Blits: colour-keyed fast copies, stretched, mirrored and blended copies, colour fills,
// and rectangles that must be refused before any pixel moves.
#include <climits>

#include "draw_fixture.h"

namespace {

using BlitTest = DrawTest;

const WORD kKey = 0xF81F;   // magenta, the sheets' usual transparent colour
const WORD kBack = 0x0001;  // destination background

// A surface whose pixels are given row by row.
IDirectDrawSurface* SurfaceOf(int width, const std::vector<WORD>& pixels) {
    // Integer division gives the row count, so the pixel list should hold whole rows: 6 pixels at
    // width 3 give a 3 x 2 surface, and a trailing partial row would be dropped.
    int height = (int)pixels.size() / width;
    IDirectDrawSurface* s = NewTestSurface(width, height, 0);
    // Each pixel is written through SetPixelRaw, which locks and unlocks the surface once per
    // pixel. That is cheap enough for the handful of pixels these sheets hold.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) SetPixelRaw(s, x, y, pixels[(size_t)y * width + x]);
    return s;
}

std::vector<WORD> RowOf(IDirectDrawSurface* s, int y) {
    // Snapshot packs the rows without pitch, so row y starts at y * width: at width 5, row 2 is
    // elements 10 to 14.
    std::vector<WORD> all = Snapshot(s);
    return std::vector<WORD>(all.begin() + (long)y * s->width, all.begin() + (long)(y + 1) * s->width);
}

TEST_F(BlitTest, BltFastLeavesOutTheSourceColourKeyOnlyWhenAsked) {
    IDirectDrawSurface* src = SurfaceOf(3, {1, kKey, 2,
                                            kKey, 3, kKey});
    // Both ends of the key range are the same value, so exactly that one colour counts as
    // transparent.
    DDCOLORKEY key = {kKey, kKey};
    src->SetColorKey(DDCKEY_SRCBLT, &key);
    IDirectDrawSurface* dst = NewTestSurface(5, 3, kBack);

    // Source row 0, {1, kKey, 2}, lands on destination row 1 at columns 1 to 3; the keyed middle
    // pixel is skipped and kBack shows through.
    ASSERT_EQ(dst->BltFast(1, 1, src, nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<WORD>{kBack, kBack, kBack, kBack, kBack}));
    EXPECT_EQ(RowOf(dst, 1), (std::vector<WORD>{kBack, 1, kBack, 2, kBack}));
    // Source row 1, {kKey, 3, kKey}, leaves only the 3 at column 2.
    EXPECT_EQ(RowOf(dst, 2), (std::vector<WORD>{kBack, kBack, 3, kBack, kBack}));

    // Without the key, the keyed pixel is copied as a plain value. Columns 3 and 4 keep kBack
    // because the source is only three wide.
    ASSERT_EQ(dst->BltFast(0, 0, src, nullptr, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<WORD>{1, kKey, 2, kBack, kBack}));

    // A source rectangle at the right and bottom edges of both surfaces.
    RECT r = {1, 1, 3, 2};
    // Source columns 1 and 2 of row 1 are {3, kKey}. Placed at (3, 2), they end exactly at the
    // destination's right and bottom edges, since right and bottom are exclusive.
    ASSERT_EQ(dst->BltFast(3, 2, src, &r, DDBLTFAST_NOCOLORKEY), DD_OK);
    EXPECT_EQ(RowOf(dst, 2), (std::vector<WORD>{kBack, kBack, 3, 3, kKey}));
    src->Release();
    dst->Release();
}

// The source never had SetColorKey called on it, so the keyed flag has nothing to compare against
// and every pixel is copied.
TEST_F(BlitTest, KeyedCopyOfASourceWithoutKeyCopiesEverything) {
    IDirectDrawSurface* src = SurfaceOf(2, {kKey, 7});
    IDirectDrawSurface* dst = NewTestSurface(2, 1, kBack);
    ASSERT_EQ(dst->BltFast(0, 0, src, nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<WORD>{kKey, 7}));
    src->Release();
    dst->Release();
}

TEST_F(BlitTest, StretchedBltSamplesTheNearestSourcePixel) {
    IDirectDrawSurface* src = SurfaceOf(2, {1, 2,
                                            3, 4});
    IDirectDrawSurface* dst = NewTestSurface(4, 4, kBack);
    // Null rectangles mean whole surface to whole surface, so each pixel of the 2 x 2 source
    // becomes a 2 x 2 block.
    ASSERT_EQ(dst->Blt(nullptr, src, nullptr, 0, nullptr), DD_OK);
    EXPECT_EQ(Snapshot(dst), (std::vector<WORD>{1, 1, 2, 2,
                                                 1, 1, 2, 2,
                                                 3, 3, 4, 4,
                                                 3, 3, 4, 4}));
    // Shrinking takes the pixel under each destination pixel's centre.
    IDirectDrawSurface* wide = SurfaceOf(4, {5, 6, 7, 8});
    // Destination columns 1 and 2 of row 3 take the 4-wide source at a scale of 2. Column 1's
    // centre, 0.5 into the rectangle, maps to source 1 (value 6), and column 2's centre maps to
    // source 3 (value 8). Columns 0 and 3 keep the 3 and 4 from the first stretch.
    RECT d = {1, 3, 3, 4};
    ASSERT_EQ(dst->Blt(&d, wide, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(RowOf(dst, 3), (std::vector<WORD>{3, 6, 8, 4}));
    src->Release();
    dst->Release();
    wide->Release();
}

TEST_F(BlitTest, MirroredBltReversesRowsAndKeepsTheKey) {
    IDirectDrawSurface* src = SurfaceOf(5, {1, 2, 3, 4, 5,
                                            6, 7, 8, 9, kKey});
    DDCOLORKEY key = {kKey, kKey};
    src->SetColorKey(DDCKEY_SRCBLT, &key);
    IDirectDrawSurface* dst = NewTestSurface(5, 2, kBack);
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwDDFX = DDBLTFX_MIRRORLEFTRIGHT;

    ASSERT_EQ(dst->Blt(nullptr, src, nullptr, DDBLT_KEYSRC | DDBLT_DDFX, &fx), DD_OK);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<WORD>{5, 4, 3, 2, 1}));
    // Row 1 reversed is {kKey, 9, 8, 7, 6}, and the key still applies after mirroring, so column 0
    // keeps kBack.
    EXPECT_EQ(RowOf(dst, 1), (std::vector<WORD>{kBack, 9, 8, 7, 6}));

    // The mirrored phase draw asks for a destination one pixel narrower than the source:
    // the first column still shows the source's last and the last its first.
    IDirectDrawSurface* narrow = NewTestSurface(4, 2, kBack);
    RECT d = {0, 0, 4, 2};
    ASSERT_EQ(narrow->Blt(&d, src, nullptr, DDBLT_KEYSRC | DDBLT_DDFX, &fx), DD_OK);
    EXPECT_EQ(RowOf(narrow, 0).front(), 5);
    EXPECT_EQ(RowOf(narrow, 0).back(), 1);
    // The narrow copy's first column comes from the source's last pixel, which is keyed, so it
    // stays kBack.
    EXPECT_EQ(RowOf(narrow, 1).front(), kBack);
    EXPECT_EQ(RowOf(narrow, 1).back(), 6);
    src->Release();
    dst->Release();
    narrow->Release();
}

TEST_F(BlitTest, ConstantAlphaBlendsFromInvisibleToOpaque) {
    IDirectDrawSurface* white = NewTestSurface(2, 2, 0xFFFF);
    IDirectDrawSurface* dst = NewTestSurface(2, 2, 0);
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    // Each call copies the base fx, so the alpha of one call never carries over to the next.
    auto blend = [&](DWORD alpha) {
        DDBLTFX effects = fx;
        effects.dwAlphaSrcConst = alpha;
        // This fills with fx, not effects, and fx's fill colour is zero, which resets the
        // destination to black before each blend.
        dst->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx);  // back to black
        EXPECT_EQ(dst->Blt(nullptr, white, nullptr, DDBLT_WAIT | DDBLT_ALPHASRCCONSTOVERRIDE, &effects), DD_OK);
        return PixelAt(dst, 1, 1);
    };
    EXPECT_EQ(blend(0), 0);
    EXPECT_EQ(blend(255), 0xFFFF);
    // Half of 255 is about half of each field's maximum: 31 * 128 / 255 is about 15.6 for the
    // 5-bit red and blue, and 63 * 128 / 255 is about 31.6 for the 6-bit green. Hence the
    // tolerance of one around 16 and 32.
    WORD half = blend(128);
    EXPECT_NEAR((half >> 11) & 31, 16, 1);
    EXPECT_NEAR((half >> 5) & 63, 32, 1);
    EXPECT_NEAR(half & 31, 16, 1);
    // The override flag with no DDBLTFX to take the alpha from is refused as a parameter error,
    // not a rectangle error.
    EXPECT_EQ(dst->Blt(nullptr, white, nullptr, DDBLT_ALPHASRCCONSTOVERRIDE, nullptr), DDERR_INVALIDPARAMS);
    white->Release();
    dst->Release();
}

TEST_F(BlitTest, ColourFillWritesTheRawValueIntoTheRectangleOnly) {
    IDirectDrawSurface* s = NewTestSurface(4, 3, kBack);
    DDBLTFX fx = {};
    // A dwSize other than sizeof fx is still accepted for the fill.
    fx.dwSize = 100;
    fx.dwFillColor = 0x07E0;
    // Right and bottom are exclusive, so this covers columns 1 and 2 of row 1 only.
    RECT r = {1, 1, 3, 2};
    ASSERT_EQ(s->Blt(&r, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
    EXPECT_EQ(Snapshot(s), (std::vector<WORD>{kBack, kBack, kBack, kBack,
                                               kBack, 0x07E0, 0x07E0, kBack,
                                               kBack, kBack, kBack, kBack}));
    s->Release();
}

TEST_F(BlitTest, CopiesWithinOneSurfaceBehaveAsIfThroughACopy) {
    IDirectDrawSurface* s = SurfaceOf(6, {1, 2, 3, 4, 5, 6});
    RECT left = {0, 0, 5, 1}, right = {1, 0, 6, 1};
    // The copy shifts right within one row. A forward pixel-by-pixel copy would spread the 1
    // across the whole row; the expected row shows the source was read as it was before any write.
    ASSERT_EQ(s->BltFast(1, 0, s, &left, DDBLTFAST_NOCOLORKEY), DD_OK);
    EXPECT_EQ(RowOf(s, 0), (std::vector<WORD>{1, 1, 2, 3, 4, 5}));
    // Source columns 1 to 5, now {1, 2, 3, 4, 5}, go to columns 0 to 4; column 5 keeps its 5.
    ASSERT_EQ(s->Blt(&left, s, &right, 0, nullptr), DD_OK);
    EXPECT_EQ(RowOf(s, 0), (std::vector<WORD>{1, 2, 3, 4, 5, 5}));
    s->Release();
}

// kind picks the call. For Blt and the fill, dst is the destination rectangle. For Blt and
// BltFast, src is the source rectangle. BltFast takes x and y as DWORD, so negative positions are
// written as wrapped DWORDs.
struct BadBlit {
    const char* what;
    int kind;  // 0 Blt, 1 BltFast, 2 colour fill
    RECT dst;
    RECT src;
    DWORD x, y;
};

TEST_F(BlitTest, BadRectanglesAreRefusedWithoutTouchingEitherSurface) {
    const BadBlit cases[] = {
        {"empty source", 0, {0, 0, 4, 4}, {1, 1, 1, 3}, 0, 0},
        {"inverted source", 0, {0, 0, 4, 4}, {3, 3, 1, 1}, 0, 0},
        {"source past the right edge", 0, {0, 0, 4, 4}, {0, 0, 9, 2}, 0, 0},
        {"source left of the surface", 0, {0, 0, 4, 4}, {-1, 0, 2, 2}, 0, 0},
        {"destination past the bottom", 0, {0, 0, 4, 9}, {0, 0, 2, 2}, 0, 0},
        {"destination spanning all of int", 0, {INT_MIN, 0, INT_MAX, 1}, {0, 0, 2, 2}, 0, 0},
        {"inverted destination", 0, {4, 4, 0, 0}, {0, 0, 2, 2}, 0, 0},
        {"fast copy at a negative x", 1, {}, {0, 0, 2, 2}, (DWORD)-1, 0},
        {"fast copy at a negative y", 1, {}, {0, 0, 2, 2}, 0, (DWORD)-3},
        {"fast copy one past the right edge", 1, {}, {0, 0, 2, 2}, 7, 0},
        {"fast copy far below", 1, {}, {0, 0, 2, 2}, 0, 0x7FFFFFFF},
        {"fast copy of a huge source", 1, {}, {0, 0, INT_MAX, 1}, 0, 0},
        {"fast copy of an inverted source", 1, {}, {2, 2, 0, 0}, 0, 0},
        {"fill partly off the surface", 2, {-5, -5, 2, 2}, {}, 0, 0},
        {"empty fill", 2, {3, 3, 3, 5}, {}, 0, 0},
    };
    // Both surfaces are 8 x 8. This makes {0, 0, 9, 2} one column too wide, and a 2-wide copy at x
    // 7 one column past the edge. INT_MIN to INT_MAX, or 0x7FFFFFFF plus a height, would overflow
    // int if added naively.
    IDirectDrawSurface* src = NewTestSurface(8, 8, 0x1234);
    IDirectDrawSurface* dst = NewTestSurface(8, 8, kBack);
    std::vector<WORD> srcBefore = Snapshot(src), dstBefore = Snapshot(dst);
    DDBLTFX fx = {};
    fx.dwFillColor = 0xFFFF;
    for (const BadBlit& c : cases) {
        // The rectangles are copied because the calls take non-const RECT pointers.
        RECT d = c.dst, s = c.src;
        HRESULT hr = c.kind == 0   ? dst->Blt(&d, src, &s, 0, nullptr)
                     : c.kind == 1 ? dst->BltFast(c.x, c.y, src, &s, DDBLTFAST_NOCOLORKEY)
                                   : dst->Blt(&d, nullptr, nullptr, DDBLT_COLORFILL, &fx);
        EXPECT_EQ(hr, DDERR_INVALIDRECT) << c.what;
        // Both surfaces are compared against the snapshots taken before the loop. A pixel changed
        // by any earlier case would therefore also fail every case after it.
        EXPECT_EQ(Snapshot(dst), dstBefore) << c.what;
        EXPECT_EQ(Snapshot(src), srcBefore) << c.what;
    }
    src->Release();
    dst->Release();
}

TEST_F(BlitTest, LockedSurfacesAreBusy) {
    IDirectDrawSurface* src = NewTestSurface(2, 2, 1);
    IDirectDrawSurface* dst = NewTestSurface(2, 2, 0);
    DDSURFACEDESC desc = {};
    ASSERT_EQ(src->Lock(nullptr, &desc, 0, nullptr), DD_OK);
    // While the source is locked, the copy answers DDERR_SURFACEBUSY instead of reading the locked
    // pixels.
    EXPECT_EQ(dst->BltFast(0, 0, src, nullptr, 0), DDERR_SURFACEBUSY);
    src->Unlock(nullptr);
    // After Unlock the same call goes through; flags 0 means no key, so the value 1 is copied.
    EXPECT_EQ(dst->BltFast(0, 0, src, nullptr, 0), DD_OK);
    EXPECT_EQ(PixelAt(dst, 1, 1), 1);
    src->Release();
    dst->Release();
}

}  // namespace
