// Script mode: VEXA_SCRIPT=FILE runs the program headless on a virtual clock and feeds it
// the script line by line through its own message loop.
#pragma once
#include <string>
#include "win_types.h"

// The program's writer of one JSON object with its observable state (no line end).
typedef void (*StateWriter)(std::string* json);
void Platform_SetStateWriter(StateWriter writer);

// For tests: how many message boxes have been shown in this process.
int Platform_MessageBoxCount();

// Writes 16-bit 5-6-5 pixels as a 24-bit BMP; false when the file cannot be written.
bool Platform_WriteBmp565(const char* path, const uint16_t* pixels, int pitch, int width, int height);
