/*
 * Places the single SDL window for full screen or windowed use and switches it between the two.
 * Full screen is a borderless window covering display 0, with SDL's desktop full-screen flag added
 * only when the usable area differs from the whole display or cannot be read. Windowed mode
 * restores borders and resizing, then asks the X11 window manager, through the window's normal
 * size hints, to hold the picture's aspect ratio. The aspect hint is dropped before entering full
 * screen and set only after the windowed size and place are applied.
 */
#include "sdl_window_mode.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "core/platform/display/window_fit.h"
#include "window_size_file.h"

void SdlWindow_FullScreenPlace(SDL_Rect* place, Uint32* flags) {
    // Borderless and desktop-sized at the display's corner: the picture fills the screen
    // even where no window manager carries out a full-screen request.
    *flags = SDL_WINDOW_BORDERLESS;
    // Only display 0 is ever used, both for the full bounds and for the usable area.
    SDL_GetDisplayBounds(0, place);
    SDL_Rect usable;
    // A failed usable-area query counts as a mismatch, so the full-screen request is added in that
    // case too.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.x != place->x || usable.y != place->y ||
        usable.w != place->w || usable.h != place->h)
        *flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow_WindowedSize(int pictureW, int pictureH, int* w, int* h) {
    int width = pictureW, height = pictureH;
    // Load writes only on success, so the picture's own size stays when nothing valid is
    // remembered.
    WindowSize_Load(&width, &height);
    SDL_Rect usable = {0, 0, 0, 0};
    // When the usable area cannot be read, a zero width and height are passed on.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable.w = usable.h = 0;
    Display_WindowedSize(pictureW, pictureH, width, usable.w, usable.h, w, h);
}

void SdlWindow_EnterFullScreen(SDL_Window* window) {
    // Dropped first so the aspect hint cannot hold back the resize to the display's size.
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
    // Leaves desktop full screen first, so the border, size and place below apply to an ordinary
    // window.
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
    // On any subsystem other than X11, nothing is hinted and the call returns quietly.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    // SDL keeps its own hints (sizes, place) in the same property: they stay.
    long supplied = 0;
    XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied);
    if (keep) {
        hints->flags |= PAspect;
        // Equal minimum and maximum pin the ratio. A 320 x 200 picture asks for exactly 320:200.
        hints->min_aspect.x = hints->max_aspect.x = pictureW;
        hints->min_aspect.y = hints->max_aspect.y = pictureH;
    } else {
        hints->flags &= ~PAspect;
    }
    XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
    XFree(hints);
}
