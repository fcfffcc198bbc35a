/*
 * Builds, draws and handles the dialog that holds the experiment chooser: a cancel button centred
 * at the bottom, a close cross at the top right and two lines of text. The buttons' offsets are
 * worked out from the dialog's size at build time, again after the dialog is centred on opening,
 * and before every draw, so they follow any change to its size or place. Releasing the mouse on
 * either button closes the dialog.
 */
#include "log_off.h"
#include "experiment_dialog.h"

#include "core/globals.h"
#include "dialog_kit.h"
#include "dialogs.h"

tf_CDDialog experimentDialog;
tf_CTlac experimentCancel;
tf_CTlac experimentClose;
tf_CFoliaText experimentTexts;

namespace {

// The cancel button centred at the bottom and the cross at the top right follow the size.
void AnchorButtons() {
    // Example: with the dialog 300 wide and a button 80 wide, rel_x is (300 - 80) / 2 = 110 and
    // rel_y is 450 - 30 = 420; the cross sits at rel_x 282.
    experimentCancel.rel_x = (experimentDialog.width - experimentCancel.AktSIR()) / 2;
    experimentCancel.rel_y = experimentDialog.height - 30;
    experimentClose.rel_x = experimentDialog.width - 18;
    experimentCancel.Rodic_reset();
    experimentClose.Rodic_reset();
}

}  // namespace

void BuildExperimentDialog() {
    SetUpDialog(&experimentDialog, "experiment", 222, 80, 300, 450, true);
    AddTextButton(&experimentDialog, &experimentCancel, 0, 0);
    AddCloseButton(&experimentDialog, &experimentClose);
    AnchorButtons();
}

void FillExperimentTexts() {
    // The count matches the two texts added just below.
    experimentTexts.ALOKUJ(2);
    experimentTexts.PRIDAJ("Experiment", 21, 1);
    experimentTexts.PRIDAJ("Vyberte si:", 1, 17);
}

void DrawExperimentDialog() {
    AnchorButtons();
    experimentDialog.ZOBRAZ(tf_lpDDSBack);
    experimentTexts.ZOBRAZ_NA(tf_lpDDSBack, experimentDialog.x, experimentDialog.y);
    DrawButtonCaptions(experimentCancel, BUTTON_CANCEL);
    DrawTitlePicture(experimentDialog, PICTURE_EXPERIMENT);
}

void OnExperimentDialogOpen() {
    experimentDialog.CHOD_NA_CENTER(tf_SCREEN_W2, tf_SCREEN_H2);
    AnchorButtons();
}

void ExperimentDialogOnRelease(int x, int y) {
    // The cancel button and the cross do the same thing here: either one closes the dialog.
    if (ReleasedOn(experimentCancel, x, y) || ReleasedOn(experimentClose, x, y)) CloseDialog(DIALOG_EXPERIMENT);
}
