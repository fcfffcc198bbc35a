// The element base: anchoring to a parent, the shared three-state mouse protocol and the
// bounded element name.
#include <cstring>

#include "widget_fixtures.h"
#include "widgets/active_element.h"
#include "widgets/dialog.h"

namespace {

class Element : public WidgetTest {};

TEST_F(Element, AnchorsToItsParentAndCanBeMovedAbsolutely) {
    tf_CDDialog dialog;
    dialog.x = 100;
    dialog.y = 100;
    tf_CDAS child(&dialog, 5, 5);
    EXPECT_EQ(child.parent, &dialog);
    ASSERT_EQ(dialog.children.count, 1);
    EXPECT_EQ(child.x, 105);
    EXPECT_EQ(child.y, 105);

    child.CHOD_NA(10, 20);
    EXPECT_EQ(child.x, 10);
    EXPECT_EQ(child.y, 20);
    EXPECT_EQ(child.rel_x, 5);
    child.Rodic_reset();
    EXPECT_EQ(child.x, 105);
    EXPECT_EQ(child.y, 105);

    tf_CDAS orphan(static_cast<tf_CDDialog*>(nullptr), 7, 9);
    EXPECT_EQ(orphan.x, 0);
    EXPECT_EQ(orphan.y, 0);
    orphan.Rodic_reset();
    EXPECT_EQ(orphan.x, 0);
    EXPECT_EQ(orphan.y, 0);
}

TEST_F(Element, PlainBaseIsInvisibleToMouseAndDrawsNothing) {
    tf_CPol element;
    element.x = 10;
    element.y = 10;
    for (int event : {0, 1, -1}) EXPECT_FALSE(element.INFORMUJ_SA(10, 10, event));
    element.ZOBRAZ();
    EXPECT_EQ(Px(10, 10), kBackground);
    EXPECT_STREQ(element.name, "noname_pol");
    EXPECT_EQ(element.id, -1);
}

struct Step {
    int px, py, event;
    bool consumed;
    int state;
};

// A 100 x 100 element at (200, 250) without sheet, unmovable so that only the state changes.
void RunSteps(tf_CDAS& element, std::initializer_list<Step> steps) {
    int i = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(element.INFORMUJ_SA(s.px, s.py, s.event), s.consumed) << "step " << i;
        EXPECT_EQ(element.mouse_state, s.state) << "step " << i;
        i++;
    }
}

TEST_F(Element, PressMoveOutsideReleaseKeepsTheElementHeld) {
    tf_CDAS element;
    element.movable = false;
    RunSteps(element, {{250, 300, 0, true, 1},
                  {250, 300, 1, true, 2},
                  {10, 10, 0, true, 2},   // outside, still held
                  {10, 10, -1, true, 1},  // released outside: back to over
                  {10, 10, 0, false, 0}});
    EXPECT_EQ(element.x, 200);
}

// The press itself tells where the pointer is: no move needs to come first.
TEST_F(Element, PressHoldsWithOrWithoutAPrecedingMove) {
    tf_CDAS element;
    RunSteps(element, {{250, 300, 1, true, 2}, {250, 300, -1, true, 1}, {250, 300, 1, true, 2},
                       {250, 300, -1, true, 1}, {10, 10, 1, false, 0}});
}

TEST_F(Element, HitRectangleIncludesTheRightAndBottomEdge) {
    tf_CDAS element;  // 100 x 100 at (200, 250): hit rectangle 200..300, 250..350
    EXPECT_TRUE(element.INFORMUJ_SA(300, 350, 0));
    EXPECT_FALSE(element.INFORMUJ_SA(301, 350, 0));
    EXPECT_FALSE(element.INFORMUJ_SA(300, 351, 0));
    EXPECT_TRUE(element.INFORMUJ_SA(200, 250, 0));
    EXPECT_FALSE(element.INFORMUJ_SA(199, 250, 0));
}

TEST_F(Element, HeldElementFollowsThePointerByTheSharedGrabOffset) {
    tf_CDAS element;
    element.INFORMUJ_SA(210, 255, 0);
    element.INFORMUJ_SA(210, 255, 1);
    EXPECT_EQ(tf_CPol::grab_dx, 10);
    EXPECT_EQ(tf_CPol::grab_dy, 5);
    EXPECT_TRUE(element.INFORMUJ_SA(700, 20, 0));  // far outside: still follows
    EXPECT_EQ(element.x, 690);
    EXPECT_EQ(element.y, 15);
    element.INFORMUJ_SA(700, 20, -1);
    element.INFORMUJ_SA(10, 10, 0);
    EXPECT_EQ(element.x, 690);
}

TEST_F(Element, InvisibleElementIgnoresEverything) {
    tf_CDAS element;
    element.INFORMUJ_SA(250, 300, 0);
    element.visible = false;
    EXPECT_FALSE(element.INFORMUJ_SA(250, 300, 1));
    EXPECT_FALSE(element.INFORMUJ_SA(10, 10, 0));
    EXPECT_EQ(element.mouse_state, 1);
}

TEST_F(Element, OverlongNamesKeepTheCharactersThatFit) {
    tf_CDAS ascii("a_name_much_longer_than_nineteen_characters", 0, 0);
    EXPECT_STREQ(ascii.name, "a_name_much_longer_");
    // 2-byte characters: nine fit into 19 bytes, the tenth would be cut in two.
    tf_CDAS accented("ščťžýáíéúäôň", 0, 0);
    EXPECT_STREQ(accented.name, "ščťžýáíéú");
    EXPECT_EQ(strlen(accented.name), 18u);
}

}  // namespace
