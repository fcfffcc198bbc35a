// The controls dialog ("Ovládač"): the body's size, mass and density and the surroundings'
// friction, bounce and gravity, with OK, cancel and default.
#pragma once
#include "overlays/text_overlay.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/slider.h"

extern tf_CDDialog controlsDialog;
extern tf_CPosuv sizeSlider;
extern tf_CPosuv massSlider;
extern tf_CPosuv densitySlider;
extern tf_CPosuv frictionSlider;
extern tf_CPosuv bounceSlider;
extern tf_CPosuv gravitySlider;
extern tf_CTlac controlsOk;
extern tf_CTlac controlsCancel;
extern tf_CTlac controlsDefault;
extern tf_CTlac controlsClose;
extern tf_CFoliaText controlsTexts;

void BuildControlsDialog();
void FillControlsTexts();
void DrawControlsDialog();
// On opening: what cancel puts back.
void TakeControlsCopies();
// While a knob is held, the body and the surroundings follow it.
void ControlsOnMove();
void ControlsOnRelease(int x, int y);
