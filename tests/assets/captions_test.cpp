// Captions laid over their buttons as the program lays them, measured as the program
// measures them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "button_captions.h"
#include "loaded_sheet.h"

namespace {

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
    std::unique_ptr<tf_CDas_Surface> ui = LoadSheet(kCaptionSheet);
    ASSERT_NE(ui->surface, nullptr);
    for (int i = 0; i < kButtonCompositionCount; i++) {
        const ButtonComposition& c = kButtonCompositions[i];
        for (int held = 0; held < 2; held++) {
            const tf_TFAZA button = MeasurePhase(*ui, kCaptionSheet, held ? c.pressedX : c.buttonX,
                                                 held ? c.pressedY : c.buttonY, false);
            int previousRight = -1;
            for (auto it = c.overlays.rbegin(); it != c.overlays.rend(); ++it) {  // symbol first, then word
                const Extent e = OpaqueExtent(*ui, MeasurePhase(*ui, kCaptionSheet, it->x, it->y, it->second));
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

}  // namespace
