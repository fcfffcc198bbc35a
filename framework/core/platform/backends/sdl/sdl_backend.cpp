// The SDL2 backend: a full-screen window on the desktop (or a resizable window with
// VEXA_WINDOW=1; Alt+Enter, and F11 unless the program claims it, switch between the two)
// that shows the picture scaled sharply to fit with its aspect kept, input turned into window
// messages, and audio that mixes the playing sound buffers.
//
// The picture goes straight into the window's own surface: only the parts of a frame that
// differ from the one on screen are scaled, converted and sent to the display. On X11 that
// surface is a shared-memory image, so no OpenGL context is made (on a machine without a
// graphics driver it would be emulated on the processor, and cost more than everything else).
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/platform/diagnostics.h"
#include "core/platform/direct_sound.h"
#include "core/platform/display/frame_changes.h"
#include "core/platform/display/picture_fit.h"
#include "core/platform/display/sharp_scale.h"
#include "core/platform/platform_start.h"
#include "core/platform/window.h"
#include "core/platform/window_internal.h"
#include "sdl_audio.h"
#include "sdl_backend.h"
#include "sdl_keys.h"
#include "sdl_window_mode.h"
#include "window_size_file.h"
#include "x11_single_copy.h"

namespace {

// A loop that never waits still sees input this often.
const int64_t kPumpEveryMs = 10;
// SDL notes a quit asked for by a signal (SIGTERM at logout) only when it takes in its
// events: a quiet wait still lets it do so this often.
const int64_t kQuietPumpEveryMs = 250;

struct SdlBackend : Backend {
    bool videoReady = false;
    std::string displayProblem;  // why there is no display to be had; empty when there is
    SDL_Window* window = nullptr;
    int xConnection = -1;  // the X server connection's descriptor, to wait on
    SDL_Surface* surface = nullptr;  // the window's, as last prepared for
    int surfaceW = 0, surfaceH = 0;
    // Where the window's surface is not 32-bit 0x00RRGGBB, the scaled picture is made here
    // and converted by SDL.
    SDL_Surface* staging = nullptr;
    FitRect fit = {};
    SharpScale scale;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    int windowW = 0, windowH = 0;  // the window's size out of full screen, as last kept
    int windowX = (int)SDL_WINDOWPOS_CENTERED, windowY = (int)SDL_WINDOWPOS_CENTERED;
    SDL_Keycode switchKey = 0;     // the key that switched the full screen, until it is released
    bool minimised = false;
    bool surfaceSent = false;  // the window's surface has gone to the display whole, bars and all
    FrameChanges frame;        // the picture on screen, to show only what differs from it
    std::deque<PlatformEvent> pending;
    int64_t lastAsked = INT64_MIN / 2;  // when the X server was last asked for input
    int64_t lastPump = INT64_MIN / 2;   // when SDL last took in its events
    // Only a request to the X server reads from its connection, and a pump takes all it read:
    // without a request since the last pump there is nothing read and not taken.
    bool requestSincePump = true;
    SdlAudio sound;
    std::vector<uint32_t> icon;  // the window's picture, 0x00RRGGBB; empty for none
    int iconW = 0, iconH = 0;
    X11SingleCopy singleCopy;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    SdlBackend() {
        // Left to itself, SDL tries Wayland's library where no compositor runs (which writes a
        // complaint of its own) and ends up drawing off screen, where nobody sees the program.
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (!asked && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        // The window's class is the desktop entry's id (SDL reads it once, as video starts),
        // unless the user asked for another.
        if (const std::string& id = Platform_DesktopId(); !id.empty()) {
            setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
            setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
        }
        videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const char* driver = videoReady ? SDL_GetCurrentVideoDriver() : nullptr;
        bool unseen = driver && !asked && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (!videoReady || unseen) {
            // SDL's own error names only the last driver it tried.
            const char* display = std::getenv("DISPLAY");
            displayProblem = display && *display ? "no X server answers at DISPLAY=" + std::string(display)
                                                 : std::string("DISPLAY is not set");
        }
        // X11 shows a window's surface from shared memory; elsewhere (Wayland) SDL's own
        // choice stands, which goes through the graphics card.
        if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    ~SdlBackend() override {
        CloseAudio();
        CloseDisplay();
        if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Only a full quit lets SDL release what it set up besides its subsystems.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    bool OpenDisplay(int w, int h) override {
        if (!videoReady || w <= 0 || h <= 0) return false;
        if (window && w == width && h == height) return true;
        CloseDisplay();
        const char* windowed = std::getenv("VEXA_WINDOW");
        fullScreen = !(windowed && std::strcmp(windowed, "1") == 0);
        SdlWindow_WindowedSize(w, h, &windowW, &windowH);
        SDL_Rect place = {(int)SDL_WINDOWPOS_CENTERED, (int)SDL_WINDOWPOS_CENTERED, windowW, windowH};
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (fullScreen) SdlWindow_FullScreenPlace(&place, &flags);
        window = SDL_CreateWindow("Vexa", place.x, place.y, place.w, place.h, flags);
        width = w;
        height = h;
        if (window && !fullScreen) SdlWindow_KeepShape(window, true, w, h);
        if (!window || !Surface()) {
            Platform_Warn("display", "SDL display: %s", SDL_GetError());
            CloseDisplay();
            return false;
        }
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
            xConnection = ConnectionNumber(info.info.x11.display);
            singleCopy.Shown(info.info.x11.window);
        }
        ShowIcon();
        // The program draws its own pointer.
        SDL_ShowCursor(SDL_DISABLE);
        return true;
    }

    void ShowIcon() {
        if (!window || icon.empty()) return;
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), iconW, iconH, 32, iconW * 4,
                                                                  SDL_PIXELFORMAT_RGB888);
        if (!picture) return;
        SDL_SetWindowIcon(window, picture);
        SDL_FreeSurface(picture);
    }

    void SetWindowIcon(const uint32_t* pixels, int w, int h) override {
        if (!pixels || w <= 0 || h <= 0) return;
        icon.assign(pixels, pixels + (size_t)w * h);
        iconW = w;
        iconH = h;
        ShowIcon();
    }

    bool ClaimDesktop() override {
        const char* driver = videoReady ? SDL_GetCurrentVideoDriver() : nullptr;
        if (!driver || std::strcmp(driver, "x11") != 0 || Platform_DesktopId().empty()) return true;
        return singleCopy.Claim(Platform_DesktopId());
    }

    void CloseDisplay() override {
        KeepWindowSize();
        if (staging) SDL_FreeSurface(staging);
        if (window) SDL_DestroyWindow(window);
        staging = nullptr;
        window = nullptr;
        surface = nullptr;
        xConnection = -1;
        frame.Forget();
    }

    // F11 (unclaimed) or Alt+Enter: full screen to a window of the size and place it had
    // (centred the first time), and back.
    void SwitchFullScreen() {
        if (!window) return;
        if (fullScreen) {
            SdlWindow_EnterWindow(window, windowX, windowY, windowW, windowH, width, height);
        } else {
            KeepWindowSize();
            SDL_GetWindowPosition(window, &windowX, &windowY);
            SdlWindow_EnterFullScreen(window);
        }
        fullScreen = !fullScreen;
        requestSincePump = true;
    }

    // A window whose size the user changed keeps it for the next start.
    void KeepWindowSize() {
        if (!window || fullScreen) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w == windowW && h == windowH) return;
        windowW = w;
        windowH = h;
        WindowSize_Save(w, h);
    }

    // The window's surface, prepared for: on a new one (the first, or after the window's
    // size changed) the bars are painted black, the scale is worked out, and the whole
    // picture is drawn again. Null when there is none.
    SDL_Surface* Surface() {
        SDL_Surface* now = SDL_GetWindowSurface(window);
        if (!now) return nullptr;
        if (now == surface && now->w == surfaceW && now->h == surfaceH) return surface;
        surface = now;
        surfaceW = now->w;
        surfaceH = now->h;
        fit = Display_Fit(surfaceW, surfaceH, width, height);
        scale.Prepare(width, height, fit.w, fit.h);
        if (staging) SDL_FreeSurface(staging);
        staging = nullptr;
        Uint32 format = surface->format->format;
        if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
            staging = SDL_CreateRGBSurfaceWithFormat(0, fit.w, fit.h, 32, SDL_PIXELFORMAT_RGB888);
            if (!staging) return surface = nullptr;
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        surfaceSent = false;
        // Before the first frame there is nothing to send: the bars go with it.
        if (frame.hasFrame) {
            Draw({{0, 0, width, height}});
            frame.bands.clear();  // drawn with everything else
        }
        return surface;
    }

    // Scales bands of the picture on screen into the window's surface and sends them on.
    void Draw(const std::vector<ChangedBand>& bands) {
        std::vector<SDL_Rect> parts;
        bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
        for (const ChangedBand& band : bands) {
            SDL_Rect part;
            int x1, y1;
            scale.columns.Reach(band.x0, band.x1, &part.x, &x1);
            scale.rows.Reach(band.y0, band.y1, &part.y, &y1);
            part.w = x1 - part.x;
            part.h = y1 - part.y;
            if (part.w <= 0 || part.h <= 0) continue;
            SDL_Surface* target = staging ? staging : surface;
            uint32_t* corner = (uint32_t*)((uint8_t*)target->pixels + (staging ? 0 : (size_t)fit.y * target->pitch +
                                                                                        (size_t)fit.x * 4));
            scale.Draw(frame.shown.data(), width * 2, corner, target->pitch, part.x, part.y, x1, y1);
            SDL_Rect onScreen = {part.x + fit.x, part.y + fit.y, part.w, part.h};
            if (staging) SDL_BlitSurface(staging, &part, surface, &onScreen);
            parts.push_back(onScreen);
        }
        if (locked) SDL_UnlockSurface(surface);
        if (!surfaceSent) {
            SDL_UpdateWindowSurface(window);
            surfaceSent = true;
        } else if (!parts.empty()) {
            SDL_UpdateWindowSurfaceRects(window, parts.data(), (int)parts.size());
        }
        requestSincePump = true;
    }

    void Present(const uint16_t* pixels, int pitch, int w, int h) override {
        if (!window || !pixels || w != width || h != height) return;
        // A teaching program often shows the same picture for seconds: then nothing is done.
        frame.Take(pixels, pitch, w, h);
        // A new surface has just had everything drawn, and no band is left.
        if (frame.bands.empty() || !Surface()) return;
        Draw(frame.bands);
    }

    // The display asked for the window's content again (a new size draws it anew).
    void Reshow() {
        if (!window || !frame.hasFrame) return;
        surfaceSent = false;
        if (Surface() && !surfaceSent) {  // a new surface has just been sent whole
            SDL_UpdateWindowSurface(window);
            surfaceSent = true;
            requestSincePump = true;
        }
    }

    // Window coordinates of the pointer to picture coordinates, clamped onto the picture.
    LPARAM MapPoint(int x, int y) {
        int winW = width, winH = height;
        if (window) SDL_GetWindowSize(window, &winW, &winH);
        const POINT point = Display_MapPointer(x, y, winW, winH, width, height);
        return MAKELPARAM(point.x, point.y);
    }

    void Queue(UINT message, WPARAM wParam, LPARAM lParam) { pending.push_back({message, wParam, lParam}); }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: Queue(WM_CLOSE, 0, 0); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym key = e.key.keysym;
            bool down = e.type == SDL_KEYDOWN;
            // The switch between full screen and a window is the display's: the program
            // hears neither the press nor the release (F11 only while it has not claimed it).
            const bool switches = key.sym == SDLK_F11 ? !Platform_F11Claimed()
                                                      : key.sym == SDLK_RETURN && (key.mod & KMOD_ALT);
            if (down && switches) {
                if (!e.key.repeat) SwitchFullScreen();
                switchKey = key.sym;
                break;
            }
            if (!down && key.sym == switchKey && switchKey != 0) {
                switchKey = 0;
                break;
            }
            int vk = SdlKeyToVirtualKey(key.sym, key.scancode);
            if (!vk) break;
            // As on the original platform, Alt and what is pressed with it are the system's.
            bool system = vk == VK_MENU || (key.mod & KMOD_ALT);
            UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
            Queue(message, (WPARAM)vk, Platform_KeyLParam(down, e.key.repeat != 0));
            break;
        }
        case SDL_MOUSEMOTION: Queue(WM_MOUSEMOVE, 0, MapPoint(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            LPARAM point = MapPoint(e.button.x, e.button.y);
            // The button state of the message (MK_ flags) is filled in by the queue.
            if (e.button.button == SDL_BUTTON_LEFT) Queue(down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, point);
            if (e.button.button == SDL_BUTTON_RIGHT) Queue(down ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, point);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: Queue(WM_ACTIVATEAPP, 0, 0); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Queue(WM_ACTIVATEAPP, 1, 0); break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                // A full screen taken away and given back has lost what was in the
                // display's memory, as the original platform did.
                if (minimised && fullScreen) Queue(PLATFORM_DISPLAY_LOST, 0, 0);
                minimised = false;
                Reshow();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Reshow();
                break;
            default: break;
            }
            break;
        default: break;
        }
    }

    void Pump() {
        SDL_PumpEvents();
        lastAsked = lastPump = (int64_t)NowMs();
        requestSincePump = false;
    }

    bool PollEvent(PlatformEvent* event) override {
        // The queue is asked several times per message; asking the X server each time
        // costs more than everything else the loop does. Every wait asks it too.
        int64_t now = (int64_t)NowMs();
        if (videoReady && now - lastAsked >= kPumpEveryMs) Pump();
        SDL_Event e;
        while (pending.empty() && videoReady && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            Translate(e);
        if (pending.empty()) return false;
        *event = pending.front();
        pending.pop_front();
        return true;
    }

    bool WaitEvent(int timeoutMs) override {
        if (!pending.empty() || timeoutMs == 0) return true;
        if (!videoReady) {
            SDL_Delay(timeoutMs < 0 ? 100 : (Uint32)timeoutMs);
            return true;
        }
        // On X11 the wait is one poll of the server's connection: SDL's own wait asks the
        // server a dozen times per call, which is most of what a program at rest costs.
        if (xConnection < 0) {
            SDL_Event e;
            int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
            lastAsked = lastPump = (int64_t)NowMs();
            if (got) Translate(e);
            return true;
        }
        // What the connection has already read is taken first: the poll sees only the new.
        if (requestSincePump || (int64_t)NowMs() - lastPump >= kQuietPumpEveryMs) Pump();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
        struct pollfd wait = {xConnection, POLLIN, 0};
        // A signal ends the wait too, for SDL to turn into a quit.
        if (poll(&wait, 1, timeoutMs) != 0)
            Pump();
        else
            lastAsked = (int64_t)NowMs();  // a quiet connection has nothing to take either
        return true;
    }

    uint64_t NowMs() override {
        return (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               start)
            .count();
    }

    bool OpenAudio() override {
        sound.Open();
        return true;
    }
    void CloseAudio() override { sound.Close(); }
    void LockAudio() override { sound.mixing.lock(); }
    void UnlockAudio() override { sound.mixing.unlock(); }
    void StartSound(IDirectSoundBuffer* buffer) override { sound.Start(buffer); }
    void StopSound(IDirectSoundBuffer* buffer) override { sound.Stop(buffer); }

    void ShowMessageBox(const char* text, const char* caption) override {
        text = text ? text : "";
        caption = caption ? caption : "";
        if (videoReady && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, window) == 0) return;
        Platform_Warn(caption, "%s", text);
    }

    int ScreenWidth() override {
        SDL_DisplayMode mode;
        return videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : kDefaultScreenW;
    }

    int ScreenHeight() override {
        SDL_DisplayMode mode;
        return videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : kDefaultScreenH;
    }
};

}  // namespace

Backend* Platform_NewSdlBackend() {
    return new SdlBackend();
}

bool SdlDriver_Available() {
    return true;
}

Backend* SdlDriver_Create(PlatformProblem* problem) {
    SdlBackend* sdl = new SdlBackend();
    if (sdl->displayProblem.empty()) return sdl;
    // A program that nobody can see must not run on for ever.
    *problem = {"display",
                "no display could be opened (" + sdl->displayProblem +
                    "); run with VEXA_HEADLESS=1 or VEXA_SCRIPT=FILE to go without one",
                1};
    delete sdl;
    return nullptr;
}
