// Opening and closing the dialogs of the table, the main menu's choices, and handing mouse
// events to the open ones.
#pragma once
#include "dialogs/dialog_row.h"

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
