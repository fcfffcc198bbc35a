// What the script runner and the tests need of the window and message code.
#pragma once
#include "win_types.h"

// The first window created and not yet destroyed; null when there is none.
HWND Platform_MainWindow();
// The earliest due time of a live timer on the backend's clock; false when there is none.
bool Platform_NextTimerDue(uint64_t* due);
// The event of a backend whose display lost what was in its memory (a full screen taken away
// and given back): every surface is lost, and the program hears it where it next draws.
const UINT PLATFORM_DISPLAY_LOST = 0x7FFFu;
// The quit code of a program whose wait for input could never end (no timer, and a clock
// that only the waiter moves).
const int kPlatformCannotWait = 5;
// Forgets every window, class, queued message, timer and key state (between tests).
void Platform_ResetWindows();
// lParam of a key message: a repeat count of 1, bit 30 when the key was already down
// (a repeat, and every release), bit 31 for a release.
inline LPARAM Platform_KeyLParam(bool down, bool repeat) {
    return down ? (LPARAM)(repeat ? 0x40000001u : 1u) : (LPARAM)0xC0000001u;
}
