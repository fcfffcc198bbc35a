// The record menu: records and their placeholders, rows rebuilt from them, pixel-by-pixel
// scrolling with cut rows, the scroll bar, the chosen value, look-ups and private data.
#include <memory>
#include <string>

#include "menus/record_menu.h"
#include "menu_fixture.h"
#include "sprites/surface.h"

namespace {

// Ten records with values 101 to 110 in a record menu at the origin (a 20, b 23, c 120, d 3).
class RecordMenu : public MenuTest {
protected:
    // Records are added with PRIDAJR and shown through rows, which appear only after
    // RESET_GEOMETRIER.
    void SetUp() override {
        MenuTest::SetUp();
        for (int i = 0; i < 10; i++) menu.PRIDAJR(101 + i, ("Záznam " + std::to_string(i)).c_str(), nullptr, false);
    }
    // Setting the slider picks the scroll offset in pixels, and the rebuild lays the rows out for
    // it.
    void Layout(int offset) {
        menu.ScrollSlider.SP(offset);
        menu.RESET_GEOMETRIER();
    }
    // Each row is checked against its record: value, rectangle, cut flag, and the very same text
    // pointer, which the row does not own.
    void ExpectRow(int row, int value, RECT rect, int cut) {
        tf_TVOLBA* item = Item(menu, row);
        EXPECT_EQ(item->Value, value) << "row " << row;
        EXPECT_RECT(item->Rect, rect.left, rect.top, rect.right, rect.bottom) << "row " << row;
        EXPECT_EQ(item->Cut, cut) << "row " << row;
        EXPECT_EQ(item->Text, menu[value - 101]->Text) << "row " << row;
        EXPECT_FALSE(item->OwnsText);
    }
    // The middle of a 20 by 20 button whose corner is at (x, y).
    static POINT Centre(const tf_CDAS& part) { return {part.x + 10, part.y + 10}; }

    tf_CDUIR menu{"zaznamy"};
};

}  // namespace

// A new record menu holds three record placeholders, voidR_0..voidR_2 with values 0..2. It sits at
// the origin as class 2, with its scroll bar hidden and parented to the menu. It shows 7 rows and
// starts with ScrollRange 100 and its records dirty. PRIDAJR replaces the first record placeholder
// and returns that record.
TEST_F(MenuTest, RecordMenuConstruction) {
    tf_CDUI::PlaceholdersDisabled = false;
    tf_CDUIR menu;
    EXPECT_EQ(menu.class_id, tf_ID_CDUIR);
    EXPECT_STREQ(menu.name, "noname");
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "  tf_CDUIR::tf_CDUIR()"), 1);
    EXPECT_EQ(menu.CountR(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(menu[i]->Value, i);
        EXPECT_EQ(std::string(menu[i]->Text), "voidR_" + std::to_string(i));
    }
    EXPECT_EQ(menu.x, 0);
    EXPECT_EQ(menu.y, 0);
    EXPECT_EQ(menu.MenuClass, 2);
    EXPECT_FALSE(menu.ScrollSlider.visible);
    EXPECT_EQ(menu.ScrollSlider.parent, &menu);
    EXPECT_EQ(menu.ScrollSlider.default_w, 20);
    EXPECT_EQ(menu.ScrollSlider.default_h, 60);
    EXPECT_EQ(menu.ScrollSlider.value, 0);
    EXPECT_EQ(menu.ScrollDownButton.default_w, 20);
    EXPECT_EQ(menu.ScrollDownButton.default_h, 20);
    EXPECT_FALSE(menu.ScrollUpButton.visible);
    EXPECT_EQ(menu.VisibleRows, 7);
    EXPECT_EQ(menu.ScrollRange, 100);
    EXPECT_TRUE(menu.RecordsDirty);
    tf_TVOLBAR* seven = menu.PRIDAJR(7, "Sedem", nullptr, false);
    EXPECT_EQ(menu[0], seven);
    EXPECT_EQ(menu.RecordPlaceholdersReplaced, 1);
    menu.PRIDAJ(8, "má voidR_ v sebe");  // appended, replaces nothing
    EXPECT_EQ(menu.Count(), 4);

    tf_CDUIR named("zoznam");
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "  tf_CDUIR::tf_CDUIR(.) [zoznam]"), 1);
}

// Ten records of 23 pixels need more than seven rows, so scrolling is on and the range is 10 * 23
// - 7 * 23 = 69. One spare row is kept for a cut row, making 8 items. The frame is 149 wide: inner
// right 123, a 3-pixel gap, the 20-pixel scroll column and a 3-pixel margin.
TEST_F(RecordMenu, RowsAtOffsetZero) {
    Layout(0);
    EXPECT_TRUE(menu.Scrolling);
    EXPECT_EQ(menu.ScrollRange, 69);
    EXPECT_EQ(menu.Items.count, 8);
    EXPECT_RECT(menu.FrameRect, 0, 0, 149, 164);
    EXPECT_RECT(menu.InnerRect, 3, 3, 123, 161);
    EXPECT_EQ(menu.MaxRows, 7);
    for (int j = 0; j < 7; j++) ExpectRow(j, 101 + j, RECT{3, 3 + 23 * j, 123, 23 + 23 * j}, 0);
    EXPECT_FALSE(menu.RecordsDirty);
    EXPECT_FALSE(menu.GeometryDirty);
    // The scroll bar column.
    EXPECT_TRUE(menu.ScrollSlider.visible);
    EXPECT_EQ(menu.ScrollSlider.orientation, 'V');
    // The column starts at the inner right, 123, plus d, 3.
    EXPECT_EQ(menu.ScrollSlider.track_cross, 126);
    EXPECT_EQ(menu.ScrollSlider.track_min, 21);
    // The knob travels 83 - 21 = 62 pixels, the figure DraggingTheKnobScrolls relies on.
    EXPECT_EQ(menu.ScrollSlider.track_max, 83);
    EXPECT_EQ(menu.ScrollSlider.value_max, 69);
    EXPECT_EQ(menu.ScrollUpButton.x, 126);
    EXPECT_EQ(menu.ScrollUpButton.y, 3);
    EXPECT_EQ(menu.ScrollDownButton.x, 126);
    EXPECT_EQ(menu.ScrollDownButton.y, 142);
    EXPECT_TRUE(menu.ScrollDownButton.visible);
}

// At offset 30 the first shown record is 30 / 23 = 1, i.e. 102, slid up by 30 % 23 = 7. Its full
// rectangle starts at 3 - 7 = -4 and is cut to the window from 3 (Cut 1, top). The last row, 109,
// fills 157..177 but is cut at 161 (Cut 2, bottom), giving 8 rows.
TEST_F(RecordMenu, RowsCutAtBothEdges) {
    Layout(30);
    EXPECT_EQ(menu.ScrollOffset, 30);
    ExpectRow(0, 102, RECT{3, 3, 123, 16}, 1);
    EXPECT_RECT(Item(menu, 0)->FullRect, 3, -4, 123, 16);
    for (int j = 1; j <= 6; j++) ExpectRow(j, 102 + j, RECT{3, -4 + 23 * j, 123, 16 + 23 * j}, 0);
    ExpectRow(7, 109, RECT{3, 157, 123, 161}, 2);
    EXPECT_RECT(Item(menu, 7)->FullRect, 3, 157, 123, 177);
    EXPECT_EQ(menu.MaxRows, 8);
}

// rem is how far the first record has slid above the window. A top cut row shows while some of its
// 20 pixels remain, rem 1..20; at rem 21 or 22 only its gap is left, so the window starts at the
// next record. The row after the last full one starts at 164 - rem and is kept from rem 3, where
// it has zero height, which the top <= bottom check permits. Offset 21: no top row, a bottom row,
// 7 rows from 102.
TEST_F(RecordMenu, EveryOffsetShowsAContiguousWindow) {
    for (int offset = 0; offset <= 69; offset++) {
        Layout(offset);
        const int first = offset / 23, rem = offset % 23;
        const bool top = rem > 0 && rem <= 20, bottom = rem >= 3;  // a row is 20 high, the pitch 23
        const int rows = rem == 0 ? 7 : 6 + top + bottom;
        ASSERT_EQ(menu.MaxRows, rows) << offset;
        int expectedValue = 101 + first + (rem > 0 && !top ? 1 : 0);
        for (int k = 0; k < rows; k++, expectedValue++) {
            tf_TVOLBA* item = Item(menu, k);
            EXPECT_EQ(item->Value, expectedValue) << offset << " row " << k;
            EXPECT_GE(item->Rect.top, menu.InnerRect.top) << offset;
            EXPECT_LE(item->Rect.bottom, menu.InnerRect.bottom) << offset;
            EXPECT_LE(item->Rect.top, item->Rect.bottom) << offset;
            const RECT& whole = item->Cut ? item->FullRect : item->Rect;
            // A row's full top is 3 - rem, plus 23 for each record after the first one shown.
            EXPECT_EQ(whole.top, 3 - rem + 23 * (expectedValue - 101 - first)) << offset << " row " << k;
        }
    }
}

// At offset 30 row 2 holds record 104, so INFORMUJ_MA_3 gives the row index 2 but the record's
// value.
TEST_F(RecordMenu, TheChosenValueIsTheRecords) {
    Layout(30);
    const RECT& r = Item(menu, 2)->Rect;  // record 3
    menu.INFORMUJ_SA(50, r.top + 5, tf_MYS_POHYB);
    int value = 0, index = -1;
    EXPECT_TRUE(menu.INFORMUJ_MA_3(&index, &value));
    EXPECT_EQ(index, 2);  // a row, not a record
    EXPECT_EQ(value, 104);
    EXPECT_TRUE(menu.INFORMUJ_SA(50, r.top + 5, tf_MYS_STLAC));
    EXPECT_TRUE(menu.INFORMUJ_MA(&value));
    EXPECT_EQ(value, 104);
    // y 5 lies inside the visible part, 3..16, of the cut first row, record 102.
    menu.INFORMUJ_SA(50, 5, tf_MYS_STLAC);  // the cut row is hit where it shows
    EXPECT_TRUE(menu.INFORMUJ_MA(&value));
    EXPECT_EQ(value, 102);
}

// Each button press moves the slider by 69 / 10 = 6 in integer division and marks the records
// dirty. The rows are rebuilt when drawn, so offset 6 cuts the first row at the top. Presses stop
// at 69, and one up press gives 63 = 2 * 23 + 17. That lays out records 103..110, so the last row
// is still 110.
TEST_F(RecordMenu, ButtonsStepByATenthOfTheRange) {
    Layout(0);
    const POINT down = Centre(menu.ScrollDownButton), up = Centre(menu.ScrollUpButton);
    menu.INFORMUJ_SA(down.x, down.y, tf_MYS_POHYB);
    menu.INFORMUJ_SA(down.x, down.y, tf_MYS_STLAC);
    EXPECT_EQ(menu.ScrollSlider.value, 6);
    EXPECT_TRUE(menu.RecordsDirty);
    menu.INFORMUJ_SA(down.x, down.y, tf_MYS_PUST);
    menu.ZOBRAZ(back);
    EXPECT_EQ(menu.ScrollOffset, 6);
    EXPECT_EQ(Item(menu, 0)->Cut, 1);
    for (int i = 0; i < 20; i++) {  // past the end: held at the range
        menu.INFORMUJ_SA(down.x, down.y, tf_MYS_STLAC);
        menu.INFORMUJ_SA(down.x, down.y, tf_MYS_PUST);
    }
    EXPECT_EQ(menu.ScrollSlider.value, 69);
    menu.INFORMUJ_SA(up.x, up.y, tf_MYS_POHYB);
    menu.INFORMUJ_SA(up.x, up.y, tf_MYS_STLAC);
    EXPECT_EQ(menu.ScrollSlider.value, 63);
    menu.RESET_GEOMETRIER();
    EXPECT_EQ(Item(menu, menu.MaxRows - 1)->Value, 110);
}

// A visible-but-locked and then a hidden menu both ignore the down button: the slider stays at 0,
// the button's mouse state stays outside and the records stay clean. ZOBRAZ() with no surface
// draws to TargetSurface: nothing while hidden, and more than 1000 changed pixels of the frame
// once visible.
TEST_F(RecordMenu, HiddenOrLockedRecordMenuIgnoresItsScrollBarAndDrawsNothing) {
    Layout(0);
    menu.TargetSurface = back;
    const POINT down = Centre(menu.ScrollDownButton);
    for (int hidden = 0; hidden < 2; hidden++) {
        menu.Visible = hidden == 0;  // first visible but locked, then hidden
        menu.Locked = hidden == 0;
        menu.RecordsDirty = false;
        EXPECT_FALSE(menu.INFORMUJ_SA(down.x, down.y, tf_MYS_POHYB));
        EXPECT_FALSE(menu.INFORMUJ_SA(down.x, down.y, tf_MYS_STLAC));
        EXPECT_EQ(menu.ScrollSlider.value, 0);
        EXPECT_EQ(menu.ScrollDownButton.mouse_state, tf_MYS_VONKU);
        EXPECT_FALSE(menu.RecordsDirty);
    }
    menu.ZOBRAZ();
    EXPECT_EQ(Changed(kScreen), 0);
    menu.Visible = true;
    menu.ZOBRAZ();
    EXPECT_GT(Changed(menu.FrameRect), 1000);
}

TEST_F(RecordMenu, DraggingTheKnobScrolls) {
    Layout(0);
    // A point 10 pixels into the knob.
    const POINT knob = {menu.ScrollSlider.x + 10, menu.ScrollSlider.y + 10};
    menu.INFORMUJ_SA(knob.x, knob.y, tf_MYS_POHYB);
    menu.INFORMUJ_SA(knob.x, knob.y, tf_MYS_STLAC);
    // 31 of the 62-pixel travel gives 69 * 31 / 62 = 34.
    menu.INFORMUJ_SA(knob.x, knob.y + 31, tf_MYS_POHYB);  // half the track: 62 pixels for 69
    EXPECT_TRUE(menu.RecordsDirty);
    EXPECT_EQ(menu.ScrollSlider.value, 69 * 31 / 62);
    // Dragging past the end of the track clamps the value at 69.
    menu.INFORMUJ_SA(knob.x, knob.y + 500, tf_MYS_POHYB);
    EXPECT_EQ(menu.ScrollSlider.value, 69);
    menu.INFORMUJ_SA(knob.x, knob.y + 500, tf_MYS_PUST);
    menu.ZOBRAZ(back);
    EXPECT_EQ(menu.ScrollOffset, 69);
    // Offset 69 is exactly 3 * 23, so rows 0..6 hold records 104..110 uncut.
    EXPECT_EQ(Item(menu, 6)->Value, 110);
}

// The rebuild clamps VisibleRows to 3..25. Scrolling is on only while that is below the ten
// records, and then one extra row is made for a cut row; otherwise there is one row per record.
TEST_F(RecordMenu, VisibleRowsAreKeptWithinThreeAndTwentyFive) {
    const int cases[][2] = {{1, 3}, {40, 25}, {-5, 3}, {9, 9}};
    for (const auto& c : cases) {
        menu.VisibleRows = c[0];
        menu.RESET_GEOMETRIER();
        EXPECT_EQ(menu.VisibleRows, c[1]);
        EXPECT_EQ(menu.Scrolling, c[1] < 10);
        EXPECT_EQ(menu.Items.count, c[1] < 10 ? c[1] + 1 : 10);
    }
}

// Twelve rows fit all ten records, so the scroll bar goes, the range and offset drop from 30 to 0,
// and MaxRows becomes 0. Without the scroll column the frame is 126 wide and 6 + 9 * 23 + 20 = 233
// tall.
TEST_F(RecordMenu, AShortListHasNoScrollBar) {
    Layout(30);
    menu.VisibleRows = 12;  // a window taller than the list
    menu.CHOD_NA(50, 60);
    menu.RESET_GEOMETRIER();
    EXPECT_FALSE(menu.Scrolling);
    EXPECT_EQ(menu.ScrollRange, 0);
    EXPECT_EQ(menu.ScrollOffset, 0);
    EXPECT_FALSE(menu.ScrollSlider.visible);
    EXPECT_FALSE(menu.ScrollUpButton.visible);
    EXPECT_FALSE(menu.ScrollDownButton.visible);
    EXPECT_EQ(menu.MaxRows, 0);
    EXPECT_EQ(menu.Items.count, 10);
    EXPECT_RECT(menu.FrameRect, 50, 60, 176, 60 + 6 + 9 * 23 + 20);
    for (int j = 0; j < 10; j++) ExpectRow(j, 101 + j, RECT{53, 63 + 23 * j, 173, 83 + 23 * j}, 0);
    // Rows go with the records.
    menu.ODOBERR();
    menu.ODOBER();
    menu.RESET_GEOMETRIER();
    EXPECT_EQ(menu.Items.count, 8);
}

// Centring needs the size, so CHOD_NA_CENTER lays the menu out first. At 149 by 164 that gives x =
// 400 - 74 = 326 and y = 300 - 82 = 218, and the records are still left dirty.
TEST_F(RecordMenu, CentringLaysOutFirst) {
    menu.CHOD_NA_CENTER(400, 300);
    EXPECT_EQ(menu.x, 400 - 149 / 2);
    EXPECT_EQ(menu.y, 300 - 164 / 2);
    EXPECT_TRUE(menu.RecordsDirty);
}

// Index look-ups outside 0..9 return null, and -1 also writes a log entry. Value and text look-ups
// return the first match; text is compared case-sensitively, so the later "Záznam 3" is not found.
// A null query finds nothing, and after VYMAZR no look-up finds anything.
TEST_F(RecordMenu, LookUps) {
    EXPECT_EQ(menu.VratVolbu__indexovo(-1), nullptr);
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "CHYBA: tf_CDUIR::VratVolbu__indexovo - Index mimo rozsah [-1]"), 1);
    EXPECT_EQ(menu.VratVolbu__indexovo(10), nullptr);
    EXPECT_EQ(menu.VratVolbu__indexovo(9)->Value, 110);
    EXPECT_EQ(menu[10], nullptr);
    EXPECT_EQ(menu.VratVolbu__hodnotovo(105), menu[4]);
    EXPECT_EQ(menu.VratVolbu__hodnotovo(5), nullptr);
    menu.PRIDAJR(200, "Záznam 3", nullptr, false);
    menu.PRIDAJR(201, nullptr, nullptr, false);
    EXPECT_EQ(menu.VratVolbu__podla_textu("Záznam 3"), menu[3]);
    EXPECT_EQ(menu.VratVolbu__podla_textu("záznam 3"), nullptr);
    EXPECT_EQ(menu.VratVolbu__podla_textu(nullptr), nullptr);
    menu.VYMAZR();
    EXPECT_EQ(menu.CountR(), 0);
    EXPECT_EQ(menu.VratVolbu__hodnotovo(105), nullptr);
    EXPECT_EQ(menu.VratVolbu__podla_textu("Záznam 3"), nullptr);
}

// Popups register on records by value or by index; an index past the end is logged and refused.
// Once laid out, hovering the row of record 104 opens its popup beside the menu, 2 pixels into the
// frame and level with the row.
TEST_F(RecordMenu, PopupsOfRecordsReachTheirRows) {
    tf_CDUI detail;
    detail.PRIDAJ(1, "detail");
    detail.Visible = false;
    menu.Eviduj_Master_Detail_popup(104, &detail);
    EXPECT_EQ(menu[3]->Popup, &detail);
    EXPECT_EQ(detail.Master, &menu);
    menu.Eviduj_Master_Detail_popupR__indexovo(10, &detail);
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "CHYBA: CDUIR::Eviduj_Master_Detail_popupR__indexovo - Nekorektny index [10]"), 1);
    tf_CDUI other;
    menu.Eviduj_Master_Detail_popupR__indexovo(0, &other);
    EXPECT_EQ(menu[0]->Popup, &other);
    Layout(0);
    const RECT& r = Item(menu, 3)->Rect;
    menu.INFORMUJ_SA(50, r.top + 5, tf_MYS_POHYB);
    EXPECT_TRUE(detail.Visible);
    EXPECT_EQ(detail.x, menu.FrameRect.right - 2);
    EXPECT_EQ(detail.y, r.top);
}

// Deleting the menu logs one entry for each record whose data is still set, two here, then the
// menu's name and its record count. The int behind data stays 0.
TEST_F(MenuTest, PrivateDataLeftSetIsLogged) {
    auto* menu = new tf_CDUIR("subory");
    int owned = 0;
    menu->PRIDAJR(1, "a", nullptr, false)->data = &owned;
    menu->PRIDAJR(2, "b", nullptr, false)->data = &owned;
    menu->PRIDAJR(3, "c", nullptr, false);
    delete menu;
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "CHYBA: ~tf_TVOLBAR() detekoval neuvolnene privatne data na (data->) !"), 2);
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "tf_CDUIR::~tf_CDUIR() [subory]"), 1);
    EXPECT_EQ(LogEntriesOf("TF_DUIR_w", "  VOLR.count [3]"), 1);
    EXPECT_EQ(owned, 0);
}

// The track image comes from a 22 by 12 sheet filled with the track colour, using phase (1, 1, 20,
// 10). At (100, 100) with offset 30, nothing may change above the inner top at 103 or below the
// frame bottom at 264. The cut first row's text still shows in its 103..116 strip.
TEST_F(RecordMenu, DrawsRowsScrollBarAndTrack) {
    const WORD track = Raw(RGB(0, 0, 200));
    std::unique_ptr<tf_CDas_Surface> sheet(NewSheet(dd, 22, 12, track, Raw(RGB(255, 0, 255))));
    menu.TrackIcon.sheet = sheet.get();
    menu.TrackIcon.phase = tf_TFAZA(1, 1, 20, 10);
    menu.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    menu.CHOD_NA(100, 100);
    menu.ScrollSlider.SP(30);
    menu.ZOBRAZ(back);
    // xs is the scroll column's left edge: the inner right plus d.
    const int xs = menu.InnerRect.right + menu.d;
    EXPECT_EQ(Px(xs + 5, 225), track);  // between the knob and the down button
    EXPECT_EQ(Px(xs + 5, menu.FrameRect.bottom + 2), kBackground);
    EXPECT_EQ(Px(xs + 19, 225), kBackground);  // the track is 19 pixels wide
    // Texts: the cut rows show only the part inside the window.
    EXPECT_EQ(Changed(RECT{0, 0, 800, 103}), 0);
    EXPECT_EQ(Changed(RECT{0, 265, 800, 600}), 0);
    EXPECT_GT(Changed(RECT{103, 103, 223, 117}), 5);
}
