// The current experiment and the surroundings' geometry.
#include "physics/experiments.h"

#include <algorithm>
#include <cmath>

#include "physics/initial_settings.h"

int experimentIndex = EXPERIMENT_GROUND;
const Experiment* currentExperiment = nullptr;
int gravityStrength = initialSettings.gravityStrength;
BYTE externalForceOn = 0;
POINT mousePos = {0, 0};

int inclineLeft = 220;
int inclineRight = 600;
double inclineAngle = 0.628;
double inclineTan = std::tan(0.628);
int liquidLevel = liquidDepth;
int springEndY = 200;
double pendulumAngle = 0.5236;

int SlopeHeight(int x) { return (int)((x - inclineLeft) * inclineTan); }

void SetInclineTan(double tangent) {
    // 0/0 (the pointer exactly on the incline's foot) has no slope to read: keep the old one.
    if (std::isnan(tangent)) return;
    inclineTan = std::clamp(tangent, kInclineTanMin, kInclineTanMax);
    inclineAngle = std::atan(inclineTan);
}

void ResetEnvironment() {
    inclineLeft = 220;
    inclineRight = 600;
    inclineAngle = 0.628;
    inclineTan = std::tan(inclineAngle);
    liquidLevel = liquidDepth;
    springEndY = 200;
    pendulumAngle = 0.5236;
}
