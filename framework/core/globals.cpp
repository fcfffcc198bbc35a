/*
 * Storage for the framework context and the colour-key switch; tf_SET_CONTEXT overwrites all three
 * pointers, nulls included.
 */
#include "core/globals.h"

bool tf_AUTO_TC = true;

LPDIRECTDRAW tf_lpDD = nullptr;
LPDIRECTDRAWSURFACE tf_lpDDSPrimary = nullptr;
LPDIRECTDRAWSURFACE tf_lpDDSBack = nullptr;

void tf_SET_CONTEXT(LPDIRECTDRAW dd, LPDIRECTDRAWSURFACE primary, LPDIRECTDRAWSURFACE back) {
    tf_lpDD = dd;
    tf_lpDDSPrimary = primary;
    tf_lpDDSBack = back;
}
