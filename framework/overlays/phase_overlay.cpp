/*
 * Fills a table of phases cut from Sheet and draws each one offset by the overlay origin; while
 * Sheet is null nothing is added or drawn.
 */
#include "overlays/phase_overlay.h"
#include "core/class_ids.h"
#include "sprites/surface.h"

tf_CFoliaFaz::tf_CFoliaFaz() { class_id = tf_ID_CFoliaFaz; }

void tf_CFoliaFaz::PRIDAJ(int sx, int sy, int ex, int ey) {
    tf_TFOLIA_FAZA* e = DALSI();
    // A full table or a missing Sheet drops the entry without counting it.
    if (!Sheet || !e) return;
    *e = tf_TFOLIA_FAZA{Sheet->ZAMERAJ_FAZU(sx, sy), ex, ey};
    count++;
}

void tf_CFoliaFaz::PRIDAJ(int sx, int sy) {
    AutoX += 20;
    AutoY += 20;
    PRIDAJ(sx, sy, AutoX, AutoY);
}

void tf_CFoliaFaz::ZOBRAZ(IDirectDrawSurface* target) {
    if (!Sheet || !target) return;
    for (int i = 0; i < count; i++)
        Sheet->ZOBRAZ_FAZU(target, x + entries[i].x, y + entries[i].y, entries[i].phase, 0);
}
