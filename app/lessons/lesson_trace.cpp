#include "lessons/lesson_trace.h"

#include <algorithm>
#include <charconv>
#include <clocale>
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
// A spreadsheet in a locale with a decimal comma reads "1,5" as a number and splits fields
// at ';'; elsewhere it reads "1.5" and splits at ','.
char g_field = ',';
char g_decimal = '.';

// Column names of the force slots, in slot order.
const char* const kForceNames[FORCE_SLOTS] = {"Fg", "Fex", "Fre", "Ftr", "Frep", "Frez", "Fvzt"};

// The numeric locale the user asked for (LC_ALL, LC_NUMERIC or LANG): one that is not
// installed counts as C. It is taken on only to be read, at the start before any other thread
// runs: the program's own numbers stay those of C. (newlocale would do without that, but loses
// memory for good where LOCPATH is set.)
bool LocaleHasDecimalComma() {
    const bool comma = std::setlocale(LC_NUMERIC, "") && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    std::setlocale(LC_NUMERIC, "C");
    return comma;
}

// Appends one cell, after the field separator unless it starts the row: the value fixed with
// `decimals` places, or with six significant digits (as %.6g) when decimals < 0. Short rows,
// and to_chars is many times faster than printf, which would otherwise be most of a row's cost.
char* PutCell(char* at, char* end, double value, bool startsRow = false, int decimals = -1) {
    if (end - at < 2) return at;
    char* cell = startsRow ? at : at + 1;
    std::to_chars_result result = decimals < 0
                                      ? std::to_chars(cell, end, value, std::chars_format::general, 6)
                                      : std::to_chars(cell, end, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return at;
    if (cell != at) *at = g_field;
    std::replace(cell, result.ptr, '.', g_decimal);
    return result.ptr;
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
    const bool comma = LocaleHasDecimalComma();
    g_field = comma ? ';' : ',';
    g_decimal = comma ? ',' : '.';
    const char f = g_field;
    std::fprintf(g_trace.file, "time_s%cexperiment%cx%cy%cvx%cvy", f, f, f, f, f);
    for (const char* name : kForceNames) std::fprintf(g_trace.file, "%c%s_x%c%s_y", f, name, f, name);
    std::fprintf(g_trace.file, "%csum_x%csum_y\n", f, f);
    g_steps = 0;
    return true;
}

void TraceLessonStep() {
    if (!g_trace.file) return;
    ++g_steps;
    char row[512];
    char* end = row + sizeof row;
    char* at = PutCell(row, end, g_steps * (kFramePeriodMs / 1000.0), true, 2);
    at = PutCell(at, end, experimentIndex + 1);
    for (double value : {body.x, body.y, body.vx, body.vy}) at = PutCell(at, end, value);
    // A force that is not acting counts as zero, so that the columns add up to the sum.
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        at = PutCell(at, end, body.forceOn[i] ? body.forces[i].fx : 0.0);
        at = PutCell(at, end, body.forceOn[i] ? body.forces[i].fy : 0.0);
    }
    at = PutCell(at, end, body.sumX);
    at = PutCell(at, end, body.sumY);
    *at++ = '\n';
    if (!g_trace.Write(row, (size_t)(at - row))) Failed();
}

bool CloseLessonTrace() {
    if (!g_trace.file) return true;
    const bool ok = g_trace.Commit();
    if (!ok) Platform_Warn("trace", "cannot write the trace \"%s\": %s", g_path, std::strerror(g_trace.error));
    return ok;
}
