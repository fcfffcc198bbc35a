// The experiments' table and the switch between them.
#pragma once
#include "physics/experiment.h"

// The row of experiment `id`, an ExperimentId.
const Experiment& ExperimentRow(int id);
// How a new experiment is shown (the arrows to the neighbours); until it is set, nothing is.
void SetExperimentListener(void (*shown)(int index));
// Switches to experiment `index` (clamped to the table); position, velocity, size and mass stay.
void SelectExperiment(int index);
