// The shell in this process: frame ticks, the flip's recovery, the device-context failure,
// the mouse on the body and the incline, and pictures of every experiment.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/fault_injection.h"
#include "core/platform/script.h"
#include "dialogs/widget_hooks.h"
#include "scene/incline_handles.h"
#include "scene/scene_tools.h"
#include "shell/frame.h"
#include "shell/shell.h"
#include "shell/window_proc.h"
#include "world.h"

namespace {

HeadlessBackend* backend = nullptr;

class Shell : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        backend = Platform_NewHeadlessBackendWith(true, false);
        Platform_SetBackend(backend);
        ASSERT_EQ(InitApp(GetModuleHandleA(nullptr), SW_SHOW), 1);
    }
    static void TearDownTestSuite() {
        DestroyWindow(mainWindow);
        Platform_SetBackend(nullptr);
        delete backend;
    }
    void SetUp() override {
        Fault_Reset();
        CloseDialogs();  // the scene alone
        ResetWorld(EXPERIMENT_GROUND);
        ReleaseInclineHandles();
    }
    void TearDown() override { Fault_Reset(); }

    static void Send(UINT message, int x, int y) { WindowProc(mainWindow, message, 0, MAKELPARAM(x, y)); }
    static WORD FramePixel(int x, int y) { return backend->lastFrame[(size_t)y * backend->frameWidth + x]; }
};

TEST_F(Shell, PausedTimeAdvancesOnlyByAStep) {
    Place(300, 100);
    body.ComputeForces();
    StopTime();
    FrameTick();
    EXPECT_EQ(body.y, 100);
    StepTime();
    FrameTick();
    EXPECT_DOUBLE_EQ(body.y, 102.25);
    EXPECT_EQ(stepRequested, 0);
    EXPECT_EQ(paused, 1);
    FrameTick();
    EXPECT_DOUBLE_EQ(body.y, 102.25);
}

// A tick shows a new frame when the body moved, a message came, or the last frame did not
// reach the screen whole; otherwise the picture on the screen stands.
TEST_F(Shell, ATickDrawsOnlyWhenThePictureMayHaveChanged) {
    struct Case {
        const char* name;
        void (*between)();
        int presented;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a step", [] { StepTime(); }, 1},
        {"the mouse moved", [] { Send(WM_MOUSEMOVE, 400, 300); }, 1},
        {"a key went up", [] { WindowProc(mainWindow, WM_KEYUP, 'A', 0); }, 1},
        {"the surfaces were lost at the flip",
         [] {
             Fault_Inject(FAULT_FLIP, 1, DDERR_SURFACELOST);
             RenderFrame();
         },
         1},
        {"no device context for the scene",
         [] {
             Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);
             RenderFrame();
         },
         2},
    };
    for (const Case& c : cases) {
        Place(300, 100);
        StopTime();
        FrameTick();
        FrameTick();  // whatever the first tick found, the picture is now the one shown
        const int frames = backend->presentCount;
        c.between();
        FrameTick();
        FrameTick();
        EXPECT_EQ(backend->presentCount - frames, c.presented) << c.name;
    }
}

// The body lying on the ground with time running: its frames are the same, drawn once.
TEST_F(Shell, ABodyAtRestIsNotDrawnAgain) {
    for (int i = 0; i < 30; ++i) FrameTick();
    const double y = body.y;
    const int frames = backend->presentCount;
    for (int i = 0; i < 25; ++i) FrameTick();
    EXPECT_EQ(body.y, y);
    EXPECT_EQ(backend->presentCount, frames);
}

TEST_F(Shell, HeldBodyIsNotMovedButItsForcesAreWorkedOut) {
    Place(300, 100, 5, 5);
    body.grabbed = 1;
    FrameTick();
    EXPECT_EQ(body.x, 300);
    EXPECT_EQ(body.y, 100);
    EXPECT_TRUE(body.forceOn[FORCE_EXTERNAL]);
    EXPECT_EQ(body.forces[FORCE_EXTERNAL].fy, -200);
    EXPECT_EQ(body.sumY, 0);
}

TEST_F(Shell, LostSurfaceAtTheFlipIsRestoredWithoutAnotherFlip) {
    RenderFrame();
    int frames = backend->presentCount;
    Fault_LoseAllSurfaces();
    RenderFrame();
    EXPECT_EQ(backend->presentCount, frames);  // not flipped again in this frame
    EXPECT_EQ(lpDDSPrimary->IsLost(), DD_OK);
    EXPECT_EQ(lpDDSBack->IsLost(), DD_OK);
    RenderFrame();
    EXPECT_EQ(backend->presentCount, frames + 1);
}

TEST_F(Shell, FlipRetriesOnlyWhileStillDrawing) {
    int frames = backend->presentCount;
    Fault_Inject(FAULT_FLIP, 3, DDERR_WASSTILLDRAWING);
    RenderFrame();
    EXPECT_EQ(backend->presentCount, frames + 1);
    Fault_Inject(FAULT_FLIP, 1, DDERR_GENERIC);
    RenderFrame();
    EXPECT_EQ(backend->presentCount, frames + 1);
    RenderFrame();
    EXPECT_EQ(backend->presentCount, frames + 2);
}

TEST_F(Shell, FailingDeviceContextSkipsTheSceneForOneFrame) {
    const WORD marker = 0xF81F;
    const WORD background = Rgb565FromColorref(0x1E1E1E);
    std::fill(lpDDSBack->pixels.begin(), lpDDSBack->pixels.end(), marker);
    Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);
    RenderFrame();
    EXPECT_EQ(FramePixel(10, 100), marker);
    RenderFrame();
    EXPECT_EQ(FramePixel(10, 100), background);
}

TEST_F(Shell, TimeStartedByAKeyHidesTheBubblesUnlessTheyArePermanent) {
    struct Case {
        BYTE permanent, pausedBefore, bubblesAfter;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {0, 0, 1}};  // stopping time never hides them
    for (const Case& c : cases) {
        SetPermanentDescriptions(c.permanent);
        if (c.pausedBefore)
            StopTime();
        else
            ResumeTime();
        if (!descriptionsOn) ToggleDescriptions();
        WindowProc(mainWindow, WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(paused, !c.pausedBefore);
        EXPECT_EQ(descriptionsOn, c.bubblesAfter) << (int)c.permanent << (int)c.pausedBefore;
    }
}

TEST_F(Shell, DraggedBodyFollowsTheContacts) {
    Place(200, 475);
    Send(WM_LBUTTONDOWN, 200, 475);
    ASSERT_EQ(body.grabbed, 1);
    Send(WM_MOUSEMOVE, 200, 560);  // below the ground: stays on its line
    EXPECT_EQ(body.y, 475);
    Send(WM_LBUTTONUP, 200, 560);

    ResetWorld(EXPERIMENT_PENDULUM);
    body.Constrain();
    Send(WM_LBUTTONDOWN, (int)body.x, (int)body.y);
    ASSERT_EQ(body.grabbed, 1);
    Send(WM_MOUSEMOVE, 650, 100);
    EXPECT_NEAR(std::hypot(body.x - pivotX, body.y - pivotY), pendulumLength, 1e-9);
    Send(WM_MOUSEMOVE, pivotX, pivotY);  // onto the pivot itself
    EXPECT_NEAR(std::hypot(body.x - pivotX, body.y - pivotY), pendulumLength, 1e-9);
    Send(WM_LBUTTONUP, pivotX, pivotY);
}

// A pointer captured beyond the window's left or top edge reports negative positions.
TEST_F(Shell, PointerLeftOfOrAboveTheWindowDragsToThatSide) {
    Place(200, 300);
    Send(WM_LBUTTONDOWN, 200, 300);
    ASSERT_EQ(body.grabbed, 1);
    Send(WM_MOUSEMOVE, -40, -30);
    EXPECT_EQ(body.x, body.halfWidth);  // the top left corner of the screen
    EXPECT_EQ(body.y, body.halfHeight);
    Send(WM_LBUTTONUP, -40, -30);

    ResetWorld(EXPERIMENT_INCLINE);
    Place(750, 475);
    Send(WM_MOUSEMOVE, 400, 480);  // inside the incline block
    ASSERT_TRUE(inclineHandles.moveHover);
    Send(WM_LBUTTONDOWN, 400, 480);
    Send(WM_MOUSEMOVE, -200, 480);
    EXPECT_EQ(inclineLeft, 0);
    Send(WM_LBUTTONUP, -200, 480);
}

TEST_F(Shell, BodyDraggedOntoThePlanetCentreIsNotLost) {
    ResetWorld(EXPERIMENT_PLANET);
    Place(400, 200);
    Send(WM_LBUTTONDOWN, 400, 200);
    ASSERT_EQ(body.grabbed, 1);
    Send(WM_MOUSEMOVE, 400, 260);
    Send(WM_MOUSEMOVE, 400, 300);
    EXPECT_EQ(body.x, 400);  // on the circle straight above the centre
    EXPECT_EQ(body.y, 225);
    Send(WM_LBUTTONUP, 400, 300);
    for (int i = 0; i < 20; ++i) FrameTick();
    EXPECT_TRUE(std::isfinite(body.x) && std::isfinite(body.y) && std::isfinite(body.vx) && std::isfinite(body.vy));
    EXPECT_GE(std::hypot(body.x - 400, body.y - 300), 0.9 * 25 + 50);  // not inside the planet
    Send(WM_LBUTTONDOWN, (int)body.x, (int)body.y);  // and it can still be picked up
    EXPECT_EQ(body.grabbed, 1);
    Send(WM_LBUTTONUP, (int)body.x, (int)body.y);
}

TEST_F(Shell, RotatingTheInclineStaysWithinItsLimits) {
    ResetWorld(EXPERIMENT_INCLINE);
    Place(750, 475);
    Send(WM_MOUSEMOVE, 320, floorY - (int)(100 * inclineTan));  // on the slope
    ASSERT_TRUE(inclineHandles.rotateHover);
    Send(WM_LBUTTONDOWN, 320, floorY - (int)(100 * inclineTan));
    ASSERT_TRUE(inclineHandles.rotateDrag);
    EXPECT_EQ(paused, 0);
    struct Case {
        int x, y;
        double tangent;
    } cases[] = {
        {320, 400, 1.0}, {320, 300, 1.5}, {320, 480, 0.3}, {220, 400, 1.5},
        {220, floorY, 1.5},  // on the foot itself: 0 / 0 keeps the slope
        {100, 400, 0.3},
    };
    for (const Case& c : cases) {
        Send(WM_MOUSEMOVE, c.x, c.y);
        EXPECT_DOUBLE_EQ(inclineTan, c.tangent) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(inclineAngle, std::atan(c.tangent));
    }
    Send(WM_LBUTTONUP, 100, 400);
    EXPECT_FALSE(inclineHandles.rotateDrag);
}

// The time-control dialog over a steep incline moved to the right: a press on one of its
// buttons, reached straight from outside the dialog, is the button's and not the incline's.
TEST_F(Shell, PressOnTheTimeControlOverTheInclineLeavesTheIncline) {
    ResetWorld(EXPERIMENT_INCLINE);
    Place(100, 475);
    inclineLeft = 420;
    inclineRight = tf_SCREEN_W;
    SetInclineTan(1.5);
    Send(WM_MOUSEMOVE, 500, 300);
    Send(WM_MOUSEMOVE, 775, 70);  // the step button
    ASSERT_TRUE(inclineHandles.moveHover);
    Send(WM_LBUTTONDOWN, 775, 70);
    EXPECT_FALSE(inclineHandles.moveDrag);
    EXPECT_EQ(stepRequested, 1);
    Send(WM_LBUTTONUP, 775, 70);
    EXPECT_EQ(inclineLeft, 420);
}

TEST_F(Shell, StretchingAndMovingTheInclineStopAtTheirLimits) {
    ResetWorld(EXPERIMENT_INCLINE);
    Place(100, 475);
    Send(WM_MOUSEMOVE, 600, 400);  // on the back wall
    ASSERT_TRUE(inclineHandles.lengthHover);
    Send(WM_LBUTTONDOWN, 600, 400);
    Send(WM_MOUSEMOVE, 250, 400);
    EXPECT_EQ(inclineRight, inclineLeft + 80);
    Send(WM_MOUSEMOVE, 700, 400);
    EXPECT_EQ(inclineRight, 700);
    Send(WM_LBUTTONUP, 700, 400);

    Send(WM_MOUSEMOVE, 400, 480);  // inside the block
    ASSERT_TRUE(inclineHandles.moveHover);
    Send(WM_LBUTTONDOWN, 400, 480);
    Send(WM_MOUSEMOVE, 100, 480);
    EXPECT_EQ(inclineLeft, 0);
    EXPECT_EQ(inclineRight, 480);
    Send(WM_MOUSEMOVE, 790, 480);
    EXPECT_EQ(inclineRight, tf_SCREEN_W);
    EXPECT_EQ(inclineLeft, tf_SCREEN_W - 480);
    Send(WM_LBUTTONUP, 790, 480);
    EXPECT_FALSE(inclineHandles.moveDrag);
}

constexpr COLORREF kBackground = 0x1E1E1E, kEnvironment = 0x00A0A0, kEnvironmentEdge = 0x007070,
                   kInclineFill = 0x606090, kLiquid = 0xFF8080, kVesselWall = 0x808080, kLiquidSurface = 0xFF3030,
                   kSpring = 0x008080, kBody = 0x00FF00, kWheel = 0x00FFFF, kBubble = 0xFFFFFF;

struct Probe {
    int x, y;
    COLORREF colour;
};

// What each experiment's picture shows where: its surroundings, the body, a bubble, and
// bare background where other experiments have something. None lies under the menu bar
// along the top, the experiment arrows in the bottom corners or the pointer's start.
const std::vector<Probe> kProbes[] = {
    {{285, 285, kBody}, {560, 220, kBubble}, {100, 550, kBackground}, {400, 300, kBackground}},
    {{400, 320, kEnvironment}, {400, 251, kEnvironmentEdge}, {430, 240, kBody}, {300, 140, kBubble},
     {100, 550, kBackground}},  // the planet
    {{290, 480, kBody}, {30, 540, kEnvironment}, {600, 410, kBubble}, {400, 300, kBackground},
     {700, 300, kBackground}},
    {{300, 460, kBody}, {312, 494, kWheel}, {362, 494, kWheel}, {30, 540, kEnvironment}, {440, 365, kBubble}},
    {{570, 450, kInclineFill}, {580, 300, kInclineFill}, {30, 540, kEnvironment}, {270, 440, kBody},
     {430, 190, kBubble}, {700, 300, kBackground}},
    {{570, 450, kInclineFill}, {172, 494, kWheel}, {170, 460, kBody}, {430, 190, kBubble}},
    {{250, 450, kLiquid}, {200, 400, kVesselWall}, {600, 400, kVesselWall}, {250, 347, kLiquidSurface},
     {370, 330, kBody}, {280, 430, kBubble}, {100, 400, kBackground}, {30, 540, kEnvironment}},
    {{550, 32, kEnvironment}, {380, 200, kSpring}, {410, 120, kSpring}, {370, 370, kBody}, {150, 300, kBubble},
     {30, 540, kBackground}},  // the ceiling and the spring
    {{550, 32, kEnvironment}, {376, 150, kEnvironmentEdge}, {355, 250, kEnvironmentEdge}, {315, 395, kBody},
     {100, 320, kBubble}, {30, 540, kBackground}},  // the ceiling and the string
};

// Pictures of every experiment with the bubbles on, after a second of its own motion.
TEST_F(Shell, ScreenshotsOfEveryExperiment) {
    struct Start {
        double x, y, vx, vy;
    } starts[] = {
        {250, 250, 8, 3},  {400, 170, 18, 0}, {300, 300, 6, 0},  {150, 475, 25, 0}, {430, 200, 0, 0},
        {480, 200, 0, 0},  {400, 250, 0, 0},  {400, 380, 0, 0},  {650, 300, 0, 0},
    };
    static_assert(std::size(starts) == EXPERIMENT_COUNT && std::size(kProbes) == EXPERIMENT_COUNT);
    mkdir("screenshots", 0755);
    for (int n = 1; n <= EXPERIMENT_COUNT; ++n) {
        ResetWorld(ExperimentId(n - 1));
        const Start& s = starts[n - 1];
        Place(s.x, s.y, s.vx, s.vy);
        ToggleDescriptions();
        for (int i = 0; i < 25; ++i) FrameTick();
        ASSERT_TRUE(std::isfinite(body.x) && std::isfinite(body.y));
        std::string path = "screenshots/experiment_" + std::to_string(n) + ".bmp";
        EXPECT_TRUE(Platform_WriteBmp565(path.c_str(), backend->lastFrame.data(), backend->frameWidth * 2,
                                         backend->frameWidth, backend->frameHeight));
        for (const Probe& p : kProbes[n - 1])
            EXPECT_EQ(FramePixel(p.x, p.y), Rgb565FromColorref(p.colour))
                << "experiment " << n << " at " << p.x << "," << p.y << " (" << path << ")";
        // The blue title is on every picture.
        int title = 0;
        for (int y = 555; y < 580; ++y)
            for (int x = 60; x < 560; ++x) title += FramePixel(x, y) == Rgb565FromColorref(0xFF0000);
        EXPECT_GT(title, 50) << n;  // a force bubble may cover part of it
    }
}

}  // namespace
