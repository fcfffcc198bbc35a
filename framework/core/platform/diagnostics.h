// How the platform layer tells the person at the terminal what went wrong: one line on
// standard error, led by the name of the part of the layer that speaks ("script: ...").
#pragma once

void Platform_Warn(const char* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
