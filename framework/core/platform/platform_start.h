// The start of the platform: faults asked for in the environment are read, then the first
// backend driver that applies here is made the active backend. What cannot start is handed
// back, never printed or acted on: the program reports it and decides how to end.
#pragma once
#include <string>

struct PlatformProblem {
    const char* area = "";  // leads the report line: "faults", "script", "display"
    std::string text;       // the rest of the line
    int exitCode = 0;       // what a program that cannot go on should end with
};

// True when a backend is active (an earlier start's, or one set by a test); false with the
// problem filled when none can be had.
bool Platform_Start(PlatformProblem* problem);
// The problem as one line on standard error ("area: text").
void Platform_Report(const PlatformProblem& problem);
// Deletes the started backend; the next use starts the platform again (between tests).
void Platform_Stop();
