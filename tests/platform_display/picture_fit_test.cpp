// The picture's place on a larger or smaller output, and the pointer's way back into it.
#include <gtest/gtest.h>

#include <string>

#include "core/platform/display/picture_fit.h"

namespace {

std::string Text(const FitRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

TEST(PictureFit, TheLargestCentredRectangleOfThePicturesShape) {
    const struct {
        int outW, outH;
        FitRect fit;
    } cases[] = {
        {1280, 1024, {0, 32, 1280, 960}},  // bars above and below
        {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
        {1280, 720, {160, 0, 960, 720}},
        {800, 600, {0, 0, 800, 600}},
        {799, 600, {0, 0, 799, 599}},  // rounded down, never past the output
        {1, 1, {0, 0, 1, 0}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(Display_Fit(c.outW, c.outH, 800, 600)), Text(c.fit)) << c.outW << "x" << c.outH;
}

TEST(PictureFit, ThePointerLandsOnThePictureAndBarsClampToItsEdge) {
    const struct {
        int outW, outH, x, y;
        int px, py;
    } cases[] = {
        {1280, 1024, 0, 32, 0, 0},         // the picture's top left corner
        {1280, 1024, 1279, 991, 799, 599},  // its bottom right corner
        {1280, 1024, 640, 512, 400, 300},   // its centre
        {1280, 1024, 100, 0, 62, 0},        // the bar above
        {1280, 1024, 100, 1023, 62, 599},   // the bar below
        {1920, 1080, 0, 540, 0, 300},       // the bar on the left
        {1920, 1080, 1919, 540, 799, 300},  // the bar on the right
        {800, 600, 123, 456, 123, 456},     // unscaled
        {0, 0, 5, 5, 5, 5},                 // no window size: taken as it is, clamped
        {0, 0, 900, -3, 799, 0},
    };
    for (const auto& c : cases) {
        POINT p = Display_MapPointer(c.x, c.y, c.outW, c.outH, 800, 600);
        EXPECT_EQ(p.x, c.px) << c.outW << "x" << c.outH << " at " << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.py) << c.outW << "x" << c.outH << " at " << c.x << "," << c.y;
    }
}

// The middle of the output pixels that show a picture pixel points back at that pixel, on
// every output at least the picture's size.
TEST(PictureFit, EveryCornerAndTheCentreComeBack) {
    const int outputs[][2] = {{800, 600}, {1280, 1024}, {1920, 1080}, {1280, 720}, {1600, 1200}, {1366, 768}};
    const int points[][2] = {{0, 0}, {799, 0}, {0, 599}, {799, 599}, {400, 300}};
    for (const auto& out : outputs) {
        FitRect fit = Display_Fit(out[0], out[1], 800, 600);
        for (const auto& pt : points) {
            int x = fit.x + (2 * pt[0] + 1) * fit.w / 1600;
            int y = fit.y + (2 * pt[1] + 1) * fit.h / 1200;
            POINT back = Display_MapPointer(x, y, out[0], out[1], 800, 600);
            EXPECT_EQ(back.x, pt[0]) << out[0] << "x" << out[1];
            EXPECT_EQ(back.y, pt[1]) << out[0] << "x" << out[1];
        }
    }
}

}  // namespace
