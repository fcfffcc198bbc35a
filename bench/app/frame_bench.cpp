// One frame tick per experiment on the headless backend: the physics step alone, the whole
// timer work (step, scene drawn with GDI, widgets, flip), the same with every dialog open, and
// a tick at rest, which draws nothing.
#include <benchmark/benchmark.h>

#include "core/platform/backends/headless/headless_backend.h"
#include "dialogs/dialogs.h"
#include "dialogs/widget_hooks.h"
#include "shell/frame.h"
#include "shell/shell.h"
#include "shell/window_proc.h"
#include "world.h"

namespace {

// Keeps the body busy: a throw that bounces, slides and swings. `number` is the experiment's
// as the pupil sees it, 1 to 9, as in the benchmarks' names.
void Start(int number) {
    const ExperimentId experiment = ExperimentId(number - 1);
    ResetWorld(experiment);
    Place(experiment == EXPERIMENT_SPRING ? 400 : 300, 250, 12, -6);
}

void BM_PhysicsStep(benchmark::State& state) {
    const int experiment = (int)state.range(0);
    Start(experiment);
    int ticks = 0;
    for (auto _ : state) {
        body.Integrate();
        body.Constrain();
        body.ComputeForces();
        if (++ticks == 250) {  // ten seconds of motion, then the same throw again
            Start(experiment);
            ticks = 0;
        }
        benchmark::DoNotOptimize(body.sumY);
    }
}
BENCHMARK(BM_PhysicsStep)->DenseRange(1, 9);

// The program on the headless display, started once for all frame benchmarks.
bool ProgramStarted(benchmark::State& state) {
    static bool started = false;
    if (!started) {
        Platform_SetBackend(Platform_NewHeadlessBackendWith(false, false));
        started = InitApp(GetModuleHandleA(nullptr), SW_SHOW) == 1;
    }
    if (!started) state.SkipWithError("no display");
    return started;
}

// A tick that draws, as every tick does while the mouse moves (a tick whose picture would be
// the one on the screen draws nothing).
void DrawnTick() {
    NoteFrameInput();
    FrameTick();
}

// As the program starts: the experiment dialog and the time control open.
void BM_FrameTick(benchmark::State& state) {
    if (!ProgramStarted(state)) return;
    CloseDialogs();
    OpenDialog(DIALOG_EXPERIMENT);
    const int experiment = (int)state.range(0);
    Start(experiment);
    if (state.range(1)) ToggleDescriptions();
    int ticks = 0;
    for (auto _ : state) {
        DrawnTick();
        if (++ticks == 250) {
            Start(experiment);
            if (state.range(1)) ToggleDescriptions();
            ticks = 0;
        }
    }
}
BENCHMARK(BM_FrameTick)->ArgsProduct({benchmark::CreateDenseRange(1, 9, 1), {0, 1}})->ArgNames({"experiment", "bubbles"});

// The menu bar and all seven dialogs open at once (the menu opens one of the six at a time),
// the pointer over the chooser: the whole tick, and the widgets' part alone.
void OpenEveryDialog() {
    for (int i = 0; i < DIALOG_COUNT; i++) OpenDialog(i);
    WindowProc(mainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(400, 250));
}

void BM_FrameTickAllDialogs(benchmark::State& state) {
    if (!ProgramStarted(state)) return;
    const int experiment = (int)state.range(0);
    Start(experiment);
    OpenEveryDialog();
    int ticks = 0;
    for (auto _ : state) {
        DrawnTick();
        if (++ticks == 250) {
            Start(experiment);
            ticks = 0;
        }
    }
    CloseDialogs();
}
BENCHMARK(BM_FrameTickAllDialogs)->DenseRange(1, 9)->ArgName("experiment");

void BM_WidgetStageAllDialogs(benchmark::State& state) {
    if (!ProgramStarted(state)) return;
    OpenEveryDialog();
    for (auto _ : state) DrawLibraryStage();
    CloseDialogs();
}
BENCHMARK(BM_WidgetStageAllDialogs);

// The body lying on the ground with time running and nothing else happening: the step and the
// compare that finds the picture unchanged.
void BM_FrameTickAtRest(benchmark::State& state) {
    if (!ProgramStarted(state)) return;
    CloseDialogs();
    OpenDialog(DIALOG_TIME_CONTROL);
    ResetWorld(EXPERIMENT_GROUND);
    for (int i = 0; i < 50; i++) DrawnTick();  // settled, and drawn once more
    for (auto _ : state) FrameTick();
}
BENCHMARK(BM_FrameTickAtRest);

}  // namespace

BENCHMARK_MAIN();
