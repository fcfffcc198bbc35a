// The nine experiments, the switch between them, and the geometry of their surroundings.
#pragma once
#include "core/globals.h"
#include "core/platform/win_types.h"

inline constexpr int kExperimentCount = 9;

enum GravityMode { GRAVITY_NONE = 0, GRAVITY_HOMOGENEOUS = 1, GRAVITY_RADIAL = 2 };

extern int experimentIndex;  // 0..8, the experiment number minus one
extern int gravityMode;
extern int gravityStrength;
extern BYTE externalForceOn;  // right mouse button held
extern POINT mousePos;        // last mouse position
extern char titleLine[128];

// Title of each experiment as shown on the title line.
extern const char* const experimentTitles[kExperimentCount];

// Ground line, the screen centre and the planet of experiment 2.
inline constexpr int floorY = tf_SCREEN_H - 100;
inline constexpr int screenCentreX = tf_SCREEN_W2;
inline constexpr int screenCentreY = tf_SCREEN_H2;
inline constexpr int planetRadius = 50;

// Incline (experiments 5 and 6): foot and back on the ground line, slope rising to the right.
extern int inclineLeft;
extern int inclineRight;
extern double inclineAngle;
extern double inclineTan;  // always tan(inclineAngle)
inline constexpr double kInclineTanMin = 0.3;
inline constexpr double kInclineTanMax = 1.5;
inline constexpr int kInclineMinLength = 80;

// Vessel with liquid (experiment 7).
inline constexpr int vesselLeft = 200;
inline constexpr int vesselRight = 600;
inline constexpr int liquidDepth = 150;
inline constexpr int vesselHeight = 200;
extern int liquidLevel;  // depth including the rise caused by the body

// Spring pendulum (experiment 8).
inline constexpr int springTopY = 40;
inline constexpr int springSegment = 70;
inline constexpr BYTE springCoils = 12;
inline constexpr double springStiffness = 5.0;
inline constexpr int springRestY = 170;
extern int springEndY;

// Hanging pendulum (experiment 9).
inline constexpr int pivotX = screenCentreX;
inline constexpr int pivotY = 40;
inline constexpr int pendulumLength = 350;
extern double pendulumAngle;

// Sets the incline's slope: tangent limited to [0.3, 1.5], angle = atan(tangent).
void SetInclineTan(double tangent);
// Puts the geometry of every experiment back to its initial values.
void ResetEnvironment();
// Switches to experiment `index` (clamped to 0..8); position, velocity, size and mass stay.
void SelectExperiment(int index);
