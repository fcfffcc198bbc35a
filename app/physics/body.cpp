// The body's record, its integration step and its hit test.
#include "physics/body.h"

#include <cmath>

#include "physics/initial_settings.h"

CBody body;

CBody::CBody()
    : x(200.0),
      y(500.0),
      halfWidth(initialSettings.size),
      halfHeight(initialSettings.size / 2),
      vx(0),
      vy(0),
      forces{},
      sumX(0),
      sumY(0),
      forceOn{},
      mass(initialSettings.mass),
      angle(0),
      friction(initialSettings.friction),
      bounce(initialSettings.bounce),
      ax(0),
      ay(0),
      grabbed(0) {}

double VectorLength(double fx, double fy) { return std::sqrt(fx * fx + fy * fy); }

bool CBody::HitTest(int mx, int my) const {
    return std::abs(mx - (int)x) < halfWidth && std::abs(my - (int)y) < halfHeight;
}

// Semi-implicit Euler: the new velocity already moves the body.
void CBody::Integrate() {
    ax = sumX * kTimeStep / mass;
    ay = sumY * kTimeStep / mass;
    vx += ax;
    vy += ay;
    x += vx * kTimeStep;
    y += vy * kTimeStep;
}
