// The force laws: every tick the seven force slots and their sum are rebuilt from the
// current experiment, position and velocity. Each law switches on its slots; a slot that
// is off keeps its last value.
#include "physics/forces.h"

#include <cmath>

#include "physics/body.h"
#include "physics/contact_geometry.h"
#include "physics/experiments.h"

namespace {

// Gravity toward the screen centre, weaker with distance (in units of 800 pixels).
ForceSlot RadialGravity(const CBody& b) {
    const double cx = screenCentreX, cy = screenCentreY;
    double dx = (cx - b.x) / 800, dy = (cy - b.y) / 800;
    double d = std::sqrt(dx * dx + dy * dy);
    int g = (int)(gravityStrength * 1.5 / ((d + 1) * (d + 1)));
    if (g < 0) g = 0;
    int f = b.mass * g;
    ForceSlot fg;
    if (cy == b.y) {
        fg = {(double)f, 0};
    } else if (cx == b.x) {
        fg = {0, cy < b.y ? -(double)f : (double)f};
    } else {
        double a = std::atan((cy - b.y) / (cx - b.x));
        fg = {std::trunc(std::cos(a) * f), std::trunc(std::sin(a) * f)};
    }
    if (cx < b.x) fg = {-fg.fx, -fg.fy};
    return fg;
}

void Gravity(CBody& b) {
    b.forces[FORCE_GRAVITY] = {0, 0};
    const GravityMode mode = CurrentExperiment().gravity;
    if (mode == GRAVITY_NONE) return;
    b.forceOn[FORCE_GRAVITY] = 1;
    b.forces[FORCE_GRAVITY] =
        mode == GRAVITY_RADIAL ? RadialGravity(b) : ForceSlot{0, (double)(b.mass * gravityStrength)};
}

// The ground holds the weight, less last tick's buoyancy at the bottom of the vessel;
// friction only while the body slides faster than 2.
void GroundReaction(CBody& b) {
    const bool touching = b.y + b.halfHeight >= floorY;
    if (!touching) return;
    const Experiment& experiment = CurrentExperiment();
    const ForceSlot &fg = b.forces[FORCE_GRAVITY], &fvzt = b.forces[FORCE_BUOYANCY];
    ForceSlot& fre = b.forces[FORCE_SUPPORT];
    b.forceOn[FORCE_SUPPORT] = 1;
    fre = {0, -fg.fy};
    if (experiment.vessel && std::fabs(fvzt.fy) < std::fabs(fg.fy) && vesselLeft < b.x && b.x < vesselRight)
        fre.fy = -fvzt.fy - fg.fy;
    if (experiment.friction && std::fabs(b.vx) > 2) {
        b.forceOn[FORCE_FRICTION] = 1;
        double f = std::fabs(fg.fy) * b.friction;
        b.forces[FORCE_FRICTION] = {b.vx >= 0 ? -f : f, 0};
    }
    if (!experiment.incline) b.angle = 0;
}

void Sum(CBody& b) {
    b.sumX = b.sumY = 0;
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        if (!b.forceOn[i]) continue;
        b.sumX += b.forces[i].fx;
        b.sumY += b.forces[i].fy;
    }
}

}  // namespace

void PlanetReaction(CBody& b) {
    if (!NearPlanet(b, 1.1 * b.halfHeight + planetRadius)) return;
    const ForceSlot& fg = b.forces[FORCE_GRAVITY];
    b.forceOn[FORCE_SUPPORT] = 1;
    b.forces[FORCE_SUPPORT] = {-fg.fx, -fg.fy};
}

// Perpendicular to the slope, magnitude Fg.y cos(angle); replaces the ground's reaction.
// With friction, down the slope while moving up it and up the slope otherwise: at rest it
// balances the pull down the slope as far as the reaction's friction can; a body sliding
// faster than 2, as on the ground, gets the whole of that friction, so that it slows down.
void InclineReaction(CBody& b) {
    if (!OnIncline(b)) return;
    const double t = inclineTan;
    const ForceSlot& fg = b.forces[FORCE_GRAVITY];
    ForceSlot &fre = b.forces[FORCE_SUPPORT], &ftr = b.forces[FORCE_FRICTION];
    b.forceOn[FORCE_SUPPORT] = 1;
    fre.fx = -fg.fy / (1 / t + t);
    fre.fy = fre.fx / t;
    if (!CurrentExperiment().friction) return;
    b.forceOn[FORCE_FRICTION] = 1;
    ftr.fx = -fg.fy / (1 / t + t);
    ftr.fy = -ftr.fx * t;
    if (b.vx <= 0) ftr = {-ftr.fx, -ftr.fy};
    double limit = VectorLength(fre.fx, fre.fy) * b.friction;
    double length = VectorLength(ftr.fx, ftr.fy);
    const bool sliding = VectorLength(b.vx, b.vy) > 2;
    if (length > limit || (sliding && length > 0)) ftr = {ftr.fx * limit / length, ftr.fy * limit / length};
}

void SpringReaction(CBody& b) {
    springEndY = (int)b.y - b.halfWidth;
    b.forceOn[FORCE_SPRING] = 1;
    b.forces[FORCE_SPRING] = {0, std::trunc(-springStiffness * (springEndY - springRestY))};
}

// Along the string only; Constrain keeps the bob on its circle.
void SuspensionReaction(CBody& b) {
    double a = std::cos(pendulumAngle) * b.forces[FORCE_GRAVITY].fy;
    b.forceOn[FORCE_SUSPENSION] = 1;
    b.forces[FORCE_SUSPENSION] = {a * (pivotX - b.x) / pendulumLength, a * (pivotY - b.y) / pendulumLength};
}

// Buoyancy of the submerged part, the rise of the liquid included; drag replaces friction.
void LiquidForces(CBody& b) {
    const bool inLiquid = b.y + b.halfHeight >= floorY - liquidDepth && vesselLeft < b.x && b.x < vesselRight;
    if (!inLiquid) return;
    b.forceOn[FORCE_BUOYANCY] = 1;
    int s = (int)b.y + b.halfHeight - (floorY - liquidDepth);
    if (s > 2 * b.halfHeight) s = 2 * b.halfHeight;
    int rise = s * b.halfWidth / (vesselRight - vesselLeft);
    s += rise;
    liquidLevel = liquidDepth + rise;
    b.forces[FORCE_BUOYANCY] = {0, (b.halfWidth * -2 * s) * 0.004 * gravityStrength};
    ForceSlot& ftr = b.forces[FORCE_FRICTION];
    b.forceOn[FORCE_FRICTION] = 1;
    ftr.fx = std::trunc(0.22 * b.vx * b.vx);
    if (b.vx > 0) ftr.fx = -ftr.fx;
    ftr.fy = std::trunc(0.22 * b.vy * b.vy);
    if (b.vy > 0) ftr.fy = -ftr.fy;
}

void CBody::ComputeForces() {
    for (BYTE& on : forceOn) on = 0;
    const Experiment& experiment = CurrentExperiment();
    Gravity(*this);
    if (experiment.ground) GroundReaction(*this);
    if (experiment.forces) experiment.forces(*this);

    if (externalForceOn) {
        forceOn[FORCE_EXTERNAL] = 1;
        forces[FORCE_EXTERNAL] = {(mousePos.x - x) * 1.5, (mousePos.y - y) * 1.5};
    }
    if (grabbed) forceOn[FORCE_FRICTION] = 0;
    Sum(*this);
    if (grabbed) {
        // The hand holds the body still.
        forceOn[FORCE_EXTERNAL] = 1;
        forces[FORCE_EXTERNAL] = {-sumX, -sumY};
        sumX = sumY = 0;
    }
}
