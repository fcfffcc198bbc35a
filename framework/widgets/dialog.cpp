/*
 * Holds a list of unowned children and draws them in insertion order after its frame. It hands
 * mouse events, clicks and keys to the children from the last added backward, so the child drawn
 * on top answers first. The frame is a separate object whose box is copied from the dialog before
 * each draw. When no child takes a mouse event, the dialog runs the shared mouse protocol itself,
 * held only through its title bar, and re-anchors every child after a drag.
 */
#include "widgets/dialog.h"
#include "core/drawing.h"
#include "core/globals.h"
#include "widgets/button.h"
#include "widgets/edit_box.h"

tf_CDDialog::tf_CDDialog() {
    class_id = tf_ID_CDDialog;
    NASTAV_MENO("noname_dlg");
    // 150 and 100 are half the default 300 by 200 size, so a default dialog sits centred on that
    // point; a later size change does not move it.
    x = tf_SCREEN_W2 - 150;
    y = tf_SCREEN_H2 - 100;
}

tf_CDDialog::~tf_CDDialog() {}

tf_CPol* tf_CDDialog::DIETA(int index) { return static_cast<tf_CPol*>(children.items[index]); }

void tf_CDDialog::PRIDAJ(tf_CPol* child) {
    if (!child) return;
    for (int i = 0; i < children.count; i++)
        if (DIETA(i) == child) return;
    children.Add(child);
    child->parent = this;
}

void tf_CDDialog::ZOBRAZ(IDirectDrawSurface* target) {
    if (visible) ZOBRAZ(target, 0);
}

void tf_CDDialog::ZOBRAZ(IDirectDrawSurface* target, int mode) {
    if (!visible || !target) return;
    // For example, mode 2 redraws only the children over a frame drawn earlier.
    bool draw_frame = mode == 0 || mode == 1 || mode == 3;
    bool draw_children = mode == 0 || mode == 2 || mode == 3;
    if (draw_frame) {
        if (plain) {
            HBRUSH brush = CreateSolidBrush(0x006400);
            HDC dc;
            if (SUCCEEDED(target->GetDC(&dc))) {
                RECT r = {x, y, x + width, y + height};
                FillRect(dc, &r, brush);
                target->ReleaseDC(dc);
            }
            DeleteObject(brush);
        } else {
            // The frame does not follow the dialog on its own, so its box is set from the dialog
            // each time it is drawn.
            frame.x = x;
            frame.y = y;
            frame.width = width;
            frame.height = height;
            frame.ZOBRAZ(target);
        }
    }
    if (draw_children)
        for (int i = 0; i < children.count; i++) DIETA(i)->ZOBRAZ(target);
}

bool tf_CDDialog::INFORMUJ_SA(int px, int py, int event) {
    if (!visible) return false;
    if (!tf_glob_test_v_rect(x, y, x + width, y + height, px, py) && mouse_state != tf_MYS_DRZANY) {
        mouse_state = tf_MYS_VONKU;
        PUST_NAD(px, py, children.count);
        return false;
    }
    for (int i = children.count - 1; i >= 0; i--)
        if (DIETA(i)->INFORMUJ_SA(px, py, event)) {
            // The pointer is over the dialog as well; a member's press never holds it.
            if (mouse_state == tf_MYS_VONKU) mouse_state = tf_MYS_NAD;
            // Only children before i are refreshed; those after it have just heard this event and
            // declined it.
            PUST_NAD(px, py, i);
            return true;
        }
    bool moved;
    // With y = 100 and a 16-pixel title, a press on rows 100 to 116 holds the dialog, while one on
    // row 117 only marks it as under the pointer.
    bool in_title = py - y <= frame.title_height;
    MYS_PROTOKOL(px, py, event, width, height, in_title, true, &moved);
    // Rodic_reset puts each child at its relative offset from the dialog's new corner.
    if (moved)
        for (int i = 0; i < children.count; i++) DIETA(i)->Rodic_reset();
    return true;
}

void tf_CDDialog::PUST_NAD(int px, int py, int count) {
    for (int i = 0; i < count; i++)
        if (DIETA(i)->mouse_state == tf_MYS_NAD) DIETA(i)->INFORMUJ_SA(px, py, tf_MYS_POHYB);
}

bool tf_CDDialog::INFORMUJ_MA(int* out_id) {
    if (!visible) return false;
    for (int i = children.count - 1; i >= 0; i--) {
        tf_CPol* child = DIETA(i);
        // The cast relies on class_id naming the child's real class.
        if (child->class_id == tf_ID_CTlac) {
            auto* button = static_cast<tf_CTlac*>(child);
            if (button->visible && button->STLACENE()) {
                *out_id = button->id;
                return true;
            }
        } else if (child->class_id == tf_ID_CDDialog) {
            int inner = -1;
            if (static_cast<tf_CDDialog*>(child)->INFORMUJ_MA(&inner)) {
                *out_id = inner;
                return true;
            }
        }
    }
    return false;
}

bool tf_CDDialog::INFORMUJ_SA_KLAV(int key) {
    if (!visible) return false;
    for (int i = children.count - 1; i >= 0; i--) {
        tf_CPol* child = DIETA(i);
        // Keys go to every edit box in turn, with no focus; the last added box that uses the key
        // ends the search.
        if (child->class_id == tf_ID_CDEDB) {
            if (static_cast<tf_CDEDB*>(child)->INFORMUJ_SA_KLAV(key)) return true;
        } else if (child->class_id == tf_ID_CDDialog) {
            auto* inner = static_cast<tf_CDDialog*>(child);
            if (inner->visible && inner->INFORMUJ_SA_KLAV(key)) return true;
        }
    }
    return false;
}

void tf_CDDialog::CHOD_NA_CENTER(int cx, int cy) {
    x = cx - width / 2;
    y = cy - height / 2;
    frame.CHOD_NA_CENTER(cx, cy);
}
