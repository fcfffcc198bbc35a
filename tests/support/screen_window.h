// A borderless window of the screen's size with its own window class, as a program opens its
// main window: for the test programs and tests that need one. Null when refused.
#pragma once
#include "core/platform/window.h"

inline HWND NewScreenWindow(WNDPROC proc, const char* className, const char* title) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    return CreateWindowExA(0, className, title, WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                           GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr);
}
