// Print Screen in the real program: where the picture goes, that it is the frame on the screen,
// and a folder that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "program_run.h"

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

// Two presses: two pictures, each exactly the frame shown (the notice is drawn after the
// picture is taken), read back by ImageMagick; the notice goes from the screen after three
// seconds, although nothing else changed.
TEST(ScreenPicture, SavesTheFrameOnTheScreenIntoThePicturesFolder) {
    ProgramRun run = RunAtHome("picture", "XDG_PICTURES_DIR=\"$HOME/Obrazky\"", "Obrazky",
                               "tick 5\nshot picture_before.bmp\nkey 44\nstate $STATE\nkey 44\ntick 80\n"
                               "state $STATE\nshot picture_after.bmp\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(Output("compare -metric AE picture_before.bmp picture_after.bmp null: 2>&1"), "0");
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
        EXPECT_EQ(Output("compare -metric AE picture_before.bmp '" + picture.string() + "' null: 2>&1"), "0");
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

}  // namespace
