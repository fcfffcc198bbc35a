/*
 * Gives each editor test a reset window list, a headless backend and a default editor state. It
 * also sets up a text overlay with three entries and a dialog as the editor's targets, and
 * TearDown clears these again. The helpers pass input through the editor's window procedure, and
 * Enter turns the editor on and steps to the wanted mode.
 */
#include "editor_fixture.h"

#include <fstream>

#include "core/platform/window.h"
#include "core/platform/window_internal.h"

void EditorTest::SetUp() {
    Platform_ResetWindows();
    Platform_SetBackend(backend.get());
    WidgetTest::SetUp();
    tf_KM = tf_TKM();
    texts.ALOKUJ(3);
    texts.PRIDAJ("Titul", 0, 0);
    texts.PRIDAJ("Hmotnost", 10, 20);
    texts.PRIDAJ("Trenie", 30, 40);
    texts.CHOD_NA(100, 50);
    button.default_w = 80;
    button.default_h = 25;
    targets.texts = &texts;
    targets.dialog = &dialog;
}

void EditorTest::TearDown() {
    tf_KM = tf_TKM();
    WidgetTest::TearDown();
    Platform_ResetWindows();
    // Cleared last, since the backend is destroyed along with the fixture after TearDown.
    Platform_SetBackend(nullptr);
}

void EditorTest::Send(UINT message, WPARAM wParam, int x, int y) {
    tf_KM_WindowProc(nullptr, message, wParam, MAKELPARAM(x, y));
}

void EditorTest::KeyWith(int modifier, int vk) {
    backend->input.push_back({WM_KEYDOWN, (WPARAM)modifier, 1});
    Key(vk);
    backend->input.push_back({WM_KEYUP, (WPARAM)modifier, 1});
    GetAsyncKeyState(modifier);  // takes the release in
}

void EditorTest::Enter(int mode) {
    tf_KM_NASTAV_CIELE(targets);
    if (!tf_KM.on) Key(kF12);
    // At most tf_KM_MOD_COUNT presses, so a mode that cannot be reached fails the assert instead
    // of looping.
    for (int i = 0; i < tf_KM_MOD_COUNT && tf_KM.mode != mode; i++) Key(VK_F1);
    ASSERT_EQ(tf_KM.mode, mode);
}

std::vector<std::string> EditorTest::Report() {
    std::ifstream in("tf_KM_report.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
