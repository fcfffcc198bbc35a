/*
 * Builds the program-drawn pointer and the previous and next experiment arrows from the main
 * sheet. It also registers ShowExperimentArrows so that the arrows follow the current experiment.
 * MovePointer clears overWidget on every move, so SetPointerPhase shows the arrow phase only if
 * something sets the flag again before it runs; otherwise it shows the phase the scene passes in.
 */
#include "dialogs/log_off.h"
#include "dialogs/pointer.h"

#include "core/globals.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/sheets.h"
#include "dialogs/widget_hooks.h"
#include "experiments/experiment_table.h"

tf_CDAS cursorSprite(200, 250);
tf_CTlac prevExperimentButton;
tf_CTlac nextExperimentButton;
bool overWidget = false;

void BuildPointerAndArrows() {
    // Three points give three phases, in the order of PointerPhase: hand, grab, arrow.
    BuildSprite(&cursorSprite, &sheetMain, {{10, 50}, {40, 50}, {80, 50}});
    cursorSprite.movable = false;
    cursorSprite.CHOD_NA(200, 300);
    BuildSprite(&prevExperimentButton, &sheetMain, {{200, 10}, {160, 10}, {130, 10}});
    prevExperimentButton.CHOD_NA(10, 550);
    BuildSprite(&nextExperimentButton, &sheetMain, {{10, 10}, {50, 10}, {90, 10}});
    nextExperimentButton.CHOD_NA(tf_SCREEN_W - 47, 550);
    SetExperimentListener(ShowExperimentArrows);
}

void MovePointer(int x, int y) {
    cursorSprite.CHOD_NA(x, y);
    overWidget = false;
}

void SetPointerPhase(int scenePhase) { cursorSprite.SF(overWidget ? POINTER_ARROW : scenePhase); }

bool InformArrows(int x, int y, int event) {
    bool overPrev = prevExperimentButton.INFORMUJ_SA(x, y, event);
    bool overNext = nextExperimentButton.INFORMUJ_SA(x, y, event);
    return overPrev || overNext;
}

void RunPressedArrow() {
    // If both arrows report pressed, the previous arrow wins.
    int step = prevExperimentButton.STLACENE() ? -1 : nextExperimentButton.STLACENE() ? 1 : 0;
    if (step == 0) return;
    SelectExperiment(experimentIndex + step);
    soundClick.SPUSTI();
}

void ShowExperimentArrows(int index) {
    // The first experiment hides the previous arrow and the last one hides the next arrow; any
    // other index shows both.
    prevExperimentButton.visible = index > 0;
    nextExperimentButton.visible = index < EXPERIMENT_COUNT - 1;
    // A pressed arrow that was hidden under the pointer comes back unpressed.
    RefreshElement(&prevExperimentButton);
    RefreshElement(&nextExperimentButton);
}

void DrawArrows() {
    prevExperimentButton.ZOBRAZ(tf_lpDDSBack);
    nextExperimentButton.ZOBRAZ(tf_lpDDSBack);
}

void DrawPointer() { cursorSprite.ZOBRAZ(tf_lpDDSBack); }
