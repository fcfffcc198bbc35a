// The mouse pointer (its hot spot is the picture's top-left corner) and the round arrows
// that step through the experiments.
#include <cmath>

#include "art.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

constexpr double kOutline = 1.25;

// A hand drawn from rounded parts: every part in ink a little larger first, then every part
// in white, so that the parts merge and their outline stays one line.
struct HandPart {
    enum Kind { BOX, STROKE } kind;
    double a, b, c, d, radius;  // box: l, t, r, b; stroke: from (a, b) to (c, d), width radius
};

void DrawHand(Painter& p, const std::vector<HandPart>& parts, Rgb fill) {
    for (int pass = 0; pass < 2; pass++) {
        const double grow = pass == 0 ? kOutline : 0;
        const Rgb c = pass == 0 ? kInk : fill;
        for (const HandPart& h : parts) {
            if (h.kind == HandPart::BOX)
                p.RoundRect(h.a - grow, h.b - grow, h.c + grow, h.d + grow, h.radius + grow, c);
            else
                p.Line({h.a, h.b}, {h.c, h.d}, h.radius + 2 * grow, c);
        }
    }
}

void OpenHand(Painter& p) {
    DrawHand(p,
             {
                 {HandPart::BOX, 5.2, 3.2, 8.6, 15, 1.7},     // index
                 {HandPart::BOX, 9.2, 1.6, 12.6, 15, 1.7},    // middle
                 {HandPart::BOX, 13.2, 2.6, 16.6, 15, 1.7},   // ring
                 {HandPart::BOX, 17.2, 5.4, 20.4, 15.5, 1.6}, // little
                 {HandPart::BOX, 5.2, 11, 20.4, 23.5, 4.2},   // palm
                 {HandPart::STROKE, 6.5, 18.2, 2.6, 11.6, 3.6},  // thumb
             },
             kWhite);
    // Creases where the fingers meet the palm.
    for (double x : {8.9, 12.9, 16.9}) p.Line({x, 12.6}, {x, 14.4}, 0.6, kShade);
}

// Each part with an outline of its own, drawn in order: curled fingers over the palm and
// the thumb across them.
void OutlinedPart(Painter& p, const HandPart& h) {
    DrawHand(p, {h}, kWhite);
}

void GrabbingHand(Painter& p) {
    OutlinedPart(p, {HandPart::BOX, 5.2, 10.5, 20.4, 23.5, 4.2});
    for (double x : {5.2, 9.0, 12.8, 16.6}) OutlinedPart(p, {HandPart::BOX, x, 6.6, x + 3.8, 13.2, 1.9});
    OutlinedPart(p, {HandPart::STROKE, 4.4, 17.6, 10.6, 15.2, 3.6});
}

void ArrowPointer(Painter& p) {
    const std::vector<Pt> outline = {{1, 1}, {1, 18.5}, {5.2, 14.6}, {8.2, 21.4}, {11.0, 20.2},
                                     {8.0, 13.6}, {13.6, 13.6}};
    OutlinedPolygon(p, outline, kWhite, kInk, kOutline * 1.2);
}

// A round button with an arrow; state 0 idle, 1 under the pointer, 2 pressed.
void RoundArrow(Painter& p, bool right, int state) {
    const Rgb top = state == 1 ? Rgb{150, 190, 255} : state == 2 ? kBlueDark : kBlueLight;
    const Rgb bottom = state == 1 ? kBlue : state == 2 ? kBlue : kBlueDark;
    const double shift = state == 2 ? 1 : 0;
    p.Ellipse(0.5, 0.5, 36.5, 36.5, kInk);
    p.EllipseGradient(2, 2, 35, 35, top, bottom);
    if (state != 2) p.EllipseGradient(6, 3.5, 31, 16, Rgb{200, 222, 255}, top);  // gloss
    const double dir = right ? 1 : -1, cx = 18.5 + shift, cy = 18.5 + shift;
    const std::vector<Pt> arrow = {
        {cx - dir * 9, cy - 3.2}, {cx + dir * 0.5, cy - 3.2}, {cx + dir * 0.5, cy - 8.5}, {cx + dir * 10, cy},
        {cx + dir * 0.5, cy + 8.5}, {cx + dir * 0.5, cy + 3.2}, {cx - dir * 9, cy + 3.2}};
    OutlinedPolygon(p, arrow, kWhite, kBlueDark, 1.2);
}

}  // namespace

void AddPointerArt(std::vector<Art>* arts) {
    arts->push_back({"pointer_hand", Silhouette(), OpenHand});
    arts->push_back({"pointer_grab", Silhouette(), GrabbingHand});
    arts->push_back({"pointer_arrow", Silhouette(), ArrowPointer});
    arts->push_back({"next_idle", Silhouette(), [](Painter& p) { RoundArrow(p, true, 0); }});
    arts->push_back({"next_hover", Silhouette(), [](Painter& p) { RoundArrow(p, true, 1); }});
    arts->push_back({"next_pressed", Silhouette(), [](Painter& p) { RoundArrow(p, true, 2); }});
    arts->push_back({"prev_idle", Silhouette(), [](Painter& p) { RoundArrow(p, false, 0); }});
    arts->push_back({"prev_hover", Silhouette(), [](Painter& p) { RoundArrow(p, false, 1); }});
    arts->push_back({"prev_pressed", Silhouette(), [](Painter& p) { RoundArrow(p, false, 2); }});
}
