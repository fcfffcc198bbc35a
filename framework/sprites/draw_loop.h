// The copy loop every sheet draw goes through: retry while the platform is still drawing,
// restore the sheet when its memory was lost (the picture is skipped for this frame),
// and give up quietly on any other failure.
#pragma once
#include "core/platform/direct_draw.h"
#include "sprites/surface.h"

template <typename Copy>
void tf_DrawLoop(tf_CDas_Surface* sheet, Copy copy) {
    for (;;) {
        HRESULT result = copy();
        if (result == DDERR_WASSTILLDRAWING) continue;
        if (result == DDERR_SURFACELOST) sheet->RESTORE_SURFACE();
        return;
    }
}
