// One picture of a sheet, or a placeholder box when there is none.
#include "sprites/icon.h"

#include <new>

#include "core/class_ids.h"
#include "core/drawing.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/platform/resources.h"
#include "sprites/sheet_owners.h"

namespace {

const char* const UNIT = "TF_DAS_w";

// Opened and closed again only to learn that the file can be read.
bool FileReadable(const char* name) {
    if (!name) return false;
    HFILE file = _lopen(name, OF_READ);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

// A raised 100 x 100 box with the class name, so that a missing picture shows.
void DrawPlaceholder(LPDIRECTDRAWSURFACE dst, int x, int y) {
    HDC dc = nullptr;
    if (!dst || FAILED(dst->GetDC(&dc))) return;
    // A fixed 100 x 100 box whatever the phase size.
    RECT box = {x, y, x + 100, y + 100};
    tf_glob_Level_efekt(dc, &box, 1);
    tf_glob_Text(dc, x + 5, y + 5, 0xFF6464, tf_ClassName(tf_ID_CIcon));
    dst->ReleaseDC(dc);
}

// Loads an icon's own sheet from a bitmap file; the icon is left not valid on failure.
void LoadOwnSheet(tf_CIcon* icon, LPDIRECTDRAW dd, const char* name) {
    // Not valid until the very end, so every early return leaves an icon that draws nothing.
    icon->valid = false;
    if (!FileReadable(name)) {
        _tf_LOG_(UNIT, __LINE__, "tf_CIcon::tf_CIcon neexist. subor", "RETURN!");
        return;
    }
    icon->sheet = new (std::nothrow) tf_CDas_Surface();
    if (!icon->sheet) {
        _tf_LOG_(UNIT, __LINE__, "tf_CIcon::tf_CIcon nenahraty subor (A)", "RETURN!");
        return;
    }
    // Owned from here on, even when loading fails below, so the destructor still lets the sheet
    // go.
    icon->ownsSheet = true;
    icon->sheet->NAHRAJ_SURFACE(dd, name);
    if (!icon->sheet->surface) {
        _tf_LOG_(UNIT, __LINE__, "tf_CIcon::tf_CIcon nenahraty subor (B)", "RETURN!");
        return;
    }
    icon->phase = icon->sheet->ZAMERAJ_FAZU_CS();
    if (tf_AUTO_TC) icon->sheet->TC_NASTAV(1, 1);
    icon->valid = true;
}

// Refers to somebody else's sheet; the phase as the constructors describe it.
void UseSheet(tf_CIcon* icon, tf_CDas_Surface* sheet, int x, int y) {
    if (!sheet) {
        _tf_LOG_(UNIT, __LINE__, "tf_CIcon::tf_CIcon neplatny SRF", "RETURN!");
        icon->valid = false;
        return;
    }
    icon->sheet = sheet;
    // Either value -1 keeps the current phase; (0, 5) takes the whole sheet, (3, 5) measures at
    // (3, 5).
    if (x != -1 && y != -1) icon->phase = (x != 0 && y != 0) ? sheet->ZAMERAJ_FAZU(x, y) : sheet->ZAMERAJ_FAZU_CS();
    if (tf_AUTO_TC) sheet->TC_NASTAV(1, 1);
}

}  // namespace

tf_CIcon::tf_CIcon() {}

tf_CIcon::tf_CIcon(LPDIRECTDRAW dd, const char* name) {
    LoadOwnSheet(this, dd, name);
}

tf_CIcon::tf_CIcon(const char* name) {
    LoadOwnSheet(this, tf_lpDD, name);
}

tf_CIcon::tf_CIcon(tf_CDas_Surface* s, int x, int y) {
    UseSheet(this, s, x, y);
}

tf_CIcon::tf_CIcon(tf_CDas_Surface* s) {
    // (0, 0) selects the whole sheet.
    UseSheet(this, s, 0, 0);
}

tf_CIcon::tf_CIcon(tf_CDas_Surface* s, tf_TFAZA p) {
    // -1, -1 leaves the phase alone so that the given one is set afterwards, even when the sheet
    // is null.
    UseSheet(this, s, -1, -1);
    phase = p;
}

tf_CIcon::~tf_CIcon() {
    // Only a sheet loaded or taken over with ownership is let go; borrowed sheets are left alone.
    if (ownsSheet) tf_SheetLetGo(sheet);
}

void tf_CIcon::EVIDUJ(int x, int y) {
    if (sheet) phase = sheet->ZAMERAJ_FAZU(x, y);
}

void tf_CIcon::EVIDUJ_CS() {
    if (sheet) phase = sheet->ZAMERAJ_FAZU_CS();
}

void tf_CIcon::EVIDUJ_PREBER(const tf_CIcon* other) {
    if (!other) return;
    // The sheet and the ownership flag are replaced together, tf_SheetTakeOver getting both the
    // icon's own and the other icon's.
    tf_SheetTakeOver(&sheet, &ownsSheet, other->sheet, other->ownsSheet);
    phase = other->phase;
}

void tf_CIcon::EVID_PREBER(const tf_CIcon* other) {
    EVIDUJ_PREBER(other);
}

static bool HasPicture(const tf_CIcon* icon) {
    // A zero-sized phase counts as no picture, as does a missing sheet.
    return icon->sheet && icon->phase.width != 0 && icon->phase.height != 0;
}

void tf_CIcon::ZOBRAZ(LPDIRECTDRAWSURFACE dst, int x, int y) {
    if (!valid) return;
    if (HasPicture(this))
        sheet->ZOBRAZ_FAZU(dst, x, y, phase, 1);
    else
        DrawPlaceholder(dst, x, y);
}

// The phase at (x, y) clipped to the box; the placeholder at (px, py) when there is no picture.
static void DrawInBox(tf_CIcon* icon, LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop,
                      int boxBottom, int x, int y, int px, int py) {
    if (!icon->valid) return;
    if (HasPicture(icon))
        icon->sheet->ZOBRAZ_FAZU_2(dst, boxLeft, boxRight, boxTop, boxBottom, x, y, icon->phase);
    else
        DrawPlaceholder(dst, px, py);
}

void tf_CIcon::ZOBRAZ_2(LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop, int boxBottom, int x,
                        int y) {
    DrawInBox(this, dst, boxLeft, boxRight, boxTop, boxBottom, x, y, x, y);
}

void tf_CIcon::ZOBRAZ_2(LPDIRECTDRAWSURFACE dst, int x, int y) {
    // Unlike the other draws, neither valid nor the phase size is checked: any icon with a sheet
    // draws.
    if (sheet) sheet->ZOBRAZ_FAZU_2(dst, 1, tf_SCREEN_W - 1, 1, tf_SCREEN_H - 1, x, y, phase);
}

void tf_CIcon::ZOBRAZ_3_centr(LPDIRECTDRAWSURFACE dst, int boxLeft, int boxRight, int boxTop, int boxBottom,
                              int x, int y, int mode) {
    // Width 40 and x 100: mode 1 puts the left edge at 100, mode 2 at 60, any other at 80; the top
    // is y minus half the height.
    int left = mode == 1 ? x : mode == 2 ? x - phase.width : x - phase.width / 2;
    // The placeholder, when needed, goes at the anchor itself.
    DrawInBox(this, dst, boxLeft, boxRight, boxTop, boxBottom, left, y - phase.height / 2, x, y);
}
