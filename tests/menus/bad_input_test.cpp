// Bad input: empty menus, indices past the end, a very long text, an icon whose sheet did
// not load, a class outside 0 to 3, odd constants, sizes out at the ends of the int range,
// and record menus scrolled past their ends. Each must do something defined; the sanitizer
// build checks that nothing is read or written outside a buffer and that no arithmetic
// overflows.
#include <climits>
#include <memory>
#include <string>

#include "menus/record_menu.h"
#include "menu_fixture.h"
#include "sprites/icon.h"
#include "sprites/surface.h"

TEST_F(MenuTest, AnEmptyMenuDrawsAndReportsNothing) {
    for (int menuClass = 0; menuClass <= 3; menuClass++) {
        tf_CDUI menu(menuClass);
        menu.Nastav_Triedu(menuClass);
        menu.ZOBRAZ(back);
        EXPECT_EQ(Changed(kScreen), 0) << menuClass;
        menu.INFORMUJ_SA(menu.FrameRect.left + 1, menu.FrameRect.top + 1, tf_MYS_STLAC);
        int value = 0, index = 0;
        EXPECT_FALSE(menu.INFORMUJ_MA(&value));
        EXPECT_FALSE(menu.INFORMUJ_MA_3(&index, &value));
        EXPECT_EQ(menu.HoverIndex, -1);
    }
    tf_CDUIR records;
    records.ZOBRAZ(back);
    EXPECT_EQ(Changed(kScreen), 0);
    records.INFORMUJ_SA(400, 300, tf_MYS_STLAC);
    EXPECT_EQ(records.PendingChoice, 0);
}

TEST_F(MenuTest, IndicesPastTheEndAreReportedAndGiveNothing) {
    tf_CDUI menu;
    menu.PRIDAJ(1, "jedna");
    EXPECT_EQ(menu.VOLBA(1), nullptr);
    EXPECT_EQ(menu.VOLBA(-1), nullptr);
    EXPECT_EQ(LogLinesWith("Chyba: Index je mimo rozsah"), 2);
    menu.NewHoverIndex = 5;  // left over after items were removed
    int index = -1, value = -1;
    EXPECT_FALSE(menu.INFORMUJ_MA_3(&index, &value));
    tf_CDUIR records;
    records.PRIDAJR(1, "jedna", nullptr, false);
    EXPECT_EQ(records[3], nullptr);
    records.Eviduj_Master_Detail_popupR__indexovo(-4, &menu);
    EXPECT_EQ(menu.Master, nullptr);
}

TEST_F(MenuTest, AVeryLongTextIsMeasuredDrawnAndClipped) {
    const std::string text(10000, 'W');
    tf_CDUI bar(1);
    bar.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    bar.PRIDAJ(1, text.c_str());
    bar.PRIDAJ(2, "Ďalšia");
    bar.ZOBRAZ(back);
    EXPECT_EQ(Item(bar, 0)->Rect.right, 4 + 10000 * 8 + 2);
    EXPECT_GT(Item(bar, 0)->TextWidth, 10000);
    EXPECT_EQ(Changed(RECT{0, 30, 800, 600}), 0);  // nothing below the bar
    tf_CDUI list;
    list.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    list.PRIDAJ(1, text.c_str());
    list.SetTextMode("RB");
    Fill(back, kBackground);
    list.ZOBRAZ(back);
    const RECT& r = Item(list, 0)->Rect;
    EXPECT_EQ(Changed(RECT{0, 0, r.left + 1, 600}), 0);
    EXPECT_EQ(Changed(RECT{r.right, 0, 800, 600}), 0);
    // The first real item of the record menu keeps its whole text too.
    tf_CDUIR records;
    EXPECT_EQ(std::string(records.PRIDAJR(1, text.c_str(), nullptr, false)->Text), text);
}

TEST_F(MenuTest, AnIconWhoseSheetFailedDrawsNothing) {
    tf_CDUI list;
    list.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    list.PRIDAJ(1, nullptr, "chyba/neexistuje.bmp");
    list.PRIDAJ(2, nullptr, static_cast<const char*>(nullptr));
    ASSERT_NE(Item(list, 0)->Icon, nullptr);
    EXPECT_FALSE(Item(list, 0)->Icon->valid);
    list.ZOBRAZ(back);
    EXPECT_EQ(Changed(kScreen), 0);
}

TEST_F(MenuTest, AClassOutsideTheFourLaysNothingOut) {
    for (int bad : {-1, 4, 1000}) {
        tf_CDUI menu;
        menu.PRIDAJ(1, "a");
        menu.PRIDAJ(2, "b");
        menu.FrameRect = {0, 0, 300, 300};
        menu.MenuClass = bad;
        menu.Inic_KP();
        menu.RESET_GEOMETRIE();
        EXPECT_RECT(Item(menu, 1)->Rect, 80, 80, 180, 130);
        menu.ZOBRAZ(back);
        EXPECT_TRUE(menu.INFORMUJ_SA(100, 100, tf_MYS_STLAC));
        int value = 0;
        EXPECT_TRUE(menu.INFORMUJ_MA(&value));
        EXPECT_EQ(value, 2);
        tf_CDUI popup;
        menu.Eviduj_Master_Detail_popup(1, &popup);
        popup.CHOD_NA(7, 7);
        menu.INFORMUJ_SA(60, 60, tf_MYS_POHYB);  // opens it where it stands
        EXPECT_EQ(popup.x, 7);
        EXPECT_TRUE(popup.Visible);
    }
}

TEST_F(MenuTest, ItemsOffTheScreenAreClipped) {
    tf_CDUI menu;
    menu.Nastav_Triedu(tf_DUI_VOLNE);
    menu.BackgroundMode = tf_DUI_PODKLAD_SIET;
    const RECT far = {-5000, -5000, 5000, 5000};
    menu.FrameRect = far;
    menu.PRIDAJ(&far, 1, "všade", nullptr, false);
    Item(menu, 0)->State = 1;
    menu.ShowOutlines = 1;
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(400, 300), Raw(RGB(60, 60, 255)));
}

TEST_F(MenuTest, AnItemTwoBillionPixelsWideDrawsItsTextAsANarrowOneDoes) {
    const RECT narrow = {10, 20, 340, 62}, wide = {10, 20, 2000000010, 62};
    LPDIRECTDRAWSURFACE ref = NewSurface(dd, 800, 600);
    for (const char* code : {"LC", "LT", "LB", "CC"}) {
        Fill(back, kBackground);
        Fill(ref, kBackground);
        for (const RECT& r : {narrow, wide}) {
            tf_CDUI menu;
            menu.Nastav_Triedu(tf_DUI_VOLNE);
            menu.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
            menu.PRIDAJ(&r, 1, "Teleso", nullptr, false);
            menu.SetTextMode(code);
            menu.TextPadding = 5;
            menu.ZOBRAZ(r.right == narrow.right ? ref : back);
        }
        if (code[0] == 'C') {
            EXPECT_EQ(Changed(kScreen), 0);  // centred a billion pixels to the right
        } else {
            EXPECT_GT(Changed(narrow), 20) << code;
            EXPECT_TRUE(SamePixels(back, ref)) << code;
        }
    }
    ref->Release();
}

// Item texts whose rectangles, paddings and heights reach the ends of the int range, placed
// by every code in whole and cut rows.
TEST_F(MenuTest, ItemTextsAtTheEndsOfTheIntRangeArePlacedWithoutOverflow) {
    const RECT rects[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                          {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
                          {INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1},
                          {100, 100, -2000000000, -2000000000},
                          {0, 0, 2000000000, 2000000000}};
    tf_CDUI menu;
    menu.Nastav_Triedu(tf_DUI_VOLNE);
    menu.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    menu.PRIDAJ(&rects[0], 1, "Teleso", nullptr, false);
    tf_TVOLBA* item = Item(menu, 0);
    for (const RECT& r : rects)
        for (int far : {1, INT_MAX, INT_MIN})
            for (int height : {16, INT_MAX, INT_MIN})
                for (int cut = 0; cut <= 2; cut++)
                    for (int code = 1; code <= 9; code++) {
                        item->Rect = item->FullRect = r;
                        item->TextHeight = height;
                        item->Cut = cut;
                        menu.SetTextMode(code);
                        menu.TextPadding = far;
                        menu.ZOBRAZ(back);
                    }

    // Each edge is worked out in full and stops at the end of the range.
    struct Case {
        const char* code;
        int cut;
        RECT rect, full;
        int padding, height;
        RECT text;
    } cases[] = {
        {"LT", 0, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}, 4, 16, {INT_MIN + 4, INT_MIN + 4, INT_MAX - 1, INT_MAX - 1}},
        {"LT", 0, {10, 20, 340, 62}, {}, INT_MAX, 16, {INT_MAX, INT_MAX, 339, 61}},
        {"RB", 0, {10, 20, 340, 62}, {}, INT_MIN, 16, {11, 21, INT_MAX, INT_MAX}},
        {"RB", 0, {INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1}, {}, 2, 16, {INT_MIN + 1, INT_MIN + 1, INT_MIN, INT_MIN}},
        {"LC", 1, {3, 3, 123, 16}, {3, INT_MAX - 10, 123, INT_MAX}, 2, INT_MAX, {5, 4, 122, INT_MAX}},
        {"LC", 2, {3, 157, 123, 161}, {3, INT_MIN, 123, INT_MIN + 10}, 2, INT_MAX, {5, INT_MIN, 122, 160}},
        {"LB", 2, {3, 157, 123, 161}, {3, 157, 123, INT_MIN}, INT_MAX, INT_MAX, {INT_MAX, INT_MIN, 122, 160}},
        {"LT", 1, {3, 3, 123, 16}, {3, INT_MAX, 123, INT_MAX}, INT_MAX, INT_MAX, {INT_MAX, 4, 122, INT_MAX}},
    };
    tf_TVOLBA probe;
    for (const Case& c : cases) {
        probe.Cut = c.cut;
        probe.Rect = c.rect;
        probe.FullRect = c.full;
        probe.TextHeight = c.height;
        const RECT t = tf_DUI_Kod_Text(c.code, probe, c.padding).rect;
        EXPECT_RECT(t, c.text.left, c.text.top, c.text.right, c.text.bottom) << c.code << c.cut << " " << c.padding;
    }
}

// The layout of the three computed classes with constants, padding, character width and
// origin at the ends of the int range: every edge is the exact one, stopped at the end of
// the range, and centring such a menu stays inside it too.
TEST_F(MenuTest, LayoutOfExtremeConstantsStopsAtTheEndsOfTheIntRange) {
    auto draw_and_centre = [&](tf_CDUI& menu) {
        menu.ZOBRAZ(back);
        menu.CHOD_NA_CENTER(400, 300);
        menu.RESET_GEOMETRIE();
    };
    for (int menuClass : {tf_DUI_OBLUK, tf_DUI_LISTA, tf_DUI_ZOZNAM})
        for (int big : {INT_MAX, INT_MIN, 2000000000, -2000000000})
            for (POINT origin : {POINT{0, 0}, POINT{INT_MAX, INT_MAX}, POINT{INT_MIN, INT_MIN}}) {
                tf_CDUI menu(menuClass);
                menu.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
                for (int i = 1; i <= 5; i++) menu.PRIDAJ(i, "položka");
                menu.Nastav_Konstanty(big, big, big, big);
                menu.CharWidth = menu.TextPadding = big;
                menu.CHOD_NA(origin.x, origin.y);
                draw_and_centre(menu);
            }

    // A list item two billion pixels wide, and one wider than the range.
    tf_CDUI list(tf_DUI_ZOZNAM);
    for (int i = 1; i <= 3; i++) list.PRIDAJ(i, "položka");
    list.Nastav_Konstanty(20, 23, 2000000000, 3);
    list.CHOD_NA(-5, 0);
    list.RESET_GEOMETRIE();
    EXPECT_RECT(Item(list, 2)->Rect, -2, 49, 2000000001 - 3, 69);
    EXPECT_RECT(list.FrameRect, -5, 0, 2000000001, 72);
    list.Nastav_Konstanty(20, INT_MAX, INT_MAX, 3);
    list.CHOD_NA(10, 0);
    list.RESET_GEOMETRIE();
    EXPECT_RECT(Item(list, 0)->Rect, 13, 3, INT_MAX, 23);
    EXPECT_RECT(Item(list, 1)->Rect, 13, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_RECT(list.FrameRect, 10, 0, INT_MAX, INT_MAX);
    list.CHOD_NA_CENTER(400, 300);  // half of a frame as wide as the range
    EXPECT_EQ(list.x, 400 - (INT_MAX - 10) / 2);

    // A menu bar item of a character width near the end of the range.
    tf_CDUI bar(tf_DUI_LISTA);
    bar.PRIDAJ(1, "Čas");
    bar.PRIDAJ(2, "Sila");
    bar.CharWidth = 800000000;
    bar.RESET_GEOMETRIE();
    EXPECT_RECT(Item(bar, 0)->Rect, 4, 6, INT_MAX, 26);  // 4 + 3 * 800000000 + 2
    EXPECT_RECT(Item(bar, 1)->Rect, INT_MAX, 6, INT_MAX, 26);

    // An arch of tiles climbing by a step past the range.
    tf_CDUI arch(tf_DUI_OBLUK);
    for (int i = 1; i <= 4; i++) arch.PRIDAJ(i, "položka");
    arch.Nastav_Konstanty(80, 0, 100, INT_MAX);
    arch.CHOD_NA(0, 0);
    arch.RESET_GEOMETRIE();
    EXPECT_RECT(Item(arch, 0)->Rect, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_RECT(arch.FrameRect, 1, 1, tf_SCREEN_W + 1, tf_SCREEN_H + 1);
}

TEST_F(MenuTest, RecordMenuWithOddConstants) {
    tf_CDUIR records;
    for (int i = 0; i < 12; i++) records.PRIDAJR(i + 1, "riadok", nullptr, false);
    records.Nastav_Konstanty(20, 0, 120, 3);  // no pitch: nothing to scroll by
    records.ScrollSlider.SP(50);
    records.ZOBRAZ(back);
    EXPECT_TRUE(records.Scrolling);
    EXPECT_EQ(records.ScrollOffset, 0);
    records.Nastav_Konstanty(-20, -23, -120, -3);
    records.ZOBRAZ(back);
    records.INFORMUJ_SA(10, 10, tf_MYS_STLAC);
}

TEST_F(MenuTest, RecordMenuScrolledPastEitherEnd) {
    tf_CDUIR records;
    for (int i = 0; i < 40; i++) records.PRIDAJR(i + 1, ("Záznam " + std::to_string(i + 1)).c_str(), nullptr, false);
    records.RESET_GEOMETRIER();
    const int range = records.ScrollRange;
    EXPECT_EQ(range, 33 * 23);
    for (int wanted : {-1000, -1, range + 1, 1 << 30}) {
        records.ScrollSlider.SP(wanted);
        records.RESET_GEOMETRIER();
        EXPECT_EQ(records.ScrollOffset, wanted < 0 ? 0 : range) << wanted;
        EXPECT_EQ(Item(records, records.MaxRows - 1)->Value, wanted < 0 ? 7 : 40) << wanted;
    }
    records.ScrollSlider.value = -77;  // set behind the slider's back
    records.RESET_GEOMETRIER();
    EXPECT_EQ(records.ScrollOffset, 0);
}
