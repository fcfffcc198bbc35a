// Screen constants, the auto colour-key switch and the framework context: the DirectDraw
// object, primary surface and back buffer that the program hands over once its display
// exists. Library calls without an explicit DirectDraw object or destination use these.
#pragma once
#include "core/platform/direct_draw.h"

inline constexpr int tf_SCREEN_W = 800;
inline constexpr int tf_SCREEN_H = 600;
inline constexpr int tf_SCREEN_W2 = tf_SCREEN_W / 2;
inline constexpr int tf_SCREEN_H2 = tf_SCREEN_H / 2;

// When set, an icon built from a bitmap name or a sheet makes pixel (1, 1) of the sheet
// its transparent colour.
extern bool tf_AUTO_TC;

// Empty until tf_SET_CONTEXT; not owned by the library.
extern LPDIRECTDRAW tf_lpDD;
extern LPDIRECTDRAWSURFACE tf_lpDDSPrimary;
extern LPDIRECTDRAWSURFACE tf_lpDDSBack;

void tf_SET_CONTEXT(LPDIRECTDRAW dd, LPDIRECTDRAWSURFACE primary, LPDIRECTDRAWSURFACE back);
