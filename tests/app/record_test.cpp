// VEXA_RECORD and VEXA_REPLAY: a session recorded and played back, by a script or on the
// timer, reaches the same states at every frame; the user's input takes over a replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "program_run.h"
#include "support/bmp_picture.h"

namespace {

ProgramRun RunWith(const std::string& name, const std::vector<std::pair<const char*, std::string>>& environment,
                   const std::string& script) {
    for (const auto& [key, value] : environment) setenv(key, value.c_str(), 1);
    ProgramRun run = RunProgram(name, script);
    for (const auto& [key, value] : environment) unsetenv(key);
    return run;
}

// A throw after the held body stood still for a few frames, time stopped and stepped, the
// right button pulling, the experiment dialog closed with Esc, descriptions on: recorded, then
// played back. Every frame's row of the trace and the last state agree.
TEST(LessonRecord, PlaybackReachesTheSameStateAtEveryFrame) {
    const std::string session =
        "tick 3\nldown 200 475\nmove 180 400\ntick 4\nmove 150 300\nmove 170 280\nlup 170 280\ntick 30\n"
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

    // On the timer: as many frames as the recording holds, then the same state.
    int ticks = 0;
    std::istringstream lines(lesson);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tick ", 0) == 0) ticks += std::stoi(line.substr(5));
    ProgramRun replayed = RunWith("replayed", {{"VEXA_REPLAY", "recorded_lesson.script"}, {"VEXA_TRACE", "replayed.csv"}},
                                  "tick " + std::to_string(ticks) + "\nstate $STATE\nquit\n");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    ASSERT_EQ(replayed.states.size(), 1u);
    EXPECT_EQ(replayed.states[0], recorded.states[0]);
    EXPECT_EQ(ReadText("replayed.csv"), trace);
}

// The user's input before the recorded throw: the throw never comes and the body stays. The
// pointer reported where it already is (as a display does when the window appears) is not
// the user's doing.
TEST(LessonReplay, UserInputStopsTheReplay) {
    std::ofstream("throw.script") << "tick 3\nldown 200 475\nmove 180 400\nmove 150 300\nlup 150 300\ntick 10\nquit\n";
    const struct {
        const char* driver;
        bool stopped;
    } cases[] = {
        {"move 700 100\ntick 1\nmove 690 100\ntick 21\n", true},
        {"tick 2\nkey 80\ntick 20\n", true},
        {"tick 1\nldown 700 100\nlup 700 100\ntick 21\n", true},
        {"move 700 100\ntick 1\nmove 700 100\ntick 21\n", false},
        {"tick 22\n", false},
    };
    for (const auto& c : cases) {
        ProgramRun run = RunWith("replay_stopped", {{"VEXA_REPLAY", "throw.script"}},
                                 std::string(c.driver) + "state $STATE\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_EQ(JsonValue(run.states[0], "x") == 200 && JsonValue(run.states[0], "y") == 475, c.stopped) << c.driver;
    }
}

// A replay that is not a valid script stops the program at start as script mode does.
TEST(LessonReplay, BadScriptIsRefusedAsInScriptMode) {
    std::ofstream("bad_replay.script") << "tick 3\njump 4\n";
    const std::pair<const char*, const char*> cases[] = {
        {"bad_replay.script", "script: bad_replay.script:2: unknown command \"jump\"; expected move, ldown, lup, "
                              "rdown, rup, key, keydown, keyup, tick, shot, state or quit\n"},
        {"no-such.script", "script: no-such.script: cannot read the script: No such file or directory\n"},
    };
    for (const auto& [file, message] : cases) {
        ProgramRun run = RunWith("replay_refused", {{"VEXA_REPLAY", file}}, "tick 2\nstate $STATE\nquit\n");
        EXPECT_EQ(run.exitCode, 2) << file;
        EXPECT_TRUE(run.states.empty()) << file;
        EXPECT_EQ(run.errors, message);
    }
}

// The rectangle [x0, x1) x [y0, y1) around every pixel in which two shots differ; empty when
// they are equal.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Box Difference(const Picture& a, const Picture& b) {
    Box box = {a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const size_t at = ((size_t)y * a.width + x) * 3;
            if (a.bgr[at] == b.bgr[at] && a.bgr[at + 1] == b.bgr[at + 1] && a.bgr[at + 2] == b.bgr[at + 2]) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
        }
    return box.x1 > box.x0 ? box : Box{};
}

// The screen says that a replay plays, and for three seconds that it stopped when the user
// took over, or that the recording ended: a box under the menu bar, centred, and nothing
// else differs from the same lesson without a replay; after that, nothing at all.
TEST(LessonReplay, TheScreenSaysAReplayPlaysAndThatItStopped) {
    std::ofstream("notice.script") << "tick 3\nldown 200 475\nmove 180 400\nmove 150 300\nlup 150 300\ntick 10\nquit\n";
    // The second move is the user's: the replay has fed nothing but its first ticks by then.
    const std::string driver = "tick 1\nshot notice_playing.bmp\nmove 700 100\ntick 1\nmove 690 100\ntick 1\n"
                               "shot notice_stopped.bmp\ntick 80\nshot notice_gone.bmp\nquit\n";
    // Read, and kept under the run's own names.
    auto shots = [](const std::string& prefix) {
        std::vector<Picture> pictures;
        for (const std::string name : {"playing", "stopped", "gone"}) {
            pictures.push_back(ReadBmp("notice_" + name + ".bmp"));
            std::rename(("notice_" + name + ".bmp").c_str(), (prefix + name + ".bmp").c_str());
        }
        return pictures;
    };
    ASSERT_EQ(RunWith("notice_none", {}, driver).exitCode, 0);
    const std::vector<Picture> without = shots("none_");
    ProgramRun run = RunWith("notice_replay", {{"VEXA_REPLAY", "notice.script"}}, driver);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Picture> with = shots("replay_");
    for (const Picture& p : without) ASSERT_EQ(p.width, 800);
    for (const Picture& p : with) ASSERT_EQ(p.width, 800);

    Box notices[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "playing" : "stopped");
        const Box box = notices[i] = Difference(without[i], with[i]);
        EXPECT_GT(box.x1, box.x0);
        EXPECT_GE(box.y0, 36);
        EXPECT_LE(box.y1, 70);
        EXPECT_LE(std::abs(box.x0 + box.x1 - 800), 2);  // centred
    }
    // Two texts of their own: the notice that it stopped is not the one that it plays.
    EXPECT_GT(Difference(with[0], with[1]).x1, 0);
    EXPECT_NE(notices[0].x1 - notices[0].x0, notices[1].x1 - notices[1].x0);
    EXPECT_EQ(ReadAllBytes("replay_gone.bmp"), ReadAllBytes("none_gone.bmp"));

    // Played to its end, the replay says so, in words of its own.
    ASSERT_EQ(RunWith("notice_ended", {{"VEXA_REPLAY", "notice.script"}}, "tick 20\nshot notice_ended.bmp\nquit\n").exitCode, 0);
    const Picture ended = ReadBmp("notice_ended.bmp");
    ASSERT_EQ(ended.width, 800);
    const Box& stopped = notices[1];
    const int w = stopped.x1 - stopped.x0, h = stopped.y1 - stopped.y0;
    int first = 0;
    EXPECT_GT(DifferentPixels(Crop(ended, stopped.x0, stopped.y0, w, h), Crop(with[1], stopped.x0, stopped.y0, w, h), &first), 0);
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
