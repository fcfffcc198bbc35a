// The sharp scale from the picture to the screen: every picture pixel keeps a solid run of
// its own, edges are at most one screen pixel wide, and redrawing a changed part alone gives
// the same screen as drawing everything.
#include <gtest/gtest.h>

#include <cmath>

#include "core/platform/display/sharp_scale.h"

namespace {

struct Sizes {
    int picture, screen;
};

// 800 and 600 onto the screens a classroom meets: 1280 x 1024 (1280 x 960 of picture),
// 1920 x 1080 (1440 x 1080), a whole factor, an unscaled window and a smaller screen.
const Sizes kSizes[] = {{800, 1280}, {600, 960}, {800, 1440}, {600, 1080}, {800, 1600},
                        {800, 800},  {600, 600}, {800, 2000}, {800, 640}};

TEST(SharpScale, EveryPictureEdgeIsAtMostOneScreenPixelWide) {
    for (const Sizes& s : kSizes) {
        SharpAxis axis;
        axis.Prepare(s.picture, s.screen);
        SCOPED_TRACE(std::to_string(s.picture) + " onto " + std::to_string(s.screen));
        ASSERT_EQ(axis.first.size(), (size_t)s.screen);
        EXPECT_EQ(axis.first.front(), 0);
        EXPECT_EQ(axis.first.back() + (axis.weight.back() ? 1 : 0), s.picture - 1);
        std::vector<int> solid(s.picture, 0);
        for (int i = 0; i < s.screen; i++) {
            ASSERT_GE(axis.first[i], 0);
            ASSERT_LT(axis.first[i] + (axis.weight[i] ? 1 : 0), s.picture);
            if (i > 0) {
                EXPECT_GE(axis.first[i], axis.first[i - 1]) << i;
            }
            double centre = (i + 0.5) * s.picture / s.screen;  // where the screen pixel is on the picture
            EXPECT_LE(std::abs(centre - (axis.first[i] + 0.5 + axis.weight[i] / 256.0)), 1.0) << i;
            if (!axis.weight[i]) solid[axis.first[i]]++;
            if (s.screen >= s.picture && i > 0 && axis.weight[i] && axis.weight[i - 1]) {
                EXPECT_NE(axis.first[i], axis.first[i - 1]) << "one edge blended on two screen pixels at " << i;
            }
        }
        if (s.screen >= 2 * s.picture) {
            // Twice or more, each picture pixel shows solid on a whole screen pixel at least.
            for (int p = 0; p < s.picture; p++) EXPECT_GE(solid[p], s.screen / s.picture - 1) << "pixel " << p;
        }
        if (s.screen % s.picture == 0) {
            for (int i = 0; i < s.screen; i++) EXPECT_EQ(axis.weight[i], 0) << "a whole factor blends nothing";
        }
    }
}

// A picture of one-pixel lines in both directions over a few colours.
std::vector<uint16_t> Lines(int w, int h) {
    std::vector<uint16_t> picture((size_t)w * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) picture[(size_t)y * w + x] = x % 3 == 0 ? 0xFFFF : y % 2 ? 0xF800 : 0x001F;
    return picture;
}

TEST(SharpScale, RedrawingAChangedPartMatchesDrawingEverything) {
    const Sizes screens[] = {{1280, 960}, {1440, 1080}, {800, 600}, {640, 480}};
    for (const Sizes& s : screens) {
        SCOPED_TRACE(std::to_string(s.picture) + " x " + std::to_string(s.screen));
        SharpScale scale;
        scale.Prepare(800, 600, s.picture, s.screen);
        std::vector<uint16_t> picture = Lines(800, 600);
        std::vector<uint32_t> partly((size_t)s.picture * s.screen), whole(partly.size());
        scale.Draw(picture.data(), 1600, partly.data(), s.picture * 4, 0, 0, s.picture, s.screen);
        // Change a rectangle touching odd picture rows and columns, then draw only what it reaches.
        const int x0 = 301, y0 = 177, x1 = 402, y1 = 240;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) picture[(size_t)y * 800 + x] = (uint16_t)(x * 37 + y * 101);
        int sx0, sx1, sy0, sy1;
        scale.columns.Reach(x0, x1, &sx0, &sx1);
        scale.rows.Reach(y0, y1, &sy0, &sy1);
        scale.Draw(picture.data(), 1600, partly.data(), s.picture * 4, sx0, sy0, sx1, sy1);
        scale.Draw(picture.data(), 1600, whole.data(), s.picture * 4, 0, 0, s.picture, s.screen);
        EXPECT_EQ(partly, whole);
        // And what was drawn outside the reach really did not change.
        int outside = 0;
        for (int y = 0; y < s.screen; y++)
            for (int x = 0; x < s.picture; x++)
                if ((x < sx0 || x >= sx1 || y < sy0 || y >= sy1) &&
                    whole[(size_t)y * s.picture + x] != partly[(size_t)y * s.picture + x])
                    outside++;
        EXPECT_EQ(outside, 0);
    }
}

TEST(SharpScale, OnePixelLinesStaySharpAtFullHd) {
    // 800 x 600 onto 1440 x 1080 (1.8 screen pixels a picture pixel): a white column between
    // black ones is at most three screen columns, no more than two of them grey, and the
    // brightest nearly white (a linear stretch smears it over three or four dimmer ones).
    SharpScale scale;
    scale.Prepare(800, 600, 1440, 1080);
    std::vector<uint16_t> picture(800 * 600, 0);
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x += 4) picture[(size_t)y * 800 + x] = 0xFFFF;
    std::vector<uint32_t> screen(1440 * 1080);
    scale.Draw(picture.data(), 1600, screen.data(), 1440 * 4, 0, 0, 1440, 1080);
    for (int row : {0, 539, 1079}) {
        const uint32_t* line = &screen[(size_t)row * 1440];
        int lines = 0;
        for (int x = 0; x < 1440;) {
            if (line[x] == 0) {
                x++;
                continue;
            }
            int from = x;
            while (x < 1440 && line[x] != 0) x++;
            int solid = 0;
            uint32_t brightest = 0;
            for (int i = from; i < x; i++) {
                solid += line[i] == 0xFFFFFF;
                brightest = std::max(brightest, line[i] & 255);
            }
            EXPECT_LE(x - from, 3) << "row " << row << " at " << from;
            EXPECT_LE(x - from - solid, 2) << "row " << row << " at " << from;
            EXPECT_GE(brightest, 0xE0u) << "row " << row << " at " << from;
            lines++;
        }
        EXPECT_EQ(lines, 200);
    }
}

}  // namespace
