// Overlays: fixed tables of texts, phases, icons and decorations drawn at the overlay's
// origin plus each entry's position.
#include <cstring>
#include <memory>

#include "core/class_ids.h"
#include "overlays/decoration_overlay.h"
#include "overlays/icon_overlay.h"
#include "overlays/phase_overlay.h"
#include "overlays/text_overlay.h"
#include "sprites/surface.h"
#include "widgets/widget_fixtures.h"

namespace {

// Mid grey in the back buffer's raw pixel form.
const WORD kGrey = Raw(RGB(128, 128, 128));

class TextOverlay : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        FillRaw(back, 0, 0, 800, 600, kGrey);  // black and white text both show on grey
    }
    // Counts the pixels in the box that CountNear finds near colour c within 40, so text checks
    // ask for more than 10 such pixels, or none, rather than exact ones.
    int Near(int l, int t, int r, int b, COLORREF c) { return CountNear(back, RECT{l, t, r, b}, c, 40); }
};

TEST_F(TextOverlay, KeepsAsManyTextsAsReservedAndDrawsThemAtTheOrigin) {
    tf_CFoliaText overlay;
    EXPECT_EQ(overlay.class_id, tf_ID_CFoliaText);
    // Room for two entries: the third PRIDAJ below stores nothing, so count stays 2 and no black
    // appears near (300 + 100, 200 + 300) = (400, 500).
    overlay.ALOKUJ(2);
    char title[] = "Experiment";
    overlay.PRIDAJ(title, 21, 1);
    strcpy(title, "Changed!!!");  // the overlay keeps its own copy
    overlay.PRIDAJ("Vyberte si:", 10, 10);
    overlay.PRIDAJ("Third", 100, 300);
    EXPECT_EQ(overlay.count, 2);
    // Stores the origin in x and y, then draws each entry at origin plus its own position: the
    // first at (321, 201), the second at (310, 210).
    overlay.ZOBRAZ_NA(back, 300, 200);
    Shot(back, "text_overlay");
    EXPECT_EQ(overlay.x, 300);
    EXPECT_EQ(overlay.y, 200);
    EXPECT_EQ(overlay.entries[0].text, "Experiment");
    EXPECT_GT(Near(321, 201, 420, 210, RGB(255, 255, 255)), 10);  // first text: white
    EXPECT_EQ(Near(321, 201, 420, 210, RGB(0, 0, 0)), 0);
    EXPECT_GT(Near(310, 218, 420, 226, RGB(0, 0, 0)), 10);        // second text: black
    EXPECT_EQ(Near(310, 218, 420, 226, RGB(255, 255, 255)), 0);
    EXPECT_EQ(Near(390, 490, 500, 530, RGB(0, 0, 0)), 0);          // no third text
    // A point on the first text is not claimed: INFORMUJ_SA returns false for it.
    EXPECT_FALSE(overlay.INFORMUJ_SA(321, 201, 0));
}

TEST_F(TextOverlay, ResetMovesOnlyExistingEntries) {
    tf_CFoliaText overlay;
    overlay.ALOKUJ(2);
    overlay.PRIDAJ("a", 1, 2);
    overlay.PRIDAJ("b", 3, 4);
    // Indices 5 and -1 lie outside the two entries and change nothing; index 1 gets (1, 17), while
    // entry 0 keeps the x of 1 it was added with.
    overlay.RESET(5, 0, 0);
    overlay.RESET(-1, 0, 0);
    overlay.RESET(1, 1, 17);
    EXPECT_EQ(overlay.entries[0].x, 1);
    EXPECT_EQ(overlay.entries[1].x, 1);
    EXPECT_EQ(overlay.entries[1].y, 17);
}

TEST_F(TextOverlay, AddsNothingWithoutRoomOrText) {
    tf_CFoliaText overlay;
    // Before any ALOKUJ there is no room; a negative size leaves capacity at 0, and a null text is
    // skipped.
    overlay.PRIDAJ("before", 0, 0);
    EXPECT_EQ(overlay.count, 0);
    overlay.ALOKUJ(-3);
    EXPECT_EQ(overlay.capacity, 0);
    overlay.ALOKUJ(3);
    overlay.PRIDAJ(nullptr, 0, 0);
    overlay.PRIDAJ("one", 0, 0);
    EXPECT_EQ(overlay.count, 1);
    overlay.ALOKUJ(1);  // a new, empty table
    EXPECT_EQ(overlay.count, 0);
    EXPECT_EQ(overlay.capacity, 1);
}

TEST_F(TextOverlay, LineBreakStaysOnOneLine) {
    tf_CFoliaText overlay;
    overlay.ALOKUJ(1);
    overlay.PRIDAJ("AAA\nBBB", 0, 0);
    overlay.ZOBRAZ_NA(back, 100, 100);
    // Drawn at (100, 100), the text puts white only in rows 100 to 116 and none in rows 117 to
    // 139, so the break starts no second line.
    EXPECT_GT(Near(100, 100, 200, 117, RGB(255, 255, 255)), 10);
    EXPECT_EQ(Near(100, 117, 200, 140, RGB(255, 255, 255)), 0);
}

class SheetOverlay : public WidgetTest {
protected:
    // 61 x 21: two 30 x 20 phases between border columns 0, 30, 60; pixel (1, 1) of the
    // first is the key colour icons take from the sheet.
    void SetUp() override {
        WidgetTest::SetUp();
        sheet.reset(NewSheet(dd, 61, 21, Raw(RGB(200, 0, 0)), kBorder));
        FramePhase(sheet.get(), 30, 0, 60, 20, kBorder);
        FillRaw(sheet->surface, 31, 1, 60, 20, Raw(RGB(0, 0, 200)));
        // Only this pixel is green, so the key colour differs from the first phase's red fill, and
        // drawing leaves the background where the key falls.
        FillRaw(sheet->surface, 1, 1, 2, 2, Raw(RGB(0, 255, 0)));
    }
    static constexpr WORD kBorder = 0xF81F;
    std::unique_ptr<tf_CDas_Surface> sheet;
};

TEST_F(SheetOverlay, PhasesAddedWithoutPositionStepBy20) {
    tf_CFoliaFaz overlay;
    EXPECT_EQ(overlay.class_id, tf_ID_CFoliaFaz);
    overlay.ALOKUJ(5);
    overlay.PRIDAJ(10, 10);  // no sheet yet: nothing stored
    EXPECT_EQ(overlay.count, 0);
    // With AutoX and AutoY at 0 and a sheet set, each PRIDAJ takes the phase holding the sheet
    // point and places entries 20 apart: x 20, then y 40, then x 60.
    overlay.AutoX = overlay.AutoY = 0;
    overlay.Sheet = sheet.get();
    overlay.PRIDAJ(10, 10);
    overlay.PRIDAJ(45, 10);
    overlay.PRIDAJ(10, 10);
    ASSERT_EQ(overlay.count, 3);
    EXPECT_EQ(overlay.entries[0].x, 20);
    EXPECT_EQ(overlay.entries[1].y, 40);
    EXPECT_EQ(overlay.entries[2].x, 60);
    EXPECT_EQ(overlay.entries[1].phase.left, 31);
    EXPECT_EQ(overlay.entries[1].phase.width, 30);

    // Entry 0 starts at (120, 120), so (122, 122) is red inside the first phase; entry 1 starts at
    // (140, 140), so (142, 142) is blue.
    overlay.ZOBRAZ_NA(back, 100, 100);
    EXPECT_EQ(Px(122, 122), Raw(RGB(200, 0, 0)));
    EXPECT_EQ(Px(142, 142), Raw(RGB(0, 0, 200)));
    EXPECT_EQ(Px(100, 100), kBackground);
}

TEST_F(SheetOverlay, IconsReferToTheirSheetsWithoutOwningThem) {
    {
        tf_CFoliaIcon overlay;
        overlay.ALOKUJ(2);
        overlay.PRIDAJ(sheet.get(), 0, 7, 205, 119);  // a zero coordinate: the whole sheet
        overlay.PRIDAJ(sheet.get(), 45, 10);
        overlay.PRIDAJ(sheet.get(), 45, 10);  // full
        ASSERT_EQ(overlay.count, 2);
        // The whole-sheet icon reports left 1, right 60 and width 61; the second icon, added
        // without a position, lands at x 20.
        const tf_TFAZA& whole = overlay.entries[0].icon.phase;
        EXPECT_EQ(whole.left, 1);
        EXPECT_EQ(whole.right, 60);
        EXPECT_EQ(whole.width, 61);
        EXPECT_FALSE(overlay.entries[0].icon.ownsSheet);
        EXPECT_EQ(overlay.entries[1].x, 20);
        EXPECT_EQ(overlay.entries[1].icon.phase.left, 31);
        // Moves entry 1 to (300, 10); index 2 lies past the two entries and is ignored.
        overlay.RESET(1, 300, 10);
        overlay.RESET(2, 0, 0);
        EXPECT_EQ(overlay.entries[1].x, 300);

        // At origin (10, 20), entry 0 starts at (215, 139), which shows the sheet's (1, 1); entry
        // 1 starts at (310, 30), so (312, 32) is blue.
        overlay.ZOBRAZ_NA(back, 10, 20);
        EXPECT_EQ(Px(215, 139), kBackground);  // the key colour at the sheet's (1, 1)
        EXPECT_EQ(Px(216, 140), Raw(RGB(200, 0, 0)));
        EXPECT_EQ(Px(312, 32), Raw(RGB(0, 0, 200)));
    }
    // The overlay is destroyed by this point, yet the sheet's surface remains and still holds its
    // blue phase, consistent with ownsSheet being false.
    ASSERT_NE(sheet->surface, nullptr);
    EXPECT_EQ(PixelAt(sheet->surface, 40, 10), Raw(RGB(0, 0, 200)));
}

class DecorationOverlay : public WidgetTest {};

TEST_F(DecorationOverlay, MapsOneSizeByKind) {
    tf_CFoliaDekor overlay;
    overlay.ALOKUJ(4);
    // Given one size, 'R' takes it as both width and height, 'V' as height only and 'H' as width
    // only; an 'X' with one size stores nothing, so four entries fill the table.
    overlay.PRIDAJ('R', 10, 20, 30);
    overlay.PRIDAJ('V', 10, 20, 30);
    overlay.PRIDAJ('X', 10, 20, 30);
    overlay.PRIDAJ('X', 1, 2, 3, 4);
    overlay.PRIDAJ('H', 5, 6, 7);
    ASSERT_EQ(overlay.count, 4);
    struct Entry {
        char kind;
        int x, y, w, h;
    } expected[] = {{'R', 10, 20, 30, 30}, {'V', 10, 20, 0, 30}, {'X', 1, 2, 3, 4}, {'H', 5, 6, 7, 0}};
    for (int i = 0; i < 4; i++) {
        const tf_TFOLIA_DEKOR& e = overlay.entries[i];
        EXPECT_EQ(e.kind, expected[i].kind);
        EXPECT_EQ(e.x, expected[i].x);
        EXPECT_EQ(e.y, expected[i].y);
        EXPECT_EQ(e.width, expected[i].w);
        EXPECT_EQ(e.height, expected[i].h);
    }
    // 'H' sets width 50 and height 0 on entry 0; the unknown 'Q' leaves entry 1 as it was, and
    // index 4 is past the last entry.
    overlay.RESET(0, 'H', 1, 1, 50);
    overlay.RESET(1, 'Q', 9, 9, 9);  // unknown kind: unchanged
    overlay.RESET(4, 'H', 1, 1, 1, 1);
    EXPECT_EQ(overlay.entries[0].width, 50);
    EXPECT_EQ(overlay.entries[0].height, 0);
    EXPECT_EQ(overlay.entries[1].kind, 'V');
}

TEST_F(DecorationOverlay, DrawsEngravedHorizontalLinesOnly) {
    tf_CFoliaDekor overlay;
    overlay.ALOKUJ(5);
    overlay.PRIDAJ('H', 3, 95, 244);
    overlay.PRIDAJ('R', 3, 110, 40);
    overlay.PRIDAJ('V', 60, 110, 40);
    // At origin (100, 50), the 'H' entry becomes a grey row at y 145 over a white row at y 146,
    // from x 103 to 103 + 244 - 1 = 346; 'R' and 'V' draw nothing in the box below.
    overlay.ZOBRAZ_NA(back, 100, 50);
    const WORD grey = Raw(RGB(160, 160, 160)), white = Raw(RGB(255, 255, 255));
    EXPECT_EQ(Px(103, 145), grey);
    EXPECT_EQ(Px(346, 145), grey);
    EXPECT_EQ(Px(103, 146), white);
    EXPECT_EQ(Px(346, 146), white);
    EXPECT_EQ(Px(347, 145), kBackground);
    EXPECT_EQ(Px(102, 146), kBackground);
    EXPECT_EQ(Px(200, 144), kBackground);
    EXPECT_EQ(Px(200, 147), kBackground);
    EXPECT_EQ(CountNear(back, RECT{100, 150, 300, 250}, RGB(160, 160, 160), 20), 0);
    EXPECT_EQ(CountNear(back, RECT{100, 150, 300, 250}, RGB(255, 255, 255), 20), 0);
}

TEST_F(DecorationOverlay, LineStyles) {
    tf_CFoliaDekor overlay;
    HDC dc;
    ASSERT_TRUE(SUCCEEDED(back->GetDC(&dc)));
    overlay.FD_H_ciara(dc, 10, 20, 30, 0);
    overlay.FD_H_ciara(dc, 10, 20, 60, 7);
    back->ReleaseDC(dc);
    // Style 0 leaves grey, dark grey and grey in rows 29, 30 and 31, ending before x 20; style 7
    // leaves all 400 pixels of the box in rows 55 to 64 at the background colour.
    EXPECT_EQ(Px(10, 29), Raw(RGB(160, 160, 160)));
    EXPECT_EQ(Px(10, 30), Raw(RGB(80, 80, 80)));
    EXPECT_EQ(Px(19, 31), Raw(RGB(160, 160, 160)));
    EXPECT_EQ(Px(20, 30), kBackground);
    EXPECT_EQ(CountNear(back, RECT{0, 55, 40, 65}, ColorrefFromRgb565(kBackground), 0), 400);
}

}  // namespace
