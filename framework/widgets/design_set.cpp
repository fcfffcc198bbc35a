#include "widgets/design_set.h"
#include "core/globals.h"
#include "core/log.h"
#include "sprites/icon.h"
#include "sprites/sheet_owners.h"
#include "sprites/surface.h"
#include "widgets/button.h"

tf_TDSGN tf_DSGN;

// The drawn size of the close button's phases, used for its raised box when there are none.
static constexpr int CLOSE_W = 16;
static constexpr int CLOSE_H = 14;

int tf_DSGN_INIT() {
    if (tf_DSGN.initialised) return 0;
    tf_CDas_Surface* sheet = new tf_CDas_Surface("tf_DSGN.davez_dll_srf");
    sheet->NAHRAJ_SURFACE(tf_lpDD, "davez_dll.bmp");
    bool loaded = sheet->surface != nullptr;
    if (loaded) {
        sheet->TC_NASTAV(1, 1);
        sheet->BC_NASTAV(0, 0);
    } else {
        _tf_LOG_("TF_DSGN_w", __LINE__, "TVFW ERROR: ", "tf_DSGN_INIT() - davez_dll.bmp nenahraty, bez obrazkov");
    }
    tf_DSGN.sheet = sheet;
    // Without a picture the icons stay empty rather than measuring a sheet that is not there.
    tf_DSGN.dialog_icon = loaded ? new tf_CIcon(sheet, 200, 25) : new tf_CIcon();
    tf_DSGN.ok_icon = loaded ? new tf_CIcon(sheet, 45, 40) : new tf_CIcon();
    tf_DSGN.cancel_icon = loaded ? new tf_CIcon(sheet, 45, 55) : new tf_CIcon();

    tf_CTlac* close = new tf_CTlac("tf_DSGN.T_x");
    close->default_w = CLOSE_W;
    close->default_h = CLOSE_H;
    if (loaded) {
        close->surface = sheet;
        close->owns_surface = false;
        close->EVIDUJ(45, 10);
        close->EVIDUJ(45, 10);
        close->EVIDUJ(45, 25);
    }
    tf_DSGN.close_template = close;
    tf_DSGN.initialised = true;
    return 1;
}

int tf_DSGN_DONE() {
    if (!tf_DSGN.initialised) return 0;
    // Edit dialogs built from the set hold shares of the sheet: the last holder deletes it.
    tf_SheetLetGo(tf_DSGN.sheet);
    tf_DSGN.sheet = nullptr;
    delete tf_DSGN.dialog_icon;
    tf_DSGN.dialog_icon = nullptr;
    delete tf_DSGN.ok_icon;
    tf_DSGN.ok_icon = nullptr;
    delete tf_DSGN.cancel_icon;
    tf_DSGN.cancel_icon = nullptr;
    delete tf_DSGN.close_template;
    tf_DSGN.close_template = nullptr;
    tf_DSGN.initialised = false;
    return 1;
}
