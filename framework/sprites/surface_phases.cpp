// Measuring phases on a sheet by its border colour, and drawing them plain, mirrored and
// clipped.
#include "core/drawing.h"
#include "core/globals.h"
#include "core/log.h"
#include "sprites/draw_loop.h"
#include "sprites/sheet_pixels.h"
#include "sprites/surface.h"

namespace {

// One line through the start pixel: back to the border before `start` (stopping at 0), then
// forward from there to the next border or to `end`, which is never read. `first` is the
// cell after the first border, `last` the far border's position, `length` their distance.
template <typename Pixel>
void ScanLine(Pixel pixel, WORD border, int start, int end, int32_t* first, int32_t* last, int32_t* length) {
    int i = start;
    while (pixel(i) != border && i >= 1) i--;
    *first = i + 1;
    int n = 0;
    do {
        i++;
        n++;
    } while (i != end && pixel(i) != border);
    *last = i;
    *length = n;
}

}  // namespace

tf_TFAZA tf_CDas_Surface::ZAMERAJ_FAZU(int x, int y) {
    tf_TFAZA phase;
    if (!surface) {
        _tf_LOG_("TF_DSRFC_w", __LINE__, "TVFW ERROR: ", "tf_CDas_Surface::ZAMERAJ_FAZU() - SURFACE == NULL");
        return phase;
    }
    tf_SheetLock sheet(surface);
    // A start pixel off the sheet has nothing to measure.
    if (!sheet.Locked() || !sheet.Contains(x, y)) return phase;
    ScanLine([&](int r) { return sheet.At(x, r); }, borderColour, y, sheet.height, &phase.top, &phase.bottom,
             &phase.height);
    ScanLine([&](int c) { return sheet.At(c, y); }, borderColour, x, sheet.width, &phase.left, &phase.right,
             &phase.width);
    return phase;
}

tf_TFAZA tf_CDas_Surface::ZAMERAJ_FAZU_CS() {
    tf_TFAZA phase;
    phase.left = 1;
    phase.top = 1;
    phase.right = width - 1;
    phase.bottom = height - 1;
    phase.width = width;
    phase.height = height;
    return phase;
}

namespace {

// The vertical screen clip shared by the plain and the mirrored draw; false when the phase
// lies wholly above or below the screen.
bool ClipRows(int* y, int height, RECT* src) {
    int ye = *y + height;
    if (ye < 0 || *y > tf_SCREEN_H) return false;
    if (*y < 0) {
        src->top -= *y;
        *y = 0;
    }
    if (ye > tf_SCREEN_H) src->bottom += tf_SCREEN_H - ye + 1;
    return true;
}

bool OffScreenColumns(int x, int width) {
    return x + width < 0 || x > tf_SCREEN_W;
}

}  // namespace

void tf_CDas_Surface::ZOBRAZ_FAZU(LPDIRECTDRAWSURFACE dst, int x, int y, tf_TFAZA phase, int clip) {
    RECT src = {phase.left, phase.top, phase.right, phase.bottom};
    if (clip == 1) {
        if (OffScreenColumns(x, phase.width)) return;
        int xe = x + phase.width;
        if (x < 0) {
            src.left -= x;
            x = 0;
        }
        if (xe > tf_SCREEN_W) src.right += tf_SCREEN_W - xe + 1;
        if (!ClipRows(&y, phase.height, &src)) return;
    }
    Zobraz_Rect(dst, x, y, src);
}

void tf_CDas_Surface::ZOBRAZ_FAZU_Z(LPDIRECTDRAWSURFACE dst, int x, int y, tf_TFAZA phase, int clip) {
    if (!dst || !surface) return;
    RECT src = {phase.left, phase.top, phase.right, phase.bottom};
    if (clip == 1) {
        if (OffScreenColumns(x, phase.width)) return;
        int xe = x + phase.width;
        // Flipped: what falls off the left edge of the screen is the source's right side.
        if (x < 0) {
            src.right += x;
            x = 0;
        }
        if (xe > tf_SCREEN_W) src.left += xe - tf_SCREEN_W - 1;
        if (!ClipRows(&y, phase.height, &src)) return;
    }
    // The mirrored copy goes into a rectangle one pixel narrower and lower than the source,
    // scaled by the platform, and always asks for the source key, so that a key set on the
    // surface alone (an element's own) applies to it too.
    RECT to = {x, y, x + (src.right - src.left) - 1, y + (src.bottom - src.top) - 1};
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwDDFX = DDBLTFX_MIRRORLEFTRIGHT;
    tf_DrawLoop(this, [&] { return dst->Blt(&to, surface, &src, DDBLT_KEYSRC | DDBLT_DDFX, &fx); });
}

void tf_CDas_Surface::ZOBRAZ_FAZU_2(LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop,
                                    int boxBottom, int x, int y, tf_TFAZA phase) {
    RECT src = {phase.left, phase.top, phase.right, phase.bottom};
    if (tf_glob_OREZ_Rect2LPHD(boxLeft, boxRight, boxTop, boxBottom, &x, &y, &src)) Zobraz_Rect(dst, x, y, src);
}
