// The menus' share of a frame: a scrolled 40-record menu, a menu bar with an open popup,
// the program's two menus together, and one mouse event through a master and two popups.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>

#include "core/globals.h"
#include "core/log.h"
#include "menus/menu.h"
#include "menus/record_menu.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "support/offscreen_surface.h"

namespace {

// An 800 x 600 back buffer as the framework context (it also measures the texts), with the
// log and the placeholders off.
struct Stage {
    IDirectDraw dd;
    IDirectDrawSurface* back = nullptr;
    Stage() {
        tf_LOG_SetONOFF(0);
        tf_CDUI::PlaceholdersDisabled = true;
        back = NewOffscreenSurface(&dd, 800, 600);
        tf_SET_CONTEXT(&dd, back, back);
    }
    ~Stage() {
        tf_SET_CONTEXT(nullptr, nullptr, nullptr);
        back->Release();
    }
};

// The program's menu bar: a grey strip along the top with six items.
void MenuBar(tf_CDUI* bar) {
    bar->BackgroundMode = tf_DUI_PODKLAD_STETEC;
    bar->BackgroundBrush = CreateSolidBrush(0xB4B4B4);
    bar->CharWidth = 11;
    int value = 1;
    for (const char* text : {"   Experiment", "   Ovládač", "   Zobraziť", "   Info", "   Pomoc", "   Koniec"})
        bar->PRIDAJ(value++, text);
}

void Popup(tf_CDUI* popup, int items) {
    popup->Nastav_Konstanty(20, 23, 180, 3);
    popup->SetTextMode("LC");
    for (int i = 1; i <= items; i++) {
        char text[32];
        std::snprintf(text, sizeof text, "Položka ponuky %d", i);
        popup->PRIDAJ(10 * i, text);
    }
}

// Lays the menu out and moves the pointer onto (x, y) of it.
void Hover(tf_CDUI* menu, int x, int y) {
    menu->RESET_GEOMETRIE();
    menu->INFORMUJ_SA(x, y, tf_MYS_POHYB);
}

// Each iteration draws the menus in order, as one frame would.
void Frames(benchmark::State& state, IDirectDrawSurface* back, std::initializer_list<tf_CDUI*> menus) {
    for (auto _ : state)
        for (tf_CDUI* menu : menus) menu->ZOBRAZ(back);
}

// Record menu of 40 records, 25 rows shown, scrolled so that both edge rows are cut; the
// rows are rebuilt every frame, as while the scroll bar is dragged.
void BM_RecordMenu40Records(benchmark::State& state) {
    Stage stage;
    tf_CDUIR records;
    records.VisibleRows = 25;
    records.SetTextMode("LC");
    for (int i = 1; i <= 40; i++) {
        char text[32];
        std::snprintf(text, sizeof text, "Záznam číslo %02d", i);
        records.PRIDAJR(i, text, nullptr, false);
    }
    records.CHOD_NA(200, 0);
    records.RESET_GEOMETRIER();
    records.ScrollSlider.SP(100);
    for (auto _ : state) {
        records.RecordsDirty = true;
        records.ZOBRAZ(stage.back);
    }
}
BENCHMARK(BM_RecordMenu40Records);

// The menu bar with its first item's popup of 6 items open and one of them hovered.
void BM_MenuBarWithOpenPopup(benchmark::State& state) {
    Stage stage;
    tf_CDUI bar(1), popup;
    MenuBar(&bar);
    Popup(&popup, 6);
    popup.Visible = false;
    bar.Eviduj_Master_Detail_popup(1, &popup);
    Hover(&bar, 40, 15);
    Hover(&popup, popup.x + 50, popup.y + 40);
    Frames(state, stage.back, {&bar, &popup});
}
BENCHMARK(BM_MenuBarWithOpenPopup);

// All menus of a program frame: the menu bar and the nine-item experiment chooser with
// its 40 x 36 icons, one item hovered.
void BM_ProgramMenus(benchmark::State& state) {
    Stage stage;
    tf_CDas_Surface sheet;
    sheet.surface = NewOffscreenSurface(&stage.dd, 42, 38);
    sheet.width = 42;
    sheet.height = 38;
    tf_CIcon icon(&sheet, tf_TFAZA(1, 1, 41, 37));
    tf_CDUI bar(1), chooser;
    MenuBar(&bar);
    chooser.Nastav_Konstanty(42, 44, 330, 5);
    chooser.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    chooser.SetTextMode("LC");
    chooser.SetIconMode("RC");
    chooser.TextPadding = chooser.IconPadding = 5;
    for (int i = 1; i <= 9; i++) chooser.PRIDAJ(i, "Naklonená rovina s telesom", &icon);
    chooser.CHOD_NA_CENTER(400, 300);
    Hover(&chooser, 400, 300);
    Frames(state, stage.back, {&bar, &chooser});
}
BENCHMARK(BM_ProgramMenus);

// One pointer move handed to a menu bar and its two open popups, as the program informs
// every menu of each mouse message, then asked for a choice.
void BM_MouseEventThroughMasterAndTwoPopups(benchmark::State& state) {
    Stage stage;
    tf_CDUI bar(1), first, second;
    MenuBar(&bar);
    Popup(&first, 6);
    Popup(&second, 6);
    first.Visible = second.Visible = false;
    bar.Eviduj_Master_Detail_popup(1, &first);
    first.Eviduj_Master_Detail_popup(30, &second);
    Hover(&bar, 40, 15);
    const int x = first.x + 50, y = first.y + 3 + 2 * 23 + 10;
    Hover(&first, x, y);
    second.RESET_GEOMETRIE();
    int dx = 0, value = 0;
    for (auto _ : state) {
        dx ^= 1;
        for (tf_CDUI* menu : {&bar, &first, &second}) {
            menu->INFORMUJ_SA(x + dx, y, tf_MYS_POHYB);
            benchmark::DoNotOptimize(menu->INFORMUJ_MA(&value));
        }
    }
    if (!second.Visible) state.SkipWithError("the second popup closed");
}
BENCHMARK(BM_MouseEventThroughMasterAndTwoPopups);

}  // namespace
