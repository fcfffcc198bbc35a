// A demonstration of the menus through the real platform: a menu bar whose "Experiment"
// item opens a popup list, a list of bodies with icons, and a record menu of 40 records
// with its scroll bar, over a simple scene. Driven by the mouse or a script (VEXA_SCRIPT);
// Esc ends it. Its state line tells what was chosen, hovered, opened and scrolled.
#include <cstdio>
#include <string>

#include "core/drawing.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/platform/backend.h"
#include "core/platform/script.h"
#include "menus/menu.h"
#include "menus/record_menu.h"
#include "platform_system/test_support.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "support/offscreen_surface.h"
#include "support/screen_window.h"

namespace {

tf_LOG_Set_struct logOff(0);

// Null until CreateDisplay succeeds; BuildSheet makes its offscreen surface from dd, Frame draws
// on back and flips primary, and main releases primary and dd at the end.
LPDIRECTDRAW dd = nullptr;
LPDIRECTDRAWSURFACE primary = nullptr;
LPDIRECTDRAWSURFACE back = nullptr;

// The whole demonstration, built by main only after the display exists and reached from the window
// procedure through demo; as in the geometry tests, 1 gives the bar layout and 2 a list.
struct Demo {
    tf_CDUI bar{1};
    tf_CDUI experiments{2};
    tf_CDUI bodies{2};
    tf_CDUIR records{"zaznamy"};
    tf_CDas_Surface sheet;  // icons and the scroll track, drawn in code
    // The value of the last choice from any menu, with its text; it starts at 0 and "nič" and
    // feeds both the status line and the state line.
    int chosen = 0;
    std::string chosenText = "nič";
    int enteredItems = 0;  // items entered in the bar, for a hover sound
};
Demo* demo = nullptr;

// BuildSheet fills the whole sheet with this colour and marks pixel (1, 1) as transparent; no
// shape or tile reaches that pixel, since they start at 2, so everything around them drops out.
const COLORREF kKey = RGB(255, 0, 255);

// A fresh brush per call is deleted at once and never selected into dc, so no GDI object outlives
// the call; DrawScene makes 66 of them a frame.
void Fill(HDC dc, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Kinds 0 to 3 give an ellipse, a rectangle, a triangle and a rounded rectangle; any other kind
// draws nothing. The brush is deleted only after the old brush and pen are selected back.
void Shape(HDC dc, int kind, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    if (kind == 0) Ellipse(dc, r.left, r.top, r.right, r.bottom);
    if (kind == 1) Rectangle(dc, r.left, r.top, r.right, r.bottom);
    if (kind == 2) {
        // The apex sits at the top middle and the base on the last row, with the right corner on
        // the last column, so the triangle stays inside r like the other shapes, whose right and
        // bottom edges are exclusive.
        const POINT p[] = {{(r.left + r.right) / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        Polygon(dc, p, 3);
    }
    if (kind == 3) RoundRect(dc, r.left, r.top, r.right, r.bottom, 10, 10);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
}

// Five 24 x 24 body icons in a row from (2, 2) and a 20 x 12 track tile at (2, 30), on a
// key-coloured sheet whose pixel (1, 1) gives the transparent colour.
bool BuildSheet(tf_CDas_Surface* sheet) {
    // The width of 140 holds five icons on a 26-pixel step: the last one ends at 2 + 26 * 4 + 24 =
    // 130. The height of 44 holds the track tile, which ends at y 42.
    sheet->surface = NewOffscreenSurface(dd, 140, 44);
    if (!sheet->surface) return false;
    sheet->width = 140;
    sheet->height = 44;
    HDC dc = nullptr;
    // On either failure main skips the menus and the timer and ends with code 5.
    if (FAILED(sheet->surface->GetDC(&dc))) return false;
    Fill(dc, RECT{0, 0, 140, 44}, kKey);
    const COLORREF colours[] = {RGB(230, 60, 50), RGB(60, 140, 230), RGB(250, 200, 40), RGB(80, 190, 90),
                                RGB(170, 90, 200)};
    // Icon i spans x 2 + 26i to 26 + 26i; for example i = 4 gives 106 to 130. Because the kind is
    // i % 4, the fifth icon is an ellipse again, in the fifth colour.
    for (int i = 0; i < 5; i++) Shape(dc, i % 4, RECT{2 + 26 * i, 2, 26 + 26 * i, 26}, colours[i]);
    Fill(dc, RECT{2, 30, 22, 42}, RGB(200, 205, 215));
    // A darker 4-pixel stripe, x 9 to 13, down the middle of the 20-pixel tile.
    Fill(dc, RECT{9, 30, 13, 42}, RGB(150, 155, 170));
    sheet->surface->ReleaseDC(dc);
    sheet->TC_NASTAV(1, 1);
    return true;
}

void BuildMenus(Demo* d) {
    d->bar.BackgroundMode = tf_DUI_PODKLAD_STETEC;
    d->bar.BackgroundBrush = CreateSolidBrush(RGB(215, 220, 230));
    d->bar.HighlightStyle = tf_DUI_ZVYRAZNI_VYPLN | tf_DUI_ZVYRAZNI_3D;
    d->bar.HoverBrush = CreateSolidBrush(RGB(180, 200, 240));
    int value = 1;
    // The bar's values run from 1 to 4, so "Experiment" is value 2, the one tied to the popup
    // below.
    for (const char* text : {"  Súbor  ", "  Experiment  ", "  Zobrazenie  ", "  Pomoc  "}) d->bar.PRIDAJ(value++, text);

    // The argument order matches the geometry test's list: item height 20, row step 23, item width
    // 170 and margin 3.
    d->experiments.Nastav_Konstanty(20, 23, 170, 3);
    d->experiments.SetTextMode("LC");
    d->experiments.TextPadding = 8;
    // The popup starts hidden; the state line reports it as true once the bar's item is hovered,
    // and as false again after a choice.
    d->experiments.Visible = false;
    value = 11;
    // Popup values are 11 to 14; the test's second item gives 12.
    for (const char* text : {"Voľný pád", "Naklonená rovina", "Kyvadlo", "Pružina"}) d->experiments.PRIDAJ(value++, text);
    d->bar.Eviduj_Master_Detail_popup(2, &d->experiments);

    // The bodies get 32-pixel rows every 36 pixels, 220 wide. Icons sit 6 pixels in and text 40
    // pixels in, so the text starts past a 25-pixel icon (6 + 25 = 31).
    d->bodies.Nastav_Konstanty(32, 36, 220, 4);
    d->bodies.BackgroundMode = tf_DUI_PODKLAD_MLIECNY;
    d->bodies.HighlightStyle = tf_DUI_ZVYRAZNI_VYPLN | tf_DUI_ZVYRAZNI_3D;
    d->bodies.SetIconMode("LC");
    d->bodies.IconPadding = 6;
    d->bodies.SetTextMode("LC");
    d->bodies.TextPadding = 40;
    d->bodies.AutoHide = false;
    value = 21;
    for (const char* text : {"Guľa", "Kocka", "Klin", "Valec", "Kváder"}) {
        const int i = value - 21;
        // As in the drawing test's icon, a phase one pixel larger than the shape draws exactly its
        // 24 x 24 pixels. Values 21 to 25 put the third body at 23, the value the test expects.
        d->bodies.PRIDAJ(value++, text, new tf_CIcon(&d->sheet, tf_TFAZA(2 + 26 * i, 2, 25, 25)), true);
    }
    d->bodies.CHOD_NA(40, 120);

    d->records.Nastav_Konstanty(20, 23, 170, 3);
    // Only ten of the 40 records show at a time; the rest are reached by scrolling, which the
    // state line reports as ScrollOffset.
    d->records.VisibleRows = 10;
    d->records.BackgroundMode = tf_DUI_PODKLAD_STETEC;
    d->records.BackgroundBrush = CreateSolidBrush(RGB(250, 250, 245));
    d->records.ShowOutlines = 1;
    d->records.SetTextMode("LC");
    d->records.TextPadding = 6;
    d->records.AutoHide = false;
    d->records.TrackIcon.sheet = &d->sheet;
    // A 21 x 13 phase draws the 20 x 12 tile exactly.
    d->records.TrackIcon.phase = tf_TFAZA(2, 30, 21, 13);
    for (int i = 1; i <= 40; i++) {
        char text[32];
        // This gives "Záznam 01" to "Záznam 40" with the values 101 to 140, so the test's value
        // 119 pairs with "Záznam 19".
        std::snprintf(text, sizeof text, "Záznam %02d", i);
        d->records.PRIDAJR(100 + i, text, nullptr, false);
    }
    d->records.CHOD_NA(470, 120);
}

void DrawScene(HDC dc) {
    // Sixty-five stripes, each 8 pixels high, cover y 0 to 520. Blue stays 200, red rises by y /
    // 10 (from 70 to 121) and green by y / 12 (from 120 to 162); the status text at y 560 lies on
    // the ground below.
    for (int y = 0; y < 520; y += 8) Fill(dc, RECT{0, y, 800, y + 8}, RGB(70 + y / 10, 120 + y / 12, 200));
    Fill(dc, RECT{0, 520, 800, 600}, RGB(90, 140, 60));
    std::string status = "Vybraté: " + demo->chosenText + " (" + std::to_string(demo->chosen) + ")";
    tf_glob_Text(dc, 40, 560, RGB(255, 255, 255), status.c_str());
}

// The scene is drawn first and the menus after it, with the popup last so it covers anything it
// overlaps. If GetDC fails, only the scene is skipped that frame.
void Frame() {
    HDC dc = nullptr;
    if (SUCCEEDED(back->GetDC(&dc))) {
        DrawScene(dc);
        back->ReleaseDC(dc);
    }
    for (tf_CDUI* menu : {&demo->bar, &demo->bodies, static_cast<tf_CDUI*>(&demo->records), &demo->experiments})
        menu->ZOBRAZ(back);
    // After a restore, nothing is redrawn until the next timer tick, 40 ms later.
    if (primary->Flip(nullptr, 0) == DDERR_SURFACELOST) primary->Restore();
}

// Every menu follows the event, then each is asked for a choice. An item of the bar just
// entered is counted (where the program would play its hover sound); the entered index
// outlives the pointer leaving the bar, so only events inside the bar count.
void Mouse(int x, int y, int event) {
    // Every menu sees every event, even one an earlier menu already took. When two menus report a
    // choice from the same event, the later menu in this order wins.
    for (tf_CDUI* menu : {&demo->bar, &demo->experiments, &demo->bodies, static_cast<tf_CDUI*>(&demo->records)}) {
        const bool inside = menu->INFORMUJ_SA(x, y, event);
        int index = 0, value = 0;
        // The && short-circuits, so INFORMUJ_MA_3 is asked only of the bar and only when the event
        // fell inside it.
        if (menu == &demo->bar && inside && menu->INFORMUJ_MA_3(&index, &value)) demo->enteredItems++;
        if (!menu->INFORMUJ_MA(&value)) continue;
        // The text is taken from the row under the pointer at the moment of choice; a missing item
        // or a null text gives "?".
        const tf_TVOLBA* item = menu->VOLBA(menu->HoverIndex);
        demo->chosen = value;
        demo->chosenText = item && item->Text ? item->Text : "?";
    }
}

// Registered with Platform_SetStateWriter as one JSON object per call. Across its steps the test
// expects an offset of 0, then 138 after two presses of the down button, then 347 after the knob
// is dragged.
void WriteState(std::string* json) {
    *json = "{\"chosen\":" + std::to_string(demo->chosen) + ",\"text\":\"" + demo->chosenText +
            "\",\"popup\":" + (demo->experiments.Visible ? "true" : "false") +
            ",\"entered\":" + std::to_string(demo->enteredItems) +
            ",\"offset\":" + std::to_string(demo->records.ScrollOffset) + "}";
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The short casts keep coordinates left of or above the window negative instead of turning
    // them into large positive values.
    const int x = (short)LOWORD(lParam), y = (short)HIWORD(lParam);
    switch (message) {
    // Timer 1 fires every 40 ms, about 25 frames a second, and it is the only thing that redraws.
    case WM_TIMER: Frame(); return 0;
    case WM_MOUSEMOVE: Mouse(x, y, tf_MYS_POHYB); return 0;
    case WM_LBUTTONDOWN: Mouse(x, y, tf_MYS_STLAC); return 0;
    case WM_LBUTTONUP: Mouse(x, y, tf_MYS_PUST); return 0;
    case WM_KEYDOWN:
        // WM_CLOSE reaches DefWindowProcA, which destroys the window; WM_DESTROY then stops the
        // timer and posts WM_QUIT.
        if (wParam == VK_ESCAPE) PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        KillTimer(window, 1);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The display runs full screen and exclusive, in 16-bit colour, with one back buffer behind the
// flipping primary. The first failing step returns false, and main reports it and returns 4.
bool CreateDisplay(HWND window) {
    if (FAILED(DirectDrawCreate(nullptr, &dd, nullptr))) return false;
    if (FAILED(dd->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN))) return false;
    if (FAILED(dd->SetDisplayMode(tf_SCREEN_W, tf_SCREEN_H, 16))) return false;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    if (FAILED(dd->CreateSurface(&desc, &primary, nullptr))) return false;
    DDSCAPS caps = {DDSCAPS_BACKBUFFER};
    if (FAILED(primary->GetAttachedSurface(&caps, &back))) return false;
    // Handed on here and cleared to nulls in main before primary and dd are released.
    tf_SET_CONTEXT(dd, primary, back);
    return true;
}

}  // namespace

// Exit codes: 1 if there is no window, 4 if there is no display, 5 if the sheet fails, otherwise
// the loop's own code; the test accepts only 0.
int main() {
    HWND window = NewScreenWindow(Proc, "MenuDemo", "MenuDemo");
    if (!window) return 1;
    ShowWindow(window, SW_SHOW);
    if (!CreateDisplay(window)) {
        MessageBoxA(window, "no display", "MenuDemo", MB_OK);
        DestroyWindow(window);
        return 4;
    }
    int code = 5;
    demo = new Demo();
    if (BuildSheet(&demo->sheet)) {
        BuildMenus(demo);
        Platform_SetStateWriter(WriteState);
        // The timer starts only after the menus and the state writer exist, so no frame or state
        // line meets half-built menus.
        SetTimer(window, 1, 40, nullptr);
        code = RunProgramLoop();
    }
    // demo, whose sheet holds a surface made from dd, goes before dd is released.
    delete demo;
    tf_SET_CONTEXT(nullptr, nullptr, nullptr);
    primary->Release();
    dd->Release();
    return code;
}
