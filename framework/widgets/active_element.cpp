/*
 * Implements a sprite drawn from phases measured on a sheet that several elements can share. The
 * sheet comes from NAHRAJ_SURFACE or EVID_PREBER, and CitajPixel reads single colours from it.
 * EVIDUJ and EVIDUJ_CS append copies of the phases the sheet measures. ZOBRAZ draws the current
 * phase, or a placeholder box when there is no sheet or no phase. The phase index also sets the
 * size that AktSIR and AktVYS give to hit tests and mouse handling. The destructor frees the phase
 * records and gives up this element's share of the sheet.
 */
#include "widgets/active_element.h"
#include "core/class_ids.h"
#include "core/drawing.h"
#include "core/globals.h"
#include "core/log.h"
#include "sprites/sheet_owners.h"
#include "sprites/surface.h"

// The 16-bit pixel at (sx, sy) of the sheet; false without a surface, outside it or when
// the lock fails.
static bool CitajPixel(tf_CDas_Surface* sheet, int sx, int sy, WORD* out) {
    if (!sheet || !sheet->surface) return false;
    IDirectDrawSurface* s = sheet->surface;
    if (sx < 0 || sy < 0 || sx >= s->width || sy >= s->height) return false;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    if (FAILED(s->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) return false;
    // lPitch is the row stride in bytes and can exceed the width times two, so rows are reached
    // through it and sx indexes 16-bit pixels. For example, pitch 1280 and (3, 2) read bytes 2566
    // and 2567.
    const BYTE* row = static_cast<const BYTE*>(desc.lpSurface) + (size_t)sy * desc.lPitch;
    *out = reinterpret_cast<const WORD*>(row)[sx];
    s->Unlock(nullptr);
    return true;
}

// Appends a copy of f to the element's phases; the copy is freed again when the list
// cannot take it.
static void PridajFazu(tf_CARRE& phases, const tf_TFAZA& f) {
    auto* record = new tf_TFAZA(f);
    if (!phases.Add(record)) delete record;
}

tf_CDAS::tf_CDAS(int nx, int ny) {
    class_id = tf_ID_CDAS;
    NASTAV_MENO("noname_das");
    x = nx;
    y = ny;
}

tf_CDAS::tf_CDAS(const char* meno, int nx, int ny) : tf_CDAS(nx, ny) { NASTAV_MENO(meno); }

tf_CDAS::tf_CDAS(tf_CDDialog* parent_dialog, int rx, int ry) : tf_CPol(parent_dialog, rx, ry) {
    class_id = tf_ID_CDAS;
    NASTAV_MENO("noname_das");
}

tf_CDAS::~tf_CDAS() {
    for (int i = 0; i < phases.count; i++) delete static_cast<tf_TFAZA*>(phases.items[i]);
    phases.Zhod_count();
    if (owns_surface && surface) {
        // Only the last of the sheet's owners deletes it.
        if (tf_SheetLetGo(surface)) _tf_LOG_("TF_DAS_w", 965, "    delete Das_Surface", name);
        surface = nullptr;
    }
}

void tf_CDAS::NAHRAJ_SURFACE(IDirectDraw* dd, const char* file) {
    // A sheet that others hold too is never reloaded: the element lets go of its share and
    // gets a sheet of its own.
    if (!surface || !owns_surface || surface->coOwners > 0) {
        // A sheet this element does not own is simply dropped. An owned one is given up through
        // tf_SheetLetGo before a new sheet replaces it.
        if (owns_surface) tf_SheetLetGo(surface);
        surface = new tf_CDas_Surface();
        owns_surface = true;
    }
    surface->NAHRAJ_SURFACE(dd, file);
}

void tf_CDAS::TC_NASTAV(int sx, int sy) {
    WORD value;
    if (!CitajPixel(surface, sx, sy, &value)) return;
    transparent_colour = value;
    // Both bounds of the key are the same value, so exactly one colour is transparent when this
    // sheet is the source of a blit.
    DDCOLORKEY key = {value, value};
    surface->surface->SetColorKey(DDCKEY_SRCBLT, &key);
}

void tf_CDAS::BC_NASTAV(int sx, int sy) {
    WORD value;
    if (CitajPixel(surface, sx, sy, &value)) border_colour = value;
}

void tf_CDAS::EVIDUJ(int sx, int sy) {
    if (!surface) return;
    WORD sheet_border = surface->borderColour;
    // A border colour of 0 means the sheet's own colour. Any other value is swapped into the sheet
    // only for this measurement and then put back, so other holders of a shared sheet keep theirs.
    bool switched = border_colour != 0 && border_colour != sheet_border;
    if (switched) surface->borderColour = border_colour;
    PridajFazu(phases, surface->ZAMERAJ_FAZU(sx, sy));
    if (switched) surface->borderColour = sheet_border;
}

void tf_CDAS::EVIDUJ_CS() {
    if (surface) PridajFazu(phases, surface->ZAMERAJ_FAZU_CS());
}

void tf_CDAS::EVID_PREBER(tf_CDAS* other) {
    if (!other || other == this) return;
    // The old phase records are freed and the other element's records are copied one by one, so
    // neither element ever frees the other's records.
    tf_SheetTakeOver(&surface, &owns_surface, other->surface, other->owns_surface);
    for (int i = 0; i < phases.count; i++) delete static_cast<tf_TFAZA*>(phases.items[i]);
    phases.Zhod_count();
    for (int i = 0; i < other->phases.count; i++)
        PridajFazu(phases, *static_cast<tf_TFAZA*>(other->phases.items[i]));
    border_colour = other->border_colour;
}

void tf_CDAS::NF() {
    phase++;
    // Wraps to 0 after the last phase. With no phases, count - 1 is -1, so the phase also becomes
    // 0.
    if (phase > phases.count - 1) phase = 0;
}

// n is taken as given; a negative or too large n makes ZOBRAZ draw nothing.
void tf_CDAS::SF(int n) { phase = n; }

void tf_CDAS::ZOBRAZ(IDirectDrawSurface* target) {
    if (!visible || !target) return;
    if (surface && phases.count > 0) {
        if (phase < 0 || phase >= phases.count) return;
        tf_TFAZA f = *static_cast<tf_TFAZA*>(phases.items[phase]);
        if (mirrored)
            surface->ZOBRAZ_FAZU_Z(target, x, y, f, 1);
        else
            surface->ZOBRAZ_FAZU(target, x, y, f, 1);
        return;
    }
    // Reached only when there is no sheet or no phase; a phase index out of range has already
    // returned above.
    ZOBRAZ_VOID(target);
}

void tf_CDAS::ZOBRAZ_VOID(IDirectDrawSurface* target) {
    HDC dc;
    if (!target || FAILED(target->GetDC(&dc))) return;
    RECT box = {x, y, x + default_w, y + default_h};
    // For class id tf_ID_CTlac, phase 2 picks fill style 2 and any other phase picks style 1.
    if (class_id == tf_ID_CTlac)
        tf_glob_Level_efekt2_fill(dc, &box, phase == 2 ? 2 : 1);
    else if (class_id == tf_ID_CPosuv)
        tf_glob_Level_efekt2_fill(dc, &box, 1);
    else
        tf_glob_Level_efekt(dc, &box, 1);
    // Text is drawn only in boxes over 30 pixels each way, which leaves room for the two lines at
    // offsets 5 and 20.
    if (default_w > 30 && default_h > 30) {
        tf_glob_Text(dc, x + 5, y + 5, 0xFF6464, tf_ClassName(class_id));
        tf_glob_Text(dc, x + 5, y + 20, 0x00FFFF, name);
    }
    target->ReleaseDC(dc);
}

bool tf_CDAS::INFORMUJ_SA(int px, int py, int event) {
    if (!visible) return false;
    // The hit area is the current phase's size, so changing the phase moves the edge of the area
    // the mouse can hit.
    return MYS_PROTOKOL(px, py, event, AktSIR(), AktVYS(), true, movable);
}

// With a sheet and phases the size is that of the current phase; a phase index outside
// the list is logged by the list and falls back to the default size.
int tf_CDAS::AktSIR() {
    if (surface && phases.count > 0) {
        if (auto* f = static_cast<tf_TFAZA*>(phases[phase])) return f->width;
    }
    return default_w;
}

int tf_CDAS::AktVYS() {
    if (surface && phases.count > 0) {
        if (auto* f = static_cast<tf_TFAZA*>(phases[phase])) return f->height;
    }
    return default_h;
}

void tf_CDAS::AKTIVUJ() {
    x += speed_x;
    int w = AktSIR();
    // Wraps horizontally: past the right edge the element restarts wholly off the left, and beyond
    // its own width off the left it restarts at the right. For example, with w 50 and a screen 640
    // wide, x 641 becomes -50.
    if (x > tf_SCREEN_W) x = -w;
    if (x < -w) x = tf_SCREEN_W;
}

bool tf_CDAS::ZASAH(int px, int py) {
    int w = AktSIR(), h = AktVYS();
    // The hit box is inset by one pixel on each side, running from x + 1 to x + w - 2.
    return tf_glob_test_v_rect(x + 1, y + 1, x + w - 2, y + h - 2, px, py);
}

bool tf_CDAS::OSTRY_ZASAH(int px, int py) {
    if (!ZASAH(px, py)) return false;
    if (!surface || phases.count == 0) return true;
    auto* f = static_cast<tf_TFAZA*>(phases[phase]);
    if (!f) return false;
    WORD pixel;
    // The screen point becomes a sheet point: its offset within the element plus the phase's
    // top-left corner on the sheet. A point off the sheet, or a failed lock, counts as a miss.
    if (!CitajPixel(surface, px - x + f->left, py - y + f->top, &pixel)) return false;
    // Only a pixel that differs from the sheet's transparent colour counts as a hit.
    return pixel != surface->transparentColour;
}

tf_CDS::tf_CDS() { class_id = tf_ID_CDS; }

void tf_CDS::EVIDUJ_2() { EVIDUJ_CS(); }

void tf_CDAS::report_faz() {}
