// The items the layout editor moves in each mode: the entries of an overlay, at positions
// relative to the overlay's origin, and the children of a dialog, at rel_x / rel_y.
// Modes without a target, and modes 1, 2 and 7, have no items.
#pragma once
#include "core/platform/win_types.h"

class tf_CDUI;
class tf_CPol;

// Whether the mode edits items (3 to 6 and 8).
bool KM_SPrvkami(int mode);
// The mode's target object, null when it is not set.
void* KM_Ciel(int mode);
int KM_Pocet(int mode);
// The item's stored (relative) position.
POINT KM_Pozicia(int mode, int index);
// Stores a new relative position; a dialog child is re-anchored to the dialog.
void KM_NastavPoziciu(int mode, int index, int x, int y);
// Where the item stands on the screen.
POINT KM_NaObrazovke(int mode, int index);
// The overlay's origin or the dialog's corner.
POINT KM_Pociatok(int mode);
// The dialog child at index (mode 8), or null.
tf_CPol* KM_Dieta(int index);
// The item nearest to (px, py), the lower index on a tie; -1 without items.
int KM_Najblizsi(int mode, int px, int py);
// The menu of mode 1 or the record menu of mode 2, or null.
tf_CDUI* KM_Menu(int mode);
// After a change of a menu's fields: its layout (and a record menu's rows) to be rebuilt.
void KM_MenuZmenene(int mode);
