/*
 * The display dialog. Four radios choose the background mode, a slider sets its level, and five
 * check switches each mirror a global byte through kChecks. On opening, TakeDisplayCopies records
 * the globals. Cancel puts them back through Apply, and default applies the start values, both
 * through the shared settings buttons. The press and move handlers write the globals as the
 * widgets change, and the time-control switch also shows or hides that dialog.
 */
#include "dialogs/log_off.h"
#include "dialogs/display_dialog.h"

#include "core/globals.h"
#include "dialogs/controls_dialog.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/settings_buttons.h"
#include "dialogs/sheets.h"
#include "physics/run_flags.h"
#include "scene/background_mode.h"
#include "scene/scene_tools.h"

tf_CDDialog displayDialog;
tf_CDPrep blackRadio;
tf_CDPrep greyRadio;
tf_CDPrep whiteRadio;
tf_CDPrep userRadio;
tf_CPosuv levelSlider;
tf_CDPrep allForcesSwitch;
tf_CDPrep resultantSwitch;
tf_CDPrep velocitySwitch;
tf_CDPrep permanentDescriptionsSwitch;
tf_CDPrep displayTimeControlSwitch;
tf_CTlac displayOk;
tf_CTlac displayCancel;
tf_CTlac displayDefault;
tf_CTlac displayClose;
tf_CFoliaText displayTexts;
tf_CFoliaDekor displayLines;

// Whether the time control dialog is shown; ShowTimeControl opens or closes it to match.
BYTE timeControlOn = 1;

namespace {

constexpr int kDefaultLevel = 30;

// Radio i chooses background mode i + 1.
tf_CDPrep* const kRadios[] = {&blackRadio, &greyRadio, &whiteRadio, &userRadio};

// Sets a setting that has no owner of its own.
template <BYTE& setting>
void Store(bool on) {
    // Each instantiation is bound to one global, so it fits CheckSetting's plain function pointer.
    setting = on;
}

struct CheckSetting {
    tf_CDPrep* button;
    const BYTE* setting;
    void (*set)(bool on);
    int y;
};
// Copies.checks is indexed by this order. Permanent descriptions go through their own setter
// instead of Store.
const CheckSetting kChecks[] = {
    {&allForcesSwitch, &showAllForces, Store<showAllForces>, 130},
    {&resultantSwitch, &showResultant, Store<showResultant>, 145},
    {&velocitySwitch, &showVelocity, Store<showVelocity>, 160},
    {&permanentDescriptionsSwitch, &permanentDescriptions, SetPermanentDescriptions, 213},
    {&displayTimeControlSwitch, &timeControlOn, Store<timeControlOn>, 228},
};
constexpr int kCheckCount = sizeof kChecks / sizeof kChecks[0];

struct Copies {
    int mode;
    int level;
    BYTE checks[kCheckCount];
};
Copies copies;

void SetSwitch(tf_CDPrep* button, bool on) {
    button->on = on;
    RefreshElement(button);
}

// Radio i is on when i + 1 equals mode. For example, mode 3 lights only whiteRadio, and a mode
// outside 1..4 lights none.
void ShowRadio(int mode) {
    for (int i = 0; i < 4; ++i) SetSwitch(kRadios[i], i + 1 == mode);
}

void ShowTimeControl() {
    if (timeControlOn)
        OpenDialog(DIALOG_TIME_CONTROL);
    else
        CloseDialog(DIALOG_TIME_CONTROL);
}

// The slider is set before ApplyBackgroundMode reads levelSlider.value. The time control is shown
// last, after the loop has stored timeControlOn.
void Apply(const Copies& c) {
    backgroundLevel = c.level;
    levelSlider.SP(c.level);
    backgroundMode = c.mode;
    ShowRadio(c.mode);
    ApplyBackgroundMode(c.mode, levelSlider.value);
    for (int i = 0; i < kCheckCount; ++i) {
        kChecks[i].set(c.checks[i]);
        SetSwitch(kChecks[i].button, c.checks[i]);
    }
    ShowTimeControl();
}

void PutBackCopies() { Apply(copies); }

void ApplyStartSettings() {
    // User background at kDefaultLevel, with every check switched on.
    Copies defaults = {BACKGROUND_USER, kDefaultLevel, {}};
    for (BYTE& on : defaults.checks) on = 1;
    Apply(defaults);
}

const SettingsButtons kButtons = {DIALOG_DISPLAY, &displayOk, &displayCancel, &displayDefault, &displayClose,
                                  PutBackCopies, ApplyStartSettings};

}  // namespace

void BuildDisplayDialog() {
    SetUpDialog(&displayDialog, "display", 150, 40, 250, 300, true);
    const int w = displayDialog.width;
    BuildSprite(&blackRadio, &sheetUi, {{105, 30}, {120, 30}, {135, 30}, {150, 30}});
    blackRadio.radio = 1;
    for (tf_CDPrep* radio : {&greyRadio, &whiteRadio, &userRadio}) {
        radio->EVID_PREBER(&blackRadio);
        radio->radio = 1;
    }
    AddMember(&displayDialog, &blackRadio, 30, 40);
    AddMember(&displayDialog, &greyRadio, 30, 55);
    AddMember(&displayDialog, &whiteRadio, 30, 70);
    AddMember(&displayDialog, &userRadio, 130, 40);
    // Borrows the size slider's look, so BuildControlsDialog must already have run; the table
    // builds it first.
    levelSlider.EVID_PREBER(&sizeSlider);
    AddSlider(&displayDialog, &levelSlider, 0, 255, backgroundLevel, 130, w - 30, 62);
    BuildSprite(&allForcesSwitch, &sheetUi, {{50, 30}, {65, 30}, {80, 30}, {95, 30}});
    for (const CheckSetting& check : kChecks) {
        check.button->EVID_PREBER(&allForcesSwitch);
        AddMember(&displayDialog, check.button, 30, check.y);
        // Each switch starts out showing the global it mirrors.
        SetSwitch(check.button, *check.setting);
    }
    ShowRadio(backgroundMode);
    AddSettingsButtons(kButtons);
    displayDialog.visible = false;
}

void FillDisplayOverlays() {
    static const struct {
        const char* text;
        int x, y;
    } kTexts[] = {
        {"Zobraziť", 25, 1},
        {"Jas, farba pozadia:", 4, 19},
        {"čierna", 51, 39},
        {"sivá", 51, 54},
        {"biela", 51, 69},
        {"používateľom", 147, 37},
        {"Vektory:", 4, 105},
        {"všetky pôsobiace sily", 51, 129},
        {"výslednú silu (vekt.súčet)", 51, 143},
        {"rýchlosť", 51, 157},
        {"Réžia krokovania:", 4, 192},
        {"zobrazovať popisy stále", 51, 211},
        {"semafor-dialóg zapnutý", 51, 226},
    };
    displayTexts.ALOKUJ((int)std::size(kTexts));
    for (const auto& t : kTexts) displayTexts.PRIDAJ(t.text, t.x, t.y);
    displayLines.ALOKUJ(3);
    for (int y : {95, 185, 250}) displayLines.PRIDAJ('H', 3, y, 244);
}

void DrawDisplayDialog() {
    const tf_CDDialog& d = displayDialog;
    // The track, lines and texts are drawn between the dialog's two passes, so pass 2 lands over
    // them.
    displayDialog.ZOBRAZ(tf_lpDDSBack, 1);
    HDC dc;
    // If the DC cannot be had, only the track is skipped for this frame.
    if (SUCCEEDED(tf_lpDDSBack->GetDC(&dc))) {
        DrawSliderTrack(dc, levelSlider.track_min, levelSlider.track_max, levelSlider.y + 7, 0);
        tf_lpDDSBack->ReleaseDC(dc);
    }
    displayLines.ZOBRAZ_NA(tf_lpDDSBack, d.x, d.y);
    displayTexts.ZOBRAZ_NA(tf_lpDDSBack, d.x, d.y);
    displayDialog.ZOBRAZ(tf_lpDDSBack, 2);
    DrawSettingsButtons(kButtons);
}

// Read from the globals, so cancel restores what held when the dialog opened.
void TakeDisplayCopies() {
    copies.mode = backgroundMode;
    copies.level = backgroundLevel;
    for (int i = 0; i < kCheckCount; ++i) copies.checks[i] = *kChecks[i].setting;
}

void DisplayOnMove() {
    if (!levelSlider.JE_DRZANY()) return;
    // Pulling the level chooses the user's background.
    if (!userRadio.on) {
        backgroundMode = BACKGROUND_USER;
        ShowRadio(BACKGROUND_USER);
    }
    // SetUserBackground follows the knob while it is held, and the level global is updated along
    // with it.
    SetUserBackground(levelSlider.value);
    backgroundLevel = levelSlider.value;
}

// Runs after every open dialog has heard the press, so a pressed radio or switch already holds its
// new state in on.
void DisplayOnPress() {
    for (int i = 0; i < 4; ++i) {
        if (!kRadios[i]->JE_DRZANY()) continue;
        backgroundMode = i + 1;
        ShowRadio(backgroundMode);
        ApplyBackgroundMode(backgroundMode, levelSlider.value);
    }
    for (const CheckSetting& check : kChecks) {
        if (!check.button->JE_DRZANY()) continue;
        // The switch's own on, just toggled by the press, becomes the setting.
        check.set(check.button->on);
        if (check.button == &displayTimeControlSwitch) ShowTimeControl();
    }
}

void DisplayOnRelease(int x, int y) { SettingsOnRelease(kButtons, x, y); }
