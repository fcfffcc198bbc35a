// The program's one window: the shell creates it, the quit dialog closes it.
#pragma once
#include "core/platform/win_types.h"

extern HWND mainWindow;
