#include "sdl_window_mode.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "window_size_file.h"

void SdlWindow_FullScreenPlace(SDL_Rect* place, Uint32* flags) {
    // Borderless and desktop-sized at the display's corner: the picture fills the screen
    // even where no window manager carries out a full-screen request.
    *flags = SDL_WINDOW_BORDERLESS;
    SDL_GetDisplayBounds(0, place);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.x != place->x || usable.y != place->y ||
        usable.w != place->w || usable.h != place->h)
        *flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow_WindowedSize(int pictureW, int pictureH, int* w, int* h) {
    int width = pictureW, height = pictureH;
    WindowSize_Load(&width, &height);
    // A size the window manager did not keep at the picture's shape is given it by width.
    height = (int)((int64_t)width * pictureH / pictureW);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        width = std::min(usable.w, (int)((int64_t)usable.h * pictureW / pictureH));
        height = (int)((int64_t)width * pictureH / pictureW);
    }
    *w = width;
    *h = height;
}

void SdlWindow_EnterFullScreen(SDL_Window* window) {
    SdlWindow_KeepShape(window, false, 0, 0);  // the display's own shape may differ
    SDL_Rect place;
    Uint32 flags;
    SdlWindow_FullScreenPlace(&place, &flags);
    SDL_SetWindowResizable(window, SDL_FALSE);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, place.x, place.y);
    SDL_SetWindowSize(window, place.w, place.h);
    if (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow_EnterWindow(SDL_Window* window, int x, int y, int w, int h, int pictureW, int pictureH) {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, x, y);
    SdlWindow_KeepShape(window, true, pictureW, pictureH);
}

void SdlWindow_KeepShape(SDL_Window* window, bool keep, int pictureW, int pictureH) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    // SDL keeps its own hints (sizes, place) in the same property: they stay.
    long supplied = 0;
    XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied);
    if (keep) {
        hints->flags |= PAspect;
        hints->min_aspect.x = hints->max_aspect.x = pictureW;
        hints->min_aspect.y = hints->max_aspect.y = pictureH;
    } else {
        hints->flags &= ~PAspect;
    }
    XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
    XFree(hints);
}
