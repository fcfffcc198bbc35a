// Flags of simulation time, changed by the keys, the mouse and the time-control dialog;
// only the frame timer consumes stepRequested.
#pragma once
#include "core/platform/win_types.h"

extern BYTE paused;                 // simulation time stopped
extern BYTE stepRequested;          // advance one tick although paused
extern BYTE descriptionsOn;         // description bubbles drawn
extern BYTE permanentDescriptions;  // the bubbles may stay while time runs
