/*
 * The window handle stays null until it is assigned.
 */
#include "dialogs/main_window.h"

HWND mainWindow = nullptr;
