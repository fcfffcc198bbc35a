/*
 * Builds the time-control dialog and keeps its switches in step with the run flags paused,
 * stepRequested and descriptionsOn. BuildTimeControl must run first, because it measures the
 * captions that DrawTimeControl later draws over each member. TimeControlOnPress turns switch
 * presses into flag changes. SyncTimeControl works the other way, writing the flags back into the
 * switches so the keyboard and the mouse always show the same state.
 */
#include "log_off.h"
#include "time_control.h"

#include "core/globals.h"
#include "dialog_kit.h"
#include "dialogs.h"
#include "display_dialog.h"
#include "run_flags.h"
#include "sheets.h"
#include "widget_hooks.h"

tf_CDDialog timeControlDialog;
tf_CDPrep describeSwitch;
tf_CDPrep stopSwitch;
tf_CDPrep startSwitch;
tf_CTlac stepButton;
tf_CTlac timeControlClose;

namespace {

// The word and the symbol are phases measured from the UI sheet; wordDy is the word's drop inside
// its button.
struct Caption {
    tf_TFAZA word, symbol;
    int wordDy;  // "Štart" is taller by its caron
};
enum { CAPTION_DESCRIBE, CAPTION_STOP, CAPTION_START, CAPTION_STEP, CAPTIONS };
Caption captions[CAPTIONS];

void MeasureCaptions() {
    // Sheet positions of each caption's word (row 7) and symbol (row 5), listed in the order of
    // the enum.
    const int wordX[CAPTIONS] = {280, 300, 320, 340}, symbolX[CAPTIONS] = {360, 370, 380, 390};
    for (int i = 0; i < CAPTIONS; ++i) {
        captions[i].word = sheetUi.ZAMERAJ_FAZU(wordX[i], 7);
        captions[i].wordDy = i == CAPTION_START ? 2 : 4;
    }
    for (int i = 0; i < CAPTIONS; ++i) captions[i].symbol = MeasureUiSymbol({symbolX[i], 5});
}

// The radio group and the state are set before the member is added at (relX, 20), and the refresh
// makes the drawn look match on.
void AddSwitch(tf_CDPrep* button, int radio, int relX, bool on) {
    button->radio = radio;
    button->on = on;
    AddMember(&timeControlDialog, button, relX, 20);
    RefreshElement(button);
}

// With s = 1 the caption follows the pressed button: the word moves from x+14 to x+16 and down one
// pixel.
void DrawCaption(const tf_CDAS& member, int index, int s) {
    const Caption& c = captions[index];
    DrawUiPhase(c.word, member.x + 14 + 2 * s, member.y + c.wordDy + s);
    DrawUiPhase(c.symbol, member.x + 2 + 2 * s, member.y + 4 + s);
}

// Setting paused alone would leave the stop and start switches showing the old state.
void StopTime(bool stopped) {
    paused = stopped;
    SyncTimeControl();
}

}  // namespace

void BuildTimeControl() {
    MeasureCaptions();
    SetUpDialog(&timeControlDialog, "timeControl", 635, 40, 160, 41, false);
    // A flat button, twice, and a pressed one, twice: off and on, each with and without the pointer.
    BuildSprite(&describeSwitch, &sheetUi, {{260, 30}, {260, 30}, {300, 30}, {300, 30}});
    stopSwitch.EVID_PREBER(&describeSwitch);
    startSwitch.EVID_PREBER(&describeSwitch);
    // The step button has three looks, one fewer than the switches.
    BuildSprite(&stepButton, &sheetUi, {{260, 30}, {260, 30}, {300, 30}});
    AddSwitch(&describeSwitch, 0, 0, false);
    AddSwitch(&stopSwitch, 1, 40, false);
    // Stop and start share radio group 1, while describe has group 0; start is on at first.
    AddSwitch(&startSwitch, 1, 80, true);
    AddMember(&timeControlDialog, &stepButton, 120, 20);
    AddCloseButton(&timeControlDialog, &timeControlClose);
}

// Captions are drawn after the dialog so they sit on top of its buttons.
void DrawTimeControl() {
    timeControlDialog.ZOBRAZ(tf_lpDDSBack);
    DrawCaption(describeSwitch, CAPTION_DESCRIBE, describeSwitch.on_mirror);
    DrawCaption(stopSwitch, CAPTION_STOP, stopSwitch.on_mirror);
    DrawCaption(startSwitch, CAPTION_START, startSwitch.on_mirror);
    DrawCaption(stepButton, CAPTION_STEP, stepButton.held);
}

void TimeControlOnPress() {
    // Describe copies its own state into descriptionsOn; stop and start act only when they are
    // pressed and end up on.
    if (describeSwitch.mouse_state == tf_MYS_DRZANY) {
        descriptionsOn = describeSwitch.on;
        // Reading the bubbles stops time unless they may stay while it runs.
        if (descriptionsOn && !permanentDescriptions) StopTime(true);
    }
    if (stopSwitch.mouse_state == tf_MYS_DRZANY && stopSwitch.on) StopTime(true);
    if (startSwitch.mouse_state == tf_MYS_DRZANY && startSwitch.on) {
        // Starting time puts the bubbles away unless they are permanent, undoing the pause that
        // describe caused.
        if (!permanentDescriptions) descriptionsOn = 0;
        StopTime(false);
    }
    // A step leaves time paused and sets stepRequested, then syncs the switches to paused.
    if (stepButton.STLACENE()) {
        paused = 1;
        stepRequested = 1;
        SyncTimeControl();
    }
}

void TimeControlOnRelease(int x, int y) {
    // Only a release on the close button does anything here.
    if (!ReleasedOn(timeControlClose, x, y)) return;
    CloseDialog(DIALOG_TIME_CONTROL);
    // The setting itself changes only with the display dialog's buttons.
    displayTimeControlSwitch.on = false;
    RefreshElement(&displayTimeControlSwitch);
}

void SyncTimeControl() {
    // Stop and start always show opposite states.
    stopSwitch.on = paused;
    startSwitch.on = !paused;
    RefreshElement(&stopSwitch);
    RefreshElement(&startSwitch);
    // Starting time may have put the bubbles away.
    SetDescriptionSwitch(descriptionsOn);
}

void ShowStepButtonPressed(bool pressed) {
    // The keyboard's step key uses this to show the button held, since it has no mouse press of
    // its own.
    stepButton.mouse_state = pressed ? tf_MYS_DRZANY : tf_MYS_VONKU;
    RefreshElement(&stepButton);
}

void SetDescriptionSwitch(bool on) {
    describeSwitch.on = on;
    RefreshElement(&describeSwitch);
}

// A hidden dialog reports tf_MYS_VONKU whatever its mouse_state holds, so the window procedure's
// incline-handle press test is not blocked by it.
int TimeControlMouseState() { return timeControlDialog.visible ? timeControlDialog.mouse_state : tf_MYS_VONKU; }
