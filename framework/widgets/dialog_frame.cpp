/*
 * Owns a set of GDI brushes and pens, created by Vytvor_Inic and deleted by UVOLNI_GDI on
 * re-initialisation and destruction. Drawing lays the chosen background effect under the body,
 * fills the title bar and writes the caption. It then strokes a closed outline plus light and
 * shadow edges around the box, and draws the optional picture over it all. Mouse input goes
 * through the shared protocol, holding the frame only in the title bar unless drag_by_title is
 * off.
 */
#include "widgets/dialog_frame.h"
#include "core/drawing.h"
#include "core/globals.h"
#include "core/platform/utf8.h"
#include "sprites/icon.h"
#include "widgets/background_effects.h"

tf_CDDialog_EFEKT::tf_CDDialog_EFEKT() {
    class_id = tf_ID_CDDialog_EFEKT;
    NASTAV_MENO("noname");
    Vytvor_Inic();
}

tf_CDDialog_EFEKT::tf_CDDialog_EFEKT(int nx, int ny, int w, int h, const char* text) : tf_CDDialog_EFEKT() {
    x = nx;
    y = ny;
    width = w;
    height = h;
    NASTAV_TITULOK(text);
}

tf_CDDialog_EFEKT::~tf_CDDialog_EFEKT() { UVOLNI_GDI(); }

// Deletes what Vytvor_Inic created. A fill brush the program put in its place is the
// program's (often shared by several dialogs) and stays.
void tf_CDDialog_EFEKT::UVOLNI_GDI() {
    HGDIOBJ own[] = {own_fill_brush, title_brush, white_pen,
                     light_pen, mid_pen, dark_pen};
    for (HGDIOBJ o : own)
        if (o) DeleteObject(o);
    // fill_brush is cleared only when it still points at the brush just deleted.
    if (fill_brush == own_fill_brush) fill_brush = nullptr;
    own_fill_brush = nullptr;
    title_brush = nullptr;
    white_pen = light_pen = mid_pen = dark_pen = nullptr;
}

void tf_CDDialog_EFEKT::Vytvor_Inic() {
    // On first use every handle is null and nothing is deleted; on a repeat the old set goes
    // first, so it is not lost.
    UVOLNI_GDI();
    x = 10;
    y = 10;
    mouse_state = tf_MYS_VONKU;
    width = 300;
    height = 200;
    title_height = 16;
    background_style = tf_EFEKT_SIET;
    visible = true;
    locked = false;
    drag_by_title = true;
    title[0] = 0;
    background_icon = nullptr;
    own_fill_brush = fill_brush = CreateSolidBrush(0xB4B4B4);
    // COLORREF stores 0x00BBGGRR, so this title brush has blue 200 with red and green 100.
    title_brush = CreateSolidBrush(0xC86464);
    white_pen = CreatePen(PS_SOLID, 1, 0xFFFFFF);
    light_pen = CreatePen(PS_SOLID, 1, 0xD7D7D7);
    mid_pen = CreatePen(PS_SOLID, 1, 0xA0A0A0);
    dark_pen = CreatePen(PS_SOLID, 1, 0x505050);
}

void tf_CDDialog_EFEKT::NASTAV_TITULOK(const char* text) { Utf8CopyBounded(title, sizeof title, text); }

void tf_CDDialog_EFEKT::Center() {
    // For example, a 300-wide frame on a 640-wide screen gets x = 170.
    x = (tf_SCREEN_W - width) / 2;
    y = (tf_SCREEN_H - height) / 2;
}

void tf_CDDialog_EFEKT::CHOD_NA_CENTER(int cx, int cy) {
    x = cx - width / 2;
    y = cy - height / 2;
}

// Segments from point to point; the last point itself is left out.
static void Ciara(HDC dc, HPEN pen, const POINT* p, int n) {
    SelectObject(dc, pen);
    Polyline(dc, p, n);
}

void tf_CDDialog_EFEKT::ZOBRAZ(IDirectDrawSurface* target) {
    if (!visible || !target) return;
    const int L = x, T = y, R = x + width, B = y + height, TH = title_height;
    // The net reaches past the body into the border: with L = 10, T = 10, a 300 by 200 box and a
    // 16-pixel title, it covers {9, 25, 313, 212}.
    if (background_style == tf_EFEKT_SIET)
        tf_CDUI_podklad_efekt_A_biela_siet(target, RECT{L - 1, T + TH - 1, R + 3, B + 2}, false);
    HDC dc;
    if (SUCCEEDED(target->GetDC(&dc))) {
        // FillRect excludes right and bottom, so the +1 makes the body include column R and row B,
        // as the mouse test does.
        RECT body = {L, T + TH, R + 1, B + 1};
        if (background_style == tf_EFEKT_SEDY && fill_brush) FillRect(dc, &body, fill_brush);
        if (background_style == tf_EFEKT_MLIECNY) tf_CDUI_podklad_efekt_B_mliecny(dc, body);
        // With a background picture the bar is left unfilled, and the picture drawn afterwards
        // covers the box.
        if (TH > 0 && !background_icon) {
            RECT bar = {L, T, R + 1, T + TH};
            FillRect(dc, &bar, title_brush);
        }
        if (title[0]) tf_glob_Text(dc, L + 10, T, 0xFFFFFF, title);
        const POINT outline[] = {{L - 1, T - 1}, {R + 1, T - 1}, {R + 1, B + 1}, {L - 1, B + 1}, {L - 1, T - 1}};
        const POINT outer_light[] = {{L - 3, B + 3}, {L - 3, T - 3}, {R + 3, T - 3}};
        const POINT inner_light[] = {{L - 2, B + 2}, {L - 2, T - 2}, {R + 2, T - 2}};
        const POINT inner_shadow[] = {{R + 2, T - 2}, {R + 2, B + 2}, {L - 3, B + 2}};
        const POINT outer_shadow[] = {{R + 3, T - 3}, {R + 3, B + 3}, {L - 4, B + 3}};
        Ciara(dc, light_pen, outline, 5);
        Ciara(dc, light_pen, outer_light, 3);
        Ciara(dc, white_pen, inner_light, 3);
        Ciara(dc, mid_pen, inner_shadow, 3);
        Ciara(dc, dark_pen, outer_shadow, 3);
        // The DC is released before the picture is drawn, since a DirectDraw surface stays locked
        // while its DC is held.
        target->ReleaseDC(dc);
    }
    if (background_icon) background_icon->ZOBRAZ_2(target, L, R + 1, T, B, L, T);
}

bool tf_CDDialog_EFEKT::INFORMUJ_SA(int px, int py, int event) {
    if (!visible || locked) return false;
    // With y = 10 and a 16-pixel title, a press on rows 10 to 26 holds the frame; lower down it
    // only hovers.
    bool may_hold = !drag_by_title || py - y <= title_height;
    return MYS_PROTOKOL(px, py, event, width, height, may_hold, true);
}

bool tf_CDDialog_EFEKT::Test_mys_v_rect(int px, int py) {
    return tf_glob_test_v_rect(x, y, x + width, y + height, px, py);
}
