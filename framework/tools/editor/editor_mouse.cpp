/*
 * Turns mouse presses and moves into picking, dragging and rectangle selection in modes with
 * items. A left press picks the item nearest the pointer and keeps the pointer's offset from it,
 * which each later move preserves while dragging; a right press starts a selection rectangle that
 * each move stretches and refills. The button-up messages only clear left_held and right_held,
 * which the move handler reads.
 */
#include "tools/editor/editor_input.h"
#include "tools/editor/editor_items.h"
#include "tools/editor/layout_editor.h"
#include "widgets/dialog.h"

// The mode-8 dialog or the mode-7 frame being dragged by itself: the editor keeps out of it.
static bool CielDrzany() {
    const tf_TKM_CIELE& t = tf_KM.targets;
    return (t.dialog && t.dialog->JE_DRZANY()) || (t.frame && t.frame->JE_DRZANY());
}

void KM_LavyDole(int px, int py) {
    tf_KM.left_held = true;
    int mode = tf_KM.mode;
    if (!KM_SPrvkami(mode)) return;
    KM_ZrusVyber();
    if (mode == tf_KM_MOD_DLG && tf_KM.targets.dialog && tf_KM.targets.dialog->JE_DRZANY()) return;
    int nearest = KM_Najblizsi(mode, px, py);
    if (nearest < 0) return;
    tf_KM.selected = nearest;
    POINT p = KM_Pozicia(mode, nearest);
    // Offsets from the stored position, so px - grab_x in KM_Pohyb is a stored position again:
    // pressed at 120 on an item stored at 20 gives 100, and moving to 130 stores 30.
    tf_KM.grab_x = px - p.x;
    tf_KM.grab_y = py - p.y;
}

void KM_PravyDole(int px, int py) {
    tf_KM.right_held = true;
    if (!KM_SPrvkami(tf_KM.mode)) return;
    // Starts 5 pixels up and left of the pointer; the first move replaces right and bottom.
    tf_KM.rect = RECT{px - 5, py - 5, px, py};
    tf_KM.selection_count = 0;
    tf_KM.multiselect = true;
}

// Every item whose screen position lies in the rectangle as dragged, in index order.
static void NaplnVyber(int mode) {
    const RECT& r = tf_KM.rect;
    tf_KM.selection_count = 0;
    // Stops at tf_KM_VYBER_MAX, so matches after the fiftieth are left out.
    for (int i = 0; i < KM_Pocet(mode) && tf_KM.selection_count < tf_KM_VYBER_MAX; i++) {
        POINT p = KM_NaObrazovke(mode, i);
        if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom)
            tf_KM.selection[tf_KM.selection_count++] = i;
    }
}

void KM_Pohyb(int px, int py) {
    int mode = tf_KM.mode;
    if (!KM_SPrvkami(mode) || CielDrzany()) return;
    if (tf_KM.right_held && tf_KM.multiselect) {
        tf_KM.rect.right = px;
        tf_KM.rect.bottom = py;
        NaplnVyber(mode);
    } else if (tf_KM.left_held) {
        KM_NastavPoziciu(mode, tf_KM.selected, px - tf_KM.grab_x, py - tf_KM.grab_y);
    }
}
