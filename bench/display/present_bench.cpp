// Presenting changed frames through the SDL backend into a full-screen window on a private
// X server: the time includes finding what changed, scaling it, and the X server taking it.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/platform/backend.h"
#include "platform_system/x_server.h"

namespace {

// 800 x 600 frames of the scene's kind: a dark sky, the ground, and a body with a force
// arrow that moves a few pixels from frame to frame.
std::vector<uint16_t> Scene(int step) {
    std::vector<uint16_t> frame(800 * 600, 0x18E3);
    for (int y = 500; y < 600; y++)
        for (int x = 0; x < 800; x++) frame[(size_t)y * 800 + x] = 0xA540;
    int bodyX = 200 + (step % 60) * 5, bodyY = 300 + (step % 60) * 3;
    for (int y = bodyY; y < bodyY + 50; y++)
        for (int x = bodyX; x < bodyX + 100; x++) frame[(size_t)y * 800 + x] = 0x07E0;
    for (int y = bodyY - 60; y < bodyY + 100; y++)
        for (int x = bodyX + 49; x < bodyX + 52; x++) frame[(size_t)y * 800 + x] = 0x0010;
    return frame;
}

// One X server and one SDL window, kept while the benchmarks ask for the same screen size:
// the library runs each benchmark several times.
struct Screen {
    XServer server;
    std::unique_ptr<Backend> backend;
    int w = 0, h = 0;

    bool Open(int width, int height) {
        if (backend && width == w && height == h) return true;
        backend.reset();
        server.Stop();
        w = width;
        h = height;
        if (!server.Start(w, h)) return false;
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("VEXA_WINDOW");
        backend.reset(Platform_NewSdlBackend());
        return backend->OpenDisplay(800, 600);
    }
};

Screen screen;

void Present(benchmark::State& state, bool wholeFrame) {
    if (!screen.Open((int)state.range(0), (int)state.range(1))) {
        state.SkipWithError("no X server or no window");
        return;
    }
    std::vector<std::vector<uint16_t>> frames;
    for (int i = 0; i < 60; i++) frames.push_back(Scene(i));
    if (wholeFrame) {
        // Two frames with nothing in common: every pixel changes every time.
        frames.resize(2);
        for (uint16_t& p : frames[1]) p = (uint16_t)~p;
    }
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<uint16_t>& frame = frames[i++ % frames.size()];
        screen.backend->Present(frame.data(), 800 * 2, 800, 600);
    }
}

void BM_PresentMovingBody(benchmark::State& state) {
    Present(state, false);
}

void BM_PresentWholeChange(benchmark::State& state) {
    Present(state, true);
}

BENCHMARK(BM_PresentMovingBody)->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWholeChange)->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
