// Recorded lessons: with VEXA_RECORD=FILE, what the user does (mouse, keys) and the frames
// between, written as a script that VEXA_SCRIPT plays back to the same states.
#pragma once
#include "core/platform/platform.h"

// Opens the file named by VEXA_RECORD. False, after one line on standard error, when it
// cannot be written; true when recording is off or ready.
bool OpenLessonRecord();
// Notes one message that reached the window: a frame tick or an input the script can say.
void RecordLessonMessage(UINT message, WPARAM wParam, LPARAM lParam);
// Writes the frames still pending and "quit", and closes the file; false when a write failed.
bool CloseLessonRecord();
