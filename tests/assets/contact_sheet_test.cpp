// Captions laid over their buttons as the program lays them, and every phase, measured
// as the program measures it, drawn enlarged on one picture:
// contact_sheet.bmp in the test's build folder, for people to look at. Transparent pixels
// show as a light checkerboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/platform/script.h"
#include "loaded_sheet.h"

namespace {

constexpr int kCanvasWidth = 1280;
constexpr int kGap = 8;

struct Canvas {
    int width, height;
    std::vector<uint16_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0x4208) {}
    void Put(int x, int y, uint16_t v) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = v;
    }
};

// Copies the measured phase at `scale` with its top-left corner at (x, y); keyed, its
// transparent pixels leave the canvas alone, as the program's blits do.
void DrawPhase(Canvas* canvas, tf_CDas_Surface& sheet, const tf_TFAZA& phase, int x, int y, int scale,
               bool keyed = false) {
    const uint16_t transparent = Rgb565(layout::kTransparent);
    for (int sy = phase.top; sy < phase.bottom; sy++) {
        for (int sx = phase.left; sx < phase.right; sx++) {
            uint16_t v = SheetPixel(sheet, sx, sy);
            if (keyed && v == transparent) continue;
            for (int j = 0; j < scale; j++) {
                for (int i = 0; i < scale; i++) {
                    const int cx = x + (sx - phase.left) * scale + i, cy = y + (sy - phase.top) * scale + j;
                    const uint16_t shown = v != transparent ? v : (((cx / 6) + (cy / 6)) % 2 ? 0xB5B6 : 0x9CD3);
                    canvas->Put(cx, cy, shown);
                }
            }
        }
    }
}

// Measures the phase at (x, y) of the sheet, in the second border colour when asked.
tf_TFAZA Measure(tf_CDas_Surface& sheet, const char* file, int x, int y, bool second) {
    const WORD border = sheet.borderColour;
    if (second) sheet.BC_NASTAV(layout::FindSheet(file)->secondBorderX, layout::FindSheet(file)->secondBorderY);
    const tf_TFAZA phase = sheet.ZAMERAJ_FAZU(x, y);
    sheet.borderColour = border;
    return phase;
}

// A picture the program lays over a button: its sheet point and its offset on the button,
// to which it adds (2, 1) while the button is pressed.
struct Overlay {
    int x, y;
    bool second;
    int dx, dy;
};
struct Composition {
    int buttonX, buttonY, pressedX, pressedY;  // the button's two pictures on the UI sheet
    std::vector<Overlay> overlays;
};

const Composition kCompositions[] = {
    {80, 10, 150, 10, {{205, 5, false, 30, 5}, {405, 5, true, 5, 4}}},   // OK
    {80, 10, 150, 10, {{230, 5, false, 25, 5}, {425, 5, true, 5, 4}}},   // cancel
    {80, 10, 150, 10, {{250, 5, false, 24, 5}, {440, 5, true, 5, 3}}},   // default
    {80, 10, 150, 10, {{210, 20, false, 30, 5}, {405, 5, true, 5, 4}}},  // yes
    {80, 10, 150, 10, {{230, 20, false, 30, 5}, {425, 5, true, 5, 4}}},  // no
    {260, 30, 300, 30, {{280, 7, false, 14, 4}, {360, 5, true, 2, 4}}},  // describe
    {260, 30, 300, 30, {{300, 7, false, 14, 4}, {370, 5, true, 2, 4}}},  // stop
    {260, 30, 300, 30, {{320, 7, false, 14, 2}, {380, 5, true, 2, 4}}},  // start
    {260, 30, 300, 30, {{340, 7, false, 14, 4}, {390, 5, true, 2, 4}}},  // step
};

// The columns and rows of the phase that hold visible pixels, relative to its corner.
struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
};
Extent OpaqueExtent(tf_CDas_Surface& sheet, const tf_TFAZA& phase) {
    Extent e;
    for (int y = phase.top; y < phase.bottom; y++) {
        for (int x = phase.left; x < phase.right; x++) {
            if (SheetPixel(sheet, x, y) == Rgb565(layout::kTransparent)) continue;
            e.left = std::min(e.left, x - phase.left);
            e.top = std::min(e.top, y - phase.top);
            e.right = std::max(e.right, x - phase.left + 1);
            e.bottom = std::max(e.bottom, y - phase.top + 1);
        }
    }
    return e;
}

// What the pointer sees of a caption stays inside the button's face (its outermost ring is
// the button's edge) and the symbol and the word do not touch.
TEST(Captions, FitOnTheirButtonsPressedOrNot) {
    std::unique_ptr<tf_CDas_Surface> ui = LoadSheet("davez_vexa_2.bmp");
    ASSERT_NE(ui->surface, nullptr);
    for (const Composition& c : kCompositions) {
        for (int held = 0; held < 2; held++) {
            const tf_TFAZA button = Measure(*ui, "davez_vexa_2.bmp", held ? c.pressedX : c.buttonX,
                                            held ? c.pressedY : c.buttonY, false);
            int previousRight = -1;
            for (auto it = c.overlays.rbegin(); it != c.overlays.rend(); ++it) {  // symbol first, then word
                const Extent e = OpaqueExtent(*ui, Measure(*ui, "davez_vexa_2.bmp", it->x, it->y, it->second));
                const int left = it->dx + 2 * held + e.left, top = it->dy + held + e.top;
                const int right = it->dx + 2 * held + e.right, bottom = it->dy + held + e.bottom;
                SCOPED_TRACE(std::to_string(it->x) + ", " + std::to_string(it->y) + (held ? " pressed" : ""));
                ASSERT_GE(e.right, 0) << "nothing visible";
                EXPECT_GE(left, 1);
                EXPECT_GE(top, 1);
                EXPECT_LE(right, button.right - button.left - 1);
                EXPECT_LE(bottom, button.bottom - button.top - 1);
                EXPECT_GT(left, previousRight);
                previousRight = right;
            }
        }
    }
}

TEST(ContactSheet, DrawsEveryMeasuredPhaseEnlarged) {
    Canvas canvas(kCanvasWidth, 1400);
    int x = kGap, y = kGap, rowHeight = 0, drawn = 0;
    const char* lastSheet = "";
    for (int i = 0; i < kProgramMeasureCount; i++) {
        const ProgramMeasure& m = kProgramMeasures[i];
        std::unique_ptr<tf_CDas_Surface> sheet = LoadSheet(m.sheet);
        ASSERT_NE(sheet->surface, nullptr) << m.sheet;
        const layout::Sheet* spec = layout::FindSheet(m.sheet);
        ASSERT_NE(spec, nullptr);
        if (m.secondBorder) sheet->BC_NASTAV(spec->secondBorderX, spec->secondBorderY);
        const tf_TFAZA phase = sheet->ZAMERAJ_FAZU(m.x, m.y);
        const int w = phase.right - phase.left, h = phase.bottom - phase.top;
        const int scale = std::max(1, std::min(3, (kCanvasWidth - 2 * kGap) / w));
        if (std::strcmp(lastSheet, m.sheet) != 0 || x + w * scale > kCanvasWidth - kGap) {
            x = kGap;
            y += rowHeight + (std::strcmp(lastSheet, m.sheet) != 0 && drawn ? 3 * kGap : kGap);
            rowHeight = 0;
        }
        lastSheet = m.sheet;
        DrawPhase(&canvas, *sheet, phase, x, y, scale);
        x += w * scale + kGap;
        rowHeight = std::max(rowHeight, h * scale);
        drawn++;
    }
    // The buttons with their captions, idle and pressed, as the program lays them out.
    std::unique_ptr<tf_CDas_Surface> ui = LoadSheet("davez_vexa_2.bmp");
    ASSERT_NE(ui->surface, nullptr);
    x = kGap;
    y += rowHeight + 3 * kGap;
    rowHeight = 0;
    for (int held = 0; held < 2; held++) {
        for (const Composition& c : kCompositions) {
            const tf_TFAZA button = Measure(*ui, "davez_vexa_2.bmp", held ? c.pressedX : c.buttonX,
                                            held ? c.pressedY : c.buttonY, false);
            const int w = (button.right - button.left) * 3;
            if (x + w > kCanvasWidth - kGap) {
                x = kGap;
                y += rowHeight + kGap;
            }
            DrawPhase(&canvas, *ui, button, x, y, 3);
            for (const Overlay& o : c.overlays)
                DrawPhase(&canvas, *ui, Measure(*ui, "davez_vexa_2.bmp", o.x, o.y, o.second),
                          x + (o.dx + 2 * held) * 3, y + (o.dy + held) * 3, 3, true);
            x += w + kGap;
            rowHeight = (button.bottom - button.top) * 3;
        }
    }
    const int used = std::min(canvas.height, y + rowHeight + kGap);
    ASSERT_EQ(drawn, kProgramMeasureCount);
    ASSERT_LT(y + rowHeight, canvas.height) << "the picture is too small for every phase";
    EXPECT_TRUE(Platform_WriteBmp565("contact_sheet.bmp", canvas.pixels.data(), canvas.width * 2, canvas.width, used));
}

}  // namespace
