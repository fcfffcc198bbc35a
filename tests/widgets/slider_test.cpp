// The slider knob: dragging maps the position onto the value by truncation, SR/SP set range
// and value, and a parent dialog re-anchors the track.
#include "widget_fixtures.h"
#include "widgets/dialog.h"
#include "widgets/slider.h"

namespace {

class Slider : public WidgetTest {};

// Horizontal, track 20..220 at y = 40, value range lo..hi, knob placed from value 0.
void OnTrack(tf_CPosuv& s, int lo, int hi) {
    s.track_min = 20;
    s.track_max = 220;
    s.track_cross = 40;
    s.SR(lo, hi);
}

// Presses the knob at its corner and drags the corner to x.
void DragTo(tf_CPosuv& s, int to_x) {
    s.INFORMUJ_SA(s.x, s.y, 0);
    s.INFORMUJ_SA(s.x, s.y, 1);
    s.INFORMUJ_SA(to_x, s.y + 3, 0);
    s.INFORMUJ_SA(to_x, s.y, -1);
}

TEST_F(Slider, DraggingClampsTheKnobToTheTrackAndMapsTheValue) {
    struct Case {
        int to, knob, value;
    } cases[] = {{120, 120, 50}, {300, 220, 100}, {0, 20, 0}};
    for (const Case& c : cases) {
        tf_CPosuv s;
        OnTrack(s, 0, 100);
        DragTo(s, c.to);
        EXPECT_EQ(s.x, c.knob) << c.to;
        EXPECT_EQ(s.y, 40) << c.to;  // never leaves the track
        EXPECT_EQ(s.GP(), c.value) << c.to;
    }
}

TEST_F(Slider, ValueIsTruncatedNotRounded) {
    struct Case {
        int offset, value;
    } cases[] = {{0, 0}, {66, 0}, {67, 1}, {133, 1}, {134, 2}, {199, 2}, {200, 3}};
    for (const Case& c : cases) {
        tf_CPosuv s;
        OnTrack(s, 0, 3);
        DragTo(s, 20 + c.offset);
        EXPECT_EQ(s.GP(), c.value) << c.offset;
    }
}

TEST_F(Slider, PressingWithoutMovingRecomputesTheValueFromThePosition) {
    tf_CPosuv s;
    OnTrack(s, 0, 3);
    s.value = 2;  // written directly: the knob still sits at value 0
    s.INFORMUJ_SA(s.x + 1, s.y + 1, 0);
    s.INFORMUJ_SA(s.x + 1, s.y + 1, 1);
    EXPECT_EQ(s.phase, 2);
    EXPECT_EQ(s.GP(), 0);
    EXPECT_EQ(s.x, 20);
}

TEST_F(Slider, RangeAndValueSetters) {
    tf_CPosuv s;
    OnTrack(s, 5, 5);
    EXPECT_EQ(s.value_min, 5);
    EXPECT_EQ(s.value_max, 105);
    EXPECT_EQ(s.GP(), 5);  // 0 clamped into the range

    s.SR(0, 100);
    s.SP(70);
    EXPECT_EQ(s.x, 160);
    s.SR(60, 10);
    EXPECT_EQ(s.value_min, 10);
    EXPECT_EQ(s.value_max, 60);
    EXPECT_EQ(s.GP(), 60);
    EXPECT_EQ(s.x, 220);

    s.SR(0, 100);
    s.SP(-1);
    EXPECT_EQ(s.GP(), 0);
    EXPECT_EQ(s.x, 20);
    EXPECT_EQ(s.y, 40);
}

TEST_F(Slider, VerticalTrackAndFrozenOrientation) {
    tf_CPosuv v;
    v.orientation = 'V';
    v.track_min = 100;
    v.track_max = 300;
    v.track_cross = 50;
    v.SR(0, 10);
    v.SP(5);
    EXPECT_EQ(v.x, 50);
    EXPECT_EQ(v.y, 200);

    tf_CPosuv frozen;
    frozen.orientation = 'X';
    frozen.CHOD_NA(70, 80);
    frozen.SP(50);
    EXPECT_EQ(frozen.x, 70);
    EXPECT_EQ(frozen.y, 80);
    frozen.INFORMUJ_SA(71, 81, 0);
    frozen.INFORMUJ_SA(71, 81, 1);
    frozen.INFORMUJ_SA(91, 101, 0);  // moves freely, value from f = 0
    EXPECT_EQ(frozen.x, 90);
    EXPECT_EQ(frozen.GP(), 0);
}

TEST_F(Slider, EmptyRangesDoNotDivideByZero) {
    tf_CPosuv s;
    OnTrack(s, 0, 100);
    s.value_min = s.value_max = 7;  // written directly; SR never leaves an empty range
    s.Poz_reset();
    EXPECT_EQ(s.x, 20);
    s.value_min = 0;
    s.track_max = s.track_min;
    DragTo(s, 150);
    EXPECT_EQ(s.x, 20);
    EXPECT_EQ(s.GP(), 0);
}

TEST_F(Slider, FollowsItsDialogAndIgnoresResetWithoutParent) {
    tf_CPosuv lone;
    lone.CHOD_NA(3, 4);
    lone.Rodic_reset();
    EXPECT_EQ(lone.x, 3);
    EXPECT_EQ(lone.track_min, 0);
    EXPECT_EQ(lone.track_max, 100);

    tf_CDDialog dialog;  // at (250, 200)
    tf_CPosuv s;
    dialog.PRIDAJ(&s);
    s.track_min_rel = 10;
    s.track_max_rel = 110;
    s.track_cross_rel = 50;
    s.SR(0, 10);
    s.SP(5);
    s.Rodic_reset();
    EXPECT_EQ(s.track_min, 260);
    EXPECT_EQ(s.x, 310);
    EXPECT_EQ(s.y, 250);
    EXPECT_EQ(s.rel_x, 60);

    // Drag the dialog by its title bar: the track and the knob follow.
    dialog.INFORMUJ_SA(300, 205, 0);
    dialog.INFORMUJ_SA(300, 205, 1);
    dialog.INFORMUJ_SA(330, 245, 0);
    EXPECT_EQ(s.track_min, 290);
    EXPECT_EQ(s.x, 340);
    EXPECT_EQ(s.y, 290);
    EXPECT_EQ(s.GP(), 5);
}

}  // namespace
