// The "Experiment" dialog that holds the chooser of the nine experiments.
#pragma once
#include "overlays/text_overlay.h"
#include "widgets/button.h"
#include "widgets/dialog.h"

extern tf_CDDialog experimentDialog;
extern tf_CTlac experimentCancel;
extern tf_CTlac experimentClose;
extern tf_CFoliaText experimentTexts;

void BuildExperimentDialog();
void FillExperimentTexts();
void DrawExperimentDialog();
// Opening centres it on the screen.
void OnExperimentDialogOpen();
void ExperimentDialogOnRelease(int x, int y);
