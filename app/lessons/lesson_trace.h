// The lesson's data: with VEXA_TRACE=FILE.csv, one row per simulation step (time in seconds,
// experiment, position, velocity, each force and their sum) for a spreadsheet or
// tools/trace_plot: ',' between fields and a decimal point, or ';' and a decimal comma where
// the user's numeric locale writes a decimal comma.
#pragma once

// Opens the file named by VEXA_TRACE and writes the header row. False, after one line on
// standard error, when the file cannot be written; true when tracing is off or ready.
bool OpenLessonTrace();
// Appends the body's state after one step of simulation time; does nothing when off.
void TraceLessonStep();
// Writes out what is buffered and closes the file; false when a write failed.
bool CloseLessonTrace();
