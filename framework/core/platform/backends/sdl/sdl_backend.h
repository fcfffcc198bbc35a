// The SDL2 driver: a window on the desktop's display, sound through SDL's audio device.
#pragma once
#include "core/platform/backend.h"

// Desktop builds always have it; whether a display answers is found out by creating it.
bool SdlDriver_Available();
// Null with the problem filled when no display can be opened.
Backend* SdlDriver_Create(PlatformProblem* problem);
