/*
 * Builds the menu bar along the top with one item per menu dialog row, labelled from dialogRows,
 * and draws each row's picture on its item. A choice passes the item's id to ChooseMenuItem.
 */
#include "dialogs/log_off.h"
#include "dialogs/main_menu.h"

#include "core/globals.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"

tf_CDUI mainMenu;

void BuildMainMenu() {
    mainMenu.NASTAV_MENO("mainMenu");
    mainMenu.Nastav_Triedu(tf_DUI_LISTA);
    mainMenu.Visible = true;
    mainMenu.Locked = false;
    mainMenu.TargetSurface = tf_lpDDSBack;
    mainMenu.BackgroundMode = tf_DUI_PODKLAD_STETEC;
    mainMenu.BackgroundBrush = CreateSolidBrush(0xB4B4B4);
    mainMenu.Font = CreateFontA(15, 10, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 34, "Arial");
    mainMenu.CharWidth = 11;
    mainMenu.CharHeight = 15;
    mainMenu.a = 20;
    mainMenu.d = 3;
    // Item ids start at 1, one per dialog row in table order.
    for (int i = 0; i < kMenuDialogs; ++i) mainMenu.PRIDAJ(i + 1, dialogRows[i].menuLabel);
}

void DrawMainMenu() {
    mainMenu.ZOBRAZ(tf_lpDDSBack);
    // Bounded by both the menu's item count and kMenuDialogs, so menuPictures is never read past
    // kMenuDialogs. Each picture sits one pixel inside its item's rectangle.
    for (int i = 0; i < mainMenu.Count() && i < kMenuDialogs; ++i) {
        const RECT& r = mainMenu.VOLBA(i)->Rect;
        DrawUiPhase(menuPictures[i], r.left + 1, r.top + 1);
    }
}

void RunMainMenuChoice() {
    int item;
    if (mainMenu.INFORMUJ_MA(&item)) ChooseMenuItem(item);
}
