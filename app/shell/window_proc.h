// The window procedure: timer, activation, keys and everything the mouse does to the body.
#pragma once
#include "core/platform/win_types.h"

// Truncated body position at the last and the previous drag event: the throw velocity.
extern POINT lastBodyPos;
extern POINT prevBodyPos;

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
