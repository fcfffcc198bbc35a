// Dialogs of the real program compared pixel by pixel with kept crops of its frames
// (VEXA_UPDATE_GOLDEN=1 writes the crops anew).
#include <gtest/gtest.h>

#include <cstdlib>

#include "program_run.h"
#include "support/bmp_picture.h"

namespace {

struct GoldenCrop {
    const char* shot;  // written by the script
    const char* file;  // kept in tests/app/golden
    int x, y, width, height;
};

// The time control at the start, the quit dialog and the display dialog, each opened from
// the menu bar; the pointer rests on the bar, outside every crop.
const GoldenCrop kCrops[] = {
    {"golden_start.bmp", "time_control.bmp", 630, 35, 170, 50},
    {"golden_quit.bmp", "quit_dialog.bmp", 262, 208, 216, 112},
    {"golden_display.bmp", "display_dialog_top.bmp", 148, 38, 200, 140},
};

TEST(ProgramGolden, DialogsLookAsKept) {
    ProgramRun run = RunProgram("golden",
                                "move 10 300\ntick 2\nshot golden_start.bmp\nkey 27\n"
                                "move 618 16\nldown 618 16\nlup 618 16\ntick 1\nshot golden_quit.bmp\nkey 27\n"
                                "move 328 16\nldown 328 16\nlup 328 16\ntick 1\nshot golden_display.bmp\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const GoldenCrop& c : kCrops) {
        const Picture shot = ReadBmp(c.shot);
        ASSERT_EQ(shot.width, 800) << c.shot;
        ASSERT_EQ(shot.height, 600) << c.shot;
        const Picture crop = Crop(shot, c.x, c.y, c.width, c.height);
        const std::string golden = std::string(VEXA_SOURCE_DIR "/tests/app/golden/") + c.file;
        if (std::getenv("VEXA_UPDATE_GOLDEN")) WriteBmp(golden, crop);
        const Picture kept = ReadBmp(golden);
        ASSERT_EQ(kept.width, c.width) << c.file;
        ASSERT_EQ(kept.height, c.height) << c.file;
        int first;
        EXPECT_EQ(DifferentPixels(crop, kept, &first), 0)
            << c.file << ": first at (" << c.x + first % c.width << ", " << c.y + first / c.width << ")";
    }
}

}  // namespace
