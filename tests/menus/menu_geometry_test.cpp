// Layout of the four menu classes, lazy recomputation and moving.
#include "menu_fixture.h"

namespace {

// Item values run 1 to items, and every item has the same text.
tf_CDUI* MenuWith(tf_CDUI* menu, int items) {
    for (int i = 1; i <= items; i++) menu->PRIDAJ(i, "položka");
    return menu;
}

}  // namespace

// Width counts characters, not bytes: 13 * 11 + 2 = 145, 3 * 11 + 2 = 35, and a null text gives 2.
// Items are 3 pixels apart and span y 6 to 26.
TEST_F(MenuTest, MenuBarItemsFollowCharactersAndPadding) {
    tf_CDUI bar(1);
    bar.PRIDAJ(1, "   Experiment");  // 13 characters
    bar.PRIDAJ(2, "Čas");            // 3 characters, 5 bytes
    bar.PRIDAJ(3, nullptr);
    bar.CharWidth = 11;
    bar.RESET_GEOMETRIE();
    EXPECT_RECT(Item(bar, 0)->Rect, 4, 6, 149, 26);
    EXPECT_RECT(Item(bar, 1)->Rect, 152, 6, 152 + 35, 26);
    EXPECT_RECT(Item(bar, 2)->Rect, 190, 6, 192, 26);
    EXPECT_RECT(bar.FrameRect, 1, 3, 799, 29);
    EXPECT_FALSE(bar.GeometryDirty);
}

// Items step 130 to the right. Their tops climb 30 pixels per item up to index 3, then fall back.
TEST_F(MenuTest, ArchClimbsToTheMiddleAndIsClippedToTheScreen) {
    tf_CDUI arch(0);
    MenuWith(&arch, 6);
    arch.CHOD_NA(25, 300);
    arch.RESET_GEOMETRIE();
    const int tops[] = {391, 361, 331, 301, 331, 361};
    for (int i = 0; i < 6; i++) {
        const int left = 55 + 130 * i;
        EXPECT_RECT(Item(arch, i)->Rect, left, tops[i], left + 100, tops[i] + 80) << i;
    }
    EXPECT_RECT(arch.FrameRect, 25, 271, 801, 501);
    // Without items the frame is the origin grown by d, clipped.
    tf_CDUI empty(0);
    empty.CHOD_NA(0, 20);
    empty.RESET_GEOMETRIE();
    EXPECT_RECT(empty.FrameRect, 1, 1, 30, 50);
}

TEST_F(MenuTest, ListCentresOnAPoint) {
    tf_CDUI list(2);
    MenuWith(&list, 9);
    // The frame is 330 + 2 * 5 = 340 wide and 2 * 5 + 8 * 44 + 42 = 404 high. So x = 400 - 170 =
    // 230 and y = 300 - 202 = 98, even before any layout.
    list.Nastav_Konstanty(42, 44, 330, 5);
    list.CHOD_NA_CENTER(400, 300);  // dirty: laid out before measuring
    EXPECT_EQ(list.x, 230);
    EXPECT_EQ(list.y, 98);
    EXPECT_TRUE(list.GeometryDirty);
    list.RESET_GEOMETRIE();
    EXPECT_RECT(list.FrameRect, 230, 98, 570, 502);
    EXPECT_RECT(list.InnerRect, 235, 103, 565, 497);
    for (int i = 0; i < 9; i++) EXPECT_RECT(Item(list, i)->Rect, 235, 103 + 44 * i, 565, 145 + 44 * i) << i;
}

// A MaxRows of zero, a negative value, or one at or above the count lays out all rows. Rows past
// the limit keep their stale rectangles, which is why left stays 1.
TEST_F(MenuTest, MaxRowsLaysOutOnlyTheLeadingItems) {
    tf_CDUI list(2);
    MenuWith(&list, 9);
    list.Nastav_Konstanty(42, 44, 330, 5);
    list.CHOD_NA(0, 0);
    struct Case {
        int maxRows, rows;
    } cases[] = {{4, 4}, {0, 9}, {9, 9}, {-2, 9}, {1, 1}, {8, 8}};
    for (const Case& c : cases) {
        for (int i = 0; i < 9; i++) Item(list, i)->Rect = {1, 2, 3, 4};
        list.MaxRows = c.maxRows;
        list.RESET_GEOMETRIE();
        EXPECT_EQ(list.Riadky(), c.rows);
        EXPECT_EQ(list.FrameRect.bottom - list.FrameRect.top, 10 + (c.rows - 1) * 44 + 42) << c.maxRows;
        for (int i = 0; i < 9; i++)
            EXPECT_EQ(Item(list, i)->Rect.left, i < c.rows ? 5 : 1) << c.maxRows << " item " << i;
    }
}

TEST_F(MenuTest, LayoutIsLazy) {
    tf_CDUI list(2);
    MenuWith(&list, 2);
    list.RESET_GEOMETRIE();
    // c is still used by the next layout, which gives items 500 wide from 10 + 3 = 13 to 513.
    list.c = 500;  // a field set directly does not mark the layout
    EXPECT_FALSE(list.GeometryDirty);
    list.CHOD_NA(10, 10);
    EXPECT_TRUE(list.GeometryDirty);
    list.ZOBRAZ(back);  // drawing lays it out
    EXPECT_FALSE(list.GeometryDirty);
    EXPECT_RECT(Item(list, 0)->Rect, 13, 13, 513, 33);
    list.GeometryDirty = false;
    list.Nastav_Konstanty(20, 23, 120, 3);
    EXPECT_TRUE(list.GeometryDirty);
}

// A free layout keeps both the given rectangles and the given frame. CHOD_NA_CENTER centres the
// frame's size of 210 x 110, taking off half of it: 105 and 55.
TEST_F(MenuTest, FreeLayoutKeepsGivenRectanglesAndFrame) {
    tf_CDUI free;
    free.Nastav_Triedu(tf_DUI_VOLNE);
    const RECT r = {100, 200, 180, 240};
    free.PRIDAJ(&r, 1, "voľná", nullptr, false);
    free.FrameRect = {90, 190, 300, 300};
    free.CHOD_NA(0, 0);
    free.RESET_GEOMETRIE();
    EXPECT_RECT(Item(free, 0)->Rect, 100, 200, 180, 240);
    EXPECT_RECT(free.FrameRect, 90, 190, 300, 300);
    free.CHOD_NA_CENTER(400, 300);
    EXPECT_EQ(free.x, 400 - 105);
    EXPECT_EQ(free.y, 300 - 55);
}
