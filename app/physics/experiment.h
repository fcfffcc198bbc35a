// What one experiment is: its texts, chooser picture, gravity and body, the flags the rest of
// the program asks, and the functions that make up its forces, contacts and surroundings.
// The rows are in experiment_table.cpp; SelectExperiment there sets the current one.
#pragma once
#include "core/platform/win_types.h"

class CBody;

// The rows' order in the table, nothing else; the user sees the index plus one.
enum ExperimentId {
    EXPERIMENT_NO_GRAVITY,
    EXPERIMENT_PLANET,
    EXPERIMENT_GROUND,
    EXPERIMENT_CART,
    EXPERIMENT_INCLINE,
    EXPERIMENT_INCLINE_CART,
    EXPERIMENT_LIQUID,
    EXPERIMENT_SPRING,
    EXPERIMENT_PENDULUM,
    EXPERIMENT_COUNT
};

enum GravityMode { GRAVITY_NONE, GRAVITY_HOMOGENEOUS, GRAVITY_RADIAL };
enum BodyShape { SHAPE_BOX, SHAPE_CART, SHAPE_BALL };

struct Experiment {
    ExperimentId id;                          // the row's place in the table
    const char* name;                         // chooser item
    const char* title;                        // title line
    int pictureY;                             // chooser picture: (30, pictureY) on its sheet
    GravityMode gravity;
    BodyShape shape;
    bool ground = false;                      // the ground line: its reaction and bounce, and its drawing
    bool incline = false;                     // the slope, its handles and bubble; the body keeps its tilt
    bool friction = false;                    // on the ground and on the slope
    bool vessel = false;                      // the ground's reaction is less last tick's buoyancy
    const char* bodyExample;                  // under "To je TELESO"
    bool forcesLine = false;                  // "Na teleso pôsobia rôzne sily." under the example
    void (*forces)(CBody&) = nullptr;         // after gravity and the ground's reaction; null: none
    void (*constrain)(CBody&) = nullptr;      // after the screen's edges and the ground; null: none
    void (*drawSurroundings)(HDC) = nullptr;  // after the ground, surroundings' pen and brush in; null: none
};

extern int experimentIndex;                  // an ExperimentId
extern const Experiment* currentExperiment;  // the row of experimentIndex
inline const Experiment& CurrentExperiment() { return *currentExperiment; }
