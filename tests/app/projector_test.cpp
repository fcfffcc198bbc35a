// The projector palette with the magnitudes on, measured on the pictures a 1920 x 1080
// projector shows of the nine experiments: every arrow, label and title stands out at 4.5:1
// or more from what it is drawn on. VEXA_PROJECTOR_SHOTS=FOLDER keeps the nine pictures there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/platform/direct_draw.h"
#include "core/platform/display/picture_fit.h"
#include "core/platform/display/sharp_scale.h"
#include "program_run.h"
#include "support/bmp_picture.h"

namespace {

constexpr int kScreenW = 1920, kScreenH = 1080;

struct Colour {
    COLORREF value;
    const char* name;
};
// What the palette draws the arrows, labels and title with...
const Colour kDrawn[] = {
    {0xA00000, "force arrow"}, {0x000096, "resultant"}, {0x503C28, "velocity head"},
    {0x000000, "label or velocity"}, {0xC80000, "title"},
};
// ...and the surfaces they can lie on: the background, the ground (also the planet and the
// ceilings), the incline, the liquid and the body.
const Colour kSurfaces[] = {
    {0xFFFFFF, "background"}, {0xB4E1EB, "ground"}, {0xA5C3D7, "incline"},
    {0xFFD7B9, "liquid"},     {0x00FF00, "body"},
};

// The colour as the screen shows it, 0x00RRGGBB, after the picture's 5-6-5 pixels.
uint32_t OnScreen(COLORREF c) { return XrgbFromColorref(ColorrefFromRgb565(Rgb565FromColorref(c))); }

double Luminance(uint32_t xrgb) {
    auto channel = [](unsigned v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(xrgb >> 16 & 255) + 0.7152 * channel(xrgb >> 8 & 255) + 0.0722 * channel(xrgb & 255);
}

double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The shot scaled onto the projector's screen as the display does it: sharp, 4:3, with bars.
std::vector<uint32_t> OnProjector(const Picture& shot) {
    std::vector<uint16_t> picture((size_t)shot.width * shot.height);
    for (size_t i = 0; i < picture.size(); i++)
        picture[i] = Rgb565FromColorref(RGB(shot.bgr[3 * i + 2], shot.bgr[3 * i + 1], shot.bgr[3 * i]));
    const FitRect fit = Display_Fit(kScreenW, kScreenH, shot.width, shot.height);
    SharpScale scale;
    scale.Prepare(shot.width, shot.height, fit.w, fit.h);
    std::vector<uint32_t> screen((size_t)kScreenW * kScreenH, 0);
    scale.Draw(picture.data(), shot.width * 2, screen.data() + (size_t)fit.y * kScreenW + fit.x, kScreenW * 4, 0, 0,
               fit.w, fit.h);
    return screen;
}

void KeepPicture(const std::vector<uint32_t>& screen, const std::string& path) {
    Picture p;
    p.width = kScreenW;
    p.height = kScreenH;
    for (uint32_t c : screen) p.bgr.insert(p.bgr.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
    WriteBmp(path, p);
}

// One drawn colour next to one surface colour: how often, the contrast, and where first.
struct Pair {
    int count = 0;
    double contrast = 0;
    int x = 0, y = 0;
};

// The widgets over the scene in these pictures, in the picture's pixels: the menu bar, the
// time control and the experiment arrows. The pointer rests in the bottom right corner.
const RECT kWidgets[] = {{0, 0, 800, 30}, {625, 30, 800, 90}, {0, 540, 60, 600}, {740, 540, 800, 600}};

bool UnderAWidget(int x, int y) {
    const FitRect fit = Display_Fit(kScreenW, kScreenH, 800, 600);
    const int px = (x - fit.x) * 800 / fit.w, py = (y - fit.y) * 600 / fit.h;
    for (const RECT& r : kWidgets)
        if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) return true;
    return false;
}

// Every pixel of a drawn colour in the scene against every surface pixel within 3 screen
// pixels of it (the pixels between, blended at the edges, belong to neither).
std::map<std::pair<int, int>, Pair> Neighbours(const std::vector<uint32_t>& screen) {
    // Each screen colour's index among the drawn colours (from 1) or the surfaces (from 101).
    std::vector<uint8_t> kind(1 << 24, 0);
    for (int i = 0; i < (int)std::size(kDrawn); i++) kind[OnScreen(kDrawn[i].value)] = uint8_t(1 + i);
    for (int i = 0; i < (int)std::size(kSurfaces); i++) kind[OnScreen(kSurfaces[i].value)] = uint8_t(101 + i);
    std::map<std::pair<int, int>, Pair> pairs;
    constexpr int r = 3;
    for (int y = r; y < kScreenH - r; y++)
        for (int x = r; x < kScreenW - r; x++) {
            const uint32_t colour = screen[(size_t)y * kScreenW + x];
            const int d = kind[colour] - 1;
            if (d < 0 || d >= 100 || UnderAWidget(x, y)) continue;
            for (int dy = -r; dy <= r; dy++)
                for (int dx = -r; dx <= r; dx++) {
                    const uint32_t near = screen[(size_t)(y + dy) * kScreenW + x + dx];
                    if (kind[near] <= 100) continue;
                    Pair& p = pairs[{d, kind[near] - 101}];
                    if (p.count++ == 0) p = {1, Contrast(colour, near), x, y};
                }
        }
    return pairs;
}

// The nine experiments in turn, each after a second and a half of its own.
std::string NineShots() {
    std::string script = "key 27\ntick 1\n";
    auto press = [&script](const char* at) {
        script += std::string("move ") + at + "\nldown " + at + "\ntick 1\nlup " + at + "\ntick 1\n";
    };
    for (int i = 0; i < 9; i++) press("25 565");
    for (int e = 1; e <= 9; e++) {
        script += "move 799 599\ntick 40\nshot projector" + std::to_string(e) + ".bmp\nstate $STATE\n";
        if (e < 9) press("768 565");
    }
    return script;
}

TEST(Projector, EveryArrowLabelAndTitleStandsOutInAllNineExperiments) {
    ProgramRun run = RunProgram("projector", NineShots(), "", "--palette=projector --magnitudes=on --arrows=auto");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 9u);
    const char* keep = std::getenv("VEXA_PROJECTOR_SHOTS");
    std::map<int, int> drawnSeen;
    for (int e = 1; e <= 9; e++) {
        SCOPED_TRACE("experiment " + std::to_string(e));
        EXPECT_EQ(JsonValue(run.states[e - 1], "experiment"), e);
        const Picture shot = ReadBmp("projector" + std::to_string(e) + ".bmp");
        ASSERT_EQ(shot.width, 800);
        const std::vector<uint32_t> screen = OnProjector(shot);
        if (keep) KeepPicture(screen, std::string(keep) + "/projector" + std::to_string(e) + ".bmp");
        bool titleSeen = false;
        for (const auto& [which, pair] : Neighbours(screen)) {
            const Colour &d = kDrawn[which.first], &s = kSurfaces[which.second];
            EXPECT_GE(pair.contrast, 4.5) << d.name << " on " << s.name << " at (" << pair.x << ", " << pair.y << ")";
            drawnSeen[which.first] += pair.count;
            titleSeen |= d.value == 0xC80000;
        }
        EXPECT_TRUE(titleSeen);
    }
    // Not a pass by finding nothing: every colour was measured somewhere.
    for (int i = 0; i < (int)std::size(kDrawn); i++) EXPECT_GT(drawnSeen[i], 0) << kDrawn[i].name;
}

}  // namespace
