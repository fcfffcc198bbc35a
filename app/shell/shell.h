// The program's shell: start-up, the display, the message loop and shutdown.
#pragma once
#include "core/platform/platform.h"
#include "dialogs/main_window.h"

extern LPDIRECTDRAW lpDD;
extern LPDIRECTDRAWSURFACE lpDDSPrimary;
extern LPDIRECTDRAWSURFACE lpDDSBack;  // target of every drawing operation
extern int appActive;                  // last wParam of WM_ACTIVATEAPP

inline constexpr const char* kAppName = "Kinetar_Vexa";
// The id of the desktop entry (packaging/), which the window's class carries.
inline constexpr const char* kDesktopId = "sk.davez.Vexa";

// Creates the window and the display and builds everything; 1 on success, 0 on failure.
int InitApp(HINSTANCE instance, int showCommand);
// Start-up failed at `step`: releases what exists, tells the user which step failed,
// destroys the window; returns 0.
int InitFailed(HWND window, const char* step);
// Frees the display, the sheets, the GDI objects and the sounds; tolerates what was
// never created and a second call.
void ReleaseAll();
// After a lost display: the primary surface, then the sheets.
HRESULT RestoreSurfaces();
// Dispatches messages until WM_QUIT; its wParam.
int RunMessageLoop();
// The program's entry.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
