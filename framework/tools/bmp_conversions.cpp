// One bitmap file into another: copied, scaled, one phase cut out, through a temporary surface.
#include "core/globals.h"
#include "core/log.h"
#include "sprites/bitmap_loading.h"
#include "sprites/surface.h"
#include "tools/bmp_files.h"

namespace {

const char kUnit[] = "TF_DBMP_w";

// Keeps a null source name printable in the log line.
const char* OrEmpty(const char* text) { return text ? text : ""; }

// The source in a temporary sheet; false (logged) when it cannot be loaded.
bool LoadSheet(tf_CDas_Surface* sheet, LPDIRECTDRAW dd, const char* source) {
    // A null dd means the framework context's DirectDraw object; a failed load leaves
    // sheet->surface null, which is what the check below tests.
    sheet->NAHRAJ_SURFACE(dd ? dd : tf_lpDD, source);
    if (sheet->surface) return true;
    _tf_LOG_(kUnit, __LINE__, "Chyba pri nacitani bitmapy", OrEmpty(source));
    return false;
}

// The source scaled to width x height, or null (logged).
LPDIRECTDRAWSURFACE LoadSized(LPDIRECTDRAW dd, const char* source, int width, int height) {
    LPDIRECTDRAWSURFACE surface = DDSurfaceFromBitmapSized(dd ? dd : tf_lpDD, source, width, height);
    if (!surface) _tf_LOG_(kUnit, __LINE__, "Chyba pri nacitani bitmapy", OrEmpty(source));
    return surface;
}

// Copies the sheet (srcRect of it, or all when null) onto a new width x height surface and
// writes that.
void WriteScaled(LPDIRECTDRAW dd, tf_CDas_Surface* sheet, const RECT* srcRect, int width, int height,
                 const char* target) {
    LPDIRECTDRAWSURFACE scaled = DDCreateOffscreen(dd ? dd : tf_lpDD, width, height);
    if (!scaled) {
        tf_LOG_Line(kUnit, __LINE__, "tf_BMP_VYTVOR_BMP_3 - Chyba pri CreateSurface");
        return;
    }
    // Stretch_3 maps srcRect onto all of scaled, Stretch_4 maps the whole sheet; neither uses the
    // colour key.
    if (srcRect)
        sheet->Zobraz_Stretch_3(scaled, *srcRect);
    else
        sheet->Zobraz_Stretch_4(scaled);
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(scaled, target);
    // The temporary surface is released on every path after its creation; the sheet stays with the
    // caller.
    scaled->Release();
}

}  // namespace

void tf_BMP_VYTVOR_BMP_2_zFILE_doFILE__copy_cezSRF(LPDIRECTDRAW dd, const char* source, const char* target) {
    // The sheet's destructor releases its surface and name on return, whether or not the load
    // succeeded.
    tf_CDas_Surface sheet;
    if (LoadSheet(&sheet, dd, source)) tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(sheet.surface, target);
}

void tf_BMP_VYTVOR_BMP_3_zFILE_doFILE__stretch_cezSRF(LPDIRECTDRAW dd, const char* source, int koef, int maxWidth,
                                                      int maxHeight, const char* target) {
    tf_CDas_Surface sheet;
    if (!LoadSheet(&sheet, dd, source)) return;
    int width, height;
    // koef 4 turns 640 x 480 into 160 x 120; koef 0 fits the picture into maxWidth x maxHeight.
    tf_BMP_NOVE_ROZMERY(sheet.width, sheet.height, koef, maxWidth, maxHeight, &width, &height);
    WriteScaled(dd, &sheet, nullptr, width, height, target);
}

void tf_BMP_VYTVOR_BMP_3B_zFILE_doFILE__stretch_cezSRF(LPDIRECTDRAW dd, const char* source, int width, int height,
                                                       const char* target) {
    // Scaled while loading, so no sheet and no second surface are needed.
    LPDIRECTDRAWSURFACE surface = LoadSized(dd, source, width, height);
    if (!surface) return;
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(surface, target);
    surface->Release();
}

void tf_BMP_VYTVOR_BMP_3C_zFILE_doFILE__stretch_cezSRF(LPDIRECTDRAW dd, const char* source, int width, int height,
                                                       double from, double to, const char* target) {
    LPDIRECTDRAWSURFACE surface = LoadSized(dd, source, width, height);
    if (!surface) return;
    // For height 100, from 0.25 and to 0.5 this keeps rows 25 to 49 (99 x 0.5 truncated) over the
    // full width.
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE(surface, 0, int(height * from), width - 1, int((height - 1) * to), target);
    surface->Release();
}

void tf_BMP_VYTVOR_BMP_4_zFILE_doFILE__stretch_FAZA_cezSRF(LPDIRECTDRAW dd, const char* source, int maxWidth,
                                                           int maxHeight, const char* target, int x, int y) {
    tf_CDas_Surface sheet;
    if (!LoadSheet(&sheet, dd, source)) return;
    // The border colour is the top-left pixel, which ZAMERAJ_FAZU then scans for in both
    // directions around (x, y).
    sheet.BC_NASTAV(0, 0);
    const tf_TFAZA phase = sheet.ZAMERAJ_FAZU(x, y);
    int width, height;
    // Always fitted into the box; the phase's width and height are border-to-border distances, one
    // more than the drawn size.
    tf_BMP_NOVE_ROZMERY(phase.width, phase.height, 0, maxWidth, maxHeight, &width, &height);
    // right and bottom are already exclusive edges, as RECT expects.
    const RECT srcRect = {phase.left, phase.top, phase.right, phase.bottom};
    WriteScaled(dd, &sheet, &srcRect, width, height, target);
}
