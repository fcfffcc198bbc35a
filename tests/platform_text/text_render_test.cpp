// Drawing text into 16-bit surfaces and 32-bit bitmaps: colour, background modes,
// Slovak letters, bad input and the target's edges.
#include <cstring>
#include <memory>
#include "text_canvas.h"

namespace {

class Render : public testing::TestWithParam<CanvasKind> {
  protected:
    Canvas canvas{GetParam(), 200, 60};
    HDC dc = canvas.dc;

    void SetUp() override { ASSERT_NE(dc, nullptr); }
    int Count(COLORREF colour, RECT area) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += canvas.At(x, y) == colour;
        return n;
    }
};

TEST_P(Render, GlyphsTakeTheTextColourBlendedOverTheBackground) {
    const COLORREF white = canvas.Fill(RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 0, 0));
    ASSERT_TRUE(TextOutA(dc, 10, 10, "HIL", -1));
    const COLORREF red = RGB(255, 0, 0);  // stored exactly by both pixel formats
    const RECT all = {0, 0, canvas.width, canvas.height};
    // Straight stems are fully covered: many pixels take the colour exactly.
    EXPECT_GE(Count(red, all), 20);
    // Edges are blends: red stays full while green and blue fall with the coverage.
    int blends = 0;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const COLORREF c = canvas.At(x, y);
            if (c == white || c == red) continue;
            ++blends;
            EXPECT_GE(GetRValue(c), 240);
            EXPECT_NEAR(GetGValue(c), GetBValue(c), 8);
        }
    EXPECT_GT(blends, 0);
    EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
}

TEST_P(Render, OpaqueFillsTheTextBoxTransparentLeavesIt) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    const SIZE size = Extent(dc, "Ab yj");
    const RECT box = {30, 20, 30 + size.cx, 20 + size.cy};
    const RECT all = {0, 0, canvas.width, canvas.height};
    const int boxArea = size.cx * size.cy, allArea = canvas.width * canvas.height;
    for (int mode : {OPAQUE, TRANSPARENT}) {
        const COLORREF green = canvas.Fill(RGB(0, 255, 0));
        SetBkMode(dc, mode);
        ASSERT_TRUE(TextOutA(dc, box.left, box.top, "Ab yj", -1));
        // Nothing outside the text's box changes in either mode.
        EXPECT_EQ(Count(green, all) - Count(green, box), allArea - boxArea) << mode;
        const RECT inner = canvas.InkBox(green);
        EXPECT_GE(inner.left, box.left);
        EXPECT_LE(inner.right, box.right);
        if (mode == OPAQUE) {
            EXPECT_EQ(Count(green, box), 0);
            EXPECT_EQ(inner.left, box.left);
            EXPECT_EQ(inner.top, box.top);
            EXPECT_EQ(inner.bottom, box.bottom);
        } else {
            EXPECT_GT(Count(green, box), boxArea / 2);
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) EXPECT_LT(GetBValue(canvas.At(x, y)), 128);
        }
    }
}

// Ink of one character drawn alone in the system font.
std::vector<bool> InkOfLetter(CanvasKind kind, const char* letter) {
    Canvas c(kind, 40, 30);
    const COLORREF white = c.Fill(RGB(255, 255, 255));
    SetBkMode(c.dc, TRANSPARENT);
    SetTextColor(c.dc, RGB(0, 0, 0));
    TextOutA(c.dc, 10, 5, letter, -1);
    return c.Ink(white);
}

TEST_P(Render, SlovakLettersAreTheirBaseLetterWithAMark) {
    // Each letter against the letter it is built on (dotless i for the i with an acute).
    const char* pairs[][2] = {
        {"á", "a"}, {"ä", "a"}, {"č", "c"}, {"ď", "d"}, {"é", "e"}, {"í", "ı"}, {"ľ", "l"}, {"ĺ", "l"},
        {"ň", "n"}, {"ó", "o"}, {"ô", "o"}, {"ŕ", "r"}, {"š", "s"}, {"ť", "t"}, {"ú", "u"}, {"ý", "y"},
        {"ž", "z"}, {"Á", "A"}, {"Ä", "A"}, {"Č", "C"}, {"Ď", "D"}, {"É", "E"}, {"Í", "I"}, {"Ľ", "L"},
        {"Ĺ", "L"}, {"Ň", "N"}, {"Ó", "O"}, {"Ô", "O"}, {"Ŕ", "R"}, {"Š", "S"}, {"Ť", "T"}, {"Ú", "U"},
        {"Ý", "Y"}, {"Ž", "Z"},
    };
    for (const auto& pair : pairs) {
        const std::vector<bool> marked = InkOfLetter(GetParam(), pair[0]);
        const std::vector<bool> base = InkOfLetter(GetParam(), pair[1]);
        int baseInk = 0, lost = 0, added = 0;
        for (size_t i = 0; i < base.size(); ++i) {
            baseInk += base[i];
            lost += base[i] && !marked[i];
            added += marked[i] && !base[i];
        }
        // The base letter is all there (not an empty box in its place) and a mark is added.
        EXPECT_GT(baseInk, 8) << pair[1];
        EXPECT_LE(lost, baseInk / 10) << pair[0];
        EXPECT_GE(added, 3) << pair[0];
    }
}

TEST_P(Render, BadTextAndEdgesAreSafe) {
    const COLORREF white = canvas.Fill(RGB(255, 255, 255));
    SetBkMode(dc, OPAQUE);
    // Texts in buffers of exactly their byte count, so that a read past them is caught.
    auto exact = [](const char* bytes, size_t n) {
        std::unique_ptr<char[]> copy(new char[n]);
        std::memcpy(copy.get(), bytes, n);
        return copy;
    };
    const char* samples[] = {"ab\xC4", "\xE2\x82", "\xF0\x9F\x98", "\xC0\xAF", "\xFF\xFE", "&", "x\xCC"};
    for (const char* sample : samples) {
        const size_t n = std::strlen(sample);
        auto text = exact(sample, n);
        SIZE size;
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text.get(), static_cast<int>(n), &size));
        EXPECT_TRUE(TextOutA(dc, 5, 5, text.get(), static_cast<int>(n)));
        RECT r = {0, 0, 100, 40};
        EXPECT_EQ(DrawTextA(dc, text.get(), static_cast<int>(n), &r, DT_WORDBREAK), 16);
    }
    // A broken sequence stands for one replacement character.
    EXPECT_EQ(Extent(dc, "ab\xC4").cx, Extent(dc, "ab").cx + Extent(dc, "\xEF\xBF\xBD").cx);
    // A count beyond the terminator stops at the terminator.
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "ab", 50, &size));
    EXPECT_EQ(size.cx, Extent(dc, "ab").cx);

    // Text hanging over the edges of the target draws only its visible part.
    canvas.Fill(RGB(255, 255, 255));
    EXPECT_TRUE(TextOutA(dc, -20, -8, "Wxyz", -1));
    RECT ink = canvas.InkBox(white);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    canvas.Fill(RGB(255, 255, 255));
    EXPECT_TRUE(TextOutA(dc, canvas.width - 3, canvas.height - 6, "HHH", -1));
    ink = canvas.InkBox(white);
    EXPECT_EQ(ink.right, canvas.width);
    EXPECT_EQ(ink.bottom, canvas.height);
    canvas.Fill(RGB(255, 255, 255));
    EXPECT_TRUE(TextOutA(dc, -5000, 5000, "Wxyz", -1));
    EXPECT_EQ(canvas.InkBox(white).right, 0);

    // No context, no text or no rectangle: nothing happens.
    RECT r = {0, 0, 10, 10};
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "a", -1));
    EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, -1));
    EXPECT_EQ(DrawTextA(nullptr, "a", -1, &r, 0), 0);
    EXPECT_EQ(DrawTextA(dc, "a", -1, nullptr, 0), 0);
    EXPECT_FALSE(GetTextExtentPoint32A(dc, "a", -1, nullptr));
    EXPECT_FALSE(GetTextMetricsA(nullptr, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Targets, Render, testing::Values(CanvasKind::Surface16, CanvasKind::Bitmap32), CanvasName);

}  // namespace
