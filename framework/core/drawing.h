// GDI helpers shared by every widget, dialog and menu: text, 3D level frames, plain frames,
// clipping, hit tests, text measuring and clearing a surface. They select tools into the
// caller's context and leave them selected; only the text colour is put back.
#pragma once
#include "core/platform/direct_draw.h"
#include "core/platform/gdi.h"

// Drawing tools of the library, created together on first use and kept for the process.
struct tf_TGLOB_GDI {
    HPEN shadowPen = nullptr;      // 0x505050, level frames
    HPEN framePen = nullptr;       // 0xE8A200, tf_glob_Ramik mode 1
    HBRUSH faceBrush = nullptr;    // 0xD8D8D8, tf_glob_Level_efekt2_fill
    HBRUSH blueBrush = nullptr;    // 0xFF3C3C, menu defaults
    HBRUSH redBrush = nullptr;     // 0x3C3CFF
    HBRUSH yellowBrush = nullptr;  // 0x3CFFFF
};
const tf_TGLOB_GDI& tf_glob_GDI();

// Text at (x, y) with a transparent background: the stock system font, or the given font.
void tf_glob_Text(HDC dc, int x, int y, COLORREF colour, const char* text);
void tf_glob_Text_font(HDC dc, int x, int y, COLORREF colour, HFONT font, const char* text);
// Text laid out in rect by DrawTextA with flags.
void tf_glob_Text_draw_font(HDC dc, RECT* rect, UINT flags, COLORREF colour, HFONT font, const char* text);
// Gets the surface's context, draws with tf_glob_Text, releases it; the GetDC result.
HRESULT tf_glob_Text_srf(LPDIRECTDRAWSURFACE surface, int x, int y, COLORREF colour, const char* text);

// 3D frame: mode 1 raised, 2 sunken, anything else nothing.
void tf_glob_Level_efekt(HDC dc, const RECT* rect, int mode);
// The same frame with the caller's pen for its dark line.
void tf_glob_Level_efekt_pero(HDC dc, const RECT* rect, int mode, HPEN shadow);
// Fills rect with the face brush, then tf_glob_Level_efekt.
void tf_glob_Level_efekt2_fill(HDC dc, const RECT* rect, int mode);
// Outline with the null brush: mode 0 white pen, 1 frame pen, other the pen selected.
void tf_glob_Ramik(HDC dc, const RECT* rect, int mode);

// left <= x <= right and top <= y <= bottom.
bool tf_glob_test_v_rect(int left, int top, int right, int bottom, int x, int y);
// Clamps rect to 1 .. screen width + 1, 1 .. screen height + 1.
void tf_glob_Orez_Rect2Screen(RECT* rect);
// Clips a copy of src placed at (*x, *y) to the box; false (nothing changed) when it
// falls wholly outside.
bool tf_glob_OREZ_Rect2LPHD(int boxLeft, int boxRight, int boxTop, int boxBottom, int* x, int* y, RECT* src);

// Width and height of text in font (null: the context's font) measured on the primary
// surface of the framework context; 100 x 20 when there is none.
void tf_glob_ZISTI_ROZMER_TEXTU(const char* text, HFONT font, int* width, int* height);

// Fills the whole surface with a raw pixel value; the Blt result.
HRESULT DDSURFACE_ZMAZ(LPDIRECTDRAWSURFACE surface, DWORD value);
