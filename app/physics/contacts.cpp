// Contacts: after each step and each drag the body is kept on the screen and bounced on the
// ground where there is one, then the experiment's own rule applies.
#include "physics/contacts.h"

#include <algorithm>
#include <cmath>

#include "physics/body.h"
#include "physics/contact_geometry.h"
#include "physics/experiments.h"
#include "physics/slope_frame.h"

namespace {

constexpr double kPlanetBounce = 0.4;  // the bounce setting does not apply to the planet
constexpr double kPlanetRestDepth = 0.5;
constexpr double kPendulumDamping = 0.995;

void KeepOnScreen(CBody& b) {
    if (b.y + b.halfHeight > tf_SCREEN_H - 20) {
        b.y = tf_SCREEN_H - 20 - b.halfHeight;
        b.vy = 0;
    } else if (b.y - b.halfHeight < 0) {
        b.y = b.halfHeight;
        if (b.vy < 0) b.vy = 0;
    }
    if (b.x + b.halfWidth > tf_SCREEN_W) {
        b.x = tf_SCREEN_W - b.halfWidth;
        b.vx = 0;
    } else if (b.x - b.halfWidth < 0) {
        b.x = b.halfWidth;
        b.vx = 0;
    }
}

// Bounces with the body's own setting; a slow bounce or a slow slide on the ground stops.
void BounceOnGround(CBody& b) {
    const int groundY = floorY - b.halfHeight;
    if (b.y > groundY) {
        b.y = groundY;
        b.vy = -b.vy * b.bounce;
        if (std::fabs(b.vy) < kRestingSpeed) b.vy = 0;
        if (b.angle != 0) b.angle = 0;
    }
    if ((int)b.y == groundY && std::fabs(b.vx) < 5) b.vx = 0;
}

}  // namespace

// Out onto the circle of radius planet + half height along the same ray. A body that comes
// in too slowly to bounce visibly stays on the planet, half a pixel inside that circle: the
// planet's reaction ends at the box of that radius about the centre, so a body exactly on
// the circle straight above the centre would get none and fall in again.
void BounceOffPlanet(CBody& b) {
    if (!NearPlanet(b, 0.9 * b.halfHeight + planetRadius)) return;
    const double cx = screenCentreX, cy = screenCentreY;
    double dx = b.x - cx, dy = b.y - cy;
    double distance = std::sqrt(dx * dx + dy * dy);
    // Exactly at the centre there is no ray to push along: straight up.
    const double outward = distance > 0 ? (b.vx * dx + b.vy * dy) / distance : -b.vy;
    const bool rests = outward <= 0 && VectorLength(b.vx, b.vy) * kPlanetBounce < kRestingSpeed;
    const double reach = planetRadius + b.halfHeight - (rests ? kPlanetRestDepth : 0);
    if (distance > 0) {
        double k = reach / distance;
        b.x = cx + k * dx;
        b.y = cy + k * dy;
    } else {
        b.y = cy - reach;
    }
    b.vy = rests ? 0 : -b.vy * kPlanetBounce;
    b.vx = rests ? 0 : -b.vx * kPlanetBounce;
}

void StopAtInclineBack(CBody& b) {
    if (inclineRight < b.x && b.vx <= 0 && b.x - b.halfWidth < inclineRight &&
        floorY - (inclineRight - inclineLeft) * inclineTan < b.y + b.halfHeight) {
        b.x = inclineRight + b.halfWidth + 2;
        b.vx = 0;
    }
}

void LayOnSlope(CBody& b) {
    if (!OnIncline(b)) return;
    b.y = InclineSurfaceY(b);
    b.angle = inclineAngle;
    Vector2 along = RotateVector(-inclineAngle, b.vx, b.vy);
    if (std::fabs(along.x) < 3) {
        b.vx = b.vy = 0;
    } else {
        Vector2 v = PolarToScreen(inclineAngle, along.x);
        b.vx = v.x;
        b.vy = v.y;
    }
}

// A body reaching below the top of a wall and straddling it is pushed to the side its
// centre is on; the velocity is left alone.
void KeepOffVesselWalls(CBody& b) {
    const bool belowRim = vesselHeight > floorY - b.y - b.halfHeight;
    if (!belowRim) return;
    if (vesselLeft < b.x + b.halfWidth && b.x - b.halfWidth <= vesselLeft)
        b.x = b.x >= vesselLeft ? vesselLeft + b.halfWidth + 2 : vesselLeft - b.halfWidth;
    if (b.x - b.halfWidth < vesselRight && b.x + b.halfWidth >= vesselRight)
        b.x = b.x >= vesselRight ? vesselRight + b.halfWidth : vesselRight - b.halfWidth - 2;
}

void HoldOnSpringLine(CBody& b) {
    b.x = std::clamp(b.x, (double)screenCentreX - 5, (double)screenCentreX + 5);
    if (b.y < 2 * springTopY) b.y = 2 * springTopY;
    b.vx = 0;
}

void KeepOnPendulumCircle(CBody& b) {
    double dx = b.x - pivotX, dy = b.y - pivotY;
    // At the pivot itself the string has no direction: keep the last angle.
    if (dx != 0 || dy != 0) pendulumAngle = std::atan(dx / dy);
    b.x = pivotX + std::sin(pendulumAngle) * pendulumLength;
    b.y = pivotY + std::cos(pendulumAngle) * pendulumLength;
    double s = std::sqrt(b.vx * b.vx + b.vy * b.vy) * kPendulumDamping;
    if (b.vx < 0) s = -s;
    Vector2 v = PolarToScreen(pendulumAngle, s);
    b.vx = v.x;
    b.vy = v.y;
}

void CBody::Constrain() {
    KeepOnScreen(*this);
    const Experiment& experiment = CurrentExperiment();
    if (experiment.ground) BounceOnGround(*this);
    if (experiment.constrain) experiment.constrain(*this);
}
