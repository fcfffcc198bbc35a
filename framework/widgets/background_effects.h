// Backgrounds painted under a menu or dialog body before its items: a checkerboard net of
// white dots that leaves every other pixel of the scene visible, and a milky brightening.
#pragma once
#include "core/platform/direct_draw.h"
#include "core/platform/gdi.h"

// White dots on every pixel (L + i, T + j) with i + j odd inside the rectangle (right and
// bottom excluded), optionally framed in black. Writes 16-bit pixels into the locked
// surface; rows are kept off the screen's first and last row, columns are not clipped.
void tf_CDUI_podklad_efekt_A_biela_siet(IDirectDrawSurface* surface, RECT rect, bool border);
// Adds 80 to each colour component of every pixel in the rectangle (right and bottom
// excluded), saturating at 255.
void tf_CDUI_podklad_efekt_B_mliecny(HDC dc, RECT rect);
