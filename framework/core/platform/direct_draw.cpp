// Display and off-screen surfaces: 16-bit 5-6-5 heap buffers, the blits the framework
// issues, locking, device contexts and the "lost" state. Every rectangle is checked against
// both buffers before a single pixel moves, whatever the caller passes.
#include "direct_draw.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "backend.h"
#include "diagnostics.h"
#include "fault_injection.h"
#include "gdi_objects.h"

namespace {

const int kMaxSurfaceSide = 16384;
const DWORD kRedMask = 0xF800, kGreenMask = 0x07E0, kBlueMask = 0x001F;

// Every surface alive, so that the display can be taken away from all of them at once.
std::vector<IDirectDrawSurface*>& LiveSurfaces() {
    static std::vector<IDirectDrawSurface*>* live = new std::vector<IDirectDrawSurface*>();
    return *live;
}

IDirectDrawSurface* NewSurface(int width, int height, DWORD caps) {
    IDirectDrawSurface* surface = new IDirectDrawSurface();
    surface->width = width;
    surface->height = height;
    // Rows start on 16-byte boundaries, so the pitch is not always width * 2: callers
    // must walk rows by the pitch Lock reports.
    surface->pitch = (width * 2 + 15) & ~15;
    surface->pixels.assign((size_t)surface->pitch / 2 * height, 0);
    surface->caps = caps;
    LiveSurfaces().push_back(surface);
    return surface;
}

void DestroySurface(IDirectDrawSurface* surface) {
    std::vector<IDirectDrawSurface*>& live = LiveSurfaces();
    live.erase(std::remove(live.begin(), live.end(), surface), live.end());
    delete surface->dc;
    delete surface;
}

WORD* Row(IDirectDrawSurface* s, int y) {
    return (WORD*)((uint8_t*)s->pixels.data() + (size_t)y * s->pitch);
}

RECT Whole(const IDirectDrawSurface* s) {
    return {0, 0, s->width, s->height};
}

bool ValidRect(const RECT& r, const IDirectDrawSurface* s) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= s->width &&
           r.bottom <= s->height;
}

bool RectsOverlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Through GDI's span fill, which runs at memory speed; a raw 5-6-5 value survives the
// trip through a COLORREF unchanged.
void FillSurface(IDirectDrawSurface* s, const RECT& r, WORD value) {
    GdiTarget t;
    t.bits = (uint8_t*)s->pixels.data();
    t.width = s->width;
    t.height = s->height;
    t.pitch = s->pitch;
    for (LONG y = r.top; y < r.bottom; y++) Gdi_FillSpan(t, r.left, r.right, y, ColorrefFromRgb565(value));
}

// Copies a row leaving out the key, four pixels at a time: a lane of (pixel ^ key) is zero
// exactly for key pixels, found without branches or carries between lanes.
void KeyedRow(WORD* to, const WORD* from, LONG n, WORD key) {
    const uint64_t keys = key * 0x0001000100010001ull, low = 0x7FFF7FFF7FFF7FFFull, top = 0x8000800080008000ull;
    LONG i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t src, dst;
        std::memcpy(&src, from + i, 8);
        uint64_t x = src ^ keys;
        uint64_t shown = (((x & low) + low) | x) & top;  // top bit of each lane not holding the key
        if (shown == 0) continue;
        if (shown != top) {
            uint64_t mask = (shown >> 15) * 0xFFFF;
            std::memcpy(&dst, to + i, 8);
            src = (src & mask) | (dst & ~mask);
        }
        std::memcpy(to + i, &src, 8);
    }
    for (; i < n; i++)
        if (from[i] != key) to[i] = from[i];
}

// Blends two 5-6-5 pixels channel by channel, alpha 0..255 for `over`.
WORD Blend565(WORD over, WORD under, unsigned alpha) {
    unsigned back = 255 - alpha;
    unsigned r = (((over >> 11) & 31) * alpha + ((under >> 11) & 31) * back + 127) / 255;
    unsigned g = (((over >> 5) & 63) * alpha + ((under >> 5) & 63) * back + 127) / 255;
    unsigned b = ((over & 31) * alpha + (under & 31) * back + 127) / 255;
    return (WORD)((r << 11) | (g << 5) | b);
}

// One validated copy: source rectangle of src (rows `srcPitch` bytes apart from `srcBits`,
// which is the source surface or a scratch copy of it) into rectangle d of dst.
struct Blit {
    IDirectDrawSurface* dst = nullptr;
    RECT d = {};
    const uint8_t* srcBits = nullptr;
    size_t srcPitch = 0;
    RECT s = {};
    bool keyed = false;
    WORD key = 0;
    bool mirrorX = false;
    bool mirrorY = false;
    unsigned alpha = 255;
};

// Stretched or mirrored rows are first gathered into a scratch row of the destination's
// width; every row then goes through the same plain, keyed or blended copy.
void Run(const Blit& b) {
    LONG dw = b.d.right - b.d.left, dh = b.d.bottom - b.d.top;
    LONG sw = b.s.right - b.s.left, sh = b.s.bottom - b.s.top;
    bool gather = sw != dw || b.mirrorX;
    static std::vector<LONG> columns;
    static std::vector<WORD> gathered;
    if (gather) {
        columns.resize((size_t)dw);
        gathered.resize((size_t)dw);
        for (LONG i = 0; i < dw; i++) {
            LONG offset = (LONG)SourceOffset(i, sw, dw);
            columns[i] = b.s.left + (b.mirrorX ? sw - 1 - offset : offset);
        }
    }
    for (LONG j = 0; j < dh; j++) {
        LONG offset = (LONG)SourceOffset(j, sh, dh);
        LONG sy = b.s.top + (b.mirrorY ? sh - 1 - offset : offset);
        const WORD* from = (const WORD*)(b.srcBits + (size_t)sy * b.srcPitch) + b.s.left;
        WORD* to = Row(b.dst, b.d.top + j) + b.d.left;
        if (gather) {
            const WORD* sourceRow = from - b.s.left;
            for (LONG i = 0; i < dw; i++) gathered[i] = sourceRow[columns[i]];
            from = gathered.data();
        }
        if (b.alpha < 255) {
            for (LONG i = 0; i < dw; i++)
                if (!b.keyed || from[i] != b.key) to[i] = Blend565(from[i], to[i], b.alpha);
        } else if (b.keyed) {
            KeyedRow(to, from, dw, b.key);
        } else {
            std::memmove(to, from, (size_t)dw * sizeof(WORD));
        }
    }
}

// Checks both surfaces and rectangles, takes a scratch copy when the source overlaps the
// destination on the same surface, and runs the copy.
HRESULT CheckedBlit(IDirectDrawSurface* dst, const RECT& d, IDirectDrawSurface* src, const RECT& s, Blit blit) {
    if (dst->lost || src->lost) return DDERR_SURFACELOST;
    if (dst->lockCount > 0 || src->lockCount > 0) return DDERR_SURFACEBUSY;
    if (!ValidRect(d, dst) || !ValidRect(s, src)) return DDERR_INVALIDRECT;
    blit.dst = dst;
    blit.d = d;
    blit.s = s;
    blit.srcBits = (const uint8_t*)src->pixels.data();
    blit.srcPitch = (size_t)src->pitch;
    static std::vector<WORD> scratch;
    if (src == dst && RectsOverlap(d, s)) {
        LONG w = s.right - s.left, h = s.bottom - s.top;
        scratch.resize((size_t)w * h);
        for (LONG y = 0; y < h; y++) std::memcpy(&scratch[(size_t)y * w], Row(src, s.top + y) + s.left, w * sizeof(WORD));
        blit.srcBits = (const uint8_t*)scratch.data();
        blit.srcPitch = (size_t)w * sizeof(WORD);
        blit.s = {0, 0, w, h};
    }
    if (blit.alpha > 0) Run(blit);
    return DD_OK;
}

}  // namespace

void Platform_LoseAllSurfaces() {
    for (IDirectDrawSurface* surface : LiveSurfaces()) surface->lost = true;
}

HRESULT DirectDrawCreate(void*, IDirectDraw** out, void*) {
    HRESULT fault = Fault_Take(FAULT_DIRECTDRAWCREATE);
    if (FAILED(fault)) return fault;
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    std::string message;
    if (!Gdi_FontsReady(&message)) {
        Platform_Warn("fonts", "%s", message.c_str());
        return DDERR_GENERIC;
    }
    *out = new IDirectDraw();
    return DD_OK;
}

HRESULT IDirectDraw::SetCooperativeLevel(HWND newWindow, DWORD flags) {
    HRESULT fault = Fault_Take(FAULT_SETCOOPERATIVELEVEL);
    if (FAILED(fault)) return fault;
    window = newWindow;
    cooperativeFlags = flags;
    return DD_OK;
}

HRESULT IDirectDraw::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel) {
    HRESULT fault = Fault_Take(FAULT_SETDISPLAYMODE);
    if (FAILED(fault)) return fault;
    if (bitsPerPixel != 16) return DDERR_UNSUPPORTED;  // every surface is 5-6-5
    if (width == 0 || height == 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return DDERR_INVALIDPARAMS;
    Backend* backend = Platform_Backend();
    if (!backend || !backend->OpenDisplay((int)width, (int)height)) return DDERR_GENERIC;
    modeWidth = (int)width;
    modeHeight = (int)height;
    modeBits = (int)bitsPerPixel;
    return DD_OK;
}

HRESULT IDirectDraw::CreateSurface(DDSURFACEDESC* desc, IDirectDrawSurface** out, void*) {
    HRESULT fault = Fault_Take(FAULT_CREATESURFACE);
    if (FAILED(fault)) return fault;
    if (!desc || !out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    DWORD caps = (desc->dwFlags & DDSD_CAPS) ? desc->ddsCaps.dwCaps : 0;
    IDirectDrawSurface* surface = nullptr;
    if (caps & DDSCAPS_PRIMARYSURFACE) {
        if (modeWidth == 0) return DDERR_NOEXCLUSIVEMODE;  // no display mode, no screen to show
        DWORD backBuffers = (desc->dwFlags & DDSD_BACKBUFFERCOUNT) ? desc->dwBackBufferCount : 0;
        if (backBuffers > 1) return DDERR_UNSUPPORTED;
        surface = NewSurface(modeWidth, modeHeight, caps | DDSCAPS_FRONTBUFFER);
        if (backBuffers == 1) {
            IDirectDrawSurface* back =
                NewSurface(modeWidth, modeHeight, DDSCAPS_BACKBUFFER | (caps & (DDSCAPS_FLIP | DDSCAPS_COMPLEX)));
            back->owner = surface;
            surface->attached = back;
        }
    } else {
        if ((desc->dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT)) return DDERR_INVALIDPARAMS;
        if (desc->dwWidth == 0 || desc->dwHeight == 0 || desc->dwWidth > kMaxSurfaceSide ||
            desc->dwHeight > kMaxSurfaceSide)
            return DDERR_INVALIDPARAMS;
        surface = NewSurface((int)desc->dwWidth, (int)desc->dwHeight, caps | DDSCAPS_OFFSCREENPLAIN);
    }
    if (desc->dwFlags & DDSD_CKSRCBLT) {
        surface->hasColorKey = true;
        surface->colorKey = (WORD)desc->ddckCKSrcBlt.dwColorSpaceLowValue;
    }
    *out = surface;
    return DD_OK;
}

HRESULT IDirectDraw::CreatePalette(DWORD flags, PALETTEENTRY* entries, IDirectDrawPalette** out, void*) {
    if (!out || !entries || !(flags & DDPCAPS_8BIT)) return DDERR_INVALIDPARAMS;
    IDirectDrawPalette* palette = new IDirectDrawPalette();
    std::memcpy(palette->entries, entries, sizeof palette->entries);
    *out = palette;
    return DD_OK;
}

ULONG IDirectDraw::Release() {
    if (--refs > 0) return refs;
    if (modeWidth != 0 && Platform_Backend()) Platform_Backend()->CloseDisplay();
    delete this;
    return 0;
}

HRESULT IDirectDrawPalette::GetEntries(DWORD, DWORD base, DWORD count, PALETTEENTRY* out) {
    if (!out || base > 256 || count > 256 - base) return DDERR_INVALIDPARAMS;
    std::memcpy(out, entries + base, count * sizeof(PALETTEENTRY));
    return DD_OK;
}

ULONG IDirectDrawPalette::Release() {
    if (--refs > 0) return refs;
    delete this;
    return 0;
}

HRESULT IDirectDrawSurface::GetAttachedSurface(DDSCAPS* wanted, IDirectDrawSurface** out) {
    if (!wanted || !out) return DDERR_INVALIDPARAMS;
    if (!(wanted->dwCaps & DDSCAPS_BACKBUFFER) || !attached) return DDERR_INVALIDPARAMS;
    attached->AddRef();
    *out = attached;
    return DD_OK;
}

HRESULT IDirectDrawSurface::Flip(IDirectDrawSurface*, DWORD) {
    HRESULT fault = Fault_Take(FAULT_FLIP);
    if (FAILED(fault)) return fault;
    if (!attached) return DDERR_INVALIDOBJECT;  // only a primary with a back buffer flips
    if (lost || attached->lost) return DDERR_SURFACELOST;
    if (lockCount > 0 || attached->lockCount > 0) return DDERR_SURFACEBUSY;
    pixels.swap(attached->pixels);
    if (Backend* backend = Platform_Backend()) backend->Present(pixels.data(), pitch, width, height);
    return DD_OK;
}

HRESULT IDirectDrawSurface::BltFast(DWORD x, DWORD y, IDirectDrawSurface* src, RECT* srcRect, DWORD flags) {
    HRESULT fault = Fault_Take(FAULT_BLTFAST);
    if (FAILED(fault)) return fault;
    if (!src) return DDERR_INVALIDPARAMS;
    RECT s = srcRect ? *srcRect : Whole(src);
    // Positions past the surface (negative ones arrive as huge values) leave an empty
    // destination, which is refused; sizes are clamped just past the edge for the same end.
    RECT d = {0, 0, 0, 0};
    if (x <= (DWORD)width && y <= (DWORD)height) {
        int64_t right = (int64_t)x + ((int64_t)s.right - s.left), bottom = (int64_t)y + ((int64_t)s.bottom - s.top);
        d = {(LONG)x, (LONG)y, (LONG)std::clamp<int64_t>(right, -1, (int64_t)width + 1),
             (LONG)std::clamp<int64_t>(bottom, -1, (int64_t)height + 1)};
    }
    Blit blit;
    blit.keyed = (flags & DDBLTFAST_SRCCOLORKEY) && src->hasColorKey;
    blit.key = src->colorKey;
    return CheckedBlit(this, d, src, s, blit);
}

HRESULT IDirectDrawSurface::Blt(RECT* dstRect, IDirectDrawSurface* src, RECT* srcRect, DWORD flags, DDBLTFX* fx) {
    HRESULT fault = Fault_Take(FAULT_BLT);
    if (FAILED(fault)) return fault;
    RECT d = dstRect ? *dstRect : Whole(this);
    if (flags & DDBLT_COLORFILL) {
        if (!fx) return DDERR_INVALIDPARAMS;
        if (lost) return DDERR_SURFACELOST;
        if (lockCount > 0) return DDERR_SURFACEBUSY;
        if (!ValidRect(d, this)) return DDERR_INVALIDRECT;
        FillSurface(this, d, (WORD)fx->dwFillColor);
        return DD_OK;
    }
    if (!src) return DDERR_INVALIDPARAMS;
    if ((flags & (DDBLT_DDFX | DDBLT_ALPHASRCCONSTOVERRIDE)) && !fx) return DDERR_INVALIDPARAMS;
    Blit blit;
    blit.keyed = (flags & DDBLT_KEYSRC) && src->hasColorKey;
    blit.key = src->colorKey;
    if (flags & DDBLT_DDFX) {
        blit.mirrorX = (fx->dwDDFX & DDBLTFX_MIRRORLEFTRIGHT) != 0;
        blit.mirrorY = (fx->dwDDFX & DDBLTFX_MIRRORUPDOWN) != 0;
    }
    if (flags & DDBLT_ALPHASRCCONSTOVERRIDE) blit.alpha = std::min<DWORD>(fx->dwAlphaSrcConst, 255);
    return CheckedBlit(this, d, src, srcRect ? *srcRect : Whole(src), blit);
}

HRESULT IDirectDrawSurface::Lock(RECT* rect, DDSURFACEDESC* desc, DWORD, HANDLE) {
    HRESULT fault = Fault_Take(FAULT_LOCK);
    if (FAILED(fault)) return fault;
    if (!desc) return DDERR_INVALIDPARAMS;
    if (lost) return DDERR_SURFACELOST;
    RECT r = rect ? *rect : Whole(this);
    if (!ValidRect(r, this)) return DDERR_INVALIDRECT;
    HRESULT described = GetSurfaceDesc(desc);
    if (FAILED(described)) return described;
    desc->dwFlags |= DDSD_LPSURFACE;
    desc->lpSurface = Row(this, r.top) + r.left;
    lockCount++;
    return DD_OK;
}

HRESULT IDirectDrawSurface::Unlock(LPVOID) {
    if (lockCount == 0) return DDERR_NOTLOCKED;
    lockCount--;
    return DD_OK;
}

HRESULT IDirectDrawSurface::GetDC(HDC* out) {
    HRESULT fault = Fault_Take(FAULT_GETDC);
    if (FAILED(fault)) return fault;
    if (!out) return DDERR_INVALIDPARAMS;
    if (lost) return DDERR_SURFACELOST;
    if (dc) return DDERR_SURFACEBUSY;  // one context at a time, until ReleaseDC
    dc = new GdiDC();
    dc->surface = this;
    *out = dc;
    return DD_OK;
}

HRESULT IDirectDrawSurface::ReleaseDC(HDC released) {
    if (!released || released != dc) return DDERR_INVALIDPARAMS;
    delete dc;
    dc = nullptr;
    return DD_OK;
}

HRESULT IDirectDrawSurface::GetSurfaceDesc(DDSURFACEDESC* desc) {
    if (!desc) return DDERR_INVALIDPARAMS;
    DWORD size = desc->dwSize;
    *desc = DDSURFACEDESC();
    desc->dwSize = size;
    desc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
    desc->dwWidth = (DWORD)width;
    desc->dwHeight = (DWORD)height;
    desc->lPitch = pitch;
    desc->ddsCaps.dwCaps = caps;
    desc->ddpfPixelFormat = {sizeof(DDPIXELFORMAT), DDPF_RGB, 16, kRedMask, kGreenMask, kBlueMask};
    if (hasColorKey) {
        desc->dwFlags |= DDSD_CKSRCBLT;
        desc->ddckCKSrcBlt = {colorKey, colorKey};
    }
    if (attached) {
        desc->dwFlags |= DDSD_BACKBUFFERCOUNT;
        desc->dwBackBufferCount = 1;
    }
    return DD_OK;
}

HRESULT IDirectDrawSurface::SetColorKey(DWORD flags, DDCOLORKEY* key) {
    if (!(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;  // only source keys are drawn with
    hasColorKey = key != nullptr;
    colorKey = key ? (WORD)key->dwColorSpaceLowValue : 0;
    return DD_OK;
}

// The memory of a lost surface is gone: it comes back black, so a missing reload shows.
HRESULT IDirectDrawSurface::Restore() {
    HRESULT fault = Fault_Take(FAULT_RESTORE);
    if (FAILED(fault)) return fault;
    for (IDirectDrawSurface* s : {this, attached}) {
        if (!s || !s->lost) continue;
        s->lost = false;
        std::fill(s->pixels.begin(), s->pixels.end(), 0);
    }
    return DD_OK;
}

HRESULT IDirectDrawSurface::IsLost() {
    return lost ? DDERR_SURFACELOST : DD_OK;
}

ULONG IDirectDrawSurface::AddRef() {
    return ++refs;
}

// A primary takes its back buffer with it; a back buffer released to zero on its own
// leaves the primary without one.
ULONG IDirectDrawSurface::Release() {
    if (--refs > 0) return refs;
    if (attached) DestroySurface(attached);
    if (owner) owner->attached = nullptr;
    DestroySurface(this);
    return 0;
}
