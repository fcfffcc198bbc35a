// The real program with a real window on a private X server, driven by xdotool.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform_system/x_server.h"

inline void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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

    // Waits until the program's picture covers the screen.
    bool WaitForPicture(Screenshot* shot) {
        for (int i = 0; i < 100; i++) {
            Sleep(100);
            if (!shot->Take(server_)) continue;
            int lit = 0;
            for (int y = 0; y < shot->height; y += 16)
                for (int x = 0; x < shot->width; x += 16) lit += shot->At(x, y) != 0;
            if (lit > (shot->width / 16) * (shot->height / 16) / 2) return true;
        }
        return false;
    }

    // xdotool commands, then time for a few frames.
    void Do(const std::string& commands) {
        server_.Run("xdotool " + commands);
        Sleep(300);
    }

    // Escape until the program ends; its exit code, or -1.
    int EndWithEscape() {
        int status = 0;
        for (int i = 0; i < 10; i++) {
            server_.Run("xdotool key Escape");
            for (int j = 0; j < 20; j++) {
                Sleep(50);
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = -1;
                    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                }
            }
        }
        return -1;
    }

private:
    const XServer& server_;
    pid_t pid_ = -1;
};
