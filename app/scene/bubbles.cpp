/*
 * Draws speech bubbles. DrawBubble places a rounded box offset from an anchor, flips it back onto
 * the screen, pushes it below the menu bar and joins it to the anchor with a wedge.
 * DescriptionBubbles builds the list afresh for each frame: the incline when there is one, the
 * body, and each active force with a component beyond 20. DrawDescriptions draws that list,
 * writing each bubble's extra lines under its text.
 */
#include "scene/bubbles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/platform/gdi.h"
#include "core/platform/utf8.h"
#include "physics/angles.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "scene/label_places.h"
#include "scene/scene_tools.h"
#include "scene/vector_drawing.h"

namespace {

void Text(HDC dc, int x, int y, const char* text) { TextOutA(dc, x, y, text, (int)std::strlen(text)); }

// Room for a line with a 10-pixel margin either side: 7 pixels a character, as the
// bubbles were laid out, or the line's measured width where the font is wider.
int LineRoom(HDC dc, const char* line) {
    SIZE size = {0, 0};
    // SYSTEM_FONT stays selected in dc afterwards, the font the bubbles' text is written in.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextExtentPoint32A(dc, line, (int)std::strlen(line), &size);
    return std::max(7 * Utf8Length(line), (int)size.cx) + 20;
}

}  // namespace

POINT DrawBubble(HDC dc, int ax, int ay, int dx, int dy, int w, int h, const char* text) {
    const int minWidth = LineRoom(dc, text);
    if (std::abs(w) < minWidth) w = minWidth;
    // A dx below 1 puts the box to the left of ax + dx, so it extends away from the anchor; dy
    // below 1 likewise puts it above.
    auto leftFor = [&] { return ax + dx - (dx < 1 ? w : 0); };
    auto topFor = [&] { return ay + dy - (dy < 1 ? h : 0); };
    int left = leftFor(), top = topFor();
    // Example: ax = 100, dx = −60, w = 240 gives left = −200, off screen; dx becomes 60 and left
    // 160.
    if (left < 0 || left + w > tf_SCREEN_W) {
        dx = -dx;
        left = leftFor();
    }
    // The bottom keeps a 10-pixel margin.
    if (top < 0 || top + h > tf_SCREEN_H - 10) {
        dy = -dy;
        top = topFor();
    }
    // Out from under the menu bar, no further; the pointer still reaches the anchor.
    const int under = labelPlaces.menuBarBottom - top;
    // dy grows with top, so the wedge still aims from the anchor to the moved box.
    if (under > 0) {
        top += under;
        dy += under;
    }

    // The pointer: a thin wedge from the anchor 15 pixels into the bubble.
    double theta = dx != 0 ? std::atan((double)dy / dx) : kVertical;
    // The wedge reaches 15 pixels past the offset point, and ±0.08 radians gives it its width.
    int length = (int)std::sqrt((double)(dx * dx + dy * dy)) + 15;
    POINT a = {(int)(length * std::cos(theta + 0.08)), (int)(length * std::sin(theta + 0.08))};
    POINT b = {(int)(length * std::cos(theta - 0.08)), (int)(length * std::sin(theta - 0.08))};
    if (dx < 0 || (dx == 0 && dy < 0)) {
        a = {-a.x, -a.y};
        b = {-b.x, -b.y};
    }
    POINT wedge[3] = {{ax, ay}, {ax + a.x, ay + a.y}, {ax + b.x, ay + b.y}};

    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // A black shadow 3 pixels down and right goes first, then the wedge and the white box over it.
    RoundRect(dc, left + 3, top + 3, left + w + 3, top + h + 3, 25, 40);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Polygon(dc, wedge, 3);
    RoundRect(dc, left, top, left + w, top + h, 25, 40);
    // Again in white a little further in, hiding the outline where the wedge joins.
    for (POINT& p : wedge) p = {p.x + dx / 5, p.y + dy / 5};
    SelectObject(dc, GetStockObject(WHITE_PEN));
    Polygon(dc, wedge, 3);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x000000);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    Text(dc, left + 10, top + 6, text);
    // The extra lines' dy are measured from here, 2 pixels below where the heading text starts.
    return {left + 10, top + 8};
}

std::vector<DescriptionBubble> DescriptionBubbles(HDC dc) {
    std::vector<DescriptionBubble> bubbles;
    if (CurrentExperiment().incline) {
        // 350 right of the foot, but at least 30 inside the back; yr + 5 lies just under the
        // slope's surface.
        int xr = std::min(inclineLeft + 350, inclineRight - 30);
        int yr = floorY - SlopeHeight(xr);
        bubbles.push_back(
            {xr, yr + 5, -30, -30, 215, 50, "To je NAKLONENÁ ROVINA", {{"(svah kopca,strecha,doska...)", 15}}});
    }

    DescriptionBubble bodyBubble = {(int)body.x - 10, (int)body.y - 10, -60, -30, 240, 65, "To je TELESO", {}};
    const Experiment& experiment = CurrentExperiment();
    // Without the forces sentence the example line sits lower, 25 down instead of 15.
    if (!experiment.forcesLine) {
        bodyBubble.lines[0] = {experiment.bodyExample, 25};
    } else {
        bodyBubble.lines[0] = {experiment.bodyExample, 15};
        bodyBubble.lines[1] = {"Na teleso pôsobia rôzne sily.", 32};
    }
    bubbles.push_back(bodyBubble);

    for (int i = 0; i < FORCE_SLOTS; ++i) {
        if (!body.forceOn[i]) continue;
        const ForceSlot& f = body.forces[i];
        // The cast truncates; forces with both components within ±20 get no bubble.
        if (std::abs((int)f.fx) <= 20 && std::abs((int)f.fy) <= 20) continue;
        const POINT a = ShaftPoint(body.x, body.y, f.fx, f.fy);
        // Downward forces (positive fy on screen) get a bubble below and to the left, the others
        // one above and to the right.
        if (f.fy > 0)
            bubbles.push_back({a.x, a.y, -40, 15, 100, 28, forceNames[i].c_str(), {}});
        else
            bubbles.push_back({a.x, a.y, 20, -40, 100, 28, forceNames[i].c_str(), {}});
    }

    // The lines under the text widen their bubble as the text widens it.
    for (DescriptionBubble& b : bubbles)
        for (const DescriptionBubble::Line& line : b.lines)
            if (line.text) b.w = std::max(b.w, LineRoom(dc, line.text));
    return bubbles;
}

POINT DrawDescriptionBubble(HDC dc, const DescriptionBubble& b) {
    POINT t = DrawBubble(dc, b.ax, b.ay, b.dx, b.dy, b.w, b.h, b.text);
    for (const DescriptionBubble::Line& line : b.lines)
        if (line.text) Text(dc, t.x, t.y + line.dy, line.text);
    return t;
}

void DrawDescriptions(HDC dc) {
    // Rebuilt on every draw, so the bubbles follow the body and its current forces.
    for (const DescriptionBubble& b : DescriptionBubbles(dc)) DrawDescriptionBubble(dc, b);
}
