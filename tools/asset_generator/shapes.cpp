/*
 * Each helper combines Painter primitives. The framed shapes paint the whole shape in the outline
 * colour and then a gradient inset by w over it, so the frame is the band left showing. Arrows,
 * ticks and crosses are built from Line strokes and Polygon fills.
 */
#include "shapes.h"

#include <cmath>

void FramedRoundRect(Painter& p, double l, double t, double r, double b, double radius, Rgb outline, double w,
                     Rgb top, Rgb bottom) {
    p.RoundRect(l, t, r, b, radius, outline);
    // The inner radius shrinks by w so the frame keeps an even width around the corners, and never
    // drops below zero.
    p.RoundRectGradient(l + w, t + w, r - w, b - w, std::max(radius - w, 0.0), top, bottom);
}

void FramedEllipse(Painter& p, double l, double t, double r, double b, Rgb outline, double w, Rgb top, Rgb bottom) {
    p.Ellipse(l, t, r, b, outline);
    p.EllipseGradient(l + w, t + w, r - w, b - w, top, bottom);
}

void OutlinedPolygon(Painter& p, const std::vector<Pt>& points, Rgb fill, Rgb outline, double w) {
    p.Polygon(points, fill);
    p.Polyline(points, w, outline, true);
}

void ArrowHead(Painter& p, Pt tip, double angle, double length, double halfWidth, Rgb c) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    // The base lies length back from the tip along the angle; its two corners sit halfWidth either
    // side along the normal (−dy, dx).
    const Pt base = {tip.x - dx * length, tip.y - dy * length};
    p.Polygon({tip, {base.x - dy * halfWidth, base.y + dx * halfWidth}, {base.x + dy * halfWidth, base.y - dx * halfWidth}},
              c);
}

void Arrow(Painter& p, Pt a, Pt b, double w, double headLength, double headHalf, Rgb c) {
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    // The shaft stops 0.7 of the head's length short of b, so it ends under the head rather than
    // at the tip.
    const Pt shaftEnd = {b.x - std::cos(angle) * headLength * 0.7, b.y - std::sin(angle) * headLength * 0.7};
    p.Line(a, shaftEnd, w, c);
    ArrowHead(p, b, angle, headLength, headHalf, c);
}

void TickMark(Painter& p, double l, double t, double r, double b, double w, Rgb c) {
    const double width = r - l, height = b - t;
    // Points are fractions of the box: a 20 × 20 box at the origin gives (2.4, 11), (8, 16.4) and
    // (17.6, 3.6).
    p.Polyline({{l + width * 0.12, t + height * 0.55}, {l + width * 0.40, t + height * 0.82}, {l + width * 0.88, t + height * 0.18}},
               w, c);
}

void CrossMark(Painter& p, double l, double t, double r, double b, double w, Rgb c) {
    p.Line({l, t}, {r, b}, w, c);
    p.Line({r, t}, {l, b}, w, c);
}

std::vector<Pt> TurnedBox(double cx, double cy, double halfW, double halfH, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<Pt> points;
    const double corners[4][2] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    // Each corner is rotated about the centre; with screen y pointing down, a positive angle turns
    // the box clockwise.
    for (const auto& k : corners) points.push_back({cx + k[0] * c - k[1] * s, cy + k[0] * s + k[1] * c});
    return points;
}
