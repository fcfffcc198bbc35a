// Construction of a record menu, its records, look-ups and popups.
#include "menus/record_menu.h"

#include <cstring>

#include "core/globals.h"
#include "core/log.h"
#include "menus/entries.h"

namespace {
const char* const UNIT = "TF_DUIR_w";
}

tf_CDUIR::tf_CDUIR() {
    NASTAV_MENO("noname");
    tf_LOG_Line(UNIT, 70, "  tf_CDUIR::tf_CDUIR()");
    // Both constructors share this setup after the name is set.
    Konstrukcia();
}

tf_CDUIR::tf_CDUIR(const char* meno) {
    NASTAV_MENO(meno);
    _tf_LOG_(UNIT, 83, "  tf_CDUIR::tf_CDUIR(.)", name);
    Konstrukcia();
}

void tf_CDUIR::Konstrukcia() {
    class_id = tf_ID_CDUIR;
    MenuClass = tf_DUI_ZOZNAM;
    Inic_Polia();
    ScrollSlider.visible = false;
    ScrollSlider.parent = this;
    ScrollSlider.default_w = 20;
    ScrollSlider.default_h = 60;
    // The two scroll buttons get the same hidden, parented, 20 by 20 setup.
    for (tf_CTlac* button : {&ScrollUpButton, &ScrollDownButton}) {
        button->visible = false;
        button->parent = this;
        button->default_w = button->default_h = 20;
    }
    Scrolling = false;
    // These are defaults only: RESET_GEOMETRIER clamps VisibleRows and recomputes ScrollRange and
    // ScrollOffset at each layout.
    VisibleRows = 7;
    ScrollOffset = 0;
    ScrollRange = 100;
    ScrollSlider.SP(0);
    if (!PlaceholdersDisabled) {
        // Three placeholder records, values 0 to 2, go through PRIDAJR like real ones, each
        // flagged by tf_DUI_JeZastupca against "voidR_".
        PRIDAJR(0, "voidR_0", nullptr, false);
        PRIDAJR(1, "voidR_1", nullptr, false);
        PRIDAJR(2, "voidR_2", nullptr, false);
    }
    // Zeroed after the placeholders go in, whatever their adds left in it.
    RecordPlaceholdersReplaced = 0;
    RecordsDirty = true;
}

tf_CDUIR::~tf_CDUIR() {
    _tf_LOG_(UNIT, 135, "tf_CDUIR::~tf_CDUIR()", name);
    tf_LOG_Line_i(UNIT, 136, "  VOLR.count", VOLR.count);
    // Records are deleted one by one here; Zhod_count then only resets the count.
    for (int i = 0; i < VOLR.count; i++) delete static_cast<tf_TVOLBAR*>(VOLR.items[i]);
    VOLR.Zhod_count();
}

tf_TVOLBAR* tf_CDUIR::PRIDAJR(int value, const char* text, tf_CIcon* icon, bool ownsIcon) {
    auto* record = new tf_TVOLBAR();
    tf_DUI_Napln(record, value, text, Font, icon, ownsIcon);
    // tf_DUI_Zarad decides what enters VOLR and may return another record or null. That result,
    // not the new record, is returned, and the menu is marked dirty either way.
    record = tf_DUI_Zarad(VOLR, record, tf_DUI_JeZastupca(text, "voidR_"), !PlaceholdersDisabled,
                          &RecordPlaceholdersReplaced);
    RecordsDirty = true;
    return record;
}

void tf_CDUIR::PRIDAJ(int value, const char* text) { PRIDAJR(value, text, nullptr, false); }

void tf_CDUIR::PRIDAJ(int value, const char* text, const char* iconFile) {
    // The icon is loaded from the file and owned by the record, which deletes it.
    PRIDAJR(value, text, new tf_CIcon(tf_lpDD, iconFile), true);
}

// A passed icon stays the caller's.
void tf_CDUIR::PRIDAJ(int value, const char* text, tf_CIcon* icon) { PRIDAJR(value, text, icon, false); }

void tf_CDUIR::PRIDAJ(int value, const char* text, tf_CIcon* icon, bool ownsIcon) {
    PRIDAJR(value, text, icon, ownsIcon);
}

void tf_CDUIR::ODOBERR() {
    // Removes the last record; on an empty menu nothing is deleted, but the rows are still
    // rebuilt.
    if (VOLR.count > 0) {
        delete static_cast<tf_TVOLBAR*>(VOLR.items[VOLR.count - 1]);
        VOLR.Del();
    }
    RecordsDirty = true;
}

void tf_CDUIR::ODOBER() { ODOBERR(); }

void tf_CDUIR::VYMAZR() {
    for (int i = 0; i < VOLR.count; i++) delete static_cast<tf_TVOLBAR*>(VOLR.items[i]);
    VOLR.Zhod_count();
    // Once this is set, ZOBRAZR draws nothing for an empty menu, and Konstrukcia adds no
    // placeholders.
    PlaceholdersDisabled = true;
    RecordsDirty = true;
}

void tf_CDUIR::VYMAZ() { VYMAZR(); }

int tf_CDUIR::CountR() { return VOLR.count; }

int tf_CDUIR::Count() { return CountR(); }

tf_TVOLBAR* tf_CDUIR::operator[](int index) { return static_cast<tf_TVOLBAR*>(VOLR[index]); }

tf_TVOLBAR* tf_CDUIR::VratVolbu__indexovo(int index) {
    if (index < 0 || index >= VOLR.count) {
        tf_LOG_Line_i(UNIT, 439, "CHYBA: tf_CDUIR::VratVolbu__indexovo - Index mimo rozsah", index);
        return nullptr;
    }
    return static_cast<tf_TVOLBAR*>(VOLR.items[index]);
}

tf_TVOLBAR* tf_CDUIR::VratVolbu__hodnotovo(int value) {
    // Linear scan: with duplicate values, only the first record is found.
    for (int i = 0; i < VOLR.count; i++) {
        auto* record = static_cast<tf_TVOLBAR*>(VOLR.items[i]);
        if (record->Value == value) return record;
    }
    return nullptr;
}

tf_TVOLBAR* tf_CDUIR::VratVolbu__podla_textu(const char* text) {
    if (!text) return nullptr;
    for (int i = 0; i < VOLR.count; i++) {
        auto* record = static_cast<tf_TVOLBAR*>(VOLR.items[i]);
        // Records without text are skipped.
        if (record->Text && std::strcmp(record->Text, text) == 0) return record;
    }
    return nullptr;
}

// A registered popup reaches the rows at the next layout.
static void Registruj(tf_CDUIR* menu, tf_TVOLBAR* record, tf_CDUI* popup) {
    // Master lets a choice in the popup also hide this menu when it auto-hides; passing null
    // unregisters the record's popup.
    record->Popup = popup;
    if (popup) popup->Master = menu;
    menu->RecordsDirty = true;
}

void tf_CDUIR::Eviduj_Master_Detail_popupR(int value, tf_CDUI* popup) {
    // An unknown value registers nothing and logs nothing.
    if (tf_TVOLBAR* record = VratVolbu__hodnotovo(value)) Registruj(this, record, popup);
}

void tf_CDUIR::Eviduj_Master_Detail_popup(int value, tf_CDUI* popup) { Eviduj_Master_Detail_popupR(value, popup); }

void tf_CDUIR::Eviduj_Master_Detail_popupR__indexovo(int index, tf_CDUI* popup) {
    if (index < 0 || index >= VOLR.count) {
        tf_LOG_Line_i(UNIT, 416, "CHYBA: CDUIR::Eviduj_Master_Detail_popupR__indexovo - Nekorektny index", index);
        return;
    }
    Registruj(this, static_cast<tf_TVOLBAR*>(VOLR.items[index]), popup);
}
