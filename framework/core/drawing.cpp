/*
 * Draws with GDI into contexts the caller supplies. tf_glob_GDI builds its pens and brushes on the
 * first call, and the level frames, fills and outlines take their tools from it. Frames are built
 * from two-segment paths, and text goes through TextColourScope. Text measuring borrows the
 * context of the primary surface from the framework globals, so it needs tf_SET_CONTEXT before it
 * can give a real result.
 */
#include "core/drawing.h"

#include <algorithm>
#include <cstring>
#include "core/globals.h"

const tf_TGLOB_GDI& tf_glob_GDI() {
    static tf_TGLOB_GDI tools;
    static bool created = false;
    if (!created) {
        tools.shadowPen = CreatePen(PS_SOLID, 1, 0x505050);
        tools.framePen = CreatePen(PS_SOLID, 1, 0xE8A200);
        tools.faceBrush = CreateSolidBrush(0xD8D8D8);
        // COLORREF keeps red in its low byte and blue in its high byte, so 0xFF3C3C is the blue
        // brush and 0x3C3CFF the red one.
        tools.blueBrush = CreateSolidBrush(0xFF3C3C);
        tools.redBrush = CreateSolidBrush(0x3C3CFF);
        tools.yellowBrush = CreateSolidBrush(0x3CFFFF);
        created = true;
    }
    return tools;
}

namespace {

// Text helpers put back the caller's text colour and nothing else.
class TextColourScope {
public:
    // The transparent background mode set here stays after the scope ends.
    TextColourScope(HDC dc, COLORREF colour) : dc_(dc), saved_(GetTextColor(dc)) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colour);
    }
    ~TextColourScope() { SetTextColor(dc_, saved_); }

private:
    HDC dc_;
    COLORREF saved_;
};

void TextInFont(HDC dc, int x, int y, COLORREF colour, HGDIOBJ font, const char* text) {
    if (!dc || !text)
        return;
    TextColourScope scope(dc, colour);
    if (font)
        SelectObject(dc, font);
    TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

// One two-segment path; LineTo leaves out each segment's end point.
void Path(HDC dc, HGDIOBJ pen, int x0, int y0, int x1, int y1, int x2, int y2) {
    SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    LineTo(dc, x2, y2);
}

}  // namespace

void tf_glob_Text(HDC dc, int x, int y, COLORREF colour, const char* text) {
    TextInFont(dc, x, y, colour, GetStockObject(SYSTEM_FONT), text);
}

void tf_glob_Text_font(HDC dc, int x, int y, COLORREF colour, HFONT font, const char* text) {
    TextInFont(dc, x, y, colour, font, text);
}

void tf_glob_Text_draw_font(HDC dc, RECT* rect, UINT flags, COLORREF colour, HFONT font, const char* text) {
    if (!dc || !rect || !text)
        return;
    TextColourScope scope(dc, colour);
    if (font)
        SelectObject(dc, font);
    DrawTextA(dc, text, -1, rect, flags);
}

HRESULT tf_glob_Text_srf(LPDIRECTDRAWSURFACE surface, int x, int y, COLORREF colour, const char* text) {
    if (!surface)
        return E_FAIL;
    HDC dc = nullptr;
    HRESULT hr = surface->GetDC(&dc);
    if (FAILED(hr))
        return hr;
    tf_glob_Text(dc, x, y, colour, text);
    surface->ReleaseDC(dc);
    return hr;
}

void tf_glob_Level_efekt(HDC dc, const RECT* rect, int mode) {
    tf_glob_Level_efekt_pero(dc, rect, mode, tf_glob_GDI().shadowPen);
}

void tf_glob_Level_efekt_pero(HDC dc, const RECT* rect, int mode, HPEN shadow) {
    if (!dc || !rect)
        return;
    // RECT leaves out right and bottom, so the frame lines lie on R - 1 and B - 1, inside the area
    // FillRect covers.
    const LONG L = rect->left, T = rect->top, R = rect->right, B = rect->bottom;
    HGDIOBJ white = GetStockObject(WHITE_PEN);
    HGDIOBJ black = GetStockObject(BLACK_PEN);
    // Raised: light left and top edges, dark right and bottom edges, with the shadow line one
    // pixel inside the dark one.
    if (mode == 1) {
        Path(dc, white, L, B - 1, L, T, R - 1, T);
        // Ends at L - 1 so that, with LineTo leaving out its end point, the bottom line still
        // reaches column L.
        Path(dc, black, R - 1, T, R - 1, B - 1, L - 1, B - 1);
        Path(dc, shadow, R - 2, T + 1, R - 2, B - 2, L, B - 2);
    } else if (mode == 2) {
        Path(dc, shadow, L, B - 1, L, T, R - 1, T);
        Path(dc, white, R - 1, T, R - 1, B - 1, L, B - 1);
        Path(dc, black, L + 1, B - 2, L + 1, T + 1, R - 1, T + 1);
    }
}

void tf_glob_Level_efekt2_fill(HDC dc, const RECT* rect, int mode) {
    if (!dc || !rect)
        return;
    // The fill comes first so that the frame lines are drawn on top of the face.
    FillRect(dc, rect, tf_glob_GDI().faceBrush);
    tf_glob_Level_efekt(dc, rect, mode);
}

void tf_glob_Ramik(HDC dc, const RECT* rect, int mode) {
    if (!dc || !rect)
        return;
    // The null brush leaves the inside unpainted, so Rectangle draws only the outline.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    if (mode == 0)
        SelectObject(dc, GetStockObject(WHITE_PEN));
    else if (mode == 1)
        SelectObject(dc, tf_glob_GDI().framePen);
    Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
}

bool tf_glob_test_v_rect(int left, int top, int right, int bottom, int x, int y) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

void tf_glob_Orez_Rect2Screen(RECT* rect) {
    // Example: right 900 becomes 801 and left -5 becomes 1; a rectangle already inside is
    // unchanged.
    rect->right = std::min<LONG>(rect->right, tf_SCREEN_W + 1);
    rect->bottom = std::min<LONG>(rect->bottom, tf_SCREEN_H + 1);
    rect->left = std::max<LONG>(rect->left, 1);
    rect->top = std::max<LONG>(rect->top, 1);
}

bool tf_glob_OREZ_Rect2LPHD(int boxLeft, int boxRight, int boxTop, int boxBottom, int* x, int* y, RECT* src) {
    int w = src->right - src->left;
    int h = src->bottom - src->top;
    // Touching an edge counts as overlapping, because these tests use strict comparisons.
    if (*x + w < boxLeft || *x > boxRight || *y + h < boxTop || *y > boxBottom)
        return false;
    // Example: box 0 .. 100 and src 50 wide placed at x = -10: x becomes 0, src.left grows by 10
    // and w drops to 40, so the right edge is left alone. Placed at x = 80 instead, 130 exceeds
    // 100 and src.right shrinks by 30.
    if (*x < boxLeft) {
        int d = boxLeft - *x;
        *x = boxLeft;
        src->left += d;
        w -= d;
    }
    if (*x + w > boxRight)
        src->right += boxRight - (*x + w);
    if (*y < boxTop) {
        int d = boxTop - *y;
        *y = boxTop;
        src->top += d;
        h -= d;
    }
    if (*y + h > boxBottom)
        src->bottom += boxBottom - (*y + h);
    return true;
}

void tf_glob_ZISTI_ROZMER_TEXTU(const char* text, HFONT font, int* width, int* height) {
    int w = 100, h = 20;
    HDC dc = nullptr;
    if (tf_lpDDSPrimary && SUCCEEDED(tf_lpDDSPrimary->GetDC(&dc))) {
        if (font)
            SelectObject(dc, font);
        RECT r = {0, 0, 0, 0};
        // With DT_CALCRECT, DrawTextA only measures: it returns the height and widens r to fit the
        // text.
        h = DrawTextA(dc, text ? text : "", -1, &r, DT_CALCRECT);
        w = r.right - r.left + 1;
        tf_lpDDSPrimary->ReleaseDC(dc);
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

HRESULT DDSURFACE_ZMAZ(LPDIRECTDRAWSURFACE surface, DWORD value) {
    if (!surface)
        return E_FAIL;
    DDBLTFX fx;
    // Zeroing leaves every field other than dwSize and dwFillColor empty, and DirectDraw reads
    // dwSize for the size of the structure.
    std::memset(&fx, 0, sizeof fx);
    fx.dwSize = sizeof fx;
    fx.dwFillColor = value;
    // A null destination rectangle fills the whole surface, and DDBLT_WAIT waits while the blitter
    // is busy.
    return surface->Blt(nullptr, nullptr, nullptr, DDBLT_WAIT | DDBLT_COLORFILL, &fx);
}
