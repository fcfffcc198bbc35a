/*
 * Draws the layout editor's help text and markers over a target surface through its GDI device
 * context. tf_KM_ZOBRAZ chooses by the current mode: a title, then the menu's settings and frame
 * or, for modes with items, the key help with dots for the origin, each item and the selection
 * rectangle, and a save key line in every case. Marker colours follow the shared tf_KM selection
 * state, and the brushes and pens are made once and reused. Nothing is drawn while the editor is
 * off or the device context cannot be obtained.
 */
#include <cstdio>
#include "core/drawing.h"
#include "menus/menu.h"
#include "tools/editor/editor_items.h"
#include "tools/editor/layout_editor.h"
#include "widgets/dialog.h"

namespace {

constexpr COLORREF HELP_COLOUR = 0xC8FFFF;
// Help lines start one 18-pixel step below the title and go down by that step.
constexpr int TITLE_X = 420, TITLE_Y = 40, LINE_X = 470, LINE_Y = 58, LINE_STEP = 18;

// Brushes and pens of the markers, made on first use and kept for the process.
struct Nastroje {
    HBRUSH yellow = CreateSolidBrush(0x00FFFF);
    HBRUSH red = CreateSolidBrush(0x0000FF);
    HBRUSH orange = CreateSolidBrush(0x329EFF);
    HBRUSH magenta = CreateSolidBrush(0xFF00FF);
    HBRUSH green = CreateSolidBrush(0x00FF00);
    HPEN red_pen = CreatePen(PS_SOLID, 2, 0x0000FF);
    HPEN green_pen = CreatePen(PS_SOLID, 2, 0x00FF00);
    HPEN orange_pen = CreatePen(PS_SOLID, 2, 0x329EFF);
};

// A function-local static, so the objects are made on the first call and never deleted.
const Nastroje& N() {
    static Nastroje tools;
    return tools;
}

// Indexed by tf_KM.mode, so the order must follow the mode numbers.
const char* const TITLES[tf_KM_MOD_COUNT] = {
    "tf_KM_mod=0: nic-ostry rezim", "tf_KM_mod=1: DUI", "tf_KM_mod=2: DUIR",
    "tf_KM_mod=3: FT - FoliaText", "tf_KM_mod=4: FF - FoliaFaz", "tf_KM_mod=5: FI - FoliaIcon",
    "tf_KM_mod=6: FI - FoliaDekor", "tf_KM_mod=7: Dialog Efekt", "tf_KM_mod=8: Dialog",
};

// With a dark shadow, so that the pale help stays readable over light dialogs.
void Text(HDC dc, int x, int y, const char* text) {
    tf_glob_Text(dc, x + 1, y + 1, 0x000000, text);
    tf_glob_Text(dc, x, y, HELP_COLOUR, text);
}

// Help lines one under the other at x = 470.
struct Pomoc {
    HDC dc;
    int y = LINE_Y;
    void Riadok(const char* text) {
        Text(dc, LINE_X, y, text);
        y += LINE_STEP;
    }
};

void PomocMenu(Pomoc& p, const tf_CDUI& m) {
    char line[80];
    // snprintf cuts each line at 79 characters, however long the mode text is.
    snprintf(line, sizeof line, "[F2]  TextMode: %s", m.TextMode);
    p.Riadok(line);
    snprintf(line, sizeof line, "[F3]  IconMode: %s", m.IconMode);
    p.Riadok(line);
    snprintf(line, sizeof line, "[F5]  TextPadding: %d", m.TextPadding);
    p.Riadok(line);
    snprintf(line, sizeof line, "[F6]  IconPadding: %d", m.IconPadding);
    p.Riadok(line);
    snprintf(line, sizeof line, "[F7]  a,b: %d,%d", m.a, m.b);
    p.Riadok(line);
    snprintf(line, sizeof line, "[F8]  c: %d", m.c);
    p.Riadok(line);
}

void PomocPrvkov(Pomoc& p, int mode) {
    bool multi = tf_KM.multiselect;
    if (mode == tf_KM_MOD_DLG) {
        for (const char* line : {"[F2]  Next/Prev Child", "[F3]  Width", "[F4]  Height", "[RightMouse]  Multiselect"})
            p.Riadok(line);
        if (multi) p.Riadok("[Arrow keys]  Moving");
        return;
    }
    p.Riadok("[F2]  Next/Prev Item");
    p.Riadok("[RightMouse]  Multiselect");
    // The alignment and moving keys are listed only while multiselect is on.
    if (multi)
        for (const char* line : {"[F3]  All to first left", "[F4]  All center to first center",
                                 "[F5]  All to same distance++", "[Arrow keys]  Moving"})
            p.Riadok(line);
}

void Bodka(HDC dc, POINT c, int r, HBRUSH fill) {
    SelectObject(dc, fill);
    // Ellipse takes exclusive right and bottom edges, hence the + 1: r = 3 covers c - 3 to c + 3,
    // seven pixels.
    Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
}

bool VoVybere(int index) {
    for (int i = 0; i < tf_KM.selection_count; i++)
        if (tf_KM.selection[i] == index) return true;
    return false;
}

HBRUSH FarbaPrvku(int index) {
    if (tf_KM.multiselect) return VoVybere(index) ? N().orange : N().yellow;
    if (index != tf_KM.selected) return N().yellow;
    // Outside multiselect the current item is magenta when it also heads the selection, else red.
    return tf_KM.selection_count > 0 && tf_KM.selection[0] == index ? N().magenta : N().red;
}

void Ramik(HDC dc, RECT r, HPEN pen) {
    SelectObject(dc, pen);
    tf_glob_Ramik(dc, &r, 2);
}

void Znacky(HDC dc, int mode) {
    POINT origin = KM_Pociatok(mode);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Bodka(dc, origin, 4, N().green);
    if (mode == tf_KM_MOD_DLG) {
        const tf_CDDialog* d = tf_KM.targets.dialog;
        Ramik(dc, RECT{d->x, d->y, d->x + d->width, d->y + d->height}, N().green_pen);
        // Ramik left the green pen selected; the item dots need the black outline back.
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }
    for (int i = 0; i < KM_Pocet(mode); i++) {
        POINT p = KM_Pozicia(mode, i);
        // Item positions are relative to the mode's origin.
        Bodka(dc, POINT{origin.x + p.x, origin.y + p.y}, 3, FarbaPrvku(i));
    }
    if (tf_KM.multiselect && tf_KM.right_held) Ramik(dc, tf_KM.rect, N().orange_pen);
}

}  // namespace

void tf_KM_ZOBRAZ(IDirectDrawSurface* target) {
    HDC dc;
    // Every successful GetDC is matched by the ReleaseDC at the end; no path returns between them.
    if (!tf_KM.on || !target || FAILED(target->GetDC(&dc))) return;
    int mode = tf_KM.mode;
    Pomoc help{dc};
    // Modes whose target is not set show nothing but the save line, in the title's place.
    bool shown = mode == tf_KM_MOD_NIC || KM_Ciel(mode);
    if (shown) {
        Text(dc, TITLE_X, TITLE_Y, TITLES[mode]);
        if (const tf_CDUI* menu = KM_Menu(mode)) {
            PomocMenu(help, *menu);
            Ramik(dc, menu->FrameRect, N().green_pen);
        } else if (KM_SPrvkami(mode)) {
            PomocPrvkov(help, mode);
            Znacky(dc, mode);
        }
        help.Riadok("[F11]  SAVE => tf_KM_report.txt");
    } else {
        Text(dc, TITLE_X, TITLE_Y, "[F11]  SAVE => tf_KM_report.txt");
    }
    target->ReleaseDC(dc);
}
