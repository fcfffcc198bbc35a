#include "shell/frame.h"

#include "dialogs/pointer.h"
#include "dialogs/widget_hooks.h"
#include "lessons/lesson_replay.h"
#include "lessons/lesson_trace.h"
#include "lessons/screen_picture.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/run_flags.h"
#include "scene/scene.h"
#include "shell/layout_editor_hook.h"
#include "shell/shell.h"

namespace {

// What a tick without input can change in the picture: the body's motion and forces, what
// the spring, the liquid and the pendulum take from them, and the screen's notices running out.
struct TickedState {
    double x, y, vx, vy, sumX, sumY, angle, ax, ay;
    ForceSlot forces[FORCE_SLOTS];
    BYTE forceOn[FORCE_SLOTS];
    double pendulumAngle;
    int springEndY, liquidLevel;
    bool notice;
    const char* replayNotice;

    bool operator==(const TickedState&) const = default;
};

TickedState Ticked() {
    TickedState s = {body.x, body.y, body.vx, body.vy, body.sumX, body.sumY, body.angle, body.ax, body.ay,
                     {}, {}, pendulumAngle, springEndY, liquidLevel, !ScreenPictureNotice().empty(), ReplayNotice()};
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        s.forces[i] = body.forces[i];
        s.forceOn[i] = body.forceOn[i];
    }
    return s;
}

bool inputSinceFrame = true;  // or the last frame did not reach the screen whole
TickedState drawn;

}  // namespace

void NoteFrameInput() { inputSinceFrame = true; }

void FrameTick() {
    if (TakeTimeStep()) {
        // A held body is not moved by its forces, but they are still worked out and drawn.
        if (!body.grabbed) {
            body.Integrate();
            body.Constrain();
        }
        body.ComputeForces();
        TraceLessonStep();
    }
    // A lesson often shows the same picture for seconds: then it is not drawn again.
    if (!inputSinceFrame && Ticked() == drawn) return;
    RenderFrame();
}

void RenderFrame() {
    if (!lpDDSPrimary) return;  // the display is gone: shutting down
    // Taken before drawing: a notice that runs out meanwhile only costs one more frame.
    const TickedState state = Ticked();
    HDC dc = nullptr;
    const bool whole = SUCCEEDED(lpDDSBack->GetDC(&dc));
    if (whole) {
        NoteWidgetsOverScene();
        DrawScene(dc);
        lpDDSBack->ReleaseDC(dc);
    }
    DrawLibraryStage();
    KeepScreenPictureFrame(lpDDSBack);  // a picture of the lesson, not of the pointer
    DrawPointer();
    DrawLayoutEditor();
    SaveAndNoteScreenPicture(lpDDSBack);
    DrawReplayNotice(lpDDSBack);
    HRESULT result;
    for (;;) {
        result = lpDDSPrimary->Flip(nullptr, 0);
        if (result == DDERR_SURFACELOST) {
            // The next tick draws a whole frame again.
            RestoreSurfaces();
            break;
        }
        if (result != DDERR_WASSTILLDRAWING) break;
    }
    inputSinceFrame = !whole || FAILED(result);
    drawn = state;
}
