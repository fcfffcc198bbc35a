// Construction, defaults of the layout classes, placement codes and destruction of a menu.
#include "menus/menu.h"

#include "core/drawing.h"
#include "core/globals.h"
#include "core/log.h"

namespace {

const char* const UNIT = "TF_DUI_w";

// The shared state brushes stay alive for the process; the menu must not delete them.
bool Zdielany(HGDIOBJ object) {
    // Compared by handle with the brushes that Inic_Polia hands to every menu, so a menu that
    // still holds a default never deletes it.
    const tf_TGLOB_GDI& g = tf_glob_GDI();
    return object == g.blueBrush || object == g.redBrush || object == g.yellowBrush;
}

void Uvolni(HGDIOBJ object) {
    if (object && !Zdielany(object)) DeleteObject(object);
}

}  // namespace

// Starts false, so menus get placeholders; VYMAZ on any menu sets it to true and nothing here sets
// it back.
bool tf_CDUI::PlaceholdersDisabled = false;

tf_CDUI::tf_CDUI() {
    NASTAV_MENO("noname");
    tf_LOG_Line(UNIT, 220, "  tf_CDUI::tf_CDUI()");
    Konstrukcia(tf_DUI_ZOZNAM);
}

tf_CDUI::tf_CDUI(int trieda) {
    NASTAV_MENO("noname");
    tf_LOG_Line(UNIT, 232, "  tf_CDUI::tf_CDUI(.)");
    Konstrukcia(trieda);
}

tf_CDUI::tf_CDUI(const char* meno) {
    NASTAV_MENO(meno);
    _tf_LOG_(UNIT, 248, "  tf_CDUI::tf_CDUI(.)", name);
    Konstrukcia(tf_DUI_ZOZNAM);
}

tf_CDUI::tf_CDUI(const char* meno, int trieda) {
    NASTAV_MENO(meno);
    _tf_LOG_(UNIT, 260, "  tf_CDUI::tf_CDUI(..)", name);
    Konstrukcia(trieda);
}

// The placeholders go in before Inic_KP, so the default origin is centred for three items. For
// example, an arch of three sits at x = tf_SCREEN_W2 - ((100 + 30) * 3 - 30) / 2 = tf_SCREEN_W2 -
// 180.
void tf_CDUI::Konstrukcia(int trieda) {
    class_id = tf_ID_CDUI;
    // Only 0 to 2 are taken here; 3 (free layout) and anything else become a list, unlike
    // RESET_DEFAULT, which accepts 3.
    MenuClass = trieda >= tf_DUI_OBLUK && trieda <= tf_DUI_ZOZNAM ? trieda : tf_DUI_ZOZNAM;
    Inic_Polia();
    if (!PlaceholdersDisabled) {
        PRIDAJ(0, "void_0");
        PRIDAJ(1, "void_1");
        PRIDAJ(2, "void_2");
    }
    // Each PRIDAJ above was a placeholder and was appended, so the count of replacements starts at
    // zero for the first real item.
    PlaceholdersReplaced = 0;
    Inic_KP();
    GeometryDirty = true;
    RESET_GEOMETRIE();
    GeometryDirty = true;  // the first drawing lays the menu out once more
}

void tf_CDUI::Inic_Polia() {
    PendingChoice = 0;
    GeometryDirty = true;
    PlaceholdersReplaced = 0;
    HoverIndex = PrevHoverIndex = NewHoverIndex = -1;
    Visible = true;
    Locked = false;
    TargetSurface = nullptr;
    BackgroundMode = tf_DUI_PODKLAD_SIET;
    FrameRect = {1, 1, 100, 100};
    const tf_TGLOB_GDI& g = tf_glob_GDI();
    HoverBrush = g.blueBrush;
    PressedBrush = g.redBrush;
    OpenBrush = g.yellowBrush;
    BackgroundBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // Inic_Polia can run on a menu that already has pens: the earlier pair is released before new
    // ones are made, and null (first run) is skipped by Uvolni.
    Uvolni(ShadowPen);
    Uvolni(OutlinePen);
    ShadowPen = CreatePen(PS_SOLID, 1, RGB(80, 80, 80));
    OutlinePen = CreatePen(PS_SOLID, 1, RGB(60, 60, 255));
    Font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    CharWidth = CharHeight = 15;
    ShowOutlines = 0;
    TextPadding = IconPadding = 1;
    ShiftOn = ShiftX = ShiftY = 0;
    InflateX = InflateY = 0;
    Rounded = false;
    RoundWidth = RoundHeight = 5;
    HighlightStyle = tf_DUI_ZVYRAZNI_VYPLN;
    Master = nullptr;
    MaxRows = 0;
    x = y = 0;
}

tf_CDUI::~tf_CDUI() {
    // The array does not delete what it holds, so each item is deleted here before the count is
    // reset.
    for (int i = 0; i < Items.count; i++) delete static_cast<tf_TVOLBA*>(Items.items[i]);
    Items.Zhod_count();
    Uvolni(HoverBrush);
    Uvolni(PressedBrush);
    Uvolni(BackgroundBrush);
    Uvolni(Font);
    Uvolni(ShadowPen);
    Uvolni(OutlinePen);
}

void tf_CDUI::Nastav_Triedu(int trieda) { RESET_DEFAULT(trieda); }

void tf_CDUI::RESET_DEFAULT(int trieda) {
    if (trieda < tf_DUI_OBLUK || trieda > tf_DUI_VOLNE) {
        // An out-of-range class is only logged; the menu keeps its class and layout.
        tf_LOG_Line_i(UNIT, 494, "tf_CDUI::RESET_DEFAULT() - zadana nekorektna trieda", trieda);
        return;
    }
    MenuClass = trieda;
    RESET_DEFAULT();
}

// Inic_KP recomputes the origin from the current item count, so this moves a class 0 or 2 menu
// back to the screen centre.
void tf_CDUI::RESET_DEFAULT() {
    Inic_KP();
    RESET_GEOMETRIE();
    GeometryDirty = true;
}

void tf_CDUI::Inic_KP() {
    const int n = Items.count;
    switch (MenuClass) {
    case tf_DUI_OBLUK:
        AutoHide = false;
        a = 80, b = 0, c = 100, d = 30;
        // Centres the row of n tiles: n widths plus n - 1 gaps.
        x = tf_SCREEN_W2 - ((c + d) * n - d) / 2;
        y = tf_SCREEN_H2;
        tf_DUI_Kod_Nastav(TextMode, "CB");
        tf_DUI_Kod_Nastav(IconMode, "CC");
        break;
    case tf_DUI_LISTA:
        AutoHide = false;
        a = 20, b = 0, c = 0, d = 3;
        x = 1;
        y = 3;
        tf_DUI_Kod_Nastav(TextMode, "CC");
        tf_DUI_Kod_Nastav(IconMode, "LC");
        CharWidth = 8;
        break;
    case tf_DUI_ZOZNAM:
        AutoHide = true;
        a = 20, b = 23, c = 120, d = 3;
        x = tf_SCREEN_W2 - c / 2 - d;
        // For a list of three rows: y = tf_SCREEN_H2 - 69 / 2 - 3 = tf_SCREEN_H2 - 37.
        y = tf_SCREEN_H2 - (n * b) / 2 - d;
        tf_DUI_Kod_Nastav(TextMode, "CC");
        tf_DUI_Kod_Nastav(IconMode, "LT");
        break;
    default: break;  // free layout keeps everything the program set
    }
    // Free layout keeps the paddings the program set.
    if (MenuClass >= tf_DUI_OBLUK && MenuClass <= tf_DUI_ZOZNAM) TextPadding = IconPadding = 1;
    GeometryDirty = true;
}

void tf_CDUI::Nastav_Konstanty(int na, int nb, int nc, int nd) {
    a = na, b = nb, c = nc, d = nd;
    GeometryDirty = true;
}

// Text and icon placement is worked out from these codes at every drawing, so changing them needs
// no new layout.
void tf_CDUI::SetTextMode(const char* code) { tf_DUI_Kod_Nastav(TextMode, code); }
void tf_CDUI::SetTextMode(int number) { tf_DUI_Kod_NastavCislo(TextMode, number); }
void tf_CDUI::SetTextMode_NEXT() { tf_DUI_Kod_Dalsi(TextMode); }
void tf_CDUI::SetIconMode(const char* code) { tf_DUI_Kod_Nastav(IconMode, code); }
void tf_CDUI::SetIconMode(int number) { tf_DUI_Kod_NastavCislo(IconMode, number); }
void tf_CDUI::SetIconMode_NEXT() { tf_DUI_Kod_Dalsi(IconMode); }
