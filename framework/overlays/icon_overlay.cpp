#include "overlays/icon_overlay.h"
#include "overlays/table.h"

void tf_CFoliaIcon::ALOKUJ(int wanted) { tf_FOLIA_ALOKUJ(entries, capacity, count, wanted); }

void tf_CFoliaIcon::PRIDAJ(tf_CDas_Surface* sheet, int sx, int sy, int ex, int ey) {
    if (count >= capacity) return;
    tf_CIcon measured(sheet, sx, sy);
    tf_CIcon& icon = entries[count].icon;
    icon.sheet = measured.sheet;
    icon.ownsSheet = false;
    icon.phase = measured.phase;
    icon.valid = measured.valid;
    entries[count].x = ex;
    entries[count].y = ey;
    count++;
}

void tf_CFoliaIcon::PRIDAJ(tf_CDas_Surface* sheet, int sx, int sy) {
    AutoX += 20;
    AutoY += 20;
    PRIDAJ(sheet, sx, sy, AutoX, AutoY);
}

void tf_CFoliaIcon::RESET(int index, int ex, int ey) {
    if (index < 0 || index >= count) return;
    entries[index].x = ex;
    entries[index].y = ey;
}

void tf_CFoliaIcon::ZOBRAZ(IDirectDrawSurface* target) {
    if (!target) return;
    for (int i = 0; i < count; i++) entries[i].icon.ZOBRAZ_2(target, x + entries[i].x, y + entries[i].y);
}
