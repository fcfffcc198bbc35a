/*
 * Owns the four picture sheets and the two sounds. The kSheets table drives loading, restoring and
 * releasing, so all three steps walk the sheets in one order. BuildSprite lets many sprites draw
 * from one shared sheet.
 */
#include "dialogs/log_off.h"
#include "dialogs/sheets.h"

#include "core/globals.h"
#include "dialogs/widget_hooks.h"

tf_CDas_Surface sheetMain("sheetMain");
tf_CDas_Surface sheetUi("sheetUi");
tf_CDas_Surface sheetExperiments("sheetExperiments");
tf_CDas_Surface sheetLogo("sheetLogo");
tf_CDSO_Zvuk soundClick;
tf_CDSO_Zvuk soundHover;

namespace {

struct SheetFile {
    tf_CDas_Surface* sheet;
    const char* file;
    // The colour at this pixel is set as the sheet's transparent colour.
    int transparentX, transparentY;  // a pixel of the transparent colour
};

// In the order of loading, restoring and releasing.
const SheetFile kSheets[] = {
    {&sheetMain, "davez_vexa.bmp", 5, 5},
    {&sheetUi, "davez_vexa_2.bmp", 5, 35},
    {&sheetExperiments, "davez_vexa_3.bmp", 0, 0},
    {&sheetLogo, "davez_logo.bmp", 5, 5},
};

}  // namespace

void LoadSheets() {
    for (const SheetFile& s : kSheets) {
        s.sheet->NAHRAJ_SURFACE(tf_lpDD, s.file);
        s.sheet->BC_NASTAV(0, 0);
        s.sheet->TC_NASTAV(s.transparentX, s.transparentY);
    }
}

HRESULT RestoreSheets() {
    HRESULT result = S_OK;
    for (const SheetFile& s : kSheets) result = s.sheet->RESTORE_SURFACE();
    return result;
}

void ReleaseSheets() {
    for (const SheetFile& s : kSheets) s.sheet->RELEASE_SURFACE();
}

void BuildSprite(tf_CDAS* sprite, tf_CDas_Surface* sheet, std::initializer_list<SheetPoint> points) {
    sprite->surface = sheet;
    // The sheet is marked as not owned by the sprite, because many sprites share it.
    sprite->owns_surface = false;
    for (SheetPoint p : points) sprite->EVIDUJ(p.x, p.y);
}

tf_TFAZA MeasureUiSymbol(SheetPoint point) {
    // The sheet's border colour is saved and put back after the measurement, so later measurements
    // on the UI sheet keep the usual border.
    const WORD border = sheetUi.borderColour;
    sheetUi.BC_NASTAV(352, 0);
    tf_TFAZA phase = sheetUi.ZAMERAJ_FAZU(point.x, point.y);
    sheetUi.borderColour = border;
    return phase;
}

void StartSounds(HWND window) {
    // Without a sound device the program runs silently.
    tf_DSO_INIT(window);
    // Loaded only after the sound system has started.
    soundClick.NAHRAJ("MDOWN");
    soundHover.NAHRAJ("MOVER");
}

void ReleaseSounds() {
    soundClick.ODSTRAN();
    soundHover.ODSTRAN();
    // The sounds are removed before the sound system shuts down.
    tf_DSO_DONE();
}
