// The display as a program opens it: full screen, 16 bits, a primary surface with one back
// buffer. Shared by the tests that flip frames to a backend.
#pragma once
#include <gtest/gtest.h>

#include "core/platform/direct_draw.h"

// Fills *draw, *primary and *back (the primary keeps the back buffer and releases it with
// itself); a failed step fails the test.
inline void OpenFlippingDisplay(HWND window, int width, int height, IDirectDraw** draw, IDirectDrawSurface** primary,
                                IDirectDrawSurface** back) {
    ASSERT_EQ(DirectDrawCreate(nullptr, draw, nullptr), DD_OK);
    ASSERT_EQ((*draw)->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    ASSERT_EQ((*draw)->SetDisplayMode(width, height, 16), DD_OK);
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    ASSERT_EQ((*draw)->CreateSurface(&desc, primary, nullptr), DD_OK);
    DDSCAPS caps = {DDSCAPS_BACKBUFFER};
    ASSERT_EQ((*primary)->GetAttachedSurface(&caps, back), DD_OK);
    (*back)->Release();
}
