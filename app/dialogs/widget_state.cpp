// The widgets' part of the script state.
#include "dialogs/controls_dialog.h"
#include "dialogs/display_dialog.h"
#include "dialogs/pointer.h"
#include "dialogs/time_control.h"
#include "dialogs/widget_hooks.h"
#include "physics/run_flags.h"
#include "scene/background_mode.h"
#include "scene/scene_tools.h"

// Each entry pairs a name with an int value. A flag of true marks a boolean, such as a visible or
// on state, stored as 0 or 1. A flag of false marks a plain number, such as a slider value, a
// pointer coordinate, the background mode or level, or the pointer phase, where -1 means hidden.
std::vector<WidgetStateValue> WidgetStateValues() {
    // The entries come in a fixed order: pointer, arrows, sliders, background, display flags, the
    // display dialog's switches, then the time-control switches and the step button. A reader that
    // depends on position breaks if an entry is inserted in the middle.
    return {
        {"pointerPhase", cursorSprite.phase, false},
        {"pointerX", cursorSprite.x, false},
        {"pointerY", cursorSprite.y, false},
        {"prevArrow", prevExperimentButton.visible, true},
        {"nextArrow", nextExperimentButton.visible, true},
        {"sizeSlider", sizeSlider.value, false},
        {"massSlider", massSlider.value, false},
        {"densitySlider", densitySlider.value, false},
        {"frictionSlider", frictionSlider.value, false},
        {"bounceSlider", bounceSlider.value, false},
        {"gravitySlider", gravitySlider.value, false},
        {"levelSlider", levelSlider.value, false},
        {"backgroundMode", backgroundMode, false},
        {"backgroundLevel", backgroundLevel, false},
        {"darkLabels", darkLabels, true},
        {"blackRadio", blackRadio.on, true},
        {"greyRadio", greyRadio.on, true},
        {"whiteRadio", whiteRadio.on, true},
        {"userRadio", userRadio.on, true},
        {"showAllForces", showAllForces, true},
        {"showResultant", showResultant, true},
        {"showVelocity", showVelocity, true},
        {"permanentDescriptions", permanentDescriptions, true},
        {"timeControlOn", timeControlOn, true},
        {"allForcesSwitch", allForcesSwitch.on, true},
        {"resultantSwitch", resultantSwitch.on, true},
        {"velocitySwitch", velocitySwitch.on, true},
        {"permanentSwitch", permanentDescriptionsSwitch.on, true},
        {"timeControlSwitch", displayTimeControlSwitch.on, true},
        {"describeSwitch", describeSwitch.on, true},
        {"stopSwitch", stopSwitch.on, true},
        {"startSwitch", startSwitch.on, true},
        {"stepButtonHeld", stepButton.held, true},
    };
}
