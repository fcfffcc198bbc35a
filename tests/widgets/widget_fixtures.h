// Shared set-up of the widget and overlay tests, on top of the sprite tests' fixture (a
// private working folder, an 800 x 600 back buffer as the framework context, pixel access):
// rectangles of pixels, comparisons and sheets drawn in code.
#pragma once
#include "core/platform/gdi.h"
#include "sprites/sprite_fixtures.h"
#include "support/fonts_needed.h"

class tf_CDas_Surface;

void FillRaw(LPDIRECTDRAWSURFACE surface, int left, int top, int right, int bottom, WORD value);
// Pixels of the rectangle (right and bottom excluded) whose colour lies within `tolerance`
// of `colour` in each component (anti-aliased text comes in shades).
int CountNear(LPDIRECTDRAWSURFACE surface, RECT area, COLORREF colour, int tolerance);
// Whether two surfaces of the same size hold the same pixels (in the area: right and bottom
// excluded).
bool SamePixels(LPDIRECTDRAWSURFACE a, LPDIRECTDRAWSURFACE b);
bool SamePixels(LPDIRECTDRAWSURFACE a, LPDIRECTDRAWSURFACE b, RECT area);

// A sheet of width x height filled with `fill`, with `border` as its border colour and a
// border frame around the whole sheet.
tf_CDas_Surface* NewSheet(LPDIRECTDRAW dd, int width, int height, WORD fill, WORD border);
// A border-colour frame whose lines are columns l and r and rows t and b.
void FramePhase(tf_CDas_Surface* sheet, int l, int t, int r, int b, WORD border);

class WidgetTest : public SpriteTest {
protected:
    WORD Px(int x, int y) { return PixelAt(back, x, y); }
    void ClearBack() { Fill(back, kBackground); }
};
