// Turning a velocity into and out of a slope's frame.
#pragma once

struct Vector2 {
    double x;
    double y;
};

// Rotates the screen vector (vx, vy) by `rotation` radians, counterclockwise with y up.
Vector2 RotateVector(double rotation, double vx, double vy);
// The screen vector of signed length `length` along `angle` (y up).
Vector2 PolarToScreen(double angle, double length);
