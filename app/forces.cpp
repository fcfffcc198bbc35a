// The force laws: every tick the seven force slots and their sum are rebuilt from the
// current experiment, position and velocity.
#include <cmath>

#include "body.h"
#include "experiments.h"

namespace {

// Gravity toward the screen centre, weaker with distance (in units of 800 pixels).
ForceSlot RadialGravity(const CBody& b) {
    // Example: a body 800 pixels from the centre gives d = 1. With a gravityStrength of 10, g =
    // (int)(15 / 4) = 3, and the force is mass × 3.
    const double cx = screenCentreX, cy = screenCentreY;
    double dx = (cx - b.x) / 800, dy = (cy - b.y) / 800;
    double d = std::sqrt(dx * dx + dy * dy);
    int g = (int)(gravityStrength * 1.5 / ((d + 1) * (d + 1)));
    // A negative gravityStrength would give a negative g, so it is floored at zero here.
    if (g < 0) g = 0;
    int f = b.mass * g;
    ForceSlot fg;
    // A body level with the centre gets a purely horizontal pull with positive fx, and a body
    // straight above or below the centre gets a purely vertical one. atan is used only in the
    // remaining case, where cx - b.x is not zero.
    if (cy == b.y) {
        fg = {(double)f, 0};
    } else if (cx == b.x) {
        fg = {0, cy < b.y ? -(double)f : (double)f};
    } else {
        // atan returns an angle in (-π/2, π/2), so the vector found here points rightward.
        double a = std::atan((cy - b.y) / (cx - b.x));
        fg = {std::trunc(std::cos(a) * f), std::trunc(std::sin(a) * f)};
    }
    // For a body right of the centre, both parts are flipped. Example: at (cx + 100, cy + 100),
    // atan(1) gives (+0.707f, +0.707f), and the flip turns it toward the centre at (-, -).
    if (cx < b.x) fg = {-fg.fx, -fg.fy};
    return fg;
}

// This is a cheap square test that runs before the exact distance test in ComputeForces.
bool InsidePlanetBox(const CBody& b) {
    const int reach = planetRadius + b.halfHeight;
    return b.x > screenCentreX - reach && b.x < screenCentreX + reach && b.y > screenCentreY - reach &&
           b.y < screenCentreY + reach;
}

double SquaredDistanceFromCentre(const CBody& b) {
    double dx = b.x - screenCentreX, dy = b.y - screenCentreY;
    return dx * dx + dy * dy;
}

}  // namespace

void CBody::ComputeForces() {
    // Only the on-flags are cleared. Slots that are not rebuilt keep last tick's values, but they
    // count only when their flag is set again.
    for (BYTE& on : forceOn) on = 0;
    ForceSlot& fg = forces[FORCE_GRAVITY];
    ForceSlot& fre = forces[FORCE_SUPPORT];
    ForceSlot& ftr = forces[FORCE_FRICTION];
    ForceSlot& fvzt = forces[FORCE_BUOYANCY];
    // Gravity is zeroed here, so GRAVITY_NONE leaves a zero gravity slot behind.
    fg = {0, 0};

    if (gravityMode != GRAVITY_NONE) {
        forceOn[FORCE_GRAVITY] = 1;
        // Homogeneous gravity points down the screen (positive y) with a size of mass ×
        // gravityStrength.
        fg = gravityMode == GRAVITY_RADIAL ? RadialGravity(*this) : ForceSlot{0, (double)(mass * gravityStrength)};
    }

    // The cases are the raw Experiment values: 1 is the planet, 2 to 6 are the ground experiments,
    // 7 is the spring and 8 is the pendulum.
    switch (experimentIndex) {
        case 1: {
            // Within 1.1 × halfHeight of the planet's surface, the support cancels gravity
            // exactly.
            double reach = 1.1 * halfHeight + planetRadius;
            if (InsidePlanetBox(*this) && SquaredDistanceFromCentre(*this) < reach * reach) {
                forceOn[FORCE_SUPPORT] = 1;
                fre = {-fg.fx, -fg.fy};
            }
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            if (y + halfHeight >= floorY) {
                forceOn[FORCE_SUPPORT] = 1;
                fre = {0, -fg.fy};
                // This reads the buoyancy left from the previous tick, because this tick's
                // buoyancy is set further down. Example: with Fg.y = 100 and Fvzt.y = -60, the
                // support is -40, so the three add up to zero.
                if (experimentIndex == 6 && std::fabs(fvzt.fy) < std::fabs(fg.fy) && vesselLeft < x &&
                    x < vesselRight)
                    fre.fy = -fvzt.fy - fg.fy;
                // Friction acts only above a speed of 2. It has a size of |Fg.y| × friction and
                // points against vx.
                if ((experimentIndex == 2 || experimentIndex == 4 || experimentIndex == 6) && std::fabs(vx) > 2) {
                    forceOn[FORCE_FRICTION] = 1;
                    double f = std::fabs(fg.fy) * friction;
                    ftr = {vx >= 0 ? -f : f, 0};
                }
                if (experimentIndex != 4 && experimentIndex != 5) angle = 0;
            }
            if ((experimentIndex == 4 || experimentIndex == 5) && inclineLeft < x && x < inclineRight) {
                const double t = inclineTan;
                // h is the centre's height above the ground when resting on the slope. Example:
                // with halfHeight 20, cos(0.628) ≈ 0.809 and x 100 past the foot, h = (int)(24.7 +
                // 72.5) = 97.
                int h = (int)(halfHeight / std::cos(inclineAngle) + (x - inclineLeft) * t);
                if ((int)y >= floorY - h) {
                    // Perpendicular to the slope, magnitude Fg.y cos(angle); replaces the ground's.
                    forceOn[FORCE_SUPPORT] = 1;
                    // Dividing by 1/t + t is the same as multiplying by sin × cos. This gives fre
                    // = (-Fg.y sin cos, -Fg.y cos²), which points up and to the left, away from a
                    // slope that rises to the right. Both parts are overwritten, so the support
                    // replaces the ground's.
                    fre.fx = -fg.fy / (1 / t + t);
                    fre.fy = fre.fx / t;
                    if (experimentIndex == 4) {
                        // Down the slope while moving up it, up the slope otherwise, at most
                        // what the reaction's friction can hold.
                        forceOn[FORCE_FRICTION] = 1;
                        // This starts as the component of gravity along the slope, (-Fg.y sin cos,
                        // Fg.y sin²), and is then capped at |fre| × friction.
                        ftr.fx = -fg.fy / (1 / t + t);
                        ftr.fy = -ftr.fx * t;
                        if (vx <= 0) ftr = {-ftr.fx, -ftr.fy};
                        double limit = VectorLength(fre.fx, fre.fy) * friction;
                        double length = VectorLength(ftr.fx, ftr.fy);
                        if (length > limit) ftr = {ftr.fx * limit / length, ftr.fy * limit / length};
                    }
                }
            }
            break;
        case 7:
            // The spring's end is the body's y less halfWidth. Example: with y = 250 and halfWidth
            // = 30, the end is at 220, and the force is trunc(-5 × 50) = -250, pointing upward.
            springEndY = (int)y - halfWidth;
            forceOn[FORCE_SPRING] = 1;
            forces[FORCE_SPRING] = {0, std::trunc(-springStiffness * (springEndY - springRestY))};
            break;
        case 8: {
            // Along the string only; Constrain keeps the bob on its circle.
            double a = std::cos(pendulumAngle) * fg.fy;
            forceOn[FORCE_SUSPENSION] = 1;
            // The vector toward the pivot is divided by pendulumLength. This gives a unit
            // direction only while the bob sits on its circle.
            forces[FORCE_SUSPENSION] = {a * (pivotX - x) / pendulumLength, a * (pivotY - y) / pendulumLength};
            break;
        }
        default:
            break;
    }

    if (experimentIndex == 6 && y + halfHeight >= floorY - liquidDepth && vesselLeft < x && x < vesselRight) {
        forceOn[FORCE_BUOYANCY] = 1;
        // s is the depth of the bottom below the surface, capped at the full height. Example: with
        // halfHeight 20, halfWidth 20 and the bottom 30 pixels under the surface, rise = 30 × 20 /
        // 400 = 1, s = 31, the level becomes 151, and Fvzt.y = -40 × 31 × 0.004 × gravityStrength.
        int s = (int)y + halfHeight - (floorY - liquidDepth);
        if (s > 2 * halfHeight) s = 2 * halfHeight;
        int rise = s * halfWidth / (vesselRight - vesselLeft);
        s += rise;
        liquidLevel = liquidDepth + rise;
        fvzt = {0, (halfWidth * -2 * s) * 0.004 * gravityStrength};
        // Drag replaces friction.
        forceOn[FORCE_FRICTION] = 1;
        // The drag is quadratic in speed, points against each component of velocity, and is
        // truncated to whole units.
        ftr.fx = std::trunc(0.22 * vx * vx);
        if (vx > 0) ftr.fx = -ftr.fx;
        ftr.fy = std::trunc(0.22 * vy * vy);
        if (vy > 0) ftr.fy = -ftr.fy;
    }

    if (externalForceOn) {
        forceOn[FORCE_EXTERNAL] = 1;
        // The pull toward the mouse grows by 1.5 for each pixel of distance.
        forces[FORCE_EXTERNAL] = {(mousePos.x - x) * 1.5, (mousePos.y - y) * 1.5};
    }
    // Friction is switched off before the sum is taken, so a held body gets none.
    if (grabbed) forceOn[FORCE_FRICTION] = 0;

    sumX = sumY = 0;
    // Only the slots that are switched on enter the sum.
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        if (!forceOn[i]) continue;
        sumX += forces[i].fx;
        sumY += forces[i].fy;
    }
    if (grabbed) {
        // The hand holds the body still.
        forceOn[FORCE_EXTERNAL] = 1;
        // The external slot is replaced by the negative of the sum, which already includes any
        // mouse pull. The net force is therefore zero, and the drawn forces still balance.
        forces[FORCE_EXTERNAL] = {-sumX, -sumY};
        sumX = sumY = 0;
    }
}
