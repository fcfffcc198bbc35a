// A sheet of the committed artwork loaded through the framework (from the embedded
// resources, as the program loads it), with its colours set as the program sets them.
#pragma once
#include <cstdint>
#include <memory>

#include "layout.h"
#include "sprites/surface.h"

// Where and how the program measures one phase: the sheet, the point and whether the
// border colour is the second one (sampled at (352, 0) of the UI sheet).
struct ProgramMeasure {
    const char* sheet;
    int x, y;
    bool secondBorder;
};
extern const ProgramMeasure kProgramMeasures[];
extern const int kProgramMeasureCount;

// The pixel each sheet's transparent colour is taken from at start-up.
struct ProgramKey {
    const char* sheet;
    int x, y;
};
extern const ProgramKey kProgramKeys[];
extern const int kProgramKeyCount;

using layout::Rgb565;

// The DirectDraw object every sheet is loaded with (made once).
LPDIRECTDRAW TestDirectDraw();

// Loads `file`, border colour from (0, 0), transparent colour from the program's pixel.
std::unique_ptr<tf_CDas_Surface> LoadSheet(const char* file);

// The 16-bit pixel at (x, y) of a loaded sheet.
uint16_t SheetPixel(tf_CDas_Surface& sheet, int x, int y);

// Measures the phase at (x, y) as the program does, in the sheet's second border colour
// when `second` (the sheet's own border colour is kept).
tf_TFAZA MeasurePhase(tf_CDas_Surface& sheet, const char* file, int x, int y, bool second);

// The phase of the layout table whose rectangle holds (x, y) on the sheet, or null.
const layout::Phase* PhaseAt(const char* sheet, int x, int y);
