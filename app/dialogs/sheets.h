// The program's four picture sheets and its two sounds.
#pragma once
#include <initializer_list>

#include "sound/sound.h"
#include "sprites/surface.h"
#include "widgets/active_element.h"

extern tf_CDas_Surface sheetMain;         // pointer and experiment arrows
extern tf_CDas_Surface sheetUi;           // buttons, captions, marks, knob, title bar
extern tf_CDas_Surface sheetExperiments;  // the nine experiment pictures
extern tf_CDas_Surface sheetLogo;         // the logo of the Info dialog
extern tf_CDSO_Zvuk soundClick;
extern tf_CDSO_Zvuk soundHover;

// Loads the sheets and sets their border and transparent colours; a sheet that does not
// load stays empty and what is drawn from it is skipped.
void LoadSheets();

struct SheetPoint {
    int x, y;
};

// The sprite draws from `sheet` (shared) one phase measured around each point.
void BuildSprite(tf_CDAS* sprite, tf_CDas_Surface* sheet, std::initializer_list<SheetPoint> points);
// A small symbol of the UI sheet, framed in the colour of the sheet's second border sample.
tf_TFAZA MeasureUiSymbol(SheetPoint point);
