#include "shell/layout_editor_hook.h"

#include <cstdlib>
#include <cstring>

#include "core/platform/window.h"
#include "dialogs/controls_dialog.h"
#include "dialogs/dialogs.h"
#include "dialogs/display_dialog.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/main_menu.h"
#include "dialogs/text_dialogs.h"
#include "shell/shell.h"
#include "tools/editor/layout_editor.h"

namespace {

bool layoutEditor = false;

// The overlays each dialog draws over itself.
struct DialogOverlays {
    tf_CFoliaText* texts;
    tf_CFoliaIcon* icons;
    tf_CFoliaDekor* lines;
};

DialogOverlays OverlaysOf(int index) {
    switch (index) {
        case DIALOG_EXPERIMENT: return {&experimentTexts, nullptr, nullptr};
        case DIALOG_CONTROLS: return {&controlsTexts, nullptr, nullptr};
        case DIALOG_DISPLAY: return {&displayTexts, nullptr, &displayLines};
        case DIALOG_INFO: return {&infoTexts, &infoPictures, nullptr};
        case DIALOG_HELP: return {&helpTexts, nullptr, nullptr};
        case DIALOG_QUIT: return {&quitTexts, nullptr, nullptr};
        default: return {nullptr, nullptr, nullptr};
    }
}

// The open menu dialog (at most one is), else the time control when it shows.
int EditedDialog() {
    for (int i = 0; i < kMenuDialogs; ++i)
        if (DialogOpen(i)) return i;
    return DialogOpen(DIALOG_TIME_CONTROL) ? DIALOG_TIME_CONTROL : -1;
}

void FollowOpenDialog() {
    tf_TKM_CIELE targets;
    targets.menu = &mainMenu;
    const int index = EditedDialog();
    if (index >= 0) {
        const DialogOverlays overlays = OverlaysOf(index);
        targets.dialog = dialogEntries[index].dialog;
        targets.texts = overlays.texts;
        targets.icons = overlays.icons;
        targets.decorations = overlays.lines;
    }
    tf_KM_NASTAV_CIELE(targets);
}

constexpr WPARAM kF12 = 123;
constexpr WPARAM kKeypadArrows[] = {98, 100, 102, 104};

// F11 saves the layout while the editor shows; hidden (F12), it leaves F11 to the display.
bool EditorShown() { return tf_KM.on; }

bool EditorKey(WPARAM key) {
    if ((key >= VK_F1 && key <= kF12) || key == VK_TAB || (key >= VK_LEFT && key <= VK_DOWN)) return true;
    for (WPARAM arrow : kKeypadArrows)
        if (key == arrow) return true;
    return false;
}

}  // namespace

void StartLayoutEditor() {
    const char* wanted = getenv("VEXA_LAYOUT");
    layoutEditor = wanted && strcmp(wanted, "1") == 0;
    if (!layoutEditor) return;
    FollowOpenDialog();
    tf_KM.on = true;
    Platform_ClaimF11(EditorShown);
}

bool LayoutEditorMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!layoutEditor) return false;
    // Esc stays the program's: it closes the dialogs and quits.
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        if (!EditorKey(wParam)) return false;
        if (message == WM_KEYDOWN) tf_KM_WindowProc(window, message, wParam, lParam);
        return true;
    }
    tf_KM_WindowProc(window, message, wParam, lParam);
    return false;
}

void DrawLayoutEditor() {
    if (!layoutEditor) return;
    FollowOpenDialog();
    tf_KM_ZOBRAZ(lpDDSBack);
}
