// Measures the real program on a private X server from outside, as a user meets it: start
// to the first picture, windows mapped, CPU at rest and while the body moves, peak memory,
// and Escape to the process's end.
//
// Usage: display_probe PROGRAM WIDTH HEIGHT [window] [runs]
//   "window" runs it with VEXA_WINDOW=1; each run prints one line, then the medians.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>

#include "platform_system/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// XTest, opened at run time: only its library is installed, not its header.
struct FakeInput {
    int (*key)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*button)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*motion)(Display*, int, int, int, unsigned long) = nullptr;

    bool Open() {
        void* lib = dlopen("libXtst.so.6", RTLD_NOW);
        if (!lib) return false;
        key = (decltype(key))dlsym(lib, "XTestFakeKeyEvent");
        button = (decltype(button))dlsym(lib, "XTestFakeButtonEvent");
        motion = (decltype(motion))dlsym(lib, "XTestFakeMotionEvent");
        return key && button && motion;
    }
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of every thread of the process so far, in nanoseconds.
uint64_t CpuNs(pid_t pid) {
    uint64_t total = 0;
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        uint64_t ns = 0;
        if (stat >> ns) total += ns;
    }
    closedir(dir);
    return total;
}

// Percent of one core the process used over the next `seconds`.
double CpuPercent(pid_t pid, int seconds) {
    uint64_t before = CpuNs(pid);
    Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    double wallNs = MsSince(start) * 1e6;
    return (double)(CpuNs(pid) - before) * 100.0 / wallNs;
}

struct Run {
    double mapMs = -1, pictureMs = -1, restCpu = -1, movingCpu = -1, peakMb = -1, escapeMs = -1;
    int windowsMapped = 0;
};

class Probe {
public:
    Probe(const XServer& server, Display* display, FakeInput fake, bool windowed)
        : server_(server), display_(display), fake_(fake), windowed_(windowed) {}

    bool Measure(const char* program, Run* run) {
        Window root = DefaultRootWindow(display_);
        int width = DisplayWidth(display_, 0), height = DisplayHeight(display_, 0);
        // Where the picture lands: the centred 800 x 600 window, or the 4:3 fit of the screen.
        int pw = windowed_ ? 800 : std::min(width, height * 4 / 3), ph = windowed_ ? 600 : pw * 3 / 4;
        px_ = (width - pw) / 2;
        py_ = (height - ph) / 2;
        pw_ = pw;
        ph_ = ph;
        XSelectInput(display_, root, SubstructureNotifyMask);
        XSync(display_, True);
        Clock::time_point start = Clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            setenv("DISPLAY", server_.Display().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            unsetenv("VEXA_HEADLESS");
            unsetenv("VEXA_SCRIPT");
            if (windowed_) setenv("VEXA_WINDOW", "1", 1);
            else unsetenv("VEXA_WINDOW");
            if (!freopen("/dev/null", "w", stderr)) _exit(127);
            execl(program, program, (char*)nullptr);
            _exit(127);
        }
        if (pid < 0) return false;
        while (MsSince(start) < 10000 && run->pictureMs < 0) {
            CountMaps(start, run);
            if (PictureShown()) run->pictureMs = MsSince(start);
            else std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        bool ok = run->pictureMs >= 0;
        int status = 0;
        rusage usage = {};
        pid_t ended = 0;
        if (ok) {
            // The program opens its choice of experiment at the start: Escape closes it.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            Point(400, 300);
            PressEscape();
            std::this_thread::sleep_for(std::chrono::seconds(2));
            ok = (ended = wait4(pid, &status, WNOHANG, &usage)) == 0;
            if (!ok) std::fprintf(stderr, "the program ended at the first Escape\n");
        }
        if (ok) {
            run->restCpu = CpuPercent(pid, 10);
            // The right button held over the air pulls the body about on a spring: it keeps moving.
            Point(400, 200);
            fake_.button(display_, 3, True, 0);
            XFlush(display_);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            run->movingCpu = CpuPercent(pid, 10);
            fake_.button(display_, 3, False, 0);
            XFlush(display_);
            CountMaps(start, run);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        // Escape closes what is still open, and with nothing open ends the program: the
        // time is from the press that ended it.
        Clock::time_point pressed = Clock::now();
        for (int press = 0; press < 5 && ended == 0; press++) {
            PressEscape();
            pressed = Clock::now();
            while ((ended = wait4(pid, &status, WNOHANG, &usage)) == 0 && MsSince(pressed) < 1500)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (ended == 0) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return false;
        }
        run->escapeMs = MsSince(pressed);
        run->peakMb = usage.ru_maxrss / 1024.0;
        return ok;
    }

private:
    // Counts top-level windows mapped since the start.
    void CountMaps(Clock::time_point start, Run* run) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != MapNotify) continue;
            if (run->windowsMapped++ == 0) run->mapMs = MsSince(start);
        }
    }

    // More than half of a sparse grid over the picture's place is lit.
    bool PictureShown() {
        int lit = 0, seen = 0;
        for (int row = 1; row < 16; row++) {
            XImage* image = XGetImage(display_, DefaultRootWindow(display_), px_, py_ + ph_ * row / 16, pw_, 1,
                                      AllPlanes, ZPixmap);
            if (!image) return false;
            for (int x = 0; x < pw_; x += 8, seen++) lit += (XGetPixel(image, x, 0) & 0xFFFFFF) != 0;
            XDestroyImage(image);
        }
        return lit * 2 > seen;
    }

    void PressEscape() {
        KeyCode escape = XKeysymToKeycode(display_, XK_Escape);
        fake_.key(display_, escape, True, 0);
        fake_.key(display_, escape, False, 0);
        XFlush(display_);
    }

    // Moves the pointer to a point of the 800 x 600 picture.
    void Point(int x, int y) {
        fake_.motion(display_, 0, px_ + x * pw_ / 800, py_ + y * ph_ / 600, 0);
        XFlush(display_);
    }

    const XServer& server_;
    Display* display_;
    FakeInput fake_;
    bool windowed_;
    int px_ = 0, py_ = 0, pw_ = 0, ph_ = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM WIDTH HEIGHT [window] [runs]\n", argv[0]);
        return 2;
    }
    bool windowed = argc > 4 && std::strcmp(argv[4], "window") == 0;
    int runs = std::max(1, std::atoi(argv[argc - 1]));
    if (argc < 5 || (windowed && argc < 6)) runs = 1;
    XServer server;
    if (!server.Start(std::atoi(argv[2]), std::atoi(argv[3]))) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    Display* display = XOpenDisplay(server.Display().c_str());
    FakeInput fake;
    if (!display || !fake.Open()) {
        std::fprintf(stderr, "no X display or no XTest\n");
        return 1;
    }
    std::vector<Run> all;
    std::printf("first map ms | first picture ms | windows mapped | CPU rest %% | CPU moving %% | peak MB | Esc ms\n");
    for (int i = 0; i < runs; i++) {
        Run run;
        if (!Probe(server, display, fake, windowed).Measure(argv[1], &run)) {
            std::fprintf(stderr, "run %d: the picture never came or the program did not end\n", i + 1);
            return 1;
        }
        std::printf("%.0f | %.0f | %d | %.2f | %.2f | %.1f | %.0f\n", run.mapMs, run.pictureMs, run.windowsMapped,
                    run.restCpu, run.movingCpu, run.peakMb, run.escapeMs);
        std::fflush(stdout);
        all.push_back(run);
    }
    auto median = [&](double Run::*field) {
        std::vector<double> values;
        for (const Run& r : all) values.push_back(r.*field);
        return Median(values);
    };
    std::vector<double> maps;
    for (const Run& r : all) maps.push_back(r.windowsMapped);
    std::printf("median: %.0f | %.0f | %.0f | %.2f | %.2f | %.1f | %.0f\n", median(&Run::mapMs),
                median(&Run::pictureMs), Median(maps), median(&Run::restCpu), median(&Run::movingCpu),
                median(&Run::peakMb), median(&Run::escapeMs));
    XCloseDisplay(display);
    return 0;
}
