// One row per dialog: how it is built, filled, drawn and told of the mouse, what the layout
// editor moves with it, and its item on the menu bar. The rows are in dialog_table.cpp.
#pragma once
#include "overlays/decoration_overlay.h"
#include "overlays/icon_overlay.h"
#include "overlays/text_overlay.h"
#include "dialogs/sheets.h"
#include "widgets/dialog.h"

enum DialogIndex {
    DIALOG_EXPERIMENT,
    DIALOG_CONTROLS,
    DIALOG_DISPLAY,
    DIALOG_INFO,
    DIALOG_HELP,
    DIALOG_QUIT,
    DIALOG_TIME_CONTROL,
    DIALOG_COUNT
};
// The rows with a menu item come first, in the order of the bar; the time control is apart.
inline constexpr int kMenuDialogs = DIALOG_QUIT + 1;

// What the dialog draws over itself; any of them may be null.
struct DialogOverlays {
    tf_CFoliaText* texts;
    tf_CFoliaIcon* icons;
    tf_CFoliaDekor* lines;
};

struct DialogRow {
    DialogIndex index;  // its place in the table
    const char* name;   // as the script state names it
    tf_CDDialog* dialog;
    const char* menuLabel;    // its item on the menu bar, or null when it has none
    SheetPoint menuPicture;   // on the UI sheet: before the item and on the dialog's title
    void (*build)();          // at start-up, in table order
    void (*fill)();           // its overlays, after the scene tools; or null
    DialogOverlays overlays;  // what the layout editor moves with it
    void (*draw)();           // the dialog and its overlays; the title picture follows
    void (*onOpen)();                 // or null
    void (*onMove)();                 // after the dialog heard a move, or null
    void (*onPress)();                // after it heard a left press, or null
    void (*onRelease)(int x, int y);  // before it hears the release, or null
};
extern const DialogRow dialogRows[DIALOG_COUNT];
