// The real program with a real window on a private X server, driven by xdotool.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform_system/x_server.h"

// The program on a private X server, full screen unless `environment` asks otherwise.
// audioFile: where SDL's file audio driver writes the sound (none: no sound); environment:
// more variables for the program.
class RunningProgram {
public:
    RunningProgram(const XServer& server, const std::string& audioFile = "",
                   const std::vector<std::pair<std::string, std::string>>& environment = {})
        : server_(server) {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", server.Display().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            if (audioFile.empty()) {
                setenv("SDL_AUDIODRIVER", "dummy", 1);
            } else {
                setenv("SDL_AUDIODRIVER", "disk", 1);
                setenv("SDL_DISKAUDIOFILE", audioFile.c_str(), 1);
            }
            for (const char* name : {"VEXA_HEADLESS", "VEXA_SCRIPT", "VEXA_WINDOW", "VEXA_FAULTS"}) unsetenv(name);
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            execl(VEXA_PROGRAM, VEXA_PROGRAM, (char*)nullptr);
            _exit(127);
        }
    }
    ~RunningProgram() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Takes screenshots until one shows what `shown` wants (it stays in *shot); false when the
    // program ended or the wait ran out first.
    template <typename Condition>
    bool WaitForScreen(Screenshot* shot, Condition shown) {
        bool seen = false;
        WaitUntil([&] { return Ended() || (seen = shot->Take(server_) && shown(*shot)); });
        return seen;
    }

    // Waits until the program's picture covers the screen.
    bool WaitForPicture(Screenshot* shot) {
        return WaitForScreen(shot, [](const Screenshot& s) { return s.MostlyLit(); });
    }

    // xdotool commands: the X server hands their input to the program in this order, however
    // slowly it takes it.
    void Do(const std::string& commands) { EXPECT_EQ(server_.Run("xdotool " + commands), 0) << commands; }

    // Escape until the program ends; its exit code, or -1.
    int EndWithEscape() {
        int status = 0;
        if (pid_ > 0 && ::EndWithEscape(server_, pid_, &status)) Reaped(status);
        return exitCode_;
    }

private:
    // Whether the program has ended (then reaped, its exit code kept).
    bool Ended() {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) Reaped(status);
        return pid_ <= 0;
    }

    void Reaped(int status) {
        pid_ = -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const XServer& server_;
    pid_t pid_ = -1;
    int exitCode_ = -1;
};
