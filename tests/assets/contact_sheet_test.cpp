// Every phase, measured as the program measures it, drawn enlarged on one picture:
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

// Copies the measured phase at `scale` with its top-left corner at (x, y).
void DrawPhase(Canvas* canvas, tf_CDas_Surface& sheet, const tf_TFAZA& phase, int x, int y, int scale) {
    const uint16_t transparent = Rgb565(layout::kTransparent);
    for (int sy = phase.top; sy < phase.bottom; sy++) {
        for (int sx = phase.left; sx < phase.right; sx++) {
            uint16_t v = SheetPixel(sheet, sx, sy);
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
    const int used = std::min(canvas.height, y + rowHeight + kGap);
    ASSERT_EQ(drawn, kProgramMeasureCount);
    ASSERT_LT(y + rowHeight, canvas.height) << "the picture is too small for every phase";
    EXPECT_TRUE(Platform_WriteBmp565("contact_sheet.bmp", canvas.pixels.data(), canvas.width * 2, canvas.width, used));
}

}  // namespace
