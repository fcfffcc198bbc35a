// The display dialog ("Zobraziť"): the background, which vectors are drawn, whether the
// descriptions stay while time runs and whether the time control is shown.
#pragma once
#include "overlays/decoration_overlay.h"
#include "overlays/text_overlay.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/slider.h"
#include "widgets/switch.h"

extern tf_CDDialog displayDialog;
extern tf_CDPrep blackRadio;
extern tf_CDPrep greyRadio;
extern tf_CDPrep whiteRadio;
extern tf_CDPrep userRadio;
extern tf_CPosuv levelSlider;
extern tf_CDPrep allForcesSwitch;
extern tf_CDPrep resultantSwitch;
extern tf_CDPrep velocitySwitch;
extern tf_CDPrep permanentDescriptionsSwitch;
extern tf_CDPrep displayTimeControlSwitch;  // "semafor-dialóg zapnutý"
extern tf_CTlac displayOk;
extern tf_CTlac displayCancel;
extern tf_CTlac displayDefault;
extern tf_CTlac displayClose;
extern tf_CFoliaText displayTexts;
extern tf_CFoliaDekor displayLines;

extern BYTE timeControlOn;  // the time-control dialog is wanted

// After the controls dialog: its size slider lends the knob.
void BuildDisplayDialog();
void FillDisplayOverlays();
void DrawDisplayDialog();
// On opening: what cancel puts back.
void TakeDisplayCopies();
void DisplayOnMove();
void DisplayOnPress();
void DisplayOnRelease(int x, int y);
