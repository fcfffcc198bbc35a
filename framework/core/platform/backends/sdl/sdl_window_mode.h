// The SDL backend's one window, full screen or in a window, and the switch between them.
//
// Full screen is a borderless window over the whole display, asked of the window manager as
// full screen only where a desktop keeps panels out of the usable area: where there is none
// to answer, SDL waits 100 ms for an answer at the start and again at the end. In a window
// it is resizable, the window manager is asked to keep the picture's shape, and its size is
// remembered for the next start.
#pragma once
#include <SDL.h>

// Where a full-screen window goes, and the flags it is made with.
void SdlWindow_FullScreenPlace(SDL_Rect* place, Uint32* flags);
// The size a window for a picture of pictureW x pictureH opens with: the remembered size,
// else the picture's own, given the picture's shape and kept within the desktop.
void SdlWindow_WindowedSize(int pictureW, int pictureH, int* w, int* h);
void SdlWindow_EnterFullScreen(SDL_Window* window);
// Makes the full-screen window a resizable window of w x h at (x, y), which may be
// SDL_WINDOWPOS_CENTERED.
void SdlWindow_EnterWindow(SDL_Window* window, int x, int y, int w, int h, int pictureW, int pictureH);
// Asks the window manager to keep the window at the picture's shape (keep), or lets it go.
void SdlWindow_KeepShape(SDL_Window* window, bool keep, int pictureW, int pictureH);
