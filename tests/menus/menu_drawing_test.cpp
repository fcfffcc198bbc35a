// Drawing a menu on the headless display: where texts and icons land by their codes,
// the state fills and 3D frames, outlines, backgrounds, and a refused device context.
#include <memory>

#include "core/platform/fault_injection.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "menu_fixture.h"

namespace {

// Expected pixels as 16-bit words to compare with Px reads of the back buffer. The tests find
// state 1 filled kHover, state 2 kPressed and state 3 kOpen, and outlines drawn in kHover.
const WORD kWhite = Raw(RGB(255, 255, 255));
const WORD kBlack = Raw(RGB(0, 0, 0));
const WORD kShadow = Raw(RGB(80, 80, 80));
const WORD kHover = Raw(RGB(60, 60, 255));
const WORD kPressed = Raw(RGB(255, 60, 60));
const WORD kOpen = Raw(RGB(255, 255, 60));
const WORD kIcon = Raw(RGB(0, 160, 0));
// 330 x 42; every expected coordinate below is reckoned from these edges.
const RECT kItem = {10, 20, 340, 62};

// One item at kItem in a free-layout menu without background.
class MenuDrawing : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu.Nastav_Triedu(tf_DUI_VOLNE);
        menu.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
        menu.PRIDAJ(&kItem, 1, "Teleso na naklonenej rovine", nullptr, false);
        // The same size as the back buffer and filled with the same background, so SamePixels
        // compares the menu's drawing with text drawn straight onto an otherwise untouched copy.
        ref = NewSurface(dd, 800, 600);
        Fill(ref, kBackground);
    }
    void TearDown() override {
        ref->Release();
        MenuTest::TearDown();
    }
    // The text drawn straight with DrawText, as the menu is expected to draw it.
    void ReferenceText(const char* text, RECT r, UINT format) {
        HDC dc = nullptr;
        ASSERT_TRUE(SUCCEEDED(ref->GetDC(&dc)));
        // System font on a transparent background; the comparison holds only if the menu draws its
        // text the same way.
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, text, -1, &r, format);
        ref->ReleaseDC(dc);
    }
    // A 30 x 20 phase (29 x 19 pixels drawn) on a sheet of its own, whose pixel (1, 1)
    // gives the transparent colour.
    tf_CIcon* NewIcon() {
        // The sheet's fill is kIcon, and the cyan pixel at (1, 1) becomes the transparent colour.
        // The phase starts at (3, 3), so every pixel it draws is kIcon. Calling this again deletes
        // the previous sheet.
        sheet.reset(NewSheet(dd, 40, 30, kIcon, Raw(RGB(255, 0, 255))));
        FillRaw(sheet->surface, 1, 1, 2, 2, Raw(RGB(0, 255, 255)));
        return new tf_CIcon(sheet.get(), tf_TFAZA(3, 3, 30, 20));
    }

    tf_CDUI menu;
    LPDIRECTDRAWSURFACE ref = nullptr;
    std::unique_ptr<tf_CDas_Surface> sheet;
};

}  // namespace

// Padding 5 moves only the left edge, from 10 to 15; the other edges sit one pixel inside kItem
// (21, 339, 61). Changed then confirms that nothing lies left of x 15.
TEST_F(MenuDrawing, LeftCentredTextWithPaddingFive) {
    menu.SetTextMode("LC");
    menu.TextPadding = 5;
    menu.ZOBRAZ(back);
    ReferenceText("Teleso na naklonenej rovine", RECT{15, 21, 339, 61}, DT_VCENTER | DT_SINGLELINE);
    EXPECT_TRUE(SamePixels(back, ref));
    EXPECT_GT(Changed(RECT{15, 21, 40, 61}), 20);
    EXPECT_EQ(Changed(RECT{0, 0, 15, 600}), 0);
}

// A padded edge moves by 4, and every other edge stays one pixel inside kItem. Centring ignores
// padding. "P" acts as right and "H" as top, but "PH" yields plain DT_RIGHT, without single line
// or vertical placement.
TEST_F(MenuDrawing, TextPlacementByCode) {
    struct Case {
        const char* code;
        RECT rect;
        UINT format;
    } cases[] = {
        {"CC", {11, 21, 339, 61}, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"RB", {11, 21, 336, 58}, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE},
        {"LT", {14, 24, 339, 61}, 0},
        {"PH", {11, 24, 336, 61}, DT_RIGHT},
    };
    for (const Case& c : cases) {
        Fill(back, kBackground);
        Fill(ref, kBackground);
        menu.SetTextMode(c.code);
        menu.TextPadding = 4;
        menu.ZOBRAZ(back);
        ReferenceText("Teleso na naklonenej rovine", c.rect, c.format);
        EXPECT_TRUE(SamePixels(back, ref)) << c.code;
    }
}

// The icon draws 29 x 19 pixels. Right by 5 ends it at x 334 (340 - 5 - 1), so it starts at 306.
// Centred, its top is (20 + 62 - 19) / 2 = 31 and it ends at 49. With the text gone, its
// neighbours must stay background.
TEST_F(MenuDrawing, IconPlacedByCodeAndPadding) {
    menu.SetIconMode("RC");
    menu.IconPadding = 5;
    Item(menu, 0)->Icon = NewIcon();
    Item(menu, 0)->OwnsIcon = true;
    Item(menu, 0)->UVOLNI_TEXT();
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(306, 31), kIcon);
    EXPECT_EQ(Px(334, 49), kIcon);
    EXPECT_EQ(Px(305, 31), kBackground);
    EXPECT_EQ(Px(306, 30), kBackground);
    EXPECT_EQ(Px(335, 49), kBackground);
    EXPECT_EQ(Px(334, 50), kBackground);
}

// Corners are reckoned with the drawn size of 29 x 19. For example, RB gives 340 - 3 - 29 = 308
// and 62 - 3 - 19 = 40, and CC gives (10 + 340 - 29) / 2 = 160. "P" matches R, "D" matches B and
// "H" matches T; an unknown letter gives 0 on its axis, and an empty code gives (0, 0).
TEST_F(MenuDrawing, IconCornerByEveryLetter) {
    const RECT p = kItem;
    struct Case {
        const char* code;
        int x, y;
    } cases[] = {
        {"LT", 13, 23}, {"CC", 160, 31}, {"RB", 308, 40}, {"PD", 308, 40}, {"CH", 160, 23},
        {"XC", 0, 31},  {"LX", 13, 0},   {"", 0, 0},
    };
    for (const Case& c : cases) {
        const POINT at = tf_DUI_Kod_Ikona(c.code, p, 3, 30, 20);
        EXPECT_EQ(at.x, c.x) << c.code;
        EXPECT_EQ(at.y, c.y) << c.code;
    }
}

// The numbers show the rule: a row cut at the top is bottom-aligned, so the visible part of its
// text stays where the full row would place it. A row cut at the bottom has format 0 and places
// its text from its full rectangle. Unknown letters drop the vertical flags.
TEST_F(MenuDrawing, TextRectangleOfCutRows) {
    // Rows of a record menu scrolled by 7 pixels: the top one cut to (3, 3, 123, 16) of
    // (3, -4, 123, 16), the bottom one cut to (3, 157, 123, 161) of (3, 157, 123, 177).
    const RECT topShown = {3, 3, 123, 16}, topFull = {3, -4, 123, 16};
    const RECT bottomShown = {3, 157, 123, 161}, bottomFull = {3, 157, 123, 177};
    struct Case {
        int cut;
        const char* code;
        RECT rect;
        UINT format;
    } cases[] = {
        {1, "CC", {4, 4, 122, 13}, DT_CENTER | DT_BOTTOM | DT_SINGLELINE},  // (16 - 4 + 16 - 1) / 2
        {1, "LT", {5, 4, 122, 13}, DT_BOTTOM | DT_SINGLELINE},             // -4 + 2 + 16 - 1
        {1, "CB", {4, 4, 122, 14}, DT_CENTER | DT_BOTTOM | DT_SINGLELINE},
        {1, "CX", {4, 4, 122, 15}, DT_CENTER},
        {2, "LB", {5, 160, 122, 160}, 0},  // 177 - 2 - 16 + 1
        {2, "LC", {5, 159, 122, 160}, 0},  // (157 + 177 - 16 + 1) / 2
        {2, "LT", {5, 159, 122, 160}, 0},
        {0, "LC", {5, 4, 122, 15}, DT_VCENTER | DT_SINGLELINE},
    };
    tf_TVOLBA item;
    item.TextHeight = 16;
    // One item is reused across cases, so each case sets every field that tf_DUI_Kod_Text reads.
    for (const Case& c : cases) {
        item.Cut = c.cut;
        item.Rect = c.cut == 2 ? bottomShown : topShown;
        item.FullRect = c.cut == 2 ? bottomFull : topFull;
        const tf_TDUI_TEXT t = tf_DUI_Kod_Text(c.code, item, 2);
        EXPECT_RECT(t.rect, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom) << c.cut << c.code;
        EXPECT_EQ(t.format, c.format) << c.cut << c.code;
    }
    // A row cut so far that its text would lie outside it keeps an empty rectangle.
    item.Cut = 1;
    item.Rect = topShown;
    item.FullRect = {3, -30, 123, -10};
    // The raw bottom, -30 + 2 + 16 - 1 = -13, is raised to the shown top plus one, 4. The bottom
    // row's raw top, 200 - 2 - 16 + 1 = 183, is lowered to 160.
    EXPECT_EQ(tf_DUI_Kod_Text("LT", item, 2).rect.bottom, 4);
    item.Cut = 2;
    item.Rect = {3, 160, 123, 161};
    item.FullRect = {3, 160, 123, 200};
    EXPECT_EQ(tf_DUI_Kod_Text("LB", item, 2).rect.top, 160);
}

// Each frame lies within the item's rectangle, with R and B exclusive. State 2 has no inner line
// at the bottom; state 3 is a flat fill with no frame at all.
TEST_F(MenuDrawing, StateFillsAndThreeDFrames) {
    Item(menu, 0)->UVOLNI_TEXT();
    menu.HighlightStyle = tf_DUI_ZVYRAZNI_VYPLN | tf_DUI_ZVYRAZNI_3D;
    const int L = kItem.left, T = kItem.top, R = kItem.right, B = kItem.bottom;
    struct Case {
        int state;
        WORD fill, left, top, right, bottom, innerLeft, innerBottom;
    } cases[] = {
        // raised: white top and left, black right and bottom, the shadow one pixel inside them
        {1, kHover, kWhite, kWhite, kBlack, kBlack, kHover, kShadow},
        // sunken: shadow top and left with black inside them, white right and bottom
        {2, kPressed, kShadow, kShadow, kWhite, kWhite, kBlack, kPressed},
        {3, kOpen, kOpen, kOpen, kOpen, kOpen, kOpen, kOpen},
    };
    for (const Case& c : cases) {
        Fill(back, kBackground);
        Item(menu, 0)->State = c.state;
        menu.ZOBRAZ(back);
        EXPECT_EQ(Px(L + 20, T + 15), c.fill) << c.state;
        EXPECT_EQ(Px(L, T + 15), c.left) << c.state;
        EXPECT_EQ(Px(L + 20, T), c.top) << c.state;
        EXPECT_EQ(Px(R - 1, T + 15), c.right) << c.state;
        EXPECT_EQ(Px(L + 20, B - 1), c.bottom) << c.state;
        EXPECT_EQ(Px(L + 1, T + 15), c.innerLeft) << c.state;
        EXPECT_EQ(Px(L + 20, B - 2), c.innerBottom) << c.state;
        EXPECT_EQ(Px(R, T + 15), kBackground) << c.state;
        EXPECT_EQ(Px(L + 20, B), kBackground) << c.state;
    }
    // The raised frame's shadow is the menu's own pen.
    Fill(back, kBackground);
    // The old pen is deleted before the replacement is assigned; the raised frame's inner right
    // line at R - 2 takes the new colour.
    DeleteObject(menu.ShadowPen);
    menu.ShadowPen = CreatePen(PS_SOLID, 1, RGB(0, 200, 200));
    Item(menu, 0)->State = 1;
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(R - 2, T + 15), Raw(RGB(0, 200, 200)));
}

// Shift 5, -3 with inflate 2, 1 moves the fill to span x 13 to 347 and y 16 to 60, both exclusive.
// So x 12 and the row at kItem.bottom - 2 (y 60) remain background.
TEST_F(MenuDrawing, HighlightShiftInflateRoundedAndNone) {
    Item(menu, 0)->UVOLNI_TEXT();
    Item(menu, 0)->State = 1;
    menu.ShiftOn = 1;
    menu.ShiftX = 5;
    menu.ShiftY = -3;
    menu.InflateX = 2;
    menu.InflateY = 1;
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(kItem.left + 3, kItem.top - 4), kHover);
    EXPECT_EQ(Px(kItem.left + 2, kItem.top + 5), kBackground);
    EXPECT_EQ(Px(kItem.right + 6, kItem.bottom - 3), kHover);
    EXPECT_EQ(Px(kItem.right + 7, kItem.bottom - 3), kBackground);
    EXPECT_EQ(Px(kItem.left + 20, kItem.bottom - 2), kBackground);

    Fill(back, kBackground);
    menu.ShiftOn = 0;
    menu.InflateX = menu.InflateY = 0;
    menu.Rounded = true;
    menu.RoundWidth = menu.RoundHeight = 12;
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(kItem.left, kItem.top), kBackground);  // the corner is rounded off
    EXPECT_EQ(Px(kItem.left + 20, kItem.top), kHover);  // no pen around it
    EXPECT_EQ(Px(kItem.left + 20, kItem.top + 15), kHover);

    Fill(back, kBackground);
    menu.Rounded = false;
    // With no style, even a hovered item leaves every one of the 800 x 600 pixels at the
    // background.
    menu.HighlightStyle = 0;
    menu.ZOBRAZ(back);
    EXPECT_EQ(CountNear(back, RECT{0, 0, 800, 600}, ColorrefFromRgb565(kBackground), 0), 800 * 600);
}

// A one-pixel kHover frame lies just inside the item's edges, and the interior is left untouched.
TEST_F(MenuDrawing, OutlinesOnlyOnNormalItems) {
    Item(menu, 0)->UVOLNI_TEXT();
    menu.ShowOutlines = 1;
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(kItem.left, kItem.top), kHover);
    EXPECT_EQ(Px(kItem.right - 1, kItem.bottom - 1), kHover);
    EXPECT_EQ(Px(kItem.left + 20, kItem.top + 15), kBackground);
    EXPECT_EQ(Px(kItem.right, kItem.bottom), kBackground);
}

TEST_F(MenuDrawing, Backgrounds) {
    menu.FrameRect = {5, 15, 350, 70};
    Item(menu, 0)->UVOLNI_TEXT();
    // In the net mode, only the three sampled pixels are fixed: black at the frame's corner, white
    // at (7, 16) and background at (6, 16).
    menu.BackgroundMode = tf_DUI_PODKLAD_SIET;
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(5, 15), kBlack);
    EXPECT_EQ(Px(7, 16), kWhite);
    EXPECT_EQ(Px(6, 16), kBackground);

    Fill(back, kBackground);
    menu.BackgroundMode = tf_DUI_PODKLAD_STETEC;
    menu.BackgroundBrush = CreateSolidBrush(RGB(0, 128, 0));
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(5, 15), Raw(RGB(0, 128, 0)));
    EXPECT_EQ(Px(349, 69), Raw(RGB(0, 128, 0)));
    EXPECT_EQ(Px(350, 69), kBackground);

    Fill(back, kBackground);
    // The milky mode raises each channel of what lies beneath by 80, exactly over FrameRect.
    menu.BackgroundMode = tf_DUI_PODKLAD_MLIECNY;
    menu.ZOBRAZ(back);
    const COLORREF c = ColorrefFromRgb565(kBackground);
    const WORD milky = Raw(RGB(GetRValue(c) + 80, GetGValue(c) + 80, GetBValue(c) + 80));
    EXPECT_EQ(Px(5, 15), milky);
    EXPECT_EQ(Px(349, 69), milky);
    EXPECT_EQ(Px(4, 15), kBackground);
}

// A single refused GetDC leaves the whole item undrawn that frame, fill and icon as well as text;
// the following call draws normally.
TEST_F(MenuDrawing, ARefusedDeviceContextDrawsNothingInThatFrame) {
    Item(menu, 0)->State = 2;
    Item(menu, 0)->Icon = NewIcon();
    Item(menu, 0)->OwnsIcon = true;
    Fault_Inject(FAULT_GETDC, 1, E_FAIL);
    menu.ZOBRAZ(back);
    EXPECT_EQ(CountNear(back, kItem, ColorrefFromRgb565(kPressed), 0), 0);
    EXPECT_EQ(CountNear(back, kItem, ColorrefFromRgb565(kIcon), 0), 0);
    EXPECT_EQ(Changed(RECT{11, 21, 339, 61}), 0);
    menu.ZOBRAZ(back);  // the next frame draws again
    EXPECT_GT(CountNear(back, kItem, ColorrefFromRgb565(kPressed), 0), 1000);
    EXPECT_GT(Changed(RECT{11, 21, 339, 61}), 20);
}

TEST_F(MenuDrawing, HiddenMenuAndTheLaterRowsOfMaxRowsAreNotDrawn) {
    menu.Visible = false;
    menu.TargetSurface = back;
    // With no argument the menu draws on TargetSurface, and only while Visible is true.
    menu.ZOBRAZ();
    EXPECT_EQ(Changed(kItem), 0);
    menu.Visible = true;
    menu.ZOBRAZ();
    EXPECT_GT(Changed(kItem), 20);

    Fill(back, kBackground);
    const RECT second = {10, 100, 340, 140};
    menu.PRIDAJ(&second, 2, "Druhý riadok", nullptr, false);
    // Only the first row is laid out and drawn; the second stays untouched.
    menu.MaxRows = 1;
    menu.ZOBRAZ(back);
    EXPECT_GT(Changed(kItem), 20);
    EXPECT_EQ(Changed(second), 0);
}
