#include "frame.h"

#include "body.h"
#include "layout_editor_hook.h"
#include "lesson_trace.h"
#include "run_flags.h"
#include "scene.h"
#include "screen_picture.h"
#include "shell.h"
#include "widget_hooks.h"

void FrameTick() {
    if (!paused || stepRequested) {
        // A held body is not moved by its forces, but they are still worked out and drawn.
        if (!body.grabbed) {
            body.Integrate();
            body.Constrain();
        }
        body.ComputeForces();
        TraceLessonStep();
        if (paused) stepRequested = 0;
    }
    RenderFrame();
}

void RenderFrame() {
    if (!lpDDSPrimary) return;  // the display is gone: shutting down
    HDC dc = nullptr;
    if (SUCCEEDED(lpDDSBack->GetDC(&dc))) {
        DrawScene(dc);
        lpDDSBack->ReleaseDC(dc);
    }
    DrawLibraryStage();
    DrawLayoutEditor();
    SaveAndNoteScreenPicture(lpDDSBack);
    for (;;) {
        HRESULT result = lpDDSPrimary->Flip(nullptr, 0);
        if (result == DDERR_SURFACELOST) {
            // The next tick draws a whole frame again.
            RestoreSurfaces();
            break;
        }
        if (result != DDERR_WASSTILLDRAWING) break;
    }
}
