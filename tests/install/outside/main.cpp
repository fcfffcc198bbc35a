// A program of someone else's, built against the installed framework only: it writes a word
// on an off-screen surface and succeeds when the text left pixels on it.
#include <cstdio>

#include "core/platform/direct_draw.h"
#include "core/platform/gdi.h"

int main() {
    IDirectDraw* dd = nullptr;
    if (DirectDrawCreate(nullptr, &dd, nullptr) != DD_OK) return fprintf(stderr, "no DirectDraw\n"), 1;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = 64;
    desc.dwHeight = 24;
    IDirectDrawSurface* surface = nullptr;
    if (dd->CreateSurface(&desc, &surface, nullptr) != DD_OK) return fprintf(stderr, "no surface\n"), 1;
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    // A colour fill with a zeroed DDBLTFX clears the surface to zero, so any nonzero pixel read
    // later must come from the text.
    surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);

    HDC dc = nullptr;
    if (surface->GetDC(&dc) != DD_OK) return fprintf(stderr, "no device context\n"), 1;
    // With a transparent background only the glyphs' own pixels change, not a box behind them.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, 2, 2, "Sila", 4);
    surface->ReleaseDC(dc);

    int lit = 0;
    if (surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != DD_OK) return fprintf(stderr, "no lock\n"), 1;
    for (DWORD y = 0; y < desc.dwHeight; y++) {
        // Rows are lPitch bytes apart, which may exceed the width, and each pixel is read as a
        // 16-bit word.
        const WORD* row = (const WORD*)((const char*)desc.lpSurface + (long)y * desc.lPitch);
        for (DWORD x = 0; x < desc.dwWidth; x++) lit += row[x] != 0;
    }
    surface->Unlock(nullptr);
    surface->Release();
    dd->Release();
    printf("%d pixels of text\n", lit);
    // Success needs more than 20 lit pixels out of the 64 x 24 = 1536 on the surface.
    return lit > 20 ? 0 : 1;
}
