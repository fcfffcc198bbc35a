// The layout editor on the real program (VEXA_LAYOUT=1), driven by a script: the quit
// dialog opened from the menu bar, dragged by its title bar, its "no" button moved with the
// arrow keys and its question dragged with the mouse, then the report saved with F11.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "program_run.h"

namespace {

const char* kScript =
    "tick 2\n"
    "move 618 16\nldown 618 16\nlup 618 16\ntick 1\n"        // Koniec: the quit dialog at (264, 210)
    "key 112\nkey 112\nkey 112\ntick 1\n"                     // F1 three times: menu bar, texts, dialog
    "state $STATE\n"
    "move 400 216\nldown 400 216\nmove 380 236\nmove 360 256\nlup 360 256\n"  // title bar: -40, +40
    "key 39\nkey 39\nkey 39\nkey 40\nkey 40\ntick 1\n"       // "no", picked by the press: +3, +2
    "key 112\nkey 112\nkey 112\n"                             // round again to the texts
    "move 290 290\nldown 290 290\nmove 300 300\nmove 310 310\nlup 310 310\n"  // the question: +20, +20
    "key 122\ntick 1\n"                                       // F11
    "shot layout.bmp\nstate $STATE\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each test in a folder of its own: the report is written into the working folder.
class ProgramLayout : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        mkdir(folder.c_str(), 0755);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        std::remove("tf_KM_report.txt");
    }
    void TearDown() override { EXPECT_EQ(chdir(".."), 0); }
};

TEST_F(ProgramLayout, MovesTheQuitDialogAndItsPartsAndReportsWhereTheyNowStand) {
    setenv("VEXA_LAYOUT", "1", 1);
    ProgramRun run = RunProgram("layout", kScript);
    unsetenv("VEXA_LAYOUT");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    // The editor's keys never reach the program: every other key would stop or start time.
    for (const std::string& state : run.states) {
        EXPECT_EQ(JsonValue(state, "paused"), 0);
        EXPECT_NE(state.find("\"quit\""), std::string::npos);
    }
    std::vector<std::string> expected = {
        "-------------------",
        "tf_KM_cFT_3: folia textov, prvky",
        "FTX.RESET(0, 25,1);",
        "FTX.RESET(1, 50,60);",
        "-------------------",
        "tf_KM_cDLG_8: dialog-telo (rozmer)",
        " x=224 y=250 sir=274 vys=107",
        "---",
        "dialog-prvky (CHL)",
        "[0]: [tf_CTlac] rx=61 ry=69",
        "     void_SIR=100 void_VYS=45 ",
        "[1]: [tf_CTlac] rx=141 ry=71",
        "     void_SIR=100 void_VYS=45 ",
        "[2]: [tf_CTlac] rx=256 ry=2",
        "     void_SIR=100 void_VYS=45 ",
    };
    EXPECT_EQ(Lines(ReadText("tf_KM_report.txt")), expected);
}

TEST_F(ProgramLayout, WithoutTheVariableTheKeysAreTheProgramsAndNothingIsSaved) {
    unsetenv("VEXA_LAYOUT");
    ProgramRun run = RunProgram("nolayout", "tick 1\nkey 122\nkey 39\nkey 112\ntick 1\nstate $STATE\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(JsonValue(run.states[0], "paused"), 1);  // each of the three keys stopped or started time
    EXPECT_TRUE(ReadText("tf_KM_report.txt").empty());
}

}  // namespace
