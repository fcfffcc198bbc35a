// The backend drivers and the platform's start, in this process: what cannot start is
// handed back with its exit code, and nothing is printed or ended by the library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "core/platform/backend.h"
#include "core/platform/fault_injection.h"
#include "core/platform/platform_start.h"
#include "core/platform/script_runner.h"
#include "core/platform/window_internal.h"
#include "test_support.h"

namespace {

// Each test sets the environment the start reads; the one it found is put back.
class PlatformStartTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> kept;  // name -> value; absent names are not kept

    void SetUp() override {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) kept[name] = value;
            unsetenv(name);
        }
        Restart();
    }

    void TearDown() override {
        Restart();
        for (const char* name : kNames) {
            auto found = kept.find(name);
            if (found != kept.end())
                setenv(name, found->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

    static void Restart() {
        Platform_SetBackend(nullptr);
        Platform_Stop();
        Platform_ResetWindows();
        Fault_Reset();
    }

    static constexpr const char* kNames[] = {"VEXA_SCRIPT", "VEXA_HEADLESS", "VEXA_FAULTS",
                                             "DISPLAY",     "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
};

void SetEnvironment(const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
}

TEST_F(PlatformStartTest, TheFirstDriverThatAppliesIsChosen) {
    ASSERT_EQ(kBackendDriverCount, 3u);
    EXPECT_STREQ(kBackendDrivers[0].name, "script");
    EXPECT_STREQ(kBackendDrivers[1].name, "headless");
    EXPECT_STREQ(kBackendDrivers[2].name, "sdl");
    const struct {
        std::map<std::string, std::string> environment;
        const char* chosen;
    } cases[] = {
        {{{"VEXA_SCRIPT", "a.txt"}, {"VEXA_HEADLESS", "1"}}, "script"},
        {{{"VEXA_SCRIPT", ""}, {"VEXA_HEADLESS", "1"}}, "headless"},
        {{{"VEXA_HEADLESS", "0"}}, "sdl"},
        {{}, "sdl"},
    };
    for (const auto& c : cases) {
        for (const char* name : kNames) unsetenv(name);
        SetEnvironment(c.environment);
        const BackendDriver* driver = Platform_ChooseDriver();
        ASSERT_NE(driver, nullptr) << c.chosen;
        EXPECT_STREQ(driver->name, c.chosen);
    }
}

TEST_F(PlatformStartTest, WhatCannotStartIsHandedBackWithItsExitCodeAndNothingIsSaid) {
    WriteFile("driver_bad.txt", "tick 1\nmove 1\n");
    const std::string noDisplay =
        "no display could be opened (DISPLAY is not set); run with VEXA_HEADLESS=1 or VEXA_SCRIPT=FILE to go "
        "without one";
    const struct {
        std::map<std::string, std::string> environment;
        const char* area;
        std::string text;
        int exitCode;
    } cases[] = {
        {{{"VEXA_FAULTS", "Flip:x"}, {"VEXA_HEADLESS", "1"}}, "faults",
         "cannot read \"Flip:x\" in VEXA_FAULTS; expected Operation:count[:result in hex]", 2},
        // A script that cannot run is not replaced by a headless run without it.
        {{{"VEXA_SCRIPT", "driver_bad.txt"}, {"VEXA_HEADLESS", "1"}}, "script",
         "driver_bad.txt:2: expected two whole numbers X Y from -32768 to 32767 after \"move\", found \"1\"", 2},
        {{{"VEXA_SCRIPT", "no/such/driver.txt"}}, "script",
         "no/such/driver.txt: cannot read the script: No such file or directory", 2},
        {{}, "display", noDisplay, 1},
    };
    for (const auto& c : cases) {
        Restart();
        for (const char* name : kNames) unsetenv(name);
        SetEnvironment(c.environment);
        PlatformProblem problem;
        testing::internal::CaptureStderr();
        const bool started = Platform_Start(&problem);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.area;
        EXPECT_FALSE(started) << c.area;
        EXPECT_STREQ(problem.area, c.area);
        EXPECT_EQ(problem.text, c.text);
        EXPECT_EQ(problem.exitCode, c.exitCode) << c.area;
        EXPECT_FALSE(Script_Running()) << c.area;
    }
}

TEST_F(PlatformStartTest, TheStartedBackendStaysUntilStopped) {
    WriteFile("driver_ok.txt", "tick 1\n");
    setenv("VEXA_SCRIPT", "driver_ok.txt", 1);
    PlatformProblem problem;
    ASSERT_TRUE(Platform_Start(&problem)) << problem.text;
    EXPECT_TRUE(Script_Running());
    Backend* started = Platform_Backend();
    // A second start keeps the backend the first one made, even where the environment changed.
    setenv("VEXA_SCRIPT", "no/such/driver.txt", 1);
    EXPECT_TRUE(Platform_Start(&problem));
    EXPECT_EQ(Platform_Backend(), started);
    EXPECT_EQ(started->NowMs(), 0u);  // the script's virtual clock
    Platform_Stop();
    EXPECT_FALSE(Script_Running());
}

// A program that never starts the platform itself is told on standard error, and its own
// start then fails where it opens the display, instead of the process ending.
TEST_F(PlatformStartTest, AnUnstartedProgramHearsTheProblemAndGetsNoDisplay) {
    setenv("VEXA_SCRIPT", "no/such/driver.txt", 1);
    testing::internal::CaptureStderr();
    Backend* backend = Platform_Backend();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "script: no/such/driver.txt: cannot read the script: No such file or directory\n");
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->OpenDisplay(800, 600));
    EXPECT_EQ(Platform_Backend(), backend);  // reported once
}

}  // namespace
