// The one simulated body: position, velocity, size, mass, the surroundings' friction and
// bounce, the seven forces acting on it and their sum.
#pragma once
#include "core/platform/win_types.h"

// One simulation step advances time by this many units (one 40 ms frame).
inline constexpr double kTimeStep = 0.3;

enum ForceSlotIndex {
    FORCE_GRAVITY = 0,     // "Fg"
    FORCE_EXTERNAL = 1,    // "Fex": the mouse pull, or the hand holding the body
    FORCE_SUPPORT = 2,     // "Fre": reaction of the ground, planet or incline
    FORCE_FRICTION = 3,    // "Ftr": friction, or drag in the liquid
    FORCE_SPRING = 4,      // "Frep"
    FORCE_SUSPENSION = 5,  // "Frez"
    FORCE_BUOYANCY = 6,    // "Fvzt"
    FORCE_SLOTS = 7
};

struct ForceSlot {
    double fx;
    double fy;

    bool operator==(const ForceSlot&) const = default;
};

class CBody {
public:
    double x, y;
    int32_t halfWidth;
    int32_t halfHeight;  // halfWidth / 2; the radius of round bodies
    double vx, vy;
    ForceSlot forces[FORCE_SLOTS];
    double sumX, sumY;
    BYTE forceOn[FORCE_SLOTS];
    int32_t mass;
    double angle;  // tilt in radians while lying on the incline
    double friction;
    double bounce;
    double ax, ay;
    BYTE grabbed;

    CBody();

    bool HitTest(int mx, int my) const;
    void Integrate();
    void ComputeForces();
    void Constrain();
};

double VectorLength(double fx, double fy);

extern CBody body;
