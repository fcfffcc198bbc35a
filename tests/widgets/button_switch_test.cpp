// Buttons report a click once and show their mouse state; switches toggle or, as radio
// switches, only turn on, on the press.
#include "widget_fixtures.h"
#include "widgets/button.h"
#include "widgets/switch.h"

namespace {

class Button : public WidgetTest {};

// Buttons and switches without sheet are 100 x 45 / 100 x 100 at (200, 250).
constexpr int kIn = 220, kInY = 260;

TEST_F(Button, HoverShowsPhaseOneAndTheSecondFormReportsOnlyChanges) {
    tf_CTlac b;
    EXPECT_TRUE(b.INFORMUJ_SA2(kIn, kInY, 0));
    EXPECT_EQ(b.phase, 1);
    EXPECT_FALSE(b.INFORMUJ_SA2(kIn + 1, kInY, 0));
    EXPECT_TRUE(b.INFORMUJ_SA(kIn + 2, kInY, 0));
    EXPECT_EQ(b.phase, 1);
    EXPECT_FALSE(b.INFORMUJ_SA(10, 10, 0));
    EXPECT_EQ(b.phase, 0);
    EXPECT_FALSE(b.movable);
    EXPECT_EQ(b.default_h, 45);
}

TEST_F(Button, ClickIsReportedOnceOnTheRelease) {
    tf_CTlac b;
    b.INFORMUJ_SA(kIn, kInY, 0);
    EXPECT_TRUE(b.INFORMUJ_SA(kIn, kInY, 1));
    EXPECT_EQ(b.phase, 2);
    EXPECT_EQ(b.held, 1);
    EXPECT_TRUE(b.STLACENE2());
    EXPECT_TRUE(b.STLACENE2());  // asking does not consume
    EXPECT_TRUE(b.STLACENE());
    EXPECT_FALSE(b.STLACENE());
    EXPECT_EQ(b.phase, 2);  // the picture changes at the next event
    b.INFORMUJ_SA(kIn, kInY, -1);
    EXPECT_EQ(b.phase, 1);
    EXPECT_EQ(b.held, 0);
}

TEST_F(Button, PressedButtonStaysPressedOutsideAndStillClicks) {
    tf_CTlac b;
    b.INFORMUJ_SA(kIn, kInY, 0);
    b.INFORMUJ_SA(kIn, kInY, 1);
    EXPECT_TRUE(b.INFORMUJ_SA(600, 10, 0));
    EXPECT_EQ(b.phase, 2);
    EXPECT_EQ(b.x, 200);  // buttons are not dragged
    EXPECT_TRUE(b.STLACENE());
    b.INFORMUJ_SA(600, 10, -1);
    b.INFORMUJ_SA(0, 0, 0);
    EXPECT_EQ(b.phase, 0);
}

// Every press over a button clicks it, also after the program refreshed it to normal with
// the pointer still on it (a move to (0, 0)).
TEST_F(Button, EveryPressClicksAndInvisibleButtonsDoNothing) {
    tf_CTlac b;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(b.INFORMUJ_SA(kIn, kInY, 1)) << i;
        EXPECT_EQ(b.phase, 2) << i;
        EXPECT_TRUE(b.STLACENE()) << i;
        b.INFORMUJ_SA(0, 0, 0);
        EXPECT_EQ(b.phase, 0) << i;
        b.INFORMUJ_SA(kIn, kInY, -1);
    }

    tf_CTlac hidden;
    hidden.INFORMUJ_SA(kIn, kInY, 0);
    hidden.visible = false;
    EXPECT_FALSE(hidden.INFORMUJ_SA(kIn, kInY, 1));
    EXPECT_FALSE(hidden.INFORMUJ_SA2(10, 10, 0));
    EXPECT_EQ(hidden.phase, 1);
    EXPECT_EQ(hidden.mouse_state, 1);
}

TEST_F(Button, NamedButtonTracesItsConstruction) {
    tf_CTlac b("ok_button");
    EXPECT_STREQ(b.name, "ok_button");
    EXPECT_EQ(LogLinesWith("TF_DAS_w(1439) :   tf_CTlac::tf_CTlac(.) [ok_button]"), 1);
}

class Switch : public WidgetTest {};

void Press(tf_CDPrep& s) {
    s.INFORMUJ_SA(kIn, kInY, 0);
    s.INFORMUJ_SA(kIn, kInY, 1);
    s.INFORMUJ_SA(kIn, kInY, -1);
}

TEST_F(Switch, ToggleAndRadioKinds) {
    struct Case {
        int radio;
        bool after_one, after_two;
    } cases[] = {{0, true, false}, {1, true, true}};
    for (const Case& c : cases) {
        tf_CDPrep s;
        s.radio = c.radio;
        Press(s);
        EXPECT_EQ(s.on, c.after_one) << c.radio;
        EXPECT_EQ(s.on_mirror, c.after_one ? 1 : 0);
        Press(s);
        EXPECT_EQ(s.on, c.after_two) << c.radio;
    }
}

TEST_F(Switch, SwitchesOnThePressAndShowsStateAndPointer) {
    tf_CDPrep s;
    s.INFORMUJ_SA(kIn, kInY, 0);
    EXPECT_EQ(s.phase, 1);
    s.INFORMUJ_SA(kIn, kInY, 1);
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.phase, 3);
    s.INFORMUJ_SA(kIn, kInY, -1);
    EXPECT_EQ(s.phase, 3);
    s.INFORMUJ_SA(10, 10, 0);
    EXPECT_EQ(s.phase, 2);

    s.on = false;  // set by the program, then refreshed
    s.INFORMUJ_SA(0, 0, 0);
    EXPECT_EQ(s.phase, 0);
    EXPECT_EQ(s.on_mirror, 0);
    s.INFORMUJ_SA(kIn, kInY, 1);  // pressed where it is, without a move first
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.phase, 3);
}

}  // namespace
