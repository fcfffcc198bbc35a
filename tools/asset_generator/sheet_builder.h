// Draws a whole sheet from the layout table: the border colour everywhere, the swatch of
// the transparent colour, the second-colour frames and every picture in its rectangle.
#pragma once
#include <string>

#include "layout.h"
#include "raster.h"

// False with a message when a picture named in the table does not exist.
bool BuildSheet(const layout::Sheet& sheet, Raster* out, std::string* error);

// The colour moved off the three colours the program reserves (compared as the 16-bit
// display sees them), so that no picture pixel reads as a frame or as transparent.
Rgb AwayFromReserved(Rgb c);

// The picture drawn in a raster of its own, transparent pixels in the transparent colour.
bool RenderArt(const char* name, int width, int height, Raster* out, int left, int top, std::string* error);
