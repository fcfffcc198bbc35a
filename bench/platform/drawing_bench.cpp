// The drawing layer's share of a frame: clearing the back buffer, colour-keyed and mirrored
// sprite copies, GDI shapes and the flip, on 800 x 600 surfaces like the program's.
#include <benchmark/benchmark.h>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/gdi_objects.h"
#include "core/platform/platform.h"
#include "support/offscreen_surface.h"

namespace {

IDirectDrawSurface* NewSurface(int width, int height) {
    IDirectDraw dd;
    return NewOffscreenSurface(&dd, width, height);
}

// A 100 x 100 sprite: a filled disc on the transparent colour, as sprite sheets look.
IDirectDrawSurface* NewSprite() {
    const WORD key = 0xF81F;
    IDirectDrawSurface* sprite = NewSurface(100, 100);
    DDSURFACEDESC desc = {};
    sprite->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr);
    for (int y = 0; y < 100; y++) {
        WORD* row = (WORD*)((uint8_t*)desc.lpSurface + y * desc.lPitch);
        for (int x = 0; x < 100; x++) row[x] = (x - 50) * (x - 50) + (y - 50) * (y - 50) < 45 * 45 ? 0x07E0 : key;
    }
    sprite->Unlock(nullptr);
    DDCOLORKEY colourKey = {key, key};
    sprite->SetColorKey(DDCKEY_SRCBLT, &colourKey);
    return sprite;
}

void BM_ClearBackBuffer(benchmark::State& state) {
    IDirectDrawSurface* back = NewSurface(800, 600);
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwFillColor = 0x1234;
    for (auto _ : state) back->Blt(nullptr, nullptr, nullptr, DDBLT_WAIT | DDBLT_COLORFILL, &fx);
    back->Release();
}
BENCHMARK(BM_ClearBackBuffer);

void BM_ColourKeyedBltFast100x100(benchmark::State& state) {
    IDirectDrawSurface* back = NewSurface(800, 600);
    IDirectDrawSurface* sprite = NewSprite();
    for (auto _ : state) back->BltFast(350, 250, sprite, nullptr, DDBLTFAST_SRCCOLORKEY);
    sprite->Release();
    back->Release();
}
BENCHMARK(BM_ColourKeyedBltFast100x100);

// The mirrored phase draw: keyed, mirrored and one pixel smaller than its source.
void BM_MirroredKeyedBlt100x100(benchmark::State& state) {
    IDirectDrawSurface* back = NewSurface(800, 600);
    IDirectDrawSurface* sprite = NewSprite();
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwDDFX = DDBLTFX_MIRRORLEFTRIGHT;
    RECT d = {350, 250, 449, 349};
    for (auto _ : state) back->Blt(&d, sprite, nullptr, DDBLT_KEYSRC | DDBLT_DDFX, &fx);
    sprite->Release();
    back->Release();
}
BENCHMARK(BM_MirroredKeyedBlt100x100);

// A back buffer's device context with one pen and one brush selected.
struct GdiCanvas {
    IDirectDrawSurface* back = NewSurface(800, 600);
    HDC dc = nullptr;
    HPEN pen;
    HBRUSH brush;

    GdiCanvas(int penWidth, COLORREF penColour, COLORREF brushColour)
        : pen(CreatePen(PS_SOLID, penWidth, penColour)), brush(CreateSolidBrush(brushColour)) {
        back->GetDC(&dc);
        SelectObject(dc, pen);
        SelectObject(dc, brush);
    }
    ~GdiCanvas() {
        back->ReleaseDC(dc);
        DeleteObject(pen);
        DeleteObject(brush);
        back->Release();
    }
};

void BM_FilledEllipse100x100(benchmark::State& state) {
    GdiCanvas canvas(1, RGB(0, 0, 255), RGB(0, 200, 0));
    for (auto _ : state) Ellipse(canvas.dc, 350, 250, 450, 350);
}
BENCHMARK(BM_FilledEllipse100x100);

// One force arrow as the scene draws it: a 3-pixel shaft and a filled, outlined head.
void BM_ForceArrow(benchmark::State& state) {
    GdiCanvas canvas(3, RGB(0, 0, 160), RGB(0, 0, 160));
    POINT head[] = {{500, 330}, {477, 315}, {481, 334}};
    for (auto _ : state) {
        MoveToEx(canvas.dc, 400, 300, nullptr);
        LineTo(canvas.dc, 500, 330);
        Polygon(canvas.dc, head, 3);
    }
}
BENCHMARK(BM_ForceArrow);

void BM_FlipHeadless(benchmark::State& state) {
    HeadlessBackend* backend = Platform_NewHeadlessBackendWith(true, false);
    Platform_SetBackend(backend);
    IDirectDraw* dd = nullptr;
    IDirectDrawSurface* primary = nullptr;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    if (DirectDrawCreate(nullptr, &dd, nullptr) != DD_OK || dd->SetDisplayMode(800, 600, 16) != DD_OK ||
        dd->CreateSurface(&desc, &primary, nullptr) != DD_OK) {
        state.SkipWithError("no display");
    } else {
        for (auto _ : state) primary->Flip(nullptr, 0);
    }
    if (primary) primary->Release();
    if (dd) dd->Release();
    Platform_SetBackend(nullptr);
    delete backend;
}
BENCHMARK(BM_FlipHeadless);

}  // namespace
