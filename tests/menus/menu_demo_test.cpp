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

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> bgr;  // top-down rows, 3 bytes a pixel
};

uint32_t U32(const std::string& b, size_t at) {
    return (uint8_t)b[at] | (uint8_t)b[at + 1] << 8 | (uint8_t)b[at + 2] << 16 | (uint32_t)(uint8_t)b[at + 3] << 24;
}

// A 24-bit bottom-up BMP; an empty picture when the file is not one.
Picture ReadBmp(const std::string& path) {
    Picture p;
    const std::string b = ReadAll(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (uint8_t)b[28] != 24) return p;
    const int w = (int)U32(b, 18), h = (int)U32(b, 22);
    const size_t offset = U32(b, 10), stride = ((size_t)w * 3 + 3) / 4 * 4;
    if (w <= 0 || h <= 0 || offset + stride * h > b.size()) return p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; y++) {
        const char* row = b.data() + offset + stride * (h - 1 - y);
        p.bgr.insert(p.bgr.end(), row, row + (size_t)w * 3);
    }
    return p;
}

void WriteBmp(const std::string& path, const Picture& p) {
    const uint32_t stride = ((uint32_t)p.width * 3 + 3) / 4 * 4, size = 54 + stride * p.height;
    std::string b(54, '\0');
    auto put = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) b[at + i] = (char)(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, size), put(10, 54), put(14, 40), put(18, p.width), put(22, p.height);
    b[26] = 1, b[28] = 24;
    put(34, stride * p.height);
    for (int y = p.height - 1; y >= 0; y--) {
        std::string row((const char*)p.bgr.data() + (size_t)y * p.width * 3, (size_t)p.width * 3);
        row.resize(stride, '\0');
        b += row;
    }
    std::ofstream(path, std::ios::binary) << b;
}

Picture Crop(const Picture& p, int x, int y, int w, int h) {
    Picture c;
    c.width = w;
    c.height = h;
    for (int row = y; row < y + h; row++) {
        const uint8_t* at = p.bgr.data() + ((size_t)row * p.width + x) * 3;
        c.bgr.insert(c.bgr.end(), at, at + (size_t)w * 3);
    }
    return c;
}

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
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll("demo_err.txt");
    const std::vector<std::string> expected = {
        R"({"chosen":0,"text":"nič","popup":true,"entered":1,"offset":0})",
        R"({"chosen":12,"text":"Naklonená rovina","popup":false,"entered":1,"offset":0})",
        R"({"chosen":23,"text":"Klin","popup":false,"entered":1,"offset":0})",
        R"({"chosen":23,"text":"Klin","popup":false,"entered":1,"offset":138})",
        R"({"chosen":119,"text":"Záznam 19","popup":false,"entered":1,"offset":347})",
    };
    EXPECT_EQ(Lines(ReadAll("demo_state.jsonl")), expected);

    const Picture shot = ReadBmp("demo_popup.bmp");
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    const Picture crop = Crop(shot, kCropX, kCropY, kCropW, kCropH);
    const std::string golden = VEXA_SOURCE_DIR "/tests/menus/golden/demo_popup_crop.bmp";
    if (std::getenv("VEXA_UPDATE_GOLDEN")) WriteBmp(golden, crop);
    const Picture kept = ReadBmp(golden);
    ASSERT_EQ(kept.width, kCropW);
    ASSERT_EQ(kept.height, kCropH);
    int different = 0, first = -1;
    for (size_t i = 0; i < crop.bgr.size(); i += 3)
        if (crop.bgr[i] != kept.bgr[i] || crop.bgr[i + 1] != kept.bgr[i + 1] || crop.bgr[i + 2] != kept.bgr[i + 2]) {
            if (first < 0) first = (int)(i / 3);
            different++;
        }
    EXPECT_EQ(different, 0) << "first at (" << kCropX + first % kCropW << ", " << kCropY + first / kCropW << ")";
}
