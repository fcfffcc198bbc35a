// DrawTextA: measuring, line breaks, word breaks, alignment, clipping and '&' prefixes.
#include <climits>
#include <cstdint>

#include "text_canvas.h"

namespace {

class Layout : public testing::Test {
  protected:
    Canvas canvas{CanvasKind::Surface16, 240, 80};
    HDC dc = canvas.dc;
    COLORREF white = 0;

    void SetUp() override {
        ASSERT_NE(dc, nullptr);
        white = canvas.Fill(RGB(255, 255, 255));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
    }
    // Where the ink of `text` lands when it is laid out in `rect` with `format`.
    RECT InkOf(const char* text, RECT rect, UINT format) {
        canvas.Fill(RGB(255, 255, 255));
        DrawTextA(dc, text, -1, &rect, format);
        return canvas.InkBox(white);
    }
};

TEST_F(Layout, MeasureOnlyFillsTheRectangleAndReturnsTheHeight) {
    struct Case {
        const char* text;
        UINT format;
        std::vector<const char*> lines;  // as they are laid out
    } cases[] = {
        {"Vozík", 0, {"Vozík"}},
        {"ab\ncdef\n\ng", 0, {"ab", "cdef", "", "g"}},
        {"Na teleso\n", 0, {"Na teleso"}},  // a closing line feed opens no empty line
        {"\n", 0, {""}},
        {"", 0, {}},
        {"a\r\nbb", 0, {"a", "bb"}},
        {"ab\ncd", DT_SINGLELINE, {"abcd"}},  // line feeds take no room on a single line
        {"Zrušiť", DT_CENTER | DT_VCENTER | DT_SINGLELINE, {"Zrušiť"}},
    };
    for (const Case& c : cases) {
        RECT r = {5, 7, 5, 7};
        const int height = DrawTextA(dc, c.text, -1, &r, DT_CALCRECT | DT_NOPREFIX | c.format);
        int widest = 0;
        for (const char* line : c.lines) widest = std::max<int>(widest, Extent(dc, line).cx);
        EXPECT_EQ(height, 16 * static_cast<int>(c.lines.size())) << c.text;
        EXPECT_EQ(r.left, 5) << c.text;
        EXPECT_EQ(r.top, 7) << c.text;
        EXPECT_EQ(r.right, 5 + widest) << c.text;
        EXPECT_EQ(r.bottom, 7 + height) << c.text;
    }
    // Measuring draws nothing.
    EXPECT_EQ(canvas.InkBox(white).right, 0);
}

TEST_F(Layout, WordBreakKeepsLinesInsideTheWidth) {
    const char* text = "Na teleso pôsobia rôzne sily a ich skladanie.";
    RECT r = {0, 0, 90, 0};
    const int height = DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(height, 3 * 16);
    EXPECT_EQ(height % 16, 0);
    EXPECT_LE(r.right, 90);
    EXPECT_GT(r.right, 45);  // lines are filled, not cut at every word
    EXPECT_EQ(r.bottom, height);

    // Drawn, no ink crosses the right edge, and the lines take the height measured.
    const RECT ink = InkOf(text, {0, 0, 90, 80}, DT_WORDBREAK);
    EXPECT_LE(ink.right, 90);
    EXPECT_GT(ink.bottom, height - 16);
    EXPECT_LE(ink.bottom, height);

    // A word wider than the rectangle is not cut: the rectangle widens to it.
    RECT narrow = {0, 0, 20, 0};
    EXPECT_EQ(DrawTextA(dc, "Gravitačná sila", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 32);
    EXPECT_EQ(narrow.right, Extent(dc, "Gravitačná").cx);
}

TEST_F(Layout, AlignmentPlacesTheText) {
    const RECT box = {20, 10, 220, 70};
    const int width = Extent(dc, "Teleso").cx;
    struct Case {
        UINT format;
        int left;  // where the text's cell starts
        int top;
    } cases[] = {
        {DT_LEFT | DT_TOP, 20, 10},
        {DT_CENTER, 20 + (200 - width) / 2, 10},
        {DT_RIGHT, 220 - width, 10},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 20 + (200 - width) / 2, 10 + (60 - 16) / 2},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 220 - width, 70 - 16},
        // Vertical placement is for single lines only.
        {DT_VCENTER, 20, 10},
    };
    const RECT reference = InkOf("Teleso", {0, 0, 240, 80}, 0);
    for (const Case& c : cases) {
        const RECT ink = InkOf("Teleso", box, c.format);
        EXPECT_EQ(ink.left - reference.left, c.left) << c.format;
        EXPECT_EQ(ink.top - reference.top, c.top) << c.format;
        EXPECT_EQ(ink.right - ink.left, reference.right - reference.left) << c.format;
    }
}

TEST_F(Layout, OutputIsClippedToTheRectangleUnlessNoClip) {
    const char* text = "Naklonená rovina s vozíkom";
    const RECT box = {60, 20, 120, 30};
    const RECT clipped = InkOf(text, box, DT_CENTER);
    EXPECT_GT(clipped.right, 0);
    EXPECT_GE(clipped.left, 60);
    EXPECT_LE(clipped.right, 120);
    EXPECT_GE(clipped.top, 20);
    EXPECT_LE(clipped.bottom, 30);

    const RECT free = InkOf(text, box, DT_CENTER | DT_NOCLIP);
    EXPECT_LT(free.left, 60);
    EXPECT_GT(free.right, 120);
    EXPECT_GT(free.bottom, 30);
}

TEST_F(Layout, AmpersandPrefixesUnlessNoPrefix) {
    auto measured = [&](const char* text, UINT format) {
        RECT r = {0, 0, 0, 0};
        DrawTextA(dc, text, -1, &r, DT_CALCRECT | format);
        return r.right;
    };
    EXPECT_EQ(measured("&&", 0), Extent(dc, "&").cx);
    EXPECT_EQ(measured("&Koniec", 0), Extent(dc, "Koniec").cx);
    EXPECT_EQ(measured("Koniec&", 0), Extent(dc, "Koniec").cx);
    EXPECT_EQ(measured("&Koniec", DT_NOPREFIX), Extent(dc, "&Koniec").cx);

    // The prefixed letter is underlined: ink below the baseline that the plain word lacks.
    const RECT plain = InkOf("Koniec", {0, 0, 240, 80}, DT_NOPREFIX);
    const RECT marked = InkOf("&Koniec", {0, 0, 240, 80}, 0);
    EXPECT_EQ(marked.left, plain.left);
    EXPECT_GT(marked.bottom, plain.bottom);
}

// Rectangles and positions out at the ends of the int range lay out as far as they reach,
// exactly, and what falls outside the target draws nothing. Nothing in the layout overflows
// on the way (the sanitizer build stops at the first signed overflow).
TEST_F(Layout, ExtremeRectanglesLayOutExactly) {
    const char* text = "Na teleso";
    const int w = Extent(dc, text).cx;
    const RECT reference = InkOf(text, {0, 0, 240, 80}, DT_NOPREFIX);
    const int64_t kMin = INT_MIN, kMax = INT_MAX;
    // The cell of a centred line, worked out as DrawText does, in 64 bits.
    auto centred = [&](int64_t from, int64_t to, int size) { return from + (to - from - size) / 2; };
    struct Case {
        RECT rect;
        UINT format;
        int64_t left, top;  // where the text's cell lands; kMax when no ink may show
    } cases[] = {
        {{0, 0, 2000000000, 80}, DT_WORDBREAK, 0, 0},  // one line, not a line a word
        {{-2000000000, 0, 2000000000, 80}, DT_CENTER, centred(-2000000000, 2000000000, w), 0},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, centred(kMin, kMax, w),
         centred(kMin, kMax, 16)},
        {{INT_MIN, 0, INT_MAX, 80}, DT_WORDBREAK | DT_CENTER, centred(kMin, kMax, w), 0},
        {{0, 0, 2000000000, 80}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kMax, 0},
        {{-1000000000, 0, 1500000000, 80}, DT_CENTER, kMax, 0},  // centred far to the right
        {{INT_MIN, 0, INT_MAX, 80}, DT_WORDBREAK | DT_RIGHT, kMax, 0},
        {{0, 0, 240, INT_MIN + 3}, DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP, kMax, 0},
        {{100, 40, INT_MIN, INT_MIN}, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, kMax, 0},
        {{INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX}, DT_NOCLIP, kMax, 0},
        {{INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1}, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP, kMax, 0},
    };
    for (const Case& c : cases) {
        const RECT ink = InkOf(text, c.rect, c.format | DT_NOPREFIX);
        if (c.left == kMax) {
            EXPECT_EQ(ink.right, 0) << c.rect.left << " " << c.rect.right << " " << c.format;
            continue;
        }
        EXPECT_EQ(ink.left, std::max<int64_t>(0, c.left + reference.left)) << c.rect.left << " " << c.format;
        EXPECT_EQ(ink.right, c.left + reference.right) << c.rect.left << " " << c.format;
        EXPECT_EQ(ink.bottom, c.top + reference.bottom) << c.rect.left << " " << c.format;
    }

    // Measured: the extents stop at the end of the range, the height is the lines'.
    struct Measure {
        RECT rect;
        UINT format;
        RECT out;
        int height;
    } measures[] = {
        {{0, 0, 2000000000, 0}, DT_WORDBREAK, {0, 0, w, 16}, 16},
        {{INT_MAX - 5, INT_MAX - 5, 0, 0}, 0, {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}, 16},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, DT_WORDBREAK, {INT_MIN, INT_MIN, INT_MIN + w, INT_MIN + 16}, 16},
        {{-5, 0, INT_MIN, 0}, DT_WORDBREAK, {-5, 0, -5 + Extent(dc, "teleso").cx, 32}, 32},  // a word a line
    };
    for (Measure& m : measures) {
        EXPECT_EQ(DrawTextA(dc, text, -1, &m.rect, DT_CALCRECT | m.format), m.height) << m.out.left;
        EXPECT_EQ(m.rect.left, m.out.left);
        EXPECT_EQ(m.rect.top, m.out.top);
        EXPECT_EQ(m.rect.right, m.out.right) << m.out.left;
        EXPECT_EQ(m.rect.bottom, m.out.bottom) << m.out.left;
    }

    // Lines started at the ends of the range, opaque or not: nothing shows.
    for (int mode : {TRANSPARENT, OPAQUE}) {
        SetBkMode(dc, mode);
        canvas.Fill(RGB(255, 255, 255));
        for (POINT at : {POINT{INT_MAX - 3, 10}, POINT{10, INT_MAX - 3}, POINT{INT_MIN, INT_MIN}, POINT{INT_MAX, INT_MIN}})
            EXPECT_TRUE(TextOutA(dc, at.x, at.y, text, -1));
        EXPECT_EQ(canvas.InkBox(white).right, 0) << mode;
    }
}

}  // namespace
