// The seven dialogs as one table: opening and closing them, the main menu's choices, and
// handing mouse events to the open ones.
#pragma once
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
// The six dialogs of the main menu, in the order of its items; the time control is apart.
inline constexpr int kMenuDialogs = DIALOG_QUIT + 1;

struct DialogEntry {
    const char* name;  // as the script state names it
    tf_CDDialog* dialog;
    void (*draw)();
    void (*onOpen)();                 // or null
    void (*onMove)();                 // after the dialog heard a move, or null
    void (*onPress)();                // after it heard a left press, or null
    void (*onRelease)(int x, int y);  // before it hears the release, or null
};
extern const DialogEntry dialogEntries[DIALOG_COUNT];

bool DialogOpen(int index);
void OpenDialog(int index);
// Hides the dialog; its members forget the mouse, so nothing stays held while it is shut.
void CloseDialog(int index);
// A main-menu item (1..6): toggles its dialog and closes the other five.
void ChooseMenuItem(int item);

// The open dialogs hear a mouse event (0 move, 1 press, -1 release) with their handlers, in
// table order; whether any of them reports the pointer.
bool InformOpenDialogs(int x, int y, int event);
void DrawOpenDialogs();
