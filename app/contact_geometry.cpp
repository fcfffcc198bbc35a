/*
 * Tests placing a body against the planet and the incline; OnIncline compares its y with the slope
 * height InclineSurfaceY gives at its x.
 */
#include "contact_geometry.h"

#include <cmath>

#include "body.h"
#include "experiments.h"

bool NearPlanet(const CBody& b, double radius) {
    // A square of half side reach rejects far bodies before the squared-distance test against
    // radius.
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
    return inclineLeft < b.x && b.x < inclineRight && (int)b.y >= InclineSurfaceY(b);
}
