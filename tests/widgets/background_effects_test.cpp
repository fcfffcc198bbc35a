// The two background effects: the white net's exact checkerboard and borders, clipped to
// the screen rows and to the surface, and the milky brightening.
#include <string>
#include <vector>

#include "core/platform/fault_injection.h"
#include "widgets/background_effects.h"
#include "widget_fixtures.h"

namespace {

const WORD kWhite = Raw(RGB(255, 255, 255));
// The net's two colours. Any pixel the effect leaves alone keeps the fixture's kBackground.
const WORD kBlack = Raw(RGB(0, 0, 0));

class WhiteNet : public WidgetTest {
protected:
    // Compares rows top.. of columns 9..20 with a picture: '#' black, 'o' white, '.' untouched.
    void ExpectRows(int top, const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); r++)
            for (size_t c = 0; c < rows[r].size(); c++) {
                // Column c is x 9 + c, so a 12-character row covers x 9..20, one pixel outside
                // each side of a rectangle from 10 to 20.
                WORD expected = rows[r][c] == '#' ? kBlack : rows[r][c] == 'o' ? kWhite : kBackground;
                EXPECT_EQ(Px(9 + (int)c, top + (int)r), expected) << "x " << 9 + c << " y " << top + r;
            }
    }
};

TEST_F(WhiteNet, CheckerboardWithBorder) {
    // The border takes the rectangle's first and last columns and rows (10..19, 10..14); right and
    // bottom are exclusive. The dots start at x 12 on the first inner row and alternate from
    // there.
    tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{10, 10, 20, 15}, true);
    ExpectRows(9, {"............",
                   ".##########.",
                   ".#.o.o.o.o#.",
                   ".#o.o.o.o.#.",
                   ".#.o.o.o.o#.",
                   ".##########.",
                   "............"});
}

TEST_F(WhiteNet, WithoutBorderOnlyTheDots) {
    // Without the border its cells stay untouched, and the dots fill only x 11..18 and y 11..13.
    tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{10, 10, 20, 15}, false);
    ExpectRows(9, {"............",
                   "............",
                   "...o.o.o.o..",
                   "..o.o.o.o...",
                   "...o.o.o.o..",
                   "............",
                   "............"});
}

TEST_F(WhiteNet, RectangleCutAtTheTopStartsTheDotsOnRowTwo) {
    for (int top : {0, -3}) {
        ClearBack();
        // With the top at 0 or above the screen, row 0 stays untouched, row 1 gets no top border,
        // and the dot pattern starts afresh on row 2.
        tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{10, top, 20, 6}, true);
        ExpectRows(0, {"............",
                       "............",  // row 1: no top border
                       ".#.o.o.o.o#.",
                       ".#o.o.o.o.#.",
                       ".#.o.o.o.o#.",
                       ".##########.",
                       "............"});
    }
}

TEST_F(WhiteNet, RectangleReachingTheBottomStopsTheDotsThreeRowsAbove) {
    // The rectangle runs past the 600-row screen. The top border sits at 590 and the dots at
    // 591..597.
    tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{10, 590, 20, 640}, true);
    ExpectRows(590, {".##########.",
                     ".#.o.o.o.o#."});
    ExpectRows(596, {".#o.o.o.o.#.",  // 596
                     ".#.o.o.o.o#.",  // 597 = screen height - 3: the last dotted row
                     "............",  // 598: no bottom border
                     "............"});
}

TEST_F(WhiteNet, ColumnsOffTheSurfaceAreSkipped) {
    tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{795, 10, 810, 15}, true);
    // The border reaches the surface's last column, 799, and the cut-off part skips columns
    // 800..809.
    EXPECT_EQ(Px(795, 10), kBlack);
    EXPECT_EQ(Px(799, 10), kBlack);
    for (int x = 0; x < 12; x++)
        for (int y = 10; y < 16; y++) EXPECT_EQ(Px(x, y), kBackground) << x << ", " << y;
    tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{-6, 30, 4, 35}, true);
    // With the left end off the surface, drawing starts at column 0, and nothing shows at column
    // 799 of this row or the row above.
    EXPECT_EQ(Px(0, 30), kBlack);
    EXPECT_EQ(Px(799, 29), kBackground);
    EXPECT_EQ(Px(799, 30), kBackground);
}

TEST_F(WhiteNet, SurfaceThatCannotBeLockedStaysUnchanged) {
    // Every lock fails, so the effect must give up without drawing anything.
    Fault_Inject(FAULT_LOCK, 1000, DDERR_SURFACELOST);
    tf_CDUI_podklad_efekt_A_biela_siet(back, RECT{10, 10, 20, 15}, true);
    Fault_Reset();
    ExpectRows(9, std::vector<std::string>(7, "............"));
}

class Milky : public WidgetTest {};

// Each component gains 80 and stops at 255: (200, 100, 0) becomes (255, 180, 80).
TEST_F(Milky, BrightensEachComponentByEightyUpToWhite) {
    FillRaw(back, 10, 10, 20, 20, Raw(RGB(200, 100, 0)));
    FillRaw(back, 30, 10, 40, 20, kWhite);
    HDC dc;
    ASSERT_TRUE(SUCCEEDED(back->GetDC(&dc)));
    // Only x 10..14 and y 10..14 change; the right and bottom edges are exclusive.
    tf_CDUI_podklad_efekt_B_mliecny(dc, RECT{10, 10, 15, 15});
    tf_CDUI_podklad_efekt_B_mliecny(dc, RECT{30, 10, 40, 20});
    // The part off the surface is clipped, and the corner pixel still brightens.
    tf_CDUI_podklad_efekt_B_mliecny(dc, RECT{790, 590, 820, 620});  // partly off the surface
    back->ReleaseDC(dc);
    EXPECT_EQ(Px(10, 10), Raw(RGB(255, 180, 80)));
    EXPECT_EQ(Px(14, 14), Raw(RGB(255, 180, 80)));
    EXPECT_EQ(Px(15, 14), Raw(RGB(200, 100, 0)));  // right and bottom excluded
    EXPECT_EQ(Px(14, 15), Raw(RGB(200, 100, 0)));
    EXPECT_EQ(Px(35, 15), kWhite);
    EXPECT_NE(Px(799, 599), kBackground);
}

}  // namespace
