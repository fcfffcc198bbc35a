/*
 * Keeps each element's absolute position in step with its parent dialog. It also runs the mouse
 * protocol shared by frames, dialogs and draggable elements (outside, over and held), keeping the
 * grab offset in two static fields while an element is dragged.
 */
#include "widgets/element.h"
#include "core/drawing.h"
#include "core/globals.h"
#include "core/platform/utf8.h"
#include "widgets/dialog.h"

int tf_CPol::grab_dx = 0;
int tf_CPol::grab_dy = 0;

tf_CPol::tf_CPol() {}

tf_CPol::tf_CPol(tf_CDDialog* parent_dialog, int rx, int ry) {
    parent = parent_dialog;
    rel_x = rx;
    rel_y = ry;
    if (parent_dialog) parent_dialog->PRIDAJ(this);
    tf_CPol::Rodic_reset();
}

tf_CPol::~tf_CPol() {}

void tf_CPol::CHOD_NA(int nx, int ny) {
    x = nx;
    y = ny;
}

void tf_CPol::Rodic_reset() {
    if (!parent) return;
    // With rel (51, 69) and the parent at (250, 200), the element lands at (301, 269).
    x = rel_x + parent->x;
    y = rel_y + parent->y;
}

void tf_CPol::ZOBRAZ() { ZOBRAZ(tf_lpDDSBack); }

void tf_CPol::ZOBRAZ(IDirectDrawSurface*) {}

bool tf_CPol::INFORMUJ_SA(int, int, int) { return false; }

void tf_CPol::NASTAV_MENO(const char* text) { Utf8CopyBounded(name, sizeof name, text); }

bool tf_CPol::MYS_PROTOKOL(int px, int py, int event, int w, int h, bool may_hold, bool may_move, bool* moved) {
    if (moved) *moved = false;
    // A held element keeps taking events outside its box, so a drag goes on when the pointer
    // outruns it.
    if (!tf_glob_test_v_rect(x, y, x + w, y + h, px, py) && mouse_state != tf_MYS_DRZANY) {
        mouse_state = tf_MYS_VONKU;
        return false;
    }
    if (event == tf_MYS_POHYB && mouse_state == tf_MYS_VONKU) {
        mouse_state = tf_MYS_NAD;
    } else if (event == tf_MYS_STLAC && mouse_state != tf_MYS_DRZANY) {
        // The press itself says where the pointer is: an element refreshed to normal, or shown
        // under a pointer that has not moved since, takes it all the same.
        mouse_state = tf_MYS_NAD;
        if (may_hold) {
            mouse_state = tf_MYS_DRZANY;
            // Pressing at (120, 15) on an element at (100, 10) stores (20, 5); a move to (200, 50)
            // then puts it at (180, 45).
            grab_dx = px - x;
            grab_dy = py - y;
        }
    } else if (event == tf_MYS_PUST && mouse_state == tf_MYS_DRZANY) {
        mouse_state = tf_MYS_NAD;
    } else if (event == tf_MYS_POHYB && mouse_state == tf_MYS_DRZANY && may_move) {
        x = px - grab_dx;
        y = py - grab_dy;
        if (moved) *moved = true;
    }
    return true;
}
