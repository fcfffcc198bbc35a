// The nine experiments as small scenes, in the colours the program draws them with.
#include <cmath>

#include "art.h"
#include "palette.h"
#include "shapes.h"

using namespace palette;

namespace {

// Matches the 72 x 36 frames that layout gives the experiment tiles.
constexpr double kW = 72, kH = 36;

// The rounded tile with sky (or space) and, when groundY > 0, the ground from there down.
void Tile(Painter& p, Rgb top, Rgb bottom, double groundY) {
    // The whole tile is first filled in ink. Every later layer is inset by 1, so the ink shows as
    // a one-pixel rim.
    p.RoundRect(0, 0, kW, kH, 5, kInk);
    // The ground's rounded rect starts 6 above groundY, and the sky gradient runs to groundY + 5
    // over it. The flat rect drawn next then covers from groundY down. The ground keeps the tile's
    // rounded lower corners but gets a straight top.
    if (groundY > 0) p.RoundRect(1, groundY - 6, kW - 1, kH - 1, 4, kGround);
    p.RoundRectGradient(1, 1, kW - 1, groundY > 0 ? groundY + 5 : kH - 1, 4, top, bottom);
    if (groundY > 0) {
        p.Rect(1, groundY, kW - 1, groundY + 5, kGround);
        // The grass edge, 1.4 thick, is drawn last so it lies over the top of the ground.
        p.Rect(1, groundY, kW - 1, groundY + 1.4, kGroundEdge);
    }
}

void Stars(Painter& p) {
    const Pt stars[] = {{8, 7}, {20, 27}, {31, 5}, {60, 8}, {66, 26}, {12, 19}, {48, 30}, {55, 17}, {40, 23}};
    // Each star is a dot 1.4 across centred on its point.
    for (const Pt& s : stars) p.Ellipse(s.x - 0.7, s.y - 0.7, s.x + 0.7, s.y + 0.7, Rgb{230, 236, 255});
}

void Box(Painter& p, double l, double t, double r, double b) {
    FramedRoundRect(p, l, t, r, b, 0.8, kBodyEdge, 1.3, Rgb{110, 230, 130}, kBodyFill);
}

void TurnedBody(Painter& p, double cx, double cy, double halfW, double halfH, double angle) {
    OutlinedPolygon(p, TurnedBox(cx, cy, halfW, halfH, angle), kBodyFill, kBodyEdge, 1.3);
}

void Ball(Painter& p, double cx, double cy, double r) {
    FramedEllipse(p, cx - r, cy - r, cx + r, cy + r, kBodyEdge, 1.3, Rgb{120, 235, 140}, kBodyFill);
}

void Wheel(Painter& p, double cx, double cy) {
    p.Ellipse(cx - 3.6, cy - 3.6, cx + 3.6, cy + 3.6, kInk);
    p.Ellipse(cx - 2.6, cy - 2.6, cx + 2.6, cy + 2.6, kWheel);
    p.Ellipse(cx - 0.8, cy - 0.8, cx + 0.8, cy + 0.8, kInk);
}

// The point `along` the slope through (x, y) at the given angle and `up` off it.
Pt OnSlope(double x, double y, double angle, double along, double up) {
    // (c, s) runs along the slope and (s, -c) points up off it, because y grows downward. At angle
    // 0 the result is (x + along, y - up).
    const double s = std::sin(angle), c = std::cos(angle);
    return {x + along * c + up * s, y + along * s - up * c};
}

// A cart whose wheels stand on a line through (x, y) at the given slope angle.
void Cart(Painter& p, double x, double y, double angle) {
    // Wheel centres sit 7.5 either side of the contact point and are raised by the wheel's outer
    // radius 3.6, so the rims touch the line.
    for (double along : {-7.5, 7.5}) {
        const Pt w = OnSlope(x, y, angle, along, 3.6);
        Wheel(p, w.x, w.y);
    }
    // The body centre is 10.5 above the contact line, which puts it above the wheels. It is turned
    // by the same angle so it stays parallel to the slope.
    const Pt centre = OnSlope(x, y, angle, 0, 10.5);
    TurnedBody(p, centre.x, centre.y, 11, 4.6, angle);
}

void Incline(Painter& p, double slopeX0, double slopeX1, double groundY, double height) {
    // A triangle with its right angle at (slopeX1, groundY), rising from left to right.
    OutlinedPolygon(p, {{slopeX0, groundY}, {slopeX1, groundY}, {slopeX1, groundY - height}}, kIncline, kInk, 1);
}

void Ceiling(Painter& p) {
    p.Rect(14, 1, 58, 5.5, kGround);
    p.Rect(14, 5.5, 58, 6.8, kGroundEdge);
}

void Floating(Painter& p) {
    Tile(p, kSpaceTop, kSpaceBottom, 0);
    Stars(p);
    TurnedBody(p, 36, 18, 9, 6, -0.25);
}

void Satellite(Painter& p) {
    Tile(p, kSpaceTop, kSpaceBottom, 0);
    Stars(p);
    FramedEllipse(p, 5, 6, 29, 30, Rgb{16, 40, 90}, 1.2, Rgb{90, 170, 240}, Rgb{30, 90, 170});
    p.Ellipse(10, 10, 18, 15, Rgb{120, 200, 120});
    p.Ellipse(18, 19, 25, 25, Rgb{100, 180, 100});
    const double pi = 3.14159265358979;
    const std::vector<Pt> orbit = Arc(17, 18, 38, 14, -0.45 * pi, 0.45 * pi, 22);
    // Only every second arc point is drawn, so the orbit shows as a dotted line.
    for (size_t i = 0; i < orbit.size(); i += 2)
        p.Ellipse(orbit[i].x - 0.6, orbit[i].y - 0.6, orbit[i].x + 0.6, orbit[i].y + 0.6, Rgb{170, 180, 220});
    Ball(p, 54.5, 18, 5.5);
    // The arrow runs from the ball at the right toward the planet.
    Arrow(p, {47, 18}, {34, 18}, 1.6, 4.5, 2.8, Rgb{255, 120, 100});
}

void OnGround(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 27);
    for (double x : {14.0, 58.0}) Arrow(p, {x, 5}, {x, 19}, 1.4, 4, 2.6, Rgb{60, 90, 190});
    Box(p, 27, 13, 45, 27);
}

void CartOnGround(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 28);
    Cart(p, 36, 28, 0);
}

void BoxOnIncline(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 30);
    Incline(p, 7, 65, 30, 25);
    // The slope climbs 25 over 58, from (7,30) to (65,5). The angle is negative because y grows
    // downward. At x 36 the surface lies at 30 - 29 * 25 / 58 = 17.5. The body centre sits 6.2 up
    // the normal, a little more than its half-height of 5.5.
    const double angle = -std::atan2(25, 58), x = 36;
    const Pt centre = OnSlope(x, 30 - (x - 7) * 25 / 58, angle, 0, 6.2);
    TurnedBody(p, centre.x, centre.y, 8, 5.5, angle);
}

void CartOnIncline(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 30);
    Incline(p, 7, 65, 30, 25);
    const double angle = -std::atan2(25, 58);
    const double x = 38;
    // At x 38 the surface lies at 30 - 31 * 25 / 58 ≈ 16.64. This is the point the cart's wheels
    // rest on.
    Cart(p, x, 30 - (x - 7) * 25 / 58, angle);
}

void InLiquid(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 31);
    // Drawing order matters here: liquid first, then the whole box, then the tinted lower half of
    // the box, then the surface strip across the box, then the vessel walls over everything.
    p.Rect(14, 15, 58, 31, kLiquid);
    Box(p, 27, 9.5, 45, 21);
    // The part under the surface, seen through the liquid.
    FramedRoundRect(p, 27, 15, 45, 21, 0.8, Rgb{76, 94, 228}, 1.3, Rgb{119, 179, 192}, Rgb{84, 164, 168});
    p.Rect(14.5, 15, 57.5, 16.3, kLiquidSurface);
    // The polyline has three sides and leaves the top open, so the vessel reads as a container.
    p.Polyline({{13.5, 6}, {13.5, 31.2}, {58.5, 31.2}, {58.5, 6}}, 1.8, kVessel);
}

void SpringWeight(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 0);
    Ceiling(p);
    std::vector<Pt> coil = {{36, 6.8}, {36, 8.5}};
    // The coil zigzags between x 31.5 and 40.5 at seven heights, from 9.7 to 21.1 in steps of 1.9.
    // It then returns to the centre line at 23.2, just where the box starts.
    for (int i = 0; i < 7; i++) coil.push_back({i % 2 == 0 ? 31.5 : 40.5, 9.7 + i * 1.9});
    coil.push_back({36, 23.2});
    p.Polyline(coil, 1.6, kSpring);
    Box(p, 28, 23, 44, 33);
}

void Pendulum(Painter& p) {
    Tile(p, kSkyTop, kSkyBottom, 0);
    Ceiling(p);
    const double pi = 3.14159265358979;
    const std::vector<Pt> path = Arc(36, 6.8, 22, 22, -0.5 * pi - 0.75, -0.5 * pi + 0.75, 16);
    for (size_t i = 0; i < path.size(); i += 2)
        p.Ellipse(path[i].x - 0.5, path[i].y - 0.5, path[i].x + 0.5, path[i].y + 0.5, Rgb{120, 140, 170});
    // The bob hangs 22 from the pivot, 0.6 rad right of vertical. That is about (48.4, 25.0). With
    // radius 5 it stays inside the tile's height of 36.
    const Pt bob = {36 + 22 * std::sin(0.6), 6.8 + 22 * std::cos(0.6)};
    // The string starts at 6.2, slightly inside the ceiling's edge strip, so no gap shows.
    p.Line({36, 6.2}, bob, 1.1, kInk);
    Ball(p, bob.x, bob.y, 5);
}

}  // namespace

void AddExperimentArt(std::vector<Art>* arts) {
    const Finish onMenu = OnMatte(kMenuDark);
    arts->push_back({"experiment_1", onMenu, Floating});
    arts->push_back({"experiment_2", onMenu, Satellite});
    arts->push_back({"experiment_3", onMenu, OnGround});
    arts->push_back({"experiment_4", onMenu, CartOnGround});
    arts->push_back({"experiment_5", onMenu, BoxOnIncline});
    arts->push_back({"experiment_6", onMenu, CartOnIncline});
    arts->push_back({"experiment_7", onMenu, InLiquid});
    arts->push_back({"experiment_8", onMenu, SpringWeight});
    arts->push_back({"experiment_9", onMenu, Pendulum});
}
