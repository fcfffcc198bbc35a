// The short labels of the arrows in whole frames of the program: across the nine
// experiments and the places and masses a lesson brings, no label lies on another, on the
// title line, under an experiment arrow or the menu bar, or off the screen.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/main_menu.h"
#include "dialogs/pointer.h"
#include "scene/label_places.h"
#include "widget_fixture.h"

namespace {

// No other part of the frame has this colour.
constexpr COLORREF kLabelColour = 0xFF00FF;

// One frame to draw: a mass for the body, a place and velocity, an incline tangent (0 keeps the
// incline as ResetWorld leaves it) and whether time is stopped, which brings the STOP mark into
// the frame.
struct LabelCase {
    const char* what;
    ExperimentId experiment;
    double x, y, vx, vy;
    double mass;
    double inclineTan;  // 0: the incline as it starts
    bool paused;
};

const LabelCase kCases[] = {
    {"at rest on the ground", EXPERIMENT_GROUND, 200, 475, 0, 0, 8, 0, false},
    {"heavy on the ground: Fg runs off the screen", EXPERIMENT_GROUND, 400, 475, 0, 0, 30, 0, false},
    {"by the left wall, over the previous arrow", EXPERIMENT_GROUND, 60, 475, 0, 0, 8, 0, false},
    {"by the right wall, falling", EXPERIMENT_GROUND, 740, 470, 0, 12, 8, 0, false},
    {"weightless, thrown up under the menu bar", EXPERIMENT_NO_GRAVITY, 400, 40, 0, -15, 8, 0, false},
    {"weightless, thrown left by the STOP mark", EXPERIMENT_NO_GRAVITY, 60, 45, -12, 0, 8, 0, true},
    {"weightless, drifting right to the next arrow", EXPERIMENT_NO_GRAVITY, 720, 565, 20, 0, 8, 0, false},
    {"planet, above it", EXPERIMENT_PLANET, 400, 120, 8, 0, 8, 0, false},
    {"planet, up in the corner", EXPERIMENT_PLANET, 40, 45, -8, -8, 20, 0, false},
    {"cart at rest", EXPERIMENT_CART, 300, 475, 0, 0, 8, 0, false},
    {"cart by the right wall", EXPERIMENT_CART, 745, 475, 9, 0, 15, 0, false},
    {"on the incline", EXPERIMENT_INCLINE, 400, 360, 0, 0, 8, 0, false},
    {"steepest incline, high up", EXPERIMENT_INCLINE, 560, 45, 0, 0, 8, 1.5, false},
    {"cart on the steepest incline", EXPERIMENT_INCLINE_CART, 540, 80, 0, 0, 8, 1.5, false},
    {"floating in the liquid", EXPERIMENT_LIQUID, 400, 430, 0, 0, 8, 0, false},
    {"spring, pulled down", EXPERIMENT_SPRING, 400, 420, 0, 0, 8, 0, false},
    {"spring, pushed up: Frep as long as Fg and the same way", EXPERIMENT_SPRING, 400, 180, 0, 0, 8, 0, false},
    {"spring, heavy and swinging down", EXPERIMENT_SPRING, 400, 260, 0, 10, 30, 0, false},
    {"pendulum, swung out", EXPERIMENT_PENDULUM, 250, 250, 0, 0, 8, 0, false},
    {"pendulum, hanging", EXPERIMENT_PENDULUM, 400, 340, 5, 0, 20, 0, false},
};

// Rectangles are half-open, so boxes that only touch do not overlap: {0,0,10,10} and {10,0,20,10}
// fail at 10 < 10.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Writes a rectangle as (left,top)-(right,bottom) for the failure messages.
std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// A component must pass 20 once truncated toward zero: (20.9, -5) has no head, (-21, 0) has one.
bool HasHead(double fx, double fy) { return std::abs((int)fx) > 20 || std::abs((int)fy) > 20; }

class Labels : public Widgets {
protected:
    // The frame of the case, drawn by the program.
    void Draw(const LabelCase& c) {
        // The world is reset first so that the incline tangent and the mass land on the fresh
        // experiment; Constrain follows Place so the forces are computed from the constrained
        // position.
        ResetWorld(c.experiment);
        if (c.inclineTan > 0) SetInclineTan(c.inclineTan);
        body.mass = c.mass;
        Place(c.x, c.y, c.vx, c.vy);
        body.Constrain();
        body.ComputeForces();
        if (c.paused) StopTime();
        // A colour found nowhere else in the frame, so the pixel scan below can tell label ink
        // from everything else.
        labelColour = kLabelColour;
        RenderFrame();
    }

    // What the labels keep off, found from the widgets and the scene's texts themselves.
    static std::vector<RECT> KeptOff() {
        // Widgets are kept off by their current size: the menu's frame, then each experiment arrow
        // only while it is visible.
        std::vector<RECT> off = {mainMenu.FrameRect};
        for (tf_CTlac* arrow : {&prevExperimentButton, &nextExperimentButton})
            if (arrow->visible)
                off.push_back({arrow->x, arrow->y, arrow->x + arrow->AktSIR(), arrow->y + arrow->AktVYS()});
        HDC dc = nullptr;
        // The back buffer's DC is held only while the title and STOP are measured, and is released
        // before the list is returned.
        EXPECT_EQ(lpDDSBack->GetDC(&dc), DD_OK);
        auto box = [&](HGDIOBJ font, int x, int y, const char* text) {
            SelectObject(dc, font);
            SIZE size = {};
            GetTextExtentPoint32A(dc, text, (int)std::strlen(text), &size);
            return RECT{x, y, x + size.cx, y + size.cy};
        };
        // The title is measured in its own font at (70, 560), and STOP in the system font at (3,
        // 30) only while paused.
        off.push_back(box(sceneTools.titleFont, 70, 560, CurrentExperiment().title));
        if (paused) off.push_back(box(GetStockObject(SYSTEM_FONT), 3, 30, "STOP"));
        lpDDSBack->ReleaseDC(dc);
        return off;
    }

    static int LabelledArrows() {
        // The velocity is counted at three times its components: vx 5 gives 15 and no label, vx 8
        // gives 24 and one.
        int count = HasHead(3 * body.vx, 3 * body.vy);
        // A force slot adds a label only if it is switched on and its arrow has a head.
        for (int i = 0; i < FORCE_SLOTS; ++i) count += body.forceOn[i] && HasHead(body.forces[i].fx, body.forces[i].fy);
        return count;
    }
};

// A label in the way moves the least that frees it, and stays on the screen.
TEST(LabelSpot, MovesTheLeastThatFreesIt) {
    // A screen-wide bar, a title line and a block taller than a label; the expected spots are what
    // NearestFreeSpot must return.
    const RECT bar = {1, 3, 799, 29}, title = {70, 560, 496, 575}, block = {105, 90, 200, 130};
    struct Case {
        const char* what;
        RECT wanted;
        std::vector<RECT> blocked;
        RECT expected;
    } cases[] = {
        {"free", {100, 200, 117, 216}, {bar, title}, {100, 200, 117, 216}},
        {"under the bar: down", {100, 20, 117, 36}, {bar, title}, {100, 29, 117, 45}},
        {"on the title: up", {173, 548, 190, 564}, {bar, title}, {173, 544, 190, 560}},
        {"beside a tall block: aside", {100, 100, 110, 116}, {block}, {95, 100, 105, 116}},
        {"off the bottom: onto the screen", {373, 768, 390, 784}, {bar, title}, {373, 584, 390, 600}},
        {"off the left: onto the screen", {-20, 300, -3, 316}, {bar, title}, {0, 300, 17, 316}},
        {"nowhere free: where it was", {100, 100, 117, 116}, {{0, 0, 800, 600}}, {100, 100, 117, 116}},
    };
    for (const Case& c : cases) {
        // RECT has no ==, so the four sides are compared one by one.
        const RECT r = NearestFreeSpot(c.wanted, c.blocked);
        EXPECT_TRUE(r.left == c.expected.left && r.top == c.expected.top && r.right == c.expected.right &&
                    r.bottom == c.expected.bottom)
            << c.what << ": " << Show(r);
    }
}

TEST_F(Labels, NoLabelIsHiddenOrOnAnother) {
    for (const LabelCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Draw(c);
        const std::vector<RECT>& labels = labelPlaces.labels;
        // As many labels as arrows with a head, no more and no fewer.
        ASSERT_EQ((int)labels.size(), LabelledArrows());
        const std::vector<RECT> off = KeptOff();
        for (size_t i = 0; i < labels.size(); ++i) {
            const RECT& l = labels[i];
            // Each label must lie on the 800 by 600 screen, clear of everything kept off and of
            // every earlier label, so each pair of labels is checked once.
            EXPECT_TRUE(l.left >= 0 && l.top >= 0 && l.right <= 800 && l.bottom <= 600) << Show(l);
            for (const RECT& o : off) EXPECT_FALSE(Overlap(l, o)) << Show(l) << " on " << Show(o);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(l, labels[j])) << Show(l) << " on " << Show(labels[j]);
        }
        // Every label pixel of the frame lies in the box the label was given.
        const WORD label = Rgb565FromColorref(kLabelColour);
        int outside = 0;
        // Every pixel of the frame is scanned, and a label-coloured one counts when it lies in no
        // label's box.
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                if (FramePixel(x, y) != label) continue;
                // none_of gives true, counted as 1, when no label box holds the pixel.
                outside += std::none_of(labels.begin(), labels.end(), [&](const RECT& l) {
                    return x >= l.left && x < l.right && y >= l.top && y < l.bottom;
                });
            }
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
