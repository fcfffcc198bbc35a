// Measuring phases by the border colour and drawing them plain, mirrored and clipped.
#include <algorithm>

#include "core/globals.h"
#include "core/platform/fault_injection.h"
#include "sprite_fixtures.h"
#include "sprites/surface.h"

namespace {

const COLORREF kBorder = RGB(255, 0, 255);
const COLORREF kInside = RGB(0, 0, 0);

// 100 x 50 sheet. Row 10 is border across the whole sheet; row 30 and columns 20 and 60
// frame the phase (21, 11) .. (59, 29), whose pixels are all distinct. Column 60 runs
// from row 10 to row 30 only, so column 80 has no border below row 10.
COLORREF SheetPixel(int x, int y) {
    if (y == 10) return kBorder;
    if (y == 30 && x >= 20 && x <= 60) return kBorder;
    if ((x == 20 || x == 60) && y >= 10 && y <= 30) return kBorder;
    if (x > 20 && x < 60 && y > 10 && y < 30) return RGB(12 * (y - 10), 6 * (x - 20), 64);
    return kInside;
}

class Phase : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        RegisterBitmap("phases.bmp", MakeBmp24(100, 50, SheetPixel));
        sheet.NAHRAJ_SURFACE("phases.bmp");
        ASSERT_NE(sheet.surface, nullptr);
        sheet.BC_NASTAV(0, 10);
    }
    tf_CDas_Surface sheet;
};

TEST_F(Phase, RecordConstructors) {
    ExpectPhase(tf_TFAZA(), 0, 0, 0, 0, 100, 100);
    ExpectPhase(tf_TFAZA(21, 11, 40, 20), 21, 11, 60, 30, 40, 20);
}

TEST_F(Phase, MeasuresOutwardFromAPixel) {
    struct Case {
        int x, y;
        int l, t, r, b, w, h;
    } cases[] = {
        {40, 15, 21, 11, 60, 30, 40, 20},  // inside the frame
        {21, 29, 21, 11, 60, 30, 40, 20},  // its far corner
        {40, 10, 41, 11, 41, 30, 1, 20},   // on a border row: the phase below it, and
        {20, 15, 21, 16, 60, 16, 40, 1},   // on a border column: the phase right of it
        {80, 15, 61, 11, 100, 50, 40, 40},  // no border below or to the right
        {5, 5, 1, 1, 100, 10, 100, 10},   // no border above or to the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        ExpectPhase(sheet.ZAMERAJ_FAZU(c.x, c.y), c.l, c.t, c.r, c.b, c.w, c.h);
    }
}

TEST_F(Phase, MeasuringWithoutASurfaceOrOffTheSheetGivesTheDefault) {
    ExpectPhase(sheet.ZAMERAJ_FAZU(100, 15), 0, 0, 0, 0, 100, 100);
    ExpectPhase(sheet.ZAMERAJ_FAZU(-1, 15), 0, 0, 0, 0, 100, 100);
    EXPECT_EQ(LogLinesWith("ERROR"), 0);

    Fault_Inject(FAULT_LOCK, 1, DDERR_SURFACELOST);
    ExpectPhase(sheet.ZAMERAJ_FAZU(40, 15), 0, 0, 0, 0, 100, 100);
    EXPECT_EQ(sheet.ZAMERAJ_FAZU(40, 15).left, 21);

    tf_CDas_Surface empty;
    ExpectPhase(empty.ZAMERAJ_FAZU(40, 15), 0, 0, 0, 0, 100, 100);
    EXPECT_EQ(LogLinesWith("TVFW ERROR:  [tf_CDas_Surface::ZAMERAJ_FAZU() - SURFACE == NULL]"), 1);
}

TEST_F(Phase, WholeSheetNeedsOnlyTheSize) {
    ExpectPhase(sheet.ZAMERAJ_FAZU_CS(), 1, 1, 99, 49, 100, 50);
    tf_CDas_Surface sized;
    sized.NAHRAJ_SURFACE_2_stretch("missing.bmp", 200, 100);
    ExpectPhase(sized.ZAMERAJ_FAZU_CS(), 1, 1, 199, 99, 200, 100);
}

// Draws `phase` at (x, y) with `draw` onto an 800 x 600 destination with clipping, and onto
// a wider and taller destination without, offset by (kPad, kPad): every screen pixel must
// match, and the clipped copy must touch nothing else.
const int kPad = 100;

typedef void (tf_CDas_Surface::*PhaseDraw)(LPDIRECTDRAWSURFACE, int, int, tf_TFAZA, int);

void ExpectClippedMatchesUnclipped(tf_CDas_Surface* sheet, LPDIRECTDRAW dd, LPDIRECTDRAWSURFACE back,
                                   PhaseDraw draw, tf_TFAZA phase, int x, int y) {
    LPDIRECTDRAWSURFACE wide = NewSurface(dd, tf_SCREEN_W + 2 * kPad, tf_SCREEN_H + 2 * kPad);
    Fill(wide, 0x0841);
    Fill(back, 0x0841);
    (sheet->*draw)(wide, x + kPad, y + kPad, phase, 0);
    (sheet->*draw)(back, x, y, phase, 1);
    int drawn = 0, wrong = 0;
    for (int r = std::max(0, y - 1); r < std::min(tf_SCREEN_H, y + phase.height + 1); r++)
        for (int c = std::max(0, x - 1); c < std::min(tf_SCREEN_W, x + phase.width + 1); c++) {
            WORD got = PixelAt(back, c, r);
            if (got != PixelAt(wide, c + kPad, r + kPad)) wrong++;
            if (got != 0x0841) drawn++;
        }
    EXPECT_EQ(wrong, 0);
    int visibleW = std::max(0, std::min(tf_SCREEN_W, x + phase.width - 1) - std::max(0, x));
    int visibleH = std::max(0, std::min(tf_SCREEN_H, y + phase.height - 1) - std::max(0, y));
    EXPECT_EQ(drawn, visibleW * visibleH);
    wide->Release();
}

const int kEdgePositions[][2] = {{-10, 50}, {790, 50}, {50, -5},  {50, 590}, {-10, -5},  {790, 590},
                                 {761, 581}, {-38, 50}, {-39, 50}, {-40, 50}, {799, 50},  {800, 50},
                                 {801, 50},  {50, 600}, {300, 300}, {-500, 50}, {50, 900}};

TEST_F(Phase, ClippedDrawsMatchTheUnclippedPictureAtTheScreenEdges) {
    tf_TFAZA phase = sheet.ZAMERAJ_FAZU(40, 15);
    for (const auto& p : kEdgePositions) {
        SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
        ExpectClippedMatchesUnclipped(&sheet, dd, back, &tf_CDas_Surface::ZOBRAZ_FAZU, phase, p[0], p[1]);
    }
}

// The mirrored draw fills one pixel less than the picture each way; clipped at the right or
// bottom edge it ends one pixel before the screen's last column or row.
TEST_F(Phase, ClippedMirroredDrawsStayInTheirShrunkenRectangle) {
    tf_TFAZA phase = sheet.ZAMERAJ_FAZU(40, 15);
    for (const auto& p : kEdgePositions) {
        int x = p[0], y = p[1];
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        Fill(back, kBackground);
        sheet.ZOBRAZ_FAZU_Z(back, x, y, phase, 1);
        RECT expected = {std::max(0, x), std::max(0, y), std::min(x + phase.width - 2, tf_SCREEN_W - 1),
                         std::min(y + phase.height - 2, tf_SCREEN_H - 1)};
        int inside = 0, outside = 0;
        for (int r = std::max(0, y - 2); r < std::min(tf_SCREEN_H, y + phase.height + 2); r++)
            for (int c = std::max(0, x - 2); c < std::min(tf_SCREEN_W, x + phase.width + 2); c++)
                if (PixelAt(back, c, r) != kBackground)
                    (c >= expected.left && c < expected.right && r >= expected.top && r < expected.bottom ? inside
                                                                                                           : outside)++;
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(inside, std::max(0, int(expected.right - expected.left)) * std::max(0, int(expected.bottom - expected.top)));
    }
}

TEST_F(Phase, PlainDrawCopiesTheFramedPicture) {
    tf_TFAZA phase = sheet.ZAMERAJ_FAZU(40, 15);
    sheet.ZOBRAZ_FAZU(back, 0, 0, phase, 1);
    EXPECT_EQ(PixelAt(back, 0, 0), Raw(SheetPixel(21, 11)));
    EXPECT_EQ(PixelAt(back, 38, 18), Raw(SheetPixel(59, 29)));
    EXPECT_EQ(PixelAt(back, 39, 18), kBackground);
    EXPECT_EQ(PixelAt(back, 38, 19), kBackground);

    // At x = -10 the first column on screen is the source's column 31.
    Fill(back, kBackground);
    sheet.ZOBRAZ_FAZU(back, -10, 0, phase, 1);
    EXPECT_EQ(PixelAt(back, 0, 0), Raw(SheetPixel(31, 11)));
    EXPECT_EQ(PixelAt(back, 28, 0), Raw(SheetPixel(59, 11)));
    EXPECT_EQ(PixelAt(back, 29, 0), kBackground);

    // Past the screen: nothing with clipping; without, the copy goes to the platform as it is.
    LPDIRECTDRAWSURFACE wide = NewSurface(dd, 1000, 100);
    Fill(wide, kBackground);
    sheet.ZOBRAZ_FAZU(wide, 801, 0, phase, 1);
    EXPECT_EQ(PixelAt(wide, 801, 0), kBackground);
    sheet.ZOBRAZ_FAZU(wide, 801, 0, phase, 0);
    EXPECT_EQ(PixelAt(wide, 801, 0), Raw(SheetPixel(21, 11)));
    wide->Release();
}

TEST_F(Phase, MirroredDrawFillsOnePixelLessEachWayAndFlipsTheColumns) {
    // The 39 x 19 picture, scaled into 38 x 18: its last column first, its first column last.
    tf_TFAZA phase = sheet.ZAMERAJ_FAZU(40, 15);
    sheet.ZOBRAZ_FAZU_Z(back, 0, 0, phase, 1);
    Shot(back, "mirrored");
    EXPECT_EQ(PixelAt(back, 0, 0), Raw(SheetPixel(59, 11)));
    EXPECT_EQ(PixelAt(back, 37, 0), Raw(SheetPixel(21, 11)));
    EXPECT_EQ(PixelAt(back, 0, 17), Raw(SheetPixel(59, 29)));
    EXPECT_EQ(PixelAt(back, 37, 17), Raw(SheetPixel(21, 29)));
    int drawn = 0;
    for (int r = 0; r < 40; r++)
        for (int c = 0; c < 60; c++) drawn += PixelAt(back, c, r) != kBackground;
    EXPECT_EQ(drawn, 38 * 18);
}

TEST_F(Phase, TransparentColourZeroKeysNothingButTheMirroredDraw) {
    // The frame's inside at (1, 1) is black: a transparent colour of 0, so the plain forms
    // draw black; the mirrored draw always asks for the surface's key, which is black now.
    sheet.TC_NASTAV(1, 1);
    ASSERT_EQ(sheet.transparentColour, 0);
    tf_TFAZA whole = sheet.ZAMERAJ_FAZU_CS();
    sheet.ZOBRAZ_FAZU(back, 0, 0, whole, 1);
    sheet.ZOBRAZ_FAZU_Z(back, 200, 0, whole, 1);
    EXPECT_EQ(PixelAt(back, 1, 1), 0);
    EXPECT_EQ(PixelAt(back, 201, 1), kBackground);
    EXPECT_NE(PixelAt(back, 260, 15), kBackground);  // the framed picture is not black

    // A non-zero transparent colour keys in every form.
    sheet.TC_NASTAV(0, 10);
    Fill(back, kBackground);
    sheet.ZOBRAZ_FAZU(back, 0, 0, whole, 1);
    sheet.ZOBRAZ_FAZU_Z(back, 200, 0, whole, 1);
    EXPECT_EQ(PixelAt(back, 5, 9), kBackground);
    EXPECT_EQ(PixelAt(back, 205, 9), kBackground);
    EXPECT_EQ(PixelAt(back, 5, 8), 0);
}

TEST_F(Phase, BoxDrawClipsToTheBox) {
    tf_TFAZA phase = sheet.ZAMERAJ_FAZU(40, 15);
    struct Case {
        int boxL, boxR, boxT, boxB, x, y;
        int firstX, firstY, srcX, srcY;  // first drawn pixel and the source pixel it shows
        int lastX, lastY;                // last drawn pixel, inside the box
    } cases[] = {
        {1, 799, 1, 599, -9, 50, 1, 50, 31, 11, 38 - 9, 68},
        {1, 799, 1, 599, 790, 50, 790, 50, 21, 11, 798, 68},
        {100, 120, 200, 210, 90, 195, 100, 200, 31, 16, 119, 209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Fill(back, kBackground);
        sheet.ZOBRAZ_FAZU_2(back, c.boxL, c.boxR, c.boxT, c.boxB, c.x, c.y, phase);
        EXPECT_EQ(PixelAt(back, c.firstX, c.firstY), Raw(SheetPixel(c.srcX, c.srcY)));
        EXPECT_EQ(PixelAt(back, c.firstX - 1, c.firstY), kBackground);
        EXPECT_EQ(PixelAt(back, c.firstX, c.firstY - 1), kBackground);
        EXPECT_NE(PixelAt(back, c.lastX, c.lastY), kBackground);
        EXPECT_EQ(PixelAt(back, c.lastX + 1, c.lastY), kBackground);
        EXPECT_EQ(PixelAt(back, c.lastX, c.lastY + 1), kBackground);
    }
    // Wholly outside the box: nothing.
    Fill(back, kBackground);
    sheet.ZOBRAZ_FAZU_2(back, 100, 120, 200, 210, 300, 300, phase);
    sheet.ZOBRAZ_FAZU_2(back, 100, 120, 200, 210, 0, 0, phase);
    EXPECT_EQ(PixelAt(back, 0, 0), kBackground);
    EXPECT_EQ(PixelAt(back, 300, 300), kBackground);
}

}  // namespace
