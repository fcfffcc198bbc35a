/*
 * Maps each editor mode onto its object in tf_KM.targets and gives the rest of the editor one
 * index-based view of the items it can move: overlay entries stored relative to the overlay's
 * origin, and dialog children stored at rel_x / rel_y. SFoliou picks the overlay for modes 3 to 6
 * and runs a generic lambda on it, so the count, position and origin readers need one body each
 * for all four overlay types. Platny bounds every index against KM_Pocet before an entry is
 * touched, so an index left over from an earlier target reads as (0, 0) and writes nothing. Screen
 * positions are origin plus stored position, except for dialog children, which carry their own x /
 * y.
 */
#include "tools/editor/editor_items.h"
#include "menus/record_menu.h"
#include "overlays/decoration_overlay.h"
#include "overlays/icon_overlay.h"
#include "overlays/phase_overlay.h"
#include "overlays/text_overlay.h"
#include "tools/editor/layout_editor.h"
#include "widgets/dialog.h"

namespace {

// Calls f with the mode's overlay; false when the mode has none.
template <typename F>
bool SFoliou(int mode, F&& f) {
    const tf_TKM_CIELE& t = tf_KM.targets;
    switch (mode) {
    // The comma operator drops whatever f returns, so the lambdas may return void; only whether
    // the overlay was there comes back.
    case tf_KM_MOD_FT: if (t.texts) return f(*t.texts), true; break;
    case tf_KM_MOD_FF: if (t.phases) return f(*t.phases), true; break;
    case tf_KM_MOD_FI: if (t.icons) return f(*t.icons), true; break;
    case tf_KM_MOD_FD: if (t.decorations) return f(*t.decorations), true; break;
    }
    return false;
}

bool Platny(int mode, int index) { return index >= 0 && index < KM_Pocet(mode); }

}  // namespace

bool KM_SPrvkami(int mode) {
    return (mode >= tf_KM_MOD_FT && mode <= tf_KM_MOD_FD) || mode == tf_KM_MOD_DLG;
}

void* KM_Ciel(int mode) {
    const tf_TKM_CIELE& t = tf_KM.targets;
    switch (mode) {
    case tf_KM_MOD_DUI: return t.menu;
    case tf_KM_MOD_DUIR: return t.record_menu;
    case tf_KM_MOD_FT: return t.texts;
    case tf_KM_MOD_FF: return t.phases;
    case tf_KM_MOD_FI: return t.icons;
    case tf_KM_MOD_FD: return t.decorations;
    case tf_KM_MOD_DE: return t.frame;
    case tf_KM_MOD_DLG: return t.dialog;
    }
    return nullptr;
}

int KM_Pocet(int mode) {
    if (mode == tf_KM_MOD_DLG) return tf_KM.targets.dialog ? tf_KM.targets.dialog->children.count : 0;
    int count = 0;
    SFoliou(mode, [&](auto& overlay) { count = overlay.count; });
    return count;
}

tf_CPol* KM_Dieta(int index) {
    if (!Platny(tf_KM_MOD_DLG, index)) return nullptr;
    return static_cast<tf_CPol*>(tf_KM.targets.dialog->children.items[index]);
}

POINT KM_Pozicia(int mode, int index) {
    POINT p = {0, 0};
    if (!Platny(mode, index)) return p;
    if (tf_CPol* child = mode == tf_KM_MOD_DLG ? KM_Dieta(index) : nullptr) return POINT{child->rel_x, child->rel_y};
    SFoliou(mode, [&](auto& overlay) { p = POINT{overlay.entries[index].x, overlay.entries[index].y}; });
    return p;
}

void KM_NastavPoziciu(int mode, int index, int x, int y) {
    if (!Platny(mode, index)) return;
    if (tf_CPol* child = mode == tf_KM_MOD_DLG ? KM_Dieta(index) : nullptr) {
        child->rel_x = x;
        child->rel_y = y;
        child->Rodic_reset();
        return;
    }
    SFoliou(mode, [&](auto& overlay) {
        overlay.entries[index].x = x;
        overlay.entries[index].y = y;
    });
}

POINT KM_Pociatok(int mode) {
    POINT p = {0, 0};
    if (mode == tf_KM_MOD_DLG && tf_KM.targets.dialog) return POINT{tf_KM.targets.dialog->x, tf_KM.targets.dialog->y};
    SFoliou(mode, [&](auto& overlay) { p = POINT{overlay.x, overlay.y}; });
    return p;
}

POINT KM_NaObrazovke(int mode, int index) {
    // KM_Dieta is null for a bad index, which then falls through to the dialog's corner plus the
    // (0, 0) that KM_Pozicia gives.
    if (tf_CPol* child = mode == tf_KM_MOD_DLG ? KM_Dieta(index) : nullptr) return POINT{child->x, child->y};
    POINT origin = KM_Pociatok(mode), p = KM_Pozicia(mode, index);
    return POINT{origin.x + p.x, origin.y + p.y};
}

int KM_Najblizsi(int mode, int px, int py) {
    int best = -1;
    long long best_d2 = 0;
    for (int i = 0; i < KM_Pocet(mode); i++) {
        POINT p = KM_NaObrazovke(mode, i);
        // Squared distances in long long need no square root to compare, and a gap of 50000 pixels
        // squares to 2.5e9, past int.
        long long dx = p.x - px, dy = p.y - py, d2 = dx * dx + dy * dy;
        if (best < 0 || d2 < best_d2) {  // strictly nearer: the lower index keeps a tie
            best = i;
            best_d2 = d2;
        }
    }
    return best;
}

tf_CDUI* KM_Menu(int mode) {
    if (mode == tf_KM_MOD_DUI) return tf_KM.targets.menu;
    if (mode == tf_KM_MOD_DUIR) return tf_KM.targets.record_menu;
    return nullptr;
}

void KM_MenuZmenene(int mode) {
    if (tf_CDUI* menu = KM_Menu(mode)) menu->GeometryDirty = true;
    // A record menu lays itself out again only when its rows are marked.
    if (mode == tf_KM_MOD_DUIR && tf_KM.targets.record_menu) tf_KM.targets.record_menu->RecordsDirty = true;
}
