// A private X server (Xvfb) for tests that open real windows, and reading its screen back.
#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

inline bool ProgramExists(const char* name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

// How long a test waits for what a real window shows or does: far more than a loaded machine
// needs, since a right answer ends the wait at once.
constexpr std::chrono::seconds kPatience{60};

// Looks at `done` until it holds or `patience` has passed; whether it held.
template <typename Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class XServer {
public:
    ~XServer() { Stop(); }

    // Starts Xvfb with a black screen of width x height (depth bits a pixel) on a display
    // number that the server picks itself: it takes the first number whose socket no running
    // server holds, so servers started side by side never share one.
    bool Start(int width, int height, int depth = 24) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return false;
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
        std::string fd = std::to_string(pipeFds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeFds[0]);
            if (!freopen("/dev/null", "w", stderr)) _exit(127);
            // -noreset: left to itself the server resets whenever its last client leaves and
            // drops every client that connects meanwhile, so a program starting just as an
            // xdotool or xwd of the test ends would find no X server.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-br", "-noreset", (char*)nullptr);
            _exit(127);
        }
        close(pipeFds[1]);
        // The number comes once the server takes clients; the pipe closes early if it fails.
        std::string number;
        bool told = false;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!told) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            struct pollfd wait = {pipeFds[0], POLLIN, 0};
            char c;
            if (left.count() <= 0 || poll(&wait, 1, (int)left.count()) != 1 || read(pipeFds[0], &c, 1) != 1) break;
            if (c == '\n') told = true;
            else number += c;
        }
        close(pipeFds[0]);
        if (!told || number.empty()) {
            Stop();
            return false;
        }
        display_ = ":" + number;
        return true;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    const std::string& Display() const { return display_; }

    // Runs a shell command with DISPLAY set to this server; returns its exit code.
    int Run(const std::string& command) const {
        int status = std::system(("DISPLAY=" + display_ + " " + command).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The root window as 0xRRGGBB pixels, read with xwd (ZPixmap, 16, 24 or 32 bits per pixel).
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }

    // Whether a picture covers the (black) screen: more than half of every 16th pixel lit.
    bool MostlyLit() const {
        int lit = 0;
        for (int y = 0; y < height; y += 16)
            for (int x = 0; x < width; x += 16) lit += At(x, y) != 0;
        return lit > (width / 16) * (height / 16) / 2;
    }

    bool Take(const XServer& server) {
        // One file per server: tests run side by side in the same folder.
        std::string path = "x_screen" + server.Display().substr(1) + ".xwd";
        std::remove(path.c_str());
        if (server.Run("xwd -root -silent -out " + path) != 0) return false;
        std::ifstream file(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto be32 = [&](size_t at) {
            return (uint32_t)(uint8_t)bytes[at] << 24 | (uint32_t)(uint8_t)bytes[at + 1] << 16 |
                   (uint32_t)(uint8_t)bytes[at + 2] << 8 | (uint8_t)bytes[at + 3];
        };
        if (bytes.size() < 100) return false;
        uint32_t headerSize = be32(0), format = be32(8), byteOrder = be32(28), bitsPerPixel = be32(44);
        uint32_t bytesPerLine = be32(48), redMask = be32(56), greenMask = be32(60), blueMask = be32(64);
        uint32_t colours = be32(76);
        width = (int)be32(16);
        height = (int)be32(20);
        size_t data = headerSize + (size_t)colours * 12;
        if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24 && bitsPerPixel != 16) ||
            bytes.size() < data + (size_t)bytesPerLine * height)
            return false;
        auto channel = [](uint32_t value, uint32_t mask) {
            if (!mask) return 0u;
            while (!(mask & 1)) {
                mask >>= 1;
                value >>= 1;
            }
            return (value & mask) * 255 / mask;
        };
        pixels.resize((size_t)width * height);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                const uint8_t* p = (const uint8_t*)bytes.data() + data + (size_t)y * bytesPerLine +
                                   (size_t)x * (bitsPerPixel / 8);
                uint32_t v = 0;
                for (uint32_t i = 0; i < bitsPerPixel / 8; i++)
                    v |= byteOrder == 0 ? (uint32_t)p[i] << (8 * i) : (uint32_t)p[i] << (8 * (bitsPerPixel / 8 - 1 - i));
                pixels[(size_t)y * width + x] =
                    channel(v, redMask) << 16 | channel(v, greenMask) << 8 | channel(v, blueMask);
            }
        return true;
    }
};

// Presses Escape until `program` ends, each press given a second to be taken (a dialog still
// open takes the first); false when it never ended, else its wait status in *status.
inline bool EndWithEscape(const XServer& server, pid_t program, int* status) {
    return WaitUntil([&] {
        server.Run("xdotool key Escape");
        return WaitUntil([&] { return waitpid(program, status, WNOHANG) == program; }, std::chrono::seconds(1));
    });
}
