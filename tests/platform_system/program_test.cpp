// The real program on a private X server, full screen, ended with Escape or by a signal;
// with sound and without an audio device.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "x_server.h"

#include "test_support.h"

namespace {

// Starts the program full screen on `server` with SDL's audio driver `audioDriver` and its
// standard error in errFile.
pid_t StartProgram(const XServer& server, const char* audioDriver, const std::string& errFile) {
    pid_t program = fork();
    if (program == 0) {
        if (!freopen(errFile.c_str(), "w", stderr)) _exit(127);
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", audioDriver, 1);
        setenv("LSAN_OPTIONS", "print_suppressions=0", 1);  // a sanitized build's list is no error
        unsetenv("VEXA_HEADLESS");
        unsetenv("VEXA_SCRIPT");
        unsetenv("VEXA_WINDOW");
        execl(VEXA_PROGRAM_PATH, VEXA_PROGRAM_PATH, (char*)nullptr);
        _exit(127);
    }
    return program;
}

enum class Ending { Escape, Terminate };

// Runs the program full screen with SDL's audio driver `audioDriver`, its standard error in
// errFile, checks its picture, and ends it with Escape, or with SIGTERM (as at a logout)
// after a second at rest.
void RunFullScreenUntil(const char* audioDriver, const std::string& errFile, Ending ending) {
    if (!ProgramExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(ProgramExists("xwd") && ProgramExists("xdotool")) << "tools/setup.sh installs xwd and xdotool";
    XServer server;
    ASSERT_TRUE(server.Start(1024, 768));
    pid_t program = StartProgram(server, audioDriver, errFile);
    ASSERT_GT(program, 0);
    // 800 x 600 scaled to 1024 x 768 fills the screen.
    int status = 0;
    bool reaped = false, drawn = false;
    Screenshot shot;
    WaitUntil([&] {
        return (reaped = waitpid(program, &status, WNOHANG) == program) ||
               (drawn = shot.Take(server) && shot.MostlyLit());
    });
    if (!reaped && !drawn) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
    }
    ASSERT_TRUE(drawn) << "the program's picture never covered the screen: " << ReadAll(errFile);
    bool ended = false;
    if (ending == Ending::Escape) {
        // Escape closes what is open, and with nothing open ends the program.
        server.Run("xdotool mousemove 512 384");
        ended = EndWithEscape(server, program, &status);
    } else {
        // Nothing moves for a second, so the program is deep in its quiet wait.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        kill(program, SIGTERM);
        ended = WaitUntil([&] { return waitpid(program, &status, WNOHANG) == program; });
    }
    if (!ended) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
        FAIL() << (ending == Ending::Escape ? "Escape" : "SIGTERM") << " did not end the program";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

TEST(Program, RunsFullScreenAndEndsWithEscape) {
    RunFullScreenUntil("dummy", "program_err.txt", Ending::Escape);
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(ReadAll("program_err.txt"), "");
}

// The session ending (SIGTERM) ends the program at rest.
TEST(Program, EndsOnSigtermAtRest) {
    RunFullScreenUntil("dummy", "program_term_err.txt", Ending::Terminate);
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(ReadAll("program_term_err.txt"), "");
}

// No audio device: one line says so, and the program runs on silent.
TEST(Program, RunsWithoutSoundWhenNoAudioDeviceOpens) {
    RunFullScreenUntil("no_such_driver", "program_no_sound_err.txt", Ending::Escape);
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string err = ReadAll("program_no_sound_err.txt");
    EXPECT_EQ(err.rfind("sound: no audio device could be opened (", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
