// The whole program driven by scripts: keys, the mouse on the body, and start-up failures.
#include <gtest/gtest.h>

#include "program_run.h"

namespace {

// Start-up settles the body on the ground of experiment 3 at (200, 475).
TEST(Program, StartsInExperimentThreeWithTheBodyOnTheGround) {
    ProgramRun run = RunProgram("start", "tick 3\nstate $STATE\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.states.size(), 1u) << run.errors;
    const std::string& s = run.states[0];
    EXPECT_EQ(JsonValue(s, "experiment"), 3);
    EXPECT_EQ(JsonValue(s, "paused"), 0);
    EXPECT_EQ(JsonValue(s, "descriptionsOn"), 0);
    EXPECT_EQ(JsonValue(s, "x"), 200);
    EXPECT_EQ(JsonValue(s, "y"), 475);
    EXPECT_EQ(JsonValue(s, "mass"), 8);
    EXPECT_EQ(JsonValue(s, "halfWidth"), 50);
    EXPECT_EQ(JsonValue(s, "friction"), 0.8);
    EXPECT_EQ(JsonValue(s, "bounce"), 0.4);
    EXPECT_EQ(JsonValue(s, "gravityStrength"), 25);
    JsonForce gravity = JsonForceSlot(s, 0), support = JsonForceSlot(s, 2), friction = JsonForceSlot(s, 3);
    EXPECT_TRUE(gravity.on);
    EXPECT_EQ(gravity.fy, 200);
    EXPECT_TRUE(support.on);
    EXPECT_EQ(support.fy, -200);
    EXPECT_FALSE(friction.on);
    EXPECT_EQ(JsonValue(s, "sumY"), 0);
    EXPECT_NE(s.find("\"dialogs\":[\"experiment\",\"timeControl\"]"), std::string::npos);
}

TEST(Program, ThrowTakesTheVelocityOfThePreviousMove) {
    ProgramRun run = RunProgram("throw",
                                "tick 2\n"
                                "ldown 200 475\nmove 100 400\nlup 100 400\nstate $STATE\n"   // one move
                                "ldown 100 400\nlup 100 400\nstate $STATE\n"                 // no move
                                "ldown 100 400\nmove 110 396\nmove 130 390\nlup 130 390\nstate $STATE\n"
                                "tick 1\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 4u) << run.errors;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(JsonValue(run.states[i], "x"), 100) << i;
        EXPECT_EQ(JsonValue(run.states[i], "y"), 400) << i;
        EXPECT_EQ(JsonValue(run.states[i], "vx"), 0) << i;
        EXPECT_EQ(JsonValue(run.states[i], "vy"), 0) << i;
        EXPECT_EQ(JsonValue(run.states[i], "grabbed"), 0) << i;
    }
    const std::string& thrown = run.states[2];
    EXPECT_EQ(JsonValue(thrown, "x"), 130);
    EXPECT_EQ(JsonValue(thrown, "y"), 390);
    EXPECT_EQ(JsonValue(thrown, "vx"), 20);
    EXPECT_EQ(JsonValue(thrown, "vy"), -8);
    // It flies on from there: the forces last computed were the resting ones (sum zero).
    EXPECT_DOUBLE_EQ(JsonValue(run.states[3], "x"), 136);
    EXPECT_DOUBLE_EQ(JsonValue(run.states[3], "y"), 387.6);
}

// A hand still for more than two frames before it lets go, or before it moves on, has
// thrown nothing: counted in frame ticks, so that a script and its replay agree.
TEST(Program, BodyHeldStillIsLetGoAtRest) {
    struct Case {
        const char* still;  // between the last quick move and what follows it
        const char* then;
        double vx, vy;
    } cases[] = {
        {"tick 1\n", "", 20, -8},
        {"tick 2\n", "", 20, -8},
        {"tick 3\n", "", 0, 0},
        {"tick 50\n", "", 0, 0},
        {"tick 3\n", "move 131 390\n", 0, 0},  // a nudge after the pause
        {"tick 3\n", "move 131 390\nmove 135 390\n", 2, 0},
    };
    for (const Case& c : cases) {
        ProgramRun run = RunProgram("still", std::string("tick 2\nldown 200 475\nmove 100 400\nmove 110 396\n"
                                                         "move 130 390\n") +
                                                 c.still + c.then + "lup 135 390\nstate $STATE\n");
        ASSERT_EQ(run.states.size(), 1u) << run.errors;
        EXPECT_EQ(JsonValue(run.states[0], "grabbed"), 0);
        EXPECT_EQ(JsonValue(run.states[0], "vx"), c.vx) << c.still << c.then;
        EXPECT_EQ(JsonValue(run.states[0], "vy"), c.vy) << c.still << c.then;
    }
}

// Lifts the body to (200, 100) and lets it go; one tick works out the forces on it.
const char* kLifted = "tick 2\nldown 200 475\nmove 200 100\nlup 200 100\ntick 1\n";

TEST(Program, SpaceStopsTimeAndEnterStepsExactlyOneTick) {
    ProgramRun run = RunProgram("step", std::string(kLifted) +
                                            "key 32\nstate $STATE\ntick 5\nstate $STATE\n"
                                            "key 13\nstate $STATE\ntick 4\nstate $STATE\n"
                                            "key 13\ntick 2\nkey 75\ntick 2\nkey 13\ntick 2\nstate $STATE\n"
                                            "key 32\ntick 1\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 6u) << run.errors;
    const std::string &stopped = run.states[0], &later = run.states[1], &asked = run.states[2],
                      &stepped = run.states[3], &three = run.states[4], &running = run.states[5];
    EXPECT_EQ(JsonValue(stopped, "paused"), 1);
    EXPECT_EQ(JsonValue(stopped, "y"), 100);
    EXPECT_EQ(JsonValue(later, "y"), 100);  // frames go on, time does not
    EXPECT_EQ(JsonValue(asked, "stepRequested"), 1);
    EXPECT_EQ(JsonValue(asked, "y"), 100);
    EXPECT_EQ(JsonValue(stepped, "stepRequested"), 0);
    EXPECT_EQ(JsonValue(stepped, "paused"), 1);
    EXPECT_DOUBLE_EQ(JsonValue(stepped, "vy"), 7.5);
    EXPECT_DOUBLE_EQ(JsonValue(stepped, "y"), 102.25);
    // Three more presses (Enter, K, Enter): exactly three more ticks.
    EXPECT_DOUBLE_EQ(JsonValue(three, "vy"), 30);
    EXPECT_DOUBLE_EQ(JsonValue(three, "y"), 100 + 2.25 + 4.5 + 6.75 + 9);
    EXPECT_EQ(JsonValue(three, "paused"), 1);
    EXPECT_EQ(JsonValue(running, "paused"), 0);
    EXPECT_DOUBLE_EQ(JsonValue(running, "vy"), 37.5);
}

TEST(Program, EnterWhileRunningStopsAfterOneTick) {
    ProgramRun run = RunProgram("enter", std::string(kLifted) + "key 13\ntick 3\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 1u) << run.errors;
    EXPECT_EQ(JsonValue(run.states[0], "paused"), 1);
    EXPECT_DOUBLE_EQ(JsonValue(run.states[0], "vy"), 7.5);
}

TEST(Program, PSwitchesTheBubblesWithoutTouchingTime) {
    ProgramRun run =
        RunProgram("bubbles", "tick 1\nkey 80\nstate $STATE\ntick 2\nkey 80\nstate $STATE\nkey 32\nkey 80\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 3u) << run.errors;
    EXPECT_EQ(JsonValue(run.states[0], "descriptionsOn"), 1);
    EXPECT_EQ(JsonValue(run.states[0], "paused"), 0);
    EXPECT_EQ(JsonValue(run.states[1], "descriptionsOn"), 0);
    EXPECT_EQ(JsonValue(run.states[2], "descriptionsOn"), 1);
    EXPECT_EQ(JsonValue(run.states[2], "paused"), 1);
}

// The experiment dialog is open at the start: the first Esc or F12 closes it (the time control
// stays), the second ends the program.
TEST(Program, EscOrF12ClosesTheDialogsFirstThenEndsTheProgram) {
    for (const char* key : {"27", "123"}) {
        ProgramRun run = RunProgram(std::string("end") + key, std::string("tick 1\nkey ") + key +
                                                                  "\nstate $STATE\nkey " + key +
                                                                  "\ntick 5\nstate $STATE\n");
        EXPECT_EQ(run.exitCode, 0) << key;
        ASSERT_EQ(run.states.size(), 1u) << key << ": " << run.errors;
        EXPECT_NE(run.states[0].find("\"dialogs\":[\"timeControl\"]"), std::string::npos) << run.states[0];
    }
}

// Any key but the step, description and ending keys stops and starts time, as Space does.
TEST(Program, ALetterKeySwitchesTimeLikeSpace) {
    ProgramRun run = RunProgram("letter", std::string(kLifted) +
                                              "key 65\nstate $STATE\ntick 3\nstate $STATE\n"
                                              "key 65\ntick 1\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 3u) << run.errors;
    EXPECT_EQ(JsonValue(run.states[0], "paused"), 1);
    EXPECT_EQ(JsonValue(run.states[1], "y"), 100);
    EXPECT_EQ(JsonValue(run.states[2], "paused"), 0);
    EXPECT_DOUBLE_EQ(JsonValue(run.states[2], "vy"), 7.5);  // one tick of 0.3 * 200 / 8
    EXPECT_DOUBLE_EQ(JsonValue(run.states[2], "y"), 102.25);
}

TEST(Program, RightButtonPullsTowardThePointer) {
    ProgramRun run = RunProgram("pull",
                                "tick 2\nkey 32\nmove 600 300\nrdown 600 300\ntick 1\nstate $STATE\n"
                                "tick 10\nstate $STATE\nrup 600 300\ntick 1\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 3u) << run.errors;
    const std::string& pulled = run.states[0];
    EXPECT_EQ(JsonValue(pulled, "paused"), 0);  // the right button lets time run
    EXPECT_EQ(JsonValue(pulled, "externalForceOn"), 1);
    // Still at rest at (200, 475) when the pull is first worked out: 1.5 times the way to
    // the pointer, (400, -175).
    EXPECT_EQ(JsonValue(pulled, "x"), 200);
    EXPECT_EQ(JsonValue(pulled, "y"), 475);
    JsonForce pull = JsonForceSlot(pulled, 1);
    EXPECT_TRUE(pull.on);
    EXPECT_EQ(pull.fx, 600);
    EXPECT_EQ(pull.fy, -262.5);
    EXPECT_GT(JsonValue(run.states[1], "x"), 250);
    EXPECT_LT(JsonValue(run.states[1], "y"), 475);
    EXPECT_FALSE(JsonForceSlot(run.states[2], 1).on);
    EXPECT_EQ(JsonValue(run.states[2], "externalForceOn"), 0);
}

// Each refused step of the display's start gives one message, which names the step.
TEST(Program, ARefusedDisplayStepShowsOneMessageNamingItAndEndsQuietly) {
    for (const char* step : {"DirectDrawCreate", "SetCooperativeLevel", "SetDisplayMode", "CreateSurface"}) {
        ProgramRun run = RunProgram(std::string("refused") + step, "tick 3\nstate $STATE\n", std::string(step) + ":1");
        EXPECT_EQ(run.exitCode, 1) << step;
        EXPECT_TRUE(run.states.empty()) << step;
        const std::string message = std::string("Kinetar_Vexa: Problem pri inicializacii (") + step + ")\n";
        EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
        size_t first = run.errors.find("Problem pri inicializacii");
        EXPECT_EQ(run.errors.find("Problem pri inicializacii", first + 1), std::string::npos) << run.errors;
    }
}

TEST(Program, NoWindowEndsQuietlyWithoutAMessage) {
    ProgramRun run = RunProgram("nowindow", "tick 3\nstate $STATE\n", "CreateWindow:1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.states.empty());
    EXPECT_EQ(run.errors.find("Problem pri inicializacii"), std::string::npos) << run.errors;
}

TEST(Program, DemoScriptTakesItsPicture) {
    std::remove("out.bmp");
    std::string command = std::string("VEXA_SCRIPT='" VEXA_DEMO_SCRIPT "' '" VEXA_PROGRAM "'");
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string bmp = ReadText("out.bmp");
    ASSERT_EQ(bmp.size(), 54u + 800 * 600 * 3);  // 24-bit, no row padding at 800
    // The body resting on the ground of experiment 3, its support arrow, and the sky.
    struct Probe {
        int x, y;
        int b, g, r;
    } probes[] = {
        {180, 465, 0, 255, 0},     // the body
        {200, 420, 165, 0, 0},     // the ground's reaction pointing up from it
        {30, 540, 0, 162, 165},    // the ground
        {600, 200, 24, 28, 24},    // the background
    };
    for (const Probe& p : probes) {
        const size_t at = 54 + (size_t)(599 - p.y) * 2400 + (size_t)p.x * 3;  // rows bottom-up
        EXPECT_EQ((int)(uint8_t)bmp[at], p.b) << p.x << "," << p.y;
        EXPECT_EQ((int)(uint8_t)bmp[at + 1], p.g) << p.x << "," << p.y;
        EXPECT_EQ((int)(uint8_t)bmp[at + 2], p.r) << p.x << "," << p.y;
    }
}

}  // namespace
