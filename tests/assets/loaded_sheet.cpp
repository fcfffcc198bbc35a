/*
 * Supplies the helpers shared by the asset tests: a table of the sheets and points where the
 * program measures phases, a table of the pixels each sheet's transparent colour is sampled from,
 * and functions that load a sheet, read one pixel, measure a phase and look a point up in the
 * layout table. LoadSheet sets the border colour and then the transparent colour, so later
 * SheetPixel and MeasurePhase calls see the sheet as the program sets it up. MeasurePhase may
 * switch the border colour for one measurement and puts it back before returning, so measurements
 * on one loaded sheet can come in any order.
 */
#include "loaded_sheet.h"

#include <cstring>

// The program's own numbers, written down here apart from the layout table so that a
// slip in the table shows up as a mismatch.
const ProgramMeasure kProgramMeasures[] = {
    // pointer: open hand, grabbing hand, arrow; previous and next experiment arrows
    {"davez_vexa.bmp", 10, 50, false}, {"davez_vexa.bmp", 40, 50, false}, {"davez_vexa.bmp", 80, 50, false},
    {"davez_vexa.bmp", 200, 10, false}, {"davez_vexa.bmp", 160, 10, false}, {"davez_vexa.bmp", 130, 10, false},
    {"davez_vexa.bmp", 10, 10, false}, {"davez_vexa.bmp", 50, 10, false}, {"davez_vexa.bmp", 90, 10, false},
    // captions OK, Zrušiť, Reset, Áno, Nie
    {"davez_vexa_2.bmp", 205, 5, false}, {"davez_vexa_2.bmp", 230, 5, false}, {"davez_vexa_2.bmp", 250, 5, false},
    {"davez_vexa_2.bmp", 210, 20, false}, {"davez_vexa_2.bmp", 230, 20, false},
    // tick, cross, circular arrows and the four time-control symbols
    {"davez_vexa_2.bmp", 405, 5, true}, {"davez_vexa_2.bmp", 425, 5, true}, {"davez_vexa_2.bmp", 440, 5, true},
    {"davez_vexa_2.bmp", 360, 5, true}, {"davez_vexa_2.bmp", 370, 5, true}, {"davez_vexa_2.bmp", 380, 5, true},
    {"davez_vexa_2.bmp", 390, 5, true},
    // words Popis, Stop, Štart, Krok
    {"davez_vexa_2.bmp", 280, 7, false}, {"davez_vexa_2.bmp", 300, 7, false}, {"davez_vexa_2.bmp", 320, 7, false},
    {"davez_vexa_2.bmp", 340, 7, false},
    // menu and title pictures
    {"davez_vexa_2.bmp", 330, 30, false}, {"davez_vexa_2.bmp", 350, 30, false}, {"davez_vexa_2.bmp", 380, 30, false},
    {"davez_vexa_2.bmp", 400, 30, false}, {"davez_vexa_2.bmp", 415, 30, false}, {"davez_vexa_2.bmp", 430, 30, false},
    // slider knob, radio and check marks, text button, close cross, time-control buttons
    {"davez_vexa_2.bmp", 20, 10, false}, {"davez_vexa_2.bmp", 30, 10, false}, {"davez_vexa_2.bmp", 40, 10, false},
    {"davez_vexa_2.bmp", 105, 30, false}, {"davez_vexa_2.bmp", 120, 30, false}, {"davez_vexa_2.bmp", 135, 30, false},
    {"davez_vexa_2.bmp", 150, 30, false}, {"davez_vexa_2.bmp", 50, 30, false}, {"davez_vexa_2.bmp", 65, 30, false},
    {"davez_vexa_2.bmp", 80, 30, false}, {"davez_vexa_2.bmp", 95, 30, false}, {"davez_vexa_2.bmp", 80, 10, false},
    {"davez_vexa_2.bmp", 150, 10, false}, {"davez_vexa_2.bmp", 170, 30, false}, {"davez_vexa_2.bmp", 185, 30, false},
    {"davez_vexa_2.bmp", 205, 30, false}, {"davez_vexa_2.bmp", 260, 30, false}, {"davez_vexa_2.bmp", 300, 30, false},
    // dialog icon, tree
    {"davez_vexa_2.bmp", 10, 50, false}, {"davez_vexa_2.bmp", 460, 20, false},
    // the nine experiments
    {"davez_vexa_3.bmp", 30, 20, false}, {"davez_vexa_3.bmp", 30, 65, false}, {"davez_vexa_3.bmp", 30, 105, false},
    {"davez_vexa_3.bmp", 30, 150, false}, {"davez_vexa_3.bmp", 30, 190, false}, {"davez_vexa_3.bmp", 30, 235, false},
    {"davez_vexa_3.bmp", 30, 270, false}, {"davez_vexa_3.bmp", 30, 310, false}, {"davez_vexa_3.bmp", 30, 360, false},
    {"davez_logo.bmp", 100, 100, false},
    // the library's design sheet: dialog, OK and cancel icons, close button normal and pressed
    {"davez_dll.bmp", 200, 25, false}, {"davez_dll.bmp", 45, 40, false}, {"davez_dll.bmp", 45, 55, false},
    {"davez_dll.bmp", 45, 10, false}, {"davez_dll.bmp", 45, 25, false},
};
// The count follows the array's size, so adding an entry needs no other change; phases_test checks
// each entry against the layout table.
const int kProgramMeasureCount = sizeof(kProgramMeasures) / sizeof(kProgramMeasures[0]);

// LoadSheet applies every entry whose name matches the file, so with a duplicated name the later
// entry wins; a sheet with no entry gets no TC_NASTAV call.
const ProgramKey kProgramKeys[] = {
    {"davez_vexa.bmp", 5, 5}, {"davez_vexa_2.bmp", 5, 35}, {"davez_vexa_3.bmp", 0, 0},
    {"davez_logo.bmp", 5, 5}, {"davez_dll.bmp", 1, 1},
};
const int kProgramKeyCount = sizeof(kProgramKeys) / sizeof(kProgramKeys[0]);

LPDIRECTDRAW TestDirectDraw() {
    // The lambda runs only on the first call, through function-local static initialisation, and
    // every call returns that same object; DirectDrawCreate's result is ignored, so a failed
    // creation leaves null, and null is what every call then returns.
    static LPDIRECTDRAW dd = [] {
        LPDIRECTDRAW made = nullptr;
        DirectDrawCreate(nullptr, &made, nullptr);
        return made;
    }();
    return dd;
}

std::unique_ptr<tf_CDas_Surface> LoadSheet(const char* file) {
    auto sheet = std::make_unique<tf_CDas_Surface>();
    // When loading leaves `surface` null, the sheet is returned at once with no colours set; every
    // caller shown checks `surface` before using it.
    sheet->NAHRAJ_SURFACE(TestDirectDraw(), file);
    if (!sheet->surface) return sheet;
    // The border colour comes from the top-left pixel before the key is set; phases_test expects
    // the experiment sheet, keyed at (0, 0), to end with its transparent colour equal to its
    // border colour.
    sheet->BC_NASTAV(0, 0);
    for (const ProgramKey& k : kProgramKeys)
        if (std::strcmp(k.sheet, file) == 0) sheet->TC_NASTAV(k.x, k.y);
    return sheet;
}

uint16_t SheetPixel(tf_CDas_Surface& sheet, int x, int y) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // The whole surface is locked and unlocked for each pixel read; a failed lock returns 0,
    // indistinguishable from a pixel of value 0, and x and y are not checked against the sheet's
    // size, so callers pass points inside it.
    if (FAILED(sheet.surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) return 0;
    // The row offset uses lPitch, the surface's bytes per row, which may exceed 2 * width; the
    // column uses 2 bytes per pixel, so (3, 2) with a pitch of 1024 reads the bytes at offset
    // 2054.
    const uint16_t v = *reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(desc.lpSurface) +
                                                          static_cast<size_t>(y) * desc.lPitch + 2 * x);
    sheet.surface->Unlock(nullptr);
    return v;
}

tf_TFAZA MeasurePhase(tf_CDas_Surface& sheet, const char* file, int x, int y, bool second) {
    // Saving and restoring the border colour keeps a second-colour measurement from changing the
    // sheet, which the tests reuse; for a sheet missing from the layout table the second colour is
    // never set and the first one is used even when `second` is asked.
    const WORD border = sheet.borderColour;
    const layout::Sheet* spec = layout::FindSheet(file);
    if (second && spec) sheet.BC_NASTAV(spec->secondBorderX, spec->secondBorderY);
    const tf_TFAZA phase = sheet.ZAMERAJ_FAZU(x, y);
    sheet.borderColour = border;
    return phase;
}

// A linear search in which the first phase on the named sheet whose rectangle holds the point
// wins; left and top are inclusive, right and bottom exclusive, so a rectangle at left 10 with
// width 5 holds x from 10 to 14.
const layout::Phase* PhaseAt(const char* sheet, int x, int y) {
    for (int i = 0; i < layout::kPhaseCount; i++) {
        const layout::Phase& p = layout::kPhases[i];
        if (std::strcmp(p.sheet, sheet) == 0 && x >= p.rect.left && x < p.rect.left + p.rect.width &&
            y >= p.rect.top && y < p.rect.top + p.rect.height)
            return &p;
    }
    return nullptr;
}
