// Puts the simulation and its display switches back to their start-up state between
// tests, so that a test stopped by a failed assertion leaves nothing behind.
#pragma once
#include "experiments/experiment_table.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/initial_settings.h"
#include "physics/run_flags.h"
#include "scene/label_places.h"
#include "scene/scene_tools.h"
#include "shell/frame.h"

inline void ResetWorld(ExperimentId experiment) {
    body.x = 200;
    body.y = 500;
    body.vx = body.vy = 0;
    body.halfWidth = initialSettings.size;
    body.halfHeight = initialSettings.size / 2;
    body.mass = initialSettings.mass;
    body.friction = initialSettings.friction;
    body.bounce = initialSettings.bounce;
    body.angle = 0;
    body.grabbed = 0;
    body.sumX = body.sumY = 0;
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        body.forces[i] = {0, 0};
        body.forceOn[i] = 0;
    }
    gravityStrength = initialSettings.gravityStrength;
    externalForceOn = 0;
    mousePos = {0, 0};
    ResetEnvironment();
    SelectExperiment(experiment);  // time runs, no step pending
    SetPermanentDescriptions(true);
    if (descriptionsOn) ToggleDescriptions();
    showAllForces = showResultant = showVelocity = 1;
    darkLabels = 0;
    labelColour = 0xFFFFFF;
    labelPlaces = LabelPlaces();
    NoteFrameInput();  // changed behind the program's back: the next tick draws
}

// One advancing frame tick of a body that is not held.
inline void Tick() {
    body.Integrate();
    body.Constrain();
    body.ComputeForces();
}

inline void Place(double x, double y, double vx = 0, double vy = 0) {
    body.x = x;
    body.y = y;
    body.vx = vx;
    body.vy = vy;
}
