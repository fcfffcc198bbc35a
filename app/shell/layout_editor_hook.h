// VEXA_LAYOUT=1: the library's layout editor over the program's own widgets, for placing the
// menu bar, the dialogs and their texts and pictures by hand and copying the coordinates
// from "tf_KM_report.txt" back into the code (README).
#pragma once
#include "core/platform/win_types.h"

// Reads VEXA_LAYOUT; with it set to 1 the editor starts shown over the menu bar and the
// open dialog, and F11 is the editor's (it saves) while the editor shows.
void StartLayoutEditor();
// Every message, before the program: the editor's keys (F1 to F12, Tab and the arrows) go to
// the editor alone, whether the key was taken; the mouse goes to both.
bool LayoutEditorMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// After the library stage of each frame: the targets follow the open dialog, then the
// editor's help and markers.
void DrawLayoutEditor();
