/*
 * Keeps the background brush and the label colour in step. Each mode picks a colour, then black
 * labels on light backgrounds and white on dark.
 */
#include "scene/background_mode.h"

#include "core/platform/gdi.h"
#include "scene/scene_tools.h"
#include "scene/teacher_settings.h"

int backgroundMode = BACKGROUND_USER;
int backgroundLevel = 30;

namespace {

void SetLabels(bool dark) {
    labelColour = dark ? 0x000000 : 0xFFFFFF;
    darkLabels = dark;
}

}  // namespace

// The new brush is made before the old is deleted, so the background brush never holds a deleted
// handle; the first call finds no old one.
void SetBackgroundColour(COLORREF colour) {
    HBRUSH old = sceneTools.backgroundBrush;
    sceneTools.backgroundBrush = CreateSolidBrush(colour);
    if (old) DeleteObject(old);
}

void SetUserBackground(int level) {
    // level % 256 keeps one byte, and multiplying by 0x010101 copies it into red, green and blue:
    // 30 gives 0x1E1E1E.
    SetBackgroundColour((COLORREF)(level % 256) * 0x010101);
    // Black labels only above 125, so a level of exactly 125 keeps white ones.
    SetLabels(level > 125);
}

void ApplyBackgroundMode(int mode, int userLevel) {
    switch (mode) {
        case BACKGROUND_BLACK:
            SetBackgroundColour(0x000000);
            SetLabels(false);
            break;
        case BACKGROUND_GREY:
            SetBackgroundColour(0x7D7D7D);
            SetLabels(false);
            break;
        case BACKGROUND_WHITE:
            SetBackgroundColour(0xFFFFFF);
            SetLabels(true);
            break;
        case BACKGROUND_USER:
            SetUserBackground(userLevel);
            break;
        default:
            break;
    }
}

void StartBackground() {
    // Without the projector palette, the background set at startup is left as it is.
    if (!teacherSettings.projectorPalette) return;
    backgroundMode = BACKGROUND_WHITE;
    ApplyBackgroundMode(BACKGROUND_WHITE, backgroundLevel);
}
