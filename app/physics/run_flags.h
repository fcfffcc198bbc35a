// Flags of simulation time, and the only way to change them: the keys, the mouse and the
// time-control dialog all ask these functions. Everyone else reads the flags only.
#pragma once
#include "core/platform/win_types.h"

extern const BYTE& paused;                 // simulation time stopped
extern const BYTE& stepRequested;          // advance one tick although paused
extern const BYTE& descriptionsOn;         // description bubbles drawn
extern const BYTE& permanentDescriptions;  // the bubbles may stay while time runs

// How the flags are shown: `all` after time stops, runs or steps, `descriptions` when only
// the bubbles changed. Until it is set (tests without widgets) nothing is shown.
void SetRunFlagsListener(void (*all)(), void (*descriptions)());

void StopTime();
// Time runs; the bubbles go unless they are permanent.
void StartTime();
// Time stops and advances by one tick.
void StepTime();
// Any key without a meaning of its own: StartTime when paused, else StopTime.
void ToggleTime();
// The hand takes the body or the incline, or pulls the body: time runs, the bubbles stay.
void ResumeTime();
// Another experiment: time runs with no step left pending; the bubbles stay.
void RestartTime();
void ToggleDescriptions();
// The description switch, which already shows `on`: reading the bubbles stops time unless
// they are permanent.
void SetDescriptions(bool on);
void SetPermanentDescriptions(bool on);
// The frame: whether time advances in this tick; a step asked for while paused is used up.
bool TakeTimeStep();
