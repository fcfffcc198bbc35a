// A tiny program on the platform layer, run by the tests as the real program would be:
// a window with the 40 ms timer, one frame per tick (its colour counts the ticks), Esc
// closes, and the state is the tick count.
#include <string>
#include <vector>

#include "core/platform/backend.h"
#include "core/platform/platform_start.h"
#include "core/platform/script.h"
#include "core/platform/window.h"
#include "support/screen_window.h"
#include "test_support.h"

namespace {

int g_ticks = 0;
int g_keys = 0;

void WriteState(std::string* json) {
    *json = "{\"ticks\":" + std::to_string(g_ticks) + ",\"keys\":" + std::to_string(g_keys) + "}";
}

void Present() {
    std::vector<uint16_t> frame(800 * 600, (uint16_t)(g_ticks & 31));
    Platform_Backend()->Present(frame.data(), 800 * 2, 800, 600);
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        g_ticks++;
        Present();
        return 0;
    case WM_KEYDOWN:
        g_keys++;
        if (wParam == VK_ESCAPE) PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        KillTimer(window, 1);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int main() {
    PlatformProblem problem;
    if (!Platform_Start(&problem)) {
        Platform_Report(problem);
        return problem.exitCode;
    }
    HWND window = NewScreenWindow(Proc, "Host", "Host");
    if (!window) return 1;
    ShowWindow(window, SW_SHOW);
    if (!Platform_Backend()->OpenDisplay(800, 600)) {
        MessageBoxA(window, "no display", "Host", MB_OK);
        DestroyWindow(window);
        return 4;
    }
    Platform_SetStateWriter(WriteState);
    SetTimer(window, 1, 40, nullptr);
    return RunProgramLoop();
}
