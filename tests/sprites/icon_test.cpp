// Icons: own or shared sheets, measuring points, take-over, anchoring and the placeholder.
#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "core/log.h"
#include "sprite_fixtures.h"
#include "sprites/icon.h"
#include "support/take_over_sequences.h"

namespace {

const COLORREF kBorder = RGB(255, 0, 255);
const COLORREF kKey = RGB(0, 255, 0);
const COLORREF kBody = RGB(0, 0, 255);

// 120 x 40: a frame of border colour round the whole sheet, column 60 dividing it into
// two phases; (1, 1) holds the key colour, everything else inside is body colour.
COLORREF IconPixel(int x, int y) {
    if (x == 0 || y == 0 || x == 119 || y == 39 || x == 60) return kBorder;
    if (x == 1 && y == 1) return kKey;
    return kBody;
}

class Icon : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        WriteFile("icons.bmp", MakeBmp24(120, 40, IconPixel));
        sheet.NAHRAJ_SURFACE("icons.bmp");
        ASSERT_NE(sheet.surface, nullptr);
        sheet.BC_NASTAV(0, 0);
        tf_AUTO_TC = true;
    }
    void TearDown() override {
        tf_AUTO_TC = true;
        SpriteTest::TearDown();
    }

    // Number of pixels of the back buffer inside the rectangle that differ from the background.
    int Drawn(int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = std::max(0, top); y < std::min(tf_SCREEN_H, bottom); y++)
            for (int x = std::max(0, left); x < std::min(tf_SCREEN_W, right); x++)
                if (PixelAt(back, x, y) != kBackground) n++;
        return n;
    }

    tf_CDas_Surface sheet;
};

TEST_F(Icon, DefaultIconDrawsThePlaceholderBox) {
    tf_CIcon icon;
    EXPECT_TRUE(icon.valid);
    EXPECT_EQ(icon.sheet, nullptr);
    icon.ZOBRAZ(back, 50, 60);
    Shot(back, "placeholder");
    EXPECT_EQ(PixelAt(back, 50, 100), 0xFFFF);   // raised: white left edge
    EXPECT_EQ(PixelAt(back, 100, 60), 0xFFFF);   // and top edge
    EXPECT_EQ(PixelAt(back, 149, 100), 0);       // black right edge
    EXPECT_EQ(PixelAt(back, 100, 159), 0);       // and bottom edge
    EXPECT_EQ(PixelAt(back, 148, 100), Raw(0x505050));
    EXPECT_GT(Drawn(55, 65, 145, 85), 20);      // the class name
    EXPECT_EQ(Drawn(60, 90, 140, 150), 0);      // nothing below it
    int all = Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H);
    EXPECT_EQ(all, Drawn(50, 60, 150, 160));

    // The boxed and anchored forms put it at the point itself; the unboxed form has none.
    Fill(back, kBackground);
    icon.ZOBRAZ_2(back, 1, 799, 1, 599, 50, 60);
    EXPECT_EQ(Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H), all);
    Fill(back, kBackground);
    icon.ZOBRAZ_3_centr(back, 1, 799, 1, 599, 50, 60, 2);
    EXPECT_EQ(Drawn(50, 60, 150, 160), all);
    Fill(back, kBackground);
    icon.ZOBRAZ_2(back, 50, 60);
    EXPECT_EQ(Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H), 0);
}

TEST_F(Icon, IconFromAMissingFileIsNotValidAndDrawsNothing) {
    RegisterBitmap("resource_only.bmp", MakeBmp24(10, 10, IconPixel));
    for (const char* name : {"nowhere.bmp", "resource_only.bmp"}) {
        SCOPED_TRACE(name);
        std::remove("tf_LOG.txt");
        tf_LOG_STARTED = false;
        tf_CIcon icon(name);
        EXPECT_FALSE(icon.valid);
        EXPECT_EQ(icon.sheet, nullptr);
        EXPECT_FALSE(icon.ownsSheet);
        EXPECT_EQ(LogLinesWith("TF_DAS_w("), 1);
        EXPECT_EQ(LogLinesWith(" : tf_CIcon::tf_CIcon neexist. subor [RETURN!]"), 1);
        icon.ZOBRAZ(back, 10, 10);
        icon.ZOBRAZ_2(back, 1, 799, 1, 599, 10, 10);
        icon.ZOBRAZ_2(back, 10, 10);
        icon.ZOBRAZ_3_centr(back, 1, 799, 1, 599, 100, 100, 0);
        EXPECT_EQ(Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H), 0);
    }
}

TEST_F(Icon, IconFromAFileThatIsNoBitmapKeepsItsEmptySheet) {
    WriteFile("text.bmp", std::vector<uint8_t>(100, 'x'));
    tf_CIcon icon(dd, "text.bmp");
    EXPECT_FALSE(icon.valid);
    ASSERT_NE(icon.sheet, nullptr);
    EXPECT_TRUE(icon.ownsSheet);
    EXPECT_EQ(icon.sheet->surface, nullptr);
    EXPECT_EQ(LogLinesWith("tf_CIcon::tf_CIcon nenahraty subor (B) [RETURN!]"), 1);
    icon.ZOBRAZ(back, 10, 10);
    icon.ZOBRAZ_2(back, 10, 10);
    EXPECT_EQ(Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H), 0);
}

TEST_F(Icon, IconFromAFileOwnsTheWholeSheetKeyedAtOneOne) {
    for (bool autoKey : {true, false}) {
        SCOPED_TRACE(autoKey);
        tf_AUTO_TC = autoKey;
        tf_CIcon icon("icons.bmp");
        ASSERT_TRUE(icon.valid);
        EXPECT_TRUE(icon.ownsSheet);
        ExpectPhase(icon.phase, 1, 1, 119, 39, 120, 40);
        EXPECT_EQ(icon.sheet->transparentColour, autoKey ? Raw(kKey) : 0);
        Fill(back, kBackground);
        icon.ZOBRAZ(back, 10, 20);
        EXPECT_EQ(PixelAt(back, 10, 20), autoKey ? kBackground : Raw(kKey));
        EXPECT_EQ(PixelAt(back, 11, 20), Raw(kBody));
        EXPECT_EQ(PixelAt(back, 127, 57), Raw(kBody));
        EXPECT_EQ(PixelAt(back, 128, 57), kBackground);
    }
}

TEST_F(Icon, MeasuringPointChoosesThePhase) {
    tf_TFAZA given(3, 4, 5, 6);
    struct Case {
        const char* what;
        tf_CIcon* icon;
        int l, t, r, b, w, h;
    } cases[] = {
        {"a zero coordinate: whole sheet", new tf_CIcon(&sheet, 0, 25), 1, 1, 119, 39, 120, 40},
        {"zero x", new tf_CIcon(&sheet, 80, 0), 1, 1, 119, 39, 120, 40},
        {"measured", new tf_CIcon(&sheet, 80, 25), 61, 1, 119, 39, 59, 39},
        {"-1: untouched", new tf_CIcon(&sheet, -1, 25), 0, 0, 0, 0, 100, 100},
        {"sheet alone", new tf_CIcon(&sheet), 1, 1, 119, 39, 120, 40},
        {"given phase", new tf_CIcon(&sheet, given), 3, 4, 7, 9, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.icon->valid);
        EXPECT_EQ(c.icon->sheet, &sheet);
        EXPECT_FALSE(c.icon->ownsSheet);
        ExpectPhase(c.icon->phase, c.l, c.t, c.r, c.b, c.w, c.h);
        delete c.icon;
    }
    // The shared sheet outlives its icons, keyed at (1, 1) by them.
    EXPECT_NE(sheet.surface, nullptr);
    EXPECT_EQ(sheet.transparentColour, Raw(kKey));

    tf_CIcon none((tf_CDas_Surface*)nullptr, 5, 5);
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(LogLinesWith("tf_CIcon::tf_CIcon neplatny SRF [RETURN!]"), 1);

    tf_CIcon icon(&sheet, 30, 20);
    ExpectPhase(icon.phase, 1, 1, 60, 39, 60, 39);
    icon.EVIDUJ(80, 25);
    EXPECT_EQ(icon.phase.left, 61);
    icon.EVIDUJ_CS();
    EXPECT_EQ(icon.phase.width, 120);
    tf_CIcon empty;
    empty.EVIDUJ(30, 20);
    ExpectPhase(empty.phase, 0, 0, 0, 0, 100, 100);
}

// Whether the icon still draws its picture: a body-coloured pixel inside its phase, on a
// destination just large enough for the sheet.
bool DrawsItsPicture(tf_CIcon* icon, LPDIRECTDRAWSURFACE small) {
    Fill(small, 0);
    icon->ZOBRAZ(small, 0, 0);
    return PixelAt(small, 10, 10) == Raw(kBody);
}

TEST_F(Icon, TakeOverOfAnOwnedSheetSharesItsOwnership) {
    // A owns its sheet, B takes over from A, A takes over from C: B keeps A's old sheet,
    // now owned by B alone, and C's sheet has two owners.
    tf_CIcon* a = new tf_CIcon("icons.bmp");
    tf_CIcon* b = new tf_CIcon();
    tf_CIcon* c = new tf_CIcon("icons.bmp");
    a->sheet->BC_NASTAV(0, 0);
    a->EVIDUJ(80, 25);
    tf_CDas_Surface* first = a->sheet;
    b->EVIDUJ_PREBER(a);
    EXPECT_EQ(b->sheet, first);
    EXPECT_TRUE(b->ownsSheet);
    EXPECT_EQ(b->phase.left, 61);
    a->EVID_PREBER(c);
    EXPECT_EQ(a->sheet, c->sheet);
    EXPECT_TRUE(a->ownsSheet);
    EXPECT_EQ(b->sheet, first);
    EXPECT_TRUE(DrawsItsPicture(b, back));
    delete c;
    EXPECT_TRUE(DrawsItsPicture(a, back));
    delete a;
    EXPECT_TRUE(DrawsItsPicture(b, back));
    delete b;

    // Taking over from an icon that only refers to a sheet refers to it too; the owner of
    // that very sheet keeps owning it.
    tf_CIcon owner("icons.bmp");
    tf_CIcon referrer(owner.sheet);
    owner.EVIDUJ_PREBER(&referrer);
    EXPECT_TRUE(owner.ownsSheet);
    tf_CIcon taker("icons.bmp");
    taker.EVIDUJ_PREBER(&referrer);
    EXPECT_FALSE(taker.ownsSheet);
    EXPECT_EQ(taker.sheet, owner.sheet);
    taker.EVIDUJ_PREBER(nullptr);
    EXPECT_EQ(taker.sheet, owner.sheet);
    EXPECT_TRUE(DrawsItsPicture(&taker, back));
}

// Take-overs among two icons that own their sheets and one that refers to the test's sheet.
TEST_F(Icon, NoSequenceOfTakeOversLeavesADeletedOrALostSheet) {
    tf_LOG_SetONOFF(0);  // thousands of loads: no trace lines, and a small bitmap
    WriteFile("tiny.bmp", MakeBmp24(16, 16, [](int x, int y) {
                  return x % 15 == 0 || y % 15 == 0 ? kBorder : x == 1 && y == 1 ? kKey : kBody;
              }));
    LPDIRECTDRAWSURFACE small = NewSurface(dd, 120, 40);
    ExpectEveryTakeOverSequenceSafe<tf_CIcon>(
        [&] {
            return std::array<tf_CIcon*, 3>{new tf_CIcon("tiny.bmp"), new tf_CIcon(&sheet, 30, 20),
                                            new tf_CIcon("tiny.bmp")};
        },
        [](tf_CIcon* taker, tf_CIcon* giver) { taker->EVIDUJ_PREBER(giver); },
        [&](tf_CIcon* icon) { return DrawsItsPicture(icon, small); });
    small->Release();
    EXPECT_NE(sheet.surface, nullptr);
}

TEST_F(Icon, AnchoredDrawPlacesThePhaseByMode) {
    // Width 41, height 20 on the right-hand phase: halves 20 and 10.
    tf_CIcon icon(&sheet, tf_TFAZA(61, 1, 41, 20));
    struct Case {
        int mode, left;
    } cases[] = {{1, 300}, {2, 259}, {0, 280}, {7, 280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fill(back, kBackground);
        icon.ZOBRAZ_3_centr(back, 1, 799, 1, 599, 300, 200, c.mode);
        EXPECT_EQ(Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H), 40 * 19);
        EXPECT_EQ(Drawn(c.left, 190, c.left + 40, 209), 40 * 19);
    }
    // Clipped to its box like the other boxed forms.
    Fill(back, kBackground);
    icon.ZOBRAZ_3_centr(back, 290, 300, 195, 200, 300, 200, 0);
    EXPECT_EQ(Drawn(0, 0, tf_SCREEN_W, tf_SCREEN_H), 10 * 5);
}

}  // namespace
