// Locked pixel reads of a sheet.
#include "sprites/sheet_pixels.h"

tf_SheetLock::tf_SheetLock(LPDIRECTDRAWSURFACE s) : surface(s) {
    if (!surface) return;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // On a failed lock bits stays null, so Locked is false and the destructor skips the unlock.
    if (FAILED(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) return;
    bits = (const BYTE*)desc.lpSurface;
    pitch = desc.lPitch;
    width = (int)desc.dwWidth;
    height = (int)desc.dwHeight;
    // A lock that returns no pixel memory is undone at once, so the object counts as unlocked.
    if (!bits) surface->Unlock(nullptr);
}

tf_SheetLock::~tf_SheetLock() {
    if (bits) surface->Unlock(nullptr);
}

bool tf_SheetPixel(LPDIRECTDRAWSURFACE surface, int x, int y, WORD* pixel) {
    tf_SheetLock lock(surface);
    if (!lock.Locked() || !lock.Contains(x, y)) return false;
    *pixel = lock.At(x, y);
    return true;
}
