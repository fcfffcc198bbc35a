// Contacts: after each step and each drag the body is kept on the screen, bounced on the
// ground and the planet, laid onto the incline, kept off the vessel walls, held on the
// spring's line and on the pendulum's circle.
#include <algorithm>
#include <cmath>

#include "angles.h"
#include "body.h"
#include "contacts.h"
#include "experiments.h"

namespace {

constexpr double kPlanetBounce = 0.4;  // the bounce setting does not apply to the planet
constexpr double kPendulumDamping = 0.995;

}  // namespace

Vector2 RotateVector(double rotation, double vx, double vy) {
    double e = -vy;
    double speed = std::sqrt(vx * vx + e * e);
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

void CBody::Constrain() {
    if (y + halfHeight > tf_SCREEN_H - 20) {
        y = tf_SCREEN_H - 20 - halfHeight;
        vy = 0;
    } else if (y - halfHeight < 0) {
        y = halfHeight;
        if (vy < 0) vy = 0;
    }
    if (x + halfWidth > tf_SCREEN_W) {
        x = tf_SCREEN_W - halfWidth;
        vx = 0;
    } else if (x - halfWidth < 0) {
        x = halfWidth;
        vx = 0;
    }

    if (experimentIndex >= 2 && experimentIndex <= 6) {
        const int groundY = floorY - halfHeight;
        if (y > groundY) {
            y = groundY;
            vy = -vy * bounce;
            if (std::fabs(vy) < 5) vy = 0;
            if (angle != 0) angle = 0;
        }
        if ((int)y == groundY && std::fabs(vx) < 5) vx = 0;
    }

    switch (experimentIndex) {
        case 1: {
            const double cx = screenCentreX, cy = screenCentreY;
            const int reach = planetRadius + halfHeight;
            double dx = x - cx, dy = y - cy;
            double inner = 0.9 * halfHeight + planetRadius;
            if (x > cx - reach && x < cx + reach && y > cy - reach && y < cy + reach &&
                dx * dx + dy * dy < inner * inner) {
                double distance = std::sqrt(dx * dx + dy * dy);
                // Exactly at the centre there is no ray to push the body out along: it stays
                // where it is until it is moved.
                if (distance > 0) {
                    double k = reach / distance;
                    x = cx + k * dx;
                    y = cy + k * dy;
                }
                vy = -vy * kPlanetBounce;
                vx = -vx * kPlanetBounce;
            }
            break;
        }
        case 4:
        case 5: {
            const double t = inclineTan;
            if (inclineRight < x && vx <= 0 && x - halfWidth < inclineRight &&
                floorY - (inclineRight - inclineLeft) * t < y + halfHeight) {
                x = inclineRight + halfWidth + 2;
                vx = 0;
            }
            if (inclineLeft < x && x < inclineRight) {
                int h = (int)(halfHeight / std::cos(inclineAngle) + (x - inclineLeft) * t);
                int surface = floorY - h;
                if ((int)y >= surface) {
                    // On the slope: only the velocity along it is kept, no bounce.
                    y = surface;
                    angle = inclineAngle;
                    Vector2 along = RotateVector(-inclineAngle, vx, vy);
                    if (std::fabs(along.x) < 3) {
                        vx = vy = 0;
                    } else {
                        Vector2 v = PolarToScreen(inclineAngle, along.x);
                        vx = v.x;
                        vy = v.y;
                    }
                }
            }
            break;
        }
        case 6:
            if (vesselHeight > floorY - y - halfHeight) {
                if (vesselLeft < x + halfWidth && x - halfWidth <= vesselLeft)
                    x = x >= vesselLeft ? vesselLeft + halfWidth + 2 : vesselLeft - halfWidth;
                if (x - halfWidth < vesselRight && x + halfWidth >= vesselRight)
                    x = x >= vesselRight ? vesselRight + halfWidth : vesselRight - halfWidth - 2;
            }
            break;
        case 7:
            x = std::clamp(x, (double)screenCentreX - 5, (double)screenCentreX + 5);
            if (y < 2 * springTopY) y = 2 * springTopY;
            vx = 0;
            break;
        case 8: {
            double dx = x - pivotX, dy = y - pivotY;
            // At the pivot itself the string has no direction: keep the last angle.
            if (dx != 0 || dy != 0) pendulumAngle = std::atan(dx / dy);
            x = pivotX + std::sin(pendulumAngle) * pendulumLength;
            y = pivotY + std::cos(pendulumAngle) * pendulumLength;
            double s = std::sqrt(vx * vx + vy * vy) * kPendulumDamping;
            if (vx < 0) s = -s;
            Vector2 v = PolarToScreen(pendulumAngle, s);
            vx = v.x;
            vy = v.y;
            break;
        }
        default:
            break;
    }
}
