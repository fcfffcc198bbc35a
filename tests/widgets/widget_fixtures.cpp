/*
 * Reads and writes the 16-bit pixels of surfaces directly for the widget tests. Each helper locks
 * its surface through a scope-bound guard and addresses rows by the surface's pitch. It clips the
 * requested rectangle to the surface, with right and bottom excluded, and unlocks on return.
 * Sheets are built by filling a new surface and framing it with FramePhase, both through FillRaw.
 */
#include "widget_fixtures.h"

#include <algorithm>
#include <cstdlib>

#include "sprites/surface.h"

namespace {

// Locks the surface for the guard's lifetime. A null surface or a failed lock leaves ok false, and
// the destructor undoes only a successful lock.
struct Locked {
    explicit Locked(LPDIRECTDRAWSURFACE s) : surface(s) {
        desc.dwSize = sizeof desc;
        ok = s && SUCCEEDED(s->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr));
    }
    ~Locked() {
        if (ok) surface->Unlock(nullptr);
    }
    // Rows are lPitch bytes apart, which may exceed twice the width, so the row address is
    // computed in bytes before the cast to 16-bit pixels.
    WORD* Row(int y) { return reinterpret_cast<WORD*>(static_cast<uint8_t*>(desc.lpSurface) + (size_t)y * desc.lPitch); }
    int W() const { return (int)desc.dwWidth; }
    int H() const { return (int)desc.dwHeight; }

    LPDIRECTDRAWSURFACE surface;
    DDSURFACEDESC desc = {};
    bool ok = false;
};

}  // namespace

void FillRaw(LPDIRECTDRAWSURFACE surface, int left, int top, int right, int bottom, WORD value) {
    Locked l(surface);
    // On failure ASSERT_TRUE returns from this void function, so nothing is written to an unlocked
    // surface.
    ASSERT_TRUE(l.ok);
    for (int y = std::max(top, 0); y < std::min(bottom, l.H()); y++)
        for (int x = std::max(left, 0); x < std::min(right, l.W()); x++) l.Row(y)[x] = value;
}

int CountNear(LPDIRECTDRAWSURFACE surface, RECT area, COLORREF colour, int tolerance) {
    Locked l(surface);
    // Returns −1 for a surface that cannot be locked, so a lock failure differs from a count of
    // zero.
    if (!l.ok) return -1;
    int count = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, l.H()); y++)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, l.W()); x++) {
            COLORREF c = ColorrefFromRgb565(l.Row(y)[x]);
            if (std::abs(GetRValue(c) - GetRValue(colour)) <= tolerance &&
                std::abs(GetGValue(c) - GetGValue(colour)) <= tolerance &&
                std::abs(GetBValue(c) - GetBValue(colour)) <= tolerance)
                count++;
        }
    return count;
}

bool SamePixels(LPDIRECTDRAWSURFACE a, LPDIRECTDRAWSURFACE b) {
    // An area of 2^30 on each side is clipped to the whole surface.
    return SamePixels(a, b, RECT{0, 0, 1 << 30, 1 << 30});
}

bool SamePixels(LPDIRECTDRAWSURFACE a, LPDIRECTDRAWSURFACE b, RECT area) {
    Locked la(a), lb(b);
    // Surfaces of different sizes never count as equal.
    if (!la.ok || !lb.ok || la.W() != lb.W() || la.H() != lb.H()) return false;
    const int left = std::max(0, (int)area.left), right = std::min(la.W(), (int)area.right);
    for (int y = std::max(0, (int)area.top); y < std::min(la.H(), (int)area.bottom); y++)
        if (!std::equal(la.Row(y) + left, la.Row(y) + right, lb.Row(y) + left)) return false;
    return true;
}

// The caller owns the returned sheet.
tf_CDas_Surface* NewSheet(LPDIRECTDRAW dd, int width, int height, WORD fill, WORD border) {
    auto* sheet = new tf_CDas_Surface();
    sheet->surface = NewSurface(dd, width, height);
    sheet->width = width;
    sheet->height = height;
    sheet->borderColour = border;
    FillRaw(sheet->surface, 0, 0, width, height, fill);
    FramePhase(sheet, 0, 0, width - 1, height - 1, border);
    return sheet;
}

void FramePhase(tf_CDas_Surface* sheet, int l, int t, int r, int b, WORD border) {
    // The frame's coordinates are inclusive, so each line passes r + 1 or b + 1 to FillRaw's
    // exclusive bounds. For a 30 × 20 sheet that gives columns 0 and 29 and rows 0 and 19.
    FillRaw(sheet->surface, l, t, r + 1, t + 1, border);
    FillRaw(sheet->surface, l, b, r + 1, b + 1, border);
    FillRaw(sheet->surface, l, t, l + 1, b + 1, border);
    FillRaw(sheet->surface, r, t, r + 1, b + 1, border);
}
