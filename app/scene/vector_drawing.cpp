// The body with its force arrows, resultant and velocity.
#include "scene/vector_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/platform/gdi.h"
#include "physics/angles.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "scene/label_places.h"
#include "scene/scene_tools.h"
#include "scene/teacher_settings.h"

namespace {

constexpr double kArrowScale = 0.4;  // arrows are drawn at 0.4 of the force
constexpr int kShortArrow = 20;      // components up to this get no head and no label
constexpr double kBubbleAnchor = 0.32;  // a force's bubble points at 4/5 of its arrow
constexpr int kEdge = 3;             // a shortened arrow's tip stays this far inside the screen
constexpr double kBreakGap = 6;      // half the gap in a shortened arrow's shaft
constexpr double kBreakMark = 7;     // half the length of each stroke beside the gap

// The two back corners of an arrow head of `length` along theta, `spread` either side;
// reversed for arrows that point to the left (or straight up).
void HeadOffsets(double theta, int length, double spread, bool reversed, POINT* a, POINT* b) {
    *a = {(int)(length * std::cos(theta + spread)), (int)(length * std::sin(theta + spread))};
    *b = {(int)(length * std::cos(theta - spread)), (int)(length * std::sin(theta - spread))};
    if (reversed) {
        *a = {-a->x, -a->y};
        *b = {-b->x, -b->y};
    }
}

void Triangle(HDC dc, POINT tip, POINT a, POINT b) {
    POINT points[3] = {tip, {tip.x - a.x, tip.y - a.y}, {tip.x - b.x, tip.y - b.y}};
    Polygon(dc, points, 3);
}

// The part of (dx, dy) that an arrow from (x, y) can go before it leaves the screen (or
// runs under the menu bar): 1 when all of it stays on.
double OnScreenPart(double x, double y, double dx, double dy) {
    double part = 1;
    auto limit = [&part](double from, double along, double low, double high) {
        if (along > 0 && from + along > high && from < high) part = std::min(part, (high - from) / along);
        if (along < 0 && from + along < low && from > low) part = std::min(part, (low - from) / along);
    };
    limit(x, dx, kEdge, tf_SCREEN_W - 1 - kEdge);
    limit(y, dy, labelPlaces.menuBarBottom + kEdge, tf_SCREEN_H - 1 - kEdge);
    return part;
}

// A shaft with a gap half way, marked by a slanted stroke on each side: the arrow is longer
// than it is drawn.
void DrawBrokenShaft(HDC dc, POINT from, POINT to) {
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    if (length < 4 * kBreakGap) {
        DrawLine(dc, from.x, from.y, to.x, to.y);
        return;
    }
    const double ux = dx / length, uy = dy / length;
    // Across the shaft, leaning a little along it.
    const double mx = (-uy + 0.5 * ux) * kBreakMark, my = (ux + 0.5 * uy) * kBreakMark;
    const double middle = length / 2;
    for (int side : {-1, 1}) {
        const double cx = from.x + ux * (middle + side * kBreakGap), cy = from.y + uy * (middle + side * kBreakGap);
        const POINT end = side < 0 ? from : to;
        DrawLine(dc, end.x, end.y, (int)cx, (int)cy);
        DrawLine(dc, (int)(cx - mx), (int)(cy - my), (int)(cx + mx), (int)(cy + my));
    }
}

// An arrow's label: its name, and with the magnitudes on its size (forces in the units of
// the sliders and the trace, the velocity in pixels per step), rounded to a whole number.
std::string ArrowLabel(const std::string& name, double x, double y) {
    if (!teacherSettings.magnitudes) return name;
    return name + " " + std::to_string(std::lround(std::hypot(x, y)));
}

}  // namespace

void DrawLine(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

POINT RotatedCorner(int cx, int cy, double angle, int px, int py) {
    int dx = px - cx, dy = cy - py;
    int r = (int)std::sqrt((double)(dx * dx + dy * dy));
    double base = dx != 0 ? std::atan((double)dy / dx) : (dy > 0 ? kPi / 2 : -kPi / 2);
    if (cx > px) base += kPi;
    return {(int)(cx + r * std::cos(angle + base)), (int)(cy - r * std::sin(angle + base))};
}

void DrawDoubleArrowHalf(int x, int y, double dx, double dy, HDC dc) {
    POINT tip = {(int)(x + dx), (int)(y + dy)};
    POINT shaftEnd = {(int)(x + 0.8 * dx), (int)(y + 0.8 * dy)};
    SelectObject(dc, sceneTools.handlePen);
    DrawLine(dc, x, y, shaftEnd.x, shaftEnd.y);
    double theta = dx != 0 ? std::atan(dy / dx) : kVertical;
    POINT a, b;
    HeadOffsets(theta, 15, 0.5, dx < 0 || (dx == 0 && dy < 0), &a, &b);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Triangle(dc, tip, a, b);
    // White again over the black-edged shaft.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    DrawLine(dc, x, y, shaftEnd.x, shaftEnd.y);
}

double ArrowScale(double x, double y, double fx, double fy, bool* shortened) {
    *shortened = false;
    if (!teacherSettings.arrowsFitted) return kArrowScale;
    const double scale = kArrowScale * teacherSettings.arrowFactor;
    const double part = OnScreenPart(x, y, fx * scale, fy * scale);
    *shortened = part < 1;
    return scale * part;
}

POINT ShaftPoint(double x, double y, double fx, double fy) {
    if (!teacherSettings.arrowsFitted) return {(int)(fx * kBubbleAnchor + x), (int)(fy * kBubbleAnchor + y)};
    bool shortened;
    const double along = ArrowScale(x, y, fx, fy, &shortened) * (kBubbleAnchor / kArrowScale);
    return {(int)(fx * along + x), (int)(fy * along + y)};
}

void DrawForceArrow(HDC dc, double x, double y, double fx, double fy, HPEN pen, HBRUSH brush, const char* label) {
    bool shortened;
    const double scale = ArrowScale(x, y, fx, fy, &shortened);
    POINT tip = {(int)(fx * scale + x), (int)(fy * scale + y)};
    SelectObject(dc, pen);
    if (shortened)
        DrawBrokenShaft(dc, {(int)x, (int)y}, tip);
    else
        DrawLine(dc, (int)x, (int)y, tip.x, tip.y);
    const int tx = (int)fx, ty = (int)fy;
    if (std::abs(tx) <= kShortArrow && std::abs(ty) <= kShortArrow) return;
    // A force under one unit across is drawn as vertical; its head then follows fy, so
    // that it does not point against its own shaft.
    double theta = tx != 0 ? std::atan(fy / fx) : kVertical;
    bool reversed = tx != 0 ? fx < 0 : fy < 0;
    POINT a, b;
    HeadOffsets(theta, 25, 0.25, reversed, &a, &b);
    SelectObject(dc, brush);
    Triangle(dc, tip, a, b);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, labelColour);
    int left = tip.x - 27;
    // A label longer than a name still ends left of the tip, or goes right of it where the
    // screen leaves no room on the left.
    if (teacherSettings.magnitudes) {
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, label, (int)std::strlen(label), &size);
        left = tip.x - 7 - size.cx;
        if (left < 0) left = tip.x + 7;
    }
    const POINT at = PlaceLabel(dc, fx > 0 ? tip.x + 7 : left, tip.y - 7, label);
    TextOutA(dc, at.x, at.y, label, (int)std::strlen(label));
}

namespace {

// A box of half sizes w, h about (x, y + lift), turned by `angle` about (x, y).
void DrawBox(HDC dc, int x, int y, int w, int h, int lift, double angle) {
    const int top = y - h + lift, bottom = y + h + lift;
    if (angle == 0) {
        Rectangle(dc, x - w, top, x + w, bottom);
        return;
    }
    POINT corners[4] = {RotatedCorner(x, y, angle, x - w, top), RotatedCorner(x, y, angle, x - w, bottom),
                        RotatedCorner(x, y, angle, x + w, bottom), RotatedCorner(x, y, angle, x + w, top)};
    Polygon(dc, corners, 4);
}

// A cart: the box rides 8 pixels above two wheels.
void DrawCart(HDC dc, int x, int y, int w, int h, double angle) {
    const int q = w / 2;
    DrawBox(dc, x, y, w, h, -8, angle);
    SelectObject(dc, sceneTools.wheelBrush);
    if (angle == 0) {
        Ellipse(dc, x - q - 5, y + h - 10, x - q + 5, y + h);
        Ellipse(dc, x + q - 5, y + h - 10, x + q + 5, y + h);
        return;
    }
    for (int side : {-q, q}) {
        POINT c = RotatedCorner(x, y, angle, x + side, y + h - 4);
        Ellipse(dc, c.x - 5, c.y - 5, c.x + 5, c.y + 5);
    }
}

}  // namespace

void DrawBody(HDC dc, const CBody& b) {
    const int X = (int)b.x, Y = (int)b.y, W = b.halfWidth, H = b.halfHeight;
    SelectObject(dc, sceneTools.bodyBrush);
    SelectObject(dc, sceneTools.bodyPen);
    switch (CurrentExperiment().shape) {
        case SHAPE_BALL:
            Ellipse(dc, X - H, Y - H, X + H, Y + H);
            break;
        case SHAPE_CART:
            DrawCart(dc, X, Y, W, H, b.angle);
            break;
        case SHAPE_BOX:
            DrawBox(dc, X, Y, W, H, 0, b.angle);
            break;
    }
    if (showAllForces) {
        for (int i = 0; i < FORCE_SLOTS; ++i)
            if (b.forceOn[i])
                DrawForceArrow(dc, b.x, b.y, b.forces[i].fx, b.forces[i].fy, sceneTools.forcePen,
                               sceneTools.forceBrush,
                               ArrowLabel(forceLabels[i], b.forces[i].fx, b.forces[i].fy).c_str());
    }
    // The resultant has no name of its own until it shows its size.
    if (showResultant)
        DrawForceArrow(dc, b.x, b.y, b.sumX, b.sumY, sceneTools.resultantPen, sceneTools.resultantBrush,
                       ArrowLabel(teacherSettings.magnitudes ? "F" : "", b.sumX, b.sumY).c_str());
    if (showVelocity) {
        HPEN pen = (HPEN)GetStockObject(darkLabels ? BLACK_PEN : WHITE_PEN);
        DrawForceArrow(dc, b.x, b.y, 3 * b.vx, 3 * b.vy, pen, sceneTools.velocityBrush,
                       ArrowLabel("v", b.vx, b.vy).c_str());
    }
}
