// The settings dialogs in this process: what each control changes, cancel and default,
// opening and closing, dragging and the time control.
#include <cmath>

#include <algorithm>

#include "dialogs/dialog_kit.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/main_menu.h"
#include "dialogs/pointer.h"
#include "dialogs/sheets.h"
#include "dialogs/text_dialogs.h"
#include "dialogs/time_control.h"
#include "physics/run_flags.h"
#include "scene/background_mode.h"
#include "scene/scene_tools.h"
#include "widget_fixture.h"

namespace {

// Inverts the knob mapping in integers for the tests. For example, a track from 20 to 220 with
// values 0..100 puts value 57 at 20 + 200 * 57 / 100 = 134. Truncation in both directions can
// leave the slider one step below the value asked for, so callers compare with slider.value where
// that matters.
int KnobX(const tf_CPosuv& slider, int value) {
    return slider.track_min + (slider.track_max - slider.track_min) * (value - slider.value_min) /
                                  (slider.value_max - slider.value_min);
}

// Drags a knob along its track to the place of `value` (or past either end).
void SlideTo(tf_CPosuv& slider, int x) { Widgets::Drag(slider, x + 4, slider.y + 7); }

class Controls : public Widgets {
protected:
    // Every test in this fixture starts with the controls dialog open. Menu items count from 1,
    // with item i opening dialog i - 1.
    void SetUp() override {
        Widgets::SetUp();
        ChooseMenuItem(DIALOG_CONTROLS + 1);
    }
};

TEST_F(Controls, SlidersBelowTheirLimitsSpringBack) {
    // Sliding to x 0 or 799 goes past the track's ends, so the knob is clamped and each setting
    // lands on its slider's limit: mass 5, half-size 20 by 10, gravity 2 and bounce 0.9.
    SlideTo(massSlider, 0);
    EXPECT_EQ(body.mass, 5);
    EXPECT_EQ(massSlider.value, 5);
    SlideTo(sizeSlider, 0);
    EXPECT_EQ(body.halfWidth, 20);
    EXPECT_EQ(body.halfHeight, 10);
    EXPECT_EQ(sizeSlider.value, 20);
    SlideTo(gravitySlider, 0);
    EXPECT_EQ(gravityStrength, 2);
    // The friction check uses the slider's own value, since the truncating round trip may land one
    // step away from 57.
    SlideTo(frictionSlider, KnobX(frictionSlider, 57));
    EXPECT_DOUBLE_EQ(body.friction, frictionSlider.value / 100.0);
    SlideTo(bounceSlider, 799);
    EXPECT_DOUBLE_EQ(body.bounce, 0.9);
}

TEST_F(Controls, SizeAndMassShowTheDensity) {
    SlideTo(sizeSlider, 799);  // 60: 8 / 3600 * 1000
    // The density slider shows trunc(mass * 1000 / halfWidth squared). With mass 8 and size 60
    // that is 8000 / 3600 = 2; with mass 30 it is 30000 / 3600 = 8.
    EXPECT_EQ(densitySlider.value, 2);
    SlideTo(massSlider, 799);  // 30 / 3600 * 1000
    EXPECT_EQ(densitySlider.value, 8);
}

// Density 0 would need a body without end: it gets the largest size, without a division by
// zero; the top density makes it as small as the slider allows.
TEST_F(Controls, DensityAtEitherEndGivesAFiniteSize) {
    SlideTo(densitySlider, 0);
    EXPECT_EQ(densitySlider.value, 0);
    EXPECT_EQ(body.halfWidth, 60);
    EXPECT_EQ(sizeSlider.value, 60);
    SlideTo(densitySlider, 799);
    EXPECT_EQ(densitySlider.value, 80);
    EXPECT_EQ(body.halfWidth, 10);  // trunc(sqrt(8 / 0.08))
    EXPECT_EQ(body.halfHeight, 5);
    // A few ticks with the smallest body must keep its position finite.
    for (int i = 0; i < 5; ++i) FrameTick();
    EXPECT_TRUE(std::isfinite(body.x) && std::isfinite(body.y));
}

TEST_F(Controls, CancelPutsBackWhatWasThereAtOpening) {
    // The first change is kept with OK, so a later cancel must return to it, not to the start-up
    // friction.
    SlideTo(frictionSlider, KnobX(frictionSlider, 33));
    Click(controlsOk);
    const double friction = body.friction;
    ChooseMenuItem(DIALOG_CONTROLS + 1);
    SlideTo(sizeSlider, 799);
    SlideTo(massSlider, 799);
    SlideTo(frictionSlider, 799);
    SlideTo(bounceSlider, 0);
    SlideTo(gravitySlider, 799);
    Click(controlsCancel);
    EXPECT_FALSE(DialogOpen(DIALOG_CONTROLS));
    // The other settings return to the values the dialog opened with. Size 50 by 25 and mass 8
    // give density trunc(8000 / 2500) = 3.
    EXPECT_EQ(body.friction, friction);
    EXPECT_EQ(body.bounce, 0.4);
    EXPECT_EQ(body.mass, 8);
    EXPECT_EQ(body.halfWidth, 50);
    EXPECT_EQ(body.halfHeight, 25);
    EXPECT_EQ(gravityStrength, 25);
    EXPECT_EQ(frictionSlider.value, (int)std::lround(friction * 100));
    EXPECT_EQ(sizeSlider.value, 50);
    EXPECT_EQ(massSlider.value, 8);
    EXPECT_EQ(densitySlider.value, 3);
    EXPECT_EQ(gravitySlider.value, 25);
}

TEST_F(Controls, CrossCancelsDefaultRestoresWithoutClosing) {
    SlideTo(massSlider, 799);
    // The cross discards the change just as cancel does, so the mass goes back to 8.
    Click(controlsClose);
    EXPECT_EQ(body.mass, 8);
    ChooseMenuItem(DIALOG_CONTROLS + 1);
    SlideTo(massSlider, 799);
    SlideTo(gravitySlider, 0);
    Click(controlsOk);
    ChooseMenuItem(DIALOG_CONTROLS + 1);
    // Default brings back the start-up mass 8 and gravity 25 over the values kept with OK, and the
    // dialog stays open.
    Click(controlsDefault);
    EXPECT_TRUE(DialogOpen(DIALOG_CONTROLS));
    EXPECT_EQ(body.mass, 8);
    EXPECT_EQ(gravityStrength, 25);
    EXPECT_EQ(massSlider.value, 8);
    EXPECT_EQ(densitySlider.value, 3);
}

TEST_F(Controls, OpeningInfoKeepsTheChanges) {
    SlideTo(massSlider, 799);
    // Switching to another dialog closes the controls without undoing the slide, so the mass stays
    // at the right-end value of 30.
    ChooseMenuItem(DIALOG_INFO + 1);
    EXPECT_FALSE(DialogOpen(DIALOG_CONTROLS));
    EXPECT_TRUE(DialogOpen(DIALOG_INFO));
    EXPECT_EQ(body.mass, 30);
}

// A knob held by a press follows the pointer off the dialog, and the release reaches it there.
TEST_F(Controls, KnobFollowsThePointerOffTheDialog) {
    Move(massSlider.x + 4, massSlider.y + 7);
    Press(massSlider.x + 4, massSlider.y + 7);
    Move(700, 500);
    EXPECT_EQ(body.mass, 30);
    Release(700, 500);
    EXPECT_EQ(massSlider.mouse_state, tf_MYS_NAD);
    // After the release off the dialog, a later move at the slider's height no longer drags the
    // knob.
    Move(massSlider.x + 150, massSlider.y + 7);
    EXPECT_EQ(body.mass, 30);
}

// A button pressed and let go elsewhere does nothing, even at the next release on the dialog.
TEST_F(Controls, ButtonReleasedOffItDoesNothing) {
    Move(controlsOk.x + 5, controlsOk.y + 5);
    Press(controlsOk.x + 5, controlsOk.y + 5);
    Move(700, 500);
    Release(700, 500);
    EXPECT_TRUE(DialogOpen(DIALOG_CONTROLS));
    // The later release on the dialog, which ends a slide, must not count as a click of OK.
    SlideTo(massSlider, 799);
    EXPECT_TRUE(DialogOpen(DIALOG_CONTROLS));
}

class Display : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        // Every test in this fixture starts with the display dialog open.
        ChooseMenuItem(DIALOG_DISPLAY + 1);
    }
};

TEST_F(Display, UserLevelPast125TurnsTheLabelsBlack) {
    // Above 125 the labels turn black and darkLabels is 1; at level 0 they go back to white.
    SlideTo(levelSlider, KnobX(levelSlider, 200));
    EXPECT_GT(backgroundLevel, 125);
    EXPECT_EQ(backgroundLevel, levelSlider.value);
    EXPECT_EQ(labelColour, 0x000000u);
    EXPECT_EQ(darkLabels, 1);
    SlideTo(levelSlider, 0);
    EXPECT_EQ(backgroundLevel, 0);
    EXPECT_EQ(labelColour, 0xFFFFFFu);
    EXPECT_EQ(darkLabels, 0);
}

TEST_F(Display, BlackThenCancelRestoresModeAndLevel) {
    SlideTo(levelSlider, KnobX(levelSlider, 200));
    Click(displayOk);
    const int level = backgroundLevel;
    ChooseMenuItem(DIALOG_DISPLAY + 1);
    // Choosing black switches both the mode and the label colour at once. Cancel must then restore
    // the user mode with its kept level and the black labels that level gives.
    Click(blackRadio);
    EXPECT_EQ(backgroundMode, BACKGROUND_BLACK);
    EXPECT_EQ(labelColour, 0xFFFFFFu);
    EXPECT_TRUE(blackRadio.on);
    EXPECT_FALSE(userRadio.on);
    Click(displayCancel);
    EXPECT_EQ(backgroundMode, BACKGROUND_USER);
    EXPECT_EQ(backgroundLevel, level);
    EXPECT_EQ(levelSlider.value, level);
    EXPECT_TRUE(userRadio.on);
    EXPECT_FALSE(blackRadio.on);
    EXPECT_EQ(labelColour, 0x000000u);
    EXPECT_EQ(darkLabels, 1);
}

TEST_F(Display, RadiosSetTheBackgroundAndTheLevelSliderChoosesTheUserOne) {
    struct Case {
        tf_CDPrep* radio;
        int mode;
        int y;      // a row of the screen ...
        WORD pixel;  // ... and its colour as the frame shows it
        BYTE dark;
    };
    // Modes 1, 2 and 3 go with the black, grey and white radios, and only white makes the labels
    // dark. The pixel is read at column 700 of a freshly rendered frame.
    const Case cases[] = {{&blackRadio, 1, 300, 0x0000, 0},
                          {&greyRadio, 2, 300, 0x7BEF, 0},
                          {&whiteRadio, 3, 300, 0xFFFF, 1}};
    for (const Case& c : cases) {
        Click(*c.radio);
        EXPECT_EQ(backgroundMode, c.mode);
        EXPECT_EQ(darkLabels, c.dark);
        RenderFrame();
        EXPECT_EQ(FramePixel(700, c.y), c.pixel) << c.mode;
    }
    // Moving the level slider on its own selects the user background and its radio, turning the
    // other radios off.
    SlideTo(levelSlider, KnobX(levelSlider, 100));
    EXPECT_EQ(backgroundMode, BACKGROUND_USER);
    EXPECT_TRUE(userRadio.on);
    EXPECT_FALSE(whiteRadio.on);
}

TEST_F(Display, ChecksSwitchTheirSettingsAndCancelPutsThemBack) {
    tf_CDPrep* checks[] = {&allForcesSwitch, &resultantSwitch, &velocitySwitch, &permanentDescriptionsSwitch,
                           &displayTimeControlSwitch};
    // All five checks start on, so each click turns its setting off. Turning off the time control
    // also closes its dialog, and cancel reopens it.
    for (tf_CDPrep* check : checks) Click(*check);
    EXPECT_EQ(showAllForces, 0);
    EXPECT_EQ(showResultant, 0);
    EXPECT_EQ(showVelocity, 0);
    EXPECT_EQ(permanentDescriptions, 0);
    EXPECT_EQ(timeControlOn, 0);
    EXPECT_FALSE(DialogOpen(DIALOG_TIME_CONTROL));
    Click(displayCancel);
    EXPECT_EQ(showAllForces, 1);
    EXPECT_EQ(permanentDescriptions, 1);
    EXPECT_EQ(timeControlOn, 1);
    EXPECT_TRUE(DialogOpen(DIALOG_TIME_CONTROL));
    for (tf_CDPrep* check : checks) EXPECT_TRUE(check->on);
}

// The buttons both settings dialogs share. A first change is kept with OK; a second one then
// meets each button: OK keeps it, cancel and the cross put back the first, default brings
// the start-up value and leaves the dialog open.
TEST_F(Widgets, SettingsButtonsKeepPutBackOrRestore) {
    struct Dialog {
        DialogIndex index;
        tf_CTlac *ok, *cancel, *close, *reset;
        tf_CPosuv* slider;
        int (*setting)();
        int first, second, atStart;  // the setting with the knob at the right end, the left, at start-up
    };
    const Dialog dialogs[] = {
        {DIALOG_CONTROLS, &controlsOk, &controlsCancel, &controlsClose, &controlsDefault, &massSlider,
         [] { return (int)body.mass; }, 30, 5, 8},
        {DIALOG_DISPLAY, &displayOk, &displayCancel, &displayClose, &displayDefault, &levelSlider,
         [] { return backgroundLevel; }, 255, 0, 30},
    };
    enum Outcome { SECOND, FIRST, START };
    const struct {
        // A pointer to member picks which of the dialog's four buttons each case presses.
        tf_CTlac* Dialog::*button;
        bool open;
        Outcome value;
    } buttons[] = {{&Dialog::ok, false, SECOND},
                   {&Dialog::cancel, false, FIRST},
                   {&Dialog::close, false, FIRST},
                   {&Dialog::reset, true, START}};
    // Each pair first keeps the right-end value with OK, then reopens the dialog and slides to the
    // left end before pressing the button under test.
    for (const Dialog& d : dialogs)
        for (const auto& b : buttons) {
            const char* name = (d.*b.button)->name;
            ChooseMenuItem(d.index + 1);
            SlideTo(*d.slider, 799);
            Click(*d.ok);
            ChooseMenuItem(d.index + 1);
            SlideTo(*d.slider, 0);
            ASSERT_EQ(d.setting(), d.second) << name;
            Click(*(d.*b.button));
            const int expected = b.value == SECOND ? d.second : b.value == FIRST ? d.first : d.atStart;
            EXPECT_EQ(DialogOpen(d.index), b.open) << name;
            EXPECT_EQ(d.setting(), expected) << name;
            EXPECT_EQ(d.slider->value, expected) << name;
            // Closing after each case is needed because ChooseMenuItem toggles: a dialog left open
            // by default would otherwise be closed by the next case's opening.
            CloseDialog(d.index);
        }
}

TEST_F(Widgets, MenuChoicesToggleOneDialogAtATime) {
    // Each item opens only its own dialog and closes the one before it; the time control stays
    // open throughout.
    for (int item = 1; item <= kMenuDialogs; ++item) {
        ChooseMenuItem(item);
        for (int i = 0; i < kMenuDialogs; ++i) EXPECT_EQ(DialogOpen(i), i == item - 1) << item << " " << i;
        EXPECT_TRUE(DialogOpen(DIALOG_TIME_CONTROL));
    }
    // Choosing the last item again closes it, so no menu dialog is left open.
    ChooseMenuItem(kMenuDialogs);
    for (int i = 0; i < kMenuDialogs; ++i) EXPECT_FALSE(DialogOpen(i));
}

TEST_F(Widgets, EscClosesTheDialogsFirst) {
    ChooseMenuItem(DIALOG_HELP + 1);
    // Esc closes the open menu dialog but leaves the time control open.
    Key(VK_ESCAPE);
    EXPECT_FALSE(DialogOpen(DIALOG_HELP));
    EXPECT_TRUE(DialogOpen(DIALOG_TIME_CONTROL));
}

TEST_F(Widgets, OkCrossAndNoCloseTheirDialogs) {
    struct Case {
        int dialog;
        tf_CTlac* button;
    };
    // Each of these buttons must close its dialog: OK and the cross for info and help, No and the
    // cross for quit.
    const Case cases[] = {{DIALOG_INFO, &infoOk},   {DIALOG_INFO, &infoClose}, {DIALOG_HELP, &helpOk},
                          {DIALOG_HELP, &helpClose}, {DIALOG_QUIT, &quitNo},    {DIALOG_QUIT, &quitClose}};
    for (const Case& c : cases) {
        ChooseMenuItem(c.dialog + 1);
        Click(*c.button);
        EXPECT_FALSE(DialogOpen(c.dialog)) << c.button->name;
    }
}

TEST_F(Widgets, DialogFollowsItsTitleBarAndStaysReachable) {
    ChooseMenuItem(DIALOG_INFO + 1);
    // These are the OK button's offsets from the dialog, which must hold through every drag.
    const int dx = infoOk.x - infoDialog.x, dy = infoOk.y - infoDialog.y;
    Move(infoDialog.x + 100, infoDialog.y + 5);
    Press(infoDialog.x + 100, infoDialog.y + 5);
    Move(infoDialog.x + 150, infoDialog.y + 55);
    // The dialog opened at 222, 113. Pressed on the title bar at +100, +5 and moved by 50 in both
    // directions, it lands at 272, 163.
    EXPECT_EQ(infoDialog.x, 272);
    EXPECT_EQ(infoDialog.y, 163);
    EXPECT_EQ(infoOk.x - infoDialog.x, dx);
    EXPECT_EQ(infoOk.y - infoDialog.y, dy);
    // Far past every edge: let go, its title bar is back on the screen.
    for (POINT p : {POINT{65000, 65000}, POINT{0, 0}}) {
        Move(p.x, p.y);
        Release(p.x, p.y);
        EXPECT_GT(infoDialog.x + infoDialog.width, 0);
        EXPECT_LT(infoDialog.x, 800);
        EXPECT_GE(infoDialog.y, 0);
        EXPECT_LT(infoDialog.y, 600);
        EXPECT_EQ(infoOk.x - infoDialog.x, dx);
        Move(infoDialog.x + infoDialog.width / 2, infoDialog.y + 5);
        // Pressing the middle of the title bar picks the dialog up again for the next far point.
        Press(infoDialog.x + infoDialog.width / 2, infoDialog.y + 5);
    }
    // Let go where it opened: the tests after this one find it there.
    Move(222 + infoDialog.width / 2, 113 + 5);
    Release(222 + infoDialog.width / 2, 113 + 5);
    EXPECT_EQ(infoDialog.x, 222);
    EXPECT_EQ(infoDialog.y, 113);
    Key(VK_ESCAPE);
    EXPECT_FALSE(DialogOpen(DIALOG_INFO));
}

class TimeControl : public Widgets {};

TEST_F(TimeControl, StopStartAndThreeStepsAdvanceExactlyThreeTicks) {
    Place(300, 100);
    body.ComputeForces();
    // Stop sets paused and clears the start switch, so a tick then leaves the body at y 100.
    Click(stopSwitch);
    EXPECT_EQ(paused, 1);
    EXPECT_FALSE(startSwitch.on);
    FrameTick();
    EXPECT_EQ(body.y, 100);
    // Each step request advances exactly one tick, even across two frame ticks. The fall grows by
    // 2.25, 4.5 and 6.75 (13.5 in all), and the stop switch stays on.
    for (int i = 0; i < 3; ++i) {
        Click(stepButton);
        EXPECT_EQ(stepRequested, 1);
        FrameTick();
        FrameTick();
    }
    EXPECT_DOUBLE_EQ(body.y, 100 + 2.25 + 4.5 + 6.75);
    EXPECT_TRUE(stopSwitch.on);
    Click(startSwitch);
    EXPECT_EQ(paused, 0);
    EXPECT_FALSE(stopSwitch.on);
}

TEST_F(TimeControl, DescriptionsWithoutPermanentOnesStopTime) {
    // Without permanent descriptions, turning them on pauses time, and start both resumes time and
    // turns them off.
    SetPermanentDescriptions(false);
    Click(describeSwitch);
    EXPECT_EQ(descriptionsOn, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(stopSwitch.on);
    Click(startSwitch);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(descriptionsOn, 0);
    EXPECT_FALSE(describeSwitch.on);  // the switch shows the bubbles put away
    SetPermanentDescriptions(true);
    // With permanent descriptions, three clicks leave them on and time still running.
    Click(describeSwitch);
    Click(describeSwitch);
    Click(describeSwitch);
    EXPECT_EQ(descriptionsOn, 1);
    EXPECT_EQ(paused, 0);
}

// Whatever changes time or the bubbles, the switches show it: started from a pause with the
// bubbles on and not permanent, so that each way has something to change.
TEST_F(TimeControl, SwitchesFollowEveryChangeOfTheFlags) {
    const struct {
        const char* what;
        void (*act)();
    } ways[] = {
        {"Space", [] { Key(VK_SPACE); }},
        {"Enter", [] { Key(VK_RETURN); }},
        {"P", [] { Key('P'); }},
        {"the right button", [] {
             Send(WM_RBUTTONDOWN, 400, 300);
             Send(WM_RBUTTONUP, 400, 300);
         }},
        {"the body taken", [] {
             Press((int)body.x, (int)body.y);
             Release((int)body.x, (int)body.y);
         }},
        {"the next experiment", [] { Click(nextExperimentButton); }},
    };
    // Each way starts from the same world, paused by the descriptions. Afterwards the stop, start
    // and describe switches must match paused and descriptionsOn.
    for (const auto& way : ways) {
        ResetWorld(EXPERIMENT_GROUND);
        SetPermanentDescriptions(false);
        Click(describeSwitch);
        ASSERT_EQ(paused, 1) << way.what;
        way.act();
        EXPECT_EQ(stopSwitch.on, paused == 1) << way.what;
        EXPECT_EQ(startSwitch.on, paused == 0) << way.what;
        EXPECT_EQ(describeSwitch.on, descriptionsOn == 1) << way.what;
    }
}

TEST_F(TimeControl, CrossHidesItAndKeepsTime) {
    Key(VK_SPACE);
    ASSERT_EQ(paused, 1);
    // The cross hides the dialog and clears the display switch, while timeControlOn and the pause
    // are kept.
    Click(timeControlClose);
    EXPECT_FALSE(DialogOpen(DIALOG_TIME_CONTROL));
    EXPECT_FALSE(displayTimeControlSwitch.on);
    EXPECT_EQ(timeControlOn, 1);
    EXPECT_EQ(paused, 1);
}

TEST_F(Widgets, PointerShowsTheArrowOverWidgetsAndTheHandOnTheBody) {
    // The pointer shows the arrow over buttons and switches and the hand over the body. It shows
    // the grab while the body is held, even at 300, 300 away from it, and the hand again after the
    // release.
    Move(nextExperimentButton.x + 10, nextExperimentButton.y + 10);
    EXPECT_EQ(cursorSprite.phase, POINTER_ARROW);
    Move(startSwitch.x + 5, startSwitch.y + 5);
    EXPECT_EQ(cursorSprite.phase, POINTER_ARROW);
    Move((int)body.x, (int)body.y);
    EXPECT_EQ(cursorSprite.phase, POINTER_HAND);
    Press((int)body.x, (int)body.y);
    EXPECT_EQ(cursorSprite.phase, POINTER_GRAB);
    Move(300, 300);
    EXPECT_EQ(cursorSprite.phase, POINTER_GRAB);
    EXPECT_EQ(cursorSprite.x, 300);
    Release(300, 300);
    EXPECT_EQ(cursorSprite.phase, POINTER_HAND);
}

class Sounds : public Widgets {
protected:
    // Whether the sound started with the last event; lets it play out.
    static bool Started(const tf_CDSO_Zvuk& sound) {
        const bool playing = std::count(backend->playing.begin(), backend->playing.end(), sound.buffer) > 0;
        backend->AdvanceMs(2000);
        return playing;
    }
    static POINT Middle(int item) {
        // Returns the centre of the chooser item's rectangle; each test renders a frame before
        // reading it.
        const RECT& r = experimentMenu.VOLBA(item)->Rect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(Sounds, HoverSoundOncePerChooserItemEntered) {
    ASSERT_NE(soundHover.buffer, nullptr);
    ChooseMenuItem(DIALOG_EXPERIMENT + 1);
    RenderFrame();
    const POINT first = Middle(0), second = Middle(1);
    // The hover sound plays on entering an item, not on moving within it. Leaving the chooser and
    // coming back to the same item plays it again.
    Move(first.x, first.y);
    EXPECT_TRUE(Started(soundHover));
    Move(first.x + 10, first.y + 3);
    EXPECT_FALSE(Started(soundHover));
    Move(second.x, second.y);
    EXPECT_TRUE(Started(soundHover));
    Move(10, 300);  // off the chooser, and back onto the same item
    EXPECT_FALSE(Started(soundHover));
    Move(second.x, second.y);
    EXPECT_TRUE(Started(soundHover));
}

TEST_F(Sounds, ChoosingAnExperimentClicksAndClosesTheChooser) {
    ChooseMenuItem(DIALOG_EXPERIMENT + 1);
    RenderFrame();
    const POINT sixth = Middle(5);
    Move(sixth.x, sixth.y);
    // The click sound comes with the press. The choice (index 5 for the sixth item) and the hiding
    // of the chooser come with the release.
    Press(sixth.x, sixth.y);
    EXPECT_TRUE(Started(soundClick));
    Release(sixth.x, sixth.y);
    EXPECT_EQ(experimentIndex, 5);
    EXPECT_FALSE(DialogOpen(DIALOG_EXPERIMENT));
    EXPECT_FALSE(experimentMenu.Visible);
    Move(sixth.x, sixth.y);  // the hidden chooser hears nothing
    Press(sixth.x, sixth.y);
    Release(sixth.x, sixth.y);
    EXPECT_EQ(experimentIndex, 5);
}

TEST_F(Sounds, ArrowClicksOnThePress) {
    Move(nextExperimentButton.x + 18, nextExperimentButton.y + 18);
    Press(nextExperimentButton.x + 18, nextExperimentButton.y + 18);
    // The next-experiment arrow already acts on the press, moving the index to 3; the release
    // plays no second click.
    EXPECT_EQ(experimentIndex, 3);
    EXPECT_TRUE(Started(soundClick));
    Release(nextExperimentButton.x + 18, nextExperimentButton.y + 18);
    EXPECT_FALSE(Started(soundClick));
}

// The menu bar's items open their dialogs on the press.
TEST_F(Widgets, MenuBarItemsOpenTheirDialogs) {
    RenderFrame();
    for (int item = 0; item < kMenuDialogs; ++item) {
        const RECT& r = mainMenu.VOLBA(item)->Rect;
        Move(r.left + 20, r.top + 5);
        Press(r.left + 20, r.top + 5);
        // The press alone must open the dialog, which is checked before the release.
        EXPECT_TRUE(DialogOpen(item)) << item;
        Release(r.left + 20, r.top + 5);
    }
}

}  // namespace
