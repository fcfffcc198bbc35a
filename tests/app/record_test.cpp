// VEXA_RECORD: a session recorded and played back reaches the same states at every frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "program_run.h"

namespace {

ProgramRun RunWith(const std::string& name, const std::vector<std::pair<const char*, std::string>>& environment,
                   const std::string& script) {
    for (const auto& [key, value] : environment) setenv(key, value.c_str(), 1);
    ProgramRun run = RunProgram(name, script);
    for (const auto& [key, value] : environment) unsetenv(key);
    return run;
}

// A throw, time stopped and stepped, the right button pulling, the experiment dialog closed
// with Esc, descriptions on: recorded, then played back. Every frame's row of the trace and
// the last state agree.
TEST(LessonRecord, PlaybackReachesTheSameStateAtEveryFrame) {
    const std::string session =
        "tick 3\nldown 200 475\nmove 180 400\ntick 1\nmove 150 300\nmove 170 280\nlup 170 280\ntick 30\n"
        "key 32\ntick 4\nkey 13\ntick 2\nkey 75\ntick 3\nkey 32\ntick 5\n"
        "move 600 300\nrdown 600 300\ntick 20\nmove 500 200\ntick 10\nrup 500 200\ntick 15\n"
        "key 27\ntick 2\nkey 80\ntick 40\nstate $STATE\nquit\n";
    ProgramRun recorded = RunWith("recorded", {{"VEXA_RECORD", "recorded_lesson.script"}, {"VEXA_TRACE", "recorded.csv"}},
                                  session);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    ASSERT_EQ(recorded.states.size(), 1u);

    std::string lesson = ReadText("recorded_lesson.script");
    const std::string quit = "quit\n";
    ASSERT_GE(lesson.size(), quit.size());
    ASSERT_EQ(lesson.substr(lesson.size() - quit.size()), quit);
    EXPECT_NE(lesson.find("keydown 27\nkeyup 27\n"), std::string::npos) << lesson;
    lesson.insert(lesson.size() - quit.size(), "state $STATE\n");
    ProgramRun played = RunWith("played", {{"VEXA_TRACE", "played.csv"}}, lesson);
    ASSERT_EQ(played.exitCode, 0) << played.errors;
    ASSERT_EQ(played.states.size(), 1u);
    EXPECT_EQ(played.states[0], recorded.states[0]);
    const std::string trace = ReadText("recorded.csv");
    EXPECT_GT(std::count(trace.begin(), trace.end(), '\n'), 100);  // the session's frames, less those with time stopped
    EXPECT_EQ(ReadText("played.csv"), trace);
}

// Recording files that cannot be written stop the program before it starts, with one line.
TEST(LessonRecord, UnwritablePathIsRefusedAtStart) {
    ProgramRun run = RunWith("record_refused", {{"VEXA_RECORD", "no-such-folder/lesson.script"}},
                             "tick 2\nstate $STATE\nquit\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.states.empty());
    EXPECT_EQ(run.errors,
              "record: cannot write the recording \"no-such-folder/lesson.script\": No such file or directory\n");
}

}  // namespace
