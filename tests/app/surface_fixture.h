// An 800 x 600 off-screen surface with a device context, and pixel checks on it.
#pragma once
#include <gtest/gtest.h>

#include "core/platform/platform.h"
#include "support/fonts_needed.h"
#include "core/platform/script.h"

// Owns a DirectDraw object and one 800 by 600 off-screen surface, and holds the surface's device
// context from construction until destruction so a test can draw through it and read the pixels
// back.
struct TestSurface {
    IDirectDraw* dd = nullptr;
    IDirectDrawSurface* surface = nullptr;
    HDC dc = nullptr;

    TestSurface() {
        DirectDrawCreate(nullptr, &dd, nullptr);
        DDSURFACEDESC desc = {};
        desc.dwSize = sizeof desc;
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.dwWidth = 800;
        desc.dwHeight = 600;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
        dd->CreateSurface(&desc, &surface, nullptr);
        // Cleared before the device context is taken, so every pixel starts at zero.
        Clear(0);
        surface->GetDC(&dc);
    }
    ~TestSurface() {
        // The context is handed back before the surface it came from is released.
        if (dc) surface->ReleaseDC(dc);
        surface->Release();
        dd->Release();
    }
    void Clear(WORD value) { std::fill(surface->pixels.begin(), surface->pixels.end(), value); }
    // The pitch counts bytes and each pixel is one 16-bit WORD, so pitch / 2 is the pixels per
    // row; with a pitch of 1600, (10, 2) reads index 1610.
    WORD At(int x, int y) const { return surface->pixels[(size_t)y * (surface->pitch / 2) + x]; }
    // Compares in RGB565, so two colours that differ only in bits the 5-6-5 conversion drops count
    // as equal.
    bool Is(int x, int y, COLORREF colour) const { return At(x, y) == Rgb565FromColorref(colour); }
    // How many pixels of the box [x0, x1) x [y0, y1) have the colour.
    int Count(int x0, int y0, int x1, int y1, COLORREF colour) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Is(x, y, colour);
        return n;
    }
    void Save(const char* path) const {
        Platform_WriteBmp565(path, surface->pixels.data(), surface->pitch, surface->width, surface->height);
    }
};
