// The widget layer's side of the shell: building the widgets, the library stage of each
// frame and the widget steps of each mouse message.
#include "dialogs/widget_hooks.h"

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/main_menu.h"
#include "dialogs/pointer.h"
#include "dialogs/sheets.h"
#include "scene/label_places.h"

// Each row of dialogRows is built after the dialog kit, and the main menu is built after every
// dialog row.
void BuildWidgets() {
    LoadSheets();
    BuildPointerAndArrows();
    BuildDialogKit();
    for (const DialogRow& row : dialogRows) row.build();
    BuildMainMenu();
}

void FillDialogOverlays() {
    // A row without a fill function is skipped.
    for (const DialogRow& row : dialogRows)
        if (row.fill) row.fill();
}

void NoteWidgetsOverScene() {
    // The list and the menu bar bottom start empty on each frame, so a menu or arrow that is now
    // hidden leaves no stale rectangle for the labels to avoid.
    labelPlaces.covered.clear();
    labelPlaces.menuBarBottom = 0;
    if (mainMenu.Visible) {
        // The geometry is reset first when it is dirty, so the FrameRect used below is current.
        if (mainMenu.GeometryDirty) mainMenu.RESET_GEOMETRIE();
        labelPlaces.covered.push_back(mainMenu.FrameRect);
        labelPlaces.menuBarBottom = mainMenu.FrameRect.bottom;
    }
    // Each visible arrow adds a rectangle that runs from its x and y to x plus AktSIR() and y plus
    // AktVYS().
    for (tf_CTlac* arrow : {&prevExperimentButton, &nextExperimentButton})
        if (arrow->visible)
            labelPlaces.covered.push_back(
                {arrow->x, arrow->y, arrow->x + arrow->AktSIR(), arrow->y + arrow->AktVYS()});
}

void DrawLibraryStage() {
    DrawArrows();
    DrawMainMenu();
    DrawOpenDialogs();
}

void DeleteWidgetBrushes() { DeleteDialogKitTools(); }

// Every group hears every move, even after an earlier one has reported the pointer. This function
// only ever sets overWidget; it never clears it.
void WidgetsOnMouseMove(int x, int y) {
    MovePointer(x, y);
    if (InformArrows(x, y, tf_MYS_POHYB)) overWidget = true;
    if (mainMenu.INFORMUJ_SA(x, y, tf_MYS_POHYB)) overWidget = true;
    if (InformExperimentMenu(x, y, tf_MYS_POHYB)) overWidget = true;
    if (InformOpenDialogs(x, y, tf_MYS_POHYB)) overWidget = true;
}

void WidgetsOnLeftPressBeforeBody(int x, int y) {
    cursorSprite.SF(POINTER_GRAB);
    // Every group hears the press and the answers are ignored. The choices it sets up are acted on
    // later, in WidgetsOnLeftPressAfterBody.
    InformArrows(x, y, tf_MYS_STLAC);
    mainMenu.INFORMUJ_SA(x, y, tf_MYS_STLAC);
    InformExperimentMenu(x, y, tf_MYS_STLAC);
    InformOpenDialogs(x, y, tf_MYS_STLAC);
}

void WidgetsOnLeftPressAfterBody(int, int) {
    RunMainMenuChoice();
    RunPressedArrow();
    RunExperimentChoice();
}

// Only the arrows and the open dialogs hear the release. The main menu and the experiment chooser
// do not.
void WidgetsOnLeftRelease(int x, int y) {
    cursorSprite.SF(POINTER_HAND);
    InformArrows(x, y, tf_MYS_PUST);
    InformOpenDialogs(x, y, tf_MYS_PUST);
}
