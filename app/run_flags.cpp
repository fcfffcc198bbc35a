/*
 * Bubbles start hidden, but may stay once shown while time runs.
 */
#include "run_flags.h"

BYTE paused = 0;
BYTE stepRequested = 0;
BYTE descriptionsOn = 0;
BYTE permanentDescriptions = 1;
