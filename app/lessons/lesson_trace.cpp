#include "lessons/lesson_trace.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/platform/diagnostics.h"
#include "core/platform/safe_file.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/frame_clock.h"

namespace {

// Rows go to a temporary file that takes the trace's name when the lesson ends, so that a
// trace that fails, or a start that fails, keeps the trace there was. A program killed
// mid-lesson leaves the rows written so far in ".NAME.XXXXXX" beside it.
SafeFile g_trace;
const char* g_path = nullptr;
long long g_steps = 0;
char g_buffer[1 << 16];  // whole rows reach the disk in large writes, not one per frame

// Column names of the force slots, in slot order.
const char* const kForceNames[FORCE_SLOTS] = {"Fg", "Fex", "Fre", "Ftr", "Frep", "Frez", "Fvzt"};

// Appends ",value" with six significant digits (as %.6g): short rows, and to_chars is many
// times faster than printf, which would otherwise be most of a row's cost.
char* PutNumber(char* at, char* end, double value) {
    if (end - at < 2) return at;
    *at = ',';
    std::to_chars_result result = std::to_chars(at + 1, end, value, std::chars_format::general, 6);
    return result.ec == std::errc() ? result.ptr : at;
}

void Failed() {
    Platform_Warn("trace", "cannot write the trace \"%s\": %s; tracing stops", g_path, std::strerror(g_trace.error));
    g_trace.Discard();
}

}  // namespace

bool OpenLessonTrace() {
    g_path = std::getenv("VEXA_TRACE");
    if (!g_path || !*g_path) return true;
    if (!g_trace.Open(g_path)) {
        Platform_Warn("trace", "cannot write the trace \"%s\": %s", g_path, std::strerror(g_trace.error));
        return false;
    }
    std::setvbuf(g_trace.file, g_buffer, _IOFBF, sizeof g_buffer);
    std::fputs("time_s,experiment,x,y,vx,vy", g_trace.file);
    for (const char* name : kForceNames) std::fprintf(g_trace.file, ",%s_x,%s_y", name, name);
    std::fputs(",sum_x,sum_y\n", g_trace.file);
    g_steps = 0;
    return true;
}

void TraceLessonStep() {
    if (!g_trace.file) return;
    ++g_steps;
    char row[512];
    char* end = row + sizeof row;
    char* at = row + std::snprintf(row, sizeof row, "%.2f,%d", g_steps * (kFramePeriodMs / 1000.0), experimentIndex + 1);
    for (double value : {body.x, body.y, body.vx, body.vy}) at = PutNumber(at, end, value);
    // A force that is not acting counts as zero, so that the columns add up to the sum.
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        at = PutNumber(at, end, body.forceOn[i] ? body.forces[i].fx : 0.0);
        at = PutNumber(at, end, body.forceOn[i] ? body.forces[i].fy : 0.0);
    }
    at = PutNumber(at, end, body.sumX);
    at = PutNumber(at, end, body.sumY);
    *at++ = '\n';
    if (!g_trace.Write(row, (size_t)(at - row))) Failed();
}

bool CloseLessonTrace() {
    if (!g_trace.file) return true;
    const bool ok = g_trace.Commit();
    if (!ok) Platform_Warn("trace", "cannot write the trace \"%s\": %s", g_path, std::strerror(g_trace.error));
    return ok;
}
