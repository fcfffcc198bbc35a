// The size a window for the 800 x 600 picture opens with.
#include <gtest/gtest.h>

#include "core/platform/display/window_fit.h"

namespace {

TEST(WindowFit, TheWidthGivesTheShapeAndTheUsableAreaBoundsIt) {
    const struct {
        int width, usableW, usableH;
        int w, h;
    } cases[] = {
        {800, 1920, 1080, 800, 600},     // nothing remembered: the picture's own size
        {1000, 1920, 1080, 1000, 750},   // the remembered size kept
        {801, 1920, 1080, 801, 600},     // the height follows the width, rounded down
        {1500, 1920, 1050, 1400, 1050},  // too tall for the desktop: as tall as it allows
        {2000, 1920, 2000, 1920, 1440},  // too wide: as wide as it allows
        {3000, 1280, 1024, 1280, 960},   // both
        {3000, 0, 0, 3000, 2250},        // the usable area unknown
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        Display_WindowedSize(800, 600, c.width, c.usableW, c.usableH, &w, &h);
        EXPECT_EQ(w, c.w) << c.width << " in " << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.width << " in " << c.usableW << "x" << c.usableH;
    }
}

}  // namespace
