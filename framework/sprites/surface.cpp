// Loading, restoring, colours and whole-image draws of a sprite sheet.
#include "sprites/surface.h"

#include <cstdlib>
#include <cstring>

#include "core/globals.h"
#include "core/log.h"
#include "core/platform/utf8.h"
#include "sprites/bitmap_loading.h"
#include "sprites/draw_loop.h"
#include "sprites/sheet_pixels.h"

namespace {

const char* const UNIT = "TF_DSRFC_w";

// First steps of every load: keep the name for reloading, let go of the old image. The
// name may be the kept one itself (a reload): it is copied before the old copy goes, and
// the load reads the new copy.
void StartLoad(tf_CDas_Surface* sheet, const char* name) {
    char* copy = name ? strdup(name) : nullptr;
    std::free(sheet->fileName);
    sheet->fileName = copy;
    sheet->RELEASE_SURFACE();
}

}  // namespace

tf_CDas_Surface::tf_CDas_Surface() {
    _tf_LOG_(UNIT, __LINE__, "  tf_CDas_Surface::tf_CDas_Surface()", label);
}

tf_CDas_Surface::tf_CDas_Surface(const char* text) {
    if (text) Utf8CopyBounded(label, sizeof label, text);
    _tf_LOG_(UNIT, __LINE__, "  tf_CDas_Surface::tf_CDas_Surface(.)", label);
}

tf_CDas_Surface::~tf_CDas_Surface() {
    RELEASE_SURFACE();
    std::free(fileName);
}

void tf_CDas_Surface::NAHRAJ_SURFACE(LPDIRECTDRAW dd, const char* name) {
    StartLoad(this, name);
    surface = DDSurfaceFromBitmap(dd, fileName, 0, 0, &width, &height);
    if (!surface)
        _tf_LOG_(UNIT, __LINE__, "TVFW ERROR: ", "tf_CDas_Surface::NAHRAJ_SURFACE() - Neuspesne nahratie SURFACE");
    stretched = false;
}

void tf_CDas_Surface::NAHRAJ_SURFACE(const char* name) {
    NAHRAJ_SURFACE(tf_lpDD, name);
}

void tf_CDas_Surface::NAHRAJ_SURFACE_2_stretch(LPDIRECTDRAW dd, const char* name, int w, int h) {
    StartLoad(this, name);
    surface = DDSurfaceFromBitmapSized(dd, fileName, w, h);
    width = w;
    height = h;
    stretched = true;
}

void tf_CDas_Surface::NAHRAJ_SURFACE_2_stretch(const char* name, int w, int h) {
    NAHRAJ_SURFACE_2_stretch(tf_lpDD, name, w, h);
}

HRESULT tf_CDas_Surface::RESTORE_SURFACE() {
    if (!surface) return E_FAIL;
    HRESULT result = surface->Restore();
    if (FAILED(result)) return result;
    // The reload reports its own failure; the memory is back either way.
    DDBitmapReload(surface, fileName);
    return DD_OK;
}

void tf_CDas_Surface::RELEASE_SURFACE() {
    if (surface) surface->Release();
    surface = nullptr;
}

void tf_CDas_Surface::TC_NASTAV(int x, int y) {
    if (!surface) {
        _tf_LOG_(UNIT, __LINE__, "TVFW ERROR: ", "tf_CDas_Surface::TC_NASTAV() - SURFACE == NULL");
        return;
    }
    WORD pixel;
    if (!tf_SheetPixel(surface, x, y, &pixel)) return;
    transparentColour = pixel;
    DDCOLORKEY key = {pixel, pixel};
    surface->SetColorKey(DDCKEY_SRCBLT, &key);
}

void tf_CDas_Surface::BC_NASTAV(int x, int y) {
    if (!surface) {
        _tf_LOG_(UNIT, __LINE__, "TVFW ERROR: ", "tf_CDas_Surface::BC_NASTAV() - SURFACE == NULL");
        return;
    }
    WORD pixel;
    if (tf_SheetPixel(surface, x, y, &pixel)) borderColour = pixel;
}

// Fast copy of src (null: the whole image) to (x, y), keyed when there is a transparent colour.
static void FastCopy(tf_CDas_Surface* sheet, LPDIRECTDRAWSURFACE dst, int x, int y, RECT* src) {
    if (!dst || !sheet->surface) return;
    DWORD key = sheet->transparentColour ? DDBLTFAST_SRCCOLORKEY : DDBLTFAST_NOCOLORKEY;
    tf_DrawLoop(sheet, [&] { return dst->BltFast((DWORD)x, (DWORD)y, sheet->surface, src, key); });
}

void tf_CDas_Surface::ZOBRAZ(LPDIRECTDRAWSURFACE dst, int x, int y) {
    FastCopy(this, dst, x, y, nullptr);
}

void tf_CDas_Surface::Zobraz_Rect(LPDIRECTDRAWSURFACE dst, int x, int y, RECT src) {
    FastCopy(this, dst, x, y, &src);
}

void tf_CDas_Surface::Zobraz_Center(LPDIRECTDRAWSURFACE dst) {
    ZOBRAZ(dst, (tf_SCREEN_W - width) / 2, (tf_SCREEN_H - height) / 2);
}

void tf_CDas_Surface::ZOBRAZ_ALPHA(LPDIRECTDRAWSURFACE dst, int x, int y, DWORD alpha) {
    if (!dst || !surface) return;
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwAlphaSrcConst = alpha;
    RECT to = {x, y, x + width, y + height};
    dst->Blt(&to, surface, nullptr, DDBLT_WAIT | DDBLT_ALPHASRCCONSTOVERRIDE, &fx);
}

// The four scaled forms: a null rectangle stands for the whole surface.
static void Stretch(tf_CDas_Surface* sheet, LPDIRECTDRAWSURFACE dst, RECT* to, RECT* from) {
    if (!dst || !sheet->surface) return;
    tf_DrawLoop(sheet, [&] { return dst->Blt(to, sheet->surface, from, 0, nullptr); });
}

void tf_CDas_Surface::Zobraz_Stretch_1(LPDIRECTDRAWSURFACE dst, RECT dstRect, RECT srcRect) {
    Stretch(this, dst, &dstRect, &srcRect);
}

void tf_CDas_Surface::Zobraz_Stretch_2(LPDIRECTDRAWSURFACE dst, RECT dstRect) {
    Stretch(this, dst, &dstRect, nullptr);
}

void tf_CDas_Surface::Zobraz_Stretch_3(LPDIRECTDRAWSURFACE dst, RECT srcRect) {
    Stretch(this, dst, nullptr, &srcRect);
}

void tf_CDas_Surface::Zobraz_Stretch_4(LPDIRECTDRAWSURFACE dst) {
    Stretch(this, dst, nullptr, nullptr);
}
