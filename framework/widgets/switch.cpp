/*
 * A switch flips (or, for a radio switch, turns on) once when a press first makes it held. It then
 * picks one of four picture phases from its state and whether the pointer is over it.
 */
#include "widgets/switch.h"

tf_CDPrep::tf_CDPrep() {
    class_id = tf_ID_CDPrep;
    movable = false;
    NASTAV_MENO("noname");
}

tf_CDPrep::tf_CDPrep(const char* meno) : tf_CDPrep() { NASTAV_MENO(meno); }

bool tf_CDPrep::INFORMUJ_SA(int px, int py, int event) {
    if (!visible) return false;
    int before = mouse_state;
    bool r = tf_CDAS::INFORMUJ_SA(px, py, event);
    // Comparing with the state before the event means a held press flips the switch once, not on
    // every event.
    if (before != tf_MYS_DRZANY && JE_DRZANY()) on = radio ? true : !on;
    on_mirror = on ? 1 : 0;
    if (mouse_state != tf_MYS_VONKU)
        phase = on ? 3 : 1;
    else
        phase = on ? 2 : 0;
    return r;
}
