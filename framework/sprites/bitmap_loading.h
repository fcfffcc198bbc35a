// Bringing a bitmap into a 16-bit surface, bringing it back after a loss, finding the
// surface's own pixel value of an RGB colour and building an 8-bit palette from a bitmap.
// A bitmap name is tried as a bitmap resource of the program first, then as a file.
#pragma once
#include "core/platform/direct_draw.h"
#include "core/platform/gdi.h"

// A new off-screen 16-bit surface of width x height, or null.
LPDIRECTDRAWSURFACE DDCreateOffscreen(LPDIRECTDRAW dd, int width, int height);
// A new off-screen surface holding the image, or null. loadWidth and loadHeight other than
// 0 scale the image while loading; *width and *height (either may be null) receive the
// size of the loaded image.
LPDIRECTDRAWSURFACE DDSurfaceFromBitmap(LPDIRECTDRAW dd, const char* name, int loadWidth, int loadHeight,
                                        int* width, int* height);
// A new off-screen surface of width x height holding the whole image scaled to it, or null.
LPDIRECTDRAWSURFACE DDSurfaceFromBitmapSized(LPDIRECTDRAW dd, const char* name, int width, int height);
// Stretches the source rectangle of bitmap (a width or height of 0 = the bitmap's own)
// onto the whole surface; E_FAIL without a bitmap or surface, else the surface GetDC result.
HRESULT DDBitmapIntoSurface(LPDIRECTDRAWSURFACE surface, HBITMAP bitmap, int x, int y, int width, int height);
// Loads the image by name again and stretches it onto the whole surface.
HRESULT DDBitmapReload(LPDIRECTDRAWSURFACE surface, const char* name);
// The surface's raw pixel value for colour (CLR_INVALID: the value already at (0, 0)),
// learnt by drawing it at (0, 0) and reading it back; pixel (0, 0) is put back afterwards.
// All bits set when the surface cannot be locked.
DWORD DDColourOfSurface(LPDIRECTDRAWSURFACE surface, COLORREF colour);
// A new 8-bit palette: a 3-3-2 ramp, its first entries replaced by the colour table of the
// named bitmap (resource first, then file) when it has 8 bits per pixel or fewer.
LPDIRECTDRAWPALETTE DDLoadPalette(LPDIRECTDRAW dd, const char* name);
