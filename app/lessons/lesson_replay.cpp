#include "lessons/lesson_replay.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/platform/diagnostics.h"
#include "core/platform/script_runner.h"
#include "lessons/screen_notice.h"

namespace {

std::vector<ScriptLine> g_lines;
size_t g_next = 0;
int g_ticksLeft = 0;
bool g_playing = false;
// How the last replay ended, told on the screen for a while; null while playing or when
// there was none.
const char* g_ended = nullptr;
DWORD g_endedAt = 0;
const char* const kRecordingEnded = "Záznam sa skončil, ovládate vy";
const char* const kUserTookOver = "Prehrávanie zastavené, ovládate vy";
bool g_feeding = false;  // the input now handled comes from the script, not the user
WNDPROC g_window = nullptr;  // the window procedure the script's input goes to
bool g_pointerKnown = false;
LPARAM g_pointer = 0;  // where the user's pointer was last reported

// The display reports where the pointer is when the window appears, and again when it
// gains focus, without the user touching it: only a move away from there is the user's.
bool UserMovedPointer(LPARAM point) {
    const bool moved = g_pointerKnown && point != g_pointer;
    g_pointerKnown = true;
    g_pointer = point;
    return moved;
}

void Stop(const char* notice) {
    g_playing = false;
    g_ended = notice;
    g_endedAt = GetTickCount();
}

void Feed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_feeding = true;
    g_window(window, message, wParam, lParam);
    g_feeding = false;
}

// Hands the script's input to the window up to its next "tick"; the end of the script (or
// its "quit") ends the replay and leaves the program to the user.
void FeedUntilTick(HWND window) {
    while (g_playing && g_ticksLeft == 0) {
        if (g_next >= g_lines.size()) {
            Stop(kRecordingEnded);
            break;
        }
        const ScriptLine& line = g_lines[g_next++];
        PlatformEvent events[2];
        const int count = Script_InputEvents(line, events);
        for (int i = 0; i < count; ++i) Feed(window, events[i].message, events[i].wParam, events[i].lParam);
        if (line.op == SCRIPT_TICK) g_ticksLeft = line.a;
        if (line.op == SCRIPT_QUIT) Stop(kRecordingEnded);  // "shot" and "state" are for script mode
    }
}

}  // namespace

bool OpenLessonReplay(WNDPROC windowProc) {
    const char* path = std::getenv("VEXA_REPLAY");
    if (!path || !*path) return true;
    std::string error;
    if (!Script_ReadFile(path, &g_lines, &error)) {
        Platform_Warn("script", "%s", error.c_str());
        return false;
    }
    g_next = 0;
    g_ticksLeft = 0;
    g_window = windowProc;
    g_playing = true;
    return true;
}

bool LessonReplaying() { return g_playing; }

const char* ReplayNotice() {
    if (g_playing) return "Prehrávanie záznamu";
    if (g_ended && GetTickCount() - g_endedAt > kNoticeShownMs) g_ended = nullptr;
    return g_ended;
}

void DrawReplayNotice(LPDIRECTDRAWSURFACE frame) {
    const char* text = ReplayNotice();
    if (!text) return;
    // Under the menu bar, between it and the time control.
    DrawNotice(frame, text, (tf_SCREEN_W - NoticeSize(text).cx) / 2, 36);
}

void ReplayLessonMessage(HWND window, UINT message, LPARAM lParam) {
    if (!g_playing || g_feeding) return;
    if (message == WM_MOUSEMOVE ? UserMovedPointer(lParam) : Script_WordOf(message) != nullptr) {
        Stop(kUserTookOver);
        return;
    }
    if (message != WM_TIMER) return;
    FeedUntilTick(window);
    if (g_ticksLeft > 0) --g_ticksLeft;  // this frame is the script's next tick
}
