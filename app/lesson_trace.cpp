#include "lesson_trace.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "body.h"
#include "core/platform/diagnostics.h"
#include "experiments.h"
#include "shell.h"

namespace {

FILE* g_trace = nullptr;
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
    Platform_Warn("trace", "cannot write the trace \"%s\": %s; tracing stops", g_path, std::strerror(errno));
    std::fclose(g_trace);
    g_trace = nullptr;
}

}  // namespace

bool OpenLessonTrace() {
    g_path = std::getenv("VEXA_TRACE");
    if (!g_path || !*g_path) return true;
    g_trace = std::fopen(g_path, "w");
    if (!g_trace) {
        Platform_Warn("trace", "cannot write the trace \"%s\": %s", g_path, std::strerror(errno));
        return false;
    }
    std::setvbuf(g_trace, g_buffer, _IOFBF, sizeof g_buffer);
    std::fputs("time_s,experiment,x,y,vx,vy", g_trace);
    for (const char* name : kForceNames) std::fprintf(g_trace, ",%s_x,%s_y", name, name);
    std::fputs(",sum_x,sum_y\n", g_trace);
    g_steps = 0;
    return true;
}

void TraceLessonStep() {
    if (!g_trace) return;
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
    if (std::fwrite(row, 1, (size_t)(at - row), g_trace) != (size_t)(at - row)) Failed();
}

bool CloseLessonTrace() {
    if (!g_trace) return true;
    bool ok = std::fflush(g_trace) == 0;
    if (!ok) Platform_Warn("trace", "cannot write the trace \"%s\": %s", g_path, std::strerror(errno));
    ok = std::fclose(g_trace) == 0 && ok;
    g_trace = nullptr;
    return ok;
}
