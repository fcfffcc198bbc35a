/*
 * Maps a dragged knob onto an integer value and back. Dragging clamps the knob to its track,
 * stores its offset from the parent and derives the value from the knob's place along the track.
 * SR, SP and Rodic_reset work the other way, placing the knob from the value through Poz_reset.
 */
#include "widgets/slider.h"

tf_CPosuv::tf_CPosuv() {
    class_id = tf_ID_CPosuv;
    NASTAV_MENO("noname");
    default_w = 10;
    default_h = 10;
}

tf_CPosuv::tf_CPosuv(const char* meno) : tf_CPosuv() { NASTAV_MENO(meno); }

// (a - lo) / (hi - lo) in floating point; an empty range gives 0 instead of dividing by zero.
static double Podiel(int a, int lo, int hi) {
    if (hi == lo) return 0.0;
    return (double)(a - lo) / (double)(hi - lo);
}

static int Orez(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

void tf_CPosuv::ULOZ_REL() {
    if (!parent) return;
    // Keeps the offset from the parent element so the knob moves with it.
    rel_x = x - parent->x;
    rel_y = y - parent->y;
}

bool tf_CPosuv::INFORMUJ_SA(int px, int py, int event) {
    if (!visible) return false;
    bool r = tf_CDAS::INFORMUJ_SA(px, py, event);
    phase = mouse_state;
    if (!JE_DRZANY()) return r;
    double f = 0.0;
    if (orientation == 'H') {
        y = track_cross;
        x = Orez(x, track_min, track_max);
        f = Podiel(x, track_min, track_max);
    } else if (orientation == 'V') {
        x = track_cross;
        y = Orez(y, track_min, track_max);
        f = Podiel(y, track_min, track_max);
    }
    ULOZ_REL();
    // Example: on a track from 20 to 220, a knob at x 120 gives f 0.5; with values 5..30 that is
    // (int)(25 * 0.5) + 5 = 17.
    value = (int)((value_max - value_min) * f) + value_min;
    return true;
}

void tf_CPosuv::Poz_reset() {
    double f = Podiel(value, value_min, value_max);
    // Example: value 50 in 0..100 on a track from 20 to 220 gives f 0.5 and along 120.
    int along = (int)((track_max - track_min) * f) + track_min;
    if (orientation == 'H') {
        y = track_cross;
        x = along;
    } else if (orientation == 'V') {
        x = track_cross;
        y = along;
    }
    ULOZ_REL();
}

void tf_CPosuv::Rodic_reset() {
    if (!parent) return;
    if (orientation == 'H') {
        track_min = track_min_rel + parent->x;
        track_max = track_max_rel + parent->x;
        track_cross = track_cross_rel + parent->y;
    } else if (orientation == 'V') {
        track_min = track_min_rel + parent->y;
        track_max = track_max_rel + parent->y;
        track_cross = track_cross_rel + parent->x;
    }
    // The track moved with the parent, so the knob is placed again from the kept value rather than
    // keeping its old absolute position.
    Poz_reset();
}

void tf_CPosuv::SR(int a, int b) {
    value_min = a;
    // An empty range is widened: SR(5, 5) gives 5..105. Reversed bounds are swapped: SR(30, 5)
    // gives 5..30.
    value_max = a == b ? b + 100 : b;
    if (a > b) {
        value_min = b;
        value_max = a;
    }
    value = Orez(value, value_min, value_max);
    Poz_reset();
}

void tf_CPosuv::SP(int v) {
    value = Orez(v, value_min, value_max);
    Poz_reset();
}

int tf_CPosuv::GP() { return value; }
