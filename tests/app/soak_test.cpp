// The whole program under random input for a long time, in each of the nine experiments in
// turn: no crash, every number finite and the body on the screen. CI runs a short count with a fixed seed; VEXA_SOAK_SEED and
// VEXA_SOAK_TICKS (e.g. 100000) choose another run, and a failing run prints its seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "program_run.h"
#include "random_input.h"

namespace {

long FromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

// Presses of the experiment arrows at the bottom corners: back to the first experiment, then
// on to experiment `number`.
std::string ChooseExperiment(int number) {
    std::string script;
    auto press = [&script](const char* at) {
        script += std::string("move ") + at + "\nldown " + at + "\ntick 1\nlup " + at + "\ntick 1\n";
    };
    for (int i = 0; i < 9; i++) press("25 565");
    for (int i = 1; i < number; i++) press("768 565");
    return script + "state $STATE\n";
}

TEST(Soak, RandomInputKeepsEveryNumberFiniteAndTheBodyOnTheScreen) {
    const unsigned seed = (unsigned)FromEnvironment("VEXA_SOAK_SEED", 1415);
    const int ticks = (int)FromEnvironment("VEXA_SOAK_TICKS", 2700);
    SCOPED_TRACE("replay with VEXA_SOAK_SEED=" + std::to_string(seed) + " VEXA_SOAK_TICKS=" + std::to_string(ticks));
    for (int experiment = 1; experiment <= 9; experiment++) {
        SCOPED_TRACE("experiment " + std::to_string(experiment));
        ProgramRun run = RunProgram("soak", ChooseExperiment(experiment) +
                                                random_input::RandomScript(seed + experiment, ticks / 9));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_FALSE(run.states.empty());
        ASSERT_EQ(JsonValue(run.states[0], "experiment"), experiment) << run.states[0];
        for (const std::string& s : run.states) {
            ASSERT_EQ(s.find("null"), std::string::npos) << "a number that is not finite: " << s;
            const double x = JsonValue(s, "x"), y = JsonValue(s, "y");
            ASSERT_TRUE(x >= 0 && x <= 800 && y >= 0 && y <= 600) << "the body off the screen: " << s;
        }
    }
}

}  // namespace
