// An off-screen 16-bit surface of the given size, made without a display; null when refused.
// Shared by the tests and benchmarks that need a drawing target of their own.
#pragma once
#include "core/platform/direct_draw.h"

inline IDirectDrawSurface* NewOffscreenSurface(IDirectDraw* dd, int width, int height) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = (DWORD)width;
    desc.dwHeight = (DWORD)height;
    IDirectDrawSurface* surface = nullptr;
    if (FAILED(dd->CreateSurface(&desc, &surface, nullptr))) return nullptr;
    return surface;
}
