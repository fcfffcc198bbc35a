#include "shell/layout_editor_hook.h"

#include <cstdlib>
#include <cstring>

#include "core/platform/window.h"
#include "dialogs/dialogs.h"
#include "dialogs/main_menu.h"
#include "shell/shell.h"
#include "tools/editor/layout_editor.h"

namespace {

bool layoutEditor = false;

// The first open dialog of the table: the menu rows come first, so an open menu dialog (at
// most one is) wins over the time control.
const DialogRow* EditedDialog() {
    for (const DialogRow& row : dialogRows)
        if (row.dialog->visible) return &row;
    return nullptr;
}

void FollowOpenDialog() {
    tf_TKM_CIELE targets;
    targets.menu = &mainMenu;
    if (const DialogRow* row = EditedDialog()) {
        targets.dialog = row->dialog;
        targets.texts = row->overlays.texts;
        targets.icons = row->overlays.icons;
        targets.decorations = row->overlays.lines;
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
