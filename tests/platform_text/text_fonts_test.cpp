// Fonts: the stock system font's figures, "Arial" and its stand-in, the size rules of
// CreateFontA, and the start-up check for missing faces.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "core/platform/gdi_objects.h"
#include "text_canvas.h"

namespace {

// The fixture only needs a context to measure with.
class Fonts : public testing::Test {
  protected:
    Canvas canvas{CanvasKind::Bitmap32, 64, 32};
    HDC dc = canvas.dc;
};

TEST_F(Fonts, SystemFontFitsTheLayoutFigures) {
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm = {};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    // Help texts are set 15 pixels apart, so the line must be about 16 high.
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GE(tm.tmAveCharWidth, 6);
    EXPECT_LE(tm.tmAveCharWidth, 7);
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);

    // A bubble is 7 pixels a character and 20 more wide, or wider when asked, and its
    // text starts 10 pixels in: the system's own bubble texts must fit inside.
    struct Bubble {
        const char* text;
        int width;
    } bubbles[] = {{"Gravitačná sila", 100}, {"Externá sila", 100},    {"Tlaková sila podložky", 100},
                   {"Trecia sila (trenie)", 100}, {"Reakcia pružiny", 100}, {"Reakcia závesu ", 100},
                   {"Vztlaková sila", 100},     {"To je TELESO", 240},   {"To je NAKLONENÁ ROVINA", 215}};
    for (const Bubble& b : bubbles) {
        const int width = std::max(b.width, 7 * Utf8Length(b.text) + 20);
        const SIZE size = Extent(dc, b.text);
        EXPECT_LE(10 + size.cx, width - 4) << b.text;
        EXPECT_EQ(size.cy, 16) << b.text;
    }
}

TEST_F(Fonts, ArialResolvesToAFaceWithArialsWidths) {
    // Arial's advance widths in units of a 2048 em, which a metric-compatible face shares.
    struct Case {
        const char* text;
        int units;
    } cases[] = {{"H", 1479}, {"e", 1139}, {"l", 455}, {"W", 1933}, {"Hello Wall", 1479 + 1139 + 455 * 2 + 1139 + 569 + 1933 + 1139 + 455 * 2}};
    HFONT big = ArialFont(-1024, 0);
    SelectObject(dc, big);
    for (const Case& c : cases) EXPECT_NEAR(Extent(dc, c.text).cx, c.units / 2.0, 1.0) << c.text;

    // The title and the main menu ask for 15 x 10.
    HFONT title = ArialFont(15, 10);
    SelectObject(dc, title);
    TEXTMETRICA tm = {};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(tm.tmHeight, 15);
    EXPECT_EQ(tm.tmAveCharWidth, 10);
    // The main menu gives each item 11 pixels a character and 2 more.
    for (const char* item : {"   Experiment", "   Ovládač", "   Zobraziť", "   Info", "   Pomoc", "   Koniec"})
        EXPECT_LE(Extent(dc, item).cx, 11 * Utf8Length(item) + 2) << item;
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(big);
    DeleteObject(title);
}

TEST_F(Fonts, HeightAndWidthFollowTheRequest) {
    struct Case {
        int height, width;
        int cell;     // expected line height
        int average;  // expected average width, 0 = not checked
    } cases[] = {
        {20, 0, 20, 0},   // positive: the cell
        {-20, 0, 22, 0},  // negative: the em, the cell adds the face's ascent and descent
        {0, 0, 16, 0},    // zero: the default size
        {15, 10, 15, 10}, {30, 7, 30, 7}, {12, 12, 12, 12},
    };
    for (const Case& c : cases) {
        HFONT font = ArialFont(c.height, c.width);
        SelectObject(dc, font);
        TEXTMETRICA tm = {};
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        EXPECT_EQ(tm.tmHeight, c.cell) << c.height << " x " << c.width;
        if (c.average) {
            EXPECT_EQ(tm.tmAveCharWidth, c.average) << c.height << " x " << c.width;
        }
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    // A width stretches the same face: the text widens, its height stays.
    HFONT narrow = ArialFont(15, 5), wide = ArialFont(15, 10);
    SelectObject(dc, narrow);
    const SIZE n = Extent(dc, "Experiment");
    SelectObject(dc, wide);
    const SIZE w = Extent(dc, "Experiment");
    EXPECT_NEAR(w.cx, 2 * n.cx, 2);
    EXPECT_EQ(w.cy, n.cy);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(narrow);
    DeleteObject(wide);
}

// Slant of an upright stroke: how far its top row's ink lies right of its bottom row's.
int Slant(HFONT font) {
    Canvas c(CanvasKind::Bitmap32, 60, 60);
    const COLORREF white = c.Fill(RGB(255, 255, 255));
    SelectObject(c.dc, font);
    SetTextColor(c.dc, RGB(0, 0, 0));
    SetBkMode(c.dc, TRANSPARENT);
    TextOutA(c.dc, 10, 5, "I", -1);
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    const RECT box = c.InkBox(white);
    auto firstInk = [&](int y) {
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) != white) return x;
        return -1;
    };
    return firstInk(box.top) - firstInk(box.bottom - 1);
}

TEST_F(Fonts, WeightAndItalicPickTheirFaces) {
    HFONT regular = ArialFont(-40, 0), bold = ArialFont(-40, 0, FW_BOLD), italic = ArialFont(-40, 0, FW_NORMAL, true);
    SelectObject(dc, regular);
    const SIZE r = Extent(dc, "Teleso");
    SelectObject(dc, bold);
    const SIZE b = Extent(dc, "Teleso");
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_GT(b.cx, r.cx);
    EXPECT_LE(Slant(regular), 0);
    EXPECT_GE(Slant(italic), 4);
    DeleteObject(regular);
    DeleteObject(bold);
    DeleteObject(italic);
}

TEST(FontsReady, TrueWithTheInstalledFaces) {
    std::string error = "unchanged";
    EXPECT_TRUE(Gdi_FontsReady(&error));
    EXPECT_EQ(error, "");
}

// Each case runs in a fresh process: fontconfig reads its configuration once.
TEST(FontsReady, FalseNamingThePackageWhenTheFacesAreMissing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* file;
        const char* body;
        const char* says;
    } cases[] = {
        {"vexa-no-fonts.conf", "", "no font file could be found"},
        // Only a face of other widths: "Arial" lands on it, which the layouts cannot use.
        {"vexa-other-fonts.conf", "<dir>/usr/share/fonts/truetype/dejavu</dir>", "DejaVu"},
    };
    for (const Case& c : cases) {
        // A full path: fontconfig would look for a bare name in its own folder.
        const std::string path = (std::filesystem::temp_directory_path() / c.file).string();
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<fontconfig>" << c.body << "</fontconfig>\n";
        setenv("FONTCONFIG_FILE", path.c_str(), 1);
        EXPECT_EXIT(
            {
                std::string error;
                const bool ready = Gdi_FontsReady(&error);
                std::fprintf(stderr, "%s\n", error.c_str());
                std::exit(ready ? 1 : 0);
            },
            testing::ExitedWithCode(0), std::string(c.says) + ".*fonts-liberation")
            << c.file;
        unsetenv("FONTCONFIG_FILE");
        std::filesystem::remove(path);
    }
}

}  // namespace
