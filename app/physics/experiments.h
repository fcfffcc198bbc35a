// The current experiment, the gravity and the mouse's pull, and the geometry of the
// experiments' surroundings.
#pragma once
#include "core/globals.h"
#include "core/platform/win_types.h"
#include "physics/experiment.h"

extern int gravityStrength;
extern BYTE externalForceOn;  // right mouse button held
extern POINT mousePos;        // last mouse position

// Ground line, the screen centre and the planet.
inline constexpr int floorY = tf_SCREEN_H - 100;
inline constexpr int screenCentreX = tf_SCREEN_W2;
inline constexpr int screenCentreY = tf_SCREEN_H2;
inline constexpr int planetRadius = 50;

// Incline: foot and back on the ground line, slope rising to the right.
extern int inclineLeft;
extern int inclineRight;
extern double inclineAngle;
extern double inclineTan;  // always tan(inclineAngle)
inline constexpr double kInclineTanMin = 0.3;
inline constexpr double kInclineTanMax = 1.5;
inline constexpr int kInclineMinLength = 80;

// Vessel with liquid.
inline constexpr int vesselLeft = 200;
inline constexpr int vesselRight = 600;
inline constexpr int liquidDepth = 150;
inline constexpr int vesselHeight = 200;
extern int liquidLevel;  // depth including the rise caused by the body

// Spring pendulum.
inline constexpr int springTopY = 40;
inline constexpr int springSegment = 70;
inline constexpr BYTE springCoils = 12;
inline constexpr double springStiffness = 5.0;
inline constexpr int springRestY = 170;
extern int springEndY;

// Hanging pendulum.
inline constexpr int pivotX = screenCentreX;
inline constexpr int pivotY = 40;
inline constexpr int pendulumLength = 350;
extern double pendulumAngle;

// Height of the slope above the ground line at x, in whole pixels.
int SlopeHeight(int x);
// Sets the incline's slope: tangent limited to [0.3, 1.5], angle = atan(tangent).
void SetInclineTan(double tangent);
// Puts the geometry of every experiment back to its initial values.
void ResetEnvironment();
