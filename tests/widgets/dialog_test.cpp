// The dialog: dragging by the title bar with its children, routing to the later child
// first, draw modes, click reporting (nested dialogs too) and key routing.
#include <memory>

#include "widget_fixtures.h"
#include "widgets/active_element.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"

namespace {

const WORD kTitle = Raw(RGB(100, 100, 200));
const WORD kWhite = Raw(RGB(255, 255, 255));

class Dialog : public WidgetTest {};

// Move, press, move by (dx, dy), release: a drag gesture at (px, py).
void Drag(tf_CDDialog& d, int px, int py, int dx, int dy) {
    d.INFORMUJ_SA(px, py, 0);
    d.INFORMUJ_SA(px, py, 1);
    d.INFORMUJ_SA(px + dx, py + dy, 0);
    d.INFORMUJ_SA(px + dx, py + dy, -1);
}

// A width x height dialog inside another, at (rx, ry) of it.
void Nest(tf_CDDialog& outer, tf_CDDialog& inner, int rx, int ry, int width, int height) {
    inner.width = width;
    inner.height = height;
    outer.PRIDAJ(&inner);
    inner.rel_x = rx;
    inner.rel_y = ry;
    inner.Rodic_reset();
}

TEST_F(Dialog, DragsByTheTitleBarOnlyAndTheChildrenFollow) {
    tf_CDDialog d;  // 300 x 200 at (250, 200)
    EXPECT_EQ(d.x, 250);
    EXPECT_EQ(d.y, 200);
    tf_CDAS child(&d, 20, 40);
    Drag(d, 400, 216, 10, 10);  // py - y = 16: inside the title bar
    EXPECT_EQ(d.x, 260);
    EXPECT_EQ(d.y, 210);
    EXPECT_EQ(child.x, 280);
    EXPECT_EQ(child.y, 250);

    Drag(d, 400, 227, 10, 10);  // py - y = 17: no drag
    EXPECT_EQ(d.x, 260);
    EXPECT_EQ(d.mouse_state, 1);

    // A fast drag leaves the dialog behind the pointer and still carries it.
    d.INFORMUJ_SA(300, 215, 0);
    d.INFORMUJ_SA(300, 215, 1);
    EXPECT_TRUE(d.INFORMUJ_SA(790, 590, 0));
    EXPECT_EQ(d.x, 750);
    EXPECT_EQ(d.y, 585);
    EXPECT_EQ(child.x, 770);
}

// A member taking the pointer puts the dialog under it too, but a press on a member never
// holds the dialog.
TEST_F(Dialog, LaterChildGetsTheEventFirstAndTheDialogIsNotHeld) {
    tf_CDDialog d;
    tf_CDAS under(&d, 10, 10);
    tf_CDAS over(&d, 50, 50);
    EXPECT_TRUE(d.INFORMUJ_SA(320, 270, 0));  // on both
    EXPECT_EQ(over.mouse_state, 1);
    EXPECT_EQ(under.mouse_state, 0);
    EXPECT_EQ(d.mouse_state, 1);

    // A button lying over the title bar takes the press: no dialog drag.
    tf_CTlac button(&d, 200, 0, 5);
    d.INFORMUJ_SA(460, 205, 0);
    d.INFORMUJ_SA(460, 205, 1);
    d.INFORMUJ_SA(500, 300, 0);
    EXPECT_EQ(button.mouse_state, 2);
    EXPECT_EQ(d.x, 250);
    EXPECT_EQ(d.mouse_state, 1);
}

// No member keeps the pointer over it once the pointer is elsewhere: on a later member
// (which hears the move first), outside the dialog in one move, or outside a nested dialog.
TEST_F(Dialog, MembersLetGoOfThePointerOnceItLeavesThem) {
    tf_CDDialog d;                    // 300 x 200 at (250, 200)
    tf_CTlac first(&d, 20, 40, 1);    // 100 x 45: 270..370 x 240..285
    tf_CTlac second(&d, 130, 40, 2);  // 380..480
    tf_CDDialog inner;
    Nest(d, inner, 20, 100, 60, 60);  // 270..330 x 300..360
    tf_CTlac deep(&inner, 5, 5, 3);   // 275..375 x 305..350

    d.INFORMUJ_SA(290, 250, 0);
    EXPECT_EQ(first.phase, 1);
    d.INFORMUJ_SA(400, 250, 0);
    EXPECT_EQ(second.phase, 1);
    EXPECT_EQ(first.mouse_state, 0);
    EXPECT_EQ(first.phase, 0);

    d.INFORMUJ_SA(100, 100, 0);
    EXPECT_EQ(d.mouse_state, 0);
    EXPECT_EQ(second.mouse_state, 0);
    EXPECT_EQ(second.phase, 0);

    d.INFORMUJ_SA(290, 310, 0);  // in the inner dialog
    EXPECT_EQ(deep.phase, 1);
    EXPECT_EQ(inner.mouse_state, 1);
    d.INFORMUJ_SA(290, 250, 0);  // on the first button, added before the inner dialog
    EXPECT_EQ(first.phase, 1);
    EXPECT_EQ(inner.mouse_state, 0);
    EXPECT_EQ(deep.phase, 0);
    d.INFORMUJ_SA(600, 500, -1);  // released outside
    EXPECT_EQ(first.phase, 0);
}

TEST_F(Dialog, DrawModesChooseFrameChildrenOrBoth) {
    tf_CDDialog d;
    tf_CDAS child(&d, 50, 50);  // placeholder at (300, 250)
    struct Case {
        int mode;
        bool frame, children;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, true, true}, {7, false, false}};
    for (const Case& c : cases) {
        ClearBack();
        d.ZOBRAZ(back, c.mode);
        EXPECT_EQ(Px(255, 205) == kTitle, c.frame) << c.mode;
        EXPECT_EQ(Px(300, 250) == kWhite, c.children) << c.mode;
    }
    LPDIRECTDRAWSURFACE zero = NewSurface(dd, 800, 600), three = NewSurface(dd, 800, 600);
    d.ZOBRAZ(zero, 0);
    d.ZOBRAZ(three, 3);
    EXPECT_TRUE(SamePixels(zero, three));
    zero->Release();
    three->Release();

    ClearBack();
    d.visible = false;
    d.ZOBRAZ(back);
    EXPECT_EQ(Px(255, 205), kBackground);

    d.visible = true;
    d.plain = true;
    d.ZOBRAZ(back, 1);
    EXPECT_EQ(Px(255, 205), Raw(0x006400));
    EXPECT_EQ(Px(549, 399), Raw(0x006400));
    EXPECT_EQ(Px(550, 399), kBackground);
}

void Hold(tf_CTlac& b) {
    b.INFORMUJ_SA(b.x + 1, b.y + 1, 0);
    b.INFORMUJ_SA(b.x + 1, b.y + 1, 1);
}

TEST_F(Dialog, ReportsOneClickedButtonPerCallTheLaterFirst) {
    tf_CDDialog d;
    tf_CTlac first(&d, 10, 20, 101);
    tf_CTlac second(&d, 150, 20, 102);
    tf_CTlac hidden(&d, 10, 100, 103);
    Hold(first);
    Hold(second);
    Hold(hidden);
    hidden.visible = false;
    int id = -1;
    EXPECT_TRUE(d.INFORMUJ_MA(&id));
    EXPECT_EQ(id, 102);
    EXPECT_EQ(first.mouse_state, 2);
    EXPECT_TRUE(d.INFORMUJ_MA(&id));
    EXPECT_EQ(id, 101);
    id = -1;
    EXPECT_FALSE(d.INFORMUJ_MA(&id));
    EXPECT_EQ(id, -1);
}

TEST_F(Dialog, NestedDialogReportsItsButtonThroughTheOuterOne) {
    tf_CDDialog outer;
    tf_CDDialog inner;
    Nest(outer, inner, 20, 30, 120, 80);
    tf_CTlac button(&inner, 10, 20, 77);
    EXPECT_EQ(button.x, 280);
    EXPECT_EQ(button.y, 250);

    // The press travels outer -> inner -> button.
    outer.INFORMUJ_SA(285, 255, 0);
    outer.INFORMUJ_SA(285, 255, 1);
    EXPECT_EQ(button.mouse_state, 2);
    int id = -1;
    EXPECT_TRUE(outer.INFORMUJ_MA(&id));
    EXPECT_EQ(id, 77);
    EXPECT_FALSE(outer.INFORMUJ_MA(&id));
}

TEST_F(Dialog, KeysGoToTheLastEditBox) {
    tf_CDDialog d;
    tf_CDEDB first(&d, 10, 30);
    tf_CDEDB last(&d, 10, 60);
    EXPECT_TRUE(d.INFORMUJ_SA_KLAV('A'));
    EXPECT_STREQ(last.Get_Text(), "A");
    EXPECT_STREQ(first.Get_Text(), "");
    EXPECT_FALSE(d.INFORMUJ_SA_KLAV('1'));

    // A nested dialog added later takes the keys while it is visible.
    tf_CDDialog inner;
    d.PRIDAJ(&inner);
    tf_CDEDB nested(&inner, 0, 20);
    EXPECT_TRUE(d.INFORMUJ_SA_KLAV('B'));
    EXPECT_STREQ(nested.Get_Text(), "B");
    inner.visible = false;
    EXPECT_TRUE(d.INFORMUJ_SA_KLAV('C'));
    EXPECT_STREQ(last.Get_Text(), "AC");
}

TEST_F(Dialog, InvisibleDialogIgnoresEventsAndQueries) {
    tf_CDDialog d;
    tf_CTlac button(&d, 10, 20, 5);
    tf_CDEDB box(&d, 10, 80);
    Hold(button);
    d.visible = false;
    int id = -1;
    for (int event : {0, 1, -1}) EXPECT_FALSE(d.INFORMUJ_SA(300, 250, event));
    EXPECT_FALSE(d.INFORMUJ_MA(&id));
    EXPECT_FALSE(d.INFORMUJ_SA_KLAV('A'));
    EXPECT_EQ(button.mouse_state, 2);
    EXPECT_STREQ(box.Get_Text(), "");
}

TEST_F(Dialog, AddsEachChildOnceAndIgnoresNull) {
    tf_CDDialog d;
    tf_CDAS child;
    d.PRIDAJ(&child);
    d.PRIDAJ(&child);
    d.PRIDAJ(nullptr);
    EXPECT_EQ(d.children.count, 1);
    EXPECT_EQ(child.parent, &d);
    EXPECT_EQ(child.x, 200);  // no re-anchoring until Rodic_reset
}

TEST_F(Dialog, CentresItselfAndItsFrameOnAPoint) {
    tf_CDDialog d;
    d.width = 301;
    d.height = 151;
    d.ZOBRAZ(back);  // the frame takes the dialog's size when drawn
    d.CHOD_NA_CENTER(400, 300);
    EXPECT_EQ(d.x, 250);
    EXPECT_EQ(d.y, 225);
    EXPECT_EQ(d.frame.x, 250);
    EXPECT_EQ(d.frame.y, 225);
}

}  // namespace
