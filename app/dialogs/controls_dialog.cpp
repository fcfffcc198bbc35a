#include "dialogs/log_off.h"
#include "dialogs/controls_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/settings_buttons.h"
#include "dialogs/sheets.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/initial_settings.h"

tf_CDDialog controlsDialog;
tf_CPosuv sizeSlider;
tf_CPosuv massSlider;
tf_CPosuv densitySlider;
tf_CPosuv frictionSlider;
tf_CPosuv bounceSlider;
tf_CPosuv gravitySlider;
tf_CTlac controlsOk;
tf_CTlac controlsCancel;
tf_CTlac controlsDefault;
tf_CTlac controlsClose;
tf_CFoliaText controlsTexts;

namespace {

// Lower limits the sliders are held at: a smaller body, mass or gravity cannot be chosen
// (the density may still shrink the body down to the size slider's minimum).
constexpr int kMinSize = 20;
constexpr int kMinMass = 5;
constexpr int kMinGravity = 2;

struct Settings {
    int gravityStrength;
    double friction;
    double bounce;
    int mass;
    uint16_t size;
};
Settings copies;

tf_CPosuv* const kSliders[] = {&sizeSlider, &massSlider, &densitySlider, &frictionSlider, &bounceSlider,
                               &gravitySlider};

void SetBodySize(int size) {
    body.halfWidth = size;
    body.halfHeight = size / 2;
}

// Density in thousandths of mass per squared half-width.
void ShowDensity() { densitySlider.SP((int)(body.mass / ((double)body.halfWidth * body.halfWidth) * 1000)); }

// The size that gives the body its mass at the density slider's value. Worked out in
// floating point and limited to the size slider's range before it becomes an integer; a
// density of 0 asks for a body without limit, the largest there is.
int SizeForDensity() {
    const double density = densitySlider.value / 1000.0;
    const double size = density > 0 ? std::sqrt(body.mass / density) : sizeSlider.value_max;
    return (int)std::clamp(size, (double)sizeSlider.value_min, (double)sizeSlider.value_max);
}

// Friction and bounce as the sliders show them; rounded, so that a value a slider set
// (value / 100) shows as that value again.
int Percent(double fraction) { return (int)std::lround(fraction * 100); }

void Apply(const Settings& s) {
    gravityStrength = s.gravityStrength;
    body.friction = s.friction;
    body.bounce = s.bounce;
    body.mass = s.mass;
    SetBodySize(s.size);
    sizeSlider.SP(s.size);
    massSlider.SP(s.mass);
    frictionSlider.SP(Percent(s.friction));
    bounceSlider.SP(Percent(s.bounce));
    gravitySlider.SP(s.gravityStrength);
    ShowDensity();
}

// A knob let go below its limit springs back to it.
int AtLeast(tf_CPosuv* slider, int minimum) {
    if (slider->value < minimum) slider->SP(minimum);
    return slider->value;
}

void PutBackCopies() { Apply(copies); }

void ApplyStartSettings() {
    Apply({initialSettings.gravityStrength, initialSettings.friction, initialSettings.bounce, initialSettings.mass,
           initialSettings.size});
}

const SettingsButtons kButtons = {DIALOG_CONTROLS, &controlsOk, &controlsCancel, &controlsDefault, &controlsClose,
                                  PutBackCopies, ApplyStartSettings};

}  // namespace

void BuildControlsDialog() {
    SetUpDialog(&controlsDialog, "controls", 50, 40, 250, 322, true);
    const int w = controlsDialog.width;
    BuildSprite(&sizeSlider, &sheetUi, {{20, 10}, {30, 10}, {40, 10}});
    for (tf_CPosuv* slider : kSliders)
        if (slider != &sizeSlider) slider->EVID_PREBER(&sizeSlider);
    AddSlider(&controlsDialog, &sizeSlider, 10, 60, body.halfWidth, 20, w - 20, 40);
    AddSlider(&controlsDialog, &massSlider, 0, 30, body.mass, 20, w - 20, 70);
    AddSlider(&controlsDialog, &densitySlider, 0, 80, 3, 20, w - 20, 100);
    AddSlider(&controlsDialog, &frictionSlider, 10, 90, Percent(body.friction), 20, w - 20, 160);
    AddSlider(&controlsDialog, &bounceSlider, 10, 90, Percent(body.bounce), 20, w - 20, 190);
    AddSlider(&controlsDialog, &gravitySlider, 0, 50, gravityStrength, 20, w - 20, 245);
    AddSettingsButtons(kButtons);
    controlsDialog.visible = false;
}

void FillControlsTexts() {
    static const struct {
        const char* text;
        int x, y;
    } kTexts[] = {
        {"Ovládač", 21, 1},    {"Teleso", 2, 17},    {"Veľkosť:", 13, 31},        {"Hmotnosť:", 12, 59},
        {"Hustota:", 13, 85},  {"Prostredie", 2, 123}, {"Trenie:", 10, 149},      {"Pružnosť odrazu:", 13, 179},
        {"Gravitácia:", 5, 228},
    };
    controlsTexts.ALOKUJ((int)std::size(kTexts));
    for (const auto& t : kTexts) controlsTexts.PRIDAJ(t.text, t.x, t.y);
}

void DrawControlsDialog() {
    const tf_CDDialog& d = controlsDialog;
    controlsDialog.ZOBRAZ(tf_lpDDSBack, 1);
    HDC dc;
    if (SUCCEEDED(tf_lpDDSBack->GetDC(&dc))) {
        for (tf_CPosuv* slider : kSliders)
            DrawSliderTrack(dc, slider->track_min, slider->track_max, slider->y + 7, 0);
        for (int y : {122, 212, 268}) DrawSliderTrack(dc, d.x + 3, d.x + d.width - 3, d.y + y, 1);
        tf_lpDDSBack->ReleaseDC(dc);
    }
    controlsTexts.ZOBRAZ_NA(tf_lpDDSBack, d.x, d.y);
    controlsDialog.ZOBRAZ(tf_lpDDSBack, 2);
    DrawSettingsButtons(kButtons);
}

void TakeControlsCopies() {
    copies = {gravityStrength, body.friction, body.bounce, body.mass, (uint16_t)body.halfWidth};
}

void ControlsOnMove() {
    if (sizeSlider.JE_DRZANY()) {
        SetBodySize(AtLeast(&sizeSlider, kMinSize));
        ShowDensity();
    }
    if (massSlider.JE_DRZANY()) {
        body.mass = AtLeast(&massSlider, kMinMass);
        ShowDensity();
    }
    if (densitySlider.JE_DRZANY()) {
        sizeSlider.SP(SizeForDensity());
        SetBodySize(sizeSlider.value);
    }
    if (frictionSlider.JE_DRZANY()) body.friction = frictionSlider.value / 100.0;
    if (bounceSlider.JE_DRZANY()) body.bounce = bounceSlider.value / 100.0;
    if (gravitySlider.JE_DRZANY()) gravityStrength = AtLeast(&gravitySlider, kMinGravity);
}

void ControlsOnRelease(int x, int y) { SettingsOnRelease(kButtons, x, y); }
