/*
 * Gives a button its defaults and copies the shared mouse state into its phase and held fields
 * after every mouse event. A click is read by STLACENE, which reports a held button once by
 * dropping its state back to over.
 */
#include "widgets/button.h"
#include "core/log.h"

// Button defaults on top of those of the active element.
static void TlacidloInic(tf_CTlac* t) {
    t->class_id = tf_ID_CTlac;
    t->movable = false;
    t->default_w = 100;
    t->default_h = 45;
}

tf_CTlac::tf_CTlac() {
    TlacidloInic(this);
    NASTAV_MENO("noname_tlac");
}

tf_CTlac::tf_CTlac(const char* meno) {
    TlacidloInic(this);
    NASTAV_MENO(meno);
    _tf_LOG_("TF_DAS_w", 1439, "  tf_CTlac::tf_CTlac(.)", name);
}

tf_CTlac::tf_CTlac(tf_CDDialog* parent_dialog, int rx, int ry, int command) : tf_CDAS(parent_dialog, rx, ry) {
    TlacidloInic(this);
    NASTAV_MENO("noname_tlac");
    // The command id that a dialog's INFORMUJ_MA reports when this button is clicked.
    id = command;
}

void tf_CTlac::OBNOV() {
    phase = mouse_state;
    held = JE_DRZANY() ? 1 : 0;
}

bool tf_CTlac::INFORMUJ_SA(int px, int py, int event) {
    if (!visible) return false;
    bool r = tf_CDAS::INFORMUJ_SA(px, py, event);
    OBNOV();
    return r;
}

bool tf_CTlac::INFORMUJ_SA2(int px, int py, int event) {
    if (!visible) return false;
    int before = mouse_state;
    tf_CDAS::INFORMUJ_SA(px, py, event);
    OBNOV();
    return mouse_state != before;
}

bool tf_CTlac::STLACENE() {
    if (!JE_DRZANY()) return false;
    // Only mouse_state changes here; phase and held keep their pressed values until the next mouse
    // event runs OBNOV.
    mouse_state = tf_MYS_NAD;
    return true;
}

bool tf_CTlac::STLACENE2() { return JE_DRZANY(); }
