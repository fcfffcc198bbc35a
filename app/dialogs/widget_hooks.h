// Where the shell hands over to the widget layer: sheets, sounds, pointer, experiment
// arrows, menus and dialogs. Each function is one such place.
#pragma once
#include <string>
#include <vector>

#include "core/platform/win_types.h"

// Start-up: the sound system and the two sounds.
void StartSounds(HWND window);
// Start-up: sheets, phases, pointer, experiment arrows, button templates, dialog icon,
// dialogs and menus.
void BuildWidgets();
// Start-up: the dialogs' text, decoration and icon overlays.
void FillDialogOverlays();
// Each frame before the scene: where the menu bar and the experiment arrows will cover it,
// for the labels to keep off.
void NoteWidgetsOverScene();
// Each frame after the scene: experiment arrows, menus, open dialogs (the pointer comes after).
void DrawLibraryStage();
// After a lost display: restores the four sheets; the result of the last restore.
HRESULT RestoreSheets();
// Shutdown, first of all: the dialog icon; safe to call twice.
void DeleteDialogIcon();
// Shutdown, while the display exists: the four sheets.
void ReleaseSheets();
// Shutdown, with the scene's GDI objects: the dialogs' brush.
void DeleteWidgetBrushes();
// Shutdown, last: the two sounds and the sound system; safe to call twice.
void ReleaseSounds();

// A new experiment: shows the arrows, hiding the previous one at the first experiment and
// the next one at the last.
void ShowExperimentArrows(int index);
// The step button shows pressed while Enter or "K" is held.
void ShowStepButtonPressed(bool pressed);
// Esc: closes the experiment chooser and the six closable dialogs; whether any was open.
bool CloseDialogs();
// Mouse state of the time-control dialog (0 when the pointer is not on it).
int TimeControlMouseState();
// Names of the open dialogs, for the script state.
std::vector<std::string> OpenDialogNames();
// The widgets' part of the script state: slider values and switch, pointer, arrow and
// background states, each a number or a flag.
struct WidgetStateValue {
    const char* name;
    int value;
    bool flag;
};
std::vector<WidgetStateValue> WidgetStateValues();

// Mouse: the widget steps of each message around the body steps of the window procedure.
void WidgetsOnMouseMove(int x, int y);
void WidgetsOnLeftPressBeforeBody(int x, int y);
void WidgetsOnLeftPressAfterBody(int x, int y);
void WidgetsOnLeftRelease(int x, int y);
// Last on every move: the pointer takes `scenePhase` (0 open hand, 1 grabbing hand,
// -1 hidden) unless it is over a widget.
void SetPointerPhase(int scenePhase);
