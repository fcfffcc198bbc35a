// What the editor draws: nothing while off, the help text, the item markers in their
// colours, the dialog's outline and the selection rectangle.
#include "editor_fixture.h"

#include <cstring>
#include <functional>
#include <vector>

#include "core/platform/fault_injection.h"
#include "menus/menu.h"

namespace {

const COLORREF kHelp = 0xC8FFFF;

class EditorDraw : public EditorTest {
protected:
    void TearDown() override {
        if (ref) ref->Release();
        EditorTest::TearDown();
    }
    int Near(RECT r, COLORREF c) { return CountNear(back, r, c, 24); }
    // Whether the pixel holds the colour, as the 16-bit surface stores it.
    bool Is(int x, int y, COLORREF c) { return Px(x, y) == Raw(c); }
    // The help as it should look, drawn straight with TextOut on `ref`: every line in the help
    // colour over a black copy one pixel down and right, the title at (420, 40) and the lines
    // under it at x = 470, 18 pixels apart.
    void ReferenceHelp(const char* title, const std::vector<const char*>& lines) {
        if (!ref) ref = NewSurface(dd, 800, 600);
        Fill(ref, kBackground);
        HDC dc = nullptr;
        ASSERT_TRUE(SUCCEEDED(ref->GetDC(&dc)));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SetBkMode(dc, TRANSPARENT);
        auto line = [dc](int x, int y, const char* text) {
            SetTextColor(dc, RGB(0, 0, 0));
            TextOutA(dc, x + 1, y + 1, text, (int)std::strlen(text));
            SetTextColor(dc, kHelp);
            TextOutA(dc, x, y, text, (int)std::strlen(text));
        };
        line(420, 40, title);
        for (size_t i = 0; i < lines.size(); i++) line(470, 58 + 18 * (int)i, lines[i]);
        ref->ReleaseDC(dc);
    }

    LPDIRECTDRAWSURFACE ref = nullptr;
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

// The help compared with its reference drawing in each of its forms. Markers lie outside
// the help's area (the texts' origin is (100, 50)), so the area matches pixel for pixel.
TEST_F(EditorDraw, HelpMatchesItsReferenceDrawing) {
    const RECT help = {400, 30, 800, 220};
    const char* const save = "[F11]  SAVE => tf_KM_report.txt";
    struct Case {
        const char* what;
        std::function<void()> enter;
        const char* title;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"mode 0: its title and the save line", [&] { Key(kF12); }, "tf_KM_mod=0: nic-ostry rezim", {save}},
        // A mode without its target shows only the save line, in the title's place.
        {"mode without target", [&] { Key(kF12); tf_KM.mode = 7; }, save, {}},
        {"texts", [&] { Enter(3); }, "tf_KM_mod=3: FT - FoliaText",
         {"[F2]  Next/Prev Item", "[RightMouse]  Multiselect", save}},
        {"texts with a selection", [&] { Enter(3); RightPress(600, 500); }, "tf_KM_mod=3: FT - FoliaText",
         {"[F2]  Next/Prev Item", "[RightMouse]  Multiselect", "[F3]  All to first left",
          "[F4]  All center to first center", "[F5]  All to same distance++", "[Arrow keys]  Moving", save}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tf_KM = tf_TKM();
        ClearBack();
        c.enter();
        tf_KM_ZOBRAZ(back);
        ReferenceHelp(c.title, c.lines);
        EXPECT_TRUE(SamePixels(back, ref, help));
        EXPECT_GT(Near(help, kHelp), 40 * (int)(c.lines.size() + 1));  // the text is really there
    }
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
