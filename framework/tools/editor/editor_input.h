// How the layout editor answers keys and the mouse (shared by its window procedure).
#pragma once

// A key-down; ctrl and shift as they were when the key came.
void KM_Klaves(int key, bool ctrl, bool shift);
void KM_LavyDole(int px, int py);
void KM_PravyDole(int px, int py);
void KM_Pohyb(int px, int py);
// The selection emptied and ended.
void KM_ZrusVyber();
