// Bitmaps into surfaces through the platform's image loader, colour matching and palettes.
#include "sprites/bitmap_loading.h"

#include <algorithm>
#include <cstring>

#include "core/platform/resources.h"

namespace {

// The image by name: a bitmap resource of the program first, then a file.
HBITMAP LoadBitmapByName(const char* name, int width, int height) {
    if (!name) return nullptr;
    // Loaded as a DIB section; width and height of 0 keep the image's own size, other values scale
    // it.
    HANDLE image = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, width, height, LR_CREATEDIBSECTION);
    // A name that is no bitmap resource of the module is tried as a file path.
    if (!image) image = LoadImageA(nullptr, name, IMAGE_BITMAP, width, height, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    return (HBITMAP)image;
}

// Loads the image (scaled when loadWidth and loadHeight are given) into a new surface of
// surfaceWidth x surfaceHeight, or of the loaded size when those are 0.
LPDIRECTDRAWSURFACE SurfaceFromImage(LPDIRECTDRAW dd, const char* name, int loadWidth, int loadHeight,
                                     int surfaceWidth, int surfaceHeight, int* width, int* height) {
    HBITMAP bitmap = LoadBitmapByName(name, loadWidth, loadHeight);
    if (!bitmap) return nullptr;
    BITMAP info = {};
    // The sizes reported are those of the loaded, possibly scaled, bitmap.
    GetObjectA(bitmap, sizeof info, &info);
    if (width) *width = info.bmWidth;
    if (height) *height = info.bmHeight;
    // A zero surface size falls back to the bitmap's: 0 x 0 with a 64 x 32 bitmap gives a 64 x 32
    // surface.
    LPDIRECTDRAWSURFACE surface = DDCreateOffscreen(dd, surfaceWidth ? surfaceWidth : info.bmWidth,
                                                    surfaceHeight ? surfaceHeight : info.bmHeight);
    if (surface) DDBitmapIntoSurface(surface, bitmap, 0, 0, 0, 0);
    // The bitmap is deleted whether or not a surface was made; null is returned when none was.
    DeleteObject(bitmap);
    return surface;
}

// 3-3-2 ramp: the palette used where a bitmap gives no colours of its own.
void FillRamp(PALETTEENTRY* entries) {
    for (int i = 0; i < 256; i++) {
        // Example: i = 229, binary 111 001 01, gives red 7 * 255 / 7 = 255, green 1 * 255 / 7 =
        // 36, blue 1 * 255 / 3 = 85.
        entries[i].peRed = (BYTE)(((i >> 5) & 7) * 255 / 7);
        entries[i].peGreen = (BYTE)(((i >> 2) & 7) * 255 / 7);
        entries[i].peBlue = (BYTE)((i & 3) * 255 / 3);
        entries[i].peFlags = 0;
    }
}

// Colours in the table of an information header; at most 256.
int ColourCount(const BITMAPINFOHEADER& header) {
    // Above 8 bits per pixel a bitmap carries no colour table.
    if (header.biBitCount > 8) return 0;
    // biClrUsed 0 means a full table (4 bits gives 16 entries); the cap keeps a large count within
    // the 256 entries.
    DWORD count = header.biClrUsed ? header.biClrUsed : (1u << header.biBitCount);
    return (int)std::min<DWORD>(count, 256);
}

// The colour table of a bitmap resource (bytes start with the information header).
void PaletteFromResource(HGLOBAL data, DWORD size, PALETTEENTRY* entries) {
    const BYTE* bytes = (const BYTE*)LockResource(data);
    if (!bytes) {
        OutputDebugStringA("lock resource failed\n");
        return;
    }
    BITMAPINFOHEADER header;
    // The header must fit and its own biSize must lie inside the resource, or the ramp stays as it
    // is.
    if (size < sizeof header) return;
    std::memcpy(&header, bytes, sizeof header);
    if (header.biSize < sizeof header || header.biSize > size) return;
    // Also bounded by the bytes after the header: 1064 bytes with a 40-byte header hold at most
    // 256 RGBQUADs.
    int count = std::min<DWORD>(ColourCount(header), (size - header.biSize) / sizeof(RGBQUAD));
    const BYTE* table = bytes + header.biSize;
    for (int i = 0; i < count; i++) {
        // RGBQUAD stores blue, green, red, reserved; the reserved byte is dropped here.
        entries[i].peRed = table[4 * i + 2];
        entries[i].peGreen = table[4 * i + 1];
        entries[i].peBlue = table[4 * i];
        entries[i].peFlags = 0;
    }
}

// The colour table of a bitmap file, when it can be opened.
void PaletteFromFile(const char* name, PALETTEENTRY* entries) {
    HFILE file = _lopen(name, OF_READ);
    if (file == HFILE_ERROR) return;
    // The 14-byte file header is read only to step past it.
    BYTE fileHeader[14];
    BITMAPINFOHEADER header = {};
    BYTE table[256 * 4];
    UINT got = 0;
    if (_lread(file, fileHeader, sizeof fileHeader) == sizeof fileHeader &&
        _lread(file, &header, sizeof header) == sizeof header)
        got = _lread(file, table, sizeof table);
    _lclose(file);
    // Only a plain 40-byte information header is accepted, so the table is known to follow it
    // directly.
    if (got == (UINT)HFILE_ERROR || header.biSize != sizeof header) return;
    // got / 4 bounds the entries by the bytes read: 40 bytes give at most 10.
    int count = std::min<UINT>(ColourCount(header), got / 4);
    for (int i = 0; i < count; i++) {
        // Stored blue, green, red, reserved; the reserved byte becomes the flags.
        entries[i].peRed = table[4 * i + 2];
        entries[i].peGreen = table[4 * i + 1];
        entries[i].peBlue = table[4 * i];
        entries[i].peFlags = table[4 * i + 3];
    }
}

}  // namespace

LPDIRECTDRAWSURFACE DDCreateOffscreen(LPDIRECTDRAW dd, int width, int height) {
    if (!dd) return nullptr;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // No pixel format is given, so the surface takes the format of the display.
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = (DWORD)width;
    desc.dwHeight = (DWORD)height;
    LPDIRECTDRAWSURFACE surface = nullptr;
    if (FAILED(dd->CreateSurface(&desc, &surface, nullptr))) return nullptr;
    return surface;
}

LPDIRECTDRAWSURFACE DDSurfaceFromBitmap(LPDIRECTDRAW dd, const char* name, int loadWidth, int loadHeight,
                                        int* width, int* height) {
    // A 0 x 0 surface size makes the surface the loaded size.
    return SurfaceFromImage(dd, name, loadWidth, loadHeight, 0, 0, width, height);
}

LPDIRECTDRAWSURFACE DDSurfaceFromBitmapSized(LPDIRECTDRAW dd, const char* name, int width, int height) {
    // Loaded at width x height into a surface of the same size, so the stretch is 1:1; the size
    // outputs are not wanted.
    return SurfaceFromImage(dd, name, width, height, width, height, nullptr, nullptr);
}

HRESULT DDBitmapIntoSurface(LPDIRECTDRAWSURFACE surface, HBITMAP bitmap, int x, int y, int width, int height) {
    if (!bitmap || !surface) return E_FAIL;
    // Restored first so that a lost surface can take the picture again.
    surface->Restore();
    HDC image = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = nullptr;
    // Without a memory DC nothing is drawn, yet the GetDC result is still returned.
    if (image)
        previous = SelectObject(image, bitmap);
    else
        OutputDebugStringA("createcompatible dc failed\n");
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    if (width == 0) width = info.bmWidth;
    if (height == 0) height = info.bmHeight;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_HEIGHT | DDSD_WIDTH;
    // The surface's size: the whole of it is the stretch target.
    surface->GetSurfaceDesc(&desc);
    HDC dc = nullptr;
    HRESULT result = surface->GetDC(&dc);
    if (SUCCEEDED(result)) {
        // A 32 x 32 source on a 64 x 64 surface doubles each pixel.
        if (image) StretchBlt(dc, 0, 0, (int)desc.dwWidth, (int)desc.dwHeight, image, x, y, width, height, SRCCOPY);
        surface->ReleaseDC(dc);
    }
    if (image) {
        // The previous bitmap is selected back before the DC is deleted, so the caller's bitmap is
        // not left selected in it.
        SelectObject(image, previous);
        DeleteDC(image);
    }
    return result;
}

HRESULT DDBitmapReload(LPDIRECTDRAWSURFACE surface, const char* name) {
    // Loaded at its own size; the stretch then fits it to the surface.
    HBITMAP bitmap = LoadBitmapByName(name, 0, 0);
    if (!bitmap) {
        OutputDebugStringA("handle is null\n");
        return E_FAIL;
    }
    HRESULT result = DDBitmapIntoSurface(surface, bitmap, 0, 0, 0, 0);
    if (FAILED(result)) OutputDebugStringA("ddcopybitmap failed\n");
    DeleteObject(bitmap);
    return result;
}

DWORD DDColourOfSurface(LPDIRECTDRAWSURFACE surface, COLORREF colour) {
    if (!surface) return CLR_INVALID;
    COLORREF saved = CLR_INVALID;
    HDC dc = nullptr;
    // CLR_INVALID skips the write, so the value already at (0, 0) is read.
    if (colour != CLR_INVALID && SUCCEEDED(surface->GetDC(&dc))) {
        saved = GetPixel(dc, 0, 0);
        SetPixel(dc, 0, 0, colour);
        surface->ReleaseDC(dc);
    }
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    HRESULT locked;
    // Spins until the surface is no longer busy drawing.
    while ((locked = surface->Lock(nullptr, &desc, 0, nullptr)) == DDERR_WASSTILLDRAWING) {
    }
    DWORD value = CLR_INVALID;
    if (SUCCEEDED(locked)) {
        // Only the first pixel's bytes are read: a 1 x 1 surface holds no 32-bit word.
        DWORD bits = desc.ddpfPixelFormat.dwRGBBitCount;
        DWORD word = 0;
        // (bits + 7) / 8 bytes of one pixel: 16 bits reads 2, 24 bits reads 3.
        std::memcpy(&word, desc.lpSurface, std::min<DWORD>(sizeof word, (bits + 7) / 8));
        // Bits above the pixel depth are masked off, 16 bits keeping the low 16; 32 bits skips the
        // mask because 1u << 32 would be undefined.
        value = bits >= 32 ? word : word & ((1u << bits) - 1);
        surface->Unlock(nullptr);
    }
    // Put back only when a pixel was written and the old one was read.
    if (colour != CLR_INVALID && saved != CLR_INVALID && SUCCEEDED(surface->GetDC(&dc))) {
        SetPixel(dc, 0, 0, saved);
        surface->ReleaseDC(dc);
    }
    return value;
}

LPDIRECTDRAWPALETTE DDLoadPalette(LPDIRECTDRAW dd, const char* name) {
    PALETTEENTRY entries[256];
    // The ramp comes first so that entries beyond the bitmap's table stay filled.
    FillRamp(entries);
    if (name) {
        HMODULE module = GetModuleHandleA(nullptr);
        // A bitmap resource of the program wins; only a name that is not one is read as a file.
        HRSRC resource = FindResourceA(module, name, RT_BITMAP);
        if (resource)
            PaletteFromResource(LoadResource(module, resource), SizeofResource(module, resource), entries);
        else
            PaletteFromFile(name, entries);
    }
    LPDIRECTDRAWPALETTE palette = nullptr;
    // DDPCAPS_ALLOW256 lets entries 0 and 255 be set as well.
    if (!dd || FAILED(dd->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette, nullptr)))
        return nullptr;
    return palette;
}
