// The experiments' table and the switch between them.
#pragma once
#include "experiment.h"

// The row of experiment `id`, an ExperimentId.
const Experiment& ExperimentRow(int id);
// Switches to experiment `index` (clamped to the table); position, velocity, size and mass stay.
void SelectExperiment(int index);
