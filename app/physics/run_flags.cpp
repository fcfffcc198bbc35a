/*
 * Holds the time and description flags privately and hands out read-only references to them, so
 * every change goes through these functions, which then call the listener to show the new state.
 * TakeTimeStep is the frame's gate: it lets each tick through while time runs, and exactly one
 * tick per StepTime while paused.
 */
#include "physics/run_flags.h"

namespace {

BYTE pausedFlag = 0;
BYTE stepFlag = 0;
BYTE descriptionsFlag = 0;
BYTE permanentFlag = 1;

// Null until SetRunFlagsListener; ShowAll and ToggleDescriptions test before calling.
void (*showAll)() = nullptr;
void (*showDescriptions)() = nullptr;

void ShowAll() {
    if (showAll) showAll();
}

}  // namespace

const BYTE& paused = pausedFlag;
const BYTE& stepRequested = stepFlag;
const BYTE& descriptionsOn = descriptionsFlag;
const BYTE& permanentDescriptions = permanentFlag;

void SetRunFlagsListener(void (*all)(), void (*descriptions)()) {
    showAll = all;
    showDescriptions = descriptions;
}

void StopTime() {
    pausedFlag = 1;
    ShowAll();
}

void StartTime() {
    pausedFlag = 0;
    // With non-permanent bubbles, SetDescriptions stops time and starting again hides them, so
    // such bubbles are only seen on a still scene.
    if (!permanentFlag) descriptionsFlag = 0;
    ShowAll();
}

void StepTime() {
    pausedFlag = 1;
    stepFlag = 1;
    ShowAll();
}

void ToggleTime() {
    if (pausedFlag)
        StartTime();
    else
        StopTime();
}

void ResumeTime() {
    pausedFlag = 0;
    ShowAll();
}

void RestartTime() {
    pausedFlag = 0;
    stepFlag = 0;
    ShowAll();
}

void ToggleDescriptions() {
    descriptionsFlag = !descriptionsFlag;
    if (showDescriptions) showDescriptions();
}

void SetDescriptions(bool on) {
    descriptionsFlag = on;
    if (on && !permanentFlag) StopTime();
}

void SetPermanentDescriptions(bool on) { permanentFlag = on; }

bool TakeTimeStep() {
    if (pausedFlag && !stepFlag) return false;
    // The pending step is used up here, so the next tick returns false again.
    if (pausedFlag) stepFlag = 0;
    return true;
}
