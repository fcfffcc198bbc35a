#include "physics/contact_geometry.h"

#include <cmath>

#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/slope_frame.h"

bool NearPlanet(const CBody& b, double radius) {
    const int reach = planetRadius + b.halfHeight;
    if (!(b.x > screenCentreX - reach && b.x < screenCentreX + reach && b.y > screenCentreY - reach &&
          b.y < screenCentreY + reach))
        return false;
    double dx = b.x - screenCentreX, dy = b.y - screenCentreY;
    return dx * dx + dy * dy < radius * radius;
}

int InclineSurfaceY(const CBody& b) {
    // The tilted body's half height reaches 1 / cos(angle) further along the vertical.
    return floorY - (int)(b.halfHeight / std::cos(inclineAngle) + (b.x - inclineLeft) * inclineTan);
}

bool OnIncline(const CBody& b) {
    if (!(inclineLeft < b.x && b.x < inclineRight)) return false;
    const int surface = InclineSurfaceY(b);
    if ((int)b.y >= surface) return true;
    // The surface is in whole pixels and a sliding body moves along the exact slope, so at
    // about every other step it is up to a pixel above the surface.
    const double across = RotateVector(-inclineAngle, b.vx, b.vy).y;
    return (int)b.y >= surface - 1 && std::fabs(across) < kRestingSpeed;
}
