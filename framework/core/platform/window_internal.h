// What the script runner and the tests need of the window and message code.
#pragma once
#include "win_types.h"

// The first window created and not yet destroyed; null when there is none.
HWND Platform_MainWindow();
// The earliest due time of a live timer on the backend's clock; false when there is none.
bool Platform_NextTimerDue(uint64_t* due);
// Forgets every window, class, queued message, timer and key state (between tests).
void Platform_ResetWindows();
