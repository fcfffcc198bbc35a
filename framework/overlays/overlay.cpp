/*
 * Draws the overlay after moving its origin, which stays moved.
 */
#include "overlays/overlay.h"

void tf_CFolia::ZOBRAZ_NA(IDirectDrawSurface* target, int nx, int ny) {
    CHOD_NA(nx, ny);
    ZOBRAZ(target);
}
