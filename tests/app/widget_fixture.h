// The program's widgets in this process on a headless display with a silent sound device:
// the mouse is sent through the window procedure as the message loop would.
#pragma once
#include <gtest/gtest.h>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/fault_injection.h"
#include "dialogs/controls_dialog.h"
#include "dialogs/dialogs.h"
#include "dialogs/display_dialog.h"
#include "dialogs/widget_hooks.h"
#include "shell/frame.h"
#include "shell/shell.h"
#include "shell/window_proc.h"
#include "widgets/active_element.h"
#include "world.h"

class Widgets : public ::testing::Test {
protected:
    static inline HeadlessBackend* backend = nullptr;

    // The program starts once in the process, as it does for real; every suite of these
    // tests shares it.
    static void SetUpTestSuite() {
        if (backend) return;
        backend = Platform_NewHeadlessBackendWith(true, true);
        Platform_SetBackend(backend);
        ASSERT_EQ(InitApp(GetModuleHandleA(nullptr), SW_SHOW), 1);
    }
    void SetUp() override {
        Fault_Reset();
        CloseDialogs();
        Release(0, 0);
        ResetWorld(EXPERIMENT_GROUND);
        // Every setting of the dialogs back to its default, through their own buttons.
        ChooseMenuItem(DIALOG_CONTROLS + 1);
        Click(controlsDefault);
        Click(controlsOk);
        ChooseMenuItem(DIALOG_DISPLAY + 1);
        Click(displayDefault);
        Click(displayOk);
        Move(0, 300);
    }
    void TearDown() override { Fault_Reset(); }

public:
    static void Send(UINT message, int x, int y) { WindowProc(mainWindow, message, 0, MAKELPARAM(x, y)); }
    static void Move(int x, int y) { Send(WM_MOUSEMOVE, x, y); }
    static void Press(int x, int y) { Send(WM_LBUTTONDOWN, x, y); }
    static void Release(int x, int y) { Send(WM_LBUTTONUP, x, y); }
    static void Key(WPARAM key) {
        WindowProc(mainWindow, WM_KEYDOWN, key, 0);
        WindowProc(mainWindow, WM_KEYUP, key, 0);
    }
    // A left click in the middle of an element, the pointer coming onto it first.
    static void Click(tf_CDAS& element) {
        const int x = element.x + element.AktSIR() / 2, y = element.y + element.AktVYS() / 2;
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // Takes an element by its middle, drags it to (x, y) and lets it go there.
    static void Drag(tf_CDAS& element, int x, int y) {
        const int fromX = element.x + element.AktSIR() / 2, fromY = element.y + element.AktVYS() / 2;
        Move(fromX, fromY);
        Press(fromX, fromY);
        Move(x, y);
        Release(x, y);
    }
    static WORD FramePixel(int x, int y) { return backend->lastFrame[(size_t)y * backend->frameWidth + x]; }
};
