// Arrows, the tilted body, the title and "STOP", and the bubbles, checked on the pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "scene/bubbles.h"
#include "scene/incline_handles.h"
#include "scene/label_places.h"
#include "scene/scene.h"
#include "scene/scene_tools.h"
#include "scene/vector_drawing.h"
#include "surface_fixture.h"
#include "scene/teacher_settings.h"
#include "scene/vector_drawing.h"
#include "world.h"

namespace {

constexpr COLORREF kForceColour = 0xA00000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;

class Drawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CreateSceneTools();
        CreateTitleFont();
        CopyForceTexts();
    }
    static void TearDownTestSuite() { DeleteSceneTools(); }
    void SetUp() override {
        teacherSettings = TeacherSettings();
        ResetWorld(EXPERIMENT_GROUND);
        ReleaseInclineHandles();
        Place(400, 300);
    }
    void Arrow(double fx, double fy) {
        DrawForceArrow(s.dc, body.x, body.y, fx, fy, sceneTools.forcePen, sceneTools.forceBrush, "Fg");
    }
    void TearDown() override { teacherSettings = TeacherSettings(); }
    TestSurface s;
};

// A short force has a shaft only; the head appears once a component passes 20.
TEST_F(Drawing, ShortForcesHaveNoHead) {
    struct Case {
        double fx, fy;
        int px, py;  // a point inside the head, off the shaft, if it is drawn
        bool head;
    } cases[] = {
        {20, 0, 390, 303, false},  {21, 0, 390, 303, true},   {15, 18, 402, 312, false},
        {0, 100, 404, 320, true},  {0, -100, 404, 280, true},  // vertical: the head follows fy
        {0.5, -100, 404, 280, true},  // under one unit across: still points up its shaft
    };
    for (const Case& c : cases) {
        s.Clear(0);
        Arrow(c.fx, c.fy);
        EXPECT_EQ(s.Is(c.px, c.py, kForceColour), c.head) << c.fx << "," << c.fy;
        EXPECT_TRUE(s.Is((int)(400 + c.fx * 0.2), (int)(300 + c.fy * 0.2), kForceColour)) << "shaft";
    }
    // (15, 18): a 6-by-7 shaft from the centre and nothing past its tip.
    s.Clear(0);
    Arrow(15, 18);
    EXPECT_EQ(s.Count(396, 296, 420, 320, kForceColour), s.Count(396, 296, 410, 311, kForceColour));
    EXPECT_EQ(s.Count(380, 280, 440, 340, kWhite), 0);  // no label
}

TEST_F(Drawing, LabelSitsRightOfARightwardTipAndTwentySevenLeftOfALeftwardOne) {
    Arrow(100, 0);  // tip (440, 300): label from (447, 293)
    EXPECT_GT(s.Count(447, 293, 465, 310, kWhite), 10);
    EXPECT_EQ(s.Count(300, 285, 440, 315, kWhite), 0);
    s.Clear(0);
    Arrow(-100, 0);  // tip (360, 300): label from (333, 293)
    EXPECT_GT(s.Count(333, 293, 351, 310, kWhite), 10);
    EXPECT_EQ(s.Count(351, 285, 480, 315, kWhite), 0);
    EXPECT_EQ(s.Count(320, 285, 333, 315, kWhite), 0);
}

// With the magnitudes on, each label is its name and its size in the program's units: mass 8
// under gravity 25 is "Fg 200"; the resultant is "F" and the velocity "v" in pixels per step.
// Each label is compared, pixel for pixel, with its expected text written where it stands.
TEST_F(Drawing, MagnitudesStandBesideTheNames) {
    teacherSettings.magnitudes = true;
    Place(400, 300, -40, 0);  // in the air, moving left: the velocity's label clear of the body
    body.ComputeForces();
    ASSERT_EQ(body.forces[FORCE_GRAVITY].fy, 200);
    DrawBody(s.dc, body);
    const char* expected[] = {"Fg 200", "F 200", "v 40"};
    ASSERT_EQ(labelPlaces.labels.size(), std::size(expected));
    TestSurface written;
    SetBkMode(written.dc, TRANSPARENT);
    SetTextColor(written.dc, kWhite);
    for (size_t i = 0; i < std::size(expected); i++) {
        const RECT r = labelPlaces.labels[i];
        written.Clear(0);
        TextOutA(written.dc, r.left, r.top, expected[i], (int)std::strlen(expected[i]));
        int differing = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) differing += s.Is(x, y, kWhite) != written.Is(x, y, kWhite);
        EXPECT_EQ(differing, 0) << expected[i];
        EXPECT_GT(written.Count(r.left, r.top, r.right, r.bottom, kWhite), 20) << expected[i];
    }
    // The longer label of a leftward arrow still ends left of its tip (352, 300).
    EXPECT_LE(labelPlaces.labels[2].right, 352 - 7);
    // Off, the names stand alone and the resultant has none.
    teacherSettings.magnitudes = false;
    labelPlaces = LabelPlaces();
    DrawBody(s.dc, body);
    ASSERT_EQ(labelPlaces.labels.size(), 2u);
    EXPECT_EQ(labelPlaces.labels[1].left, 352 - 27);
}

// Arrows fitted to the screen: one too long for it ends 3 pixels inside the edge (below the
// menu bar) with its head and its label on the screen, and a gap half way along its shaft
// shows that it was shortened. One that fits is drawn as it always was.
TEST_F(Drawing, ArrowLongerThanTheScreenEndsAtTheEdgeWithHeadAndLabel) {
    const struct {
        double fx, fy, factor;
        int menuBar;
        POINT tip;  // where the shortened arrow ends
    } cases[] = {
        {0, 2000, 1, 0, {400, 596}},      {3000, 0, 1, 0, {796, 300}},      {0, -2000, 1, 30, {400, 33}},
        {-2000, -1000, 1, 0, {3, 100}},   {0, 800, 2, 0, {400, 596}},       {1500, 1500, 1, 0, {696, 596}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fx) + ", " + std::to_string(c.fy) + " x" + std::to_string(c.factor));
        // Along the shaft, from just past the body's centre to just before the head: how
        // many pixels are not the arrow's.
        auto gaps = [&](POINT tip) {
            const int steps = std::max(std::abs(tip.x - 400), std::abs(tip.y - 300));
            int n = 0;
            for (int i = steps / 10; i < steps * 9 / 10; i++)
                n += !s.Is(400 + (tip.x - 400) * i / steps, 300 + (tip.y - 300) * i / steps, kForceColour);
            return n;
        };
        for (bool fitted : {false, true}) {
            s.Clear(0);
            teacherSettings.arrowsFitted = fitted;
            teacherSettings.arrowFactor = c.factor;
            labelPlaces = LabelPlaces();
            labelPlaces.menuBarBottom = c.menuBar;
            if (c.menuBar) labelPlaces.covered = {{0, 0, 800, c.menuBar}};
            Arrow(c.fx, c.fy);
            if (!fitted) {
                EXPECT_EQ(gaps(c.tip), 0) << "an arrow that runs off is not broken";
                continue;
            }
            const POINT t = c.tip;
            EXPECT_TRUE(s.Is(t.x, t.y, kForceColour));
            // Nothing of it past the tip, toward the edge it would have crossed.
            const int dx = c.fx > 0 ? 1 : c.fx < 0 ? -1 : 0, dy = c.fy > 0 ? 1 : c.fy < 0 ? -1 : 0;
            EXPECT_FALSE(s.Is(t.x + 3 * dx, t.y + 3 * dy, kForceColour));
            // The head: far more than a shaft's pixels in the 25 pixels behind the tip.
            EXPECT_GT(s.Count(std::max(t.x - 25, 0), std::max(t.y - 25, 0), std::min(t.x + 26, 800),
                              std::min(t.y + 26, 600), kForceColour),
                      150);
            ASSERT_EQ(labelPlaces.labels.size(), 1u);
            const RECT label = labelPlaces.labels[0];
            EXPECT_TRUE(label.left >= 0 && label.right <= 800 && label.top >= c.menuBar && label.bottom <= 600);
            EXPECT_LT(std::abs((label.left + label.right) / 2 - t.x) + std::abs((label.top + label.bottom) / 2 - t.y), 60);
            EXPECT_GT(s.Count(label.left, label.top, label.right, label.bottom, kWhite), 10);
            EXPECT_GE(gaps(t), 5);
            EXPECT_LE(gaps(t), 16);
            // The force's description bubble points at its shaft as drawn, on the screen.
            const POINT anchor = ShaftPoint(400, 300, c.fx, c.fy);
            EXPECT_TRUE(s.Is(anchor.x, anchor.y, kForceColour));
        }
    }
    // An arrow that fits is the same, pixel for pixel, fitted or not.
    teacherSettings.arrowFactor = 1;
    for (bool fitted : {false, true}) {
        teacherSettings.arrowsFitted = fitted;
        s.Clear(0);
        labelPlaces = LabelPlaces();
        Arrow(300, -200);
        if (!fitted) continue;
        TestSurface plain;
        teacherSettings.arrowsFitted = false;
        labelPlaces = LabelPlaces();
        DrawForceArrow(plain.dc, body.x, body.y, 300, -200, sceneTools.forcePen, sceneTools.forceBrush, "Fg");
        EXPECT_TRUE(std::equal(s.surface->pixels.begin(), s.surface->pixels.end(), plain.surface->pixels.begin()));
    }
}

TEST_F(Drawing, BodyOnTheSlopeIsDrawnTilted) {
    ResetWorld(EXPERIMENT_INCLINE);
    showAllForces = showResultant = showVelocity = 0;
    Place(400, 480);
    body.Constrain();
    ASSERT_EQ(body.angle, inclineAngle);
    const int X = (int)body.x, Y = (int)body.y;
    DrawBody(s.dc, body);
    // A point of the turned box above the unturned one, and one of the unturned box's
    // corner that the turned box leaves out.
    EXPECT_TRUE(s.Is(X + 27, Y - 39, kGreen));
    EXPECT_FALSE(s.Is(X + 45, Y + 21, kGreen));

    s.Clear(0);
    body.angle = 0;  // back on flat ground
    DrawBody(s.dc, body);
    EXPECT_FALSE(s.Is(X + 27, Y - 39, kGreen));
    EXPECT_TRUE(s.Is(X + 45, Y + 21, kGreen));
}

TEST_F(Drawing, CartHasWheelsAndRoundBodiesAreCircles) {
    ResetWorld(EXPERIMENT_CART);
    showAllForces = showResultant = showVelocity = 0;
    Place(400, 300);
    DrawBody(s.dc, body);
    EXPECT_TRUE(s.Is(400 - 25, 300 + 25 - 5, 0x00FFFF));  // a yellow wheel
    EXPECT_TRUE(s.Is(400, 300 - 30, kGreen));              // the box rides 8 higher
    EXPECT_FALSE(s.Is(400, 300 + 20, kGreen));
    s.Clear(0);
    ResetWorld(EXPERIMENT_PENDULUM);
    Place(400, 300);
    DrawBody(s.dc, body);
    EXPECT_TRUE(s.Is(400, 300 + 20, kGreen));
    EXPECT_FALSE(s.Is(400 + 22, 300 + 22, kGreen));  // outside the circle of radius 25
}

TEST_F(Drawing, WithAllSwitchesOffOnlyTheBodyShows) {
    ResetWorld(EXPERIMENT_GROUND);
    Place(400, 300, 30, 0);
    externalForceOn = 1;  // pulled up harder than gravity: the resultant does not hide the forces
    mousePos = {400, 100};
    body.ComputeForces();
    showAllForces = showResultant = showVelocity = 0;
    DrawBody(s.dc, body);
    EXPECT_EQ(s.Count(0, 0, 800, 600, kForceColour), 0);
    EXPECT_EQ(s.Count(0, 0, 800, 600, kWhite), 0);
    EXPECT_EQ(s.Count(0, 0, 800, 600, 0x0000FF), 0);
    showAllForces = showResultant = showVelocity = 1;
    DrawBody(s.dc, body);
    EXPECT_GT(s.Count(0, 0, 800, 600, kForceColour), 100);  // gravity and the pull
    EXPECT_GT(s.Count(0, 0, 800, 600, 0x0000FF), 100);       // the resultant
    EXPECT_GT(s.Count(0, 0, 800, 600, kWhite), 50);          // the velocity and labels
}

TEST_F(Drawing, BubbleWidensToItsTextAndFlipsAtTheEdges) {
    struct Case {
        int ax, ay, dx, dy, w, h;
        std::string text;
        POINT text_at;
    } cases[] = {
        {400, 300, -60, -30, 240, 65, "To je TELESO", {110, 213}},   // to the upper left
        {50, 290, -60, -30, 240, 65, "To je TELESO", {120, 203}},    // flipped right at the left edge
        {400, 20, 20, -40, 100, 28, "Externá sila", {430, 68}},      // flipped down at the top
        {400, 300, 20, -40, 100, 28, std::string(40, 'i'), {430, 240}},  // 40 characters: 300 wide
    };
    for (const Case& c : cases) {
        s.Clear(0);
        POINT t = DrawBubble(s.dc, c.ax, c.ay, c.dx, c.dy, c.w, c.h, c.text.c_str());
        EXPECT_EQ(t.x, c.text_at.x) << c.text;
        EXPECT_EQ(t.y, c.text_at.y) << c.text;
    }
    // The widened bubble: white 290 pixels from its left side, black shadow past its 300.
    EXPECT_TRUE(s.Is(420 + 290, 232 + 20, kWhite));
    EXPECT_FALSE(s.Is(420 + 305, 232 + 20, kWhite));

    // 40 wide letters measure more than 7 pixels each: the bubble follows the font.
    s.Clear(0);
    DrawBubble(s.dc, 400, 300, 20, -40, 100, 28, std::string(40, 'W').c_str());
    EXPECT_TRUE(s.Is(420 + 400, 232 + 20, kWhite));
}

// Under the menu bar a bubble moves down out from under it, its pointer still on the anchor:
// the steepest incline's bubble, whose anchor lies above the screen.
TEST_F(Drawing, BubbleKeepsOutFromUnderTheMenuBar) {
    labelPlaces.menuBarBottom = 29;
    POINT t = DrawBubble(s.dc, 570, -20, -30, -30, 215, 50, "To je NAKLONENÁ ROVINA");
    EXPECT_EQ(t.y, 29 + 8);
    EXPECT_EQ(s.Count(330, 0, 520, 29, kWhite), 0);
    EXPECT_TRUE(s.Is(430, 31, kWhite));
    EXPECT_GT(s.Count(530, 0, 575, 29, kWhite), 20);  // the pointer, up to the anchor
    // Clear of the bar, a bubble stays where it was put.
    s.Clear(0);
    t = DrawBubble(s.dc, 400, 300, -60, -30, 240, 65, "To je TELESO");
    EXPECT_EQ(t.y, 213);
}

// The line written at (x, y) has ink where its measured box is, and its bubble is white
// past the box's end and below it.
::testing::AssertionResult LineInside(const TestSurface& s, const char* text, int x, int y) {
    SIZE size = {0, 0};
    SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
    if (!GetTextExtentPoint32A(s.dc, text, (int)std::strlen(text), &size) || size.cx <= 0)
        return ::testing::AssertionFailure() << "cannot measure " << text;
    if (s.Count(x, y, x + size.cx, y + size.cy, 0x000000) == 0)
        return ::testing::AssertionFailure() << "no ink where " << text << " was measured";
    // Six pixels past the measured end the bubble is still white, over the line's height.
    for (int row = y + 1; row < y + size.cy - 1; ++row)
        if (!s.Is(x + size.cx + 6, row, kWhite))
            return ::testing::AssertionFailure() << text << " runs past its bubble at row " << row - y;
    if (!s.Is(x - 4, y + size.cy, kWhite)) return ::testing::AssertionFailure() << text << " runs below its bubble";
    return ::testing::AssertionSuccess();
}

// Every line of every bubble of the nine experiments, measured in the font it is written
// with, ends inside its bubble.
TEST_F(Drawing, EveryBubbleLineStaysInsideItsBubble) {
    struct Start {
        double x, y, vx;
    } starts[] = {
        {300, 300, 0}, {400, 225, 0}, {300, floorY - 25, 10}, {300, floorY - 25, 10}, {400, 100, 0},
        {400, 100, 0}, {400, 420, 10}, {400, 400, 0},          {300, 300, 0},
    };
    static_assert(std::size(starts) == EXPERIMENT_COUNT);
    std::set<std::string> measured;
    for (int n = 0; n < EXPERIMENT_COUNT; ++n) {
        ResetWorld(ExperimentId(n));
        Place(starts[n].x, starts[n].y, starts[n].vx, 0);
        body.ComputeForces();  // the liquid's drag and buoyancy need last tick's state
        externalForceOn = 1;
        mousePos = {(int)body.x + 200, (int)body.y - 150};
        body.ComputeForces();
        for (const DescriptionBubble& b : DescriptionBubbles(s.dc)) {
            s.Clear(Rgb565FromColorref(0x405060));
            POINT t = DrawDescriptionBubble(s.dc, b);
            EXPECT_TRUE(LineInside(s, b.text, t.x, t.y - 2));
            measured.insert(b.text);
            for (const DescriptionBubble::Line& line : b.lines) {
                if (!line.text) continue;
                EXPECT_TRUE(LineInside(s, line.text, t.x, t.y + line.dy));
                measured.insert(line.text);
            }
        }
    }
    // Each text of the descriptions was among them.
    std::set<std::string> texts = {"To je TELESO", "Na teleso pôsobia rôzne sily.", "To je NAKLONENÁ ROVINA",
                                   "(svah kopca,strecha,doska...)", "(objekt v beztiažovom stave)",
                                   "(satelit,družica,planéta,mesiac...)", "(kameň,drevo,kniha,balík,krabica...)",
                                   "(vozík,auto,vagón...)", "(vozík,auto,vagón,sánky,lyžiar...)",
                                   "(drevo,loď,čln,ľad...)", "(pružinové kyvadlo)", "(závesné kyvadlo)"};
    for (const std::string& name : forceNames) texts.insert(name);
    for (const std::string& text : texts) EXPECT_EQ(measured.count(text), 1u) << "not measured: " << text;
}

TEST_F(Drawing, BodyBubbleNearTheLeftEdgeShowsOnTheRight) {
    ResetWorld(EXPERIMENT_NO_GRAVITY);
    Place(60, 300);
    DrawDescriptions(s.dc);
    // Flipped: the bubble spans x 110..350, y 195..260; nothing white left of the body.
    EXPECT_TRUE(s.Is(330, 250, kWhite));
    EXPECT_EQ(s.Count(0, 150, 45, 280, kWhite), 0);
    // Experiment 1 writes its example line 25 below the first and no third line.
    EXPECT_GT(s.Count(120, 228, 300, 244, 0x000000), 100);
    EXPECT_EQ(s.Count(150, 245, 330, 258, 0x000000), 0);
}

TEST_F(Drawing, ForceBubblesOnlyForForcesWithAHead) {
    ResetWorld(EXPERIMENT_GROUND);
    Place(400, 300, 0, 0);
    body.ComputeForces();  // gravity (0, 200) only
    DrawDescriptions(s.dc);
    // Anchor (400, 364) on the shaft; fy > 0: the bubble hangs to the lower left.
    int whiteNearGravity = s.Count(250, 370, 380, 420, kWhite);
    EXPECT_GT(whiteNearGravity, 2000);
    s.Clear(0);
    body.forces[FORCE_GRAVITY] = {0, 20};
    DrawDescriptions(s.dc);
    EXPECT_EQ(s.Count(250, 370, 380, 420, kWhite), 0);
}

TEST_F(Drawing, StopMarkOnlyWhilePausedAndTitleInBlue) {
    ResetWorld(EXPERIMENT_GROUND);
    StopTime();
    DrawStopMark(s.dc);
    EXPECT_GT(s.Count(3, 30, 45, 48, 0x0000FF), 20);
    s.Clear(0);
    StartTime();
    DrawStopMark(s.dc);
    EXPECT_EQ(s.Count(0, 20, 60, 60, 0x0000FF), 0);
    DrawTitle(s.dc);
    EXPECT_GT(s.Count(70, 560, 400, 580, 0xFF0000), 100);
}

TEST_F(Drawing, InclineHandleArrowsAppearAtThePointerOnlyWhileActive) {
    ResetWorld(EXPERIMENT_INCLINE);
    mousePos = {300, 300};
    DrawInclineHandles(s.dc);
    EXPECT_EQ(s.Count(270, 270, 330, 330, kWhite), 0);
    inclineHandles.lengthHover = 1;
    DrawInclineHandles(s.dc);
    EXPECT_TRUE(s.Is(288, 300, kWhite));  // tips 20 to either side, white heads
    EXPECT_TRUE(s.Is(312, 300, kWhite));
}

TEST_F(Drawing, InclineSlopeTopAtTwoTwentyFive) {
    ResetWorld(EXPERIMENT_INCLINE);
    DrawEnvironment(s.dc);
    EXPECT_TRUE(s.Is(595, 232, 0x606090));
    EXPECT_FALSE(s.Is(598, 218, 0x606090));
    EXPECT_TRUE(s.Is(100, 550, 0x00A0A0));  // ground
}

}  // namespace
