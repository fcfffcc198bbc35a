#include "dialogs/log_off.h"
#include "shell/shell.h"

#include "scene/background_mode.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/platform/diagnostics.h"
#include "core/platform/platform_start.h"
#include "core/platform/script.h"
#include "core/platform/script_runner.h"
#include "dialogs/widget_hooks.h"
#include "experiments/experiment_table.h"
#include "lessons/lesson_record.h"
#include "lessons/lesson_replay.h"
#include "lessons/lesson_trace.h"
#include "physics/experiments.h"
#include "physics/frame_clock.h"
#include "scene/scene_tools.h"
#include "shell/frame.h"
#include "shell/layout_editor_hook.h"
#include "shell/state_writer.h"
#include "shell/window_proc.h"

LPDIRECTDRAW lpDD = nullptr;
LPDIRECTDRAWSURFACE lpDDSPrimary = nullptr;
LPDIRECTDRAWSURFACE lpDDSBack = nullptr;
int appActive = 0;

namespace {

// Null when the display is ready; otherwise the name of the step that failed.
const char* CreateDisplay(HWND window) {
    if (FAILED(DirectDrawCreate(nullptr, &lpDD, nullptr))) return "DirectDrawCreate";
    if (FAILED(lpDD->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN))) return "SetCooperativeLevel";
    if (FAILED(lpDD->SetDisplayMode(tf_SCREEN_W, tf_SCREEN_H, 16))) return "SetDisplayMode";
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    if (FAILED(lpDD->CreateSurface(&desc, &lpDDSPrimary, nullptr))) return "CreateSurface";
    DDSCAPS caps = {DDSCAPS_BACKBUFFER};
    if (FAILED(lpDDSPrimary->GetAttachedSurface(&caps, &lpDDSBack))) return "GetAttachedSurface";
    tf_SET_CONTEXT(lpDD, lpDDSPrimary, lpDDSBack);
    return nullptr;
}

}  // namespace

int InitApp(HINSTANCE instance, int showCommand) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "VEXA_ICON");
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    windowClass.lpszMenuName = kAppName;
    windowClass.lpszClassName = kAppName;
    RegisterClassA(&windowClass);

    mainWindow = CreateWindowExA(0, kAppName, kAppName, WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                 GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    if (!mainWindow) return 0;
    ShowWindow(mainWindow, showCommand);
    UpdateWindow(mainWindow);

    StartSounds(mainWindow);
    if (const char* step = CreateDisplay(mainWindow)) return InitFailed(mainWindow, step);

    BuildWidgets();
    CreateSceneTools();
    StartBackground();
    ResetEnvironment();
    SelectExperiment(experimentIndex);
    CreateTitleFont();
    CopyForceTexts();
    FillDialogOverlays();
    StartLayoutEditor();
    tf_LOG_SetONOFF(0);
    Platform_SetStateWriter(WriteProgramState);
    SetTimer(mainWindow, kFrameTimer, kFramePeriodMs, nullptr);
    return 1;
}

int InitFailed(HWND window, const char* step) {
    ReleaseAll();
    const std::string text = std::string("Problem pri inicializacii (") + step + ")";
    MessageBoxA(window, text.c_str(), kAppName, MB_OK);
    DestroyWindow(window);
    return 0;
}

void ReleaseAll() {
    DeleteDialogIcon();
    if (lpDD) {
        if (lpDDSPrimary) {
            lpDDSPrimary->Release();  // the back buffer goes with it
            lpDDSPrimary = nullptr;
            lpDDSBack = nullptr;
        }
        ReleaseSheets();
        DeleteSceneTools();
        DeleteWidgetBrushes();
        lpDD->Release();
        lpDD = nullptr;
        tf_SET_CONTEXT(nullptr, nullptr, nullptr);
    }
    ReleaseSounds();
}

HRESULT RestoreSurfaces() {
    HRESULT result = lpDDSPrimary->Restore();
    if (FAILED(result)) return result;
    return RestoreSheets();
}

int RunMessageLoop() {
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!GetMessageA(&msg, nullptr, 0, 0)) return (int)msg.wParam;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (!appActive) {
            WaitMessage();
        }
    }
}

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    Platform_SetDesktopId(kDesktopId);
    // A trace or recording that cannot be written is refused before the lesson, not found
    // missing after it.
    if (!OpenLessonTrace() || !OpenLessonRecord()) return 1;
    // A replay that is not a valid script is refused as script mode refuses one.
    if (!OpenLessonReplay(WindowProc)) return kScriptBad;
    // So does a platform that cannot start: bad faults or script, or no display.
    PlatformProblem problem;
    if (!Platform_Start(&problem)) {
        Platform_Report(problem);
        return problem.exitCode;
    }
    // Two full-screen copies on top of each other would lose a lesson's state: the one that
    // runs comes to the front instead (scripts and headless runs are never refused).
    if (!Platform_ClaimDesktop()) {
        Platform_Warn("start", "Vexa already runs on this display; it was brought to the front");
        return 0;
    }
    // A start that failed ends with a non-zero code, so a launcher or a script can tell.
    if (!InitApp(instance, showCommand)) return 1;
    RenderFrame();
    int code = RunMessageLoop();
    const bool recorded = CloseLessonRecord();
    if ((!CloseLessonTrace() || !recorded) && code == 0) code = 1;
    return code;
}
