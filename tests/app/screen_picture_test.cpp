// Print Screen in the real program: where the picture goes, that it is the frame on the screen
// without the pointer, and a folder that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/temp_folder.h"
#include "program_run.h"
#include "running_program.h"
#include "support/bmp_picture.h"

namespace {

namespace fs = std::filesystem;

std::string Notice(const std::string& state) {
    size_t at = state.find("\"screenNotice\":\"");
    if (at == std::string::npos) return "(none)";
    at += 16;
    return state.substr(at, state.find('"', at) - at);
}

// A fresh home folder holding `pictures` (when not empty) and a user-dirs.dirs line (when not
// empty); runs the script with HOME there.
ProgramRun RunAtHome(const std::string& name, const std::string& userDirs, const std::string& pictures,
                     const std::string& script) {
    const fs::path home = fs::current_path() / (name + "_home");
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    if (!pictures.empty()) fs::create_directories(home / pictures);
    if (!userDirs.empty()) std::ofstream(home / ".config/user-dirs.dirs") << "# written by a test\n" << userDirs << "\n";
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    ProgramRun run = RunProgram(name, script);
    setenv("HOME", saved.c_str(), 1);
    return run;
}

std::vector<fs::path> Pngs(const fs::path& folder) {
    std::vector<fs::path> found;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".png") found.push_back(entry.path());
    return found;
}

// Two presses with the pointer on the right half: two pictures, each exactly the frame shown
// less the pointer (the notice is drawn after the picture is taken), read back by ImageMagick:
// its left half is that of the shot then, its right half that of a shot with the pointer moved
// to the left. The notice goes from the screen after three seconds, although nothing else
// changed.
TEST(ScreenPicture, SavesTheFrameOnTheScreenIntoThePicturesFolder) {
    ProgramRun run = RunAtHome("picture", "XDG_PICTURES_DIR=\"$HOME/Obrazky\"", "Obrazky",
                               "tick 5\nmove 600 300\ntick 1\nshot picture_before.bmp\nkey 44\nstate $STATE\nkey 44\n"
                               "tick 80\nstate $STATE\nshot picture_after.bmp\nmove 200 300\ntick 1\n"
                               "shot picture_moved.bmp\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(Output("compare -metric AE picture_before.bmp picture_after.bmp null: 2>&1"), "0");
    EXPECT_NE(Output("compare -metric AE picture_before.bmp picture_moved.bmp null: 2>&1"), "0");
    std::vector<fs::path> pictures = Pngs("picture_home/Obrazky");
    ASSERT_EQ(pictures.size(), 2u);
    // A second picture within the same second is "NAME (2).png" (unless the clock ticked on).
    std::sort(pictures.begin(), pictures.end(), [](const fs::path& a, const fs::path& b) {
        return a.string().size() < b.string().size() || (a.string().size() == b.string().size() && a < b);
    });
    if (pictures[0].string().size() != pictures[1].string().size()) {
        EXPECT_EQ(pictures[1].stem().string(), pictures[0].stem().string() + " (2)");
    }
    EXPECT_EQ(Notice(run.states[0]), "Obrázok obrazovky uložený: " + (fs::current_path() / pictures[0]).string());
    EXPECT_EQ(Notice(run.states[1]), "");
    for (const fs::path& picture : pictures) {
        EXPECT_EQ(Output("identify -format '%m %w %h' '" + picture.string() + "'"), "PNG 800 600");
        for (const auto& [shot, half] : {std::pair{"picture_before.bmp", "[400x600+0+0]"},
                                         std::pair{"picture_moved.bmp", "[400x600+400+0]"}})
            EXPECT_EQ(Output(std::string("compare -metric AE '") + shot + half + "' '" + picture.string() + half +
                             "' null: 2>&1"),
                      "0")
                << shot;
    }
}

// Without a usable pictures folder the picture goes to the home folder.
TEST(ScreenPicture, FallsBackToTheHomeFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},                                           // no user-dirs.dirs
        {"XDG_PICTURES_DIR=\"$HOME/Obrazky\"", ""},         // its folder missing
        {"XDG_PICTURES_DIR=\"relative/Obrazky\"", "relative/Obrazky"},  // not a path xdg-user-dirs writes
    };
    for (const auto& [userDirs, folder] : cases) {
        ProgramRun run = RunAtHome("picture_home", userDirs, folder, "tick 2\nkey 44\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(Pngs("picture_home_home").size(), 1u) << userDirs;
    }
}

// A folder that cannot be written: the notice says so and the lesson goes on untouched.
TEST(ScreenPicture, UnwritableFolderIsReportedOnScreen) {
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/proc/no-such-home", 1);
    ProgramRun run = RunProgram("picture_refused", "tick 2\nkey 44\nstate $STATE\ntick 3\nkey 32\nstate $STATE\nquit\n");
    setenv("HOME", saved.c_str(), 1);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(Notice(run.states[0]), "Obrázok obrazovky sa nedá uložiť do priečinka /proc/no-such-home");
    EXPECT_EQ(JsonValue(run.states[0], "paused"), 0);
    EXPECT_EQ(JsonValue(run.states[1], "paused"), 1);
}

// On a 1280 x 720 screen the picture is shown 960 x 720 between bars: Print Screen saves it
// so, pixel for pixel as on the screen (the left half compared; the pointer is on the right),
// unless the settings file asks for 800 x 600 (an empty value: no file).
TEST(ScreenPicture, IsThePictureAsTheScreenShowsIt) {
    if (!ProgramExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(ProgramExists("xwd") && ProgramExists("xdotool")) << "tools/setup.sh installs them";
    XServer server;
    ASSERT_TRUE(server.Start(1280, 720));
    const struct {
        const char* size;
        int width, height;
    } cases[] = {{"", 960, 720}, {"screen", 960, 720}, {"800x600", 800, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TempFolder home;
        if (*c.size) {
            const fs::path folder = fs::path(home / "config") / "vexa";
            fs::create_directories(folder);
            std::ofstream(folder / "settings") << "screen-picture=" << c.size << "\n";
        }
        RunningProgram program(server, "", {{"HOME", home.path}, {"XDG_CONFIG_HOME", home / "config"}});
        Screenshot shot;
        ASSERT_TRUE(program.WaitForPicture(&shot));
        // The program's pointer at the mouse, near the right edge: white fingers there.
        program.Do("mousemove 1050 360");
        auto fingers = [](const Screenshot& s) {
            int n = 0;
            for (int y = 360; y < 400; ++y)
                for (int x = 1050; x < 1090; ++x) n += s.At(x, y) == 0xFFFFFF;
            return n;
        };
        ASSERT_TRUE(program.WaitForScreen(&shot, [&](const Screenshot& s) { return fingers(s) > 20; }));
        program.Do("key Print");
        std::vector<fs::path> saved;
        ASSERT_TRUE(WaitUntil([&] { return !(saved = Pngs(home.path)).empty(); }));
        EXPECT_EQ(program.EndWithEscape(), 0);
        const std::string bmp = home / "picture.bmp";
        // Written beside it and renamed: a file of that name is whole.
        ASSERT_EQ(std::system(("convert '" + saved[0].string() + "' -type TrueColor BMP3:" + bmp).c_str()), 0);
        const Picture picture = ReadBmp(bmp);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        if (c.width != 960) continue;
        int different = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 480; ++x) {
                const uint8_t* p = &picture.bgr[((size_t)y * 960 + x) * 3];
                different += (uint32_t)(p[2] << 16 | p[1] << 8 | p[0]) != shot.At(160 + x, y);
            }
        EXPECT_EQ(different, 0);
    }
}

}  // namespace
