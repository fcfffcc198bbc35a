// The experiment switch and the surroundings' geometry.
#include "experiments.h"

#include <algorithm>
#include <cmath>

#include "body.h"
#include "core/platform/utf8.h"
#include "initial_settings.h"
#include "run_flags.h"
#include "widget_hooks.h"

int experimentIndex = EXPERIMENT_GROUND;
int gravityMode = GRAVITY_HOMOGENEOUS;
int gravityStrength = initialSettings.gravityStrength;
BYTE externalForceOn = 0;
POINT mousePos = {0, 0};
char titleLine[128] = "";

const char* const experimentTitles[kExperimentCount] = {
    "1.experiment: Bez gravitačného poľa",
    "2.experiment: Radiálne gravitačné pole",
    "3.experiment: Homogénne gravitačné pole",
    "4.experiment: Vozík",
    "5.experiment: Naklonená rovina s telesom",
    "6.experiment: Naklonená rovina s vozíkom",
    "7.experiment: Teleso v kvapaline",
    "8.experiment: Pružinové kyvadlo",
    "9.experiment: Závesné kyvadlo",
};

int inclineLeft = 220;
int inclineRight = 600;
double inclineAngle = 0.628;
// This starts equal to tan(inclineAngle), so the rule that inclineTan always equals
// tan(inclineAngle) holds before SetInclineTan or ResetEnvironment is first called.
double inclineTan = std::tan(0.628);
int liquidLevel = liquidDepth;
int springEndY = 200;
double pendulumAngle = 0.5236;

// Truncates toward zero and is negative left of the foot. Example: with tan about 0.725 and x =
// 320, the height is 100 × 0.725 = 72.5, which gives 72.
int SlopeHeight(int x) { return (int)((x - inclineLeft) * inclineTan); }

void SetInclineTan(double tangent) {
    // 0/0 (the pointer exactly on the incline's foot) has no slope to read: keep the old one.
    if (std::isnan(tangent)) return;
    // Example: a tangent of 2.0 is clamped to 1.5, and the angle then becomes atan(1.5), about
    // 0.98. The angle is always derived from the clamped tangent, so the two never disagree.
    inclineTan = std::clamp(tangent, kInclineTanMin, kInclineTanMax);
    inclineAngle = std::atan(inclineTan);
}

void ResetEnvironment() {
    inclineLeft = 220;
    inclineRight = 600;
    inclineAngle = 0.628;
    inclineTan = std::tan(inclineAngle);
    // The liquid goes back to its depth without the rise that a body caused.
    liquidLevel = liquidDepth;
    springEndY = 200;
    pendulumAngle = 0.5236;
}

void SelectExperiment(int index) {
    // Example: an index of 12 becomes 8 and an index of -1 becomes 0.
    experimentIndex = std::clamp(index, 0, kExperimentCount - 1);
    gravityMode = experimentIndex == EXPERIMENT_NO_GRAVITY ? GRAVITY_NONE
                  : experimentIndex == EXPERIMENT_PLANET   ? GRAVITY_RADIAL
                                                           : GRAVITY_HOMOGENEOUS;
    // Only the incline experiments keep the body's tilt. Every other experiment lays the body
    // flat.
    if (!InclineExperiment()) body.angle = 0;
    RestartTime();
    ShowExperimentArrows(experimentIndex);
    // The copy is bounded to the 128 bytes of titleLine.
    Utf8CopyBounded(titleLine, sizeof titleLine, experimentTitles[experimentIndex]);
}
