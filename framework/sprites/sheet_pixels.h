// Reading a sheet's raw 16-bit pixels under a lock, never outside the surface.
#pragma once
#include "core/platform/direct_draw.h"

// Locks the whole surface (waiting while it is busy) for as long as it lives.
class tf_SheetLock {
public:
    explicit tf_SheetLock(LPDIRECTDRAWSURFACE surface);
    ~tf_SheetLock();
    tf_SheetLock(const tf_SheetLock&) = delete;
    tf_SheetLock& operator=(const tf_SheetLock&) = delete;

    bool Locked() const { return bits != nullptr; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The pixel at column x, row y; the caller keeps to Contains.
    WORD At(int x, int y) const { return *(const WORD*)(bits + (size_t)y * pitch + 2 * (size_t)x); }

    int width = 0;
    int height = 0;

private:
    LPDIRECTDRAWSURFACE surface;
    const BYTE* bits = nullptr;
    LONG pitch = 0;
};

// The pixel at (x, y) of the surface; false when it cannot be locked or (x, y) lies off it.
bool tf_SheetPixel(LPDIRECTDRAWSURFACE surface, int x, int y, WORD* pixel);
