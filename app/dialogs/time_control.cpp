/*
 * Holds the time-control dialog: a describe switch, stop and start switches and a step button, all
 * drawn from the UI sheet with captions measured once from it. A press on a member calls
 * SetDescriptions, StopTime, StartTime or StepTime. The run-flags listener then sets the switches
 * from descriptionsOn and paused, so they show the flags even when the flags change elsewhere.
 * Closing by the cross also turns off the display dialog's time-control switch.
 */
#include "dialogs/log_off.h"
#include "dialogs/time_control.h"

#include "core/globals.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/display_dialog.h"
#include "dialogs/sheets.h"
#include "dialogs/widget_hooks.h"
#include "physics/run_flags.h"

tf_CDDialog timeControlDialog;
tf_CDPrep describeSwitch;
tf_CDPrep stopSwitch;
tf_CDPrep startSwitch;
tf_CTlac stepButton;
tf_CTlac timeControlClose;

namespace {

struct Caption {
    tf_TFAZA word, symbol;
    int wordDy;  // "Štart" is taller by its caron
};
enum { CAPTION_DESCRIBE, CAPTION_STOP, CAPTION_START, CAPTION_STEP, CAPTIONS };
Caption captions[CAPTIONS];

void MeasureCaptions() {
    // Words and symbols are measured from fixed x positions on the UI sheet; each word is measured
    // at row 7 and each symbol at row 5.
    const int wordX[CAPTIONS] = {280, 300, 320, 340}, symbolX[CAPTIONS] = {360, 370, 380, 390};
    for (int i = 0; i < CAPTIONS; ++i) {
        captions[i].word = sheetUi.ZAMERAJ_FAZU(wordX[i], 7);
        captions[i].wordDy = i == CAPTION_START ? 2 : 4;
    }
    for (int i = 0; i < CAPTIONS; ++i) captions[i].symbol = MeasureUiSymbol({symbolX[i], 5});
}

void AddSwitch(tf_CDPrep* button, int radio, int relX, bool on) {
    button->radio = radio;
    button->on = on;
    AddMember(&timeControlDialog, button, relX, 20);
    RefreshElement(button);
}

// s shifts a pressed caption: at s = 1 a member at (635, 60) draws its word, with wordDy 4, at
// (651, 65), 2 right and 1 down from where it sits unpressed.
void DrawCaption(const tf_CDAS& member, int index, int s) {
    const Caption& c = captions[index];
    DrawUiPhase(c.word, member.x + 14 + 2 * s, member.y + c.wordDy + s);
    DrawUiPhase(c.symbol, member.x + 2 + 2 * s, member.y + 4 + s);
}

// The switches follow the run flags.
void ShowDescriptions() {
    describeSwitch.on = descriptionsOn;
    RefreshElement(&describeSwitch);
}

void ShowRunFlags() {
    stopSwitch.on = paused;
    startSwitch.on = !paused;
    RefreshElement(&stopSwitch);
    RefreshElement(&startSwitch);
    // Starting time may have put the bubbles away.
    ShowDescriptions();
}

}  // namespace

void BuildTimeControl() {
    MeasureCaptions();
    SetUpDialog(&timeControlDialog, "timeControl", 635, 40, 160, 41, false);
    // A flat button, twice, and a pressed one, twice: off and on, each with and without the pointer.
    BuildSprite(&describeSwitch, &sheetUi, {{260, 30}, {260, 30}, {300, 30}, {300, 30}});
    // Stop and start reuse the describe switch's phases.
    stopSwitch.EVID_PREBER(&describeSwitch);
    startSwitch.EVID_PREBER(&describeSwitch);
    // Three phases only: the step button has no on state to show.
    BuildSprite(&stepButton, &sheetUi, {{260, 30}, {260, 30}, {300, 30}});
    AddSwitch(&describeSwitch, 0, 0, false);
    // Stop and start share radio value 1, and describe has 0; the switches stand 40 apart in one
    // row, 20 below the dialog's top.
    AddSwitch(&stopSwitch, 1, 40, false);
    AddSwitch(&startSwitch, 1, 80, true);
    AddMember(&timeControlDialog, &stepButton, 120, 20);
    AddCloseButton(&timeControlDialog, &timeControlClose);
    // From here on, changes to the run flags reach ShowRunFlags and ShowDescriptions.
    SetRunFlagsListener(ShowRunFlags, ShowDescriptions);
}

void DrawTimeControl() {
    timeControlDialog.ZOBRAZ(tf_lpDDSBack);
    DrawCaption(describeSwitch, CAPTION_DESCRIBE, describeSwitch.on_mirror);
    DrawCaption(stopSwitch, CAPTION_STOP, stopSwitch.on_mirror);
    DrawCaption(startSwitch, CAPTION_START, startSwitch.on_mirror);
    DrawCaption(stepButton, CAPTION_STEP, stepButton.held);
}

void TimeControlOnPress() {
    if (describeSwitch.JE_DRZANY()) SetDescriptions(describeSwitch.on);
    // Stop and start act only when the held switch is on, so a press that leaves the switch off
    // calls nothing.
    if (stopSwitch.JE_DRZANY() && stopSwitch.on) StopTime();
    if (startSwitch.JE_DRZANY() && startSwitch.on) StartTime();
    if (stepButton.STLACENE()) StepTime();
}

void TimeControlOnRelease(int x, int y) {
    // Only a release on the cross closes the dialog.
    if (!ReleasedOn(timeControlClose, x, y)) return;
    CloseDialog(DIALOG_TIME_CONTROL);
    // The setting itself changes only with the display dialog's buttons.
    displayTimeControlSwitch.on = false;
    RefreshElement(&displayTimeControlSwitch);
}

void ShowStepButtonPressed(bool pressed) {
    // Lets code other than the mouse handling show the step button as held or as not under the
    // pointer.
    stepButton.mouse_state = pressed ? tf_MYS_DRZANY : tf_MYS_VONKU;
    RefreshElement(&stepButton);
}

// A hidden dialog always reports the pointer outside, so it never counts as under the pointer.
int TimeControlMouseState() { return timeControlDialog.visible ? timeControlDialog.mouse_state : tf_MYS_VONKU; }
