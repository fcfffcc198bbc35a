/*
 * Builds the "Experiment" dialog around a list chooser with one item per experiment row, each with
 * its picture from the experiments sheet. The dialog takes its size from the chooser: FitToChooser
 * first moves the chooser onto the dialog and then sizes the dialog from the chooser's frame, and
 * AnchorButtons then places cancel and the cross against that size. Drawing and opening repeat
 * both steps, so the chooser stays on a dialog that has moved. Mouse events reach the chooser
 * through InformExperimentMenu, which tracks the hovered item for the hover sound.
 * RunExperimentChoice then acts on a chosen item.
 */
#include "dialogs/log_off.h"
#include "dialogs/experiment_dialog.h"

#include "core/globals.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/sheets.h"
#include "dialogs/widget_hooks.h"
#include "experiments/experiment_table.h"

tf_CDDialog experimentDialog;
tf_CTlac experimentCancel;
tf_CTlac experimentClose;
tf_CFoliaText experimentTexts;
tf_CDUI experimentMenu;
// Stays -2 while no item is hovered; since it differs from every index of 0 or more, the first
// item entered always plays the sound.
int lastHoveredExperiment = -2;

namespace {

constexpr int kChooserTop = 20;     // below the title bar and "Vyberte si:"
// Added to the chooser's frame height to make room for the cancel button.
constexpr int kButtonsHeight = 55;  // under the chooser: the cancel button

// The chooser refers to them; they live as long as the program.
tf_CIcon* experimentPictures[EXPERIMENT_COUNT] = {};

void BuildChooser() {
    experimentMenu.NASTAV_MENO("experimentMenu");
    experimentMenu.Nastav_Triedu(tf_DUI_ZOZNAM);
    experimentMenu.Visible = true;
    experimentMenu.Locked = false;
    experimentMenu.AutoHide = false;
    experimentMenu.TargetSurface = tf_lpDDSBack;
    experimentMenu.BackgroundMode = tf_DUI_PODKLAD_ZIADNY;
    experimentMenu.BackgroundBrush = (HBRUSH)GetStockObject(DKGRAY_BRUSH);
    experimentMenu.HoverBrush = CreateSolidBrush(0xFF0000);
    experimentMenu.PressedBrush = CreateSolidBrush(0x0000FF);
    experimentMenu.Font = (HFONT)GetStockObject(SYSTEM_FONT);
    experimentMenu.Nastav_Konstanty(42, 44, 330, 5);
    experimentMenu.SetTextMode("LC");
    experimentMenu.SetIconMode("RC");
    experimentMenu.TextPadding = 5;
    experimentMenu.IconPadding = 5;
    for (int i = 0; i < EXPERIMENT_COUNT; ++i) {
        const Experiment& row = ExperimentRow(i);
        // A picture is made only on the first build, so building again reuses it rather than
        // making a new one.
        if (!experimentPictures[i]) experimentPictures[i] = new tf_CIcon(&sheetExperiments, 30, row.pictureY);
        // Item ids start at 1, so RunExperimentChoice subtracts 1 to get the experiment index.
        experimentMenu.PRIDAJ(i + 1, row.name, experimentPictures[i]);
    }
    // Only a starting place; FitToChooser later moves the chooser onto the dialog.
    experimentMenu.CHOD_NA_CENTER(tf_SCREEN_W2, tf_SCREEN_H2);
}

// The dialog wraps the chooser: it sits on the dialog, and the dialog takes its size.
void FitToChooser() {
    experimentMenu.CHOD_NA(experimentDialog.x, experimentDialog.y + kChooserTop);
    experimentDialog.width = experimentMenu.FrameRect.right - experimentMenu.FrameRect.left;
    // A chooser frame 400 tall gives a dialog 455 tall, and 55 of that is under the chooser.
    experimentDialog.height = experimentMenu.FrameRect.bottom - experimentMenu.FrameRect.top + kButtonsHeight;
}

// The cancel button centred at the bottom and the cross at the top right follow the size.
void AnchorButtons() {
    // Centres cancel: in a dialog 300 wide, a button 60 wide gets rel_x 120. Cancel sits 30 above
    // the bottom and the cross 18 in from the right edge.
    experimentCancel.rel_x = (experimentDialog.width - experimentCancel.AktSIR()) / 2;
    experimentCancel.rel_y = experimentDialog.height - 30;
    experimentClose.rel_x = experimentDialog.width - 18;
    experimentCancel.Rodic_reset();
    experimentClose.Rodic_reset();
}

}  // namespace

void BuildExperimentDialog() {
    BuildChooser();
    // The 300 by 450 size holds only until FitToChooser runs on drawing or opening; AnchorButtons
    // below uses it until then.
    SetUpDialog(&experimentDialog, "experiment", 222, 80, 300, 450, true);
    AddTextButton(&experimentDialog, &experimentCancel, 0, 0);
    AddCloseButton(&experimentDialog, &experimentClose);
    AnchorButtons();
}

void FillExperimentTexts() {
    experimentTexts.ALOKUJ(2);
    experimentTexts.PRIDAJ("Experiment", 21, 1);
    experimentTexts.PRIDAJ("Vyberte si:", 1, 17);
}

void DrawExperimentDialog() {
    // Done every frame, so a dragged dialog carries the chooser with it and the buttons follow any
    // change of size.
    FitToChooser();
    AnchorButtons();
    experimentDialog.ZOBRAZ(tf_lpDDSBack);
    experimentTexts.ZOBRAZ_NA(tf_lpDDSBack, experimentDialog.x, experimentDialog.y);
    experimentMenu.Visible = true;
    experimentMenu.ZOBRAZ(tf_lpDDSBack);
    DrawButtonCaptions(experimentCancel, BUTTON_CANCEL);
}

void OnExperimentDialogOpen() {
    // The first fit gives the dialog the chooser's size so that centring uses the right size. The
    // second fit moves the chooser onto the centred dialog.
    FitToChooser();
    experimentDialog.CHOD_NA_CENTER(tf_SCREEN_W2, tf_SCREEN_H2);
    FitToChooser();
    AnchorButtons();
}

void ExperimentDialogOnRelease(int x, int y) {
    if (ReleasedOn(experimentCancel, x, y) || ReleasedOn(experimentClose, x, y)) CloseDialog(DIALOG_EXPERIMENT);
}

bool InformExperimentMenu(int x, int y, int event) {
    // The chooser's visibility follows the dialog's before the chooser hears the event.
    experimentMenu.Visible = experimentDialog.visible;
    const bool over = experimentMenu.INFORMUJ_SA(x, y, event);
    // Only moves update the hover tracking; other events just return the chooser's report.
    if (event != tf_MYS_POHYB) return over;
    if (!over) {
        // Leaving the chooser forgets the last item, so entering that same item again plays the
        // sound again.
        lastHoveredExperiment = -2;
    } else if (experimentMenu.HoverIndex >= 0 && experimentMenu.HoverIndex != lastHoveredExperiment) {
        soundHover.SPUSTI();
        lastHoveredExperiment = experimentMenu.HoverIndex;
    }
    return over;
}

void RunExperimentChoice() {
    int chosen;
    // Nothing happens while the dialog is hidden or when the chooser reports no choice.
    if (!experimentDialog.visible || !experimentMenu.INFORMUJ_MA(&chosen)) return;
    soundClick.SPUSTI();
    SelectExperiment(chosen - 1);
    CloseDialog(DIALOG_EXPERIMENT);
    // The chooser is also hidden, right after the dialog closes.
    experimentMenu.Visible = false;
}
