// Mouse handling: item states, the chosen value reported once, hover fields, and popups
// opening, switching and closing.
#include "menu_fixture.h"

namespace {

// A list of six items with values 1 to 6 at the origin: rows 23 apart, 20 high, from (3, 3).
class MenuMouse : public MenuTest {
protected:
    // A class 2 list moved to the origin and laid out, so item i spans x 3 to 123 and y 3 + 23 * i
    // to 23 + 23 * i.
    void SetUp() override {
        MenuTest::SetUp();
        for (int i = 1; i <= 6; i++) list.PRIDAJ(i, "položka");
        list.CHOD_NA(0, 0);
        list.RESET_GEOMETRIE();
    }
    // The centre of item i of the list.
    static int RowY(int i) { return 13 + 23 * i; }
    std::vector<int> States(tf_CDUI& menu) {
        std::vector<int> s;
        for (int i = 0; i < menu.Items.count; i++) s.push_back(Item(menu, i)->State);
        return s;
    }

    // Class 2 turns AutoHide on, so a release over an item also hides the list unless AutoHide is
    // cleared.
    tf_CDUI list{2};
};

}  // namespace

// A press puts the item in state 2, and INFORMUJ_MA hands its value out once. The second call
// returns false and leaves the output untouched. AutoHide is turned off so the release can be seen
// clearing every state.
TEST_F(MenuMouse, APressIsReportedOnce) {
    EXPECT_TRUE(list.INFORMUJ_SA(50, RowY(2), tf_MYS_STLAC));
    EXPECT_EQ(States(list), (std::vector<int>{0, 0, 2, 0, 0, 0}));
    int value = -1;
    EXPECT_TRUE(list.INFORMUJ_MA(&value));
    EXPECT_EQ(value, 3);
    value = -1;
    EXPECT_FALSE(list.INFORMUJ_MA(&value));
    EXPECT_EQ(value, -1);
    list.AutoHide = false;
    list.INFORMUJ_SA(50, RowY(2), tf_MYS_PUST);
    EXPECT_EQ(States(list), (std::vector<int>(6, 0)));
}

// Value 0 counts as no choice. A second press (STLAC_2) reports the value plus 100, so value 0
// gives 100 and the fifth item, value 5, gives 105. The second press leaves the item in state 1.
TEST_F(MenuMouse, ValueZeroIsNeverReportedAndTheSecondPressAddsAHundred) {
    Item(list, 0)->Value = 0;
    list.INFORMUJ_SA(50, RowY(0), tf_MYS_STLAC);
    int value = -1;
    EXPECT_FALSE(list.INFORMUJ_MA(&value));
    list.INFORMUJ_SA(50, RowY(0), tf_MYS_STLAC_2);
    EXPECT_EQ(Item(list, 0)->State, 1);
    EXPECT_TRUE(list.INFORMUJ_MA(&value));
    EXPECT_EQ(value, 100);
    list.INFORMUJ_SA(50, RowY(4), tf_MYS_STLAC_2);
    EXPECT_TRUE(list.INFORMUJ_MA(&value));
    EXPECT_EQ(value, 105);
}

// The pressed state survives a move until the value is fetched; after INFORMUJ_MA the next move
// shows plain hover, state 1.
TEST_F(MenuMouse, APendingPressStaysPressedUntilFetched) {
    list.INFORMUJ_SA(50, RowY(1), tf_MYS_STLAC);
    list.INFORMUJ_SA(52, RowY(1), tf_MYS_POHYB);
    EXPECT_EQ(Item(list, 1)->State, 2);
    int value;
    list.INFORMUJ_MA(&value);
    list.INFORMUJ_SA(53, RowY(1), tf_MYS_POHYB);
    EXPECT_EQ(Item(list, 1)->State, 1);
}

// HoverIndex is the item under the pointer, and PrevHoverIndex is the one from the call before.
// NewHoverIndex is the item just entered, or -1 when the pointer stays put or hits nothing.
// RowY(0) + 11 = 24 falls in the gap between row 0, which ends at 23, and row 1, which starts at
// 26.
TEST_F(MenuMouse, HoverFieldsTellWhenAnItemIsEntered) {
    struct Step {
        int x, y, event;
        int hover, prev, fresh;
        bool consumed;
    };
    const Step steps[] = {
        {50, RowY(0), tf_MYS_POHYB, 0, -1, 0, true},
        {60, RowY(0), tf_MYS_POHYB, 0, 0, -1, true},
        {60, RowY(0) + 11, tf_MYS_POHYB, -1, 0, -1, true},  // the gap between rows
        {60, RowY(1), tf_MYS_POHYB, 1, -1, 1, true},
        {60, RowY(1), 7, 1, 1, -1, true},                    // an unknown event only updates these
        {500, 500, tf_MYS_POHYB, -1, 1, -1, false},          // outside: NewHoverIndex is kept
        {60, RowY(5), tf_MYS_POHYB, 5, -1, 5, true},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(list.INFORMUJ_SA(s.x, s.y, s.event), s.consumed) << s.y;
        EXPECT_EQ(list.HoverIndex, s.hover) << s.y;
        EXPECT_EQ(list.PrevHoverIndex, s.prev) << s.y;
        EXPECT_EQ(list.NewHoverIndex, s.fresh) << s.y;
    }
    // INFORMUJ_MA_3 reports the entered item's index and value, 5 and 6.
    int index = -1, value = -1;
    EXPECT_TRUE(list.INFORMUJ_MA_3(&index, &value));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(list.NewHoverIndex, 5);  // not cleared
    // A further move inside item 5 sets NewHoverIndex to -1, so nothing is reported then.
    list.INFORMUJ_SA(61, RowY(5), tf_MYS_POHYB);
    EXPECT_FALSE(list.INFORMUJ_MA_3(&index, &value));
}

// Hit tests include both corners, (3, 3) and (123, 23), while x 124 misses. Moving outside the
// frame after a press returns false and clears every state.
TEST_F(MenuMouse, EdgesBelongToTheItemAndLeavingClearsStates) {
    list.INFORMUJ_SA(3, 3, tf_MYS_POHYB);  // the item's top-left corner
    EXPECT_EQ(list.HoverIndex, 0);
    list.INFORMUJ_SA(123, 23, tf_MYS_POHYB);  // and its bottom-right corner
    EXPECT_EQ(list.HoverIndex, 0);
    list.INFORMUJ_SA(124, 23, tf_MYS_POHYB);
    EXPECT_EQ(list.HoverIndex, -1);
    list.INFORMUJ_SA(50, RowY(3), tf_MYS_STLAC);
    EXPECT_FALSE(list.INFORMUJ_SA(list.FrameRect.right + 1, RowY(3), tf_MYS_POHYB));
    EXPECT_EQ(States(list), (std::vector<int>(6, 0)));
}

// With ShiftOn exactly 1 the shift is taken off the pointer: (150, 36) is tested as (50, 13),
// which is inside row 0.
TEST_F(MenuMouse, ShiftMovesTheHitTest) {
    list.ShiftOn = 1;
    list.ShiftX = 100;
    list.ShiftY = 23;
    list.INFORMUJ_SA(150, RowY(1), tf_MYS_POHYB);
    EXPECT_EQ(list.HoverIndex, 0);
    list.ShiftOn = 2;  // only exactly 1 shifts
    list.INFORMUJ_SA(50, RowY(1), tf_MYS_POHYB);
    EXPECT_EQ(list.HoverIndex, 1);
}

// MaxRows limits hit testing to the first four items. Item 4 is stretched over rows 0..3 and is
// still never hit, and RowY(4) = 105 lies below the frame laid out for four rows.
TEST_F(MenuMouse, MaxRowsHidesTheLaterItemsFromTheMouse) {
    list.MaxRows = 4;
    list.RESET_GEOMETRIE();
    Item(list, 4)->Rect = {3, 3, 123, 200};  // under the first rows: never hit
    list.INFORMUJ_SA(50, RowY(3), tf_MYS_STLAC);
    EXPECT_EQ(list.HoverIndex, 3);
    EXPECT_EQ(Item(list, 4)->State, 0);
    EXPECT_FALSE(list.INFORMUJ_SA(50, RowY(4), tf_MYS_POHYB));  // below the frame now
}

// First visible but locked, then hidden: both refuse the press and leave hover, choice and states
// untouched.
TEST_F(MenuMouse, HiddenOrLockedMenuIgnoresTheMouse) {
    for (int hidden = 0; hidden < 2; hidden++) {
        list.Visible = hidden == 0;  // first visible but locked, then hidden
        list.Locked = hidden == 0;
        EXPECT_FALSE(list.INFORMUJ_SA(50, RowY(1), tf_MYS_STLAC));
        EXPECT_EQ(list.HoverIndex, -1);
        EXPECT_EQ(list.PrevHoverIndex, -1);
        EXPECT_EQ(list.PendingChoice, 0);
        EXPECT_EQ(States(list), (std::vector<int>(6, 0)));
    }
}

namespace {

// A menu bar with three items; the second opens a list, whose first item opens another.
class MenuPopups : public MenuTest {
protected:
    // The bar (class 1) holds values 1..3, the popup 11..13 and the sub-menu 21. Bar value 2 opens
    // the popup, and popup value 11 opens the sub-menu. Both popups start hidden, and the popup's
    // AutoHide starts off so a test can see opening switch it on.
    void SetUp() override {
        MenuTest::SetUp();
        bar.PRIDAJ(1, "Súbor");
        bar.PRIDAJ(2, "Nastavenia");
        bar.PRIDAJ(3, "Pomoc");
        bar.RESET_GEOMETRIE();
        for (int i = 1; i <= 3; i++) popup.PRIDAJ(10 + i, "voľba");
        popup.Visible = false;
        popup.AutoHide = false;
        sub.PRIDAJ(21, "hlbšie");
        sub.Visible = false;
        bar.Eviduj_Master_Detail_popup(2, &popup);
        popup.Eviduj_Master_Detail_popup(11, &sub);
    }
    POINT Centre(tf_CDUI& menu, int i) {
        const RECT& r = Item(menu, i)->Rect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Every event goes to all three menus, bar first, so each menu judges the pointer itself.
    void Inform(int event, POINT p) {
        for (tf_CDUI* m : {&bar, &popup, &sub}) m->INFORMUJ_SA(p.x, p.y, event);
    }
    // Opens the popup from the bar, then the sub-menu from the popup.
    void OpenBoth() {
        Inform(tf_MYS_POHYB, Centre(bar, 1));
        // Laid out again after the popup moved under the bar item, so Centre reads its rows at
        // their new place; the sub-menu is handled the same way.
        popup.RESET_GEOMETRIE();
        Inform(tf_MYS_POHYB, Centre(popup, 0));
        sub.RESET_GEOMETRIE();
    }

    tf_CDUI bar{1}, popup{2}, sub{2};
};

}  // namespace

// Hovering a bar item that has a popup sets the item to state 3 and shows the popup with AutoHide
// on, its left edge at the item's left and its top at the item's bottom. Hovering another bar item
// hides the popup and moves the states.
TEST_F(MenuPopups, OpensBelowABarItemAndSwitchesAway) {
    Inform(tf_MYS_POHYB, Centre(bar, 1));
    EXPECT_EQ(Item(bar, 1)->State, 3);
    EXPECT_TRUE(popup.Visible);
    EXPECT_TRUE(popup.AutoHide);
    EXPECT_EQ(popup.x, Item(bar, 1)->Rect.left);
    EXPECT_EQ(popup.y, Item(bar, 1)->Rect.bottom);
    Inform(tf_MYS_POHYB, Centre(bar, 0));
    EXPECT_FALSE(popup.Visible);
    EXPECT_EQ(Item(bar, 0)->State, 1);
    EXPECT_EQ(Item(bar, 1)->State, 0);
}

// A list item opens its popup to the right, 2 pixels into the list's frame and level with the
// item's top.
TEST_F(MenuPopups, OpensBesideAListItem) {
    OpenBoth();
    EXPECT_TRUE(sub.Visible);
    EXPECT_EQ(sub.x, popup.FrameRect.right - 2);
    EXPECT_EQ(sub.y, Item(popup, 0)->Rect.top);
    EXPECT_EQ(Item(popup, 0)->State, 3);
}

// A locked popup stays hidden, yet its bar item still shows state 3.
TEST_F(MenuPopups, ALockedPopupStaysHiddenButItsItemShowsOpen) {
    popup.Locked = true;
    Inform(tf_MYS_POHYB, Centre(bar, 1));
    EXPECT_FALSE(popup.Visible);
    EXPECT_EQ(Item(bar, 1)->State, 3);
}

// A release over the sub-menu's item hides the sub-menu and its auto-hiding master, the popup. The
// bar, class 1, has AutoHide off and stays.
TEST_F(MenuPopups, AReleaseOverAPopupItemHidesItAndItsAutoHidingMasters) {
    OpenBoth();
    const POINT p = Centre(sub, 0);
    Inform(tf_MYS_STLAC, p);
    int value = 0;
    EXPECT_TRUE(sub.INFORMUJ_MA(&value));
    EXPECT_EQ(value, 21);
    Inform(tf_MYS_PUST, p);
    EXPECT_FALSE(sub.Visible);
    EXPECT_FALSE(popup.Visible);
    EXPECT_TRUE(bar.Visible);  // a menu bar does not auto-hide
}

// A press outside hides a popup only while its own popup is closed, so the sub-menu must go first.
// A move outside hides nothing.
TEST_F(MenuPopups, APressOutsideHidesAPopupUnlessItsOwnPopupIsOpen) {
    OpenBoth();
    const POINT outside = {700, 500};
    popup.INFORMUJ_SA(outside.x, outside.y, tf_MYS_STLAC);
    EXPECT_TRUE(popup.Visible);  // its sub-menu is open
    sub.INFORMUJ_SA(outside.x, outside.y, tf_MYS_STLAC);
    EXPECT_FALSE(sub.Visible);
    popup.INFORMUJ_SA(outside.x, outside.y, tf_MYS_STLAC);
    EXPECT_FALSE(popup.Visible);
    popup.Visible = true;
    popup.INFORMUJ_SA(outside.x, outside.y, tf_MYS_POHYB);  // a move outside hides nothing
    EXPECT_TRUE(popup.Visible);
}

// With the bar made auto-hiding and set as the sub-menu's master, the masters form a ring. The
// release must hide all three and return rather than loop.
TEST_F(MenuPopups, MastersInARingDoNotLoopForever) {
    OpenBoth();
    bar.AutoHide = true;
    bar.Master = &sub;  // bar -> popup -> sub -> bar
    Inform(tf_MYS_PUST, Centre(sub, 0));
    EXPECT_FALSE(sub.Visible);
    EXPECT_FALSE(popup.Visible);
    EXPECT_FALSE(bar.Visible);
}
