// The body with its force arrows, and the arrows and rotated corners it is drawn with.
#pragma once
#include "core/platform/win_types.h"

class CBody;

// The body in the current experiment's shape, with the arrows the display switches show.
void DrawBody(HDC dc, const CBody& b);
// An arrow from (x, y), the body's centre, along ArrowScale of (fx, fy); a long one gets a
// head and `label`, and one shortened at the screen's edge a break in its shaft.
void DrawForceArrow(HDC dc, double x, double y, double fx, double fy, HPEN pen, HBRUSH brush, const char* label);
// The part of (fx, fy) that its arrow from (x, y) spans: 0.4; with the arrows fitted, that
// times the teacher's factor, cut where the arrow would leave the screen (*shortened).
double ArrowScale(double x, double y, double fx, double fy, bool* shortened);
// The point of the arrow's shaft that the force's description bubble points at.
POINT ShaftPoint(double x, double y, double fx, double fy);

// (px, py) turned about (cx, cy) by `angle` radians, counterclockwise on the screen.
POINT RotatedCorner(int cx, int cy, double angle, int px, int py);
// A line from (x0, y0) to (x1, y1) with the selected pen, its end point left out.
void DrawLine(HDC dc, int x0, int y0, int x1, int y1);
// One half of an incline handle's double arrow: from (x, y) toward (x + dx, y + dy).
void DrawDoubleArrowHalf(int x, int y, double dx, double dy, HDC dc);
