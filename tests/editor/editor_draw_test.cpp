// What the editor draws: nothing while off, the help text, the item markers in their
// colours, the dialog's outline and the selection rectangle.
#include "editor_fixture.h"

#include "core/platform/fault_injection.h"
#include "menus/menu.h"

namespace {

const COLORREF kHelp = 0xC8FFFF;

class EditorDraw : public EditorTest {
protected:
    int Near(RECT r, COLORREF c) { return CountNear(back, r, c, 24); }
    // Whether the pixel holds the colour, as the 16-bit surface stores it.
    bool Is(int x, int y, COLORREF c) { return Px(x, y) == Raw(c); }
};

TEST_F(EditorDraw, NothingWhileOffOrWithoutAContext) {
    tf_KM_NASTAV_CIELE(targets);
    tf_KM_ZOBRAZ(back);
    EXPECT_EQ(Near(RECT{0, 0, 800, 600}, ColorrefFromRgb565(kBackground)), 800 * 600);
    Key(kF12);
    Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);
    tf_KM_ZOBRAZ(back);
    tf_KM_ZOBRAZ(nullptr);
    EXPECT_EQ(Near(RECT{0, 0, 800, 600}, ColorrefFromRgb565(kBackground)), 800 * 600);
}

TEST_F(EditorDraw, HelpLinesFollowTheModeAndItsSelection) {
    Key(kF12);  // mode 0: the title and the save line under it
    tf_KM_ZOBRAZ(back);
    EXPECT_GT(Near(RECT{420, 40, 600, 56}, kHelp), 40);
    EXPECT_GT(Near(RECT{470, 58, 700, 74}, kHelp), 40);
    EXPECT_EQ(Near(RECT{470, 76, 700, 92}, kHelp), 0);

    tf_KM.mode = 7;  // a mode without its target: only the save line, in the title's place
    ClearBack();
    tf_KM_ZOBRAZ(back);
    EXPECT_GT(Near(RECT{420, 40, 700, 56}, kHelp), 40);
    EXPECT_EQ(Near(RECT{420, 58, 700, 74}, kHelp), 0);

    Enter(3);  // title, two lines and the save line; four more with a selection rectangle
    ClearBack();
    tf_KM_ZOBRAZ(back);
    EXPECT_GT(Near(RECT{470, 94, 700, 110}, kHelp), 40);
    EXPECT_EQ(Near(RECT{470, 112, 700, 200}, kHelp), 0);
    RightPress(600, 500);
    ClearBack();
    tf_KM_ZOBRAZ(back);
    EXPECT_GT(Near(RECT{470, 166, 700, 182}, kHelp), 40);
    Shot(back, "editor_help");
}

TEST_F(EditorDraw, MarkersShowTheOriginTheSelectedItemAndTheSelection) {
    Enter(3);
    Key(VK_TAB);
    tf_KM_ZOBRAZ(back);
    EXPECT_TRUE(Is(100, 50, RGB(255, 255, 0)));    // entry 0 drawn over the origin's dot
    EXPECT_TRUE(Is(100, 54, RGB(0, 0, 0)));        // the origin's dot is the larger
    EXPECT_TRUE(Is(110, 70, RGB(255, 0, 0)));       // selected
    EXPECT_TRUE(Is(130, 90, RGB(255, 255, 0)));     // others
    EXPECT_TRUE(Is(110 + 3, 70, RGB(0, 0, 0)));     // black outline
    EXPECT_TRUE(Is(110 + 5, 70, ColorrefFromRgb565(kBackground)));

    RightPress(105, 65);
    Move(135, 95);
    ClearBack();
    tf_KM_ZOBRAZ(back);
    Shot(back, "editor_markers");
    EXPECT_TRUE(Is(110, 70, RGB(255, 158, 50)));    // in the selection: orange
    EXPECT_TRUE(Is(130, 90, RGB(255, 158, 50)));
    EXPECT_GT(Near(RECT{100, 60, 136, 62}, RGB(255, 158, 50)), 30);  // the rectangle's top
    RightRelease(135, 95);
    ClearBack();
    tf_KM_ZOBRAZ(back);
    EXPECT_EQ(Near(RECT{115, 60, 125, 62}, RGB(255, 158, 50)), 0);  // shown only while dragged

    Enter(8);
    ClearBack();
    tf_KM_ZOBRAZ(back);
    EXPECT_TRUE(Is(250, 200, RGB(0, 255, 0)));
    EXPECT_TRUE(Is(270, 240, RGB(255, 0, 0)));  // child 0 selected
    EXPECT_TRUE(Is(400, 240, RGB(255, 255, 0)));
    EXPECT_GT(Near(RECT{300, 398, 500, 402}, RGB(0, 255, 0)), 200);  // the dialog's bottom edge
}

TEST_F(EditorDraw, MenuModesShowTheMenusValuesAndItsFrame) {
    tf_CDUI menu("menu");
    menu.FrameRect = RECT{50, 300, 250, 400};
    targets.menu = &menu;
    Enter(1);
    tf_KM_ZOBRAZ(back);
    Shot(back, "editor_menu");
    EXPECT_GT(Near(RECT{470, 148, 700, 164}, kHelp), 40);  // six lines, the sixth at y = 148
    EXPECT_GT(Near(RECT{470, 166, 700, 182}, kHelp), 40);  // and the save line
    EXPECT_GT(Near(RECT{60, 298, 240, 302}, RGB(0, 255, 0)), 150);
    EXPECT_GT(Near(RECT{60, 398, 240, 402}, RGB(0, 255, 0)), 150);

    // The lines follow the values.
    ClearBack();
    menu.TextPadding = 1234;
    tf_KM_ZOBRAZ(back);
    int wider = Near(RECT{470, 94, 700, 110}, kHelp);
    ClearBack();
    menu.TextPadding = 1;
    tf_KM_ZOBRAZ(back);
    EXPECT_GT(wider, Near(RECT{470, 94, 700, 110}, kHelp));
}

}  // namespace
