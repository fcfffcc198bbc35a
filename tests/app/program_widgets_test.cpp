// The whole program's widgets driven by scripts: the experiment arrows, the pointer's
// pictures, the time control and what the program writes to disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "program_run.h"

namespace {

// Middles of the widgets on the screen.
const char* kNextArrow = "771 568";
const char* kPrevArrow = "28 568";
const char* kDescribeSwitch = "655 70";
const char* kStopSwitch = "695 70";
const char* kStartSwitch = "735 70";
const char* kStepButton = "775 70";
// Menu bar items: Experiment, Ovládač, Zobraziť, Info, Pomoc, Koniec.
const char* kMenuControls = "208 16";
const char* kMenuQuit = "618 16";

std::string Press(const char* at) {
    return std::string("move ") + at + "\nldown " + at + "\nstate $STATE\nlup " + at + "\n";
}

TEST(ProgramWidgets, ArrowsActOnThePressAndHideAtTheEnds) {
    std::string script = "tick 1\n" + Press(kNextArrow);
    for (int i = 0; i < 6; ++i) script += Press(kNextArrow);  // to experiment 9
    script += "state $STATE\n" + Press(kNextArrow);              // hidden: nothing
    for (int i = 0; i < 8; ++i) script += Press(kPrevArrow);  // back to experiment 1
    script += "state $STATE\n";
    ProgramRun run = RunProgram("arrows", script);
    ASSERT_EQ(run.states.size(), 1u + 6 + 1 + 1 + 8 + 1) << run.errors;
    EXPECT_EQ(JsonValue(run.states[0], "experiment"), 4);  // before the release
    const std::string& last = run.states[7];
    EXPECT_EQ(JsonValue(last, "experiment"), 9);
    EXPECT_EQ(JsonValue(last, "nextArrow"), 0);
    EXPECT_EQ(JsonValue(last, "prevArrow"), 1);
    EXPECT_EQ(JsonValue(run.states[8], "experiment"), 9);
    const std::string& first = run.states.back();
    EXPECT_EQ(JsonValue(first, "experiment"), 1);
    EXPECT_EQ(JsonValue(first, "prevArrow"), 0);
    EXPECT_EQ(JsonValue(first, "nextArrow"), 1);
}

// Arrow over widgets, open hand over the body, grabbing hand while it is held.
TEST(ProgramWidgets, PointerPictureFollowsWhatIsUnderIt) {
    ProgramRun run = RunProgram("pointer",
                                "tick 2\nkey 27\nmove 771 568\nstate $STATE\nmove 700 70\nstate $STATE\n"
                                "move 200 475\nstate $STATE\nldown 200 475\nstate $STATE\n"
                                "move 300 300\nstate $STATE\nlup 300 300\nstate $STATE\n"
                                "move 400 100\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 7u) << run.errors;
    const int expected[] = {2, 2, 0, 1, 1, 0, 0};
    for (size_t i = 0; i < run.states.size(); ++i)
        EXPECT_EQ(JsonValue(run.states[i], "pointerPhase"), expected[i]) << i;
    EXPECT_EQ(JsonValue(run.states[4], "pointerX"), 300);
}

// Every press over a button acts, moved to or not: the arrow refreshed after its click and
// the start switch refreshed by a key while the pointer stays on them.
TEST(ProgramWidgets, RepeatedClicksWithoutAMoveEachCount) {
    ProgramRun run = RunProgram("repeated",
                                "tick 2\nkey 27\nmove 771 568\n"
                                "ldown 771 568\nlup 771 568\nldown 771 568\nlup 771 568\n"
                                "ldown 771 568\nlup 771 568\nstate $STATE\n"
                                "move 735 70\nkey 32\nstate $STATE\n"
                                "ldown 735 70\nlup 735 70\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 3u) << run.errors;
    EXPECT_EQ(JsonValue(run.states[0], "experiment"), 6);
    EXPECT_EQ(JsonValue(run.states[1], "paused"), 1);
    EXPECT_EQ(JsonValue(run.states[2], "paused"), 0);
    EXPECT_EQ(JsonValue(run.states[2], "startSwitch"), 1);
}

// Each control of the time-control dialog, clicked, and the pointer straight on the incline:
// the press there drags it (by 100 pixels, back and forth).
TEST(ProgramWidgets, InclineAnswersRightAfterTheTimeControl) {
    std::string script = "tick 2\nkey 27\n" + Press(kNextArrow) + Press(kNextArrow);
    const char* controls[] = {kStopSwitch, kStartSwitch, kDescribeSwitch, kStepButton};
    int from = 400;
    for (const char* control : controls) {
        const int to = from == 400 ? 300 : 400;
        script += Press(control) + "move " + std::to_string(from) + " 480\nldown " + std::to_string(from) +
                  " 480\nmove " + std::to_string(to) + " 480\nlup " + std::to_string(to) + " 480\nstate $STATE\n";
        from = to;
    }
    ProgramRun run = RunProgram("inclineafter", script);
    ASSERT_EQ(run.states.size(), 2u + 4u * 2u) << run.errors;
    for (int i = 0; i < 4; ++i) {
        const std::string &pressed = run.states[2 + 2 * i], &dragged = run.states[2 + 2 * i + 1];
        EXPECT_EQ(JsonValue(dragged, "experiment"), 5);
        EXPECT_EQ(JsonValue(dragged, "inclineLeft") - JsonValue(pressed, "inclineLeft"), i % 2 == 0 ? -100 : 100)
            << i;
    }
}

TEST(ProgramWidgets, StepButtonPressedThreeTimesAdvancesThreeTicks) {
    ProgramRun run = RunProgram("stepbutton", std::string("tick 2\nldown 200 475\nmove 200 100\nlup 200 100\ntick 1\n") +
                                                  Press(kStopSwitch) + "tick 3\n" + Press(kStepButton) + "tick 2\n" +
                                                  Press(kStepButton) + "tick 2\n" + Press(kStepButton) + "tick 2\n" +
                                                  "state $STATE\n");
    ASSERT_EQ(run.states.size(), 5u) << run.errors;
    EXPECT_EQ(JsonValue(run.states[0], "paused"), 1);
    EXPECT_EQ(JsonValue(run.states[0], "stopSwitch"), 1);
    EXPECT_EQ(JsonValue(run.states[1], "stepRequested"), 1);
    const std::string& s = run.states.back();
    EXPECT_EQ(JsonValue(s, "paused"), 1);
    EXPECT_DOUBLE_EQ(JsonValue(s, "y"), 100 + 2.25 + 4.5 + 6.75);
}

TEST(ProgramWidgets, MenuBarOpensTheControlsAndTheirKnobChangesTheBody) {
    ProgramRun run = RunProgram("menubar", "tick 1\n" + Press(kMenuControls) +
                                               "move 130 117\nldown 130 117\nmove 300 117\nlup 300 117\n"
                                               "tick 1\nstate $STATE\n");
    ASSERT_EQ(run.states.size(), 2u) << run.errors;
    EXPECT_NE(run.states[0].find("\"dialogs\":[\"controls\",\"timeControl\"]"), std::string::npos);
    EXPECT_EQ(JsonValue(run.states[1], "mass"), 30);
    EXPECT_EQ(JsonValue(run.states[1], "massSlider"), 30);
    EXPECT_EQ(JsonValue(run.states[1], "gravityStrength"), 25);
}

TEST(ProgramWidgets, QuitDialogYesEndsTheProgram) {
    ProgramRun run = RunProgram("quityes", "tick 1\n" + Press(kMenuQuit) + Press("361 291") + "tick 5\nstate $STATE\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.states.size(), 2u) << run.errors;
    EXPECT_NE(run.states[0].find("\"dialogs\":[\"quit\",\"timeControl\"]"), std::string::npos);
}

// The library's log is switched off before anything could write it: the program leaves no
// file behind.
TEST(ProgramWidgets, WritesNothingToDisk) {
    mkdir("quiet", 0755);
    std::remove("quiet/tf_LOG.txt");
    std::string command = std::string("cd quiet && echo 'tick 2' > s && VEXA_SCRIPT=s '" VEXA_PROGRAM "'");
    ASSERT_EQ(std::system(command.c_str()), 0);
    struct stat info;
    EXPECT_NE(stat("quiet/tf_LOG.txt", &info), 0);
}

}  // namespace
