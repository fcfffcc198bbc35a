// Mouse handling of a menu: item states, the chosen value, and opening, switching and
// closing the popups registered on its items.
#include "menus/menu.h"

bool tf_CDUI::INFORMUJ_SA(int px, int py, int event) {
    if (!Visible || Locked) return false;
    if (ShiftOn == 1) {
        px -= ShiftX;
        py -= ShiftY;
    }
    PrevHoverIndex = HoverIndex;
    const int rows = Riadky();
    if (!test_v_rect(FrameRect, px, py)) {
        for (int i = 0; i < rows; i++) static_cast<tf_TVOLBA*>(Items.items[i])->State = tf_VOLBA_NORMALNA;
        HoverIndex = -1;
        if (event == tf_MYS_STLAC && AutoHide && !MA_VIDITELNY_POPUP()) Visible = false;
        return false;
    }
    HoverIndex = -1;
    for (int i = 0; i < rows; i++) {
        auto* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        if (!test_v_rect(item->Rect, px, py)) {
            item->State = tf_VOLBA_NORMALNA;
            continue;
        }
        HoverIndex = i;
        switch (event) {
        case tf_MYS_PUST: item->State = tf_VOLBA_NORMALNA; break;
        case tf_MYS_POHYB:
            // A press not yet fetched by the program stays pressed.
            if (PendingChoice < 1) item->State = tf_VOLBA_NAD;
            SKRY_POPUPY(i);
            if (item->Popup) {
                item->State = tf_VOLBA_OTVORENA;
                OTVOR_POPUP(item);
            }
            break;
        case tf_MYS_STLAC:
            item->State = tf_VOLBA_STLACENA;
            PendingChoice = item->Value;
            break;
        case tf_MYS_STLAC_2:
            item->State = tf_VOLBA_NAD;
            PendingChoice = item->Value + tf_DUI_POSUN_STLAC_2;
            break;
        default: break;
        }
    }
    NewHoverIndex = HoverIndex != PrevHoverIndex && HoverIndex >= 0 ? HoverIndex : -1;
    if (event == tf_MYS_PUST && AutoHide && HoverIndex >= 0) {
        // A choice closes this popup and every auto-hiding master above it. A master that
        // is already hidden ends the walk, so that masters registered in a ring cannot
        // keep it going.
        Visible = false;
        for (tf_CDUI* m = Master; m && m->AutoHide && m->Visible; m = m->Master) m->Visible = false;
    }
    return true;
}

void tf_CDUI::OTVOR_POPUP(tf_TVOLBA* item) {
    tf_CDUI* popup = item->Popup;
    if (MenuClass == tf_DUI_LISTA)
        popup->CHOD_NA(item->Rect.left, item->Rect.bottom);
    else if (MenuClass == tf_DUI_ZOZNAM)
        popup->CHOD_NA(FrameRect.right - 2, item->Rect.top);
    if (!popup->Locked) popup->Visible = true;
    popup->AutoHide = true;
}

void tf_CDUI::SKRY_POPUPY(int except) {
    for (int i = 0; i < Items.count; i++) {
        auto* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        if (i != except && item->Popup) item->Popup->Visible = false;
    }
}

bool tf_CDUI::MA_VIDITELNY_POPUP() {
    for (int i = 0; i < Items.count; i++) {
        auto* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        if (item->Popup && item->Popup->Visible) return true;
    }
    return false;
}

bool tf_CDUI::INFORMUJ_MA(int* value) {
    if (PendingChoice < 1) return false;
    if (value) *value = PendingChoice;
    PendingChoice = 0;
    return true;
}

bool tf_CDUI::INFORMUJ_MA_3(int* index, int* value) {
    if (NewHoverIndex < 0 || NewHoverIndex >= Items.count) return false;
    if (index) *index = NewHoverIndex;
    if (value) *value = static_cast<tf_TVOLBA*>(Items.items[NewHoverIndex])->Value;
    return true;
}
