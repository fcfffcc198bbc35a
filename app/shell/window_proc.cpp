#include "shell/window_proc.h"

#include "core/platform/platform.h"
#include "dialogs/widget_hooks.h"
#include "lessons/lesson_record.h"
#include "lessons/lesson_replay.h"
#include "lessons/screen_picture.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/frame_clock.h"
#include "physics/run_flags.h"
#include "scene/incline_handles.h"
#include "shell/frame.h"
#include "shell/layout_editor_hook.h"
#include "shell/shell.h"

POINT lastBodyPos = {0, 0};
POINT prevBodyPos = {0, 0};

namespace {

// Frame ticks since the held body last moved, counted up to one more than a throw allows:
// a hand still for longer has stopped, and what it did before throws nothing.
constexpr int kThrowFrames = 2;
int framesSinceDrag = 0;

bool DragStopped() { return framesSinceDrag > kThrowFrames; }

void CountDragFrame() {
    if (!DragStopped()) ++framesSinceDrag;
}

constexpr WPARAM kKeyStep = VK_RETURN;
constexpr WPARAM kKeyStepLetter = 'K';
constexpr WPARAM kKeyDescriptions = 'P';
constexpr WPARAM kKeyF12 = 123;
constexpr WPARAM kKeyPrintScreen = 0x2C;

void OnKeyDown(HWND window, WPARAM key) {
    if (key == kKeyStep || key == kKeyStepLetter) {
        ShowStepButtonPressed(true);
        StepTime();
    } else if (key == VK_ESCAPE || key == kKeyF12) {
        if (!CloseDialogs()) PostMessageA(window, WM_CLOSE, 0, 0);
    } else if (key == kKeyPrintScreen) {
        RequestScreenPicture();
    } else if (key == kKeyDescriptions) {
        ToggleDescriptions();
    } else {
        ToggleTime();
    }
}

// The pointer's picture as the scene wants it; the widgets override it when over them.
int ScenePointerPhase() {
    if (body.grabbed || externalForceOn) return 1;
    if (CurrentExperiment().incline) {
        if (InclineHandleArrowsShown()) return -1;
        if (inclineHandles.moveDrag) return 1;
    }
    return 0;
}

void OnMouseMove(int x, int y) {
    mousePos = {x, y};
    WidgetsOnMouseMove(x, y);
    if (body.grabbed) {
        // The throw velocity lags one move behind: it is the step between the two moves
        // before this one, none when the hand had stopped in between.
        if (DragStopped()) lastBodyPos = {(int)body.x, (int)body.y};
        framesSinceDrag = 0;
        prevBodyPos = lastBodyPos;
        lastBodyPos = {(int)body.x, (int)body.y};
        body.vx = (lastBodyPos.x - prevBodyPos.x) * 2.0;
        body.vy = (lastBodyPos.y - prevBodyPos.y) * 2.0;
        body.x = x;
        body.y = y;
        body.Constrain();
    }
    if (CurrentExperiment().incline && !body.grabbed) InclineHandlesOnMove(x, y);
    SetPointerPhase(ScenePointerPhase());
}

void OnLeftButtonDown(int x, int y) {
    WidgetsOnLeftPressBeforeBody(x, y);
    if (body.HitTest(x, y)) {
        body.grabbed = 1;
        ResumeTime();
        body.x = x;
        body.y = y;
        body.Constrain();
        body.vx = body.vy = 0;
        lastBodyPos = prevBodyPos = {x, y};
        framesSinceDrag = 0;
    }
    if (CurrentExperiment().incline && !body.grabbed && TimeControlMouseState() == 0 && InclineHandlesOnPress(x))
        ResumeTime();
    WidgetsOnLeftPressAfterBody(x, y);
}

void OnLeftButtonUp(int x, int y) {
    WidgetsOnLeftRelease(x, y);
    // The velocity of the last drag event throws it, unless the hand has stopped since.
    if (body.grabbed && DragStopped()) body.vx = body.vy = 0;
    body.grabbed = 0;
    if (CurrentExperiment().incline) ReleaseInclineHandles();
}

}  // namespace

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (message != WM_TIMER) NoteFrameInput();
    RecordLessonMessage(message, wParam, lParam);
    ReplayLessonMessage(window, message, lParam);
    if (LayoutEditorMessage(window, message, wParam, lParam)) return 0;
    switch (message) {
        case WM_ACTIVATEAPP:
            appActive = (int)wParam;
            break;
        case WM_SETCURSOR:
            SetCursor(nullptr);  // the program draws its own pointer
            return 1;
        case WM_TIMER:
            CountDragFrame();
            FrameTick();
            return 0;
        case WM_DESTROY:
            KillTimer(window, kFrameTimer);
            ReleaseAll();
            PostQuitMessage(0);
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(window, wParam);
            RenderFrame();
            return 0;
        case WM_KEYUP:
            if (wParam == kKeyStep || wParam == kKeyStepLetter) ShowStepButtonPressed(false);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(x, y);
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(x, y);
            return 0;
        case WM_LBUTTONUP:
            OnLeftButtonUp(x, y);
            return 0;
        case WM_RBUTTONDOWN:
            externalForceOn = 1;
            ResumeTime();
            return 0;
        case WM_RBUTTONUP:
            externalForceOn = 0;
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
