// The widgets' part of the script state.
#include "background_mode.h"
#include "controls_dialog.h"
#include "display_dialog.h"
#include "pointer.h"
#include "run_flags.h"
#include "scene_tools.h"
#include "time_control.h"
#include "widget_hooks.h"

// Lists the widgets' values for the script state as 33 entries, each made of a name, a value read
// from a widget or display global, and a flag. The flag is true for the arrows, the dark labels,
// the radios, the show and time-control settings, the switches and the held step button. It is
// false for the pointer, the sliders and the two background entries.
std::vector<WidgetStateValue> WidgetStateValues() {
    // Each call builds a new vector in the written order. A setting such as showAllForces and its
    // switch allForcesSwitch are two separate entries, so both are read.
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
