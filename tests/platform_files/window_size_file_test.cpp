// The remembered window size: where it is kept, what is read back, and a folder that cannot
// be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/platform/backends/sdl/window_size_file.h"
#include "core/platform/files.h"
#include "core/temp_folder.h"
#include "support/config_place.h"

namespace {

namespace fs = std::filesystem;

// Three values of the configuration variable are tried in one temporary home: an absolute path is
// used as given, and both an unset and a relative value fall back to .config under the home. Each
// must end with the same saved text and the same numbers read back.
TEST(WindowSizeFile, KeptUnderTheConfigFolderAndReadBack) {
    TempFolder home;
    const std::string xdg = home.path + "/xdg";
    const struct {
        const char* config;
        std::string folder;
    } places[] = {
        {xdg.c_str(), xdg},                      // XDG_CONFIG_HOME, made when missing
        {nullptr, home.path + "/.config"},       // unset: ~/.config
        {"relative/config", home.path + "/.config"},  // not absolute: ignored, as XDG says
    };
    for (const auto& place : places) {
        ConfigPlace set(home.path, place.config);
        EXPECT_EQ(Platform_ConfigFolder(), place.folder);
        ASSERT_TRUE(WindowSize_Save(1000, 750));
        std::ifstream file(place.folder + "/vexa/window-size");
        // The extra parentheses around the first iterator keep this a variable definition rather
        // than a function declaration; the iterator pair reads the file whole.
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "1000 750\n");
        int w = 0, h = 0;
        ASSERT_TRUE(WindowSize_Load(&w, &h));
        EXPECT_EQ(w, 1000);
        EXPECT_EQ(h, 750);
        // Masking with perms::all keeps only the nine permission bits, so the vexa folder must be
        // exactly owner read, write and search (0700), with nothing for group or others.
        EXPECT_EQ(fs::status(place.folder + "/vexa").permissions() & fs::perms::all, fs::perms::owner_all);
    }
}

TEST(WindowSizeFile, OnlyTwoSensibleNumbersAreTakenBack) {
    TempFolder home;
    ConfigPlace set(home.path, nullptr);
    fs::create_directories(home.path + "/.config/vexa");
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"640 480\n", true},  {"200 16384", true},   {"199 480", false}, {"640 16385", false},
        {"640x480", false},   {"640 480 2", false},  {"-640 480", false}, {"", false},
        {"99999999999999999999 480", false},
    };
    for (const auto& c : cases) {
        // The temporary stream truncates the file and closes at the end of this statement, so the
        // load sees exactly this text and nothing from the case before.
        std::ofstream(home.path + "/.config/vexa/window-size") << c.text;
        // Both start at 1, so the product check below catches a refused load that still wrote
        // either value.
        int w = 1, h = 1;
        EXPECT_EQ(WindowSize_Load(&w, &h), c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(w * h, 1) << c.text << ": the size was changed anyway";
        }
    }
    fs::remove(home.path + "/.config/vexa/window-size");
    int w = 0, h = 0;
    EXPECT_FALSE(WindowSize_Load(&w, &h));  // none kept yet
}

// A configuration folder that cannot be written: one line says so, nothing else happens.
TEST(WindowSizeFile, AFolderThatCannotBeWrittenIsReported) {
    ConfigPlace set("/proc/no-such-home", nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WindowSize_Save(640, 480));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "window: the window's size cannot be kept in /proc/no-such-home/.config/vexa/window-size\n");
    int w = 0, h = 0;
    EXPECT_FALSE(WindowSize_Load(&w, &h));
}

}  // namespace
