// Shared set-up of the menu tests: the widget tests' back buffer, which also serves as the
// primary surface so that item texts are measured in a real font, and placeholders off
// unless a test turns them on (the switch is shared by every menu of the process).
#pragma once
#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "menus/menu.h"
#include "widgets/widget_fixtures.h"

class MenuTest : public WidgetTest {
protected:
    // Before the fixtures' own members: menus built there get no placeholders either.
    MenuTest() { tf_CDUI::PlaceholdersDisabled = true; }
    void SetUp() override {
        WidgetTest::SetUp();
        tf_SET_CONTEXT(dd, back, back);
    }
    void TearDown() override {
        tf_CDUI::PlaceholdersDisabled = false;
        WidgetTest::TearDown();
    }
    // Pixels of the back buffer's area (clipped to it) that differ from the background.
    int Changed(RECT area) {
        area = {std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0), std::min<LONG>(area.right, 800),
                std::min<LONG>(area.bottom, 600)};
        if (area.right <= area.left || area.bottom <= area.top) return 0;
        const int all = (area.right - area.left) * (area.bottom - area.top);
        return all - CountNear(back, area, ColorrefFromRgb565(kBackground), 0);
    }
    static constexpr RECT kScreen = {0, 0, 800, 600};
};

inline tf_TVOLBA* Item(tf_CDUI& menu, int index) { return static_cast<tf_TVOLBA*>(menu.Items.items[index]); }

// The values of the items in order.
inline std::vector<int> Values(tf_CDUI& menu) {
    std::vector<int> v;
    for (int i = 0; i < menu.Items.count; i++) v.push_back(Item(menu, i)->Value);
    return v;
}

inline bool SameRect(const RECT& r, int l, int t, int rt, int b) {
    return r.left == l && r.top == t && r.right == rt && r.bottom == b;
}
#define EXPECT_RECT(r, l, t, rt, b)                                                                        \
    EXPECT_TRUE(SameRect((r), (l), (t), (rt), (b)))                                                        \
        << #r " is (" << (r).left << ", " << (r).top << ", " << (r).right << ", " << (r).bottom << ")"
