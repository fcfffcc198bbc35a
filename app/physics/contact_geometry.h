// Where the body meets the planet and the incline: the same tests decide the contact
// forces and the contacts that move the body.
#pragma once

class CBody;

// A body that meets its support slower than this does not visibly bounce: it stays on it.
inline constexpr double kRestingSpeed = 5;

// Inside the planet's box (its radius plus the body's half height about the centre) and
// nearer to the centre than `radius`.
bool NearPlanet(const CBody& b, double radius);
// The y the body's centre has when it sits on the slope above its x.
int InclineSurfaceY(const CBody& b);
// Over the slope and down to its surface or below; or, when it moves less than kRestingSpeed
// across the slope, less than a pixel above it.
bool OnIncline(const CBody& b);
