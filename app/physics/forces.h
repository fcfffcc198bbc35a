// The force laws of the experiments, each run after gravity and the ground's reaction; the
// rows of the experiment table choose among them.
#pragma once

class CBody;

// The planet holds the body up against its gravity when it touches it.
void PlanetReaction(CBody& b);
// Perpendicular to the slope, with the slope's friction where the experiment has friction.
void InclineReaction(CBody& b);
// The spring pulls back toward its rest length.
void SpringReaction(CBody& b);
// Along the pendulum's string.
void SuspensionReaction(CBody& b);
// Buoyancy and drag in the vessel's liquid.
void LiquidForces(CBody& b);
