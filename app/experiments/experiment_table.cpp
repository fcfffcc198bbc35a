// One row per experiment. A new experiment is an ExperimentId, its row here and the laws,
// contact rules and drawings its row names.
#include "experiments/experiment_table.h"

#include <algorithm>
#include <iterator>

#include "physics/body.h"
#include "physics/contacts.h"
#include "physics/experiments.h"
#include "physics/forces.h"
#include "physics/run_flags.h"
#include "scene/surroundings_drawing.h"

namespace {

// The back wall stops a body coming from the right before it is laid on the slope.
void InclineContacts(CBody& b) {
    // The back wall is checked before the body is laid on the slope.
    StopAtInclineBack(b);
    LayOnSlope(b);
}

// Flags and functions left out are off and none.
constexpr Experiment kRows[] = {
    {.id = EXPERIMENT_NO_GRAVITY,
     .name = "Bez gravitačného poľa",
     .title = "1.experiment: Bez gravitačného poľa",
     .pictureY = 20,
     .gravity = GRAVITY_NONE,
     .shape = SHAPE_BOX,
     .bodyExample = "(objekt v beztiažovom stave)"},
    {.id = EXPERIMENT_PLANET,
     .name = "Radiálne gravitačné pole",
     .title = "2.experiment: Radiálne gravitačné pole",
     .pictureY = 65,
     .gravity = GRAVITY_RADIAL,
     .shape = SHAPE_BALL,
     .bodyExample = "(satelit,družica,planéta,mesiac...)",
     .forcesLine = true,
     .forces = PlanetReaction,
     .constrain = BounceOffPlanet,
     .drawSurroundings = DrawPlanet},
    {.id = EXPERIMENT_GROUND,
     .name = "Homogénne gravitačné pole",
     .title = "3.experiment: Homogénne gravitačné pole",
     .pictureY = 105,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_BOX,
     .ground = true,
     .friction = true,
     .bodyExample = "(kameň,drevo,kniha,balík,krabica...)",
     .forcesLine = true},
    {.id = EXPERIMENT_CART,
     .name = "Vozík",
     .title = "4.experiment: Vozík",
     .pictureY = 150,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_CART,
     .ground = true,
     .bodyExample = "(vozík,auto,vagón...)",
     .forcesLine = true},
    {.id = EXPERIMENT_INCLINE,
     .name = "Naklonená rovina s telesom",
     .title = "5.experiment: Naklonená rovina s telesom",
     .pictureY = 190,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_BOX,
     .ground = true,
     .incline = true,
     .friction = true,
     .bodyExample = "(kameň,drevo,kniha,balík,krabica...)",
     .forcesLine = true,
     .forces = InclineReaction,
     .constrain = InclineContacts,
     .drawSurroundings = DrawIncline},
    {.id = EXPERIMENT_INCLINE_CART,
     .name = "Naklonená rovina s vozíkom",
     .title = "6.experiment: Naklonená rovina s vozíkom",
     .pictureY = 235,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_CART,
     .ground = true,
     .incline = true,
     .bodyExample = "(vozík,auto,vagón,sánky,lyžiar...)",
     .forcesLine = true,
     .forces = InclineReaction,
     .constrain = InclineContacts,
     .drawSurroundings = DrawIncline},
    {.id = EXPERIMENT_LIQUID,
     .name = "Teleso v kvapaline",
     .title = "7.experiment: Teleso v kvapaline",
     .pictureY = 270,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_BOX,
     .ground = true,
     .friction = true,
     .vessel = true,
     .bodyExample = "(drevo,loď,čln,ľad...)",
     .forcesLine = true,
     .forces = LiquidForces,
     .constrain = KeepOffVesselWalls,
     .drawSurroundings = DrawVessel},
    {.id = EXPERIMENT_SPRING,
     .name = "Pružinové kyvadlo",
     .title = "8.experiment: Pružinové kyvadlo",
     .pictureY = 310,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_BOX,
     .bodyExample = "(pružinové kyvadlo)",
     .forcesLine = true,
     .forces = SpringReaction,
     .constrain = HoldOnSpringLine,
     .drawSurroundings = DrawSpringAndCeiling},
    {.id = EXPERIMENT_PENDULUM,
     .name = "Závesné kyvadlo",
     .title = "9.experiment: Závesné kyvadlo",
     .pictureY = 360,
     .gravity = GRAVITY_HOMOGENEOUS,
     .shape = SHAPE_BALL,
     .bodyExample = "(závesné kyvadlo)",
     .forcesLine = true,
     .forces = SuspensionReaction,
     .constrain = KeepOnPendulumCircle,
     .drawSurroundings = DrawPendulumAndCeiling},
};

constexpr bool RowsInIdOrder() {
    for (int i = 0; i < (int)std::size(kRows); ++i)
        if (kRows[i].id != i) return false;
    return true;
}
// Together, these two static_asserts guarantee that kRows[id] is the row of experiment id.
// ExperimentRow and SelectExperiment rely on this to index the table directly.
static_assert(std::size(kRows) == EXPERIMENT_COUNT, "one row for each ExperimentId");
static_assert(RowsInIdOrder(), "each row at the place of its id");

// This stays null until SetExperimentListener is called, and SelectExperiment then notifies
// nobody.
void (*g_shown)(int) = nullptr;

}  // namespace

// There is no range check here: id must lie in 0..EXPERIMENT_COUNT - 1. The returned reference
// points into a static table, so it stays valid for the whole run.
const Experiment& ExperimentRow(int id) { return kRows[id]; }

// This replaces any earlier listener. Passing null turns the notifications off.
void SetExperimentListener(void (*shown)(int index)) { g_shown = shown; }

// The index is clamped first, so currentExperiment always points at a real row. Rows without an
// incline lay the body flat. Time restarts before the listener hears the clamped index, which
// means the listener runs last.
void SelectExperiment(int index) {
    experimentIndex = std::clamp(index, 0, EXPERIMENT_COUNT - 1);
    currentExperiment = &kRows[experimentIndex];
    if (!currentExperiment->incline) body.angle = 0;
    RestartTime();
    if (g_shown) g_shown(experimentIndex);
}
