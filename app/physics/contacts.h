// The contact rules of the experiments, each applied after the body is kept on the screen
// and bounced on the ground; the rows of the experiment table choose among them.
#pragma once

class CBody;

// Off the planet: a bounce at 0.4, or resting on it when too slow to bounce visibly.
void BounceOffPlanet(CBody& b);
// A body coming from the right stops at the incline block's back wall.
void StopAtInclineBack(CBody& b);
// On the slope only the velocity along it is kept, no bounce.
void LayOnSlope(CBody& b);
// A body straddling a vessel wall below its top goes to the side its centre is on.
void KeepOffVesselWalls(CBody& b);
// On the spring's vertical line, no lower than twice the ceiling's height.
void HoldOnSpringLine(CBody& b);
// On the lower half of the pendulum's circle, the whole speed turned along it.
void KeepOnPendulumCircle(CBody& b);
