// The "Experiment" dialog that holds the chooser of the nine experiments.
#pragma once
#include "menus/menu.h"
#include "overlays/text_overlay.h"
#include "widgets/button.h"
#include "widgets/dialog.h"

extern tf_CDDialog experimentDialog;
extern tf_CTlac experimentCancel;
extern tf_CTlac experimentClose;
extern tf_CFoliaText experimentTexts;
extern tf_CDUI experimentMenu;  // shown while the dialog is open
extern int lastHoveredExperiment;  // chooser item under the pointer at the last move, -2 none

void BuildExperimentDialog();
void FillExperimentTexts();
void DrawExperimentDialog();
// Opening centres it on the screen.
void OnExperimentDialogOpen();
void ExperimentDialogOnRelease(int x, int y);
// The chooser hears a mouse event while its dialog is open; whether it reports the pointer.
// Entering an item plays the hover sound.
bool InformExperimentMenu(int x, int y, int event);
// After the body steps of a left press: a chosen experiment is selected and the dialog closes.
void RunExperimentChoice();
