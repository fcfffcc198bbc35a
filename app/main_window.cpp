/*
 * Defines the shared main window handle, which starts as null.
 */
#include "main_window.h"

HWND mainWindow = nullptr;
