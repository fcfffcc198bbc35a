// Shared set-up of the widget and overlay tests: a private working folder (for the log), a
// DirectDraw object with an 800 x 600 back buffer as the framework context, sheets drawn in
// code, and pixel access.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "core/platform/direct_draw.h"
#include "core/platform/gdi.h"

class tf_CDas_Surface;

inline WORD Raw(COLORREF c) { return Rgb565FromColorref(c); }

// The raw pixel at (x, y); 0xDEAD off the surface or when it cannot be locked.
WORD PixelAt(LPDIRECTDRAWSURFACE surface, int x, int y);
void FillRaw(LPDIRECTDRAWSURFACE surface, int left, int top, int right, int bottom, WORD value);
LPDIRECTDRAWSURFACE NewSurface(LPDIRECTDRAW dd, int width, int height);
// Pixels of the rectangle (right and bottom excluded) whose colour lies within `tolerance`
// of `colour` in each component (anti-aliased text comes in shades).
int CountNear(LPDIRECTDRAWSURFACE surface, RECT area, COLORREF colour, int tolerance);
// Whether two surfaces of the same size hold the same pixels.
bool SamePixels(LPDIRECTDRAWSURFACE a, LPDIRECTDRAWSURFACE b);
// Lines of tf_LOG.txt that contain text.
int LogLinesWith(const std::string& text);
// Writes the surface as BMP into $VEXA_SHOTS, when set, for looking at.
void Shot(LPDIRECTDRAWSURFACE surface, const char* name);

// A sheet of width x height filled with `fill`, with `border` as its border colour and a
// border frame around the whole sheet; not owning anything but its surface.
tf_CDas_Surface* NewSheet(LPDIRECTDRAW dd, int width, int height, WORD fill, WORD border);
// A border-colour frame whose lines are columns l and r and rows t and b.
void FramePhase(tf_CDas_Surface* sheet, int l, int t, int r, int b, WORD border);

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    WORD Px(int x, int y) { return PixelAt(back, x, y); }
    void ClearBack() { FillRaw(back, 0, 0, 800, 600, kBackground); }

    LPDIRECTDRAW dd = nullptr;
    LPDIRECTDRAWSURFACE back = nullptr;  // 800 x 600, the framework context's back buffer
    static constexpr WORD kBackground = 0x0841;  // a dark grey no fixture uses

private:
    std::string folder;
    std::string previous;
};
