/*
 * Fills a table of icons that borrow their sheets: each PRIDAJ measures the picture with a
 * temporary tf_CIcon and copies its sheet, phase and validity, with ownsSheet false, and ZOBRAZ
 * draws each entry offset by the origin.
 */
#include "overlays/icon_overlay.h"

void tf_CFoliaIcon::PRIDAJ(tf_CDas_Surface* sheet, int sx, int sy, int ex, int ey) {
    tf_TFOLIA_IKONA* e = DALSI();
    if (!e) return;
    tf_CIcon measured(sheet, sx, sy);
    e->icon.sheet = measured.sheet;
    e->icon.ownsSheet = false;
    e->icon.phase = measured.phase;
    e->icon.valid = measured.valid;
    e->x = ex;
    e->y = ey;
    count++;
}

void tf_CFoliaIcon::PRIDAJ(tf_CDas_Surface* sheet, int sx, int sy) {
    // The first automatic entry lands at (20, 20).
    AutoX += 20;
    AutoY += 20;
    PRIDAJ(sheet, sx, sy, AutoX, AutoY);
}

void tf_CFoliaIcon::ZOBRAZ(IDirectDrawSurface* target) {
    if (!target) return;
    for (int i = 0; i < count; i++) entries[i].icon.ZOBRAZ_2(target, x + entries[i].x, y + entries[i].y);
}
