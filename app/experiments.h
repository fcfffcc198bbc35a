// The nine experiments, the switch between them, and the geometry of their surroundings.
#pragma once
#include "core/globals.h"
#include "core/platform/win_types.h"

inline constexpr int kExperimentCount = 9;

// Values of experimentIndex; the user sees the index plus one.
enum Experiment {
    EXPERIMENT_NO_GRAVITY = 0,
    EXPERIMENT_PLANET = 1,
    EXPERIMENT_GROUND = 2,
    EXPERIMENT_CART = 3,
    EXPERIMENT_INCLINE = 4,
    EXPERIMENT_INCLINE_CART = 5,
    EXPERIMENT_LIQUID = 6,
    EXPERIMENT_SPRING = 7,
    EXPERIMENT_PENDULUM = 8,
};

enum GravityMode { GRAVITY_NONE = 0, GRAVITY_HOMOGENEOUS = 1, GRAVITY_RADIAL = 2 };

extern int experimentIndex;  // an Experiment
extern int gravityMode;
extern int gravityStrength;
extern BYTE externalForceOn;  // right mouse button held
extern POINT mousePos;        // last mouse position
extern char titleLine[128];

// Title of each experiment as shown on the title line.
extern const char* const experimentTitles[kExperimentCount];

// What the current experiment has.
inline bool GroundExperiment() { return experimentIndex >= EXPERIMENT_GROUND && experimentIndex <= EXPERIMENT_LIQUID; }
inline bool InclineExperiment() {
    return experimentIndex == EXPERIMENT_INCLINE || experimentIndex == EXPERIMENT_INCLINE_CART;
}
inline bool LiquidExperiment() { return experimentIndex == EXPERIMENT_LIQUID; }
// Friction on the ground, and on the incline where there is one; drag in the liquid.
inline bool FrictionExperiment() {
    return experimentIndex == EXPERIMENT_GROUND || experimentIndex == EXPERIMENT_INCLINE ||
           experimentIndex == EXPERIMENT_LIQUID;
}
inline bool CartExperiment() {
    return experimentIndex == EXPERIMENT_CART || experimentIndex == EXPERIMENT_INCLINE_CART;
}
inline bool RoundBodyExperiment() {
    return experimentIndex == EXPERIMENT_PLANET || experimentIndex == EXPERIMENT_PENDULUM;
}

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
// Switches to experiment `index` (clamped to 0..8); position, velocity, size and mass stay.
void SelectExperiment(int index);
