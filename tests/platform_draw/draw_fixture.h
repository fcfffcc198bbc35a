// Off-screen surfaces for drawing tests, made without a display, read back through Lock,
// and printed as character maps so that a failing shape shows itself.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/platform/direct_draw.h"
#include "core/platform/fault_injection.h"
#include "core/platform/gdi_objects.h"
#include "support/offscreen_surface.h"

inline IDirectDrawSurface* NewTestSurface(int width, int height, WORD fill) {
    IDirectDraw dd;
    IDirectDrawSurface* surface = NewOffscreenSurface(&dd, width, height);
    EXPECT_NE(surface, nullptr);
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwFillColor = fill;
    EXPECT_EQ(surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
    return surface;
}

// The pixels of a surface, packed row after row, read through Lock.
inline std::vector<WORD> Snapshot(IDirectDrawSurface* surface) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    std::vector<WORD> out;
    if (surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != DD_OK) return out;
    for (DWORD y = 0; y < desc.dwHeight; y++) {
        const WORD* row = (const WORD*)((const uint8_t*)desc.lpSurface + (size_t)y * desc.lPitch);
        out.insert(out.end(), row, row + desc.dwWidth);
    }
    surface->Unlock(nullptr);
    return out;
}

inline WORD PixelAt(IDirectDrawSurface* surface, int x, int y) {
    return Snapshot(surface)[(size_t)y * surface->width + x];
}

inline void SetPixelRaw(IDirectDrawSurface* surface, int x, int y, WORD value) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    ASSERT_EQ(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
    ((WORD*)((uint8_t*)desc.lpSurface + (size_t)y * desc.lPitch))[x] = value;
    surface->Unlock(nullptr);
}

// One character per pixel, rows separated by line feeds; pixels not in the legend are '?'.
inline std::string CharMap(IDirectDrawSurface* surface, const std::vector<std::pair<WORD, char>>& legend) {
    std::vector<WORD> pixels = Snapshot(surface);
    std::string out;
    for (int y = 0; y < surface->height; y++) {
        for (int x = 0; x < surface->width; x++) {
            char c = '?';
            for (const auto& entry : legend)
                if (entry.first == pixels[(size_t)y * surface->width + x]) c = entry.second;
            out += c;
        }
        out += '\n';
    }
    return out;
}

// Joins map rows written one per line in a test.
inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* row : rows) out += std::string(row) + "\n";
    return out;
}

// Every test starts and ends without pending faults.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { Fault_Reset(); }
    void TearDown() override { Fault_Reset(); }
};
