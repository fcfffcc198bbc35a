// The layout editor's keys and mouse: modes over the set targets, picking the nearest item,
// dragging items (and not the dialog's children while the dialog itself is dragged), the
// selection rectangle and its cap, and what the arrows, Tab and F3 to F5 change per mode.
#include "editor_fixture.h"

#include "core/platform/window.h"
#include "menus/record_menu.h"
#include "overlays/decoration_overlay.h"
#include "overlays/icon_overlay.h"
#include "overlays/phase_overlay.h"

namespace {

POINT At(const tf_CFoliaText& o, int i) { return POINT{o.entries[i].x, o.entries[i].y}; }

bool operator==(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

std::vector<int> Selection() { return std::vector<int>(tf_KM.selection, tf_KM.selection + tf_KM.selection_count); }

TEST_F(EditorTest, WithoutTargetsKeysAndClicksDoNothing) {
    Key(VK_F1);  // editor off: no mode change either
    EXPECT_EQ(tf_KM.mode, 0);
    Key(kF12);
    EXPECT_TRUE(tf_KM.on);
    for (int key : {VK_F1, VK_F1, VK_TAB, kF2, kF3, kF4, kF5, VK_LEFT, VK_UP, kNum6, kNum2}) Key(key);
    Press(100, 50);
    Move(120, 60);
    Release(120, 60);
    RightPress(90, 40);
    Move(200, 200);
    RightRelease(200, 200);
    EXPECT_EQ(tf_KM.mode, 0);
    EXPECT_EQ(tf_KM.selected, 0);
    EXPECT_FALSE(tf_KM.multiselect);
    EXPECT_EQ(tf_KM.selection_count, 0);
    EXPECT_TRUE(At(texts, 0) == (POINT{0, 0}));  // not a target: untouched
    Key(VK_ESCAPE);
    EXPECT_FALSE(tf_KM.on);
}

TEST_F(EditorTest, F1CyclesOverTheModesWhoseTargetIsSet) {
    tf_KM_NASTAV_CIELE(targets);
    Key(kF12);
    std::vector<int> modes;
    for (int i = 0; i < 4; i++) {
        Key(VK_F1);
        modes.push_back(tf_KM.mode);
    }
    EXPECT_EQ(modes, (std::vector<int>{3, 8, 0, 3}));

    tf_KM.selected = 2;
    Key(VK_F1);
    EXPECT_EQ(tf_KM.selected, 0);

    // Set again every frame: the same targets keep the selection, another one drops it.
    Enter(3);
    RightPress(95, 45);
    Move(200, 200);
    Key(VK_TAB);
    tf_KM_NASTAV_CIELE(targets);
    EXPECT_EQ(tf_KM.selected, 1);
    EXPECT_EQ(tf_KM.selection_count, 3);
    tf_CFoliaText other;
    targets.texts = &other;
    tf_KM_NASTAV_CIELE(targets);
    EXPECT_EQ(tf_KM.mode, 3);
    EXPECT_EQ(tf_KM.selected, 0);
    EXPECT_FALSE(tf_KM.multiselect);
    EXPECT_EQ(tf_KM.selection_count, 0);
    tf_KM_NASTAV_CIELE(tf_TKM_CIELE{});  // the target goes away: back to mode 0
    EXPECT_EQ(tf_KM.mode, 0);
}

TEST_F(EditorTest, MenuKeysStepThePlacementCodesPaddingsAndSizes) {
    tf_CDUI menu("menu");
    tf_CDUIR records("records");
    targets.menu = &menu;
    targets.record_menu = &records;
    for (int mode : {1, 2}) {
        tf_CDUI& m = mode == 1 ? menu : static_cast<tf_CDUI&>(records);
        Enter(mode);
        m.SetTextMode("CC");
        m.SetIconMode("LT");
        m.Nastav_Konstanty(20, 22, 100, 3);
        m.TextPadding = m.IconPadding = 1;
        m.GeometryDirty = false;
        records.RecordsDirty = false;
        Key(kF2);
        EXPECT_TRUE(m.GeometryDirty) << mode;
        EXPECT_EQ(mode == 2, records.RecordsDirty) << mode;  // the record menu rebuilds its rows
        Key(VK_TAB);
        Key(kF3);
        for (int key : {kF5, kF5, kF6, kF7, kF8}) Key(key);
        KeyWith(VK_SHIFT, kF8);
        KeyWith(VK_CONTROL, kF8);
        KeyWith(VK_SHIFT, kF6);
        int x = m.x;
        Key(VK_RIGHT);  // arrows do nothing to menus
        EXPECT_STREQ(m.TextMode, "LB") << mode;  // CC, RC, LB
        EXPECT_STREQ(m.IconMode, "CT") << mode;
        EXPECT_EQ(m.TextPadding, 3) << mode;
        EXPECT_EQ(m.IconPadding, 1) << mode;
        EXPECT_EQ(m.a, 21) << mode;
        EXPECT_EQ(m.b, 23) << mode;
        EXPECT_EQ(m.c, 99) << mode;
        EXPECT_EQ(m.x, x) << mode;
    }
    // All eight targets: F1 visits every mode.
    tf_CFoliaFaz phases;
    tf_CFoliaIcon icons;
    tf_CFoliaDekor lines;
    tf_CDDialog_EFEKT frame;
    targets.phases = &phases;
    targets.icons = &icons;
    targets.decorations = &lines;
    targets.frame = &frame;
    Enter(0);
    std::vector<int> modes;
    for (int i = 0; i < 9; i++) {
        Key(VK_F1);
        modes.push_back(tf_KM.mode);
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST_F(EditorTest, PressSelectsTheNearestItemAndTheLowerIndexOnATie) {
    struct Case {
        int mode, px, py, selected;
    } cases[] = {
        {3, 105, 60, 0},   // (100, 50) and (110, 70) both sqrt(125) away
        {3, 106, 61, 1},
        {3, 500, 500, 2},
        {8, 335, 240, 0},  // edit box (270, 240) and label (400, 240) both 65 away
        {8, 336, 240, 2},
        {8, 270, 290, 1},
    };
    for (const Case& c : cases) {
        Enter(c.mode);
        Press(c.px, c.py);
        Release(c.px, c.py);
        EXPECT_EQ(tf_KM.selected, c.selected) << c.mode << " " << c.px << "," << c.py;
    }
}

TEST_F(EditorTest, DraggingMovesTheSelectedItemWithItsGrab) {
    Enter(3);
    Press(112, 72);  // entry 1 at (110, 70): grabbed 2, 2 off its place
    Move(150, 100);
    EXPECT_TRUE(At(texts, 1) == (POINT{48, 48}));
    Release(150, 100);
    Move(300, 300);
    EXPECT_TRUE(At(texts, 1) == (POINT{48, 48}));

    Enter(8);
    Press(275, 245);
    Move(285, 250);
    EXPECT_EQ(edit.rel_x, 30);
    EXPECT_EQ(edit.rel_y, 45);
    EXPECT_EQ(edit.x, 280);  // re-anchored to the dialog
    Release(285, 250);
    EXPECT_FALSE(tf_KM.left_held);
}

TEST_F(EditorTest, ADialogDraggedByItsTitleBarMovesAsAWhole) {
    Enter(8);
    // The program's order: its widgets first, then the editor.
    auto both = [&](int event, UINT message, int x, int y) {
        dialog.INFORMUJ_SA(x, y, event);
        Send(message, 0, x, y);
    };
    both(0, WM_MOUSEMOVE, 280, 205);
    both(1, WM_LBUTTONDOWN, 280, 205);  // title bar, nearest to the edit box
    both(0, WM_MOUSEMOVE, 330, 235);
    both(-1, WM_LBUTTONUP, 330, 235);
    EXPECT_EQ(dialog.x, 300);
    EXPECT_EQ(dialog.y, 230);
    EXPECT_EQ(edit.rel_x, 20);
    EXPECT_EQ(edit.rel_y, 40);
    EXPECT_EQ(edit.x, 320);
    EXPECT_EQ(label.x, 450);
}

TEST_F(EditorTest, TheSelectionRectangleTakesWhatLiesInItAsDragged) {
    Enter(3);
    RightPress(105, 65);
    EXPECT_TRUE(tf_KM.multiselect);
    EXPECT_EQ(tf_KM.rect.left, 100);
    EXPECT_EQ(tf_KM.rect.top, 60);
    Move(130, 90);  // (110, 70) inside, (130, 90) on the edge
    EXPECT_EQ(Selection(), (std::vector<int>{1, 2}));
    Move(129, 90);
    EXPECT_EQ(Selection(), (std::vector<int>{1}));
    RightRelease(129, 90);
    Move(500, 500);  // released: the rectangle stays
    EXPECT_EQ(Selection(), (std::vector<int>{1}));

    // Up and to the left of the start: left lies right of right, nothing is inside.
    RightPress(140, 100);
    Move(90, 40);
    EXPECT_TRUE(tf_KM.multiselect);
    EXPECT_EQ(tf_KM.selection_count, 0);
    RightRelease(90, 40);

    RightPress(95, 45);
    Move(200, 200);
    EXPECT_EQ(tf_KM.selection_count, 3);
    Press(100, 50);  // a left press ends it
    EXPECT_FALSE(tf_KM.multiselect);
    EXPECT_EQ(tf_KM.selection_count, 0);
}

TEST_F(EditorTest, SixtyItemsInTheRectangleAreCappedAtFifty) {
    tf_CFoliaText many;
    many.ALOKUJ(60);
    for (int i = 0; i < 60; i++) many.PRIDAJ("x", i, i);
    targets.texts = &many;
    Enter(3);
    RightPress(5, 5);
    Move(100, 100);
    ASSERT_EQ(tf_KM.selection_count, tf_KM_VYBER_MAX);
    EXPECT_EQ(tf_KM.selection[49], 49);
    Key(VK_RIGHT);
    EXPECT_EQ(many.entries[49].x, 50);
    EXPECT_EQ(many.entries[50].x, 50);  // not selected: unmoved
    EXPECT_EQ(many.entries[59].x, 59);
}

TEST_F(EditorTest, TabStepsThroughTheItemsBothWaysWhileTheEditorIsOn) {
    Enter(3);
    std::vector<int> seen;
    for (int i = 0; i < 3; i++) {
        Key(VK_TAB);
        seen.push_back(tf_KM.selected);
    }
    KeyWith(VK_SHIFT, kF2);
    seen.push_back(tf_KM.selected);
    KeyWith(VK_CONTROL, VK_TAB);
    seen.push_back(tf_KM.selected);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2, 1}));
    Key(kF12);  // off
    Key(VK_TAB);
    EXPECT_EQ(tf_KM.selected, 1);

    tf_CDDialog empty;
    targets.dialog = &empty;
    Enter(8);
    Key(VK_TAB);
    KeyWith(VK_SHIFT, VK_TAB);
    EXPECT_EQ(tf_KM.selected, 0);
    Press(300, 300);  // no children: nothing to pick
    Move(310, 310);
    EXPECT_EQ(tf_KM.selected, 0);
}

TEST_F(EditorTest, ArrowsMoveTheSelectedTextOrTheWholeSelection) {
    Enter(3);
    Key(VK_TAB);  // entry 1
    for (int key : {VK_RIGHT, VK_RIGHT, VK_DOWN, kNum4, kNum8, kNum8, kNum6})
        Key(key);
    EXPECT_TRUE(At(texts, 1) == (POINT{12, 19}));
    Key(kF12);  // hidden, the arrows still act
    Key(VK_LEFT);
    EXPECT_TRUE(At(texts, 1) == (POINT{11, 19}));
    Key(kF12);

    RightPress(105, 65);
    Move(135, 95);  // entries 1 and 2
    for (int key : {VK_RIGHT, VK_DOWN, VK_DOWN, VK_LEFT, VK_UP}) Key(key);
    EXPECT_TRUE(At(texts, 0) == (POINT{0, 0}));
    EXPECT_TRUE(At(texts, 1) == (POINT{11, 20}));
    EXPECT_TRUE(At(texts, 2) == (POINT{30, 41}));

    // F3 / F4: the others to the first selected one's x, then y.
    Key(kF3);
    EXPECT_TRUE(At(texts, 2) == (POINT{11, 41}));
    Key(kF4);
    EXPECT_TRUE(At(texts, 2) == (POINT{11, 20}));
}

TEST_F(EditorTest, F5SpacesThreeSelectedTextsOnePixelWiderPerPress) {
    Enter(3);
    RightPress(95, 45);
    Move(200, 200);
    ASSERT_EQ(tf_KM.selection_count, 3);
    Key(kF5);  // 0, 20, 40 become 0, 21, 42
    EXPECT_EQ(texts.entries[1].y, 21);
    EXPECT_EQ(texts.entries[2].y, 42);
    Key(kF5);
    EXPECT_EQ(texts.entries[1].y, 22);
    EXPECT_EQ(texts.entries[2].y, 44);

    RightRelease(200, 200);
    RightPress(105, 65);
    Move(200, 200);  // two selected: F5 needs three
    Key(kF5);
    EXPECT_EQ(texts.entries[2].y, 44);
}

TEST_F(EditorTest, OtherOverlaysMoveTheSelectionOnlyUpwards) {
    tf_CFoliaFaz phases;
    phases.ALOKUJ(2);
    phases.count = 2;
    phases.entries[1].x = 10;
    tf_CFoliaIcon icons;
    icons.ALOKUJ(2);
    icons.count = 2;
    icons.entries[1].x = 10;
    targets.phases = &phases;
    targets.icons = &icons;
    for (int mode : {4, 5}) {
        Enter(mode);
        RightPress(-5, -5);
        Move(20, 5);  // both entries
        Key(VK_UP);
        Key(VK_DOWN);  // only the selected entry 0
        Key(VK_RIGHT);
        POINT p0 = mode == 4 ? POINT{phases.entries[0].x, phases.entries[0].y}
                             : POINT{icons.entries[0].x, icons.entries[0].y};
        POINT p1 = mode == 4 ? POINT{phases.entries[1].x, phases.entries[1].y}
                             : POINT{icons.entries[1].x, icons.entries[1].y};
        EXPECT_TRUE(p0 == (POINT{1, 0})) << mode;
        EXPECT_TRUE(p1 == (POINT{10, -1})) << mode;
        RightRelease(20, 5);
    }
}

TEST_F(EditorTest, ModifiedArrowsResizeTheSelectedDecoration) {
    tf_CFoliaDekor lines;
    lines.ALOKUJ(2);
    lines.PRIDAJ('H', 10, 10, 50);
    lines.PRIDAJ('V', 40, 10, 30);
    targets.decorations = &lines;
    Enter(6);
    KeyWith(VK_SHIFT, VK_RIGHT);
    KeyWith(VK_CONTROL, VK_DOWN);
    KeyWith(VK_CONTROL, VK_DOWN);
    KeyWith(VK_SHIFT, VK_UP);
    Key(VK_LEFT);
    const tf_TFOLIA_DEKOR& h = lines.entries[0];
    EXPECT_EQ(h.width, 51);
    EXPECT_EQ(h.height, 1);
    EXPECT_EQ(h.x, 9);
    EXPECT_EQ(h.y, 10);

    RightPress(0, 0);
    Move(60, 20);  // both
    Key(VK_UP);
    EXPECT_EQ(lines.entries[0].y, 9);
    EXPECT_EQ(lines.entries[1].y, 9);
}

TEST_F(EditorTest, DialogArrowsMoveChildrenAndShiftResizesThem) {
    Enter(8);
    Press(270, 240);  // the edit box
    Release(270, 240);
    KeyWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(edit.width, 151);
    EXPECT_EQ(dialog.width, 300);
    KeyWith(VK_CONTROL, VK_RIGHT);  // Ctrl alone moves
    EXPECT_EQ(edit.rel_x, 21);
    EXPECT_EQ(edit.x, 271);

    Key(VK_TAB);  // the button
    KeyWith(VK_SHIFT, VK_DOWN);
    EXPECT_EQ(button.default_h, 26);
    Key(VK_TAB);  // the label: its size is the dialog's
    KeyWith(VK_SHIFT, VK_RIGHT);
    EXPECT_EQ(dialog.width, 301);
    Key(VK_RIGHT);
    EXPECT_EQ(label.rel_x, 151);
    EXPECT_EQ(label.x, 401);

    Key(kF3);
    Key(kF4);
    KeyWith(VK_SHIFT, kF4);
    KeyWith(VK_SHIFT, kF4);
    EXPECT_EQ(dialog.width, 302);
    EXPECT_EQ(dialog.height, 199);

    RightPress(265, 235);
    Move(405, 305);  // all three children
    Key(VK_DOWN);
    EXPECT_EQ(edit.rel_y, 41);
    EXPECT_EQ(button.rel_y, 101);
    EXPECT_EQ(label.y, 241);
}

}  // namespace
