/*
 * Turns one key-down into an editor action on tf_KM: F12 or Escape toggles the editor, F1 steps to
 * the next mode that has a target, F11 writes the report, and the remaining keys depend on the
 * mode. In modes 1 and 2 every other key goes to the menu, which then marks its layout for
 * rebuilding; in the other modes Tab / F2 step through the items, F3 to F5 align or size, and
 * arrows move by one pixel. Ctrl or Shift turns each step to -1, and for arrows turns a
 * decoration's or a dialog child's move into a resize. Selections made with the mouse move
 * together through PosunVyber.
 */
#include "core/platform/window.h"
#include "menus/menu.h"
#include "overlays/decoration_overlay.h"
#include "tools/editor/editor_input.h"
#include "tools/editor/editor_items.h"
#include "tools/editor/layout_editor.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"

namespace {

// Function keys past F1 and the keypad arrows, by their virtual-key codes.
constexpr int KEY_F2 = 0x71, KEY_F3 = 0x72, KEY_F4 = 0x73, KEY_F5 = 0x74, KEY_F6 = 0x75, KEY_F7 = 0x76, KEY_F8 = 0x77;
constexpr int KEY_F11 = 0x7A, KEY_F12 = 0x7B;
constexpr int KEY_NUM2 = 0x62, KEY_NUM4 = 0x64, KEY_NUM6 = 0x66, KEY_NUM8 = 0x68;

// The one-pixel step of an arrow key (the keypad's too); false for any other key.
bool Smer(int key, int* dx, int* dy) {
    *dx = *dy = 0;
    switch (key) {
    case VK_LEFT: case KEY_NUM4: *dx = -1; return true;
    case VK_RIGHT: case KEY_NUM6: *dx = 1; return true;
    case VK_UP: case KEY_NUM8: *dy = -1; return true;
    case VK_DOWN: case KEY_NUM2: *dy = 1; return true;
    }
    return false;
}

void DalsiMod() {
    int mode = tf_KM.mode;
    do {
        // Wraps past 8 to mode 0, where the loop always stops, so it ends even with no target set;
        // from mode 3 with only a dialog set, 4 to 7 are skipped and 8 is chosen.
        if (++mode >= tf_KM_MOD_COUNT) mode = tf_KM_MOD_NIC;
    } while (mode != tf_KM_MOD_NIC && !KM_Ciel(mode));
    if (mode != tf_KM.mode) KM_ZrusVyber();
    tf_KM.mode = mode;
    tf_KM.selected = 0;
}

void DalsiPrvok(int step) {
    int count = KM_Pocet(tf_KM.mode);
    int next = tf_KM.selected + step;
    // Wraps both ways: with 5 items, +1 from 4 gives 0 and -1 from 0 gives 4; with no items it
    // stays 0.
    if (next >= count) next = 0;
    if (next < 0) next = count > 0 ? count - 1 : 0;
    tf_KM.selected = next;
}

void Posun(int mode, int index, int dx, int dy) {
    POINT p = KM_Pozicia(mode, index);
    KM_NastavPoziciu(mode, index, p.x + dx, p.y + dy);
}

void PosunVyber(int mode, int dx, int dy) {
    for (int i = 0; i < tf_KM.selection_count; i++) Posun(mode, tf_KM.selection[i], dx, dy);
}

// F3 / F4 in mode 3: every selected text to the first one's x (or y).
void ZarovnajVyber(bool by_x) {
    if (!tf_KM.multiselect || tf_KM.selection_count < 2) return;
    POINT first = KM_Pozicia(tf_KM_MOD_FT, tf_KM.selection[0]);
    for (int i = 1; i < tf_KM.selection_count; i++) {
        POINT p = KM_Pozicia(tf_KM_MOD_FT, tf_KM.selection[i]);
        KM_NastavPoziciu(tf_KM_MOD_FT, tf_KM.selection[i], by_x ? first.x : p.x, by_x ? p.y : first.y);
    }
}

// F5 in mode 3: the selected texts one spacing apart, the spacing one pixel wider per press.
void RozostupVyberu() {
    if (!tf_KM.multiselect || tf_KM.selection_count < 3) return;
    const int* s = tf_KM.selection;
    // The first gap plus one: texts at y 10 and 30 give d = 21, so the second moves to 31 and the
    // third to 52, since each reads its predecessor's already moved y. Selection order is index
    // order, not screen order.
    int d = KM_Pozicia(tf_KM_MOD_FT, s[1]).y - KM_Pozicia(tf_KM_MOD_FT, s[0]).y + 1;
    for (int i = 1; i < tf_KM.selection_count; i++) {
        POINT p = KM_Pozicia(tf_KM_MOD_FT, s[i]);
        KM_NastavPoziciu(tf_KM_MOD_FT, s[i], p.x, KM_Pozicia(tf_KM_MOD_FT, s[i - 1]).y + d);
    }
}

void SipkaFolia(int mode, int dx, int dy, bool modified) {
    if (mode == tf_KM_MOD_FD && modified) {
        // Also covers a missing decoration overlay: KM_Pocet is 0 then, so any selected index
        // returns here.
        if (tf_KM.selected >= KM_Pocet(mode)) return;
        tf_TFOLIA_DEKOR& e = tf_KM.targets.decorations->entries[tf_KM.selected];
        e.width += dx;
        e.height += dy;
        return;
    }
    // Texts move together in every direction; the other overlays only with Up.
    bool all = tf_KM.multiselect && (mode == tf_KM_MOD_FT || dy < 0);
    if (all)
        PosunVyber(mode, dx, dy);
    else
        Posun(mode, tf_KM.selected, dx, dy);
}

// Shift+arrow in mode 8: the selected child's own size, or the dialog's.
void ZmenRozmer(int dx, int dy) {
    // Null for an index out of range or with no dialog, so nothing is resized then.
    tf_CPol* child = KM_Dieta(tf_KM.selected);
    if (!child) return;
    if (child->class_id == tf_ID_CDEDB) {
        auto* box = static_cast<tf_CDEDB*>(child);
        box->width += dx;
        box->height += dy;
    } else if (child->class_id == tf_ID_CTlac) {
        auto* button = static_cast<tf_CTlac*>(child);
        button->default_w += dx;
        button->default_h += dy;
    } else {
        // Any other kind of child resizes the dialog itself.
        tf_KM.targets.dialog->width += dx;
        tf_KM.targets.dialog->height += dy;
    }
}

void SipkaDialog(int dx, int dy, bool shift) {
    if (tf_KM.multiselect)
        PosunVyber(tf_KM_MOD_DLG, dx, dy);
    else if (shift)
        ZmenRozmer(dx, dy);
    else
        Posun(tf_KM_MOD_DLG, tf_KM.selected, dx, dy);
}

// F2 to F8 on the menu of mode 1 or 2: placement codes, paddings and item sizes.
void KlavesMenu(tf_CDUI* menu, int key, int step) {
    switch (key) {
    // Here Tab and F2 cycle the text placement instead of the selected item, because KM_Klaves
    // tries the menu branch first.
    case VK_TAB: case KEY_F2: menu->SetTextMode_NEXT(); break;
    case KEY_F3: menu->SetIconMode_NEXT(); break;
    case KEY_F5: menu->TextPadding += step; break;
    case KEY_F6: menu->IconPadding += step; break;
    case KEY_F7: menu->a += step; menu->b += step; break;
    case KEY_F8: menu->c += step; break;
    // Other keys, arrows too, change nothing and leave the layout unmarked.
    default: return;
    }
    KM_MenuZmenene(tf_KM.mode);
}

}  // namespace

void KM_Klaves(int key, bool ctrl, bool shift) {
    const bool modified = ctrl || shift;
    // Ctrl or Shift turns the +1 of Tab and F2 to F8 into -1, e.g. F5 with Shift narrows a menu's
    // text padding by one.
    const int step = modified ? -1 : 1;
    const int mode = tf_KM.mode;
    tf_CDDialog* dialog = tf_KM.targets.dialog;
    int dx, dy;
    if (key == VK_ESCAPE || key == KEY_F12) {
        tf_KM.on = !tf_KM.on;
    } else if (key == VK_F1) {
        if (tf_KM.on) DalsiMod();
    } else if (key == KEY_F11) {
        tf_KM_SAVE();
    } else if (tf_CDUI* menu = KM_Menu(mode)) {
        KlavesMenu(menu, key, step);
    } else if (key == VK_TAB || key == KEY_F2) {
        if (tf_KM.on && KM_SPrvkami(mode)) DalsiPrvok(step);
    } else if (key == KEY_F3) {
        if (mode == tf_KM_MOD_FT) ZarovnajVyber(true);
        if (mode == tf_KM_MOD_DLG && dialog) dialog->width += step;
    } else if (key == KEY_F4) {
        if (mode == tf_KM_MOD_FT) ZarovnajVyber(false);
        if (mode == tf_KM_MOD_DLG && dialog) dialog->height += step;
    } else if (key == KEY_F5) {
        if (mode == tf_KM_MOD_FT) RozostupVyberu();
    } else if (Smer(key, &dx, &dy)) {
        if (mode >= tf_KM_MOD_FT && mode <= tf_KM_MOD_FD) SipkaFolia(mode, dx, dy, modified);
        // In a dialog only Shift selects resizing, whereas for a decoration Ctrl does as well.
        if (mode == tf_KM_MOD_DLG && dialog) SipkaDialog(dx, dy, shift);
    }
}
