// Arrows and rotated corners of the body drawing.
#pragma once
#include "core/platform/win_types.h"

// (px, py) turned about (cx, cy) by `angle` radians, counterclockwise on the screen.
POINT RotatedCorner(int cx, int cy, double angle, int px, int py);
// A line from (x0, y0) to (x1, y1) with the selected pen, its end point left out.
void DrawLine(HDC dc, int x0, int y0, int x1, int y1);
// One half of an incline handle's double arrow: from (x, y) toward (x + dx, y + dy).
void DrawDoubleArrowHalf(int x, int y, double dx, double dy, HDC dc);
