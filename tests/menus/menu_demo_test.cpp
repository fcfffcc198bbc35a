// The menu demonstration run through the real platform on a script: a popup opened from the
// menu bar and chosen from, a body picked in the icon list, the record menu scrolled with its
// button and its knob and a record chosen. Each step's state is checked, and one frame is
// compared pixel by pixel with a kept crop (VEXA_UPDATE_GOLDEN=1 writes the crop anew).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/bmp_picture.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const char kScript[] = R"(# the bar's "Experiment" item opens the popup; its second item is chosen
tick 2
move 138 16
tick 1
state demo_state.jsonl
move 150 62
tick 1
shot demo_popup.bmp
ldown 150 62
tick 1
lup 150 62
tick 1
state demo_state.jsonl
# a body from the icon list
move 150 212
ldown 150 212
lup 150 212
tick 1
state demo_state.jsonl
# the record menu: the down button twice, then the knob dragged 40 pixels
move 656 341
ldown 656 341
lup 656 341
ldown 656 341
lup 656 341
tick 1
state demo_state.jsonl
move 656 197
ldown 656 197
move 656 237
lup 656 237
tick 1
move 540 200
ldown 540 200
lup 540 200
tick 1
state demo_state.jsonl
shot demo_records.bmp
)";

// The bar's open item and the popup with its hovered row.
const int kCropX = 60, kCropY = 0, kCropW = 200, kCropH = 140;

}  // namespace

TEST(MenuDemo, ScriptedRunThroughTheRealPlatform) {
    std::ofstream("demo.txt") << kScript;
    std::remove("demo_state.jsonl");
    const std::string command = "env -u VEXA_HEADLESS VEXA_SCRIPT=demo.txt " MENU_DEMO_PATH " 2> demo_err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAllBytes("demo_err.txt");
    const std::vector<std::string> expected = {
        R"({"chosen":0,"text":"nič","popup":true,"entered":1,"offset":0})",
        R"({"chosen":12,"text":"Naklonená rovina","popup":false,"entered":1,"offset":0})",
        R"({"chosen":23,"text":"Klin","popup":false,"entered":1,"offset":0})",
        R"({"chosen":23,"text":"Klin","popup":false,"entered":1,"offset":138})",
        R"({"chosen":119,"text":"Záznam 19","popup":false,"entered":1,"offset":347})",
    };
    EXPECT_EQ(Lines(ReadAllBytes("demo_state.jsonl")), expected);

    const Picture shot = ReadBmp("demo_popup.bmp");
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    const Picture crop = Crop(shot, kCropX, kCropY, kCropW, kCropH);
    const std::string golden = VEXA_SOURCE_DIR "/tests/menus/golden/demo_popup_crop.bmp";
    if (std::getenv("VEXA_UPDATE_GOLDEN")) WriteBmp(golden, crop);
    const Picture kept = ReadBmp(golden);
    ASSERT_EQ(kept.width, kCropW);
    ASSERT_EQ(kept.height, kCropH);
    int first;
    EXPECT_EQ(DifferentPixels(crop, kept, &first), 0) << "first at (" << kCropX + first % kCropW << ", " << kCropY + first / kCropW << ")";
}
