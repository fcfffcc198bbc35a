// One frame tick per experiment on the headless backend: the physics step alone, and the
// whole timer work (step, scene drawn with GDI, flip).
#include <benchmark/benchmark.h>

#include "core/platform/backend_headless.h"
#include "frame.h"
#include "shell.h"
#include "world.h"

namespace {

// Keeps the body busy: a throw that bounces, slides and swings.
void Start(int experiment) {
    ResetWorld(experiment);
    Place(experiment == 8 ? 400 : 300, 250, 12, -6);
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

void BM_FrameTick(benchmark::State& state) {
    static bool started = false;
    if (!started) {
        Platform_SetBackend(Platform_NewHeadlessBackendWith(false, false));
        started = InitApp(GetModuleHandleA(nullptr), SW_SHOW) == 1;
    }
    if (!started) {
        state.SkipWithError("no display");
        return;
    }
    const int experiment = (int)state.range(0);
    Start(experiment);
    descriptionsOn = (BYTE)state.range(1);
    int ticks = 0;
    for (auto _ : state) {
        FrameTick();
        if (++ticks == 250) {
            Start(experiment);
            descriptionsOn = (BYTE)state.range(1);
            ticks = 0;
        }
    }
}
BENCHMARK(BM_FrameTick)->ArgsProduct({benchmark::CreateDenseRange(1, 9, 1), {0, 1}})->ArgNames({"experiment", "bubbles"});

}  // namespace

BENCHMARK_MAIN();
