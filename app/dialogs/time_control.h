// The small "semafor" dialog at the top right that stops, starts and steps simulation time
// and switches the description bubbles.
#pragma once
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/switch.h"

extern tf_CDDialog timeControlDialog;
extern tf_CDPrep describeSwitch;
extern tf_CDPrep stopSwitch;
extern tf_CDPrep startSwitch;
extern tf_CTlac stepButton;
extern tf_CTlac timeControlClose;

void BuildTimeControl();
void DrawTimeControl();
// After the dialog heard a left press: its switches and the step button act.
void TimeControlOnPress();
// Before it hears the release: the cross hides it.
void TimeControlOnRelease(int x, int y);
