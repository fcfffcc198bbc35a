// The experiments' surroundings, each drawn with the surroundings' pen and brush selected;
// the rows of the experiment table choose among them.
#pragma once
#include "core/platform/win_types.h"

// The ground below the ground line.
void DrawGround(HDC dc);
// The planet at the screen centre.
void DrawPlanet(HDC dc);
// The incline block, in its own colour.
void DrawIncline(HDC dc);
// The vessel and its liquid, risen by the body's part in it.
void DrawVessel(HDC dc);
// The ceiling and the spring down to the body.
void DrawSpringAndCeiling(HDC dc);
// The ceiling and the string from the pivot to the body.
void DrawPendulumAndCeiling(HDC dc);
