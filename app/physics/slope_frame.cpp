/*
 * Both functions work in polar form with y flipped, because screen y grows downward.
 */
#include "physics/slope_frame.h"

#include <cmath>

#include "physics/angles.h"

Vector2 RotateVector(double rotation, double vx, double vy) {
    double e = -vy;
    double speed = std::sqrt(vx * vx + e * e);
    // atan covers only half the circle; adding π for negative vx restores the other half.
    double g = vx != 0 ? std::atan(e / vx) : (e > 0 ? kPi / 2 : -kPi / 2);
    if (vx < 0) g += kPi;
    return {std::cos(rotation + g) * speed, std::sin(rotation + g) * -speed};
}

Vector2 PolarToScreen(double angle, double length) {
    double r = std::fabs(length);
    double phase = length != 0 ? 0 : -kPi / 2;
    if (length < 0) phase += kPi;
    return {std::cos(angle + phase) * r, std::sin(angle + phase) * -r};
}
