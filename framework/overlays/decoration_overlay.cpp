/*
 * Keeps a table of decorations and draws them with GDI on a DirectDraw surface's device context.
 * The constructor creates three one-pixel solid pens, which the destructor deletes. PRIDAJ appends
 * entries and RESET overwrites them. ZOBRAZ draws each 'H' entry, offset by x and y, as a style-1
 * line.
 */
#include "overlays/decoration_overlay.h"

tf_CFoliaDekor::tf_CFoliaDekor() {
    white_pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    grey_pen = CreatePen(PS_SOLID, 1, RGB(160, 160, 160));
    dark_pen = CreatePen(PS_SOLID, 1, RGB(80, 80, 80));
}

tf_CFoliaDekor::~tf_CFoliaDekor() {
    DeleteObject(white_pen);
    DeleteObject(grey_pen);
    DeleteObject(dark_pen);
}

// Width and height of a decoration given by one size; false for an unknown kind.
static bool Rozmery(char kind, int size, int* w, int* h) {
    switch (kind) {
    case 'H': *w = size; *h = 0; return true;
    case 'R': *w = size; *h = size; return true;
    case 'V': *w = 0; *h = size; return true;
    default: return false;
    }
}

void tf_CFoliaDekor::PRIDAJ(char kind, int ex, int ey, int w, int h) {
    tf_TFOLIA_DEKOR* e = DALSI();
    // When DALSI gives no slot, nothing is added; count grows only after the entry is written.
    if (!e) return;
    *e = tf_TFOLIA_DEKOR{kind, ex, ey, w, h};
    count++;
}

void tf_CFoliaDekor::PRIDAJ(char kind, int ex, int ey, int size) {
    int w, h;
    if (Rozmery(kind, size, &w, &h)) PRIDAJ(kind, ex, ey, w, h);
}

void tf_CFoliaDekor::RESET(int index, char kind, int ex, int ey, int w, int h) {
    // Only existing entries can be overwritten.
    if (index < 0 || index >= count) return;
    entries[index] = tf_TFOLIA_DEKOR{kind, ex, ey, w, h};
}

void tf_CFoliaDekor::RESET(int index, char kind, int ex, int ey, int size) {
    int w, h;
    // An unknown kind leaves the entry as it was.
    if (Rozmery(kind, size, &w, &h)) RESET(index, kind, ex, ey, w, h);
}

static void Ciara(HDC dc, HPEN pen, int x1, int x2, int y) {
    SelectObject(dc, pen);
    MoveToEx(dc, x1, y, nullptr);
    // LineTo leaves the end point x2 undrawn.
    LineTo(dc, x2, y);
}

void tf_CFoliaDekor::FD_H_ciara(HDC dc, int x1, int x2, int y_line, int style) {
    if (style == 0) {
        Ciara(dc, dark_pen, x1, x2, y_line);
        Ciara(dc, grey_pen, x1, x2, y_line - 1);
        Ciara(dc, grey_pen, x1, x2, y_line + 1);
    } else if (style == 1) {
        Ciara(dc, grey_pen, x1, x2, y_line);
        Ciara(dc, white_pen, x1, x2, y_line + 1);
    }
}

void tf_CFoliaDekor::ZOBRAZ(IDirectDrawSurface* target) {
    HDC dc;
    // Each successful GetDC is matched by the ReleaseDC below.
    if (count == 0 || !target || FAILED(target->GetDC(&dc))) return;
    for (int i = 0; i < count; i++) {
        const tf_TFOLIA_DEKOR& d = entries[i];
        // Only the width is used; 'R' and 'V' entries are stored but never drawn.
        if (d.kind == 'H') FD_H_ciara(dc, x + d.x, x + d.x + d.width, y + d.y, 1);
    }
    target->ReleaseDC(dc);
}
