// The teacher's settings: the name=value pairs, the settings file (missing, bad, unwritable)
// and the program's arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/platform/fault_injection.h"
#include "core/temp_folder.h"
#include "support/config_place.h"
#include "scene/teacher_settings.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file into a string; a file that cannot be opened gives an empty string.
std::string Read(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Compares only these five fields, and arrowFactor exactly with ==, so a written-and-read-back
// factor such as 0.35 must come back bit for bit.
bool Same(const TeacherSettings& a, const TeacherSettings& b) {
    return a.projectorPalette == b.projectorPalette && a.magnitudes == b.magnitudes &&
           a.arrowsFitted == b.arrowsFitted && a.arrowFactor == b.arrowFactor && a.screenPicture == b.screenPicture;
}

// Each case parses into fresh default settings; a refused text must leave them untouched and give
// an error beginning "line ", so parsing is all or nothing.
TEST(TeacherSettings, EveryValueIsCheckedAndABadLineKeepsAll) {
    // The trailing fields have defaults, so refused cases list only the text and false.
    const struct {
        const char* text;
        bool taken;
        bool projector = false, magnitudes = false, fitted = false;
        double factor = 1;
        ScreenPictureSize picture = SCREEN_PICTURE_SCREEN;
    } cases[] = {
        {"", true, false, false, false, 1, SCREEN_PICTURE_SCREEN},
        {"palette=projector\nmagnitudes=on\n", true, true, true, false, 1, SCREEN_PICTURE_SCREEN},
        {"# kept by hand\n\n  arrows = 1.5 \r\n", true, false, false, true, 1.5, SCREEN_PICTURE_SCREEN},
        {"arrows=auto\nscreen-picture=800x600", true, false, false, true, 1, SCREEN_PICTURE_800X600},
        {"arrows=0.1", true, false, false, true, 0.1, SCREEN_PICTURE_SCREEN},
        {"arrows=10", true, false, false, true, 10, SCREEN_PICTURE_SCREEN},
        {"arrows=auto\narrows=off", true, false, false, false, 1, SCREEN_PICTURE_SCREEN},  // the last one holds
        {"arrows=0.09", false}, {"arrows=10.01", false}, {"arrows=1,5", false}, {"arrows=.5", false},
        {"arrows=2.", false},   {"arrows=-1", false},    {"arrows=", false},   {"arrows=99999999999999", false},
        {"palette=Projector", false}, {"magnitudes=yes", false}, {"screen-picture=1024x768", false},
        {"colour=red", false},  {"palette", false},      {"=on", false},
        {"palette=projector\nmagnitudes=1\n", false},  // a good line before a bad one is not taken either
    };
    for (const auto& c : cases) {
        TeacherSettings s;
        std::string error;
        EXPECT_EQ(TeacherSettings_Parse(c.text, &s, &error), c.taken) << c.text;
        // Even when good lines come before the bad one, none of their values may reach `s`.
        if (!c.taken) {
            EXPECT_TRUE(Same(s, TeacherSettings())) << c.text << ": changed anyway";
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
            continue;
        }
        EXPECT_EQ(s.projectorPalette, c.projector) << c.text;
        EXPECT_EQ(s.magnitudes, c.magnitudes) << c.text;
        EXPECT_EQ(s.arrowsFitted, c.fitted) << c.text;
        EXPECT_DOUBLE_EQ(s.arrowFactor, c.factor) << c.text;
        EXPECT_EQ(s.screenPicture, c.picture) << c.text;
    }
    std::string error;
    TeacherSettings s;
    EXPECT_FALSE(TeacherSettings_Parse("\n# note\nmagnitudes=on\nscreen-picture=big\n", &s, &error));
    EXPECT_EQ(error, "line 4: screen-picture is screen or 800x600");
}

TEST(TeacherSettings, WhatIsWrittenReadsBackTheSame) {
    TeacherSettings all;
    all.projectorPalette = all.magnitudes = all.arrowsFitted = true;
    all.arrowFactor = 0.35;
    all.screenPicture = SCREEN_PICTURE_800X600;
    TeacherSettings automatic;
    automatic.arrowsFitted = true;
    // Three settings: the defaults, everything on with a factor other than 1 and 800x600, and
    // fitted arrows with the factor left at 1.
    for (const TeacherSettings& written : {TeacherSettings(), all, automatic}) {
        TeacherSettings read;
        // `read` starts with magnitudes opposite to the written value, so a formatted text that
        // left out the magnitudes line would show up as a mismatch.
        read.magnitudes = !written.magnitudes;
        std::string error;
        ASSERT_TRUE(TeacherSettings_Parse(TeacherSettings_Format(written), &read, &error)) << error;
        EXPECT_TRUE(Same(read, written)) << TeacherSettings_Format(written);
    }
}

// Each test gets a fresh temporary home with its settings folder; `home` is declared before
// `place` and `file` because both are built from home.path.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Faults are reset before and after each test so one that an earlier test injected cannot
        // fire here.
        Fault_Reset();
        fs::create_directories(home.path + "/.config/vexa");
    }
    void TearDown() override { Fault_Reset(); }
    void Write(const std::string& text) { std::ofstream(file) << text; }
    TempFolder home;
    ConfigPlace place{home.path, nullptr};
    const std::string file = home.path + "/.config/vexa/settings";
};

TEST_F(SettingsFile, MissingGivesTheUsualSettingsSilently) {
    // The ConfigPlace made from home.path puts the settings path under this home.
    EXPECT_EQ(TeacherSettings_Path(), file);
    TeacherSettings s;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TeacherSettings_Load(&s));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Same(s, TeacherSettings()));
}

// Each bad file gives one stderr line prefixed "settings: " and leaves the defaults.
TEST_F(SettingsFile, BadOneIsIgnoredWithOneLine) {
    const struct {
        std::string text;
        std::string told;
    } cases[] = {
        {"palette=projector\nmagnitudes=maybe\n", file + " is ignored: line 2: magnitudes is off or on"},
        {"palette=projector\n" + std::string(5000, '#'), file + " is ignored: longer than any settings file"},
        {std::string("palette=projector\0\n", 19), file + " is ignored: line 1: palette is standard or projector"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        TeacherSettings s;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(TeacherSettings_Load(&s));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "settings: " + c.told + "\n");
        EXPECT_TRUE(Same(s, TeacherSettings())) << c.told;
    }
    // A folder under the file's name cannot be read: also one line.
    fs::remove(file);
    // A folder where the file should be makes the read itself fail, not the parse.
    fs::create_directory(file);
    TeacherSettings s;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TeacherSettings_Load(&s));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.rfind("settings: " + file + " cannot be read", 0), 0u) << told;
    // Whatever the system's reason text is, it must stay on one line.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
}

TEST_F(SettingsFile, KeptAndReadBack) {
    // Save has to create .config/vexa itself, with permissions for the owner only.
    fs::remove_all(home.path + "/.config");  // the folders are made as needed
    TeacherSettings kept;
    kept.projectorPalette = kept.magnitudes = true;
    ASSERT_TRUE(TeacherSettings_Save(kept));
    EXPECT_EQ(fs::status(home.path + "/.config/vexa").permissions() & fs::perms::all, fs::perms::owner_all);
    TeacherSettings read;
    EXPECT_TRUE(TeacherSettings_Load(&read));
    EXPECT_TRUE(Same(read, kept));
}

// A write or a commit that fails: one line, the file there was stays whole, no leftovers.
TEST_F(SettingsFile, UnwritableKeepsTheOldFile) {
    Write("magnitudes=on\n");
    TeacherSettings wanted;
    wanted.projectorPalette = true;
    // Both a failed write and a failed commit must leave the old file's text as it was. The folder
    // must still hold exactly one entry, so no partly written file is left behind.
    for (FaultOp op : {FAULT_FILEWRITE, FAULT_FILECOMMIT}) {
        Fault_Inject(op, 1, E_FAIL);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(TeacherSettings_Save(wanted)) << op;
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.rfind("settings: the settings cannot be kept in " + file + ": ", 0), 0u) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_EQ(Read(file), "magnitudes=on\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(home.path + "/.config/vexa"), fs::directory_iterator()), 1);
    }
    // A second ConfigPlace moves the path into /proc, where nothing can be made. The expected line
    // then has no reason appended after the path.
    ConfigPlace nowhere("/proc/no-such-home", nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TeacherSettings_Save(wanted));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "settings: the settings cannot be kept in /proc/no-such-home/.config/vexa/settings\n");
}

// The arguments, over the file; script mode reads no file; --keep writes what is in force.
TEST_F(SettingsFile, ArgumentsOverTheFile) {
    // The file turns the magnitudes on and gives arrows=2, which means fitted arrows with factor
    // 2.
    Write("magnitudes=on\narrows=2\n");
    const struct {
        std::vector<const char*> arguments;
        bool script, taken;
        bool projector = false, magnitudes = false, fitted = false;
    } cases[] = {
        {{}, false, true, false, true, true},
        {{"--palette=projector", "--magnitudes=off"}, false, true, true, false, true},
        {{"--palette=projector"}, true, true, true, false, false},
        {{"--arrows=auto"}, true, true, false, false, true},
        {{"--palette=yes"}, false, false},
        {{"palette=projector"}, false, false},
        {{"--colour=red"}, false, false},
        {{"--keep=yes"}, false, false},
        {{"--palette"}, false, false},
    };
    // The global settings are reset each round so one case's result cannot carry into the next.
    // With script true the file is not read: only the arguments count, as in the "--arrows=auto"
    // row where just fitted is on.
    for (const auto& c : cases) {
        teacherSettings = TeacherSettings();
        std::vector<char*> argv = {const_cast<char*>("Vexa")};
        for (const char* a : c.arguments) argv.push_back(const_cast<char*>(a));
        testing::internal::CaptureStderr();
        EXPECT_EQ(TeacherSettings_Start((int)argv.size(), argv.data(), c.script), c.taken);
        const std::string told = testing::internal::GetCapturedStderr();
        const std::string first = c.arguments.empty() ? "" : c.arguments[0];
        if (!c.taken) {
            // A refused argument list is reported as one line naming its first argument after
            // "options: ".
            EXPECT_EQ(told.rfind("options: " + first + ": ", 0), 0u) << told;
            EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
            continue;
        }
        EXPECT_EQ(told, "") << first;
        EXPECT_EQ(teacherSettings.projectorPalette, c.projector) << first;
        EXPECT_EQ(teacherSettings.magnitudes, c.magnitudes) << first;
        EXPECT_EQ(teacherSettings.arrowsFitted, c.fitted) << first;
    }
    // Starting without --keep never rewrote the file.
    EXPECT_EQ(Read(file), "magnitudes=on\narrows=2\n");  // nothing was kept without --keep
    std::vector<char*> keep = {const_cast<char*>("Vexa"), const_cast<char*>("--palette=projector"),
                               const_cast<char*>("--keep")};
    // With --keep, what is in force is saved: the file's magnitudes and arrows=2 together with the
    // argument's projector palette. Reading the file back shows all three, with the factor still
    // 2.
    ASSERT_TRUE(TeacherSettings_Start(3, keep.data(), false));
    TeacherSettings read;
    ASSERT_TRUE(TeacherSettings_Load(&read));
    EXPECT_TRUE(read.projectorPalette && read.magnitudes && read.arrowsFitted);
    EXPECT_DOUBLE_EQ(read.arrowFactor, 2);
    // Resets the global so later tests start from the defaults.
    teacherSettings = TeacherSettings();
}

// The desktop entry's action for the projector starts the program with the projector's
// palette, the magnitudes and arrows kept on the screen.
TEST(DesktopEntry, ProjectorActionTurnsOnPaletteMagnitudesAndFittedArrows) {
    // Reads the desktop entry shipped with the sources, not an installed copy.
    std::ifstream entry(VEXA_SOURCE_DIR "/packaging/sk.davez.Vexa.desktop");
    std::string line, exec;
    bool inAction = false, named = false;
    while (std::getline(entry, line)) {
        // Any section header switches inAction, so only lines under the projector action count; if
        // Exec= appears twice there, the last one wins.
        if (line.rfind('[', 0) == 0) inAction = line == "[Desktop Action projector]";
        if (inAction && line == "Name=Vexa pre projektor") named = true;
        if (inAction && line.rfind("Exec=", 0) == 0) exec = line.substr(5);
    }
    EXPECT_TRUE(named);
    std::vector<std::string> words;
    // Splits on single spaces: "Vexa --palette=projector" gives two words, the last found by
    // clamping npos to the size. An empty Exec gives one empty word, so the check on the first
    // word fails instead of reading past the end.
    for (size_t at = 0; at <= exec.size();) {
        const size_t space = std::min(exec.find(' ', at), exec.size());
        words.push_back(exec.substr(at, space - at));
        at = space + 1;
    }
    ASSERT_EQ(words.front(), "Vexa");
    std::vector<char*> argv;
    // The pointers stay valid while `words` lives and is not resized.
    for (std::string& w : words) argv.push_back(w.data());
    teacherSettings = TeacherSettings();
    // Script mode reads no settings file, so all three values must come from the Exec line alone.
    ASSERT_TRUE(TeacherSettings_Start((int)argv.size(), argv.data(), true));
    EXPECT_TRUE(teacherSettings.projectorPalette);
    EXPECT_TRUE(teacherSettings.magnitudes);
    EXPECT_TRUE(teacherSettings.arrowsFitted);
    teacherSettings = TeacherSettings();
}

}  // namespace
