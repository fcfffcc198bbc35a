// Adding, removing and finding the items of a menu, and registering popups on them.
#include "menus/menu.h"

#include "core/globals.h"
#include "menus/entries.h"
#include "sprites/icon.h"

// Without a rectangle the items cascade by 30: the third item (n = 2) gets {110, 110, 210, 160}.
void tf_CDUI::PRIDAJ(const RECT* rect, int value, const char* text, tf_CIcon* icon, bool ownsIcon) {
    auto* item = new tf_TVOLBA();
    const int n = Items.count;
    item->Rect = rect ? *rect : RECT{50 + 30 * n, 50 + 30 * n, 150 + 30 * n, 100 + 30 * n};
    // The constructor's owned "[X]" is freed first, because tf_DUI_Napln expects an item without
    // text.
    item->UVOLNI_TEXT();
    tf_DUI_Napln(item, value, text, Font, icon, ownsIcon);
    // A text containing "void_" counts as a placeholder and is appended. The item may be deleted
    // here, so it is not used after this call.
    tf_DUI_Zarad(Items, item, tf_DUI_JeZastupca(text, "void_"), !PlaceholdersDisabled, &PlaceholdersReplaced);
    GeometryDirty = true;
}

void tf_CDUI::PRIDAJ(int value, const char* text) { PRIDAJ(nullptr, value, text, nullptr, false); }

// The menu owns this icon, loaded through tf_lpDD, and the item deletes it with itself.
void tf_CDUI::PRIDAJ(int value, const char* text, const char* iconFile) {
    PRIDAJ(nullptr, value, text, new tf_CIcon(tf_lpDD, iconFile), true);
}

void tf_CDUI::PRIDAJ(int value, const char* text, tf_CIcon* icon) { PRIDAJ(nullptr, value, text, icon, false); }

void tf_CDUI::PRIDAJ(int value, const char* text, tf_CIcon* icon, bool ownsIcon) {
    PRIDAJ(nullptr, value, text, icon, ownsIcon);
}

void tf_CDUI::ODOBER() {
    if (Items.count < 1) return;
    delete static_cast<tf_TVOLBA*>(Items.items[Items.count - 1]);
    Items.Del();
    GeometryDirty = true;
}

void tf_CDUI::VYMAZ() {
    for (int i = 0; i < Items.count; i++) delete static_cast<tf_TVOLBA*>(Items.items[i]);
    Items.Zhod_count();
    // The flag is static, so every menu created after this starts without placeholders.
    PlaceholdersDisabled = true;
    GeometryDirty = true;
}

int tf_CDUI::Count() { return Items.count; }

tf_TVOLBA* tf_CDUI::VOLBA(int index) { return static_cast<tf_TVOLBA*>(Items[index]); }

// Only the first item with that value gets the popup, and no match changes nothing. A null popup
// clears the link but leaves the old popup's Master as it was.
void tf_CDUI::Eviduj_Master_Detail_popup(int value, tf_CDUI* popup) {
    for (int i = 0; i < Items.count; i++) {
        auto* item = static_cast<tf_TVOLBA*>(Items.items[i]);
        if (item->Value != value) continue;
        item->Popup = popup;
        if (popup) popup->Master = this;
        return;
    }
}
