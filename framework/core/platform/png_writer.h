// PNG files of 5-6-5 or 32-bit pixels: pictures of the screen and plots.
#pragma once
#include <cstdint>

// Writes width x height pixels (rows pitch bytes apart) as an 8-bit RGB PNG; false when the
// file cannot be written, and then a file of that name is kept as it was.
bool Platform_WritePng565(const char* path, const uint16_t* pixels, int pitch, int width, int height);
// The same for 32-bit 0x00RRGGBB pixels, as a picture scaled for a screen holds them.
bool Platform_WritePngXrgb(const char* path, const uint32_t* pixels, int pitch, int width, int height);
