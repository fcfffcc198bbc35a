// The real program on a 1024 x 768 X server: F11 and Alt+Enter switch it between the full
// screen and a window, the mouse lands on the same picture point at every size, the window's
// size is kept for the next start, and the lesson recorded through the window plays back
// headless to the same trace, tick for tick. While the layout editor shows, F11 is its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "program_run.h"
#include "running_program.h"

namespace {

namespace fs = std::filesystem;

struct Geometry {
    int x = -1, y = -1, width = -1, height = -1;
    bool operator==(const Geometry&) const = default;
};

// The program's window as the X server has it.
Geometry WindowGeometry(const XServer& server) {
    std::istringstream lines(Output("DISPLAY=" + server.Display() +
                                    " xdotool search --name '^Vexa$' getwindowgeometry --shell 2>/dev/null"));
    Geometry g;
    for (std::string line; std::getline(lines, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value;
        if (key == "Y") g.y = value;
        if (key == "WIDTH") g.width = value;
        if (key == "HEIGHT") g.height = value;
    }
    return g;
}

// The "move X Y" lines of a recorded lesson, as points.
std::vector<std::pair<int, int>> RecordedMoves(const std::string& record) {
    std::vector<std::pair<int, int>> moves;
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        int x, y;
        if (std::sscanf(line.c_str(), "move %d %d", &x, &y) == 2) moves.push_back({x, y});
    }
    return moves;
}

// What the window asks of a window manager for its size.
std::string SizeHints(const XServer& server) {
    return Output("DISPLAY=" + server.Display() + " xprop -name Vexa WM_NORMAL_HINTS 2>&1");
}

// Whether `wanted` occur in `moves` in this order (other moves may come between).
bool InOrder(const std::vector<std::pair<int, int>>& moves, const std::vector<std::pair<int, int>>& wanted) {
    size_t next = 0;
    for (const auto& move : moves)
        if (next < wanted.size() && move == wanted[next]) next++;
    return next == wanted.size();
}

class WindowSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProgramExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(ProgramExists("xwd") && ProgramExists("xdotool") && ProgramExists("xprop"))
            << "tools/setup.sh installs them";
        ASSERT_TRUE(server.Start(1024, 768));
        // A folder of each test's own, the program's working folder too: ctest runs the tests
        // side by side in one folder, and each writes its recording, traces and settings.
        const fs::path folder = fs::absolute(std::string("window_switch_") +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        home = fs::current_path();
        fs::current_path(folder);
        config = fs::absolute("switch_config").string();
    }
    void TearDown() override {
        if (!home.empty()) fs::current_path(home);
    }

    // Waits until the program's window is as `wanted` says; the last geometry seen.
    template <typename Wanted>
    Geometry WaitForWindow(Wanted wanted) {
        Geometry g;
        WaitUntil([&] { return wanted(g = WindowGeometry(server)); });
        return g;
    }
    Geometry WaitForWindow(const Geometry& wanted) {
        return WaitForWindow([&](const Geometry& g) { return g == wanted; });
    }

    // What the window asks of a window manager for its size, once `wanted` holds of it.
    template <typename Wanted>
    std::string WaitForSizeHints(Wanted wanted) {
        std::string hints;
        WaitUntil([&] { return wanted(hints = SizeHints(server)); });
        return hints;
    }

    // Whether the window shows the body (a green box of 100 x 50) centred on point (x, y) of
    // the picture.
    bool BodyAt(const Screenshot& shot, int x, int y) {
        const Geometry g = WindowGeometry(server);
        for (int dx : {-35, 35})
            if (shot.At(g.x + (x + dx) * g.width / 800, g.y + (y - 15) * g.height / 600) != 0x00FF00) return false;
        return true;
    }

    // Moves the mouse to where point (x, y) of the 800 x 600 picture is in the window,
    // which the picture fills at every size here.
    void MoveTo(RunningProgram& program, int x, int y) {
        const Geometry g = WindowGeometry(server);
        program.Do("mousemove " + std::to_string(g.x + x * g.width / 800) + " " +
                   std::to_string(g.y + y * g.height / 600));
    }

    XServer server;
    fs::path home;
    std::string config;
};

TEST_F(WindowSwitch, SwitchesKeepTheMouseOnThePictureAndTheRecordPlaysBack) {
    {
        RunningProgram program(server, "",
                               {{"XDG_CONFIG_HOME", config},
                                {"VEXA_RECORD", "switch.script"},
                                {"VEXA_TRACE", "switch_live.csv"}});
        Screenshot shot;
        ASSERT_TRUE(program.WaitForPicture(&shot)) << "the program's picture never covered the screen";
        program.Do("key Escape");  // closes the choice of experiment

        // Full screen: the picture fills the 1024 x 768 screen.
        EXPECT_EQ(WindowGeometry(server).width, 1024);
        MoveTo(program, 200, 150);
        MoveTo(program, 600, 300);

        // F11: an 800 x 600 window, centred.
        program.Do("key F11");
        Geometry g = WaitForWindow({112, 84, 800, 600});
        EXPECT_EQ(g.width, 800);
        EXPECT_EQ(g.height, 600);
        EXPECT_EQ(g.x, 112);
        EXPECT_EQ(g.y, 84);
        // A window manager is asked to keep the picture's shape (Xvfb has none: bars do).
        const char* aspect = "program specified minimum aspect ratio: 800/600";
        const std::string hints =
            WaitForSizeHints([&](const std::string& h) { return h.find(aspect) != std::string::npos; });
        EXPECT_NE(hints.find(aspect), std::string::npos) << hints;
        MoveTo(program, 200, 150);
        MoveTo(program, 600, 300);

        // Made smaller, 640 x 480: the body (at 200, 475 of the picture) is thrown from there.
        program.Do("search --name '^Vexa$' windowsize %1 640 480");
        ASSERT_EQ(WaitForWindow({112, 84, 640, 480}).width, 640);
        MoveTo(program, 200, 150);
        MoveTo(program, 600, 300);
        MoveTo(program, 200, 475);
        program.Do("mousedown 1");
        MoveTo(program, 300, 400);
        MoveTo(program, 400, 300);
        // A frame passes with the body there before it is let go, and it flies off.
        auto held = [&](const Screenshot& s) { return BodyAt(s, 400, 300); };
        ASSERT_TRUE(program.WaitForScreen(&shot, held)) << "the body never followed the mouse to 400, 300";
        program.Do("mouseup 1");
        program.Do("key space");  // time stops ...
        program.Do("key space");  // ... and runs again
        EXPECT_TRUE(program.WaitForScreen(&shot, [&](const Screenshot& s) { return !held(s); }))
            << "the body stayed where it was let go";

        // Alt+Enter: the full screen again; F11: back to the window of the size and place it
        // had (not centred again).
        program.Do("key alt+Return");
        EXPECT_EQ(WaitForWindow([](const Geometry& now) { return now.width == 1024; }).width, 1024);
        const std::string fullHints =
            WaitForSizeHints([](const std::string& h) { return h.find("aspect") == std::string::npos; });
        EXPECT_EQ(fullHints.find("aspect"), std::string::npos) << fullHints;
        program.Do("key F11");
        g = WaitForWindow({112, 84, 640, 480});
        EXPECT_EQ(g.width, 640);
        EXPECT_EQ(g.height, 480);
        EXPECT_EQ(g.x, 112);
        EXPECT_EQ(g.y, 84);
        EXPECT_EQ(program.EndWithEscape(), 0);
    }
    EXPECT_EQ(ReadText(config + "/vexa/window-size"), "640 480\n");

    // Each pair of points of the window, at each size, was the same picture point.
    const std::string record = ReadText("switch.script");
    EXPECT_TRUE(InOrder(RecordedMoves(record),
                        {{200, 150}, {600, 300}, {200, 150}, {600, 300}, {200, 150}, {600, 300}, {200, 475}}))
        << record;
    // The switches are the display's: no key of theirs reaches the lesson.
    EXPECT_EQ(record.find(" 122\n"), std::string::npos) << "F11 was recorded";
    EXPECT_EQ(record.find("keydown 13\n"), std::string::npos) << "Alt+Enter was recorded as Enter";

    // Played back headless, the lesson goes through the same states, tick for tick.
    const std::string command = "VEXA_SCRIPT=switch.script VEXA_TRACE=switch_replay.csv '" VEXA_PROGRAM "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string live = ReadText("switch_live.csv"), replayed = ReadText("switch_replay.csv");
    const size_t thrown = live.find(",3,400,300,");
    ASSERT_NE(thrown, std::string::npos) << "the body was never thrown from 400, 300";
    EXPECT_GT(std::count(live.begin() + thrown, live.end(), '\n'), 1) << "the trace ends where the body was let go";
    EXPECT_EQ(replayed, live);

    // The next start in a window opens at the kept size.
    RunningProgram again(server, "", {{"XDG_CONFIG_HOME", config}, {"VEXA_WINDOW", "1"}});
    const Geometry g = WaitForWindow([](const Geometry& now) { return now.width == 640 && now.height == 480; });
    EXPECT_EQ(g.width, 640);
    EXPECT_EQ(g.height, 480);
    EXPECT_EQ(again.EndWithEscape(), 0);
}

// The layout editor shown: F11 saves its report and the full screen stays, Alt+Enter
// switches; hidden with F12, the editor saves nothing and F11 switches again.
TEST_F(WindowSwitch, WhileTheLayoutEditorShowsF11SavesAndAltEnterSwitches) {
    // The report is written into the working folder.
    const std::string report = fs::absolute("tf_KM_report.txt").string();
    {
        RunningProgram program(server, "", {{"XDG_CONFIG_HOME", config}, {"VEXA_LAYOUT", "1"}});
        Screenshot shot;
        ASSERT_TRUE(program.WaitForPicture(&shot)) << "the program's picture never covered the screen";
        program.Do("key F11");
        EXPECT_TRUE(WaitUntil([&] { return fs::exists(report); })) << "no report";
        EXPECT_NE(ReadText(report).find("tf_KM_cDLG_8"), std::string::npos) << ReadText(report);
        EXPECT_EQ(WindowGeometry(server).width, 1024);

        program.Do("key alt+Return");
        EXPECT_EQ(WaitForWindow([](const Geometry& now) { return now.width == 800; }).width, 800);

        program.Do("key F12");  // the editor hidden
        std::remove(report.c_str());
        program.Do("key F11");
        EXPECT_EQ(WaitForWindow([](const Geometry& now) { return now.width == 1024; }).width, 1024);
        EXPECT_FALSE(fs::exists(report));
        EXPECT_EQ(program.EndWithEscape(), 0);
    }
}

}  // namespace
