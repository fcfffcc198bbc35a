// The widget layer's side of the shell. Empty until the widgets are wired in.
#include "widget_hooks.h"

void StartSounds(HWND) {}
void BuildWidgets() {}
void FillDialogOverlays() {}
void DrawLibraryStage() {}
// Returns S_OK without restoring anything, so callers that test the result carry on as after a
// success.
HRESULT RestoreSheets() { return S_OK; }
void DeleteDialogIcon() {}
void ReleaseSheets() {}
void DeleteWidgetBrushes() {}
void ReleaseSounds() {}

void ShowExperimentArrows(int) {}
void SyncTimeControl() {}
void ShowStepButtonPressed(bool) {}
void SetDescriptionSwitch(bool) {}
// Reports false every time, and no dialog is closed here.
bool CloseDialogs() { return false; }
// Zero for the time control's mouse state and an empty list of dialog names, whatever the widgets
// show.
int TimeControlMouseState() { return 0; }
std::vector<std::string> OpenDialogNames() { return {}; }

void WidgetsOnMouseMove(int, int) {}
void WidgetsOnLeftPressBeforeBody(int, int) {}
void WidgetsOnLeftPressAfterBody(int, int) {}
void WidgetsOnLeftRelease(int, int) {}
void SetPointerPhase(int) {}
