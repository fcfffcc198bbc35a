// Bad input: empty menus, indices past the end, a very long text, an icon whose sheet did
// not load, a class outside 0 to 3, odd constants, and record menus scrolled past their
// ends. Each must do something defined; the sanitizer build checks that nothing is read
// or written outside a buffer.
#include <string>

#include "menus/record_menu.h"
#include "menu_fixture.h"
#include "sprites/icon.h"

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
