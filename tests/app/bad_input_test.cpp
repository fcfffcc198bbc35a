// The whole program under random mouse and key input over every dialog for 10 000 ticks,
// with clicks far off the screen, both buttons at once and a display that is lost at first:
// it must end normally, with finite numbers, and Esc must still close every dialog.
#include <gtest/gtest.h>

#include "program_run.h"
#include "random_input.h"

namespace {

using random_input::RandomScript;

TEST(BadInput, RandomMouseOverEveryDialog) {
    ProgramRun run = RunProgram("random_input", RandomScript(20261216, 10000),
                                "Flip:300:887601C2");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 7u * 4 + 2) << run.errors;
    for (const std::string& s : run.states) ASSERT_EQ(s.find("null"), std::string::npos) << s;
    EXPECT_NE(run.states[run.states.size() - 2].find("\"info\""), std::string::npos);
    // Esc closed whatever was open (the time control is not Esc's to close).
    const std::string& last = run.states.back();
    const size_t at = last.find("\"dialogs\":[");
    ASSERT_NE(at, std::string::npos);
    const std::string open = last.substr(at, last.find(']', at) - at);
    for (const char* name : {"experiment", "controls", "display", "info", "help", "quit"})
        EXPECT_EQ(open.find(std::string("\"") + name + "\""), std::string::npos) << open;
}

}  // namespace
