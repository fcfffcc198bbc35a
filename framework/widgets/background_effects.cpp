/*
 * Holds two dialog background effects. The first is a checkerboard of white pixels with an
 * optional black frame, written straight into a locked 16-bit surface through Platno. The second
 * is a milky lightening that reads and rewrites every pixel of the rectangle through a GDI device
 * context.
 */
#include "widgets/background_effects.h"
#include "core/globals.h"
#include "sprites/bitmap_loading.h"

namespace {

// Pixel writes into a locked 16-bit surface. Pixels off the surface are skipped, so a
// rectangle that sticks out of it (a dialog dragged half off the screen) never spills
// into the neighbouring rows or past the buffer.
struct Platno {
    BYTE* bits;
    LONG pitch;
    int width;
    int height;

    void Put(int col, int row, WORD value) const {
        if (col < 0 || row < 0 || col >= width || row >= height) return;
        reinterpret_cast<WORD*>(bits + (size_t)row * pitch)[col] = value;
    }
    void Row(int col, int row, int count, WORD value) const {
        for (int i = 0; i < count; i++) Put(col + i, row, value);
    }
};

}  // namespace

void tf_CDUI_podklad_efekt_A_biela_siet(IDirectDrawSurface* surface, RECT rect, bool border) {
    if (!surface) return;
    int L = rect.left, T = rect.top;
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    bool top_cut = false, bottom_cut = false;
    // The rectangle is clipped to rows 1 to tf_SCREEN_H - 2, so row 0 and the last screen row are
    // never drawn. An edge that was clipped loses its frame line.
    if (T < 1) {
        h -= 1 - T;
        T = 1;
        top_cut = true;
    }
    if (T + h > tf_SCREEN_H - 1) {
        h = tf_SCREEN_H - 1 - T;
        bottom_cut = true;
    }
    const WORD white = (WORD)DDColourOfSurface(surface, RGB(255, 255, 255));
    const WORD black = (WORD)DDColourOfSurface(surface, RGB(0, 0, 0));
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    if (FAILED(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) return;
    const Platno p = {static_cast<BYTE*>(desc.lpSurface), desc.lPitch, (int)desc.dwWidth, (int)desc.dwHeight};

    if (border && !top_cut && w > 0) p.Row(L, T, w, black);
    // n dots per row fill the w - 2 inner columns at every second pixel. For example, w 10 gives n
    // 4, with dots from L + 1 + phase and the right frame at L + 9.
    const int n = (w - 2) / 2;
    int phase = 1;
    // phase flips on each row and shifts the dots by one column, which makes the checkerboard.
    for (int row = T + 1; row <= T + h - 2; row++, phase ^= 1) {
        if (border) p.Put(L, row, black);
        for (int k = 0; k < n; k++) p.Put(L + 1 + 2 * k + phase, row, white);
        if (border) p.Put(L + 1 + 2 * n, row, black);
    }
    if (border && !bottom_cut && w > 0 && h >= 2) p.Row(L, T + h - 1, w, black);
    surface->Unlock(nullptr);
}

void tf_CDUI_podklad_efekt_B_mliecny(HDC dc, RECT rect) {
    // Each channel gains 80, capped at 255; for example, 200 becomes 255 and 100 becomes 180.
    auto lighter = [](int c) { return c + 80 > 255 ? 255 : c + 80; };
    for (int row = rect.top; row < rect.bottom; row++)
        for (int col = rect.left; col < rect.right; col++) {
            COLORREF c = GetPixel(dc, col, row);
            SetPixel(dc, col, row, RGB(lighter(GetRValue(c)), lighter(GetGValue(c)), lighter(GetBValue(c))));
        }
}
