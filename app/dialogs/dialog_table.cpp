#include "dialogs/dialog_row.h"

#include "dialogs/controls_dialog.h"
#include "dialogs/display_dialog.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/text_dialogs.h"
#include "dialogs/time_control.h"

// The leading blanks of a label leave room for its picture.
constexpr DialogRow dialogRows[DIALOG_COUNT] = {
    {DIALOG_EXPERIMENT, "experiment", &experimentDialog, "   Experiment", {330, 30}, BuildExperimentDialog,
     FillExperimentTexts, {&experimentTexts, nullptr, nullptr}, DrawExperimentDialog, OnExperimentDialogOpen,
     nullptr, nullptr, ExperimentDialogOnRelease},
    {DIALOG_CONTROLS, "controls", &controlsDialog, "   Ovládač", {350, 30}, BuildControlsDialog, FillControlsTexts,
     {&controlsTexts, nullptr, nullptr}, DrawControlsDialog, TakeControlsCopies, ControlsOnMove, nullptr,
     ControlsOnRelease},
    {DIALOG_DISPLAY, "display", &displayDialog, "   Zobraziť", {380, 30}, BuildDisplayDialog, FillDisplayOverlays,
     {&displayTexts, nullptr, &displayLines}, DrawDisplayDialog, TakeDisplayCopies, DisplayOnMove, DisplayOnPress,
     DisplayOnRelease},
    {DIALOG_INFO, "info", &infoDialog, "   Info", {400, 30}, BuildInfoDialog, FillInfoOverlays,
     {&infoTexts, &infoPictures, nullptr}, DrawInfoDialog, nullptr, nullptr, nullptr, InfoOnRelease},
    {DIALOG_HELP, "help", &helpDialog, "   Pomoc", {415, 30}, BuildHelpDialog, FillHelpTexts,
     {&helpTexts, nullptr, nullptr}, DrawHelpDialog, nullptr, nullptr, nullptr, HelpOnRelease},
    {DIALOG_QUIT, "quit", &quitDialog, "   Koniec", {430, 30}, BuildQuitDialog, FillQuitTexts,
     {&quitTexts, nullptr, nullptr}, DrawQuitDialog, nullptr, nullptr, nullptr, QuitOnRelease},
    {DIALOG_TIME_CONTROL, "timeControl", &timeControlDialog, nullptr, {}, BuildTimeControl, nullptr,
     {nullptr, nullptr, nullptr}, DrawTimeControl, nullptr, nullptr, TimeControlOnPress, TimeControlOnRelease},
};

namespace {

// Each row in its place, named; the menu rows first, each with a label and a picture, the
// others with neither. (The dialog and its functions are not asked for here: to a sanitized
// build the address of a global or a function is no constant.)
constexpr bool RowsAreWellFormed() {
    for (int i = 0; i < DIALOG_COUNT; ++i) {
        const DialogRow& row = dialogRows[i];
        const bool onMenu = i < kMenuDialogs;
        const bool picture = row.menuPicture.x != 0 || row.menuPicture.y != 0;
        if (row.index != i || !row.name) return false;
        if ((row.menuLabel != nullptr) != onMenu || picture != onMenu) return false;
    }
    return true;
}
static_assert(RowsAreWellFormed());

}  // namespace
