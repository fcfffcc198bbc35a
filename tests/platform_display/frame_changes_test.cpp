// What a new frame changes: the bands a backend shows, and the picture it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/display/frame_changes.h"

namespace {

const int kW = 64, kH = 100;

// Writes each band as the half-open box [x0,y0 x1,y1), so one changed pixel at (10, 20) reads
// [10,20 11,21).
std::string Text(const std::vector<ChangedBand>& bands) {
    std::string out;
    for (const ChangedBand& b : bands)
        out += "[" + std::to_string(b.x0) + "," + std::to_string(b.y0) + " " + std::to_string(b.x1) + "," +
               std::to_string(b.y1) + ")";
    return out;
}

// A frame of kW x kH pixels, with `pad` pixels after each row that are not the picture's.
struct Frame {
    int pad = 0;
    std::vector<uint16_t> pixels;
    explicit Frame(int pad = 0, uint16_t colour = 0x1234) : pad(pad), pixels((size_t)(kW + pad) * kH, colour) {}
    uint16_t& At(int x, int y) { return pixels[(size_t)y * (kW + pad) + x]; }
    // The row pitch passed to Take is in bytes, (kW + pad) * 2 for 16-bit pixels, while the width
    // stays kW.
    void TakeInto(FrameChanges* changes) const { changes->Take(pixels.data(), (kW + pad) * 2, kW, kH); }
};

TEST(FrameChanges, TheFirstFrameIsWholeAndTheSameFrameChangesNothing) {
    FrameChanges changes;
    Frame frame;
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands), "[0,0 64,100)");
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands), "");
    frame.At(10, 20) = 0;
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands), "[10,20 11,21)");
    // shown holds the picture as last taken, kW values per row: the changed pixel is now 0, and
    // its neighbour keeps 0x1234.
    EXPECT_EQ(changes.shown[20 * kW + 10], 0);
    EXPECT_EQ(changes.shown[20 * kW + 11], 0x1234);
}

TEST(FrameChanges, RowsCloseTogetherAreOneBand) {
    const struct {
        int secondRow;
        const char* bands;
    } cases[] = {
        {11, "[5,10 31,12)"},               // next to each other
        {18, "[5,10 31,19)"},               // 7 unchanged rows between: one band
        {19, "[5,10 6,11)[30,19 31,20)"},  // 8 unchanged rows between: two
    };
    // Changes in rows 10 and 18 join into one band covering both x ranges, 5 to 31; with row 19,
    // the gap of 8 rows splits them.
    for (const auto& c : cases) {
        FrameChanges changes;
        Frame frame;
        frame.TakeInto(&changes);
        frame.At(5, 10) = 1;
        frame.At(30, c.secondRow) = 1;
        frame.TakeInto(&changes);
        EXPECT_EQ(Text(changes.bands), c.bands) << "row " << c.secondRow;
    }
}

TEST(FrameChanges, ANinthBandGrowsTheEighth) {
    FrameChanges changes;
    Frame frame;
    frame.TakeInto(&changes);
    // Nine pixels changed 10 rows apart would make nine bands; the ninth is folded into the
    // eighth, giving [7,70 9,81).
    for (int y = 0; y < 90; y += 10) frame.At(y / 10, y) = 1;
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands),
              "[0,0 1,1)[1,10 2,11)[2,20 3,21)[3,30 4,31)[4,40 5,41)[5,50 6,51)[6,60 7,61)[7,70 9,81)");
}

TEST(FrameChanges, PaddingAfterEachRowIsNotThePictures) {
    FrameChanges changes;
    Frame frame(3);
    frame.TakeInto(&changes);
    // Only padding columns change, and no band reports them; the last real pixel still does, and
    // shown keeps kW x kH values.
    for (int y = 0; y < kH; y++) frame.At(kW, y) = 7;  // beyond the picture's width
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands), "");
    frame.At(kW - 1, kH - 1) = 7;
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands), "[63,99 64,100)");
    ASSERT_EQ(changes.shown.size(), (size_t)kW * kH);
    EXPECT_EQ(changes.shown.back(), 7);
}

TEST(FrameChanges, AfterForgettingOrANewSizeTheNextFrameIsWhole) {
    FrameChanges changes;
    Frame frame;
    frame.TakeInto(&changes);
    changes.Forget();
    frame.TakeInto(&changes);
    EXPECT_EQ(Text(changes.bands), "[0,0 64,100)");
    std::vector<uint16_t> smaller((size_t)kW * 50, 0x1234);
    // A frame of another height also counts as a first frame, whole from row 0 to 50.
    changes.Take(smaller.data(), kW * 2, kW, 50);
    EXPECT_EQ(Text(changes.bands), "[0,0 64,50)");
}

}  // namespace
