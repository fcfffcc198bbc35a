// Text on a 16-bit surface in the system font: one line drawn, and one line measured the
// way the menus measure their items. A frame draws dozens of such lines.
#include <benchmark/benchmark.h>

#include "core/platform/platform.h"

namespace {

const char* const kLine = "Môžete pozorovať všetky sily, ktoré na teleso pôsobia,";

// An 800 x 600 offscreen surface with its device context; dc alone tells the benchmarks whether
// they can run.
struct TextSurface {
    IDirectDraw* dd = nullptr;
    IDirectDrawSurface* surface = nullptr;
    HDC dc = nullptr;

    TextSurface() {
        if (DirectDrawCreate(nullptr, &dd, nullptr) != DD_OK) return;
        DDSURFACEDESC desc = {};
        desc.dwSize = sizeof desc;
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
        desc.dwWidth = 800;
        desc.dwHeight = 600;
        // GetDC is tried only on a created surface, and a failed GetDC resets dc to null so the
        // destructor releases no context it never got.
        if (dd->CreateSurface(&desc, &surface, nullptr) == DD_OK && surface->GetDC(&dc) != DD_OK) dc = nullptr;
    }
    ~TextSurface() {
        if (dc) surface->ReleaseDC(dc);
        if (surface) surface->Release();
        if (dd) dd->Release();
    }
};

void BM_TextOutSystemFontLine(benchmark::State& state) {
    TextSurface target;
    if (!target.dc) {
        state.SkipWithError("no surface to draw on");
        return;
    }
    // A transparent background writes only the glyphs' pixels.
    SetBkMode(target.dc, TRANSPARENT);
    SetTextColor(target.dc, RGB(255, 255, 200));
    for (auto _ : state) TextOutA(target.dc, 15, 55, kLine, -1);
    // One item per iteration, so the report reads as lines per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextOutSystemFontLine);

void BM_MeasureSystemFontLine(benchmark::State& state) {
    TextSurface target;
    if (!target.dc) {
        state.SkipWithError("no surface to measure with");
        return;
    }
    for (auto _ : state) {
        // With DT_CALCRECT, DrawTextA only computes the rectangle, and it starts from an empty one
        // each time.
        RECT r = {0, 0, 0, 0};
        benchmark::DoNotOptimize(DrawTextA(target.dc, kLine, -1, &r, DT_CALCRECT));
    }
}
BENCHMARK(BM_MeasureSystemFontLine);

}  // namespace
