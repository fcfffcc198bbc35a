// The display and off-screen surfaces: 16-bit RGB 5-6-5 pixel buffers with a row pitch,
// colour-keyed, stretched, mirrored, constant-alpha and fill blits, locking, device
// contexts, and a per-surface "lost" flag that Restore clears.
#pragma once
#include <vector>
#include "win_types.h"

#define DD_OK S_OK
#define DDERR_GENERIC E_FAIL
#define DDERR_INVALIDPARAMS E_INVALIDARG
#define DDERR_OUTOFMEMORY E_OUTOFMEMORY
#define DDERR_SURFACELOST ((HRESULT)0x887601C2)
#define DDERR_WASSTILLDRAWING ((HRESULT)0x8876021C)
#define DDERR_INVALIDRECT ((HRESULT)0x88760096)
#define DDERR_INVALIDOBJECT ((HRESULT)0x88760082)
#define DDERR_NOTLOCKED ((HRESULT)0x887600E6)
#define DDERR_SURFACEBUSY ((HRESULT)0x887601B2)
#define DDERR_NOEXCLUSIVEMODE ((HRESULT)0x887600E1)
#define DDERR_UNSUPPORTED ((HRESULT)0x80004001)

// SetCooperativeLevel
#define DDSCL_FULLSCREEN 0x00000001u
#define DDSCL_NORMAL 0x00000008u
#define DDSCL_EXCLUSIVE 0x00000010u

// Surface description fields in use
#define DDSD_CAPS 0x00000001u
#define DDSD_HEIGHT 0x00000002u
#define DDSD_WIDTH 0x00000004u
#define DDSD_PITCH 0x00000008u
#define DDSD_BACKBUFFERCOUNT 0x00000020u
#define DDSD_LPSURFACE 0x00000800u
#define DDSD_PIXELFORMAT 0x00001000u
#define DDSD_CKSRCBLT 0x00010000u

// Capabilities
#define DDSCAPS_BACKBUFFER 0x00000004u
#define DDSCAPS_COMPLEX 0x00000008u
#define DDSCAPS_FLIP 0x00000010u
#define DDSCAPS_FRONTBUFFER 0x00000020u
#define DDSCAPS_OFFSCREENPLAIN 0x00000040u
#define DDSCAPS_PRIMARYSURFACE 0x00000200u
#define DDSCAPS_SYSTEMMEMORY 0x00000800u
#define DDSCAPS_VIDEOMEMORY 0x00004000u

// Blt flags
#define DDBLT_ALPHASRCCONSTOVERRIDE 0x00000100u
#define DDBLT_COLORFILL 0x00000400u
#define DDBLT_DDFX 0x00000800u
#define DDBLT_KEYSRC 0x00008000u
#define DDBLT_WAIT 0x01000000u
#define DDBLTFX_MIRRORLEFTRIGHT 0x00000002u
#define DDBLTFX_MIRRORUPDOWN 0x00000004u

// BltFast flags
#define DDBLTFAST_NOCOLORKEY 0x00000000u
#define DDBLTFAST_SRCCOLORKEY 0x00000001u
#define DDBLTFAST_WAIT 0x00000010u

// Lock flags
#define DDLOCK_SURFACEMEMORYPTR 0x00000000u
#define DDLOCK_WAIT 0x00000001u

// Colour key
#define DDCKEY_SRCBLT 0x00000008u

// Flip
#define DDFLIP_WAIT 0x00000001u

// Palette
#define DDPCAPS_8BIT 0x00000004u
#define DDPCAPS_ALLOW256 0x00000040u

#define DDPF_RGB 0x00000040u

struct DDCOLORKEY {
    DWORD dwColorSpaceLowValue;
    DWORD dwColorSpaceHighValue;
};

struct DDPIXELFORMAT {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwRGBBitCount;
    DWORD dwRBitMask;
    DWORD dwGBitMask;
    DWORD dwBBitMask;
};

struct DDSCAPS {
    DWORD dwCaps;
};

struct DDSURFACEDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwHeight;
    DWORD dwWidth;
    LONG lPitch;
    DWORD dwBackBufferCount;
    LPVOID lpSurface;
    DDCOLORKEY ddckCKSrcBlt;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS ddsCaps;
};

// Effects record of Blt. dwAlphaSrcConst is an opacity from 0 (invisible) to 255 (opaque).
struct DDBLTFX {
    DWORD dwSize;
    DWORD dwDDFX;
    DWORD dwFillColor;
    DWORD dwAlphaSrcConst;
    DDCOLORKEY ddckSrcColorkey;
    DWORD dwReserved[18];
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct IDirectDraw;

// One surface: pixels are 16-bit 5-6-5 words, rows `pitch` bytes apart.
struct IDirectDrawSurface {
    int width = 0;
    int height = 0;
    LONG pitch = 0;
    std::vector<WORD> pixels;
    DWORD caps = 0;
    bool hasColorKey = false;
    WORD colorKey = 0;
    bool lost = false;
    int lockCount = 0;
    HDC dc = nullptr;  // the device context handed out by GetDC, until ReleaseDC
    IDirectDrawSurface* attached = nullptr;  // the back buffer of a flipping primary
    IDirectDrawSurface* owner = nullptr;     // the primary, for its back buffer
    ULONG refs = 1;

    HRESULT GetAttachedSurface(DDSCAPS* caps, IDirectDrawSurface** out);
    HRESULT Flip(IDirectDrawSurface* overrideSurface, DWORD flags);
    HRESULT BltFast(DWORD x, DWORD y, IDirectDrawSurface* src, RECT* srcRect, DWORD flags);
    HRESULT Blt(RECT* dstRect, IDirectDrawSurface* src, RECT* srcRect, DWORD flags, DDBLTFX* fx);
    HRESULT Lock(RECT* rect, DDSURFACEDESC* desc, DWORD flags, HANDLE event);
    HRESULT Unlock(LPVOID rect);
    HRESULT GetDC(HDC* out);
    HRESULT ReleaseDC(HDC dc);
    HRESULT GetSurfaceDesc(DDSURFACEDESC* desc);
    HRESULT SetColorKey(DWORD flags, DDCOLORKEY* key);
    HRESULT Restore();
    HRESULT IsLost();
    ULONG AddRef();
    ULONG Release();
};

struct IDirectDrawPalette {
    PALETTEENTRY entries[256] = {};
    ULONG refs = 1;
    HRESULT GetEntries(DWORD flags, DWORD base, DWORD count, PALETTEENTRY* out);
    ULONG Release();
};

struct IDirectDraw {
    HWND window = nullptr;
    DWORD cooperativeFlags = 0;
    int modeWidth = 0;
    int modeHeight = 0;
    int modeBits = 0;
    ULONG refs = 1;

    HRESULT SetCooperativeLevel(HWND window, DWORD flags);
    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel);
    HRESULT CreateSurface(DDSURFACEDESC* desc, IDirectDrawSurface** out, void* outer);
    HRESULT CreatePalette(DWORD flags, PALETTEENTRY* entries, IDirectDrawPalette** out, void* outer);
    ULONG Release();
};

typedef IDirectDraw* LPDIRECTDRAW;
typedef IDirectDrawSurface* LPDIRECTDRAWSURFACE;
typedef IDirectDrawPalette* LPDIRECTDRAWPALETTE;

HRESULT DirectDrawCreate(void* driverGuid, IDirectDraw** out, void* outer);
// Marks every live surface lost, as when a full screen is taken away and given back.
void Platform_LoseAllSurfaces();

// 5-6-5 conversions shared by the blits, GDI and the tests.
inline WORD Rgb565FromColorref(COLORREF c) {
    return (WORD)(((GetRValue(c) >> 3) << 11) | ((GetGValue(c) >> 2) << 5) | (GetBValue(c) >> 3));
}
// The low bits of each 8-bit channel repeat its high bits, so that white stays white.
inline COLORREF ColorrefFromRgb565(WORD p) {
    unsigned r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return RGB((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}
// 0x00RRGGBB, the order of 32-bit surfaces and of the display's texture.
inline uint32_t XrgbFromColorref(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Nearest neighbour by pixel centres: the source offset of destination offset i when
// srcSize pixels are stretched onto dstSize; shared by the blits and StretchBlt.
inline int64_t SourceOffset(int64_t i, int64_t srcSize, int64_t dstSize) {
    return ((2 * i + 1) * srcSize) / (2 * dstSize);
}
