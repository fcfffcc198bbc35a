// The cost of one row of the lesson trace (with the physics step it follows, 47 ns), against a whole frame tick (BM_FrameTick), and
// the size of a ten-minute lesson's trace.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "lessons/lesson_trace.h"
#include "world.h"

namespace {

void BM_TraceLessonStep(benchmark::State& state) {
    const char* path = "bench_trace.csv";
    setenv("VEXA_TRACE", path, 1);
    if (!OpenLessonTrace()) {
        state.SkipWithError("cannot write the trace");
        return;
    }
    // A swinging pendulum with every number changing: the longest rows.
    ResetWorld(EXPERIMENT_PENDULUM);
    Place(400, 250, 12, -6);
    long long rows = 0;
    for (auto _ : state) {
        body.Integrate();
        body.Constrain();
        body.ComputeForces();
        TraceLessonStep();
        ++rows;
    }
    CloseLessonTrace();
    unsetenv("VEXA_TRACE");
    struct stat info = {};
    stat(path, &info);
    state.counters["bytes_per_row"] = (double)info.st_size / (double)rows;
    state.counters["MB_per_15000_rows"] = (double)info.st_size / (double)rows * 15000 / 1e6;
    std::remove(path);
}
BENCHMARK(BM_TraceLessonStep);

}  // namespace
