// Small drawing helpers shared by the picture families.
#pragma once
#include "painter.h"

// A rounded box filled top to bottom, inside an outline of width w.
void FramedRoundRect(Painter& p, double l, double t, double r, double b, double radius, Rgb outline, double w,
                     Rgb top, Rgb bottom);
// The same for an ellipse.
void FramedEllipse(Painter& p, double l, double t, double r, double b, Rgb outline, double w, Rgb top, Rgb bottom);
// A filled polygon with a stroke of width w along its edges.
void OutlinedPolygon(Painter& p, const std::vector<Pt>& points, Rgb fill, Rgb outline, double w);
// A solid arrow head whose tip is at `tip`, pointing along angle (radians, screen y down).
void ArrowHead(Painter& p, Pt tip, double angle, double length, double halfWidth, Rgb c);
// An arrow from a to b: shaft of width w and a head.
void Arrow(Painter& p, Pt a, Pt b, double w, double headLength, double headHalf, Rgb c);
// A tick and a cross inside the box (l, t, r, b), drawn as strokes of width w.
void TickMark(Painter& p, double l, double t, double r, double b, double w, Rgb c);
void CrossMark(Painter& p, double l, double t, double r, double b, double w, Rgb c);
// A box turned by angle (radians) around its centre.
std::vector<Pt> TurnedBox(double cx, double cy, double halfW, double halfH, double angle);
