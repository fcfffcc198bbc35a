// The element group: anchoring to the parent node's element, alive subtrees, exclusive
// siblings, dragging a node with its children, click and key routing, and what it deletes.
#include "core/platform/fault_injection.h"
#include "widget_fixtures.h"
#include "widgets/active_element.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/element_group.h"

namespace {

class Group : public WidgetTest {};

// Counts destructor runs of both counted types; it is shared by every test, so each test that
// checks it sets it to zero first.
int g_deleted = 0;

// An element whose class id the test chooses, so the group's class-based deletion rule can be
// exercised, and which counts its own destruction.
struct CountedElement : tf_CDAS {
    explicit CountedElement(int id_class) { class_id = id_class; }
    ~CountedElement() override { g_deleted++; }
};

struct CountedNode : tf_CUHSPol {
    ~CountedNode() override { g_deleted++; }
};

TEST_F(Group, ChildrenAreAnchoredToTheParentElementOnlyWhenReset) {
    // Elements the group does not own outlive it: it reads their flags when it goes.
    tf_CDAS root(100, 50);
    tf_CDAS child(0, 0);
    tf_CUHSPol group(&root);
    group.PRIDAJ(&child, 10, 20);
    // Adding sets the parent at once, but the absolute position waits for the reset: x is still 0
    // here.
    EXPECT_EQ(child.parent, &root);
    EXPECT_EQ(child.x, 0);
    group.Rodic_reset_deti();
    // The reset places the child at the root's position plus its offset: 100 + 10 = 110 and 50 +
    // 20 = 70.
    EXPECT_EQ(child.x, 110);
    EXPECT_EQ(child.y, 70);

    tf_CUHSPol bare;  // a child node without element is skipped
    // A null element still takes a slot, as the count of 1 below shows, so the reset has to skip
    // it.
    bare.PRIDAJ(static_cast<tf_CPol*>(nullptr));
    bare.Rodic_reset_deti();
    bare.zivy_vyhradne();  // no parent: nothing to switch off
    EXPECT_EQ(bare.children.count, 1);
}

TEST_F(Group, FiftyFirstChildIsIgnored) {
    tf_CDAS elements[51];
    tf_CUHSPol group;
    for (tf_CDAS& e : elements) group.PRIDAJ(&e, 5, 5);
    // Capacity is 50: the 51st call is ignored, so that element's offset stays 0 while the 50th
    // got 5.
    EXPECT_EQ(group.children.count, 50);
    EXPECT_EQ(elements[50].rel_x, 0);
    EXPECT_EQ(elements[49].rel_x, 5);
    auto* spare = new tf_CUHSPol();
    group.PRIDAJ(spare);
    EXPECT_EQ(group.children.count, 50);
    delete spare;  // not taken: still the caller's
}

TEST_F(Group, ANodeTheListCannotTakeIsFreedAndTheElementLeftAsItWas) {
    g_deleted = 0;
    auto* owned = new CountedElement(tf_ID_CTlac);
    owned->group_owned = true;
    tf_CDAS root(100, 50);
    {
        tf_CUHSPol group(&root);
        // The next array growth fails once, so PRIDAJ refuses the element and leaves its offset,
        // parent and ownership untouched.
        Fault_Inject(FAULT_ARRAYGROW, 1, E_OUTOFMEMORY);
        group.PRIDAJ(owned, 10, 20);
        EXPECT_EQ(group.children.count, 0);
        EXPECT_EQ(g_deleted, 0);  // still the caller's
        EXPECT_EQ(owned->rel_x, 0);
        EXPECT_EQ(owned->parent, nullptr);

        auto* node = new CountedNode();
        Fault_Inject(FAULT_ARRAYGROW, 1, E_OUTOFMEMORY);
        group.PRIDAJ(node);
        EXPECT_EQ(node->parent, nullptr);
        delete node;

        // With no fault the same element is taken and anchored to root. Because it is flagged
        // group-owned, it is deleted with the group at the end of the scope.
        group.PRIDAJ(owned, 10, 20);
        EXPECT_EQ(group.children.count, 1);
        EXPECT_EQ(owned->parent, &root);
    }
    EXPECT_EQ(g_deleted, 2);  // the refused node, then the element with its group
}

TEST_F(Group, DeadSubtreeNeitherDrawsNorReacts) {
    tf_CDAS shown(10, 10);
    tf_CTlac button;
    tf_CDEDB box(nullptr, 0, 0);
    tf_CUHSPol group;
    group.PRIDAJ(&shown);
    group.PRIDAJ(&button);
    group.PRIDAJ(&box);
    button.CHOD_NA(300, 300);
    box.CHOD_NA(400, 400);
    // Event 0 moves and 1 presses, so the button is left with a pending click that a dead group
    // must not report.
    button.INFORMUJ_SA(310, 310, 0);
    button.INFORMUJ_SA(310, 310, 1);
    // With alive false the group draws nothing, answers false to mouse, click and key queries, and
    // passes none of them on.
    group.alive = false;
    group.ZOBRAZ(back);
    EXPECT_EQ(Px(10, 10), kBackground);
    EXPECT_FALSE(group.INFORMUJ_SA(20, 20, 0));
    EXPECT_EQ(shown.mouse_state, 0);
    int id = -1;
    EXPECT_FALSE(group.INFORMUJ_MA(&id));
    EXPECT_FALSE(group.INFORMUJ_SA_KLAV('A'));
    EXPECT_STREQ(box.Get_Text(), "");

    group.alive = true;
    group.ZOBRAZ(back);
    EXPECT_EQ(Px(10, 10), Raw(RGB(255, 255, 255)));
    EXPECT_TRUE(group.INFORMUJ_SA(700, 20, 0));  // a live node always consumes
    EXPECT_TRUE(group.INFORMUJ_SA_KLAV('A'));
    EXPECT_STREQ(box.Get_Text(), "A");
}

TEST_F(Group, AliveExclusivelySwitchesOffTheSiblingsOnly) {
    tf_CUHSPol root;
    tf_CUHSPol* pages[3];
    for (tf_CUHSPol*& p : pages) {
        p = new tf_CUHSPol();
        root.PRIDAJ(p);
    }
    pages[1]->alive = false;
    // zivy_vyhradne switches off every sibling under the same parent but does not set the caller's
    // own flag, so page 1 stays dead.
    pages[1]->zivy_vyhradne();
    EXPECT_FALSE(pages[0]->alive);
    EXPECT_FALSE(pages[1]->alive);
    EXPECT_FALSE(pages[2]->alive);
    pages[2]->alive = true;
    pages[2]->zivy_vyhradne();
    EXPECT_TRUE(pages[2]->alive);
    EXPECT_FALSE(pages[0]->alive);
}

TEST_F(Group, DraggingTheElementCarriesTheDirectChildren) {
    tf_CDAS handle(100, 100);
    tf_CDAS child(0, 0);
    tf_CUHSPol group(&handle);
    group.PRIDAJ(&child, 20, 0);
    group.Rodic_reset_deti();
    // The press at (110, 110) grabs the handle at (100, 100) with an offset of (10, 10). The move
    // to (130, 115) puts the handle at (120, 105) and the child, 20 to its right, at (140, 105).
    group.INFORMUJ_SA(110, 110, 0);
    group.INFORMUJ_SA(110, 110, 1);
    EXPECT_TRUE(group.INFORMUJ_SA(130, 115, 0));
    EXPECT_EQ(handle.x, 120);
    EXPECT_EQ(child.x, 140);
    EXPECT_EQ(child.y, 105);
    EXPECT_TRUE(group.INFORMUJ_SA(150, 120, 0));
    EXPECT_EQ(child.x, 160);
    EXPECT_EQ(child.mouse_state, 0);  // the moves were not passed on
}

TEST_F(Group, ReportsClicksOfHiddenButtonsAndNestedDialogs) {
    tf_CTlac first, second;
    tf_CUHSPol group;
    first.id = 1;
    second.id = 2;
    group.PRIDAJ(&first);
    group.PRIDAJ(&second);
    for (tf_CTlac* b : {&first, &second}) {
        b->INFORMUJ_SA(210, 260, 0);
        b->INFORMUJ_SA(210, 260, 1);
    }
    // Hiding the second button does not drop its click. INFORMUJ_MA reports one click per call,
    // the second button's and then the first's, and returns false once none is left.
    second.visible = false;
    int id = -1;
    EXPECT_TRUE(group.INFORMUJ_MA(&id));
    EXPECT_EQ(id, 2);
    EXPECT_TRUE(group.INFORMUJ_MA(&id));
    EXPECT_EQ(id, 1);
    EXPECT_FALSE(group.INFORMUJ_MA(&id));

    tf_CDDialog dialog;
    tf_CTlac inner(&dialog, 10, 30, 42);
    tf_CDEDB box(&dialog, 10, 100);
    // A group built on a dialog reaches the dialog's own children: both the inner button's click
    // (id 42) and the key for the edit box come through it.
    tf_CUHSPol holder(&dialog);
    inner.INFORMUJ_SA(inner.x + 1, inner.y + 1, 0);
    inner.INFORMUJ_SA(inner.x + 1, inner.y + 1, 1);
    EXPECT_TRUE(holder.INFORMUJ_MA(&id));
    EXPECT_EQ(id, 42);
    EXPECT_TRUE(holder.INFORMUJ_SA_KLAV('Q'));
    EXPECT_STREQ(box.Get_Text(), "Q");
}

TEST_F(Group, ConstructorWithElementTracesIt) {
    tf_CDAS named("handle", 0, 0);
    tf_CUHSPol a(&named);
    tf_CUHSPol b(nullptr);
    tf_CUHSPol c;
    // Only the group built with a named element logs that name; each of the two texts must appear
    // in exactly one log line.
    EXPECT_EQ(LogLinesWith("TF_UHSPol_w(22) : tf_CUHSPol::tf_CUHSPol(.) s prvkom [handle]"), 1);
    EXPECT_EQ(LogLinesWith("TF_UHSPol_w(24) : tf_CUHSPol::tf_CUHSPol(.)"), 1);
}

// The group deletes its child nodes and those elements flagged group_owned whose class it lists:
// here the button and the base class, but not the edit box.
TEST_F(Group, DeletesItsNodesAndOnlyFlaggedElementsOfTheListedClasses) {
    g_deleted = 0;
    auto* owned = new CountedElement(tf_ID_CTlac);
    owned->group_owned = true;
    auto* base_owned = new CountedElement(tf_ID_CPol);
    base_owned->group_owned = true;
    auto* kept_class = new CountedElement(tf_ID_CDEDB);  // edit boxes are never deleted
    kept_class->group_owned = true;
    // Not flagged, so the group leaves it alone; it lives on the stack until the test ends.
    CountedElement not_flagged(tf_ID_CDAS);
    {
        tf_CUHSPol root;
        auto* node = new CountedNode();
        root.PRIDAJ(node);
        node->PRIDAJ(owned);
        node->PRIDAJ(base_owned);
        root.PRIDAJ(kept_class);
        root.PRIDAJ(&not_flagged);
    }
    EXPECT_EQ(g_deleted, 3);  // the counted node and the two owned elements
    // Deleting the kept edit box by hand is what brings the count to 4.
    delete kept_class;
    EXPECT_EQ(g_deleted, 4);
}

}  // namespace
