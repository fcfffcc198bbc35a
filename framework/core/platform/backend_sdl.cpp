// The SDL2 backend: a full-screen window on the desktop (or an 800 x 600 window with
// VEXA_WINDOW=1) that shows the picture scaled to fit with its aspect kept, input turned
// into window messages, and audio that mixes the playing sound buffers.
//
// The 5-6-5 picture goes into a 32-bit streaming texture through our own conversion:
// renderers take 32-bit pixels natively, and SDL's general-purpose 5-6-5 conversion alone
// cost a sixth of a core at 25 frames a second.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "backend.h"
#include "core/globals.h"
#include "diagnostics.h"
#include "direct_draw.h"
#include "direct_sound.h"
#include "sdl_keys.h"
#include "sound_mixer.h"
#include "window.h"
#include "window_internal.h"

namespace {

struct FitRect {
    int x, y, w, h;
};

// The largest rectangle of the picture's aspect that fits the output, centred.
FitRect Fit(int outW, int outH, int width, int height) {
    FitRect r;
    if ((int64_t)outW * height <= (int64_t)outH * width) {
        r.w = outW;
        r.h = (int)((int64_t)outW * height / width);
    } else {
        r.h = outH;
        r.w = (int)((int64_t)outH * width / height);
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

// Whether the renderer draws with OpenGL emulated on the processor (a machine without a
// graphics driver, or a virtual X server): SDL's own software renderer costs far less there.
bool EmulatedGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    typedef const unsigned char* (*GetString)(unsigned int);
    GetString getString = (GetString)SDL_GL_GetProcAddress("glGetString");
    const char* name = getString ? (const char*)getString(0x1F01 /* GL_RENDERER */) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "Software Rasterizer"));
}

struct SdlBackend : Backend {
    bool videoReady = false;
    std::string displayProblem;  // why there is no display to be had; empty when there is
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    bool minimised = false;
    bool framePresented = false;
    std::vector<uint16_t> shownFrame;  // the picture on screen, to skip frames that repeat it
    std::deque<PlatformEvent> pending;
    uint64_t lastPump = UINT64_MAX;
    SDL_AudioDeviceID audio = 0;
    SDL_AudioSpec audioSpec = {};
    std::vector<IDirectSoundBuffer*> playing;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    SdlBackend() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Left to itself, SDL tries Wayland's library where no compositor runs (which writes a
        // complaint of its own) and ends up drawing off screen, where nobody sees the program.
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (!asked && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const char* driver = videoReady ? SDL_GetCurrentVideoDriver() : nullptr;
        bool unseen = driver && !asked && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (!videoReady || unseen) {
            // SDL's own error names only the last driver it tried.
            const char* display = std::getenv("DISPLAY");
            displayProblem = display && *display ? "no X server answers at DISPLAY=" + std::string(display)
                                                 : std::string("DISPLAY is not set");
        }
    }

    const char* DisplayProblem() override { return displayProblem.empty() ? nullptr : displayProblem.c_str(); }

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
        SDL_Rect place = {(int)SDL_WINDOWPOS_CENTERED, (int)SDL_WINDOWPOS_CENTERED, w, h};
        Uint32 flags = 0;
        if (fullScreen) {
            // Made desktop-sized at the display's corner as well, so that the picture
            // fills the screen even where no window manager carries out the full-screen
            // request (a bare X server).
            flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
            SDL_GetDisplayBounds(0, &place);
        }
        window = SDL_CreateWindow("Vexa", place.x, place.y, place.w, place.h, flags);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer && !std::getenv("SDL_RENDER_DRIVER") && EmulatedGl(renderer)) {
            SDL_DestroyRenderer(renderer);
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) {
            Platform_Warn("display", "SDL display: %s", SDL_GetError());
            CloseDisplay();
            return false;
        }
        width = w;
        height = h;
        // The program draws its own pointer.
        SDL_ShowCursor(SDL_DISABLE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        return true;
    }

    void CloseDisplay() override {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        texture = nullptr;
        renderer = nullptr;
        window = nullptr;
        framePresented = false;
        shownFrame.clear();
    }

    void Show() {
        int outW, outH;
        if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return;
        FitRect fit = Fit(outW, outH, width, height);
        SDL_Rect target = {fit.x, fit.y, fit.w, fit.h};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_RenderPresent(renderer);
    }

    void Present(const uint16_t* pixels, int pitch, int w, int h) override {
        if (!texture || !pixels || w != width || h != height) return;
        // A teaching program often shows the same picture for seconds: don't redo it.
        shownFrame.resize((size_t)w * h);
        bool same = framePresented;
        for (int y = 0; y < h; y++) {
            const uint16_t* row = (const uint16_t*)((const uint8_t*)pixels + (size_t)y * pitch);
            uint16_t* kept = shownFrame.data() + (size_t)y * w;
            if (same && std::memcmp(kept, row, (size_t)w * 2) == 0) continue;
            same = false;
            std::memcpy(kept, row, (size_t)w * 2);
        }
        if (same) return;
        void* target;
        int targetPitch;
        if (SDL_LockTexture(texture, nullptr, &target, &targetPitch) != 0) return;
        for (int y = 0; y < h; y++) {
            const uint16_t* from = (const uint16_t*)((const uint8_t*)pixels + (size_t)y * pitch);
            uint32_t* to = (uint32_t*)((uint8_t*)target + (size_t)y * targetPitch);
            for (int x = 0; x < w; x++) to[x] = XrgbFromColorref(ColorrefFromRgb565(from[x]));
        }
        SDL_UnlockTexture(texture);
        framePresented = true;
        Show();
    }

    // Window coordinates of the pointer to picture coordinates, clamped onto the picture.
    LPARAM MapPoint(int x, int y) {
        int winW = width, winH = height;
        if (window) SDL_GetWindowSize(window, &winW, &winH);
        FitRect fit = Fit(winW, winH, width, height);
        int px = fit.w > 0 ? (int)((int64_t)(x - fit.x) * width / fit.w) : x;
        int py = fit.h > 0 ? (int)((int64_t)(y - fit.y) * height / fit.h) : y;
        px = std::clamp(px, 0, std::max(width - 1, 0));
        py = std::clamp(py, 0, std::max(height - 1, 0));
        return MAKELPARAM(px, py);
    }

    void Queue(UINT message, WPARAM wParam, LPARAM lParam) { pending.push_back({message, wParam, lParam}); }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: Queue(WM_CLOSE, 0, 0); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int vk = SdlKeyToVirtualKey(e.key.keysym.sym, e.key.keysym.scancode);
            if (!vk) break;
            bool down = e.type == SDL_KEYDOWN;
            Queue(down ? WM_KEYDOWN : WM_KEYUP, (WPARAM)vk, Platform_KeyLParam(down, e.key.repeat != 0));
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
                if (minimised && fullScreen) Platform_LoseAllSurfaces();
                minimised = false;
                if (framePresented) Show();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (framePresented) Show();
                break;
            default: break;
            }
            break;
        default: break;
        }
    }

    bool PollEvent(PlatformEvent* event) override {
        // The queue is asked several times per message; asking the X server each time
        // costs more than everything else the loop does.
        uint64_t now = NowMs();
        if (videoReady && now != lastPump) {
            SDL_PumpEvents();
            lastPump = now;
        }
        SDL_Event e;
        while (pending.empty() && videoReady && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            Translate(e);
        if (pending.empty()) return false;
        *event = pending.front();
        pending.pop_front();
        return true;
    }

    void WaitEvent(int timeoutMs) override {
        if (!pending.empty() || timeoutMs == 0) return;
        if (!videoReady) {
            SDL_Delay(timeoutMs < 0 ? 100 : (Uint32)timeoutMs);
            return;
        }
        SDL_Event e;
        int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
        if (got) Translate(e);
    }

    uint64_t NowMs() override {
        return (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               start)
            .count();
    }

    static void Mix(void* self, Uint8* stream, int bytes) {
        SdlBackend* b = (SdlBackend*)self;
        int channels = b->audioSpec.channels;
        SoundMixer_Mix(&b->playing, (int16_t*)stream, bytes / (int)(sizeof(int16_t) * channels), channels,
                       b->audioSpec.freq);
    }

    bool OpenAudio() override {
        if (audio) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want = {};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlBackend::Mix;
        want.userdata = this;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, &audioSpec, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!audio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(audio, 0);
        return true;
    }

    void CloseAudio() override {
        if (!audio) return;
        SDL_CloseAudioDevice(audio);
        audio = 0;
        SoundMixer_StopAll(&playing);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void LockAudio() override {
        if (audio) SDL_LockAudioDevice(audio);
    }

    void UnlockAudio() override {
        if (audio) SDL_UnlockAudioDevice(audio);
    }

    void StartSound(IDirectSoundBuffer* buffer) override {
        if (!audio) return;
        LockAudio();
        SoundMixer_Start(&playing, buffer);
        UnlockAudio();
    }

    void StopSound(IDirectSoundBuffer* buffer) override {
        LockAudio();
        SoundMixer_Stop(&playing, buffer);
        UnlockAudio();
    }

    void ShowMessageBox(const char* text, const char* caption) override {
        text = text ? text : "";
        caption = caption ? caption : "";
        if (videoReady && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, window) == 0) return;
        Platform_Warn(caption, "%s", text);
    }

    int ScreenWidth() override {
        SDL_DisplayMode mode;
        return videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : tf_SCREEN_W;
    }

    int ScreenHeight() override {
        SDL_DisplayMode mode;
        return videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : tf_SCREEN_H;
    }
};

}  // namespace

Backend* Platform_NewSdlBackend() {
    return new SdlBackend();
}
