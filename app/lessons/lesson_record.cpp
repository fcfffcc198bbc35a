/*
 * Records a lesson as a text script that the script runner can play back. Frame-timer messages are
 * only counted. Every other message that the runner has a word for first writes out the pending
 * count as "tick" lines, then writes itself with its key code or mouse position, so the order of
 * events is kept. OpenLessonRecord must succeed before anything is written. CloseLessonRecord
 * flushes the remaining ticks, adds "quit" and commits the file under its final name.
 */
#include "lessons/lesson_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/platform/diagnostics.h"
#include "core/platform/safe_file.h"
#include "core/platform/script_runner.h"
#include "physics/frame_clock.h"

namespace {

// Written under a temporary name that takes the recording's name when the lesson ends, as
// the trace is (lesson_trace.cpp).
SafeFile g_record;
const char* g_path = nullptr;
long long g_pendingTicks = 0;

// The script's longest "tick" is 10 000 000 frames; a longer pause takes several lines.
constexpr long long kMaxTicksPerLine = 10000000;

void FlushTicks() {
    while (g_pendingTicks > 0) {
        // Example: 25 000 000 pending ticks are written as three lines: 10 000 000, 10 000 000 and
        // 5 000 000.
        const long long n = g_pendingTicks < kMaxTicksPerLine ? g_pendingTicks : kMaxTicksPerLine;
        std::fprintf(g_record.file, "tick %lld\n", n);
        g_pendingTicks -= n;
    }
}

}  // namespace

bool OpenLessonRecord() {
    g_path = std::getenv("VEXA_RECORD");
    // When VEXA_RECORD is unset or empty, this succeeds with recording off.
    if (!g_path || !*g_path) return true;
    if (!g_record.Open(g_path)) {
        Platform_Warn("record", "cannot write the recording \"%s\": %s", g_path, std::strerror(g_record.error));
        return false;
    }
    std::fputs("# A lesson recorded by Vexa: play it back with VEXA_SCRIPT.\n", g_record.file);
    g_pendingTicks = 0;
    return true;
}

void RecordLessonMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!g_record.file) return;
    // Timer ticks are only counted. A long idle stretch therefore becomes a few "tick" lines
    // instead of one line per frame.
    if (message == WM_TIMER && wParam == kFrameTimer) {
        ++g_pendingTicks;
        return;
    }
    const char* word = Script_WordOf(message);
    // Messages that the script has no word for are dropped and leave the pending ticks in place.
    if (!word) return;
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        // A key code outside 1..255 is dropped before the flush, so its ticks join those of the
        // next message.
        if (wParam < 1 || wParam > 255) return;  // beyond what a script can send
        FlushTicks();
        std::fprintf(g_record.file, "%s %u\n", word, (unsigned)wParam);
    } else {
        FlushTicks();
        std::fprintf(g_record.file, "%s %d %d\n", word, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    }
}

bool CloseLessonRecord() {
    if (!g_record.file) return true;
    FlushTicks();
    std::fputs("quit\n", g_record.file);
    // A false result from the commit is reported as a warning and also returned to the caller.
    const bool ok = g_record.Commit();
    if (!ok) Platform_Warn("record", "cannot write the recording \"%s\": %s", g_path, std::strerror(g_record.error));
    return ok;
}
