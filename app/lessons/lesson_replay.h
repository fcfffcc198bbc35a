// VEXA_REPLAY=FILE: a recorded lesson played on the screen in real time, one frame of the
// script per frame of the timer; the user's first mouse or key input ends it and the lesson
// goes on from there by hand.
#pragma once
#include "core/platform/platform.h"
#include "core/platform/window.h"

// Reads and checks the script named by VEXA_REPLAY. False, after one line on standard error,
// when it cannot be read or has a bad line; true when there is none or it is ready. The
// script's input goes to `windowProc`.
bool OpenLessonReplay(WNDPROC windowProc);
// Called for every message before the window handles it: a frame tick feeds the script's
// input due by then; input from the user stops the replay.
void ReplayLessonMessage(HWND window, UINT message, LPARAM lParam);
// True while a replay is playing.
bool LessonReplaying();
// What the screen says of the replay: that one is playing, or for a few seconds after it
// ended, that it ended and whether the user took over; null when nothing.
const char* ReplayNotice();
// Draws that notice over the finished frame.
void DrawReplayNotice(LPDIRECTDRAWSURFACE frame);
