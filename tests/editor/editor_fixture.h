// Shared set-up of the layout editor tests: a clean editor, a headless backend whose key
// state the tests set (Shift, Ctrl), messages sent the way a program forwards them, and a
// small scene of targets: a text overlay and a dialog with an edit box, a button and a label.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/window.h"
#include "overlays/text_overlay.h"
#include "tools/editor/layout_editor.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/label.h"
#include "widgets/widget_fixtures.h"

// Virtual-key codes the editor answers beyond those the platform names.
inline constexpr int kF2 = 0x71, kF3 = 0x72, kF4 = 0x73, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76, kF8 = 0x77;
inline constexpr int kF11 = 0x7A, kF12 = 0x7B;
inline constexpr int kNum2 = 0x62, kNum4 = 0x64, kNum6 = 0x66, kNum8 = 0x68;

class EditorTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The editor sees a message as a program's window procedure hands it on.
    void Send(UINT message, WPARAM wParam, int x = 0, int y = 0);
    void Key(int vk) { Send(WM_KEYDOWN, (WPARAM)vk); }
    // A key pressed while Shift (or Ctrl) is held.
    void KeyWith(int modifier, int vk);
    void Press(int x, int y) { Send(WM_LBUTTONDOWN, 0, x, y); }
    void Release(int x, int y) { Send(WM_LBUTTONUP, 0, x, y); }
    void Move(int x, int y) { Send(WM_MOUSEMOVE, 0, x, y); }
    void RightPress(int x, int y) { Send(WM_RBUTTONDOWN, 0, x, y); }
    void RightRelease(int x, int y) { Send(WM_RBUTTONUP, 0, x, y); }
    // Editor on, the given targets set, F1 pressed until the mode is reached.
    void Enter(int mode);
    std::vector<std::string> Report();

    std::unique_ptr<HeadlessBackend> backend{Platform_NewHeadlessBackendWith(true, false)};
    tf_CFoliaText texts;  // origin (100, 50); entries at (0, 0), (10, 20), (30, 40)
    tf_CDDialog dialog;   // 300 x 200 at (250, 200)
    tf_CDEDB edit{&dialog, 20, 40};
    tf_CTlac button{&dialog, 20, 100, 7};
    tf_CLabel label{&dialog, 150, 40, "Meno:"};
    tf_TKM_CIELE targets;  // texts and dialog
};
